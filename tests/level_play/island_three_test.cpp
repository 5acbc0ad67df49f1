// The built levels of island 3: each room holds the parameters of its table (exact lists where
// the table gives them, counts, orders and ranges otherwise) and its notables, and plays several
// modes. Their scripts are replayed with every built level's (built_levels_test.cpp).
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "built_rooms.h"

namespace isles::level_play_test {
namespace {

// Holds four rooms to one row of expected values each, then to a few values that a row cannot
// express, and last to a minimum spread of mode portals. Nothing is played: instances come from
// room_instances, are filtered by kind, and are compared here or handed with the row's limits to
// expect_zoom_ranges and expect_colour_rates. Each test walks tables() or a list of its own by
// room name and passes over rooms that are not built, so one absent room does not stop the others
// from being checked.
struct Table {
  std::string room;
  int zooms, colours, rotations, flies, signs, all;
  std::vector<int> coin_slots;
  int valor_min, valor_max;
  double rate_min, rate_max;
  std::map<int, int> colour_s;                        // s -> count
  std::vector<std::array<int, 3>> fast_colours;       // the colours at s 5 or more (here 10), in placement order
  std::vector<std::pair<int, double>> rotation_list;  // code / rate, in placement order
  std::vector<int> flies_in_order;
};

// clang-format off
const std::vector<Table>& tables() {
  // Rows are filled by position, so keep them in step with Table's fields; an empty {} means the
  // room must have no rotations. rm_Essence has one colour at s 2, which is counted in colour_s
  // but stays out of fast_colours because it is below 5.
  static const std::vector<Table> t = {
      {"rm_Velocity", 18, 32, 0, 2, 14, 69, {3, 2, 1}, 3, 7, 1, 10, {{1, 31}, {10, 1}}, {{251, 129, 254}}, {},
       {1, 0}},
      {"rm_Tak_Pae_Ki", 16, 26, 9, 3, 0, 57, {3, 2, 1}, 3, 10, 1, 10, {{1, 25}, {10, 1}}, {{231, 116, 168}},
       {{500, 0.4}, {500, 0.1}, {500, 0.2}, {500, 0.2}, {1000, 0.2}, {1000, 0.2}, {1000, 0.4}, {0, 0.1}, {1000, 0.1}},
       {1, 1, 0}},
      {"rm_Essence", 14, 38, 0, 1, 0, 56, {3, 2, 1}, 3, 8, 2, 10, {{1, 36}, {2, 1}, {10, 1}}, {{181, 154, 237}}, {},
       {1}},
      {"rm_Epilogue", 15, 29, 0, 1, 0, 48, {3, 2, 1}, 4, 9, 1, 10, {{1, 28}, {10, 1}}, {{184, 255, 113}}, {},
       {1}},
  };
  return t;
}
// clang-format on

const std::set<std::string> kParameterised = {"tri_zoom",    "tri_color", "tri_rotacion",  "tri_fly",
                                              "tri_temblor", "obj_coin",  "tri_secuencia", "dec_frozen_05"};

TEST(IslandThree, RoomsHoldTheirParameterTables) {
  for (const Table& t : tables()) {
    if (!built(t.room)) continue;
    SCOPED_TRACE(t.room);
    std::vector<Placed> all = room_instances(t.room);
    auto zooms = of_kind(all, "tri_zoom"), colours = of_kind(all, "tri_color"), flies = of_kind(all, "tri_fly");
    auto rotations = of_kind(all, "tri_rotacion"), coins = of_kind(all, "obj_coin");
    auto signs = of_kind(all, "dec_frozen_05");
    EXPECT_EQ(zooms.size(), static_cast<std::size_t>(t.zooms));
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(t.colours));
    EXPECT_EQ(rotations.size(), static_cast<std::size_t>(t.rotations));
    EXPECT_EQ(flies.size(), static_cast<std::size_t>(t.flies));
    EXPECT_EQ(signs.size(), static_cast<std::size_t>(t.signs));
    // Neither kind has a column, yet both belong to kParameterised, so one placed by mistake would
    // also upset the total below.
    EXPECT_TRUE(of_kind(all, "tri_temblor").empty());
    EXPECT_TRUE(of_kind(all, "tri_secuencia").empty());
    // Cross-checks the row's own sums, coins included: rm_Velocity has 18 zooms, 32 colours, 2
    // flies, 14 signs and 3 coins, which makes 69.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const Placed& p) { return kParameterised.contains(p.kind); }),
              t.all);

    std::vector<int> slots, fly_values;
    for (const Placed* c : coins) slots.push_back(static_cast<int>(c->num("coin")));
    for (const Placed* f : flies) fly_values.push_back(static_cast<int>(f->num("fly")));
    EXPECT_EQ(slots, t.coin_slots);
    EXPECT_EQ(fly_values, t.flies_in_order);
    std::vector<std::pair<int, double>> rotation_values;
    for (const Placed* r : rotations)
      rotation_values.emplace_back(static_cast<int>(r->num("rota")), r->num("velocidad"));
    // Pairs are compared in order and exactly, so the same codes with two differing rates swapped
    // would fail.
    EXPECT_EQ(rotation_values, t.rotation_list);
    // Only rm_Velocity expects signs; in the other rooms the count above is 0 and this loop has
    // nothing to do.
    for (const Placed* s : signs) EXPECT_EQ(s->text("hola"), ":D");

    expect_zoom_ranges(zooms, t.valor_min, t.valor_max, t.rate_min, t.rate_max);
    expect_colour_rates(colours, t.colour_s, t.fast_colours);
    // The level opens on its own colour: the fast colour trigger stands at the start.
    const Placed* first =
        *std::min_element(colours.begin(), colours.end(), [](auto a, auto b) { return a->x < b->x; });
    // Each row allows a single colour at s 10, so this pins that one to the smallest x, wherever
    // it comes in placement order.
    EXPECT_EQ(first->num("s"), 10);
  }
}

TEST(IslandThree, RoomsMeetTheirTablesNotables) {
  // Takes a predicate so that a check can fix both values or just one: rm_Epilogue asks for 6
  // zooms at rate 2 whatever their valor.
  auto zoom_count = [](const std::vector<Placed>& all, std::function<bool(double, double)> match) {
    auto z = of_kind(all, "tri_zoom");
    return std::count_if(z.begin(), z.end(),
                         [&](const Placed* p) { return match(p->num("valor"), p->num("velocidad")); });
  };
  // The lambdas refer to zoom_count rather than copy it, so it must stay in scope while the loop
  // below runs.
  const std::vector<std::pair<std::string, std::function<void(const std::vector<Placed>&)>>> notables = {
      {"rm_Tak_Pae_Ki",
       [&](auto& all) { EXPECT_GE(zoom_count(all, [](double v, double r) { return v == 10 && r == 8; }), 1); }},
      {"rm_Essence", [](auto& all) { EXPECT_EQ(count_colour(of_kind(all, "tri_color"), 255, 255, 255), 6); }},
      {"rm_Epilogue", [&](auto& all) { EXPECT_EQ(zoom_count(all, [](double, double r) { return r == 2; }), 6); }},
  };
  for (const auto& [room, check] : notables) {
    if (!built(room)) continue;
    SCOPED_TRACE(room);
    check(room_instances(room));
  }
}

// Each level changes mode several times, and the leon and the robot run in every one.
TEST(IslandThree, EveryLevelPlaysSeveralModesWithTheLeonAndTheRobot) {
  for (const Table& t : tables()) {
    if (!built(t.room)) continue;
    SCOPED_TRACE(t.room);
    // A set, so a portal kind placed many times counts once.
    std::set<std::string> modes;
    for (const Placed& p : room_instances(t.room))
      for (const char* m :
           {"nave", "ufo", "ball", "wave", "robot", "spider", "swing", "jetpack", "voider", "leon", "moush", "cubo"})
        if (p.kind == std::string("obj_portal_") + m) modes.insert(m);
    // Counts distinct portal kinds, the cube's among them. The mode a level starts in adds nothing
    // unless its portal is placed too.
    EXPECT_GE(modes.size(), 6u);
    EXPECT_TRUE(modes.contains("leon"));
    EXPECT_TRUE(modes.contains("robot"));
  }
}

}  // namespace
}  // namespace isles::level_play_test
