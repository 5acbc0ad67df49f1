// The built levels of island 2: each room holds the parameters of its table (rm_Holy's full
// list in placement order; counts, orders, ranges and notables otherwise) and opens on a
// colour of its own. Their scripts are replayed with every built level's
// (built_levels_test.cpp).
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "built_rooms.h"

namespace isles::level_play_test {
namespace {

// Kinds compared by their parameters; parameterised() leaves out every other kind. tri_secuencia
// has no format in describe(), so an instance of it would show as its bare kind name, raise the
// total count and fail the emptiness check as well.
const std::set<std::string> kParameterised = {"tri_zoom",    "tri_color", "tri_rotacion",  "tri_fly",
                                              "tri_temblor", "obj_coin",  "dec_frozen_05", "tri_secuencia"};

// %g drops trailing zeros and keeps six significant digits, so 8.0 prints as "8" and 0.25 as
// "0.25", the spelling the expected lists use.
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// A parameterised instance as text; a computed field that disagrees with its inputs shows.
std::string describe(const Placed& p) {
  if (p.kind == "tri_zoom") {
    std::string out = "zoom " + num(p.num("valor")) + "/" + num(p.num("velocidad"));
    // The sizes follow from valor at 16:9: valor 8 requires 1536 by 864. When they agree nothing
    // is added, so a wrong size changes the text and fails the comparison with the list.
    if (p.num("distancia1") != p.num("valor") * 192 || p.num("distancia2") != p.num("valor") * 108)
      out += " (sizes " + num(p.num("distancia1")) + "x" + num(p.num("distancia2")) + ")";
    return out;
  }
  if (p.kind == "tri_color") {
    std::string out = "colour " + num(p.num("r")) + "," + num(p.num("g")) + "," + num(p.num("b"));
    // An s of 1 is left unsaid, so "colour 10,10,10" means s 1 while "colour 230,115,0 s20" names
    // its own.
    if (p.num("s") != 1) out += " s" + num(p.num("s"));
    // v must be s / 25, for example 0.04 at s 1 and 0.8 at s 20. The tolerance absorbs rounding,
    // since a stored decimal need not equal the quotient to the last bit.
    if (std::abs(p.num("v") - p.num("s") / 25) > 1e-9) out += " (v " + num(p.num("v")) + ")";
    return out;
  }
  if (p.kind == "tri_rotacion") return "rotation " + num(p.num("rota")) + "/" + num(p.num("velocidad"));
  if (p.kind == "tri_temblor") return "shake " + num(p.num("intensidad")) + "/" + num(p.num("tiempo"));
  if (p.kind == "tri_fly") return "fly " + num(p.num("fly"));
  if (p.kind == "obj_coin") return "coin " + num(p.num("coin"));
  if (p.kind == "dec_frozen_05") return "sign " + p.text("hola");
  return p.kind;
}

// Keeps the order of the input, which the rm_Holy test relies on when it compares whole lists.
std::vector<std::string> parameterised(const std::vector<Placed>& all) {
  std::vector<std::string> out;
  for (const Placed& p : all)
    if (kParameterised.contains(p.kind)) out.push_back(describe(p));
  return out;
}

// Counts an instance as invisible only when image_alpha is present, holds a number and is exactly
// 0. A missing or non-numeric alpha counts as visible, and the type test must stay ahead of
// std::get, which throws on another type.
bool invisible(const Placed& p) {
  auto it = p.values.find("image_alpha");
  return it != p.values.end() && std::holds_alternative<double>(it->second) && std::get<double>(it->second) == 0;
}

// Adds up to 3 coins, 19 zooms, 11 rotations, 1 more zoom, 78 colours and 5 shakes, 117 entries.
// Coins, zooms and shakes must use the exact text describe() produces, because the comparison is
// between strings.
std::vector<std::string> holy_list() {
  std::vector<std::string> out = {"coin 3", "coin 2", "coin 1"};
  for (const char* z : {"8/5", "6/6", "4/15", "7/1", "5/1", "3/4", "6/10", "7/5", "3/5", "3/1", "8/7", "4/5", "4/4",
                        "6/7", "6/5", "6/10", "5/6", "4/5", "6/6"})
    out.push_back(std::string("zoom ") + z);
  for (const char* r : {"0/3", "1000/0.1", "0/0.1", "500/0.1", "1000/0.25", "0/0.1", "1000/0.2", "500/0.2", "1500/0",
                        "500/0.25", "1500/0"})
    out.push_back(std::string("rotation ") + r);
  // The twentieth zoom stands apart because it is placed after the rotations; moving it up to the
  // other zooms would break the placement order.
  out.push_back("zoom 5/20");
  // The colours as runs: (colour, times).
  const std::vector<std::pair<const char*, int>> colours = {
      {"230,115,0 s20", 1}, {"10,10,10", 1},  {"255,141,28", 1}, {"0,0,0", 1},     {"230,115,0", 3},
      {"0,0,0 s2", 1},      {"230,115,0", 1}, {"0,0,0 s2", 1},   {"150,0,0", 1},   {"200,0,0", 1},
      {"0,0,0 s2", 2},      {"230,115,0", 1}, {"142,32,4", 1},   {"0,0,0", 1},     {"89,1,99", 1},
      {"0,0,0", 1},         {"125,21,21", 1}, {"0,0,0", 2},      {"147,0,0", 3},   {"0,0,0", 1},
      {"113,34,89", 2},     {"0,0,0", 1},     {"113,34,89", 1},  {"0,0,0", 1},     {"113,34,89", 1},
      {"20,20,20", 1},      {"41,3,143", 4},  {"122,24,44", 1},  {"98,114,33", 1}, {"225,225,225", 1},
      {"0,0,0", 1},         {"106,0,147", 5}, {"3,28,143", 2},   {"0,0,0", 1},     {"20,20,20", 1},
      {"0,0,0", 1},         {"120,0,0", 9},   {"115,32,106", 1}, {"0,0,0", 7},     {"230,115,0", 1},
      {"89,1,99", 1},       {"0,0,0", 1},     {"125,21,21", 1},  {"0,0,0", 1},     {"89,1,99", 1},
      {"230,115,0", 1},     {"0,0,0", 1},     {"203,138,80", 2}};
  // Each run is unrolled into single entries, so {"120,0,0", 9} becomes nine equal lines. The
  // counts add up to the 78 colours that tables() gives for rm_Holy.
  for (const auto& [c, n] : colours)
    for (int k = 0; k < n; ++k) out.push_back(std::string("colour ") + c);
  for (const char* s : {"10/10", "10/15", "15/15", "15/15", "15/15"}) out.push_back(std::string("shake ") + s);
  return out;
}

TEST(IslandTwo, HolyHoldsItsListInPlacementOrder) {
  if (!built("rm_Holy")) GTEST_SKIP() << "rm_Holy is not built yet";
  std::vector<std::string> want = holy_list();
  // Checks the handwritten list before the room: a miscounted run stops the test here instead of
  // appearing as a difference in the room.
  ASSERT_EQ(want.size(), 117u);
  EXPECT_EQ(parameterised(room_instances("rm_Holy")), want);
}

// One room's expected figures. `all` is the sum of the visible parameterised instances, coins
// included, and the invisible ones: rm_Sphere has 26 zooms, 62 colours, 7 flies, 3 coins and 1
// invisible, 99 in all. A change to one count therefore needs the same change in `all`.
struct Table {
  std::string room;
  int zooms, colours, rotations, flies, shakes, signs, invisibles, all;
  std::vector<int> coin_slots;
  int valor_min, valor_max;
  double rate_min, rate_max;
  // The counts have to add up to `colours`: 73 + 4 + 1 = 78 for rm_Holy.
  std::map<int, int> colour_s;                   // s -> count
  std::vector<std::array<int, 3>> fast_colours;  // s 5 or more, in placement order
  std::vector<int> flies_in_order;
};

// clang-format off
const std::vector<Table>& tables() {
  static const std::vector<Table> t = {
      {"rm_Holy", 20, 78, 11, 0, 5, 0, 0, 117, {3, 2, 1}, 3, 8, 1, 20, {{1, 73}, {2, 4}, {20, 1}}, {{230, 115, 0}}, {}},
      {"rm_Rivals", 21, 20, 0, 3, 0, 0, 0, 47, {1, 2, 3}, 2, 9, 1, 30, {{1, 19}, {10, 1}}, {{230, 115, 0}}, {1, 0, 1}},
      {"rm_Sphere", 26, 62, 0, 7, 0, 0, 1, 99, {3, 2, 1}, 3, 12, 0.6, 20, {{1, 56}, {3, 5}, {10, 1}},
       {{230, 115, 0}}, {1, 1, 0, 1, 1, 0, 0}},
      {"rm_Dimension", 38, 56, 0, 3, 0, 0, 0, 100, {1, 2, 3}, 2, 8, 1, 20, {{1, 51}, {2, 3}, {10, 2}},
       {{230, 115, 0}, {197, 68, 5}}, {1, 1, 0}},
  };
  return t;
}
// clang-format on

TEST(IslandTwo, RoomsHoldTheirParameterTables) {
  for (const Table& t : tables()) {
    // Moves on to the next room, where GTEST_SKIP would return from the test and leave the
    // remaining rooms unchecked.
    if (!built(t.room)) continue;
    SCOPED_TRACE(t.room);
    std::vector<Placed> all = room_instances(t.room);
    auto zooms = of_kind(all, "tri_zoom"), colours = of_kind(all, "tri_color"), flies = of_kind(all, "tri_fly");
    EXPECT_EQ(zooms.size(), static_cast<std::size_t>(t.zooms));
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(t.colours));
    EXPECT_EQ(of_kind(all, "tri_rotacion").size(), static_cast<std::size_t>(t.rotations));
    EXPECT_EQ(flies.size(), static_cast<std::size_t>(t.flies));
    EXPECT_EQ(of_kind(all, "tri_temblor").size(), static_cast<std::size_t>(t.shakes));
    EXPECT_EQ(of_kind(all, "dec_frozen_05").size(), static_cast<std::size_t>(t.signs));
    EXPECT_TRUE(of_kind(all, "tri_secuencia").empty());
    int hidden = static_cast<int>(std::count_if(all.begin(), all.end(), invisible));
    EXPECT_EQ(hidden, t.invisibles);
    // The two groups are simply added, so an invisible instance of a parameterised kind would be
    // counted twice. rm_Sphere gives 98 + 1 = 99.
    EXPECT_EQ(parameterised(all).size() + hidden, static_cast<std::size_t>(t.all));

    std::vector<int> slots, fly_values;
    for (const Placed* c : of_kind(all, "obj_coin")) slots.push_back(static_cast<int>(c->num("coin")));
    for (const Placed* f : flies) fly_values.push_back(static_cast<int>(f->num("fly")));
    // Comparing whole vectors checks number, values and order together: rm_Sphere must place its
    // coins as 3, 2, 1, while rm_Rivals places them as 1, 2, 3.
    EXPECT_EQ(slots, t.coin_slots);
    EXPECT_EQ(fly_values, t.flies_in_order);

    expect_zoom_ranges(zooms, t.valor_min, t.valor_max, t.rate_min, t.rate_max);
    expect_colour_rates(colours, t.colour_s, t.fast_colours);
  }
}

TEST(IslandTwo, RoomsMeetTheirTablesNotables) {
  // Counts zooms by exact equality of both numbers, so a rate such as 0.6 must be the same double
  // as the literal.
  auto zoom_count = [](const std::vector<Placed>& all, double v, double r) {
    auto z = of_kind(all, "tri_zoom");
    return std::count_if(z.begin(), z.end(),
                         [&](const Placed* p) { return p->num("valor") == v && p->num("velocidad") == r; });
  };
  auto rate_count = [](const std::vector<Placed>& all, double r) {
    auto z = of_kind(all, "tri_zoom");
    return std::count_if(z.begin(), z.end(), [&](const Placed* p) { return p->num("velocidad") == r; });
  };
  // The checks capture the two counting lambdas by reference, so they may run only while this
  // test's locals are alive, as the loop at the end does.
  struct Notable {
    std::string room;
    std::function<void(const std::vector<Placed>&)> check;
  };
  const std::vector<Notable> notables = {
      {"rm_Holy",
       [](auto&) {
         // The only shake triggers of the island's rooms.
         for (const char* other : {"rm_Rivals", "rm_Sphere", "rm_Dimension"})
           if (built(other)) {
             EXPECT_TRUE(of_kind(room_instances(other), "tri_temblor").empty()) << other;
           }
       }},
      {"rm_Rivals",
       [&](auto& all) {
         EXPECT_EQ(zoom_count(all, 6, 30), 1) << "the fastest zoom";
         EXPECT_EQ(rate_count(all, 30), 1);
         EXPECT_GE(zoom_count(all, 9, 22), 1);
       }},
      {"rm_Sphere",
       [&](auto& all) {
         EXPECT_EQ(zoom_count(all, 12, 0.6), 1) << "the widest zoom at the slowest rate";
         EXPECT_EQ(rate_count(all, 0.6), 1);
         EXPECT_GE(zoom_count(all, 10, 15), 1);
         // Five to 225, 0, 0 at s 3 alternate with five to 50, 0, 0 at s 1, one after another.
         std::vector<std::string> colours;
         // Turned into text so that a colour and its s can be matched as one item by the search
         // and the counts below.
         for (const Placed* c : of_kind(all, "tri_color")) colours.push_back(describe(*c));
         std::vector<std::string> pulse;
         for (int k = 0; k < 5; ++k) pulse.insert(pulse.end(), {"colour 225,0,0 s3", "colour 50,0,0"});
         // The ten entries must be adjacent among the colour triggers; other kinds placed between
         // them do not matter, as they were filtered out. The two counts that follow then rule out
         // further copies outside the run.
         auto at = std::search(colours.begin(), colours.end(), pulse.begin(), pulse.end());
         EXPECT_NE(at, colours.end());
         EXPECT_EQ(std::count(colours.begin(), colours.end(), "colour 225,0,0 s3"), 5);
         EXPECT_EQ(std::count(colours.begin(), colours.end(), "colour 50,0,0"), 5);
         // The invisible instance is geometry, not one of the parameterised kinds.
         for (const Placed& p : all)
           if (invisible(p)) {
             // Keeps the total in RoomsHoldTheirParameterTables right, where invisible instances
             // are added on top of the parameterised ones.
             EXPECT_FALSE(kParameterised.contains(p.kind)) << p.kind;
           }
       }},
      {"rm_Dimension",
       [&](auto& all) {
         EXPECT_EQ(rate_count(all, 20), 5);
         for (const char* other : {"rm_Holy", "rm_Rivals", "rm_Sphere"})
           if (built(other)) {
             // Strictly more zooms than each other built room: 38 against 20, 21 and 26 in
             // tables().
             EXPECT_GT(of_kind(all, "tri_zoom").size(), of_kind(room_instances(other), "tri_zoom").size()) << other;
           }
         auto c = of_kind(all, "tri_color");
         // front() and back() on an empty vector are undefined. A failure here returns from this
         // lambda only, so the loop over the rooms still goes on.
         ASSERT_FALSE(c.empty());
         EXPECT_EQ(describe(*c.front()), "colour 230,115,0 s10");
         EXPECT_EQ(describe(*c.back()), "colour 197,68,5 s10");
       }},
  };
  for (const Notable& n : notables) {
    if (!built(n.room)) continue;
    SCOPED_TRACE(n.room);
    n.check(room_instances(n.room));
  }
}

}  // namespace
}  // namespace isles::level_play_test
