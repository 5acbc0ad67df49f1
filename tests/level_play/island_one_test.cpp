// The built levels of island 1: each room holds the parameters of its table (exact lists where
// the table gives them, counts, orders and ranges otherwise), its mode signs stand before their
// portals, and together they use most modes, every portal kind and every pad and orb colour.
// Their scripts are replayed with every built level's (built_levels_test.cpp).
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "built_rooms.h"
#include "content/content.h"
#include "game/field_access.h"

namespace isles::level_play_test {
namespace {

// Compares the placed instances of four rooms with fixed expectations, without playing the rooms.
// Each row of tables() covers one room; the tests walk the rows, pass over rooms that built()
// turns down, and filter what room_instances gives by kind. Counts and ranges are compared as
// numbers, but coin slots, fly values, sign texts and fast colours are compared as ordered lists,
// so moving an instance within a room's placement order can fail a test though its values are
// unchanged. The last test instead pools the kinds of all four rooms.
struct Table {
  std::string room;
  int level;
  int zooms, colours, flies, signs;
  std::vector<int> coin_slots;
  int valor_min, valor_max;
  double rate_min, rate_max;
  std::map<int, int> colour_s;                   // s -> count
  std::vector<std::array<int, 3>> fast_colours;  // the colours at s 10, in placement order
  std::vector<int> flies_in_order;
  std::vector<std::string> sign_texts;
};

// clang-format off
const std::vector<Table>& tables() {
  // Rows are filled by position, so a field added to or moved in Table shifts the values of every
  // row, and neighbouring ints would swap unnoticed by the compiler. The counts in colour_s add up
  // to colours: rm_Flower_Bazooka has 27 at s 1 and 1 at s 10, which makes its 28.
  static const std::vector<Table> t = {
      {"rm_Flower_Bazooka", 1, 16, 28, 4, 10, {1, 3, 2}, 2, 8, 1, 10, {{1, 27}, {10, 1}}, {{191, 244, 250}},
       {1, 0, 1, 0}, {"Hold", "Hold", "Ball", "Robot", "Swing", "Jet :o", "Swing", "Wave", "Ship", "Thanks"}},
      {"rm_The_Ice_Pack", 2, 29, 29, 5, 8, {3, 1, 2}, 2, 7, 1, 10, {{1, 28}, {10, 1}}, {{222, 204, 255}},
       {1, 1, 1, 0, 0}, {"Jump", "Spider", "Cat", "Spider", "GG?", "Go!", "Ship", "7w7"}},
      {"rm_Frozen_Heart", 3, 14, 19, 1, 6, {3, 2, 1}, 3, 7, 3, 15, {{1, 17}, {10, 2}},
       {{200, 191, 231}, {255, 255, 255}}, {1}, {"x1", "x2", "x3", "x4", "x5", "uwu"}},
      {"rm_My_Universe", 4, 27, 32, 4, 14, {3, 2, 1}, 2, 9, 1, 12, {{1, 31}, {10, 1}}, {{255, 255, 255}},
       {1, 1, 0, 1},
       {"Hi! =)", "Ship", "Cube", "UFO", "^u^", "D:", "Ball", "Spider", "Cube", "GG", "Ez", "Ball", ":v", "GO!"}},
  };
  return t;
}
// clang-format on

TEST(IslandOne, RoomsHoldTheirParameterTables) {
  for (const Table& t : tables()) {
    // A room that is not built is passed over without a failure, so the rest of the island can
    // still be checked.
    if (!built(t.room)) continue;
    SCOPED_TRACE(t.room);
    std::vector<Placed> all = room_instances(t.room);
    auto zooms = of_kind(all, "tri_zoom"), colours = of_kind(all, "tri_color"), flies = of_kind(all, "tri_fly");
    auto coins = of_kind(all, "obj_coin"), signs = of_kind(all, "dec_frozen_05");
    EXPECT_EQ(zooms.size(), static_cast<std::size_t>(t.zooms));
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(t.colours));
    EXPECT_EQ(flies.size(), static_cast<std::size_t>(t.flies));
    EXPECT_EQ(signs.size(), static_cast<std::size_t>(t.signs));
    // The table has no column for these two kinds, so their absence is checked here for every
    // room.
    EXPECT_TRUE(of_kind(all, "tri_rotacion").empty());
    EXPECT_TRUE(of_kind(all, "tri_secuencia").empty());
    std::vector<int> slots, fly_values;
    for (const Placed* c : coins) slots.push_back(static_cast<int>(c->num("coin")));
    for (const Placed* f : flies) fly_values.push_back(static_cast<int>(f->num("fly")));
    // Whole lists are compared, so a missing, repeated or reordered coin fails: rm_Flower_Bazooka
    // must place slots 1, 3, 2 in that order.
    EXPECT_EQ(slots, t.coin_slots);
    EXPECT_EQ(fly_values, t.flies_in_order);
    std::vector<std::string> texts;
    for (const Placed* s : signs) texts.push_back(s->text("hola"));
    EXPECT_EQ(texts, t.sign_texts);

    // Zooms: the whole form, within the table's ranges, both ends met.
    for (const Placed* z : zooms) {
      // The two distances are the view size that `valor` stands for, in steps of 192 by 108: a
      // valor of 5 must carry 960 and 540.
      EXPECT_EQ(z->num("distancia1"), z->num("valor") * 192);
      EXPECT_EQ(z->num("distancia2"), z->num("valor") * 108);
    }
    // The ends must be met, not just kept within: against a valor_max of 8, a room whose largest
    // valor is 7 fails just as one with 9 does.
    ZoomRange range = zoom_range(zooms);
    EXPECT_EQ(range.valor_min, t.valor_min);
    EXPECT_EQ(range.valor_max, t.valor_max);
    EXPECT_EQ(range.rate_min, t.rate_min);
    EXPECT_EQ(range.rate_max, t.rate_max);

    // Colours: the rate counts, the fast ones exactly, v = s / 25.
    std::map<int, int> by_s;
    std::vector<std::array<int, 3>> fast;
    for (const Placed* c : colours) {
      // Cut to a whole number before use, so a fractional s fails the check on v: s 1.5 with v
      // 0.06 would be held against 1 / 25 = 0.04.
      int s = static_cast<int>(c->num("s"));
      ++by_s[s];
      EXPECT_DOUBLE_EQ(c->num("v"), s / 25.0);
      for (const char* ch : {"r", "g", "b"}) EXPECT_TRUE(c->num(ch) >= 0 && c->num(ch) <= 255);
      // Any s from 5 up counts as fast, and such a colour must be listed in the row's fast_colours
      // as well as counted in its colour_s.
      if (s >= 5)
        fast.push_back({static_cast<int>(c->num("r")), static_cast<int>(c->num("g")), static_cast<int>(c->num("b"))});
    }
    EXPECT_EQ(by_s, t.colour_s);
    EXPECT_EQ(fast, t.fast_colours);
    // The level opens on a colour of its own: one of its colour triggers stands at the start.
    ASSERT_FALSE(colours.empty());
    // Looks for the smallest x, not the first placed. The assertion before it matters: on an empty
    // list min_element returns the end, which must not be read.
    EXPECT_LE(std::min_element(colours.begin(), colours.end(), [](auto a, auto b) { return a->x < b->x; })[0]->x,
              150);
  }
}

TEST(IslandOne, RoomsMeetTheirTablesNotables) {
  struct Notable {
    std::string room;
    std::function<void(const std::vector<Placed>&)> check;
  };
  // Counts the zooms with exactly this valor and this rate.
  auto zoom_count = [](const std::vector<Placed>& all, int v, double r) {
    auto z = of_kind(all, "tri_zoom");
    return std::count_if(z.begin(), z.end(),
                         [&](const Placed* p) { return p->num("valor") == v && p->num("velocidad") == r; });
  };
  // The checks that count zooms hold zoom_count by reference, so it has to be declared before this
  // list and outlive it.
  const std::vector<Notable> notables = {
      {"rm_Flower_Bazooka", [](auto& all) { EXPECT_EQ(count_colour(of_kind(all, "tri_color"), 255, 255, 255), 8); }},
      {"rm_The_Ice_Pack",
       [&](auto& all) {
         EXPECT_EQ(zoom_count(all, 6, 5), 7);
         auto c = of_kind(all, "tri_color");
         // Guards the index below. A failure here leaves only this lambda, so the loop still goes
         // on to the remaining rooms.
         ASSERT_GE(c.size(), 2u);
         EXPECT_EQ(c[1]->num("s"), 10) << "the fast colour is the second";
       }},
      {"rm_Frozen_Heart", [](auto& all) { EXPECT_EQ(count_colour(of_kind(all, "tri_color"), 0, 0, 0), 3); }},
      {"rm_My_Universe",
       [&](auto& all) {
         EXPECT_EQ(count_colour(of_kind(all, "tri_color"), 255, 255, 255), 14);
         EXPECT_GE(zoom_count(all, 9, 5), 1);
         EXPECT_GE(zoom_count(all, 2, 12), 1);
       }},
  };
  for (const Notable& n : notables) {
    if (!built(n.room)) continue;
    SCOPED_TRACE(n.room);
    // The temporary vector lives until the check returns, which covers the pointers the check
    // takes from of_kind.
    n.check(room_instances(n.room));
  }
}

// Every sign stands before what it names, and signs naming a mode before that mode's portal.
TEST(IslandOne, ModeSignsStandBeforeTheirPortals) {
  // Keys must match the sign's text exactly. Texts that are not keys, such as "Hold" or "GG?",
  // name no mode and are skipped below.
  const std::map<std::string, std::string> portal = {
      {"Ball", "obj_portal_ball"},      {"Robot", "obj_portal_robot"}, {"Swing", "obj_portal_swing"},
      {"Jet :o", "obj_portal_jetpack"}, {"Wave", "obj_portal_wave"},   {"Ship", "obj_portal_nave"},
      {"Spider", "obj_portal_spider"},  {"UFO", "obj_portal_ufo"},     {"Cube", "obj_portal_cubo"}};
  for (const Table& t : tables()) {
    if (!built(t.room)) continue;
    SCOPED_TRACE(t.room);
    std::vector<Placed> all = room_instances(t.room);
    for (const Placed* s : of_kind(all, "dec_frozen_05")) {
      auto it = portal.find(s->text("hola"));
      if (it == portal.end()) continue;
      // Stands for "no portal after the sign": left unchanged, it makes the distance far larger
      // than 1500 and the check fails. With a sign at x 2000 and portals at 1900, 2600 and 5000,
      // next becomes 2600 and the distance is 600.
      double next = 1e9;
      for (const Placed* p : of_kind(all, it->second))
        if (p->x > s->x) next = std::min(next, p->x);
      EXPECT_LT(next - s->x, 1500) << "\"" << s->text("hola") << "\" at x " << s->x
                                   << " has its portal close after it";
    }
  }
}

TEST(IslandOne, TogetherTheyUseTheModesPortalsPadsAndOrbs) {
  std::set<std::string> kinds;
  int rooms = 0;
  for (const Table& t : tables()) {
    if (!built(t.room)) continue;
    ++rooms;
    for (const Placed& p : room_instances(t.room)) kinds.insert(p.kind);
  }
  // The kinds are judged only when all four rooms are there, since one absent room could hold the
  // sole instance of a kind.
  if (rooms < 4) GTEST_SKIP() << "island 1 is not built yet";
  // Starting from 1, the minimum of 8 needs seven of the eleven portals listed below. The cube's
  // own portal is left out of that list so the cube is not counted twice.
  int modes = 1;  // the cube at the start
  for (const char* m :
       {"nave", "ufo", "ball", "wave", "robot", "spider", "swing", "jetpack", "voider", "leon", "moush"})
    modes += kinds.contains(std::string("obj_portal_") + m);
  EXPECT_GE(modes, 8);
  for (const char* k : {"obj_portal_amarillo", "obj_portal_azul", "obj_portal_rosa", "obj_portal_verde",
                        "obj_portal_rojo", "obj_portal_naranja", "obj_portal_flip_a", "obj_portal_flip_b",
                        "obj_portal_flip_c", "obj_portal_flip_d", "obj_portal_tele_a", "obj_portal_tele_b"})
    EXPECT_TRUE(kinds.contains(k)) << k;
  bool speed = false;
  // With a start position of 0, rfind can match only at the beginning, so this is a prefix test;
  // one speed kind is enough.
  for (const std::string& k : kinds) speed |= k.rfind("speed_look_", 0) == 0;
  EXPECT_TRUE(speed);
  for (const char* c : {"amarillo", "rosa", "naranja", "morado", "azul", "verde"}) {
    EXPECT_TRUE(kinds.contains(std::string("pad_look_") + c)) << c;
    EXPECT_TRUE(kinds.contains(std::string("orb_look_") + c)) << c;
  }
  // Checked apart from the loop because no pad of this colour is asked for.
  EXPECT_TRUE(kinds.contains("orb_look_negro"));
  bool dash = false;
  for (const std::string& k : kinds) dash |= k.rfind("orb_look_dash_", 0) == 0;
  EXPECT_TRUE(dash);
}

}  // namespace
}  // namespace isles::level_play_test
