// The cube's road through a fixture level in the headless runner, read from its trace: a
// normal death and its restart, and the practice checkpoints with their keys and reload.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct Frame {
  int frame = 0;
  bool has_player = false;
  double x = NAN;
  int savereal = 0;
  int deaths = 0;  // active death objects
  bool death_sound = false;
};

double number_after(const std::string& line, const std::string& key, double fallback) {
  std::smatch m;
  std::regex re("\"" + key + "\":(-?[0-9.e+-]+)");
  return std::regex_search(line, m, re) ? std::stod(m[1]) : fallback;
}

// Runs the level fixture for `frames` frames with the given extra options and input lines.
std::vector<Frame> run_level(const std::string& name, int frames, const std::string& options,
                             const std::string& input) {
  fs::path dir = fs::temp_directory_path() / ("isles-player-runner-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "in.txt") << input;
  fs::path room = fs::path(ISLES_SOURCE_DIR) / "tests/fixtures/player/level.room";
  std::string cmd = std::string(ISLES_SIM_PATH) + " --room-file " + room.string() + " --frames " +
                    std::to_string(frames) + " --seed 1 --set leveleditortest=2 " + options + " --save-dir " +
                    dir.string() + " --input " + (dir / "in.txt").string() + " --trace " + (dir / "t").string() +
                    " 2>/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::vector<Frame> out;
  std::ifstream in(dir / "t");
  for (std::string line; std::getline(in, line);) {
    Frame f;
    f.frame = static_cast<int>(number_after(line, "frame", 0));
    f.has_player = line.find("\"player\":null") == std::string::npos;
    if (f.has_player) f.x = number_after(line, "x", NAN);
    f.savereal = static_cast<int>(number_after(line, "savereal", 0));
    f.deaths = static_cast<int>(number_after(line, "obj_muerte", 0));
    f.death_sound = line.find("{\"start\":\"s_Muerte\"") != std::string::npos;
    out.push_back(f);
  }
  fs::remove_all(dir);
  return out;
}

int first_death(const std::vector<Frame>& frames) {
  for (const Frame& f : frames)
    if (f.deaths > 0) return f.frame;
  return -1;
}

TEST(PlayerRunner, ADeathRestartsTheLevelSixtyFramesLaterWithTheDeathSound) {
  auto frames = run_level("normal", 220, "", "");
  ASSERT_EQ(frames.size(), 220u);
  auto at = [&](int frame) { return frames[frame - 1]; };
  // The cube runs at 8.5 a frame from x 150 into the spikes at x 1400.
  int death = first_death(frames);
  ASSERT_EQ(death, 146);
  EXPECT_TRUE(at(death).death_sound);
  EXPECT_FALSE(at(death).has_player);  // asleep
  EXPECT_EQ(at(death + 59).deaths, 1);
  EXPECT_EQ(at(death + 60).deaths, 0);
  EXPECT_DOUBLE_EQ(at(death + 60).x, 150);
  int most = 0;
  for (const Frame& f : frames) most = std::max(most, f.deaths);
  EXPECT_EQ(most, 1);
}

TEST(PlayerRunner, PracticeKeysPlaceAndRemoveCheckpointsAndADeathReloadsTheNewest) {
  auto frames = run_level("practice", 200, "--set practixd[0]=1", "30 key Z\n60 key Z\n70 key X\n");
  ASSERT_EQ(frames.size(), 200u);
  auto at = [&](int frame) { return frames[frame - 1]; };
  EXPECT_EQ(at(1).savereal, 0);  // the start marker is touched in frame 1 ...
  EXPECT_EQ(at(2).savereal, 1);  // ... and checkpoint "1" saved in frame 2
  EXPECT_EQ(at(30).savereal, 1);
  EXPECT_EQ(at(31).savereal, 2);
  EXPECT_EQ(at(61).savereal, 3);
  EXPECT_EQ(at(71).savereal, 2);  // X takes effect at its release
  // Checkpoint 2 was taken in frame 31, where the body stood after frame 30.
  double checkpoint_two_x = at(30).x;
  int death = first_death(frames);
  ASSERT_EQ(death, 146);
  EXPECT_FALSE(at(death).death_sound);  // practice keeps its track and plays no death sound
  EXPECT_EQ(at(death + 29).deaths, 1);
  EXPECT_EQ(at(death + 30).deaths, 0);
  EXPECT_DOUBLE_EQ(at(death + 30).x, checkpoint_two_x);
  EXPECT_EQ(at(death + 30).savereal, 2);
}

}  // namespace
