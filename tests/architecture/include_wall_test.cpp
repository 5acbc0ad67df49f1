// The build keeps SDL's include path away from everything but the SDL backend; this also
// catches the spellings the include path does not (<SDL2/SDL.h>), and keeps the runner's
// pieces out of the game.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>

namespace isles {
namespace {

namespace fs = std::filesystem;

TEST(IncludeWall, SdlOnlyInTheSdlBackendAndTheRunnerPiecesOutOfTheGame) {
  const fs::path src = fs::path(ISLES_SOURCE_DIR) / "src";
  const std::regex sdl_include(R"(^\s*#\s*include\s*[<"](SDL2/|SDL[_.a-z]))");
  const std::regex sim_include(R"(^\s*#\s*include\s*"sim/)");
  int files = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    const std::string rel = fs::relative(e.path(), src).generic_string();
    // The backend's public face is included from outside, so it stays SDL-free too.
    const bool sdl_allowed = rel.starts_with("platform/sdl/") && rel != "platform/sdl/sdl_backend.h";
    const bool sim_allowed = rel.starts_with("sim/");
    std::ifstream in(e.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (!sdl_allowed) {
        EXPECT_FALSE(std::regex_search(line, sdl_include)) << rel << ":" << n << ": " << line;
      }
      if (!sim_allowed) {
        EXPECT_FALSE(std::regex_search(line, sim_include)) << rel << ":" << n << ": " << line;
      }
    }
    ++files;
  }
  EXPECT_GT(files, 50);
}

}  // namespace
}  // namespace isles
