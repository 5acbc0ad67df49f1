#pragma once
// Files for tests: fresh temporary directories and whole files read or written at once.
#include <filesystem>
#include <string>
#include <system_error>

namespace isles::testing {

// A new, empty directory under the system's temporary directory; `name` tells whose it is.
std::filesystem::path fresh_dir(const std::string& name);

// A fresh directory that is removed with everything in it when the test is done.
struct ScopedDir {
  explicit ScopedDir(const std::string& name) : path(fresh_dir(name)) {}
  ~ScopedDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  ScopedDir(const ScopedDir&) = delete;
  ScopedDir& operator=(const ScopedDir&) = delete;
  std::filesystem::path path;
};

// The file's bytes; empty when it cannot be read.
std::string read_file(const std::filesystem::path& p);
// Replaces the file's bytes.
void write_file(const std::filesystem::path& p, const std::string& bytes);

}  // namespace isles::testing
