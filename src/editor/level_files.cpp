/*
 * Turns level numbers, names and piece lists into file form and back, treating what it reads as
 * possibly damaged. Numbers and coordinates are range-checked before use, and read_level sorts
 * each rejected entry into a counter that summary() later reports.
 */
#include "editor/level_files.h"

#include <charconv>
#include <cmath>

#include "editor/palette.h"
#include "game/kind_table.h"

namespace isles {

std::optional<long> parse_level_number(std::string_view text) {
  // Nine digits at most, so the value fits even a 32-bit long. With leading zeros refused, "7" is
  // accepted and "07" is not, which leaves one spelling per file.
  if (text.empty() || text.size() > 9) return std::nullopt;
  if (text.size() > 1 && text.front() == '0') return std::nullopt;
  long n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string level_file_name(long number) { return std::to_string(number) + ".ini"; }

std::string clean_level_name(std::string_view typed) {
  std::string out;
  for (char c : typed) {
    const auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u == 0x7F) ? ' ' : c;
  }
  const std::size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  out.erase(0, first);
  if (out.size() > kMaxNameBytes) {
    // out[cut] is the first byte to be dropped. If it continues a UTF-8 character, the cut moves
    // back to that character's lead byte and the whole character goes.
    std::size_t cut = kMaxNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;  // a whole character
    out.resize(cut);
  }
  // Runs after the cut, which can itself leave a space at the end.
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

long read_next_level_number(const IniFile& index) {
  // A missing or unusable counter gives 0, and a fraction is rounded down: 7.9 gives 7.
  double v = index.read_real("levels", "levelnumber", 0);
  if (!std::isfinite(v) || v < 0 || v > kMaxLevelNumber) return 0;
  return static_cast<long>(std::floor(v));
}

bool write_level(IniFile& file, std::span<const LevelEntry> entries) {
  bool ok = file.write_real("inst", "inst", static_cast<double>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string key = std::to_string(i);
    // &= does not short-circuit, so the remaining values are still written after a failure.
    ok &= file.write_real("posx", key, entries[i].x);
    ok &= file.write_real("posy", key, entries[i].y);
    ok &= file.write_real("ind", key, entries[i].kind);
  }
  return ok;
}

namespace {

bool sane_coordinate(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; }

// A whole number that names a kind of the table, or -1.
int kind_of(double v) {
  // The checks come before the cast, which is undefined for values an int cannot hold; 3.5 gives
  // -1.
  if (!std::isfinite(v) || v != std::floor(v) || v < 0 || v >= kKindCount) return -1;
  return static_cast<int>(v);
}

}  // namespace

LevelRead read_level(const IniFile& file) {
  LevelRead out;
  const double inst = file.read_real("inst", "inst", 0);
  // Reading starts at entry 1, so a count of 1 or less yields no pieces and a count of 5 at most
  // 4.
  if (!std::isfinite(inst) || inst <= 1) return out;
  const double wanted = std::floor(inst);  // entries 0..wanted-1
  const long last = static_cast<long>(std::min(wanted, static_cast<double>(kMaxReadEntries)));
  for (long i = 1; i < last; ++i) {
    if (static_cast<int>(out.pieces.size()) >= kMaxLoadedPieces) {
      // Counts the current entry too: stopping at i = 7 with last = 10 adds 3.
      out.over_limit += last - i;
      break;
    }
    const std::string key = std::to_string(i);
    LevelEntry e;
    e.x = file.read_real("posx", key, 0);
    e.y = file.read_real("posy", key, 0);
    const int kind = kind_of(file.read_real("ind", key, 0));
    if (kind < 0) {
      ++out.unknown_kind;
    } else if (!placeable_kind(kind)) {
      ++out.not_placeable;
    } else if (!sane_coordinate(e.x) || !sane_coordinate(e.y)) {
      ++out.bad_position;
    } else {
      e.kind = kind;
      out.pieces.push_back(e);
    }
  }
  // Entries beyond the read limit are counted without being visited, capped so that a huge count
  // still converts to long.
  if (wanted > static_cast<double>(kMaxReadEntries))
    out.over_limit += static_cast<long>(std::min(wanted - kMaxReadEntries, 1e9));
  return out;
}

LevelRead read_level_bytes(std::string_view bytes) { return read_level(IniFile::from_bytes(bytes)); }

std::string LevelRead::summary() const {
  std::string s = "Loaded " + std::to_string(pieces.size()) + (pieces.size() == 1 ? " piece" : " pieces");
  // not_placeable is left out, because a save lists the room's instances, not just its pieces. Two
  // unknown kinds and one bad position read "skipped 3 damaged entries".
  const long damaged_entries = unknown_kind + bad_position + over_limit;
  if (damaged_entries > 0) s += ", skipped " + std::to_string(damaged_entries) + " damaged entries";
  return s;
}

}  // namespace isles
