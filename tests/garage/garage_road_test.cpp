// The garage's road, played from the start-up room with a scripted pointer: main menu,
// garage (a colour and a cube picture chosen), main menu, a level where the icon wears them,
// and back to the main menu, where the demonstration icon wears them too. Run in-process (to
// see what is drawn) and through the headless runner (to see what is saved).
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "garage/exhibition.h"
#include "garage/garage_harness.h"
#include "sim/input_script.h"
#include "support/files.h"
#include "support/road.h"

namespace isles::garage_test {
namespace {

const std::filesystem::path kMenus = std::filesystem::path(ISLES_SOURCE_DIR) / "tests/fixtures/garage_road.txt";
const std::filesystem::path kLevel = std::filesystem::path(ISLES_SOURCE_DIR) / "levels/rm_Flower_Bazooka.input";
constexpr int kLevelEntry = 542;  // the road's frame after which the level room is entered

// The menus, the level's own script, and the back button on the level cards and the islands
// once the cards have returned.
testing::Road garage_road() {
  testing::Road road = testing::road_through_level(kMenus, kLevel, kLevelEntry);
  road.script += std::to_string(road.level_end + 226) + " hold 2 left room 100 100\n";
  road.script += std::to_string(road.level_end + 286) + " hold 2 left room 100 100\n";
  return road;
}
const int kFrames = garage_road().level_end + 346;
constexpr Colour kChosenColour = make_colour(185, 0, 255);  // page 1, column 9
constexpr int kChosenPicture = 15;                          // icon button 16
const std::vector<std::string> kRoad{"rm_valores", "rm_menu_principal", "rm_icons",          "rm_menu_principal",
                                     "rm_islas",   "rm_level_selector", "rm_Flower_Bazooka", "rm_level_selector",
                                     "rm_islas",   "rm_menu_principal"};

TEST(GarageRoad, TheChoicesShowInTheLevelAndOnTheMenusDemonstrationIcon) {
  InputScript script = parse_input_script(garage_road().script);
  ASSERT_TRUE(script.errors.empty()) << script.errors.front();
  Game game;
  ScriptPlayer player(std::move(script));
  game.start();
  std::vector<std::string> rooms{game.room()};
  int level_frames = 0, level_frames_in_colour = 0, level_frames_in_picture = 0;
  for (int frame = 1; frame <= kFrames; ++frame) {
    player.apply(static_cast<std::uint64_t>(frame), game.w(), &game.system);
    game.run();
    if (game.room() != rooms.back()) rooms.push_back(game.room());
    if (game.room() == "rm_Flower_Bazooka" && game.w().exists(kinds::obj_player)) {
      std::vector<SpriteCall> face = game.recorder->sprites_named("spr_cubo_c1");
      if (face.size() == 1) {
        ++level_frames;
        const bool picture = face[0].frame == kChosenPicture;
        level_frames_in_colour += picture && face[0].tint == kChosenColour;
        level_frames_in_picture += picture;
      }
    }
  }
  ASSERT_EQ(rooms, kRoad);
  EXPECT_EQ(game.g().profile.pcolor1, kChosenColour);
  EXPECT_EQ(game.g().profile.iconcube[1], kChosenPicture);
  EXPECT_GT(level_frames, 200);
  EXPECT_EQ(level_frames_in_picture, level_frames);
  // Portals flash the icon white and it eases back to its colour; it wears it the rest.
  EXPECT_GT(level_frames_in_colour, level_frames * 9 / 10);
  EXPECT_EQ(game.g().profile.winlevel[1], 1);

  // Back on the main menu: whichever look the icon has, its first layer wears the colour;
  // as a cube it shows the picture.
  ASSERT_TRUE(game.w().exists(kinds::obj_exhibicion));
  bool tinted = false;
  for (const SpriteCall& s : game.recorder->sprites)
    tinted |= s.sprite.size() > 3 && s.sprite.compare(s.sprite.size() - 3, 3, "_c1") == 0 && s.tint == kChosenColour;
  EXPECT_TRUE(tinted);
  game.g().session.aleatorio = kLookCube;
  game.run();
  std::vector<SpriteCall> cube = game.recorder->sprites_named("spr_cubo_c1");
  ASSERT_EQ(cube.size(), 1u);
  EXPECT_EQ(cube[0].frame, kChosenPicture);
  EXPECT_EQ(cube[0].tint, kChosenColour);
}

TEST(GarageRoad, TheHeadlessRunnerPlaysTheSameRoadAndSavesBothChoices) {
  testing::ScopedDir dir("garage_road");
  const std::filesystem::path script = dir.path / "road.txt";
  std::ofstream(script) << garage_road().script;
  std::string cmd = std::string(ISLES_SIM_PATH) + " --frames " + std::to_string(kFrames) + " --seed 1 --save-dir " +
                    dir.path.string() + " --input " + script.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  IniFile ini = IniFile::open(dir.path / "data.ini");
  EXPECT_EQ(ini.read_real("color", "global.pcolor1", -1), kChosenColour);
  EXPECT_EQ(ini.read_real("color", "global.pcolor2", -1), 255);
  EXPECT_EQ(ini.read_real("color", "global.pcolor3", -1), 16777215);
  EXPECT_EQ(ini.read_real("color", "global.pcolor4", -1), 65535);
  EXPECT_EQ(ini.read_real("Icons", "global.iconcube[1]", -1), kChosenPicture);
  EXPECT_EQ(ini.read_real("Niveles", "global.winlevel[1]", -1), 1);
}

}  // namespace
}  // namespace isles::garage_test
