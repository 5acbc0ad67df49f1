// The death probes: how far ahead and above the head a block face kills, at every speed
// step, in both run directions and on both gravity sides.
#include "player/probes.h"

#include <string>

#include <gtest/gtest.h>

#include "player/harness.h"
#include "player/modes.h"

namespace isles {
namespace {

using player_test::Harness;

std::string block(double x, double y) {
  return "inst obj_piso_01 " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// A grounded cube (mask 40 wide, from y - 19 to y + 21) standing on a floor at y 400, with
// a block face `gap` pixels ahead of its mask. True when the first begin step kills it.
bool dies_ahead(double step, int dir, double gap) {
  Harness h;
  h.g().run.velocidadreal = step;
  h.g().run.directions = dir;
  const double x = 1000, y = 379;
  double face = dir > 0 ? x + 20 + gap : x - 20 - gap - 50;
  h.start("size 4000 1000\ninst obj_piso_01 0 400 image_xscale=80\n" + block(face, 350) + "inst obj_cubo " +
          std::to_string(x) + " " + std::to_string(y) + "\n");
  h.run();
  return h.count_all(kinds::obj_muerte) > 0;
}

TEST(DeathProbes, KillAtExactlyTheReachAheadOfEachSpeedStep) {
  for (const SpeedStep& s : speed_steps()) {
    for (int dir : {1, -1}) {
      // Touching faces do not overlap: a face at exactly the reach is safe.
      EXPECT_TRUE(dies_ahead(s.velocidadreal, dir, s.reach - 0.5)) << s.velocidadreal << " dir " << dir;
      EXPECT_FALSE(dies_ahead(s.velocidadreal, dir, s.reach)) << s.velocidadreal << " dir " << dir;
    }
  }
}

// A cube resting on its floor (gravity down) or hanging under its ceiling (gravity up) with
// a block `gap` pixels beyond its head.
bool dies_at_head(double step, int dir, double gravity, double gap) {
  Harness h;
  h.g().run.velocidadreal = step;
  h.g().run.directions = dir;
  const double x = 1000;
  std::string room = "size 4000 2000\n";
  double y;
  if (gravity == 270) {
    y = 379;  // grounded mask from y - 19 to y + 21
    room += "inst obj_piso_01 0 400 image_xscale=80\n" + block(x - 25, y - 19 - gap - 50);
  } else {
    y = 421;  // grounded mask from y - 21 to y + 19
    room += "inst obj_piso_01 0 350 image_xscale=80\n" + block(x - 25, y + 19 + gap);
  }
  room += "inst obj_cubo " + std::to_string(x) + " " + std::to_string(y) + "\n";
  h.start(room);
  h.body()->gravity_direction = gravity;
  h.run();
  return h.count_all(kinds::obj_muerte) > 0;
}

TEST(DeathProbes, KillNinePixelsBeyondTheHeadAtEveryStep) {
  for (const SpeedStep& s : speed_steps())
    for (int dir : {1, -1})
      for (double gravity : {270.0, 90.0}) {
        EXPECT_TRUE(dies_at_head(s.velocidadreal, dir, gravity, 8.5)) << s.velocidadreal << " " << gravity;
        EXPECT_FALSE(dies_at_head(s.velocidadreal, dir, gravity, 9)) << s.velocidadreal << " " << gravity;
      }
}

// A dashing cube (gravity 0, mask 40 x 40) with a ceiling `above` pixels over its mask and
// a face `ahead` pixels in front of it.
bool dashing_dies(double above, double ahead) {
  Harness h;
  const double x = 1000, y = 500;
  h.start("size 4000 2000\n" + block(x - 25, y - 20 - above - 50) + block(x + 20 + ahead, y - 25) + "inst obj_cubo " +
          std::to_string(x) + " " + std::to_string(y) + "\n");
  ObjPlayer* cube = h.body();
  cube->dash = 1;
  cube->gravitydash = 270;
  h.run();
  return h.count_all(kinds::obj_muerte) > 0;
}

TEST(DeathProbes, ADashingCubeIsNeverKilledByACeilingNear) {
  EXPECT_FALSE(dashing_dies(5, 100));
  EXPECT_FALSE(dashing_dies(0, 100));  // touching
  EXPECT_TRUE(dashing_dies(-1, 100));  // overlapping its own place
  EXPECT_TRUE(dashing_dies(5, 10));    // the forward point still kills
}

TEST(DeathProbes, ALargerBodyDiesEarlierAtTheSameReach) {
  for (double size : {1.0, 2.0}) {
    Harness h;
    const double x = 1000, y = 400 - 21 * size;
    // The face stands 40 pixels from the centre: 20 beyond the mask at size 1, 0 at size 2.
    h.start("size 4000 1000\ninst obj_piso_01 0 400 image_xscale=80\n" + block(x + 40, 300) + block(x + 40, 350) +
            "inst obj_cubo " + std::to_string(x) + " " + std::to_string(y) + "\n");
    h.body()->image_xscale = h.body()->image_yscale = size;
    h.run();
    EXPECT_EQ(h.count_all(kinds::obj_muerte), size == 2 ? 1 : 0) << size;
  }
}

TEST(DeathProbes, TheFlyingProbeLooksAheadOnly) {
  // A ship's box is 42 x 30 around its centre.
  struct Case {
    double ceiling_gap, face_gap;
    bool dies;
  };
  for (Case c : {Case{0, 100, false}, Case{-5, 100, true}, Case{2, 14.5, true}, Case{2, 15, false}}) {
    Harness h;
    const double x = 1000, y = 500;
    h.start("size 4000 2000\n" + block(x - 25, y - 15 - c.ceiling_gap - 50) + block(x + 21 + c.face_gap, y - 25));
    Instance* ship = h.w().create(kinds::obj_nave, x, y);
    ship->sprite_index = h.w().sprites().find("spr_nave");
    ship->gravity_direction = 270;
    colission_bloques_b(*ship);
    EXPECT_EQ(h.count(kinds::obj_muerte), c.dies ? 1 : 0) << c.ceiling_gap << " " << c.face_gap;
  }
}

TEST(DeathProbes, OutsideTheRulesNothingIsTested) {
  for (auto [step, gravity] : {std::pair{1.0, 180.0}, std::pair{0.75, 270.0}}) {
    Harness h;
    h.g().run.velocidadreal = step;
    h.start("size 4000 2000\n" + block(975, 475));
    Instance* body = h.w().create(kinds::obj_nave, 1000, 500);
    body->sprite_index = h.w().sprites().find("spr_nave");
    body->gravity_direction = gravity;
    colission_bloques(*body);
    colission_bloques_b(*body);
    EXPECT_EQ(h.count(kinds::obj_muerte), 0) << step << " " << gravity;
  }
}

TEST(DeathProbes, OneDeathObjectPerDeath) {
  // A face ahead, a ceiling over the head and two spikes under the body at once.
  Harness h;
  h.start("size 4000 1000\ninst obj_piso_01 0 400 image_xscale=80\n" + block(1025, 350) + block(965, 310) +
          "inst obj_enemigo_06 990 360\ninst obj_enemigo_06 1000 360\ninst obj_cubo 1000 379\n");
  h.run(30);
  EXPECT_EQ(h.count_all(kinds::obj_muerte), 1);
}

}  // namespace
}  // namespace isles
