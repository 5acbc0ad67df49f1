// The fixture level through all twelve mode portals, played in the headless runner with its
// checked-in input script and read back from the trace.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct Frame {
  int frame = 0;
  std::string room;
  std::string body;  // the player's kind, empty when none
  double y = 0;
  int deaths = 0;
  int completions = 0;  // obj_gg
};

std::string text_after(const std::string& line, const std::string& pattern) {
  std::smatch m;
  return std::regex_search(line, m, std::regex(pattern)) ? m[1].str() : std::string();
}

std::vector<Frame> play(int frames) {
  const fs::path fixtures = fs::path(ISLES_SOURCE_DIR) / "tests/fixtures/player/contacts";
  const fs::path dir = fs::temp_directory_path() / ("isles-all-modes-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string cmd = std::string(ISLES_SIM_PATH) + " --room-file " + (fixtures / "all_modes.room").string() +
                    " --input " + (fixtures / "all_modes.input").string() + " --frames " + std::to_string(frames) +
                    " --seed 1 --set leveleditortest=2 --save-dir " + dir.string() + " --trace " +
                    (dir / "trace").string() + " 2>/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::vector<Frame> out;
  std::ifstream in(dir / "trace");
  for (std::string line; std::getline(in, line);) {
    Frame f;
    f.frame = std::stoi(text_after(line, "\"frame\":([0-9]+)"));
    f.room = text_after(line, "\"room\":\"([^\"]*)\"");
    f.body = text_after(line, "\"player\":\\{\"kind\":\"([a-z_]+)\"");
    std::string y = text_after(line, "\"player\":\\{[^}]*\"y\":(-?[0-9.e+-]+)");
    if (!y.empty()) f.y = std::stod(y);
    std::string deaths = text_after(line, "\"obj_muerte\":([0-9]+)");
    f.deaths = deaths.empty() ? 0 : std::stoi(deaths);
    std::string gg = text_after(line, "\"obj_gg\":([0-9]+)");
    f.completions = gg.empty() ? 0 : std::stoi(gg);
    out.push_back(f);
  }
  fs::remove_all(dir);
  return out;
}

TEST(AllModesLevel, TheScriptTakesTheBodyThroughEveryModePortalToTheEnd) {
  auto frames = play(1300);
  ASSERT_EQ(frames.size(), 1300u);

  // The bodies one after the other, in the order of the portals, each exactly once.
  std::vector<std::string> bodies;
  for (const Frame& f : frames)
    if (!f.body.empty() && (bodies.empty() || bodies.back() != f.body)) bodies.push_back(f.body);
  const std::vector<std::string> expected = {"obj_cubo",  "obj_nave",   "obj_ufo",   "obj_ball",    "obj_wave",
                                             "obj_robot", "obj_spider", "obj_swing", "obj_jetpack", "obj_voider",
                                             "obj_leon",  "obj_moush",  "obj_cubo"};
  EXPECT_EQ(bodies, expected);

  // The presses were taken: the bodies that can leave the ground did.
  std::map<std::string, double> highest;
  for (const Frame& f : frames)
    if (!f.body.empty() && (!highest.count(f.body) || f.y < highest[f.body])) highest[f.body] = f.y;
  for (const char* body : {"obj_cubo", "obj_ufo", "obj_wave", "obj_robot", "obj_jetpack"})
    EXPECT_LT(highest[body], 720) << body;

  // No death on the way; the level is completed, and the level cards return 180 frames on.
  int completed = -1;
  for (const Frame& f : frames) {
    EXPECT_EQ(f.deaths, 0) << "frame " << f.frame;
    if (completed < 0 && f.completions > 0 && f.body.empty()) completed = f.frame;
  }
  ASSERT_GT(completed, 0);
  EXPECT_EQ(frames[completed + 178].room, "rm_all_modes");
  EXPECT_EQ(frames[completed + 179].room, "rm_level_selector");
}

}  // namespace
