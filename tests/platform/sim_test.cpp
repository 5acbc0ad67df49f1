// The headless runner end to end: a hand-written fixture room, its trace and a screenshot.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/files.h"

namespace {

namespace fs = std::filesystem;

using isles::testing::ScopedDir;

// Returns the raw status from std::system, so 0 means a clean exit while any other exit code has
// to be taken out with WEXITSTATUS. The shell splits args on spaces, so the paths put into it must
// contain none.
int run_sim(const std::string& args) {
  std::string cmd = std::string(ISLES_SIM_PATH) + " " + args + " 2>/dev/null";
  return std::system(cmd.c_str());
}

// Gives the first number that follows "key": on the line. A missing key gives NaN, which equals
// nothing, so the comparison in the test fails instead of passing on a made-up value. The key goes
// into the pattern as it is, so it must hold no regex characters.
double number_after(const std::string& line, const std::string& key) {
  std::smatch m;
  std::regex re("\"" + key + "\":(-?[0-9.e+-]+)");
  if (!std::regex_search(line, m, re)) return NAN;
  return std::stod(m[1]);
}

TEST(Sim, TraceShowsTheFixtureBodyFallingAndLanding) {
  ScopedDir scoped("sim-trace");
  const fs::path& dir = scoped.path;
  fs::path trace = dir / "t.jsonl";
  // The fixture path is relative, so the test has to run from the directory that holds tests/.
  ASSERT_EQ(run_sim("--room-file tests/fixtures/landing.room --frames 40 --seed 1 --save-dir " + dir.string() +
                    " --trace " + trace.string()),
            0);
  std::ifstream in(trace);
  std::vector<double> ys;
  for (std::string line; std::getline(in, line);) {
    ASSERT_NE(line.find("\"room\":\"landing\""), std::string::npos) << line;
    ys.push_back(number_after(line, "y"));
  }
  ASSERT_EQ(ys.size(), 40u);
  EXPECT_DOUBLE_EQ(ys[0], 201.25);  // falls 1.25, then 2.5, ...
  EXPECT_DOUBLE_EQ(ys[1], 203.75);
  EXPECT_DOUBLE_EQ(ys.back(), 385);  // rests with its bottom on the floor at y 400
  EXPECT_DOUBLE_EQ(ys[ys.size() - 2], 385);
}

TEST(Sim, TwoRunsWithTheSameSeedAndInputGiveTheSameTrace) {
  ScopedDir scoped("sim-repeat");
  const fs::path& dir = scoped.path;
  std::string common = "--room-file tests/fixtures/landing.room --frames 30 --seed 5 --save-dir " + dir.string();
  ASSERT_EQ(run_sim(common + " --trace " + (dir / "a").string()), 0);
  ASSERT_EQ(run_sim(common + " --trace " + (dir / "b").string()), 0);
  std::ifstream a(dir / "a"), b(dir / "b");
  std::string sa((std::istreambuf_iterator<char>(a)), {}), sb((std::istreambuf_iterator<char>(b)), {});
  // Two empty or unopened traces would compare equal, so the comparison below needs at least one
  // byte to mean anything.
  EXPECT_FALSE(sa.empty());
  EXPECT_EQ(sa, sb);
}

TEST(Sim, ScreenshotShowsTheRoomsInstances) {
  ScopedDir scoped("sim-shot");
  const fs::path& dir = scoped.path;
  fs::path png = dir / "landing.png";
  ASSERT_EQ(run_sim("--room-file tests/fixtures/landing.room --frames 40 --size 889x500 --save-dir " + dir.string() +
                    " --screenshot 40:" + png.string()),
            0);
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  // RGBA32 puts the bytes in memory as R, G, B, A on any machine, so pixel() can read p[0] to p[2]
  // whatever format the PNG loaded as.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  ASSERT_NE(s, nullptr);
  auto pixel = [&](int x, int y) {
    // The pitch is a row's length in bytes and may be more than 4 times the width.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(100, 100), (std::vector<int>{48, 48, 48})) << "the room's clear colour";
  EXPECT_EQ(pixel(325, 425), (std::vector<int>{40, 90, 220})) << "a floor block";
  // The trace test shows the body at y 385 by frame 40, the frame this picture is taken after.
  EXPECT_EQ(pixel(375, 385), (std::vector<int>{255, 200, 0})) << "the body resting on the floor";
  SDL_FreeSurface(s);
}

TEST(Sim, BadOptionsAndFilesFailCleanly) {
  ScopedDir scoped("sim-bad");
  const fs::path& dir = scoped.path;
  // Exit code 2 answers a bad option or variable, and 1 a room file that cannot be read.
  EXPECT_EQ(WEXITSTATUS(run_sim("--frames nope")), 2);
  EXPECT_EQ(WEXITSTATUS(run_sim("--set nosuchvariable=1 --save-dir " + dir.string())), 2);
  EXPECT_EQ(WEXITSTATUS(run_sim("--room-file " + (dir / "missing.room").string() + " --save-dir " + dir.string())),
            1);
  fs::path garbage = dir / "garbage.room";
  {
    // The inner scope closes the stream, so all the bytes are on disk before the runner opens the
    // file. The multiplier is odd, so each run of 256 bytes holds every byte value once (0, 239,
    // 222, ...), the same in each run of the test.
    std::ofstream o(garbage, std::ios::binary);
    for (int i = 0; i < 5000; ++i) o << static_cast<char>((i * 7919) % 256);
  }
  EXPECT_EQ(WEXITSTATUS(run_sim("--room-file " + garbage.string() + " --frames 5 --save-dir " + dir.string())), 0)
      << "a damaged room loads what it can";
}

}  // namespace
