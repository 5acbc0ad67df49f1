// The main road, played from the start-up room with a scripted pointer: main menu, islands,
// island 1, its first card, the level completed, and back on the level cards, which show
// the win. Run in-process (to see what the cards draw) and through the headless runner.
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/level_cards.h"
#include "game/fade.h"
#include "game/kind_table.h"
#include "sim/input_script.h"
#include "startup/game.h"
#include "support/road.h"

namespace isles::startup_test {
namespace {

const fs::path kMenus = fs::path(ISLES_SOURCE_DIR) / "tests/fixtures/frontend/road_island1_card1.txt";
const fs::path kLevel = fs::path(ISLES_SOURCE_DIR) / "levels/rm_Flower_Bazooka.input";
constexpr int kLevelEntry = 402;  // the road's frame after which the level room is entered

// The road's presses through the menus, then the level's own script from the level's entry.
std::string road_script() { return testing::road_through_level(kMenus, kLevel, kLevelEntry).script; }

// The level's recorded end, then the 180 frames after it in which the level cards return and
// the frames their fade-in takes.
int road_frames() { return testing::road_through_level(kMenus, kLevel, kLevelEntry).level_end + 210; }

// The rooms in the order they were entered, with the frame after which each was entered.
struct Visit {
  std::string room;
  int frame;
};

TEST(LevelCardRoad, FromTheStartUpRoomThroughALevelAndBackToTheCardsShowingTheWin) {
  InputScript script = parse_input_script(road_script());
  ASSERT_TRUE(script.errors.empty()) << script.errors.front();
  const int kFrames = road_frames();
  Game game;
  ScriptPlayer player(std::move(script));
  game.start();
  std::vector<Visit> visits{{game.room(), 0}};
  int first_card_id = 0;
  for (int frame = 1; frame <= kFrames; ++frame) {
    player.apply(static_cast<std::uint64_t>(frame), game.w(), &game.system);
    game.run();
    if (game.room() != visits.back().room) visits.push_back({game.room(), frame});
    if (game.room() == "rm_level_selector" && first_card_id == 0)
      first_card_id = game.first(kinds::obj_entralevel)->id;
  }
  std::vector<std::string> rooms;
  for (const Visit& v : visits) rooms.push_back(v.room);
  ASSERT_EQ(rooms, (std::vector<std::string>{"rm_valores", "rm_menu_principal", "rm_islas", "rm_level_selector",
                                             "rm_Flower_Bazooka", "rm_level_selector"}));
  EXPECT_EQ(game.g().profile.winlevel[1], 1);
  EXPECT_EQ(game.g().profile.progreslvl[1], 100);

  // The same selector, resumed: a rebuilt room would have made new cards with new ids.
  EXPECT_EQ(game.first(kinds::obj_entralevel)->id, first_card_id);
  EXPECT_EQ(game.g().level.levelstart, 1);
  EXPECT_TRUE(overlay_clear(game.w()));
  bool won_orbs = false, full = false;
  for (const TextCall& t : game.recorder->texts) {
    won_orbs |= t.text == "50/50";
    full |= t.text == "100%";
  }
  EXPECT_TRUE(won_orbs);
  EXPECT_TRUE(full);
  bool full_bar = false;
  for (const SpriteCall& s : game.recorder->sprites)
    full_bar |= s.sprite == "spr_bar_porcent" && s.tint == 65280 && s.xscale == 1;
  EXPECT_TRUE(full_bar);
}

TEST(LevelCardRoad, TheHeadlessRunnerPlaysTheSameRoadAndSavesTheWin) {
  fs::path dir = fresh_dir("road");
  fs::path trace = dir / "trace.jsonl";
  fs::path script = dir / "road.txt";
  std::ofstream(script) << road_script();
  const int kFrames = road_frames();
  std::string cmd = std::string(ISLES_SIM_PATH) + " --frames " + std::to_string(kFrames) + " --seed 1 --save-dir " +
                    dir.string() + " --input " + script.string() + " --trace " + trace.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::vector<std::string> rooms;
  std::ifstream in(trace);
  std::regex room_re("\"room\":\"([^\"]+)\"");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, room_re) && (rooms.empty() || rooms.back() != m[1])) rooms.push_back(m[1]);
  }
  EXPECT_EQ(rooms, (std::vector<std::string>{"rm_valores", "rm_menu_principal", "rm_islas", "rm_level_selector",
                                             "rm_Flower_Bazooka", "rm_level_selector"}));
  const std::string ini = read_file(dir / "data.ini");
  EXPECT_NE(ini.find("global.winlevel[1] = 1"), std::string::npos);
  EXPECT_NE(ini.find("global.progreslvl[1] = 100"), std::string::npos);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace isles::startup_test
