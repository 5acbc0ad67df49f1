#pragma once
// The built levels' rooms as the tests read them: every placed instance with its kind, place
// and values, in placement order, the small queries the rooms' tables are checked with, and
// the end that a script of the automatic player records.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/level_table.h"
#include "platform/room.h"
#include "rooms_harness.h"

namespace isles::level_play_test {

inline fs::path source_dir() { return fs::path(ISLES_SOURCE_DIR); }

// A level's id: that of the first card that enters its room, 0 when none does.
inline int level_of(const std::string& room) {
  for (const LevelRow& row : level_table())
    if (row.room == room) return row.id;
  return 0;
}

struct Placed {
  std::string kind;
  double x, y;
  std::map<std::string, Value> values;
  double num(const std::string& f) const {
    auto it = values.find(f);
    return it != values.end() && std::holds_alternative<double>(it->second) ? std::get<double>(it->second) : -1;
  }
  std::string text(const std::string& f) const {
    auto it = values.find(f);
    return it != values.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                 : "";
  }
};

inline std::vector<Placed> room_instances(const std::string& room) {
  std::ifstream in(source_dir() / "rooms" / (room + ".room"));
  std::stringstream ss;
  ss << in.rdbuf();
  RoomParseResult r = parse_room(ss.str(), room);
  EXPECT_TRUE(r.room.has_value()) << room;
  EXPECT_TRUE(r.warnings.empty()) << room << ": " << (r.warnings.empty() ? "" : r.warnings.front());
  std::vector<Placed> out;
  if (!r.room) return out;
  for (const PlacedInstance& p : r.room->instances) {
    Placed q{p.kind_name, p.x, p.y, {}};
    for (const auto& [k, v] : p.values) q.values[k] = v;
    out.push_back(std::move(q));
  }
  return out;
}

inline std::vector<const Placed*> of_kind(const std::vector<Placed>& all, const std::string& kind) {
  std::vector<const Placed*> out;
  for (const Placed& p : all)
    if (p.kind == kind) out.push_back(&p);
  return out;
}

// A level is built when its source stands in levels/.
inline bool built(const std::string& room) { return fs::exists(source_dir() / "levels" / (room + ".py")); }

// The recorded end of an automatic player's script: "# complete FRAME coins N" ({-1, -1} when
// it records none).
inline std::pair<int, int> recorded_end(const fs::path& script) {
  std::ifstream in(script);
  std::string line;
  int frame = -1, coins = -1;
  while (std::getline(in, line))
    if (std::sscanf(line.c_str(), "# complete %d coins %d", &frame, &coins) == 2) break;
  return {frame, coins};
}

inline int count_colour(const std::vector<const Placed*>& colours, int r, int g, int b) {
  return static_cast<int>(std::count_if(colours.begin(), colours.end(), [&](const Placed* c) {
    return c->num("r") == r && c->num("g") == g && c->num("b") == b;
  }));
}

// Zoom triggers: the whole form, within the table's ranges of steps and rates, both ends met.
inline void expect_zoom_ranges(const std::vector<const Placed*>& zooms, double valor_min, double valor_max,
                               double rate_min, double rate_max) {
  double vmin = 1e9, vmax = -1, rmin = 1e9, rmax = -1;
  for (const Placed* z : zooms) {
    double v = z->num("valor"), r = z->num("velocidad");
    EXPECT_EQ(z->num("distancia1"), v * 192);
    EXPECT_EQ(z->num("distancia2"), v * 108);
    vmin = std::min(vmin, v), vmax = std::max(vmax, v), rmin = std::min(rmin, r), rmax = std::max(rmax, r);
  }
  EXPECT_EQ(vmin, valor_min);
  EXPECT_EQ(vmax, valor_max);
  EXPECT_EQ(rmin, rate_min);
  EXPECT_EQ(rmax, rate_max);
}

// Colour triggers: the count at each rate, the fast ones (s 5 or more) exactly and in placement
// order, v = s / 25; and the level opens on a colour of its own (one stands at its start).
inline void expect_colour_rates(const std::vector<const Placed*>& colours, const std::map<int, int>& by_rate,
                                const std::vector<std::array<int, 3>>& fast_colours) {
  std::map<int, int> by_s;
  std::vector<std::array<int, 3>> fast;
  for (const Placed* c : colours) {
    int s = static_cast<int>(c->num("s"));
    ++by_s[s];
    EXPECT_DOUBLE_EQ(c->num("v"), s / 25.0);
    for (const char* ch : {"r", "g", "b"}) EXPECT_TRUE(c->num(ch) >= 0 && c->num(ch) <= 255);
    if (s >= 5)
      fast.push_back({static_cast<int>(c->num("r")), static_cast<int>(c->num("g")), static_cast<int>(c->num("b"))});
  }
  EXPECT_EQ(by_s, by_rate);
  EXPECT_EQ(fast, fast_colours);
  ASSERT_FALSE(colours.empty());
  EXPECT_LE((*std::min_element(colours.begin(), colours.end(), [](auto a, auto b) { return a->x < b->x; }))->x, 150);
}

}  // namespace isles::level_play_test
