// The voider, the jetpack, the leon and the moush frame by frame: the voider's warp through
// its floor, the jetpack's thrust, the leon's jump and run and its end against a wall, and
// the moush's steps toward the pointer.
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

// Standing on the 50-pixel slab, the first held frame carries the voider through it by the
// warp of its size, and it comes to rest under the slab with gravity up.
TEST(VoiderWarp, ThroughTheFloorByItsSize) {
  struct Case {
    double size, warp;
  };
  for (Case c : {Case{0.5, 80}, Case{1, 110}, Case{1.5, 140}, Case{2, 180}}) {
    EXPECT_DOUBLE_EQ(ObjVoider::warp_distance(c.size), c.warp);
    Harness h;
    auto* voider = static_cast<ObjVoider*>(enter_with_body(h, "floor", kinds::obj_voider, 300, 500));
    voider->image_xscale = voider->image_yscale = c.size;
    player_test::stand_on(h, *voider);
    h.run(2);
    double rest = voider->y;
    h.hold();
    h.run();
    EXPECT_NEAR(voider->y, rest + c.warp, 1e-9) << c.size;
    EXPECT_DOUBLE_EQ(voider->gravity_direction, 90);
    EXPECT_EQ(voider->cambio, 1);
    h.run(30);  // held on: no second warp
    EXPECT_DOUBLE_EQ(voider->gravity_direction, 90) << c.size;
    EXPECT_LT(voider->image_yscale, 0);  // drawn upside down
    EXPECT_NEAR(std::abs(voider->image_yscale), c.size, 1e-12);
    Aabb box;
    ASSERT_TRUE(h.w().box_of(*voider, box));
    EXPECT_NEAR(box.top, 650, 1.25) << c.size;  // resting under the slab
    h.let_go();
    h.run();
    h.hold();
    h.run();
    EXPECT_DOUBLE_EQ(voider->gravity_direction, 270) << "a new hold warps back";
    EXPECT_EQ(h.count_all(kinds::obj_muerte), 0) << c.size;
  }
}

TEST(VoiderWarp, AHoldBegunInTheAirWarpsOnLandingUnlessReleased) {
  for (bool released_between : {false, true}) {
    Harness h;
    auto* voider = static_cast<ObjVoider*>(enter_with_body(h, "floor", kinds::obj_voider, 300, 400));
    h.hold();
    int frame = 0;
    for (; frame < 60 && voider->gravity_direction == 270; ++frame) {
      if (released_between && frame == 5) h.let_go();
      h.run();
    }
    EXPECT_EQ(voider->gravity_direction == 90, !released_between);
    EXPECT_GT(frame, 5);
  }
}

TEST(VoiderWarp, NotOnAnOrbNorWhileDashing) {
  for (bool dashing : {false, true}) {
    Harness h(player_test::on_system(OsKind::Android));
    h.g().run.velocidadreal = 0;
    ObjPlayer* voider = enter_with_body(h, "floor", kinds::obj_voider, 300, 500);
    player_test::stand_on(h, *voider);
    h.run(2);
    double rest = voider->y;
    if (dashing) {
      voider->dash = 1;
    } else {
      h.w().create(kinds::orb_look_amarillo, voider->x, voider->y);
      h.g().run.padya = 1;  // the orb itself does nothing
    }
    h.hold();
    h.run();
    EXPECT_NEAR(voider->y, rest, 1e-9) << dashing;
  }
}

TEST(VoiderFrame, GravityAndLimitsAfterADash) {
  Harness h(player_test::on_system(OsKind::Android));
  ObjPlayer* voider = enter_with_body(h, "sky", kinds::obj_voider, 10000, 50000);
  voider->image_xscale = voider->image_yscale = 0.5;
  h.g().run.gravedad = 90;
  voider->dash = 1;
  voider->angledash = 20;
  h.run();
  EXPECT_DOUBLE_EQ(voider->gravity, 0);
  EXPECT_DOUBLE_EQ(voider->image_yscale, -0.5);  // the side the dash will end on
  voider->end_dash();
  h.run();
  EXPECT_DOUBLE_EQ(voider->gravity, 1.25);
  EXPECT_DOUBLE_EQ(voider->image_xscale, 0.5);
  voider->vspeed = -60;  // falling upward, gravity 90
  h.run();
  EXPECT_DOUBLE_EQ(voider->vspeed, -20 - 1.25);
  EXPECT_EQ(voider->mask_index, h.w().sprites().find("spr_valores"));
}

// Held, the jetpack moves 9 - 0.8 per frame away from gravity; released it falls at most
// 12 + 0.8.
TEST(JetpackThrust, RisesEightPointTwoPerFrameHeld) {
  struct Case {
    double gravity;
    bool held;
    double dy;
  };
  for (Case c : {Case{270, true, -8.2}, Case{270, false, 12.8}, Case{90, true, 8.2}, Case{90, false, -12.8}}) {
    Harness h;
    ObjPlayer* jetpack = enter_with_body(h, "sky", kinds::obj_jetpack, 10000, 50000);
    jetpack->gravity_direction = c.gravity;
    if (c.held) h.hold();
    h.run(30);
    EXPECT_NEAR(next_frame_dy(h, *jetpack), c.dy, 1e-9) << c.gravity << " " << c.held;
    EXPECT_NEAR(h.g().run.angleplay, 0.3 * (c.dy - (c.gravity == 270 ? 0.8 : -0.8)), 1e-9);
  }
}

TEST(JetpackThrust, NothingOnAnOrb) {
  Harness h;
  h.g().run.velocidadreal = 0;
  ObjPlayer* jetpack = enter_with_body(h, "sky", kinds::obj_jetpack, 10000, 50000);
  h.w().create(kinds::orb_look_amarillo, 10000, 50000);
  h.g().run.padya = 1;
  jetpack->gravity = 0;
  h.hold();
  h.run();
  EXPECT_DOUBLE_EQ(jetpack->vspeed, 0);
}

// The leon jumps 21 away from gravity at every size and runs twice the step column.
TEST(LeonJump, TwentyOneAtEverySize) {
  for (double size : {0.5, 1.0, 1.5, 2.0}) {
    for (double gravity : {270.0, 90.0}) {
      Harness h;
      ObjPlayer* leon = enter_with_body(h, "corridor", kinds::obj_leon, 300, 400);
      leon->image_xscale = leon->image_yscale = size;
      leon->gravity_direction = gravity;
      if (gravity == 270) {
        player_test::stand_on(h, *leon);
      } else {
        player_test::hang_under(h, *leon);
      }
      h.run(2);
      h.hold();
      player_test::hold_second(h);  // both buttons: the same jump
      h.run();
      EXPECT_DOUBLE_EQ(leon->vspeed, gravity == 270 ? -21 : 21) << size;
      EXPECT_EQ(h.g().run.padya, 1);
      EXPECT_EQ(leon->mask_index, h.w().sprites().find(gravity == 270 ? "mask_cubo_270" : "mask_cubo_90"));
    }
  }
}

TEST(LeonRun, RunsOnTheDoubledColumn) {
  for (const SpeedStep& step : speed_steps()) {
    for (int dir : {1, -1}) {
      Harness h;
      h.g().run.velocidadreal = step.velocidadreal;
      h.g().run.directions = dir;
      ObjPlayer* leon = enter_with_body(h, "corridor", kinds::obj_leon, 10000, 500);
      player_test::stand_on(h, *leon);
      h.run(2);
      double x0 = leon->x;
      h.run(10);
      EXPECT_NEAR(leon->x - x0, 10 * dir * 2 * step.step, 1e-9) << step.velocidadreal;
      EXPECT_DOUBLE_EQ(step.leon, 2 * step.step);
      EXPECT_EQ(h.count_all(kinds::obj_muerte), 0);
    }
  }
}

TEST(LeonFall, AtMostThirtyTowardItsFloorUnlimitedAway) {
  Harness h;
  ObjPlayer* leon = enter_with_body(h, "sky", kinds::obj_leon, 10000, 50000);
  h.run(40);
  EXPECT_DOUBLE_EQ(next_frame_dy(h, *leon), 31.25);
  leon->vspeed = -60;
  EXPECT_DOUBLE_EQ(next_frame_dy(h, *leon), -58.75);
}

// The mend: at steps 0.25 to 2 the leon's step is longer than the probe's reach, so a wall
// face between the two stops every motion and the probe never sees it. Held there, the
// attempt ends.
TEST(LeonWall, HeldByAWallFaceTheAttemptEnds) {
  struct Case {
    double step;
    double gap;  // from the mask's front to the wall face: at least the reach, less than the step
  };
  for (Case c : {Case{0.25, 7}, Case{0.5, 11}, Case{1, 16}, Case{2, 20.5}}) {
    Harness h;
    h.g().run.velocidadreal = c.step;
    ObjPlayer* leon = enter_with_body(h, "wall", kinds::obj_leon, 500, 500);
    player_test::stand_on(h, *leon);
    h.run();  // the first begin step chooses the ground mask
    Aabb box;
    ASSERT_TRUE(h.w().box_of(*leon, box));
    leon->x += 1000 - c.gap - box.right;
    double placed = leon->x;
    h.run(3);
    EXPECT_DOUBLE_EQ(leon->x, placed) << c.step;  // it never reached the wall
    EXPECT_EQ(h.count_all(kinds::obj_muerte), 1) << c.step;
    EXPECT_FALSE(leon->active());
  }
}

TEST(LeonWall, RunningIntoTheWallEndsTheAttemptAtEveryStep) {
  for (const SpeedStep& step : speed_steps()) {
    if (step.step == 0) continue;
    Harness h;
    h.g().run.velocidadreal = step.velocidadreal;
    ObjPlayer* leon = enter_with_body(h, "wall", kinds::obj_leon, 300, 500);
    player_test::stand_on(h, *leon);
    int frames = 0;
    while (h.count_all(kinds::obj_muerte) == 0 && frames < 200) {  // before the restart
      h.run();
      ++frames;
    }
    EXPECT_EQ(h.count_all(kinds::obj_muerte), 1) << step.velocidadreal;
    EXPECT_LT(leon->x, 1000);
    EXPECT_LT(frames, 100);
  }
}

// Held, the moush steps a quarter of the gap between its box and the marker's, times the
// speed step, toward the pointer's height.
TEST(MoushSteer, AQuarterOfTheMarkerGapTimesTheStep) {
  struct Case {
    double step, pointer_dy;
  };
  const Case cases[] = {{1, 200}, {1, -200}, {4, 138}, {0.5, 100}, {6, -80}, {0, 200}};
  for (const Case& c : cases) {
    Harness h;
    h.g().run.velocidadreal = c.step;
    ObjPlayer* moush = enter_with_body(h, "moush", kinds::obj_moush, 300, 250);
    moush->gravity_direction = 270;
    h.run(2);
    double pointer_y = moush->y + c.pointer_dy;
    h.w().input().button_down(0, Button::Left, 400, pointer_y);
    Instance* marker = h.w().first(kinds::obj_fail_moush);
    ASSERT_NE(marker, nullptr);
    h.w().run_frame();
    EXPECT_DOUBLE_EQ(marker->x, moush->x - moush->hspeed);  // where the body stood in the step
    EXPECT_DOUBLE_EQ(marker->y, pointer_y);
    Aabb body, mark;
    ASSERT_TRUE(h.w().box_of(*moush, body));
    ASSERT_TRUE(h.w().box_of(*marker, mark));
    double gap = std::max({0.0, mark.top - body.bottom, body.top - mark.bottom});
    double before = moush->y;
    h.run();
    double expected = std::copysign(gap / 4 * c.step, c.pointer_dy);
    EXPECT_NEAR(moush->y - before, expected, 1e-9) << c.step << " " << c.pointer_dy;
  }
}

TEST(MoushSteer, SpeedStepFourAndAHundredPixelGapMovesAHundred) {
  Harness h;
  h.g().run.velocidadreal = 4;
  ObjPlayer* moush = enter_with_body(h, "moush", kinds::obj_moush, 300, 250);
  h.run();
  Aabb body, mark;
  Instance* marker = h.w().first(kinds::obj_fail_moush);
  ASSERT_TRUE(h.w().box_of(*moush, body));
  ASSERT_TRUE(h.w().box_of(*marker, mark));
  // The pointer where the marker's top lies 100 below the body's bottom.
  double pointer_y = body.bottom + 100 + (marker->y - mark.top);
  h.w().input().button_down(0, Button::Left, 400, pointer_y);
  double before = moush->y;
  h.run();
  EXPECT_NEAR(moush->y - before, 100, 1e-9);
}

// The mend: without a marker there is no gap to measure, and the moush does not steer
// (rather than leaping by a quarter of "very far").
TEST(MoushSteer, NoMarkerNoSteering) {
  Harness h;
  ObjPlayer* moush = enter_with_body(h, "sky", kinds::obj_moush, 300, 250);
  moush->gravity_direction = 270;
  h.run();
  double before = moush->y;
  h.w().input().button_down(0, Button::Left, 400, 450);
  player_test::hold_second(h);
  h.run(5);
  EXPECT_DOUBLE_EQ(moush->y, before);
  EXPECT_EQ(h.count_all(kinds::obj_muerte), 0);
}

TEST(MoushSteer, BothButtonsStepTwice) {
  Harness h;
  ObjPlayer* moush = enter_with_body(h, "moush", kinds::obj_moush, 300, 250);
  h.run();
  h.w().input().button_down(0, Button::Left, 400, 450);
  h.w().input().button_down(0, Button::Right, 400, 450);
  Instance* marker = h.w().first(kinds::obj_fail_moush);
  h.w().run_frame();  // the marker takes the pointer's height
  Aabb body, mark;
  ASSERT_TRUE(h.w().box_of(*moush, body));
  ASSERT_TRUE(h.w().box_of(*marker, mark));
  double gap = mark.top - body.bottom;
  double before = moush->y;
  h.run();
  double first = gap / 4;
  EXPECT_NEAR(moush->y - before, first + (gap - first) / 4, 1e-9);  // measured again for the second
}

TEST(MoushSpin, QuarterTurnsOfSpeedEitherWay) {
  for (int dir : {1, -1}) {
    Harness h;
    h.g().run.directions = dir;
    ObjPlayer* moush = enter_with_body(h, "sky", kinds::obj_moush, 10000, 250);
    EXPECT_DOUBLE_EQ(moush->gravity_direction, 0);
    EXPECT_DOUBLE_EQ(moush->gravity, 0);
    h.run(2);
    double before = h.g().run.angleplay;
    h.run();
    EXPECT_NEAR(h.g().run.angleplay - before, -4.25, 1e-9) << dir;
    EXPECT_EQ(h.count(kinds::obj_camara), 0);  // a moush makes no cameras
  }
}

}  // namespace
}  // namespace isles
