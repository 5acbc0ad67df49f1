#pragma once
// The whole game standing in the garage (or another menu room), with helpers to press its
// controls where the room placed them and to read what "data.ini" holds.
#include <string>
#include <vector>

#include "game/globals.h"
#include "game/kind_table.h"
#include "garage/colours.h"
#include "platform/ini.h"
#include "startup/game.h"

namespace isles::garage_test {

using startup_test::Game;
using testing::SpriteCall;

// Where rm_icons puts its controls.
inline constexpr double kTabY = 410;
inline double tab_x(int tab) { return 311 + 118 * (tab - 1); }
// Icon button `pos` (1..36): three rows of twelve on the swatch columns.
inline double icon_x(int pos) { return column_x((pos - 1) % 12 + 1); }
inline double icon_y(int pos) { return 540 + 98 * ((pos - 1) / 12); }
inline constexpr double kPrevX = 215, kNextX = 1710, kArrowY = 960;

// The instance of a kind placed at exactly (x, y), or null.
inline Instance* placed_at(Game& game, int kind, double x, double y) {
  for (Instance* i : game.w().all_of(kind))
    if (i->x == x && i->y == y) return i;
  return nullptr;
}

// The value of a key of "data.ini", or `missing` when the file or the key is not there.
inline double saved(Game& game, const std::string& section, const std::string& key, double missing = -12345) {
  return IniFile::open(game.ini_path()).read_real(section, key, missing);
}

inline std::vector<std::string> saved_keys(Game& game, const std::string& section) {
  return IniFile::open(game.ini_path()).keys(section);
}

// The garage, entered and settled: its fade-in is over and the first begin steps have run.
class Garage : public Game {
 public:
  Garage() {
    start("rm_icons");
    run(25);
  }
  // A press over one frame and a release over the next, then `after` frames more.
  void press(double x, double y, int after = 0) {
    click(x, y);
    run(after);
  }
  // The sprite calls of one picture in the frame drawn last.
  std::vector<SpriteCall> drawn(const std::string& name) { return recorder->sprites_named(name); }
};

}  // namespace isles::garage_test
