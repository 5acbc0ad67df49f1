/*
 * Makes uniquely named temporary directories and reads or writes whole files in binary mode, so
 * bytes pass through unchanged.
 */
#include "support/files.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace isles::testing {

namespace fs = std::filesystem;

fs::path fresh_dir(const std::string& name) {
  // The process id keeps test binaries that run side by side apart.
  static int counter = 0;
  fs::path d = fs::temp_directory_path() /
               ("isles-test-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // A directory left by an earlier process with the same id could still hold files, so it is
  // emptied first.
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace isles::testing
