#pragma once
// INI files (the profile "data.ini" and the like). Every reader and writer goes through this
// module so that the text format, the name rules and the crash-safe write are decided once.
//
// Usage is short-lived: open, read or change a few keys, close; nothing is held open between
// frames. Reading never fails: a damaged file yields what parses and defaults for the rest.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace isles {

class IniFile {
 public:
  // Files larger than this are read up to it; a real profile is a few kilobytes.
  static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;
  // Lines past this are ignored, which bounds the entries a hostile file can create.
  static constexpr std::size_t kMaxLines = 100'000;

  // Reads the file. A missing file is an empty one. A file that exists but cannot be read
  // is also seen as empty, and close() then refuses to replace it; so it does for a file
  // cut short by the limits above, of which it keeps what was read.
  static IniFile open(const std::filesystem::path& path);
  // Reads bytes as if they were a file's (tests and fuzzing); close() never writes it.
  static IniFile from_bytes(std::string_view raw);

  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;
  ~IniFile();

  // Missing, empty, non-numeric, non-finite or trailing garbage -> def.
  double read_real(std::string_view section, std::string_view key, double def) const;
  std::string read_string(std::string_view section, std::string_view key, std::string_view def) const;

  // Shortest text that reads back to the same double; integers carry no fraction.
  // False, and nothing written, if a name is refused or v is not finite.
  bool write_real(std::string_view section, std::string_view key, double v);
  // False, and nothing written, if a name or the value is refused.
  bool write_string(std::string_view section, std::string_view key, std::string_view v);

  bool key_exists(std::string_view section, std::string_view key) const;
  bool section_exists(std::string_view section) const;
  // Deleting a key leaves its (possibly empty) section in place.
  bool delete_key(std::string_view section, std::string_view key);
  bool delete_section(std::string_view section);

  // In file order; "" stands for keys that precede every section header.
  std::vector<std::string> sections() const;
  std::vector<std::string> keys(std::string_view section) const;

  // True when close() would write: the text to be written differs from the file's bytes.
  bool changed() const;
  // Writes back only if changed(): a temporary file beside the target, written, flushed and
  // synced, then renamed over it. On failure returns false, puts a message naming the file
  // into *error, removes the temporary file and leaves the old file untouched.
  bool close(std::string* error = nullptr);

  const std::filesystem::path& path() const { return path_; }

  // Removes the temporary files that saves of `target` killed halfway left beside it
  // ("<name>.tmp.<pid>.<n>", of a process that is gone or of this one); nothing else.
  // Returns how many were removed.
  static int remove_stale_temporaries(const std::filesystem::path& target);

  // The rules every name and value must pass to be written (see docs/ini.md).
  static bool valid_section_name(std::string_view name);
  static bool valid_key_name(std::string_view name);
  static bool valid_value(std::string_view value);

 private:
  struct Store;
  explicit IniFile(std::filesystem::path path);
  std::string render() const;
  void drop_empty_global_section();
  const char* find_value(std::string_view section, std::string_view key) const;
  bool store_value(std::string_view section, std::string_view key, std::string_view text);

  std::filesystem::path path_;
  std::unique_ptr<Store> store_;
  std::string on_disk_;     // the bytes as read, so a rewrite of equal text writes nothing
  std::string read_error_;  // why close() must not replace the file: unreadable, or read in part
  bool touched_ = false;    // some call changed the content since the last close
};

}  // namespace isles
