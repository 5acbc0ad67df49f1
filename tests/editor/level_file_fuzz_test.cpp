// The level-file loader fed damaged and random files: it never crashes and yields only pieces
// the palette can place, at sane positions, within the count limit. A bounded run here; a
// libFuzzer harness calls read_level_bytes the same way.
#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "editor/file_controls.h"
#include "editor/level_files.h"
#include "editor/palette.h"
#include "editor_game.h"

namespace isles::editor_test {
namespace {

// Used on each result of the loader. A count equal to the limit is allowed, and the ASSERTs leave
// at the first bad piece, so one broken file does not report hundreds.
void expect_sound(const LevelRead& r) {
  EXPECT_LE(r.pieces.size(), static_cast<std::size_t>(kMaxLoadedPieces));
  for (const LevelEntry& e : r.pieces) {
    ASSERT_TRUE(placeable_kind(e.kind)) << e.kind;
    ASSERT_TRUE(std::isfinite(e.x) && std::isfinite(e.y));
    ASSERT_LE(std::fabs(e.x), kMaxCoordinate);
    ASSERT_LE(std::fabs(e.y), kMaxCoordinate);
  }
}

// Numbers a damaged file may hold where a level file holds numbers.
std::string odd_number(std::mt19937& rng) {
  // Several entries are spellings around 56, the number of obj_piso_01, so a loosely read kind
  // could pass for a real one.
  static const char* kOdd[] = {"nan",   "inf",  "-inf",        "1e999",      "-1e999", "1e308",
                               "-0",    "0x10", "56.5",        "+56",        "56,0",   "",
                               "  56 ", "9e18", "-2147483649", "2147483648", "56abc",  "1e-320"};
  std::uniform_int_distribution<int> pick(0, 2);
  switch (pick(rng)) {
    case 0: return kOdd[std::uniform_int_distribution<std::size_t>(0, std::size(kOdd) - 1)(rng)];
    case 1: return std::to_string(std::uniform_int_distribution<int>(-5, 320)(rng));
    default: return std::to_string(std::uniform_real_distribution<double>(-3e6, 3e6)(rng));
  }
}

std::string random_level(std::mt19937& rng) {
  std::uniform_int_distribution<int> count(0, 60);
  const int n = count(rng);
  std::string s = "[inst]\ninst = " + (rng() % 4 == 0 ? odd_number(rng) : std::to_string(n)) + "\n";
  // About one key in eight is drawn from 0 to 99 instead of counting up, so indexes repeat, go
  // missing or lie past the count.
  for (const char* section : {"posx", "posy", "ind"}) {
    s += std::string("[") + section + "]\n";
    for (int i = 0; i < n; ++i)
      s += std::to_string(rng() % 8 == 0 ? rng() % 100 : i) + " = " + odd_number(rng) + "\n";
  }
  return s;
}

// Byte damage: flips, cuts, inserted controls and brackets.
std::string damaged(std::string s, std::mt19937& rng) {
  const int edits = static_cast<int>(rng() % 12);
  static const char kBytes[] = {'\0', '\n', '\r', '[', ']', '=', ';', '#', '\xEF', '\xBB', '\xBF', '\xFF', ' '};
  // Cuts can empty the string, and the modulo below would then divide by zero, so the loop ends
  // there.
  for (int e = 0; e < edits && !s.empty(); ++e) {
    const std::size_t at = rng() % s.size();
    switch (rng() % 4) {
      case 0: s[at] = static_cast<char>(rng() & 0xFF); break;
      case 1: s.insert(at, 1, kBytes[rng() % sizeof kBytes]); break;
      // Removes up to 15 bytes; erase stops at the end of the string, so a position near it needs
      // no check.
      case 2: s.erase(at, rng() % 16); break;
      default: s.resize(at); break;
    }
  }
  return s;
}

TEST(EditorLoadFuzz, RandomAndDamagedFilesYieldOnlyPlaceablePieces) {
  // A fixed seed, so the round number in the trace is enough to find a failing input again with
  // the same build.
  std::mt19937 rng(20261229);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    switch (round % 3) {
      case 0: bytes = random_level(rng); break;
      case 1: bytes = damaged(random_level(rng), rng); break;
      default:
        // Up to 511 bytes of pure noise, with no structure that the parser could hold on to.
        bytes.resize(rng() % 512);
        for (char& c : bytes) c = static_cast<char>(rng() & 0xFF);
        break;
    }
    SCOPED_TRACE(round);
    expect_sound(read_level_bytes(bytes));
  }
}

TEST(EditorLoadFuzz, ALoadOfAHostileFileCreatesNoForbiddenKindInTheRoom) {
  std::mt19937 rng(7);
  EditorGame game;
  game.enter();
  // Counts what the palette cannot place, the room's own controls included. The number is
  // therefore compared before and after each load and not with zero.
  const auto forbidden_count = [&] {
    int n = 0;
    for (Instance* i : game.w().everything()) n += !placeable_kind(i->kind);
    return n;
  };
  for (int round = 0; round < 40; ++round) {
    std::string bytes = damaged(random_level(rng), rng);
    // Every kind of the game is named at least once.
    bytes += "\n[inst]\ninst = 400\n[ind]\n";
    // Keys 1 to 399 take kinds 1 to 319, then 0 at key 320 and 1 to 79 again. Key 0 is left out
    // because entry 0 is never created.
    for (int k = 1; k < 400; ++k) bytes += std::to_string(k) + " = " + std::to_string(k % 320) + "\n";
    testing::write_file(game.save_dir / "0.ini", bytes);
    const int before = forbidden_count();
    load_level(game.w(), "0");
    EXPECT_EQ(forbidden_count(), before);
    // Gives the loaded pieces a frame to run before the next file is loaded.
    game.run();
  }
}

}  // namespace
}  // namespace isles::editor_test
