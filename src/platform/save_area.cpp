/*
 * Checks plain file names and joins them to one root directory. exists() and remove() both go
 * through path(), so a refused name never reaches the disk. Trouble in setting up the directory is
 * kept as text in error_, which ok() tests.
 */
#include "platform/save_area.h"

#include <algorithm>
#include <system_error>

namespace isles {

namespace fs = std::filesystem;

SaveArea::SaveArea(fs::path root) : root_(std::move(root)) {
  std::error_code ec;
  fs::create_directories(root_, ec);
  if (ec) {
    error_ = "cannot create the save area " + root_.string() + ": " + ec.message();
  } else if (!fs::is_directory(root_, ec)) {
    error_ = "the save area " + root_.string() + " is not a directory";
  }
}

bool SaveArea::valid_file_name(std::string_view name) {
  const auto control = [](char c) {
    // char may be signed; without the cast, bytes from 0x80 up would count as below 0x20 and UTF-8
    // names would be refused.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
  };
  // Two dots in a row are refused anywhere, so a..b fails while data.ini passes.
  return !name.empty() && name != "." && name.find_first_of("/\\") == std::string_view::npos &&
         name.find("..") == std::string_view::npos && std::none_of(name.begin(), name.end(), control);
}

std::optional<fs::path> SaveArea::path(std::string_view file_name) const {
  if (!valid_file_name(file_name)) return std::nullopt;
  return root_ / fs::path(std::string(file_name));
}

bool SaveArea::exists(std::string_view file_name) const {
  const auto p = path(file_name);
  std::error_code ec;
  return p && fs::is_regular_file(*p, ec);
}

bool SaveArea::remove(std::string_view file_name) {
  const auto p = path(file_name);
  if (!p) return false;
  std::error_code ec;
  // symlink_status: a link is removed itself, its target is never followed.
  if (fs::is_directory(fs::symlink_status(*p, ec))) return false;
  return fs::remove(*p, ec);
}

}  // namespace isles
