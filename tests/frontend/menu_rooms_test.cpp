// What each menu room does on entry: the shared steps and each room's own.
#include "frontend/menu_rooms.h"

#include <utility>

#include <gtest/gtest.h>

#include "game/kind_table.h"
#include "platform/audio.h"
#include "startup/game.h"

namespace isles::startup_test {
namespace {

// Starts menu rooms and checks what their entry did to the globals, the background layers, the
// music and the window. Each test sets its globals before the start, because the entry steps have
// already run when start returns. Where a test loops over cases, each case gets a new Game, so
// nothing carries over from the room before. This helper looks a sound up by name and asks the
// world's audio whether it is playing.
bool playing(Game& game, const char* sound) { return game.w().audio().is_playing(game.w().sounds().find(sound)); }

TEST(MenuRoomEntry, EveryMenuRoomClearsTheLevelIdentityFadesInAndStartsTheMenuMusic) {
  for (const char* room :
       {"rm_menu_principal", "rm_islas", "rm_level_selector", "rm_challenges", "rm_vaults", "rm_icons"}) {
    for (int audioreal : {0, 1}) {
      SCOPED_TRACE(std::string(room) + " sound " + std::to_string(audioreal));
      Game game;
      Globals& g = game.g();
      // Set to values the entry has to clear; left at zero, a room that skipped the step would
      // still pass.
      g.level.estoyaqui = 12;
      g.level.challengesestoy = 1;
      g.session.negrito = 1;
      g.profile.audioreal = audioreal;
      g.level.levelstart = 0;
      g.level.levelstarts = 3;
      game.start(room);
      EXPECT_EQ(g.level.estoyaqui, 0);
      EXPECT_EQ(g.level.challengesestoy, 0);
      EXPECT_EQ(g.session.negrito, 0);
      Instance* layer = game.first(kinds::obj_negro);
      ASSERT_NE(layer, nullptr);
      // The layer is fully opaque although negrito is already 0: the room opens black and clears
      // over the frames that follow.
      EXPECT_EQ(layer->image_alpha, 1);
      // audioreal 0 means sound on, so the menu music is expected only in that pass.
      EXPECT_EQ(playing(game, "s_Menu"), audioreal == 0);
      // The main menu is excused because this object is the button that leads back to it.
      EXPECT_TRUE(game.w().exists(kinds::obj_menu_principal) || std::string(room) == "rm_menu_principal");
    }
  }
}

TEST(MenuRoomEntry, EachRoomAddsItsOwnSteps) {
  const Colour unchanged = kWhite;               // as the room file leaves it
  const Colour pack = make_colour(133, 1, 252);  // the default packs' colour, reached already
  struct Case {
    const char* room;
    int levelstarts, levelstart, audiomenu, leveleditortest;
    Colour layer0, layer1;
  };
  // Read each row against the seeds set below, 3, 0, 0 and 7: a number equal to its seed means the
  // entry left no change. So rm_islas alone moves levelstarts, to 1, and only the main menu resets
  // leveleditortest.
  const Case cases[] = {
      {"rm_menu_principal", 3, 0, 1, 0, pack, pack},
      {"rm_islas", 1, 0, 0, 7, kBlack, kBlack},
      {"rm_level_selector", 3, 1, 0, 7, kBlack, kBlack},
      {"rm_challenges", 3, 1, 1, 7, pack, pack},
      {"rm_vaults", 3, 1, 0, 7, kBlack, kBlack},
      {"rm_icons", 3, 1, 1, 7, make_colour(180, 180, 180), unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    Game game;
    Globals& g = game.g();
    g.level.levelstarts = 3;
    g.level.levelstart = 0;
    g.session.audiomenu = 0;
    g.editor.leveleditortest = 7;
    g.profile.texturepack = 4;
    game.start(c.room);
    World& w = game.w();
    EXPECT_EQ(w.backgrounds[0].blend, c.layer0);
    EXPECT_EQ(w.backgrounds[1].blend, c.layer1);
    EXPECT_EQ(g.level.levelstarts, c.levelstarts);
    EXPECT_EQ(g.level.levelstart, c.levelstart);
    EXPECT_EQ(g.session.audiomenu, c.audiomenu);
    EXPECT_EQ(g.editor.leveleditortest, c.leveleditortest);
  }
}

// The main menu opens in the colour of the pack in use, whichever it is.
TEST(MenuRoomEntry, TheMainMenuOpensInThePacksColour) {
  // Packs 11 and 12 have tints of their own, so a main menu that always opened in the default
  // colour would fail.
  for (auto [texturepack, tint] : {std::pair{3, make_colour(133, 1, 252)}, std::pair{11, make_colour(0, 255, 255)},
                                   std::pair{12, make_colour(0, 0, 255)}}) {
    Game game;
    game.g().profile.texturepack = texturepack;
    game.start("rm_menu_principal");
    game.run(1);
    EXPECT_EQ(game.w().backgrounds[0].blend, tint) << texturepack;
    EXPECT_EQ(game.w().backgrounds[1].blend, tint) << texturepack;
  }
}

TEST(MenuRoomEntry, TheMainMenuAppliesFullScreenAtEveryEntry) {
  for (int screen : {0, 1}) {
    Game game;
    game.g().profile.screen = screen;
    // The window starts in the opposite state to the setting, so entry has to switch it each time.
    // With screen 0 it starts windowed and must end full screen; with 1 the reverse.
    game.system.set_fullscreen(screen == 1);
    game.start("rm_menu_principal");
    EXPECT_EQ(game.system.fullscreen(), screen == 0);
  }
}

TEST(MenuRoomEntry, TheChallengesScreenStopsTheChallengeTrackAndStartsItsRain) {
  Game game;
  // The track has to be playing before the room starts, or the check that it stopped would pass on
  // silence.
  game.w().audio().play(game.w().sounds().find("Sweet_Dreams"), true, 0);
  game.start("rm_challenges");
  EXPECT_FALSE(playing(game, "Sweet_Dreams"));
  EXPECT_TRUE(playing(game, "s_Menu"));
  Instance* rain = game.first(kinds::obj_lluvia);
  ASSERT_NE(rain, nullptr);
  EXPECT_EQ(rain->x, 0);
  EXPECT_EQ(rain->y, 1300);
}

TEST(MenuRoomEntry, TheEditorRoomFadesInAndTintsEveryLayerCyan) {
  Game game;
  game.start("rm_editorlvls");
  ASSERT_NE(game.first(kinds::obj_negro), nullptr);
  // The number is cyan with red in the lowest byte: 0 + 255 * 256 + 255 * 65536 = 16776960.
  for (const auto& layer : game.w().backgrounds) EXPECT_EQ(layer.blend, 16776960);
}

}  // namespace
}  // namespace isles::startup_test
