// The cube body frame by frame: running, jumping, spinning, landing, the fall cap, the
// view-size easing, dashes and the three editor modes.
#include "player/bodies/cube.h"

#include <cmath>

#include <gtest/gtest.h>

#include "player/harness.h"
#include "player/modes.h"

namespace isles {
namespace {

using player_test::Harness;

// A floor along the whole room with its top at y 400; the cube rests on it at y 379.
constexpr const char* kFloorRoom =
    "size 20000 1000\n"
    "inst obj_piso_01 0 400 image_xscale=400\n"
    "inst obj_cubo 100 379\n";

// Nothing to land on.
constexpr const char* kSkyRoom =
    "size 20000 1000\n"
    "inst obj_cubo 100 100\n";

TEST(CubeRun, AdvancesByTheStepColumnOnAFlatFloorAtEveryStep) {
  for (const SpeedStep& step : speed_steps()) {
    for (int dir : {1, -1}) {
      Harness h;
      h.w().start(h.add_fixture("flat"));
      h.g().run.velocidadreal = step.velocidadreal;
      h.g().run.directions = dir;
      if (dir < 0) h.player()->x = 10000;
      h.run(3);
      double before = h.player()->x;
      h.run(10);
      EXPECT_NEAR(h.player()->x - before, 10 * dir * step.step, 1e-6) << step.velocidadreal << " dir " << dir;
      EXPECT_NEAR(h.player()->y, 379, 1e-9);
      EXPECT_EQ(h.count_all(kinds::obj_muerte), 0);
    }
  }
}

TEST(CubeRun, CreationTakesTheCreationColumnAndTheCurrentViewSize) {
  Harness h;
  h.g().run.velocidadreal = 0;
  h.g().run.directions = -1;
  h.g().run.distancia1 = 1000;
  h.g().run.distancia2 = 600;
  h.start("inst obj_cubo 100 100\n");
  ObjPlayer* cube = h.body();
  EXPECT_DOUBLE_EQ(cube->hspeed, 2.5);  // turned to direction 0: the magnitude
  EXPECT_DOUBLE_EQ(cube->vspeed, 0);
  EXPECT_DOUBLE_EQ(cube->gravity, 1.25);
  EXPECT_DOUBLE_EQ(cube->gravity_direction, 270);
  EXPECT_DOUBLE_EQ(cube->distancia1, 1000);
  EXPECT_DOUBLE_EQ(cube->distancia2, 600);
  h.run();
  EXPECT_DOUBLE_EQ(cube->hspeed, 0);  // step 0 stands still
}

// Held from the ground the cube jumps in exactly the end steps in which it counts as
// grounded, with the jump speed of its size and gravity side.
TEST(CubeJump, HeldJumpsAtEveryGroundedEndStep) {
  struct Case {
    double size;
    double gravity;
    double expected;
  };
  const Case cases[] = {{1, 270, -17.5}, {0.5, 270, -15}, {1.5, 270, -17.5},
                        {2, 270, -17.5}, {1, 90, 17.5},   {0.5, 90, 15}};
  for (const Case& c : cases) {
    Harness h;
    // The cube rests on the floor (gravity down) or hangs under the ceiling (gravity up).
    double half = 21 * c.size;
    bool up = c.gravity == 90;
    h.start(std::string("size 20000 1000\n") + "inst obj_piso_01 0 " + (up ? "0" : "400") + " image_xscale=400\n" +
            "inst obj_cubo 100 " + std::to_string(up ? 50 + half : 400 - half) + "\n");
    ObjPlayer* cube = h.body();
    cube->image_xscale = cube->image_yscale = c.size;
    cube->gravity_direction = c.gravity;
    h.run();  // settles the cube before the hold
    h.hold();
    int jumps = 0;
    for (int frame = 0; frame < 120; ++frame) {
      h.run();
      double probe = up ? -15 * c.size : 15 * c.size;
      // The ground test of the cube's own end step, at the place where the frame left it.
      bool grounded = !cube->place_free(cube->x, cube->y + probe);
      bool jumped = std::abs(cube->vspeed - c.expected) < 1e-9;
      EXPECT_EQ(grounded, jumped) << "size " << c.size << " gravity " << c.gravity << " frame " << frame;
      jumps += jumped;
    }
    EXPECT_GE(jumps, 2) << "size " << c.size;
    EXPECT_EQ(h.g().run.padya, 1);
  }
}

TEST(CubeJump, AnOrbUnderTheCubeTakesThePressInstead) {
  Harness h;
  h.g().run.velocidadreal = 0;  // the cube stays over the orb
  h.start(std::string(kFloorRoom) + "inst orb_look_amarillo 100 379\n");
  h.run();
  h.hold();
  h.run(5);
  EXPECT_DOUBLE_EQ(h.player()->vspeed, 0);
}

TEST(CubeJump, APressFreesTheOrbLockOnlyInTheAir) {
  for (bool airborne : {true, false}) {
    Harness h;
    h.start(airborne ? kSkyRoom : kFloorRoom);
    h.run();
    h.g().run.padya = 1;
    h.hold();
    h.run();
    EXPECT_EQ(h.g().run.padya, airborne ? 0 : 1) << airborne;
  }
}

TEST(CubeSpin, OneAirborneTurnTakesFiftyFrames) {
  // Gravity down turns clockwise running right and the other way running left; gravity up
  // mirrors both.
  struct Case {
    double gravity;
    int dir;
    double turn;
  };
  for (Case c : {Case{270, 1, -360}, Case{270, -1, 360}, Case{90, 1, 360}, Case{90, -1, -360}}) {
    Harness h;
    h.g().run.directions = c.dir;
    h.start("size 20000 100000\ninst obj_cubo 10000 50000\n");
    h.body()->gravity_direction = c.gravity;
    h.run(50);
    EXPECT_NEAR(h.g().run.angleplay, c.turn, 1e-6) << c.gravity << " " << c.dir;
    EXPECT_EQ(h.player()->mask_index, h.w().sprites().find(c.gravity == 270 ? "mask_cubo_270" : "mask_cubo_90"));
  }
}

TEST(CubeFall, ACappedFallMovesFortyOneAndAQuarterPixelsPerFrame) {
  for (double gravity : {270.0, 90.0}) {
    Harness h;
    h.start("size 20000 100000\ninst obj_cubo 100 50000\n");
    h.body()->gravity_direction = gravity;
    h.run(40);
    double before = h.player()->y;
    h.run();
    EXPECT_DOUBLE_EQ(std::abs(h.player()->y - before), 41.25) << gravity;
  }
}

TEST(CubeLanding, SnapWindowsAndTheirEdges) {
  struct Case {
    double in, out;
  };
  for (Case c :
       {Case{-100, -90}, Case{-45, -45}, Case{-44.9, 0}, Case{-315, -315}, Case{-316, -360}, Case{-225, -225},
        Case{-200, -180}, Case{-135, -135}, Case{44.9, 0}, Case{45, 45}, Case{-404, -360}, Case{-405, -405}})
    EXPECT_DOUBLE_EQ(ObjCubo::snap_negative(c.in), c.out) << c.in;
  for (Case c : {Case{45.5, 0}, Case{46, 90}, Case{100, 90}, Case{135.5, 90}, Case{136, 180}, Case{226, 270},
                 Case{315.5, 270}, Case{316, -44}, Case{-45, -45}, Case{-44, 0}, Case{400, 40}})
    EXPECT_DOUBLE_EQ(ObjCubo::snap_positive(c.in), c.out) << c.in;
}

TEST(CubeLanding, AGroundedCubeSnapsByItsGravityAndDirection) {
  struct Case {
    int dir;
    double in, out;
  };
  for (Case c : {Case{1, -100, -90}, Case{1, -45, -45}, Case{-1, 100, 90}, Case{-1, 300, 270}}) {
    Harness h;
    h.g().run.directions = c.dir;
    h.start(kFloorRoom);
    if (c.dir < 0) h.player()->x = 10000;
    h.g().run.angleplay = c.in;
    h.run();
    EXPECT_DOUBLE_EQ(h.g().run.angleplay, c.out) << c.in;
    EXPECT_EQ(h.player()->mask_index, h.w().sprites().find("mask_cubo_0"));
  }
}

TEST(CubeView, SizeEasesTowardTheCubesTargets) {
  struct Case {
    double target_w, target_h, step, rest_w, rest_h;
  };
  // A width that cannot meet its target rests at the last value below it.
  for (Case c : {Case{1152, 648, 1, 1151.2, 648}, Case{960, 540, 10, 946, 540}, Case{700, 400, 1, 699, 400}}) {
    Harness h;
    h.start(kSkyRoom);
    ObjPlayer* cube = h.body();
    cube->distancia1 = c.target_w;
    cube->distancia2 = c.target_h;
    cube->velocidad = c.step;
    h.run(300);
    EXPECT_NEAR(h.g().run.distancia1, c.rest_w, 1e-6) << c.target_w;
    EXPECT_NEAR(h.g().run.distancia2, c.rest_h, 1e-6) << c.target_h;
  }
}

TEST(CubeView, MakesTheCameraObjectsWhenMissingOutsideEditing) {
  for (int mode : {2, 0, 1}) {
    Harness h;
    h.g().editor.leveleditortest = mode;
    h.start(kFloorRoom);
    h.run();
    EXPECT_EQ(h.count(kinds::obj_camara), mode == 1 ? 0 : 1) << mode;
    EXPECT_EQ(h.count(kinds::obj_camara_new), mode == 1 ? 0 : 1) << mode;
    EXPECT_EQ(h.count(kinds::obj_control), mode == 2 ? 0 : 1) << mode;
    if (mode == 1) continue;
    h.w().destroy(*h.w().first(kinds::obj_camara));
    h.run();
    EXPECT_EQ(h.count(kinds::obj_camara), 1);
  }
}

TEST(CubeEditor, EditingStandsStillAndFallsTestPlayRunsWithoutZoom) {
  Harness h;
  h.g().editor.leveleditortest = 1;
  h.start(kSkyRoom);
  ObjPlayer* cube = h.body();
  cube->distancia1 = 1152;
  h.g().run.angleplay = -100;
  h.run(10);
  EXPECT_DOUBLE_EQ(cube->x, 100);
  EXPECT_GT(cube->y, 150);
  EXPECT_DOUBLE_EQ(h.g().run.angleplay, -100);  // no rotation while editing
  Instance* control = h.w().first(kinds::obj_control);
  ASSERT_NE(control, nullptr);
  EXPECT_DOUBLE_EQ(control->x, cube->x);  // the controller stands at the player

  h.g().editor.leveleditortest = 0;
  h.run(10);
  EXPECT_NEAR(cube->x, 100 + 10 * 8.5, 1e-9);
  EXPECT_DOUBLE_EQ(h.g().run.distancia1, 889);
}

TEST(CubeEditor, AlarmElevenRunsTheCreationStepsAgain) {
  Harness h;
  h.start(kSkyRoom);
  h.run(5);
  ObjPlayer* cube = h.body();
  cube->gravity_direction = 90;
  cube->dash = 1;
  h.g().run.distancia1 = 1000;
  cube->alarm[ObjCubo::kAlarmEditorReinit] = 1;
  h.run();
  EXPECT_DOUBLE_EQ(cube->gravity_direction, 270);
  EXPECT_DOUBLE_EQ(cube->distancia1, 1000);  // a zoom stops where it stands
  EXPECT_EQ(cube->dash, 1);                  // the dash fields stay
}

// ---- dashes ----

// A cube dashing at 45 degrees with the gravity side down.
void start_dash(Harness& h) {
  h.start(kSkyRoom);
  ObjPlayer* cube = h.body();
  cube->dash = 1;
  cube->angledash = 45;
  cube->gravitydash = 270;
}

TEST(CubeDash, MovesAtTheDashAngleSpinsAndCannotJump) {
  Harness h;
  start_dash(h);
  ObjPlayer* cube = h.body();
  h.hold();
  double y0 = cube->y;
  h.run(4);
  EXPECT_DOUBLE_EQ(cube->gravity_direction, 0);
  EXPECT_DOUBLE_EQ(cube->gravity, 0);
  EXPECT_DOUBLE_EQ(cube->y, y0 - 4 * 9);
  EXPECT_DOUBLE_EQ(h.g().run.angleplay, -60);
  EXPECT_EQ(cube->mask_index, h.w().sprites().find("spr_camara"));
  EXPECT_DOUBLE_EQ(cube->vspeed, -9);  // no jump
}

TEST(CubeDash, AMarkerEndsItAndFreezesAZoomWhereItStands) {
  Harness h;
  start_dash(h);
  ObjPlayer* cube = h.body();
  cube->distancia1 = 1152;
  h.g().run.gravedad = 90;
  h.run(20);
  double eased = h.g().run.distancia1;
  ASSERT_GT(eased, 889);
  Instance* marker = h.w().create(kinds::tri_dash, cube->x + 20, cube->y);
  marker->sprite_index = h.w().sprites().find("S_BLOQUE_01");
  h.run();
  EXPECT_EQ(cube->dash, 0);
  EXPECT_DOUBLE_EQ(cube->angledash, 0);
  EXPECT_DOUBLE_EQ(cube->gravity_direction, 90);
  EXPECT_DOUBLE_EQ(cube->vspeed, 0);
  EXPECT_EQ(h.count(kinds::tri_dash), 0);
  double frozen = h.g().run.distancia1;
  EXPECT_GT(frozen, eased);  // this frame's step still eased
  EXPECT_DOUBLE_EQ(cube->distancia1, frozen);
  h.run(3);
  EXPECT_DOUBLE_EQ(h.g().run.distancia1, frozen);
}

TEST(CubeDash, AReleaseEndsItOnTheDesktopOnly) {
  for (OsKind os : {OsKind::Windows, OsKind::Android}) {
    Harness h(player_test::on_system(os));
    start_dash(h);
    h.hold();
    h.run();
    h.let_go();
    h.run();
    EXPECT_EQ(h.body()->dash, os == OsKind::Windows ? 0 : 1);
  }
}

TEST(CubeDash, EveryBodyLeavesADashWithItsOwnGravity) {
  for (const ModeRow& m : mode_table()) {
    Harness h;
    h.start("size 2000 2000\n");
    h.g().run.gravedad = 90;
    h.g().run.velocidadreal = 0;
    h.g().run.directions = -1;
    auto* body = dynamic_cast<ObjPlayer*>(h.w().create(m.body_kind, 500, 500));
    ASSERT_NE(body, nullptr) << m.mode;
    body->dash = 1;
    body->vspeed = -7;
    body->end_dash();
    EXPECT_DOUBLE_EQ(body->gravity, m.gravity_after_dash) << m.mode;
    EXPECT_DOUBLE_EQ(body->gravity_direction, 90) << m.mode;
    EXPECT_DOUBLE_EQ(body->vspeed, 0) << m.mode;
    EXPECT_NEAR(body->hspeed, std::hypot(2.5, 7), 1e-9) << m.mode;  // all of the speed, unsigned
  }
}

}  // namespace
}  // namespace isles
