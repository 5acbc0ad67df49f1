// Three flyers in the headless runner, in fixture levels with the whole game around them
// (level start, cameras), read from the trace: the ship's climb and tilt, the ufo's hops in
// mid-air and the jetpack's thrust.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct Sample {
  double y = NAN, vspeed = NAN, angleplay = NAN;
};

double number_after(const std::string& line, const std::string& key) {
  std::smatch m;
  std::regex re("\"" + key + "\":(-?[0-9.e+-]+)");
  return std::regex_search(line, m, re) ? std::stod(m[1]) : NAN;
}

// Runs a body fixture level and returns the body's samples by frame.
std::map<int, Sample> fly(const std::string& room, int frames, const std::string& input) {
  fs::path dir = fs::temp_directory_path() / ("isles-bodies-runner-" + room + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "in.txt") << input;
  fs::path path = fs::path(ISLES_SOURCE_DIR) / "tests/fixtures/player/bodies" / (room + ".room");
  std::string cmd = std::string(ISLES_SIM_PATH) + " --room-file " + path.string() + " --frames " +
                    std::to_string(frames) + " --seed 1 --set leveleditortest=2 --save-dir " + dir.string() +
                    " --input " + (dir / "in.txt").string() + " --trace " + (dir / "t").string() + " 2>/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::map<int, Sample> out;
  std::ifstream in(dir / "t");
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"player\":null") != std::string::npos) continue;
    int frame = static_cast<int>(number_after(line, "frame"));
    out[frame] = {number_after(line, "y"), number_after(line, "vspeed"), number_after(line, "angleplay")};
  }
  fs::remove_all(dir);
  return out;
}

TEST(BodiesRunner, ShipClimbsFifteenPointThreeNineWithTheTiltAtFortyFive) {
  auto s = fly("run_nave", 100, "10 hold 85 left window 400 250\n");
  for (int f = 70; f <= 90; ++f) EXPECT_NEAR(s[f].y - s[f - 1].y, -15.39, 1e-9) << f;
  EXPECT_NEAR(s[90].angleplay, 45, 1e-4);
  // Released at frame 95: the climb slows by the sink's 0.39 a frame.
  for (int f = 97; f <= 100; ++f) EXPECT_NEAR((s[f].y - s[f - 1].y) - (s[f - 1].y - s[f - 2].y), 0.39, 1e-9) << f;
}

TEST(BodiesRunner, UfoHopsByTenAtEveryPressInMidAir) {
  auto s = fly("run_ufo", 70,
               "20 hold 3 left window 400 250\n"
               "35 hold 3 left window 400 250\n"
               "50 hold 3 left window 400 250\n");
  for (int f : {20, 35, 50}) {
    EXPECT_DOUBLE_EQ(s[f].vspeed, -10) << f;
    EXPECT_NEAR(s[f + 1].y - s[f].y, -10 + 0.67, 1e-9) << f;
    EXPECT_NEAR(s[f + 2].vspeed, -10 + 2 * 0.67, 1e-9) << "held: one hop";
  }
  EXPECT_NEAR(s[19].vspeed, 6.67, 1e-9);  // falling at the limit between hops
}

TEST(BodiesRunner, JetpackRisesEightPointTwoHeld) {
  auto s = fly("run_jetpack", 110, "10 hold 60 left window 400 250\n");
  for (int f = 30; f < 70; ++f) EXPECT_NEAR(s[f].y - s[f - 1].y, -8.2, 1e-9) << f;
  for (int f = 105; f <= 110; ++f) EXPECT_NEAR(s[f].y - s[f - 1].y, 12.8, 1e-9) << "released: the limit and gravity";
}

}  // namespace
