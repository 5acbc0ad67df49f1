// The level start: the run state of a fresh attempt, the practice start marker, the fade-in,
// the black backgrounds, the silenced menu and the coin flags read back from the save file.
#include <gtest/gtest.h>

#include <fstream>

#include "level_objects/level_app.h"
#include "level_play/level_start.h"
#include "platform/audio.h"
#include "platform/sound.h"

namespace isles {
namespace {

using testing::LevelApp;

const char* kLevel =
    "size 5000 1000\n"
    "view 40 60 889 500\n"
    "inst fixture_body 300 200\n"
    "inst obj_valores_lvls 0 0\n";

// Everything an attempt may have changed, set to what a finished attempt leaves behind.
void dirty_run_state(Globals& g) {
  g.blancos = 0;
  g.resplaya = 1;
  g.color1 = g.color2 = g.color3 = g.color4 = 123;
  g.alphares = 0.2;
  g.secuencias = 17;
  g.viewanglexd = 500;
  g.savereal = -1;
  g.key = 1;
  g.freefly = 1;
  g.distancia1 = 1200;
  g.distancia2 = 700;
  g.velocidad = 4;
  g.velocidadreal = 5;
  g.playing = 25;
  g.gravedad = 90;
  g.angleplay = 33;
  g.speedplay = 3;
  g.padya = 1;
  g.flip = 1;
  g.directions = -1;
  g.xxx = -1;
  g.duales = 1;
  g.gravedadwave = -1;
  g.r = g.g = g.b = 200;
  g.v = 0.4;
  g.pcolor1 = 11;
  g.pcolor2 = 22;
  g.pcolor3 = 33;
  g.pcolor4 = 44;
  g.estoyaqui = 7;
  g.isla = 2;
  g.negrito = 0.5;
}

TEST(LevelStart, ResetsTheRunStateAndLeavesTheLevelIdentityAlone) {
  LevelApp a;
  a.start(kLevel, dirty_run_state);
  const Globals& g = a.g();
  EXPECT_EQ(g.blancos, 1);
  EXPECT_EQ(g.resplaya, 0);
  EXPECT_EQ(g.color1, 11);
  EXPECT_EQ(g.color2, 22);
  EXPECT_EQ(g.color3, 33);
  EXPECT_EQ(g.color4, 44);
  EXPECT_EQ(g.alphares, 0);
  EXPECT_EQ(g.secuencias, 0);
  EXPECT_EQ(g.viewanglexd, 0);
  EXPECT_EQ(g.savereal, 0);
  EXPECT_EQ(g.key, 0);
  EXPECT_EQ(g.freefly, 0);
  EXPECT_EQ(g.distancia1, 889);
  EXPECT_EQ(g.distancia2, 500);
  EXPECT_EQ(g.velocidad, 1);
  EXPECT_EQ(g.velocidadreal, 1);
  EXPECT_EQ(g.playing, 0);
  EXPECT_EQ(g.gravedad, 270);
  EXPECT_EQ(g.angleplay, 0);
  EXPECT_EQ(g.speedplay, 8.5);
  EXPECT_EQ(g.padya, 0);
  EXPECT_EQ(g.flip, 0);
  EXPECT_EQ(g.directions, 1);
  EXPECT_EQ(g.xxx, 1);
  EXPECT_EQ(g.duales, 0);
  EXPECT_EQ(g.gravedadwave, 1);
  EXPECT_EQ(g.r + g.g + g.b + g.v, 0);
  EXPECT_EQ(g.estoyaqui, 7);
  EXPECT_EQ(g.isla, 2);
  EXPECT_EQ(g.negrito, 0.5);
}

TEST(LevelStart, FadesInBlackensTheBackgroundsAndRemovesItself) {
  LevelApp a;
  a.start(kLevel);
  EXPECT_EQ(a.count(kinds::obj_valores_lvls), 0);
  Instance* fade = a.first(kinds::obj_negro);
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->x, 40);
  EXPECT_EQ(fade->y, 60);
  EXPECT_EQ(a.w().backgrounds[0].blend, kBlack);
  EXPECT_EQ(a.w().backgrounds[1].blend, kBlack);
  EXPECT_EQ(a.count(kinds::O_SAVE_GAME), 0);  // not in practice
  ASSERT_FALSE(a.w().system().ad_requests().empty());
  EXPECT_EQ(a.w().system().ad_requests().back().what, "load");
}

TEST(LevelStart, LaysThePracticeStartMarkerAtThePlayer) {
  LevelApp a;
  a.start(kLevel, [](Globals& g) { g.practixd[0] = 1; });
  Instance* marker = a.first(kinds::O_SAVE_GAME);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->x, 300);
  EXPECT_EQ(marker->y, 200);
}

TEST(LevelStart, NoPlayerNoMarker) {
  LevelApp a;
  a.start("inst obj_valores_lvls 0 0\n", [](Globals& g) { g.practixd[0] = 1; });
  EXPECT_EQ(a.count(kinds::O_SAVE_GAME), 0);
  EXPECT_EQ(a.g().savereal, 0);
}

TEST(LevelStart, SilencesTheMenuExceptInAChallenge) {
  for (int challenge : {0, 1}) {
    LevelApp a({.content = true});
    int menu = a.w().sounds().find("s_Menu");
    ASSERT_GE(menu, 0);
    a.add_room("", "rm_before");
    a.w().start(a.app().rooms().index_of("rm_before"));
    a.w().audio().play(menu, true, 0);
    a.g().challengesestoy = challenge;
    a.w().goto_room(a.add_room(kLevel, "rm_level"));
    a.frames(1);
    EXPECT_EQ(a.w().room_name(), "rm_level");
    EXPECT_EQ(a.w().audio().is_playing(menu), challenge == 1) << challenge;
  }
}

TEST(LevelStart, ReadsTheSavedCoinFlagsBackOverWhatAnAttemptSet) {
  LevelApp a;
  {
    std::ofstream ini(a.save_dir() / "data.ini");
    ini << "[Coins]\nglobal.coins[1]=1\nglobal.coins[2]=0\nglobal.coins[5]=oops\nglobal.coins[7]=3\n"
           "global.coins[120]=1\n";
  }
  a.start(kLevel, [](Globals& g) {
    for (int i = 1; i <= 120; ++i) g.coins[i] = 1;  // taken in memory, never completed
  });
  const Globals& g = a.g();
  EXPECT_EQ(g.coins[1], 1);
  EXPECT_EQ(g.coins[2], 0);
  EXPECT_EQ(g.coins[3], 0);  // missing: not taken
  EXPECT_EQ(g.coins[5], 0);  // damaged: not taken
  EXPECT_EQ(g.coins[7], 0);
  EXPECT_EQ(g.coins[120], 1);
}

}  // namespace
}  // namespace isles
