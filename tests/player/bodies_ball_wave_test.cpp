// The ball and the wave frame by frame: the ball's one flip per hold and its gravity by
// speed step, the wave's zigzag by step and size, its input side and its trail segments.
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

// Held through 200 frames in the corridor the ball crosses once and stays; a new hold after
// a release brings it back.
TEST(BallFlip, OncePerHoldOnTheGround) {
  for (double step : {0.25, 1.0, 4.0}) {
    Harness h;
    h.g().run.velocidadreal = step;
    ObjPlayer* ball = enter_with_body(h, "corridor", kinds::obj_ball, 300, 500);
    player_test::stand_on(h, *ball);
    h.run();
    int flips = 0;
    double side = ball->gravity_direction;
    auto count = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        h.run();
        if (ball->gravity_direction != side) ++flips;
        side = ball->gravity_direction;
      }
    };
    h.hold();
    count(200);
    EXPECT_EQ(flips, 1) << step;
    EXPECT_DOUBLE_EQ(side, 90);
    // Resting under the ceiling, within one frame's pull of it.
    EXPECT_NEAR(ball->y, 170, ball->gravity) << step;
    h.let_go();
    count(1);
    h.hold();
    count(200);
    EXPECT_EQ(flips, 2) << step;
    EXPECT_DOUBLE_EQ(side, 270);
    EXPECT_EQ(h.count_all(kinds::obj_muerte), 0);
  }
}

TEST(BallFlip, AHoldBegunInTheAirFlipsOnTheLandingFrame) {
  Harness h;
  ObjPlayer* ball = enter_with_body(h, "corridor", kinds::obj_ball, 300, 400);
  h.hold();
  int landed_at = -1, flipped_at = -1;
  for (int frame = 0; frame < 60 && flipped_at < 0; ++frame) {
    double before = ball->gravity_direction;
    h.run();
    if (landed_at < 0 && !ball->place_free(ball->x, ball->y + 15)) landed_at = frame;
    if (ball->gravity_direction != before) flipped_at = frame;
  }
  EXPECT_GT(landed_at, 0);
  EXPECT_EQ(flipped_at, landed_at);
}

TEST(BallFlip, WaitsWhileAnOrbIsTouched) {
  Harness h;
  h.g().run.velocidadreal = 0;
  ObjPlayer* ball = enter_with_body(h, "corridor", kinds::obj_ball, 300, 500);
  player_test::stand_on(h, *ball);
  Instance* orb = h.w().create(kinds::orb_look_amarillo, 300, ball->y);
  h.g().run.padya = 1;  // the orb itself does nothing
  h.run();
  h.hold();
  h.run(5);
  EXPECT_DOUBLE_EQ(ball->gravity_direction, 270);
  h.w().destroy(*orb);
  h.run();
  EXPECT_DOUBLE_EQ(ball->gravity_direction, 90);
}

TEST(BallFall, GravityFollowsTheSpeedStep) {
  struct Case {
    double step, gravity;
  };
  // Step 0 keeps the strength of the step before it.
  const Case cases[] = {{0.25, 0.85}, {0.5, 1.05}, {1, 1.25}, {2, 1.45}, {3, 1.65},
                        {4, 1.85},    {0, 1.85},   {5, 1.25}, {6, 1.25}};
  Harness h;
  ObjPlayer* ball = enter_with_body(h, "sky", kinds::obj_ball, 10000, 50000);
  for (const Case& c : cases) {
    h.g().run.velocidadreal = c.step;
    h.run();
    EXPECT_DOUBLE_EQ(ball->gravity, c.gravity) << c.step;
  }
  // The fall cap: 30 toward gravity before the motion adds this frame's strength.
  h.g().run.velocidadreal = 1;
  h.run(40);
  EXPECT_DOUBLE_EQ(next_frame_dy(h, *ball), 31.25);
}

TEST(BallRelease, FreesTheOrbLockInTheAirOnBothSystems) {
  for (OsKind os : {OsKind::Windows, OsKind::Android}) {
    for (bool airborne : {true, false}) {
      Harness h(player_test::on_system(os));
      auto* ball = static_cast<ObjBall*>(enter_with_body(h, "corridor", kinds::obj_ball, 300, 375));
      if (!airborne) player_test::stand_on(h, *ball);
      ball->cambio = 1;  // no flip at the press
      h.run();
      h.g().run.velocidadreal = 0;
      h.w().input().button_down(0, Button::Right, 0, 0);
      h.run();
      h.g().run.padya = 1;
      h.w().input().button_up(0, Button::Right, 0, 0);
      h.run();
      EXPECT_EQ(h.g().run.padya, airborne ? 0 : 1) << airborne;
    }
  }
}

TEST(BallRoll, TurnsByTheDistanceItCovers) {
  struct Case {
    int dir;
    double gravity, turn;
  };
  for (Case c : {Case{1, 270, -8.5}, Case{-1, 270, 8.5}, Case{1, 90, 8.5}, Case{-1, 90, -8.5}}) {
    Harness h;
    h.g().run.directions = c.dir;
    ObjPlayer* ball = enter_with_body(h, "corridor", kinds::obj_ball, 5000, 500);
    ball->gravity_direction = c.gravity;
    if (c.gravity == 270) {
      player_test::stand_on(h, *ball);
    } else {
      player_test::hang_under(h, *ball);
    }
    h.run(3);
    double before = h.g().run.angleplay;
    h.run();
    EXPECT_NEAR(h.g().run.angleplay - before, c.turn, 1e-9) << c.dir << " " << c.gravity;
  }
}

// The zigzag's vertical speed is the creation column times 2, 1, 0.75 or 0.5 by size, with
// the step column running it sideways.
TEST(WaveZigzag, SpeedByStepAndSize) {
  struct Size {
    double size, factor;
  };
  const Size sizes[] = {{0.5, 2}, {1, 1}, {1.5, 0.75}, {2, 0.5}};
  for (const SpeedStep& step : speed_steps()) {
    Harness h;
    h.g().run.velocidadreal = step.velocidadreal;
    ObjPlayer* wave = enter_with_body(h, "sky", kinds::obj_wave, 10000, 50000);
    for (const Size& s : sizes) {
      double expected = step.creation * s.factor;
      EXPECT_DOUBLE_EQ(ObjWave::zigzag_speed(step.velocidadreal, s.size), expected);
      wave->image_xscale = s.size;
      for (bool held : {false, true}) {
        if (held) {
          h.hold();
        } else {
          h.let_go();
        }
        h.run(2);
        double x0 = wave->x;
        EXPECT_NEAR(next_frame_dy(h, *wave), held ? -expected : expected, 1e-9)
            << step.velocidadreal << " " << s.size << " " << held;
        EXPECT_NEAR(wave->x - x0, step.step, 1e-9);
        EXPECT_NEAR(h.g().run.angleplay, -4 * wave->vspeed, 1e-9);
      }
    }
  }
}

TEST(WaveZigzag, AFlippedWaveClimbsWhileReleased) {
  struct Case {
    int gravedadwave;
    bool held;
    double dy;
  };
  for (Case c : {Case{1, false, 8.5}, Case{1, true, -8.5}, Case{-1, false, -8.5}, Case{-1, true, 8.5}}) {
    Harness h;
    h.g().run.gravedadwave = c.gravedadwave;
    ObjPlayer* wave = enter_with_body(h, "sky", kinds::obj_wave, 10000, 50000);
    if (c.held) h.hold();
    h.run(2);
    EXPECT_DOUBLE_EQ(next_frame_dy(h, *wave), c.dy) << c.gravedadwave << " " << c.held;
  }
}

TEST(WaveZigzag, WritesItsSignedSpeedIntoSpeedplay) {
  Harness h;
  h.g().run.directions = -1;
  h.g().run.velocidadreal = 2;
  enter_with_body(h, "sky", kinds::obj_wave, 10000, 50000);
  h.run(2);
  EXPECT_DOUBLE_EQ(h.g().run.speedplay, -10.5);
}

TEST(WaveZigzag, SlidesAlongTheFloorLevel) {
  Harness h;
  ObjPlayer* wave = enter_with_body(h, "corridor", kinds::obj_wave, 300, 580);
  h.run(10);
  EXPECT_DOUBLE_EQ(wave->vspeed, 0);  // the floor stopped it
  EXPECT_EQ(h.count_all(kinds::obj_muerte), 0);
}

// A segment starts at every press and every release, dashing or not; only the input side
// waits for the dash to end.
TEST(WaveTrail, ASegmentAtEveryPressAndRelease) {
  // A touch screen, where a release does not end the dash.
  Harness h(player_test::whole_game(OsKind::Android));
  ObjPlayer* wave = enter_with_body(h, "sky", kinds::obj_wave, 10000, 50000);
  h.run();
  EXPECT_EQ(h.count(kinds::O_WAVE_LINE), 0);
  h.hold();
  h.run();
  EXPECT_EQ(h.count(kinds::O_WAVE_LINE), 1);
  EXPECT_DOUBLE_EQ(h.g().run.gravedad, 90);
  h.run(5);
  h.let_go();
  h.run();
  EXPECT_EQ(h.count(kinds::O_WAVE_LINE), 2);
  EXPECT_DOUBLE_EQ(h.g().run.gravedad, 270);
  player_test::tap_within_frame(h);
  h.run();
  EXPECT_EQ(h.count(kinds::O_WAVE_LINE), 4);
  EXPECT_DOUBLE_EQ(h.g().run.gravedad, 270);  // the release comes last

  wave->dash = 1;
  h.g().run.gravedad = 90;
  h.run();
  h.hold();
  h.run();
  h.let_go();
  h.run();
  EXPECT_EQ(h.count(kinds::O_WAVE_LINE), 6);
  EXPECT_DOUBLE_EQ(h.g().run.gravedad, 90);  // what the dash orb stored
  h.run(60);
  EXPECT_EQ(h.count(kinds::O_WAVE_LINE), 0);  // each segment lives 60 frames
}

TEST(WaveTilt, LevelBetweenAnOrbAndAPad) {
  struct Case {
    bool orb, pad, level;
  };
  for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    Harness h;
    h.g().run.velocidadreal = 0;
    ObjPlayer* wave = enter_with_body(h, "sky", kinds::obj_wave, 10000, 50000);
    h.g().run.padya = 1;  // the orb itself does nothing
    h.run(3);
    if (c.orb) h.w().create(kinds::orb_look_rosa, wave->x, wave->y);
    // A pad's picture hangs from its top left corner; its strip lies 36 to 50 below it.
    if (c.pad) h.w().create(kinds::pad_look_amarillo, wave->x - 25, wave->y - 43);
    wave->vspeed = 3;
    h.w().run_frame();
    EXPECT_DOUBLE_EQ(h.g().run.angleplay, c.level ? 0 : -12) << c.orb << " " << c.pad;
  }
}

}  // namespace
}  // namespace isles
