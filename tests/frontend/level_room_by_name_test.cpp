// A level room entered by name in the headless runner plays as its card enters it: normal
// play, with the level id of the level table; --set still changes any of it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/level_table.h"
#include "game/globals.h"
#include "support/files.h"

namespace isles {
namespace {

namespace fs = std::filesystem;

TEST(LevelRoomByName, TakesTheIdentityItsCardGives) {
  Globals g;
  ASSERT_TRUE(identify_level_room(g, "rm_Flower_Bazooka"));
  const LevelRow* row = nullptr;
  for (const LevelRow& r : level_table())
    if (r.room == "rm_Flower_Bazooka") row = &r;
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(g.editor.leveleditortest, 2);
  EXPECT_EQ(g.level.estoyaqui, row->id);
  EXPECT_EQ(g.level.isla, row->island);
  EXPECT_EQ(g.level.starsaqui, card_stars(row->card));
  EXPECT_EQ(g.level.orbesaqui, card_orbs(row->card));
  Globals menu;
  EXPECT_FALSE(identify_level_room(menu, "rm_menu_principal"));
  EXPECT_EQ(menu.editor.leveleditortest, Globals{}.editor.leveleditortest);
}

// The x of the player in each frame of a runner's trace.
std::vector<double> player_xs(const std::string& args) {
  testing::ScopedDir dir("sim-level-room");
  fs::path trace = dir.path / "t.jsonl";
  std::string cmd = std::string(ISLES_SIM_PATH) + " " + args + " --frames 40 --save-dir " + dir.path.string() +
                    " --trace " + trace.string() + " 2>/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::vector<double> xs;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    std::size_t at = line.find("\"player\":{");
    std::size_t x = at == std::string::npos ? at : line.find("\"x\":", at);
    if (x != std::string::npos) xs.push_back(std::stod(line.substr(x + 4)));
  }
  return xs;
}

TEST(LevelRoomByName, TheRunnerPlaysALevelRoomNamedOnItsCommandLine) {
  std::vector<double> runs = player_xs("--room rm_Flower_Bazooka");
  ASSERT_GE(runs.size(), 30u);
  EXPECT_GT(runs.back(), runs.front() + 200);  // the cube runs
  std::vector<double> editing = player_xs("--room rm_Flower_Bazooka --set leveleditortest=1");
  ASSERT_FALSE(editing.empty());
  EXPECT_DOUBLE_EQ(editing.back(), editing.front());  // editing mode: it stands
}

}  // namespace
}  // namespace isles
