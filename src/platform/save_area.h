#pragma once
// The save area: the one directory where "data.ini" and the editor's files live. Every file
// name from the rest of the program passes through here, so nothing reads, writes or deletes
// outside it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace isles {

class SaveArea {
 public:
  // Creates the directory (and its parents) if missing; ok() is false, with a message, if
  // that fails or the path is not a directory.
  explicit SaveArea(std::filesystem::path root);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // The path of a plain file name inside the area. Refuses names that are empty, "." or
  // absolute, or that contain "/", "\\", "..", NUL or other control characters.
  std::optional<std::filesystem::path> path(std::string_view file_name) const;

  // A regular file of that name is in the area.
  bool exists(std::string_view file_name) const;
  // Deletes that file; never a directory, never anything outside the area.
  bool remove(std::string_view file_name);

  const std::filesystem::path& root() const { return root_; }

  static bool valid_file_name(std::string_view file_name);

 private:
  std::filesystem::path root_;
  std::string error_;
};

}  // namespace isles
