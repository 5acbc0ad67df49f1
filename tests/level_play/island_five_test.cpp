// The built levels of island 5: each room holds its parameters (whole lists for rm_promise,
// rm_silence and rm_paradice; counts, orders, ranges and the rooms' particular values for
// rm_halloween and rm_back), its level end stands at the width its start code sets, and the
// chase monsters of rm_silence are seen awake around the body while its script plays.
// Their scripts are replayed with every built level's (built_levels_test.cpp).
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "built_rooms.h"
#include "level_play/level_rooms.h"
#include "platform/collision.h"
#include "platform/world.h"

namespace isles::level_play_test {
namespace {

const char* const kIslandFive[] = {"rm_promise", "rm_silence", "rm_halloween", "rm_back", "rm_paradice"};

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// The parameterised instances in placement order, as text: "zoom 7/100", "colour 150,0,0 s1",
// "fly 1", "rotation 500/0.25", "sequence 1", "coin 3".
std::vector<std::string> parameters(const std::vector<Placed>& all) {
  std::vector<std::string> out;
  for (const Placed& p : all) {
    if (p.kind == "tri_zoom")
      out.push_back("zoom " + number(p.num("valor")) + "/" + number(p.num("velocidad")));
    else if (p.kind == "tri_color")
      out.push_back("colour " + number(p.num("r")) + "," + number(p.num("g")) + "," + number(p.num("b")) + " s" +
                    number(p.num("s")));
    else if (p.kind == "tri_fly")
      out.push_back("fly " + number(p.num("fly")));
    else if (p.kind == "tri_rotacion")
      out.push_back("rotation " + number(p.num("rota")) + "/" + number(p.num("velocidad")));
    else if (p.kind == "tri_secuencia")
      out.push_back("sequence " + number(p.num("secuencia")));
    else if (p.kind == "obj_coin")
      out.push_back("coin " + number(p.num("coin")));
  }
  return out;
}

std::vector<std::string> with_kind(const std::vector<std::string>& params, const std::string& word) {
  std::vector<std::string> out;
  for (const std::string& p : params)
    if (p.rfind(word + " ", 0) == 0) out.push_back(p);
  return out;
}

// clang-format off
const std::map<std::string, std::vector<std::string>>& whole_lists() {
  static const std::map<std::string, std::vector<std::string>> lists = {
      {"rm_promise",
       {"colour 150,0,0 s1", "zoom 7/100", "zoom 4/1", "zoom 6/1", "zoom 4/5", "coin 1", "coin 2", "coin 3",
        "zoom 6/1", "zoom 4/1", "colour 196,43,138 s1", "colour 110,0,119 s1", "colour 0,0,150 s1",
        "colour 121,4,159 s1", "colour 0,0,0 s1", "zoom 6/2", "colour 18,72,0 s1", "zoom 5/10", "zoom 4/1",
        "zoom 6/1", "colour 64,0,123 s1", "colour 64,0,123 s1", "fly 1"}},
      {"rm_silence",
       {"colour 175,0,0 s1", "colour 64,0,128 s1", "colour 174,6,198 s1", "colour 0,0,128 s1",
        "colour 100,100,5 s1", "zoom 4/6", "colour 150,25,100 s1", "zoom 7/1", "colour 225,0,0 s1",
        "colour 100,0,200 s1", "colour 180,0,10 s1", "colour 125,20,20 s1", "colour 0,0,125 s1", "zoom 10/8",
        "zoom 7/3", "zoom 5/2", "zoom 4/1", "colour 0,0,0 s1", "colour 200,0,0 s1", "fly 1", "fly 0", "zoom 6/10",
        "zoom 4/5", "zoom 5/2", "zoom 6/5", "zoom 3/3", "zoom 10/16", "zoom 2/10", "sequence 1", "sequence 2",
        "zoom 6/10", "colour 213,0,207 s1", "colour 1,1,211 s1", "colour 200,0,0 s1", "colour 255,255,0 s1",
        "zoom 6/2", "coin 1", "coin 2", "coin 3"}},
      {"rm_paradice",
       {"fly 1", "coin 3", "coin 3", "colour 167,0,0 s1", "rotation 500/0.25", "rotation 1000/0.25",
        "rotation 0/0", "colour 50,0,0 s1", "zoom 3/3", "zoom 4/1", "coin 1", "fly 1", "zoom 6/2", "zoom 5/10",
        "fly 0", "zoom 6/10", "zoom 6/15", "coin 2", "zoom 7/15", "colour 125,30,50 s1", "colour 167,5,142 s1",
        "colour 0,0,142 s1", "colour 0,55,0 s1", "colour 42,32,52 s1", "colour 135,135,0 s1", "colour 0,135,0 s1",
        "colour 128,0,0 s1", "colour 128,0,255 s1", "colour 164,82,0 s1", "zoom 5/3", "zoom 5/10", "zoom 6/10",
        "zoom 8/5", "zoom 5/10", "zoom 3/30", "zoom 6/15", "zoom 5/5", "zoom 7/5", "zoom 5/1", "zoom 6/10",
        "zoom 4/20", "zoom 5/4", "zoom 4/1", "zoom 5/5", "fly 0"}},
  };
  return lists;
}

// The rooms whose lists are the level's own: what their tables fix.
struct Table {
  std::string room;
  int zooms, colours;
  std::vector<std::string> flies, coins;
  double valor_min, valor_max, rate_min, rate_max;
  std::map<int, int> colour_s;  // s -> count
};
const std::vector<Table>& tables() {
  static const std::vector<Table> t = {
      {"rm_halloween", 22, 22, {"fly 1", "fly 0"}, {"coin 2", "coin 1", "coin 3"}, 2, 10, 1, 50, {{1, 22}}},
      {"rm_back", 17, 18, {}, {"coin 1", "coin 2", "coin 3"}, 2, 6, 1, 10, {{1, 12}, {5, 6}}},
  };
  return t;
}
// clang-format on

TEST(IslandFive, RoomsWithWholeListsHoldThemInPlacementOrder) {
  for (const auto& [room, list] : whole_lists()) {
    if (!built(room)) continue;
    SCOPED_TRACE(room);
    EXPECT_EQ(parameters(room_instances(room)), list);
  }
}

TEST(IslandFive, RoomsWithTheirOwnListsMeetTheirTables) {
  for (const Table& t : tables()) {
    if (!built(t.room)) continue;
    SCOPED_TRACE(t.room);
    std::vector<Placed> all = room_instances(t.room);
    std::vector<std::string> params = parameters(all);
    EXPECT_EQ(with_kind(params, "zoom").size(), static_cast<std::size_t>(t.zooms));
    EXPECT_EQ(with_kind(params, "colour").size(), static_cast<std::size_t>(t.colours));
    EXPECT_EQ(with_kind(params, "fly"), t.flies);
    EXPECT_EQ(with_kind(params, "coin"), t.coins);
    EXPECT_TRUE(with_kind(params, "rotation").empty());
    EXPECT_TRUE(with_kind(params, "sequence").empty());
    EXPECT_TRUE(of_kind(all, "dec_frozen_05").empty()) << "no signs";
    expect_zoom_ranges(of_kind(all, "tri_zoom"), t.valor_min, t.valor_max, t.rate_min, t.rate_max);
    std::map<int, int> by_s;
    for (const Placed* c : of_kind(all, "tri_color")) ++by_s[static_cast<int>(c->num("s"))];
    EXPECT_EQ(by_s, t.colour_s);
  }
}

TEST(IslandFive, RoomsMeetTheirParticulars) {
  if (built("rm_halloween")) {
    SCOPED_TRACE("rm_halloween");
    std::vector<std::string> params = parameters(room_instances("rm_halloween"));
    ASSERT_GE(params.size(), 16u);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(params[i].rfind("zoom ", 0), 0u) << "the first 15 are zooms: " << i;
    EXPECT_NE(params[15].rfind("zoom ", 0), 0u) << "and only those";
    EXPECT_NE(std::find(params.begin(), params.end(), "zoom 5/50"), params.end());
  }
  if (built("rm_back")) {
    SCOPED_TRACE("rm_back");
    std::vector<std::string> colours = with_kind(parameters(room_instances("rm_back")), "colour");
    std::set<std::string> targets;
    int fast_black = 0;
    for (const std::string& c : colours) {
      targets.insert(c.substr(0, c.find(" s")));
      fast_black += c.find(" s5") != std::string::npos && c.rfind("colour 0,0,0 ", 0) == 0;
      if (c.find(" s5") != std::string::npos) {
        EXPECT_EQ(c, "colour 0,0,0 s5") << "only black is fast";
      }
    }
    EXPECT_EQ(targets.size(), 6u);
    EXPECT_EQ(fast_black, 6);
  }
}

// Every form of island 5: the zoom's target from its step, the colour's rate from `s`; the
// level opens on a colour other than the black it starts on; the level end stands at the
// width the room's code sets, where the bar reads 100 %.
TEST(IslandFive, RoomsOpenOnAColourAndEndAtTheirWidths) {
  std::map<std::string, double> widths;
  for (const RoomWidth& w : room_widths()) widths[std::string(w.room)] = w.width;
  for (const char* room : kIslandFive) {
    if (!built(room)) continue;
    SCOPED_TRACE(room);
    std::vector<Placed> all = room_instances(room);
    for (const Placed* z : of_kind(all, "tri_zoom")) {
      EXPECT_EQ(z->num("distancia1"), z->num("valor") * 192);
      EXPECT_EQ(z->num("distancia2"), z->num("valor") * 108);
    }
    auto colours = of_kind(all, "tri_color");
    for (const Placed* c : colours) EXPECT_DOUBLE_EQ(c->num("v"), c->num("s") / 25);
    ASSERT_FALSE(colours.empty());
    const Placed* first =
        *std::min_element(colours.begin(), colours.end(), [](auto a, auto b) { return a->x < b->x; });
    EXPECT_LE(first->x, 150);
    EXPECT_GT(first->num("r") + first->num("g") + first->num("b"), 0);
    auto ends = of_kind(all, "obj_meta");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_DOUBLE_EQ(ends[0]->x, widths.at(room));
  }
}

// The chases make sense only where their monsters run at the body's height, in the view:
// the one from behind comes at room height 1250 (rm_silence's pit), the one from ahead at
// 430. One at a time: every lower half follows the first upper half.
TEST(IslandFive, SilencesChaseMonstersAreSeenAwakeAroundTheBody) {
  if (!built("rm_silence")) GTEST_SKIP() << "rm_silence is not built yet";
  Play play;
  play.enter("rm_silence", [](Globals& g) { g.level.estoyaqui = 22; });
  play.play_script(source_dir() / "levels" / "rm_silence.input");
  int behind = 0, ahead = 0;
  for (int f = 0; f < 4000 && !play.exists(kinds::obj_gg); ++f) {
    play.step();
    std::vector<Instance*> uppers = play.w().all_of(kinds::obj_monster_01);
    ASSERT_LE(uppers.size(), 1u) << "two chases at once, frame " << f;
    Instance* body = play.player();
    if (uppers.empty() || !body) continue;
    const View& v = play.w().view;
    Aabb monster, view{v.x, v.y, v.x + v.w, v.y + v.h};
    ASSERT_TRUE(play.w().box_of(*uppers[0], monster));
    if (!monster.overlaps(view)) continue;
    // The jaws close at the body's height: the hinge within a body's height of it.
    if (std::abs(uppers[0]->y - body->y) > 60) continue;
    ++(uppers[0]->hspeed > 0 ? behind : ahead);
  }
  EXPECT_TRUE(play.exists(kinds::obj_gg)) << "the script finishes";
  EXPECT_GE(behind, 120) << "frames the monster from behind is seen at the body";
  EXPECT_GE(ahead, 20) << "frames the monster from ahead is seen at the body";
}

}  // namespace
}  // namespace isles::level_play_test
