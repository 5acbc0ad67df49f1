// The ship and the ufo frame by frame: the ship's climb, sink and tilt, the ufo's hops, the
// limits of both, and the step-phase dash end that the flyers share.
#include <cmath>

#include <gtest/gtest.h>

#include "player/bodies_support.h"
#include "player/harness.h"
#include "player/modes.h"

namespace isles {
namespace {

using player_test::enter_with_body;
using player_test::Harness;
using player_test::next_frame_dy;

// Held, the ship climbs at the limit plus the thrust each frame and its drawn angle settles
// at 45 degrees up the climb; released it sinks the same way. Gravity up mirrors the push,
// running left mirrors the angle.
TEST(ShipFlight, ClimbAndSinkAtTheLimitWithTheTiltSettled) {
  struct Case {
    double gravity;
    int dir;
    bool held;
    double step;
    double dy, angle;
  };
  const Case cases[] = {
      {270, 1, true, 1, -15.39, 45},    {270, 1, false, 1, 15.39, -45},    {270, -1, true, 1, -15.39, -45},
      {270, -1, false, 1, 15.39, 45},   {90, 1, true, 1, 15.39, -45},      {90, 1, false, 1, -15.39, 45},
      {270, 1, true, 0.25, -15.33, 45}, {270, 1, false, 0.25, 15.33, -45}, {270, 1, true, 0, -15.39, 45},
      {270, 1, true, 6, -15.39, 45},
  };
  for (const Case& c : cases) {
    Harness h;
    h.g().run.velocidadreal = c.step;
    h.g().run.directions = c.dir;
    ObjPlayer* ship = enter_with_body(h, "sky", kinds::obj_nave, 10000, 50000);
    ship->gravity_direction = c.gravity;
    if (c.held) h.hold();
    h.run(100);
    EXPECT_NEAR(next_frame_dy(h, *ship), c.dy, 1e-9) << c.gravity << " " << c.dir << " " << c.held << " " << c.step;
    EXPECT_NEAR(h.g().run.angleplay, c.angle, 1e-6) << c.gravity << " " << c.dir << " " << c.held;
    EXPECT_NEAR(ship->hspeed, step_speed(c.step) * c.dir, 1e-12);
  }
}

TEST(ShipFlight, EntersLevelKeepsTheAngleAtAlarmTenAndCutsImpulses) {
  Harness h;
  h.g().run.angleplay = 80;
  h.g().run.speedplay = -6.5;
  ObjPlayer* ship = enter_with_body(h, "sky", kinds::obj_nave, 10000, 50000);
  EXPECT_DOUBLE_EQ(h.g().run.angleplay, 0);
  EXPECT_DOUBLE_EQ(ship->hspeed, -6.5);  // the last wave's speed until the first step
  EXPECT_DOUBLE_EQ(ship->gravity, 0.3);
  h.run();
  h.g().run.angleplay = 30;
  ship->gravity = -0.39;
  ship->on_alarm(ObjPlayer::kAlarmReinit);
  EXPECT_DOUBLE_EQ(h.g().run.angleplay, 30);
  EXPECT_DOUBLE_EQ(ship->gravity, 0.3);
  EXPECT_DOUBLE_EQ(ship->vspeed, 0);
  h.run();
  ship->vspeed = -23;  // a pad's throw
  h.run();
  EXPECT_DOUBLE_EQ(ship->vspeed, -15 + 0.39);
}

// Resting against the ceiling or skimming the floor is no death for a flyer.
TEST(ShipFlight, SkimsTheCeilingAndTheFloorAlive) {
  for (bool held : {true, false}) {
    Harness h;
    ObjPlayer* ship = enter_with_body(h, "corridor", kinds::obj_nave, 300, 375);
    if (held) h.hold();
    h.run(120);
    EXPECT_EQ(h.count_all(kinds::obj_muerte), 0) << held;
    EXPECT_DOUBLE_EQ(ship->vspeed, 0) << held;  // every frame's push is stopped
    // Within one frame's push of the surface; the ship's box reaches 20 either way.
    EXPECT_NEAR(ship->y, held ? 170 : 580, 0.39) << held;
  }
}

TEST(ShipFlight, AMarkerDashEndLeavesTheNextMotionToTheThrust) {
  Harness h(player_test::on_system(OsKind::Android));
  ObjPlayer* ship = enter_with_body(h, "sky", kinds::obj_nave, 10000, 50000);
  h.run();
  ship->dash = 1;
  ship->angledash = 45;
  h.g().run.gravedad = 90;
  h.run(3);
  EXPECT_DOUBLE_EQ(ship->vspeed, -9);
  EXPECT_DOUBLE_EQ(h.g().run.angleplay, 45);
  Instance* marker = h.w().create(kinds::tri_dash, ship->x + ship->hspeed, ship->y + ship->vspeed);
  marker->sprite_index = h.w().sprites().find("tri_dash");
  h.run();
  EXPECT_EQ(ship->dash, 0);
  EXPECT_DOUBLE_EQ(ship->gravity_direction, 90);
  EXPECT_DOUBLE_EQ(ship->gravity, 0.39);  // the end step's sink, not the dash end's 0.5
}

// Each new press hops by 10 away from gravity, also in mid-air; holding hops once, and both
// buttons pressed in one frame hop once.
TEST(UfoHop, EveryNewPressHopsAlsoInTheAir) {
  for (double gravity : {270.0, 90.0}) {
    Harness h;
    ObjPlayer* ufo = enter_with_body(h, "sky", kinds::obj_ufo, 10000, 50000);
    ufo->gravity_direction = gravity;
    double hop = gravity == 270 ? -10 : 10;
    h.run(20);  // falling freely
    for (int press = 0; press < 3; ++press) {
      h.hold();
      if (press == 2) player_test::hold_second(h);
      h.run();
      EXPECT_DOUBLE_EQ(ufo->vspeed, hop) << gravity << " press " << press;
      h.run(4);  // held: no further hop
      EXPECT_NEAR(ufo->vspeed, hop - std::copysign(4 * 0.67, hop), 1e-9) << gravity;
      h.let_go();
      player_test::let_go_second(h);
      h.run();
    }
    EXPECT_EQ(h.count_all(kinds::obj_muerte), 0);
  }
}

TEST(UfoHop, APressOnAnOrbIsLeftToTheOrb) {
  Harness h;
  h.g().run.velocidadreal = 0;  // stays on the orb
  ObjPlayer* ufo = enter_with_body(h, "sky", kinds::obj_ufo, 10000, 50000);
  h.w().create(kinds::orb_look_amarillo, 10000, 50000);
  h.g().run.padya = 1;  // the spent lock keeps the orb from throwing
  ufo->gravity = 0;
  h.hold();
  h.run();
  EXPECT_DOUBLE_EQ(ufo->vspeed, 0);
}

TEST(UfoFlight, LimitsAndTilt) {
  struct Case {
    double gravity, impulse;
    double after;  // the speed after the begin step's limit and the motion's gravity
  };
  for (Case c : {Case{270, 40, 6.67}, Case{270, -40, -25 + 0.67}, Case{90, -40, -6.67}, Case{90, 40, 25 - 0.67}}) {
    Harness h;
    h.g().run.directions = -1;
    ObjPlayer* ufo = enter_with_body(h, "sky", kinds::obj_ufo, 10000, 50000);
    ufo->gravity_direction = c.gravity;
    ufo->vspeed = c.impulse;
    h.run();
    EXPECT_NEAR(ufo->vspeed, c.after, 1e-9) << c.gravity << " " << c.impulse;
    double limited = c.after - (c.gravity == 270 ? 0.67 : -0.67);
    EXPECT_NEAR(h.g().run.angleplay, -0.6 * limited, 1e-9);  // mirrored running left
  }
}

// The flyers' own dash end acts at a new press: the dash lasts while the button stays down
// (the desktop ends it at the release anyway) and ends at the next press on a touch screen.
TEST(FlyerDashEnd, ANewPressEndsTheDashTowardItsSide) {
  struct Case {
    int kind;
    double gravity_after;
  };
  for (Case c : {Case{kinds::obj_nave, 0.5}, Case{kinds::obj_ufo, 0.67}, Case{kinds::obj_wave, 0},
                 Case{kinds::obj_swing, 0.4}}) {
    Harness h(player_test::on_system(OsKind::Android));
    ObjPlayer* body = enter_with_body(h, "sky", c.kind, 10000, 50000);
    h.hold();
    h.run();
    body->dash = 1;
    body->newdash = 1;
    body->angledash = 30;
    body->gravitydash = 90;
    h.g().run.padya = 1;
    h.run(10);
    EXPECT_EQ(body->dash, 1) << c.kind;
    EXPECT_DOUBLE_EQ(body->vspeed, -6) << c.kind;
    h.let_go();
    h.run();
    EXPECT_EQ(body->dash, 1) << c.kind;  // a touch screen's release does not end it
    body->newdash = 1;                   // as a second orb of the dash would leave it
    h.hold();
    h.w().run_frame();
    EXPECT_EQ(body->dash, 0) << c.kind;
    EXPECT_EQ(body->newdash, 0);
    EXPECT_DOUBLE_EQ(body->gravitydash, 0);
    EXPECT_DOUBLE_EQ(body->angledash, 0);
    // The swing's own flip takes the same press once the dash is over.
    EXPECT_DOUBLE_EQ(body->gravity_direction, c.kind == kinds::obj_swing ? 270 : 90) << c.kind;
    EXPECT_EQ(h.g().run.padya, 0);  // airborne
    if (c.kind != kinds::obj_nave) {
      EXPECT_DOUBLE_EQ(body->gravity, c.gravity_after) << c.kind;  // the ship's end step re-thrusts
    }
  }
}

// Only the cube looks at the editor mode: the other bodies run, ease the view and make the
// camera objects (the moush excepted) while editing too, and make no editor controller.
TEST(BodyFrame, EveryPhaseRunsInEveryEditorMode) {
  for (int kind : {kinds::obj_nave, kinds::obj_ball, kinds::obj_robot, kinds::obj_jetpack, kinds::obj_moush}) {
    Harness h;
    h.g().editor.leveleditortest = 1;
    ObjPlayer* body = enter_with_body(h, "sky", kind, 10000, 50000);
    body->distancia1 = 1000;
    h.run(10);
    EXPECT_NEAR(body->x, 10000 + 10 * 8.5, 1e-9) << kind;
    EXPECT_NEAR(h.g().run.distancia1, 889 + 10 * 1.9, 1e-9) << kind;
    EXPECT_EQ(h.count(kinds::obj_camara), kind == kinds::obj_moush ? 0 : 1) << kind;
    EXPECT_EQ(h.count(kinds::obj_control), 0) << kind;
  }
}

}  // namespace
}  // namespace isles
