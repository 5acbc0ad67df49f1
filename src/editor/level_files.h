#pragma once
// The editor's files in the save area: the index "levels.ini" (the next level number and the
// names) and one file per saved level, "<number>.ini", holding the instance list. Everything
// here reads outside data: numbers become file names only when they are plain decimals the
// game itself would make, names are made safe to store, and a level file yields only pieces
// the palette can place, within bounds.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini.h"

namespace isles {

inline constexpr std::string_view kLevelIndexFile = "levels.ini";
inline constexpr std::string_view kLevelNamePrompt = "Nombre del nivel";
inline constexpr std::string_view kDeleteQuestion = "Seguro que quieres eliminar el nivel?";

// Level numbers 0..kMaxLevelNumber; their text is the decimal without sign or leading zero.
inline constexpr long kMaxLevelNumber = 999'999'999;
std::optional<long> parse_level_number(std::string_view text);
std::string level_file_name(long number);  // "<number>.ini"

// A typed name as it is stored: control characters (line breaks, tabs) become spaces, the
// outer spaces go, and it keeps at most kMaxNameBytes of whole UTF-8 characters.
inline constexpr std::size_t kMaxNameBytes = 40;
std::string clean_level_name(std::string_view typed);

// "levels" / "levelnumber": absent, damaged, negative or absurd reads as 0.
long read_next_level_number(const IniFile& index);

struct SavedLevel {
  long number;
  std::string name;
};
// The named levels of the index, in the index's order; `exists` says whether a level's file
// is still there (deleted levels keep their names).
template <class Exists>
std::vector<SavedLevel> saved_levels(const IniFile& index, Exists&& exists);

// One entry of a level file.
struct LevelEntry {
  double x = 0, y = 0;
  int kind = 0;
};

// Writes "inst" and entries 0..n-1 over what the file holds; old entries past n stay.
// False when a value could not be written (a non-finite position).
bool write_level(IniFile& file, std::span<const LevelEntry> entries);

// What a load takes from a level file. Entry 0 is never re-created, as the format has it.
inline constexpr int kMaxLoadedPieces = 20'000;
inline constexpr long kMaxReadEntries = 100'000;  // beyond any file the INI layer keeps
inline constexpr double kMaxCoordinate = 1'000'000;
struct LevelRead {
  std::vector<LevelEntry> pieces;  // what to create, in file order
  int not_placeable = 0;           // known kinds the palette does not offer (the editor's own, ...)
  int unknown_kind = 0;            // numbers that name no kind, or are not whole
  int bad_position = 0;            // non-finite or beyond kMaxCoordinate
  long over_limit = 0;             // entries past kMaxLoadedPieces or kMaxReadEntries
  bool damaged() const { return unknown_kind > 0 || bad_position > 0 || over_limit > 0; }
  // One line for the player and the log, e.g. "Loaded 12 pieces, skipped 3 damaged entries".
  std::string summary() const;
};
LevelRead read_level(const IniFile& file);
// The same from a file's bytes: the one entry point for fuzzing the loader.
LevelRead read_level_bytes(std::string_view bytes);

// ---- template definitions ----

template <class Exists>
std::vector<SavedLevel> saved_levels(const IniFile& index, Exists&& exists) {
  std::vector<SavedLevel> out;
  for (const std::string& key : index.keys("levelnames")) {
    std::optional<long> n = parse_level_number(key);
    if (!n || !exists(*n)) continue;
    out.push_back({*n, index.read_string("levelnames", key, "")});
  }
  return out;
}

}  // namespace isles
