// From the main menu through the fade to every screen and back: the frame counts of the
// room changes, the buttons that cut without darkening, the padlock, and Esc and Backspace.
#include <cstdlib>
#include <regex>

#include <gtest/gtest.h>

#include "game/fade.h"
#include "game/kind_table.h"
#include "game/press_bounce.h"
#include "startup/game.h"

namespace isles::startup_test {
namespace {

constexpr int kFade = 20;  // the countdown of a leaving button, one full fade

TEST(MenuNavigation, EachMainMenuButtonReachesItsRoomAfterItsCountdown) {
  struct Case {
    int button;
    const char* target;
    double negrito;       // right after the release: 1 darkens, 0 cuts
    int leveleditortest;  // on arrival
  };
  const Case cases[] = {
      {kinds::obj_play_local_levels, "rm_islas", 1, 2},   {kinds::obj_icons, "rm_icons", 1, 0},
      {kinds::obj_challenges, "rm_challenges", 1, 0},     {kinds::obj_editor, "rm_editorlvls", 0, 1},
      {kinds::obj_candado_challenges, "rm_vaults", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Game game;
    game.start_at_menu();
    game.g().profile.challenges[10] = 1;
    Instance* button = game.first(c.button);
    ASSERT_NE(button, nullptr);
    game.click(button->x, button->y);
    EXPECT_EQ(game.g().session.negrito, c.negrito);
    EXPECT_EQ(game.run_until_room_changes(2 * kFade), kFade);
    EXPECT_EQ(game.room(), c.target);
    EXPECT_EQ(game.g().editor.leveleditortest, c.leveleditortest);
    EXPECT_EQ(game.g().session.negrito, 0);
    EXPECT_EQ(game.g().level.estoyaqui, 0);
  }
}

TEST(MenuNavigation, EscReturnsFromEveryScreenOnceItHasFadedIn) {
  struct Case {
    const char* room;
    const char* back_to;
  };
  for (const Case c : {Case{"rm_islas", "rm_menu_principal"}, Case{"rm_icons", "rm_menu_principal"},
                       Case{"rm_challenges", "rm_menu_principal"}, Case{"rm_vaults", "rm_menu_principal"},
                       Case{"rm_level_selector", "rm_islas"}}) {
    SCOPED_TRACE(c.room);
    Game game;
    game.start(c.room);
    game.tap_key(kKeyEscape);  // still fading in: ignored
    EXPECT_EQ(game.g().session.negrito, 0);
    game.run(kFade);
    game.tap_key(kKeyEscape);
    EXPECT_EQ(game.g().session.negrito, 1);
    EXPECT_EQ(game.run_until_room_changes(2 * kFade), kFade);
    EXPECT_EQ(game.room(), c.back_to);
    EXPECT_EQ(game.g().session.negrito, 0);
  }
}

TEST(MenuNavigation, BackspaceLeavesEveryScreenButTheVault) {
  for (const char* room : {"rm_icons", "rm_vaults"}) {
    Game game;
    game.start(room);
    game.run(kFade);
    game.tap_key(kKeyBackspace);
    game.run(2 * kFade);
    EXPECT_EQ(game.room(), std::string(room) == "rm_vaults" ? "rm_vaults" : "rm_menu_principal");
  }
}

TEST(MenuNavigation, TheBackButtonReturnsByPointerAndLeavesTheCardRoomUnpersisted) {
  Game game;
  game.start("rm_level_selector");
  game.w().set_room_persistent(true);
  game.run(kFade);
  Instance* back = game.first(kinds::obj_menu_principal);
  ASSERT_NE(back, nullptr);
  game.click(back->x, back->y);
  EXPECT_EQ(game.run_until_room_changes(2 * kFade), kFade);
  EXPECT_EQ(game.room(), "rm_islas");
  EXPECT_FALSE(game.w().room_persistent());
  // Its creation asked for an advertisement; its begin step keeps the default pointer.
  EXPECT_FALSE(game.system.ad_requests().empty());
  EXPECT_EQ(game.system.cursor(), CursorKind::Default);
}

TEST(MenuNavigation, ThePadlockOnlyBouncesUntilTheLastChallengeIsWonAndActsEvenWhenDim) {
  Game game;
  game.start_at_menu();
  auto* padlock = dynamic_cast<ObjBotonControl*>(game.first(kinds::obj_candado_challenges));
  ASSERT_NE(padlock, nullptr);
  game.click(padlock->x, padlock->y);
  game.run(2 * kFade);
  EXPECT_EQ(game.room(), "rm_menu_principal");
  // Won: a release while the screen is dimmed still opens the vault, without a bounce.
  game.g().profile.challenges[10] = 1;
  game.g().session.negrito = 0.5;
  game.run(10);
  ASSERT_FALSE(overlay_clear(game.w()));
  game.click(padlock->x, padlock->y);
  EXPECT_EQ(padlock->paso, kBounceRest);
  EXPECT_EQ(game.run_until_room_changes(2 * kFade), kFade);
  EXPECT_EQ(game.room(), "rm_vaults");
}

TEST(MenuNavigation, ReturningToTheMainMenuReappliesFullScreen) {
  Game game;
  game.start("rm_icons");
  game.g().profile.screen = 1;
  game.system.set_fullscreen(true);
  game.run(kFade);
  game.tap_key(kKeyEscape);
  game.run(kFade);
  EXPECT_EQ(game.room(), "rm_menu_principal");
  EXPECT_FALSE(game.system.fullscreen());
}

// The same road through the headless runner: an input script, the trace's rooms.
TEST(MenuNavigation, TheRunnerFollowsAScriptedTourOfTheMenus) {
  fs::path dir = fresh_dir("tour");
  fs::path script = dir / "tour.txt", trace = dir / "trace.jsonl";
  Game layout;  // where the buttons stand in the room file
  layout.start("rm_menu_principal");
  const Instance* play = layout.first(kinds::obj_play_local_levels);
  const Instance* garage = layout.first(kinds::obj_icons);
  ASSERT_TRUE(play && garage);
  auto at = [](const Instance* i) { return "room " + std::to_string(i->x) + " " + std::to_string(i->y); };
  // Frame 138: the main menu has faded in. Play at 140 -> islands at 161; Esc at 190/191 ->
  // the menu at 211; the garage at 240 -> 261.
  write_file(script, "140 press left " + at(play) + "\n141 release left " + at(play) +
                         "\n190 key-press Escape\n191 key-release Escape\n240 press left " + at(garage) +
                         "\n241 release left " + at(garage) + "\n");
  std::string cmd = std::string(ISLES_SIM_PATH) + " --frames 280 --seed 1 --save-dir " + dir.string() + " --input " +
                    script.string() + " --trace " + trace.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::vector<std::string> rooms;
  std::istringstream lines(read_file(trace));
  std::regex room_re("\"room\":\"([^\"]+)\"");
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, room_re));
    rooms.push_back(m[1]);
  }
  ASSERT_EQ(rooms.size(), 280u);
  auto room_after = [&](int frame) { return rooms[static_cast<std::size_t>(frame - 1)]; };
  EXPECT_EQ(room_after(116), "rm_valores");
  EXPECT_EQ(room_after(117), "rm_menu_principal");
  EXPECT_EQ(room_after(160), "rm_menu_principal");
  EXPECT_EQ(room_after(161), "rm_islas");
  EXPECT_EQ(room_after(210), "rm_islas");
  EXPECT_EQ(room_after(211), "rm_menu_principal");
  EXPECT_EQ(room_after(260), "rm_menu_principal");
  EXPECT_EQ(room_after(261), "rm_icons");
  EXPECT_TRUE(fs::exists(dir / "data.ini"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace isles::startup_test
