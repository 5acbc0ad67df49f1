// The robot, the spider and the swing frame by frame: the robot's boost and its pictures,
// the spider's crossing, the swing's mid-air flips and its fall cap.
#include <cmath>

#include <gtest/gtest.h>

#include "player/bodies/bodies.h"
#include "player/bodies_support.h"
#include "player/harness.h"
#include "player/modes.h"

namespace isles {
namespace {

using player_test::enter_with_body;
using player_test::Harness;
using player_test::next_frame_dy;

// Held from the floor the robot rises 8.5 - 1.25 per frame, at every size, until 30 frames
// after its last grounded frame: 32 frames at size 1.
TEST(RobotBoost, RisesAtSevenAndAQuarterForUpToThirtyTwoFrames) {
  struct Case {
    double size;
    int rising_frames;  // 30 after the last of the frames still within 15 x size of the floor
  };
  for (Case c : {Case{0.5, 31}, Case{1, 32}, Case{2, 34}}) {
    Harness h;
    ObjPlayer* robot = enter_with_body(h, "floor", kinds::obj_robot, 300, 500);
    robot->image_xscale = robot->image_yscale = c.size;
    player_test::stand_on(h, *robot);
    h.run(2);
    h.hold();
    int rising = 0, last = -1;
    for (int frame = 0; frame < 45; ++frame) {  // before it lands again
      if (std::abs(next_frame_dy(h, *robot) + 7.25) > 1e-9) continue;
      if (last >= 0) {
        EXPECT_EQ(frame, last + 1) << "size " << c.size << ": the climb is one stretch";
      }
      last = frame;
      ++rising;
    }
    EXPECT_EQ(rising, c.rising_frames) << "size " << c.size;
    EXPECT_EQ(static_cast<ObjRobot*>(robot)->vuela, 0);
  }
}

TEST(RobotBoost, EndsAtTheReleaseAndRestartsOnALandingHeldThrough) {
  Harness h;
  ObjPlayer* robot = enter_with_body(h, "floor", kinds::obj_robot, 300, 500);
  player_test::stand_on(h, *robot);
  h.run(2);
  h.hold();
  h.run(10);
  h.let_go();
  h.run();
  EXPECT_EQ(static_cast<ObjRobot*>(robot)->vuela, 0);
  EXPECT_NEAR(next_frame_dy(h, *robot), -8.5 + 2 * 1.25, 1e-9);  // gravity takes over
  h.hold();                                                      // held through the landing
  int boosts = 0;
  for (int frame = 0; frame < 80; ++frame) boosts += std::abs(next_frame_dy(h, *robot) + 7.25) < 1e-9;
  EXPECT_GT(boosts, 0);
}

TEST(RobotLook, PictureAndMaskFollowTheFooting) {
  Harness h;
  h.g().run.velocidadreal = 0;
  ObjPlayer* robot = enter_with_body(h, "floor", kinds::obj_robot, 300, 500);
  player_test::stand_on(h, *robot);
  auto pic = [&](const char* name) { return h.w().sprites().find(name); };
  h.run(2);
  EXPECT_EQ(robot->sprite_index, pic("spr_robot"));
  EXPECT_EQ(robot->mask_index, pic("mask_cubo_0"));
  h.hold();
  h.run(8);
  EXPECT_EQ(robot->sprite_index, pic("spr_robot_b"));  // rising
  EXPECT_EQ(robot->mask_index, pic("mask_cubo_270"));
  h.let_go();
  h.run(12);
  EXPECT_GT(robot->vspeed, 0);
  EXPECT_EQ(robot->sprite_index, pic("spr_robot_c"));  // falling
  EXPECT_NEAR(robot->image_speed, 0, 1e-12);           // step 0 stands still
}

TEST(RobotFall, NoFasterThanTheCapPlusItsGravity) {
  Harness h;
  ObjPlayer* robot = enter_with_body(h, "sky", kinds::obj_robot, 10000, 50000);
  h.run(40);
  EXPECT_DOUBLE_EQ(next_frame_dy(h, *robot), 21.25);
}

TEST(RobotCreation, UnsignedSpeedAnimatesForwardUntilTheFirstStep) {
  Harness h;
  h.g().run.directions = -1;
  ObjPlayer* robot = enter_with_body(h, "sky", kinds::obj_robot, 10000, 50000);
  EXPECT_DOUBLE_EQ(robot->hspeed, 8.5);
  EXPECT_DOUBLE_EQ(robot->image_speed, 0.85);
  h.run(2);
  EXPECT_DOUBLE_EQ(robot->image_speed, -8.5 / 12);
}

// Held on the floor the spider turns over, moves 10 toward its new side at once, is hidden
// while it crosses with gravity 20, and lands under the ceiling with gravity 1.25 again.
TEST(SpiderCross, FlipsAndCrossesWithGravityTwenty) {
  for (double size : {0.5, 1.0, 2.0}) {
    Harness h;
    auto* spider = static_cast<ObjSpider*>(enter_with_body(h, "corridor", kinds::obj_spider, 300, 500));
    spider->image_xscale = spider->image_yscale = size;
    player_test::stand_on(h, *spider);
    h.run(2);
    double rest = spider->y;
    h.hold();
    h.run();
    EXPECT_DOUBLE_EQ(spider->gravity_direction, 90) << size;
    EXPECT_NEAR(spider->y, rest - 10, 1e-9) << size;
    EXPECT_EQ(spider->spider, 1);
    h.run();
    EXPECT_DOUBLE_EQ(spider->gravity, 20);
    EXPECT_DOUBLE_EQ(spider->vspeed, -20);
    EXPECT_DOUBLE_EQ(spider->image_yscale, -size);  // mirrored while gravity points up
    int frames = 0;
    while (spider->spider == 1 && frames < 60) {
      h.run();
      ++frames;
      EXPECT_GE(spider->vspeed, -50);  // at most 30 before the motion adds 20
    }
    EXPECT_LT(frames, 20) << size;
    h.run();
    EXPECT_DOUBLE_EQ(spider->gravity, 1.25);
    EXPECT_EQ(h.count_all(kinds::obj_muerte), 0);
    h.run(30);
    EXPECT_DOUBLE_EQ(spider->gravity_direction, 90) << "one flip per hold";
  }
}

TEST(SpiderCross, AReleaseMidCrossingShowsItAndKeepsItsSpeed) {
  Harness h;
  auto* spider = static_cast<ObjSpider*>(enter_with_body(h, "corridor", kinds::obj_spider, 300, 500));
  player_test::stand_on(h, *spider);
  h.run(2);
  h.hold();
  h.run(3);
  h.let_go();
  h.run();
  EXPECT_EQ(spider->spider, 0);
  EXPECT_EQ(spider->cambio, 0);
  double speed = spider->vspeed;
  h.run();
  EXPECT_DOUBLE_EQ(spider->gravity, 1.25);
  EXPECT_DOUBLE_EQ(spider->vspeed, std::max(speed, -30.0) - 1.25);
}

TEST(SpiderCross, AHoldBegunInTheAirFlipsOnTheFirstGroundedFrame) {
  Harness h;
  auto* spider = static_cast<ObjSpider*>(enter_with_body(h, "corridor", kinds::obj_spider, 300, 350));
  h.hold();
  int frame = 0;
  for (; frame < 60 && spider->gravity_direction == 270; ++frame) {
    double y = spider->y;
    h.run();
    if (spider->gravity_direction == 270) {
      EXPECT_TRUE(spider->place_free(spider->x, spider->y + 15)) << frame;  // not yet grounded
    } else {
      EXPECT_DOUBLE_EQ(spider->y, y + spider->vspeed - 10);  // flipped where this frame left it
      EXPECT_FALSE(spider->place_free(spider->x, spider->y + 10 + 15));
    }
  }
  EXPECT_GT(frame, 5);
  EXPECT_DOUBLE_EQ(spider->gravity_direction, 90);
}

// Every hold flips the swing, wherever it is; a long hold flips it once.
TEST(SwingFlip, FlipsInMidAirOncePerHold) {
  Harness h;
  ObjPlayer* swing = enter_with_body(h, "sky", kinds::obj_swing, 10000, 50000);
  h.run(5);
  double sides[] = {90, 270, 90};
  for (double side : sides) {
    h.hold();
    h.run();
    EXPECT_DOUBLE_EQ(swing->gravity_direction, side);
    h.run(20);
    EXPECT_DOUBLE_EQ(swing->gravity_direction, side);
    h.let_go();
    h.run();
  }
}

TEST(SwingFall, GravityByStepAndTheCapOfTheLastWave) {
  struct Case {
    double step, speedplay;
    double gravity, cap;
  };
  const Case cases[] = {
      {1, 8.5, 0.4, 68.0 / 7},
      {3, 8.5, 0.6, 68.0 / 7},
      {4, 8.5, 0.4, 68.0 / 7},
      {1, 18.5, 0.4, 148.0 / 7},
      {1, 4.5, 0.4, 36.0 / 7},
      // The mend: a wave that ran left or stood still leaves a cap of the same size, never 0.
      {1, -8.5, 0.4, 68.0 / 7},
      {1, -18.5, 0.4, 148.0 / 7},
      {1, 0, 0.4, 36.0 / 7},
  };
  for (const Case& c : cases) {
    for (double gravity : {270.0, 90.0}) {
      Harness h;
      h.g().run.velocidadreal = c.step;
      h.g().run.speedplay = c.speedplay;
      ObjPlayer* swing = enter_with_body(h, "sky", kinds::obj_swing, 10000, 50000);
      swing->gravity_direction = gravity;
      h.run(80);
      EXPECT_DOUBLE_EQ(swing->gravity, c.gravity) << c.step;
      double toward = gravity == 270 ? 1 : -1;
      EXPECT_NEAR(next_frame_dy(h, *swing), toward * (c.cap + c.gravity), 1e-9)
          << c.step << " " << c.speedplay << " " << gravity;
      EXPECT_NEAR(h.g().run.angleplay, -1.8 * toward * c.cap, 1e-9);
    }
  }
  EXPECT_DOUBLE_EQ(ObjSwing::fall_cap(0), 36.0 / 7);
}

TEST(SwingDash, KeepsTheDashMaskAfterItsFirstDash) {
  Harness h(player_test::on_system(OsKind::Android));
  ObjPlayer* swing = enter_with_body(h, "sky", kinds::obj_swing, 10000, 50000);
  int camara = h.w().sprites().find("spr_camara");
  h.run();
  EXPECT_NE(swing->mask_index, camara);
  swing->dash = 1;
  h.run();
  swing->end_dash();
  h.run(5);
  EXPECT_EQ(swing->mask_index, camara);
  EXPECT_DOUBLE_EQ(swing->gravity, 0.4);
}

}  // namespace
}  // namespace isles
