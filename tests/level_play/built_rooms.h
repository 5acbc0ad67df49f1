#pragma once
// The built levels' rooms as the tests read them: every placed instance with its kind, place
// and values, in placement order, and the small queries the rooms' tables are checked with.
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/room.h"
#include "rooms_harness.h"

namespace isles::level_play_test {

inline fs::path source_dir() { return fs::path(ISLES_SOURCE_DIR); }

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

// The zoom triggers' smallest and largest step and rate.
struct ZoomRange {
  double valor_min = 1e9, valor_max = -1, rate_min = 1e9, rate_max = -1;
};
inline ZoomRange zoom_range(const std::vector<const Placed*>& zooms) {
  ZoomRange r;
  for (const Placed* z : zooms) {
    double v = z->num("valor"), rate = z->num("velocidad");
    r.valor_min = std::min(r.valor_min, v), r.valor_max = std::max(r.valor_max, v);
    r.rate_min = std::min(r.rate_min, rate), r.rate_max = std::max(r.rate_max, rate);
  }
  return r;
}

inline int count_colour(const std::vector<const Placed*>& colours, int r, int g, int b) {
  return static_cast<int>(std::count_if(colours.begin(), colours.end(), [&](const Placed* c) {
    return c->num("r") == r && c->num("g") == g && c->num("b") == b;
  }));
}

}  // namespace isles::level_play_test
