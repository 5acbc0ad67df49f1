// The set-up commands: scripts/play builds the game alone, not every target (the tests take
// most of a fresh build's time).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/files.h"

namespace {

namespace fs = std::filesystem;

TEST(Scripts, PlayBuildsOnlyTheGame) {
  // scripts/play with a stand-in cmake, dependency installer and game that record what they
  // are asked, in a copy of the scripts.
  isles::testing::ScopedDir scoped("scripts-play");
  const fs::path& dir = scoped.path;
  fs::create_directories(dir / "scripts");
  fs::create_directories(dir / "bin");
  fs::create_directories(dir / "build");
  for (const char* s : {"play", "build"})
    fs::copy_file(fs::path(ISLES_SOURCE_DIR) / "scripts" / s, dir / "scripts" / s);
  auto write_exe = [](const fs::path& p, const std::string& body) {
    std::ofstream(p) << "#!/usr/bin/env bash\n" << body << "\n";
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::add);
  };
  write_exe(dir / "scripts/install-deps", "true");
  write_exe(dir / "bin/cmake", "echo \"$*\" >> \"" + (dir / "cmake.log").string() + "\"");
  write_exe(dir / "build/isles", "true");
  std::string cmd = "PATH=" + (dir / "bin").string() + ":$PATH " + (dir / "scripts/play").string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream log(dir / "cmake.log");
  std::string line, build_line;
  while (std::getline(log, line))
    if (line.starts_with("--build")) build_line = line;
  EXPECT_NE(build_line.find("--target isles"), std::string::npos) << build_line;
}

}  // namespace
