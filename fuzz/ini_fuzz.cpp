// The INI reader and writer: any bytes read; every key that may be written is written to a
// fresh file and reads back the same, in the same order; rewriting that file with the values
// it holds writes nothing, and its text is what a full rewrite would produce.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ini.h"

namespace {

namespace fs = std::filesystem;
using isles::IniFile;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "ini fuzz: %s\n", what);
  std::abort();
}

std::string slurp(const fs::path& p) {
  std::string out;
  if (FILE* f = std::fopen(p.c_str(), "rb")) {
    char buf[1 << 16];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    std::fclose(f);
  }
  return out;
}

fs::path scratch_file() {
  // Memory-backed where there is one: every save syncs the file and its directory.
  std::error_code ec;
  fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  fs::path dir = base / ("isles-ini-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir / "data.ini";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path file = scratch_file();
  const IniFile read = IniFile::from_bytes(std::string_view(reinterpret_cast<const char*>(data), size));

  // The good keys: those whose names and values pass the write rules.
  using Entry = std::pair<std::string, std::string>;
  std::vector<std::pair<std::string, std::vector<Entry>>> good;
  for (const std::string& section : read.sections()) {
    if (!IniFile::valid_section_name(section)) continue;
    std::vector<Entry> keys;
    for (const std::string& key : read.keys(section)) {
      const std::string value = read.read_string(section, key, "");
      if (IniFile::valid_key_name(key) && IniFile::valid_value(value)) keys.emplace_back(key, value);
    }
    if (!keys.empty()) good.emplace_back(section, std::move(keys));
  }

  std::error_code ec;
  fs::remove(file, ec);
  {
    IniFile out = IniFile::open(file);
    for (const auto& [section, keys] : good)
      for (const auto& [key, value] : keys)
        if (!out.write_string(section, key, value)) fail("a good key was refused");
    if (!out.close()) fail("the fresh file could not be written");
  }
  const std::string written = slurp(file);
  {
    IniFile back = IniFile::open(file);
    std::vector<std::string> sections;
    for (const auto& [section, keys] : good) {
      sections.push_back(section);
      std::vector<std::string> names;
      for (const auto& [key, value] : keys) {
        names.push_back(key);
        if (back.read_string(section, key, "\x01") != value) fail("a good key did not read back");
      }
      if (back.keys(section) != names) fail("the keys came back in another order");
    }
    if (back.sections() != sections) fail("the sections came back in another order");
    // Rewriting every value as it stands is no change at all.
    for (const auto& [section, keys] : good)
      for (const auto& [key, value] : keys) back.write_string(section, key, value);
    if (back.changed()) fail("a no-op rewrite counts as a change");
    // A full rewrite (a change that is undone) reproduces the file byte for byte.
    back.write_real("zz fuzz section", "k", 1);
    back.delete_section("zz fuzz section");
    if (back.changed()) fail("the written text is not a fixed point");
    if (!back.close()) fail("closing an unchanged file failed");
  }
  if (slurp(file) != written) fail("a no-op close changed the file");
  return 0;
}
