// The menu's demonstration icon: its run and turns at the markers, the looks it picks, how
// each look is drawn, mirrored and turned to face its motion, and its trail.
#include "garage/exhibition.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "garage/garage_harness.h"

namespace isles::garage_test {
namespace {

// A strip of menu with the icon at `icon` and the markers given as "x v" pairs.
std::string strip(const std::string& icon, const std::string& markers) {
  std::string room = "size 1920 1080\nview 0 0 1920 1080\ninst obj_exhibicion " + icon + "\n";
  room += markers;
  return room;
}

class Exhibition : public Game {
 public:
  explicit Exhibition(const std::string& room) {
    add_room(room, "rm_strip");
    start("rm_strip");
  }
  Instance& icon() { return *first(kinds::obj_exhibicion); }
};

TEST(ExhibitionRun, ItRunsRightAtTenAndTurnsOnlyWhereAMarkerSaysSo) {
  struct Case {
    int v;
    double speed_after;
  };
  for (Case c : {Case{2, -10}, Case{1, 10}, Case{0, 10}, Case{7, 10}}) {
    SCOPED_TRACE(c.v);
    Exhibition e(strip("100 500", "inst tri_fly 400 500 v=" + std::to_string(c.v) + "\n"));
    EXPECT_EQ(e.icon().hspeed, 10);
    EXPECT_EQ(e.g().run.angleplay, 0);
    e.run(1);
    EXPECT_DOUBLE_EQ(e.icon().x, 110);
    e.run(40);
    EXPECT_EQ(e.icon().hspeed, c.speed_after);
  }
  // Running left, a marker with 1 sends it right again.
  Exhibition e(strip("600 500 hspeed=-10", "inst tri_fly 300 500 v=1\n"));
  e.run(40);
  EXPECT_EQ(e.icon().hspeed, 10);
}

TEST(ExhibitionRun, EveryFrameOnAMarkerPicksALookAgainAndOnlyAMarkerDoes) {
  Exhibition e(strip("500 500 hspeed=0", "inst tri_fly 500 500 v=0\n"));
  std::set<int> looks;
  for (int i = 0; i < 60; ++i) {
    e.run(1);
    looks.insert(e.g().session.aleatorio);
  }
  EXPECT_EQ(looks, (std::set<int>{1, 2, 3, 4, 5}));
  Exhibition away(strip("500 500 hspeed=0", ""));
  away.g().session.aleatorio = 4;
  away.run(60);
  EXPECT_EQ(away.g().session.aleatorio, 4);
}

// The sign of the first picture's horizontal scale by look, motion and shared direction.
TEST(ExhibitionLooks, EveryLookIsMirroredByTheDirectionAndTheMovingOnesFaceTheirMotion) {
  struct Case {
    int look;
    const char* first;
    bool faces_motion;
  };
  const Case cases[] = {{kLookCube, "spr_cubo_c4", false},
                        {kLookShip, "spr_cubo_nave_c4", true},
                        {kLookUfo, "spr_ufo_c4", true},
                        {kLookSwing, "spr_swing_c4", true},
                        {kLookJetpack, "spr_jetpack_c4", false}};
  for (const Case& c : cases) {
    for (int directions : {1, -1}) {
      for (double speed : {10.0, -10.0}) {
        SCOPED_TRACE(std::string(c.first) + " directions " + std::to_string(directions) + " speed " +
                     std::to_string(speed));
        Exhibition e(strip("900 500 image_xscale=2 image_yscale=2 hspeed=" + std::to_string(speed), ""));
        e.g().session.aleatorio = c.look;
        e.g().run.directions = directions;
        e.run(1);
        std::vector<SpriteCall> drawn = e.recorder->sprites_named(c.first);
        ASSERT_EQ(drawn.size(), 1u);
        double sign = directions * (c.faces_motion && speed < 0 ? -1 : 1);
        EXPECT_GT(drawn[0].xscale * sign, 0);
      }
    }
  }
}

TEST(ExhibitionLooks, TheShipAndTheJetpackCarryTheChosenCubeInTheSavedColours) {
  Exhibition e(strip("900 500 image_xscale=2 image_yscale=3", ""));
  Profile& p = e.g().profile;
  p.pcolor1 = 1, p.pcolor2 = 2, p.pcolor3 = 3, p.pcolor4 = 4;
  p.iconcube[1] = 17;
  e.g().session.aleatorio = kLookShip;
  e.run(1);
  std::vector<SpriteCall> layers;
  for (const SpriteCall& s : e.recorder->sprites)
    if (s.sprite.rfind("spr_", 0) == 0) layers.push_back(s);
  ASSERT_EQ(layers.size(), 8u);
  // Moving right: rider c4, ship c4, the rest of the rider, the rest of the ship.
  const char* order[8] = {"spr_cubo_nave_c4", "spr_nave_c4", "spr_cubo_nave_c2", "spr_cubo_nave_c1",
                          "spr_cubo_nave_c3", "spr_nave_c2", "spr_nave_c1",      "spr_nave_c3"};
  const Colour tints[8] = {4, 4, 2, 1, 3, 2, 1, 3};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(layers[i].sprite, order[i]);
    EXPECT_EQ(layers[i].tint, tints[i]);
    EXPECT_DOUBLE_EQ(layers[i].x, 910 - 16);  // it moved before it was drawn
    EXPECT_DOUBLE_EQ(layers[i].y, 500 + 9 * 2);
    EXPECT_DOUBLE_EQ(layers[i].xscale, 0.28 * 3);  // both scales follow the vertical one
    EXPECT_DOUBLE_EQ(layers[i].yscale, 0.28 * 3);
  }
  EXPECT_EQ(layers[0].frame, 17);

  e.g().session.aleatorio = kLookJetpack;
  e.run(1);
  std::vector<SpriteCall> rider = e.recorder->sprites_named("spr_cubo_c1");
  ASSERT_EQ(rider.size(), 1u);
  EXPECT_EQ(rider[0].frame, 17);
  EXPECT_EQ(rider[0].tint, 1);
  EXPECT_DOUBLE_EQ(rider[0].y, 500 + 2);
  EXPECT_DOUBLE_EQ(rider[0].xscale, 0.22 * 2);
  std::vector<SpriteCall> pack = e.recorder->sprites_named("spr_jetpack_c4");
  ASSERT_EQ(pack.size(), 1u);
  EXPECT_DOUBLE_EQ(pack[0].xscale, 0.25 * 2);
}

TEST(ExhibitionTrail, OneParticleAFrameWhileParticlesAreOnFromTheNextFrame) {
  Exhibition e(strip("900 500", ""));
  e.run(10);
  int made = e.w().count(kinds::obj_particula_player);
  EXPECT_EQ(made, 10);
  e.g().profile.particulas = 1;
  e.run(5);
  EXPECT_LE(e.w().count(kinds::obj_particula_player), made);
  e.g().profile.particulas = 0;
  int before = e.w().count(kinds::obj_particula_player);
  e.run(1);
  EXPECT_EQ(e.w().count(kinds::obj_particula_player), before + 1);
}

}  // namespace
}  // namespace isles::garage_test
