// The start-up room: its first values, the settings object of frame 2, full screen and the
// menu music of frame 5, the loading bar, the notice, and the move to the main menu.
#include "startup/startup_room.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "game/kind_table.h"
#include "platform/ini.h"
#include "startup/game.h"

namespace isles::startup_test {
namespace {

// The bound is tested from both sides: after 116 frames the room is still rm_valores, and one more
// frame reaches rm_menu_principal. The texts range from full settings to a non-numeric pack and an
// unclosed section header, so a profile that parses badly may neither hold up nor shorten the
// wait.
TEST(StartupRoom, TheMainMenuComesAfterExactly117FramesWhateverTheSaveFileHolds) {
  const char* files[] = {
      "",
      "[Perfil]\nglobal.audioreal = 1\nglobal.texturepack = 12\nglobal.screen = 1\nglobal.resolucion = 3\n",
      "[Perfil]\nglobal.texturepack = abc\nglobal.detail = 9\n\x01\x02garbage\n[",
  };
  for (const char* text : files) {
    fs::path dir = fresh_dir("frames");
    // An empty text writes no data.ini at all rather than a blank one.
    if (*text) write_file(dir / "data.ini", text);
    Game game(in_dir(dir));
    game.start();
    game.run(116);
    EXPECT_EQ(game.room(), "rm_valores") << text;
    game.run();
    EXPECT_EQ(game.room(), "rm_menu_principal") << text;
    fs::remove_all(dir);
  }
}

TEST(StartupRoom, TheFirstRunCreatesTheFileBeforeTheFirstFrame) {
  Game game;
  EXPECT_FALSE(fs::exists(game.ini_path()));
  game.start();
  EXPECT_TRUE(fs::exists(game.ini_path()));
  // The frame counter still at 0 shows that start() itself wrote the file, not the first run().
  EXPECT_EQ(game.w().frame(), 0u);
}

TEST(StartupRoom, SharedVariablesGetTheirFirstValuesByOs) {
  for (OsKind os : {OsKind::Windows, OsKind::Android}) {
    Game game(on(os));
    Globals& g = game.g();
    g.run.savereal = 4;  // left from nowhere: the room's code sets every first value
    g.editor.leveleditortest = 2;
    g.session.negrito = 1;
    game.start();
    EXPECT_EQ(g.run.savereal, -1);
    EXPECT_EQ(g.editor.leveleditortest, 1);
    EXPECT_EQ(g.session.negrito, 0);
    EXPECT_EQ(g.session.intpart, os == OsKind::Android ? 10 : 1);
    EXPECT_EQ(g.level.levelstarts, 1);
    EXPECT_EQ(g.session.admob, 0);
    // The value is random, so only its range of 1 to 5 can be checked.
    EXPECT_GE(g.session.aleatorio, 1);
    EXPECT_LE(g.session.aleatorio, 5);
    EXPECT_EQ(game.w().backgrounds[0].blend, make_colour(5, 5, 200));
    EXPECT_EQ(game.w().backgrounds[1].blend, make_colour(5, 5, 200));
    ASSERT_NE(game.first(kinds::obj_negro), nullptr);
    EXPECT_EQ(game.first(kinds::obj_negro)->image_alpha, 1);
    // Advertising is initialised once, at game start, on Android only.
    const auto& ads = game.system.ad_requests();
    // Other advertising requests may be in the list; only those marked "init" are counted.
    EXPECT_EQ(std::count_if(ads.begin(), ads.end(), [](const auto& r) { return r.what == "init"; }),
              os == OsKind::Android ? 1 : 0);
  }
}

TEST(StartupRoom, TheSettingsObjectComesInFrame2AndRepicksAStoredRandomPack) {
  struct Case {
    int stored;
    bool repicked;
  };
  // Stored packs 1 to 10 count as random picks and are drawn again, so 4 stands for them; 11 and
  // 12 are fixed choices and must survive.
  for (const Case c : {Case{4, true}, Case{11, false}, Case{12, false}}) {
    fs::path dir = fresh_dir("pack");
    write_file(dir / "data.ini", "[Perfil]\nglobal.texturepack = " + std::to_string(c.stored) + "\n");
    Game game(seeded(99, dir));
    game.start();
    game.run(1);
    EXPECT_FALSE(game.w().exists(kinds::obj_change_texture));
    game.run(1);
    Instance* settings = game.first(kinds::obj_change_texture);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->x, -500);
    // In frame 2 the object exists but the stored number is still untouched, which separates its
    // creation from the pick one frame later.
    EXPECT_EQ(game.g().profile.texturepack, c.stored);
    game.run(1);  // frame 3: the pick
    if (c.repicked) {
      // The new pick may happen to be 4 again, so the test asks for the range and not for a
      // different number.
      EXPECT_GE(game.g().profile.texturepack, 1);
      EXPECT_LE(game.g().profile.texturepack, 10);
    } else {
      EXPECT_EQ(game.g().profile.texturepack, c.stored);
    }
    // Now 203 frames in, well past the change to the main menu at frame 117, so a fixed pack must
    // also outlast the room.
    game.run(200);
    if (!c.repicked) {
      EXPECT_EQ(game.g().profile.texturepack, c.stored);
    }
    // The pick is never saved.
    EXPECT_EQ(IniFile::open(dir / "data.ini").read_real("Perfil", "global.texturepack", 0), c.stored);
    fs::remove_all(dir);
  }
}

TEST(StartupRoom, MenuMusicStartsOnceInFrame3WithSoundOnAndNeverWithSoundOff) {
  for (int audioreal : {0, 1}) {
    fs::path dir = fresh_dir("music");
    write_file(dir / "data.ini", "[Perfil]\nglobal.audioreal = " + std::to_string(audioreal) + "\n");
    Game game(in_dir(dir));
    game.start();
    // Sounds are collected after each frame, so the list gives both the frame and the number of
    // starts: {3} means once, in frame 3. An audioreal of 0 is the sound-on setting.
    std::vector<int> started_in;
    for (int frame = 1; frame <= 10; ++frame) {
      game.run();
      for (const std::string& s : game.started_sounds())
        if (s == "s_Menu") started_in.push_back(frame);
    }
    EXPECT_EQ(started_in, audioreal == 0 ? std::vector<int>{3} : std::vector<int>{}) << audioreal;
    fs::remove_all(dir);
  }
}

TEST(StartupRoom, FullScreenFollowsTheProfileInFrame5) {
  for (int screen : {0, 1}) {
    fs::path dir = fresh_dir("screen");
    write_file(dir / "data.ini", "[Perfil]\nglobal.screen = " + std::to_string(screen) + "\n");
    Game game(in_dir(dir));
    // Starting from the opposite state makes the switch visible: with screen 0 the window begins
    // windowed and must be full screen after frame 5, with screen 1 the other way round. Four
    // frames in, nothing may have changed yet.
    game.system.set_fullscreen(screen == 1);  // the opposite of what the profile asks
    game.start();
    game.run(4);
    EXPECT_EQ(game.system.fullscreen(), screen == 1);
    game.run();
    EXPECT_EQ(game.system.fullscreen(), screen == 0);
    fs::remove_all(dir);
  }
}

TEST(StartupRoom, TheLoadingBarGrowsUntilFrame116AndTheNoticeIsDrawnInGreen) {
  for (OsKind os : {OsKind::Windows, OsKind::Android}) {
    Game game(on(os));
    game.start();
    // Looks the bar up among the calls of the latest frame, null when it was not drawn. The
    // pointer leads into the recorder's list, which is cleared as each frame begins, so call it
    // again after every run().
    auto bar = [&]() -> const SpriteCall* {
      for (const SpriteCall& s : game.recorder->sprites)
        if (s.sprite == "spr_piso_01") return &s;
      return nullptr;
    };
    game.run();
    ASSERT_NE(bar(), nullptr);
    EXPECT_NEAR(bar()->xscale, 0.04, 1e-9);
    EXPECT_EQ(bar()->yscale, 0.55);
    EXPECT_EQ(bar()->tint, make_colour(74, 208, 55));
    // The notice: 30 black copies, then the text in green, at 0.7 (1.4 on Android).
    std::vector<TextCall> notice = game.recorder->texts_saying("Please Use Headphones");
    ASSERT_EQ(notice.size(), 31u);
    EXPECT_EQ(notice.front().style.colour, kBlack);
    EXPECT_EQ(notice.back().style.colour, make_colour(74, 208, 55));
    EXPECT_EQ(notice.back().x, 960);
    EXPECT_EQ(notice.back().y, 900);
    EXPECT_EQ(notice.back().style.halign, HAlign::Center);
    EXPECT_DOUBLE_EQ(notice.back().style.xscale, os == OsKind::Android ? 1.4 : 0.7);
    game.run(115);
    ASSERT_NE(bar(), nullptr);
    // The bar gains 0.04 a frame: 0.04 in frame 1 and 116 * 0.04 = 4.64 in frame 116.
    EXPECT_NEAR(bar()->xscale, 4.64, 1e-9);
    game.run();
    EXPECT_EQ(bar(), nullptr);  // frame 117 leaves instead of drawing
  }
}

TEST(StartupRoom, TheGeneratorIsSeededAfreshUnlessARunChoseASeed) {
  Game unseeded;
  // Put back to the default state, the generator would give the same first number as `fresh` if
  // seed_afresh() did nothing.
  unseeded.w().random() = Random();
  seed_afresh(unseeded.w());
  Random fresh;
  EXPECT_NE(unseeded.w().random().next(), fresh.next());

  // With a chosen seed the call must leave the generator alone, so its first number is still the
  // first one of seed 42.
  Game chosen(seeded(42));
  Random expected(42);
  seed_afresh(chosen.w());
  EXPECT_EQ(chosen.w().random().next(), expected.next());
}

}  // namespace
}  // namespace isles::startup_test
