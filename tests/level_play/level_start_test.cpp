// The level start: the run state of a fresh attempt, the practice start marker, the fade-in,
// the black backgrounds, the silenced menu and the coin flags read back from the save file.
#include "level_play/level_start.h"

#include <fstream>

#include <gtest/gtest.h>

#include "level_objects/level_app.h"
#include "platform/audio.h"
#include "platform/sound.h"

namespace isles {
namespace {

using testing::LevelApp;

// The view starts away from the room's origin and the body stands at a point of its own, so a fade
// at (40, 60) cannot be mistaken for one at (0, 0), nor a marker at (300, 200) for either.
const char* kLevel =
    "size 5000 1000\n"
    "view 40 60 889 500\n"
    "inst fixture_body 300 200\n"
    "inst obj_valores_lvls 0 0\n";

// Everything an attempt may have changed, set to what a finished attempt leaves behind.
void dirty_run_state(Globals& g) {
  // Each run field gets a value different from the one the test expects after the start, so a
  // field the start forgets to reset shows up. A new run field needs a line here and one in the
  // test.
  g.run.blancos = 0;
  g.run.resplaya = 1;
  g.run.color1 = g.run.color2 = g.run.color3 = g.run.color4 = 123;
  g.run.alphares = 0.2;
  g.run.secuencias = 17;
  g.run.viewanglexd = 500;
  g.run.savereal = -1;
  g.run.key = 1;
  g.run.freefly = 1;
  g.run.distancia1 = 1200;
  g.run.distancia2 = 700;
  g.run.velocidad = 4;
  g.run.velocidadreal = 5;
  g.run.playing = 25;
  g.run.gravedad = 90;
  g.run.angleplay = 33;
  g.run.speedplay = 3;
  g.run.padya = 1;
  g.run.flip = 1;
  g.run.directions = -1;
  g.run.xxx = -1;
  g.run.duales = 1;
  g.run.gravedadwave = -1;
  g.run.r = g.run.g = g.run.b = 200;
  g.run.v = 0.4;
  // Four different colours, so that a mix-up between color1 to color4 is noticed when they are
  // taken from the profile.
  g.profile.pcolor1 = 11;
  g.profile.pcolor2 = 22;
  g.profile.pcolor3 = 33;
  g.profile.pcolor4 = 44;
  // These last three are not run state: the start must leave them as set here.
  g.level.estoyaqui = 7;
  g.level.isla = 2;
  g.session.negrito = 0.5;
}

TEST(LevelStart, ResetsTheRunStateAndLeavesTheLevelIdentityAlone) {
  LevelApp a;
  a.start(kLevel, dirty_run_state);
  const Globals& g = a.g();
  EXPECT_EQ(g.run.blancos, 1);
  EXPECT_EQ(g.run.resplaya, 0);
  EXPECT_EQ(g.run.color1, 11);
  EXPECT_EQ(g.run.color2, 22);
  EXPECT_EQ(g.run.color3, 33);
  EXPECT_EQ(g.run.color4, 44);
  EXPECT_EQ(g.run.alphares, 0);
  EXPECT_EQ(g.run.secuencias, 0);
  EXPECT_EQ(g.run.viewanglexd, 0);
  EXPECT_EQ(g.run.savereal, 0);
  EXPECT_EQ(g.run.key, 0);
  EXPECT_EQ(g.run.freefly, 0);
  // The same 889 by 500 as the view in kLevel.
  EXPECT_EQ(g.run.distancia1, 889);
  EXPECT_EQ(g.run.distancia2, 500);
  EXPECT_EQ(g.run.velocidad, 1);
  EXPECT_EQ(g.run.velocidadreal, 1);
  EXPECT_EQ(g.run.playing, 0);
  EXPECT_EQ(g.run.gravedad, 270);
  EXPECT_EQ(g.run.angleplay, 0);
  EXPECT_EQ(g.run.speedplay, 8.5);
  EXPECT_EQ(g.run.padya, 0);
  EXPECT_EQ(g.run.flip, 0);
  EXPECT_EQ(g.run.directions, 1);
  EXPECT_EQ(g.run.xxx, 1);
  EXPECT_EQ(g.run.duales, 0);
  EXPECT_EQ(g.run.gravedadwave, 1);
  EXPECT_EQ(g.run.r + g.run.g + g.run.b + g.run.v, 0);
  EXPECT_EQ(g.level.estoyaqui, 7);
  EXPECT_EQ(g.level.isla, 2);
  EXPECT_EQ(g.session.negrito, 0.5);
}

TEST(LevelStart, FadesInBlackensTheBackgroundsAndRemovesItself) {
  LevelApp a;
  a.start(kLevel);
  // The object that does the start is placed by kLevel and must be gone once it has done its work.
  EXPECT_EQ(a.count(kinds::obj_valores_lvls), 0);
  Instance* fade = a.first(kinds::obj_negro);
  ASSERT_NE(fade, nullptr);
  // The fade begins at the view's corner, (40, 60) in kLevel, not at the room's origin.
  EXPECT_EQ(fade->x, 40);
  EXPECT_EQ(fade->y, 60);
  EXPECT_EQ(a.w().backgrounds[0].blend, kBlack);
  EXPECT_EQ(a.w().backgrounds[1].blend, kBlack);
  EXPECT_EQ(a.count(kinds::O_SAVE_GAME), 0);  // not in practice
  // back() on an empty list is undefined, so there must be at least one request before the last is
  // read.
  ASSERT_FALSE(a.w().system().ad_requests().empty());
  EXPECT_EQ(a.w().system().ad_requests().back().what, "load");
}

TEST(LevelStart, LaysThePracticeStartMarkerAtThePlayer) {
  LevelApp a;
  // A practixd[0] of 1 is practice mode, the one difference from the test above, where no marker
  // appears.
  a.start(kLevel, [](Globals& g) { g.level.practixd[0] = 1; });
  Instance* marker = a.first(kinds::O_SAVE_GAME);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->x, 300);
  EXPECT_EQ(marker->y, 200);
}

TEST(LevelStart, NoPlayerNoMarker) {
  LevelApp a;
  // The same practice setting without a body in the room: the start has to cope with a missing
  // player, laying no marker and leaving savereal at 0.
  a.start("inst obj_valores_lvls 0 0\n", [](Globals& g) { g.level.practixd[0] = 1; });
  EXPECT_EQ(a.count(kinds::O_SAVE_GAME), 0);
  EXPECT_EQ(a.g().run.savereal, 0);
}

TEST(LevelStart, SilencesTheMenuExceptInAChallenge) {
  for (int challenge : {0, 1}) {
    LevelApp a({.content = true});
    int menu = a.w().sounds().find("s_Menu");
    ASSERT_GE(menu, 0);
    a.add_room("", "rm_before");
    a.w().start(a.app().rooms().index_of("rm_before"));
    // The menu song has to be playing before the level is entered; otherwise the silence checked
    // below would prove nothing. That is why an empty room is started first.
    a.w().audio().play(menu, true, 0);
    // Set before the room change, because the level start reads it on entry.
    a.g().level.challengesestoy = challenge;
    a.w().goto_room(a.add_room(kLevel, "rm_level"));
    a.frames(1);
    EXPECT_EQ(a.w().room_name(), "rm_level");
    EXPECT_EQ(a.w().audio().is_playing(menu), challenge == 1) << challenge;
  }
}

TEST(LevelStart, ReadsTheSavedCoinFlagsBackOverWhatAnAttemptSet) {
  LevelApp a;
  {
    // The inner block closes the stream, which writes the file out before the start reads it.
    std::ofstream ini(a.save_dir() / "data.ini");
    // One entry for each outcome: taken, not taken, text that is no number, a number other than 0
    // and 1, and the last slot. Slot 3 is left out on purpose to cover a missing entry.
    ini << "[Coins]\nglobal.coins[1]=1\nglobal.coins[2]=0\nglobal.coins[5]=oops\nglobal.coins[7]=3\n"
           "global.coins[120]=1\n";
  }
  a.start(kLevel, [](Globals& g) {
    // With every flag set to 1 in memory, a 0 afterwards can only come from the read-back
    // replacing it.
    for (int i = 1; i <= 120; ++i) g.profile.coins[i] = 1;  // taken in memory, never completed
  });
  const Globals& g = a.g();
  EXPECT_EQ(g.profile.coins[1], 1);
  EXPECT_EQ(g.profile.coins[2], 0);
  EXPECT_EQ(g.profile.coins[3], 0);  // missing: not taken
  EXPECT_EQ(g.profile.coins[5], 0);  // damaged: not taken
  // The file says 3, and only a 1 counts as taken.
  EXPECT_EQ(g.profile.coins[7], 0);
  EXPECT_EQ(g.profile.coins[120], 1);
}

}  // namespace
}  // namespace isles
