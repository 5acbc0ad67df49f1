// Every built level (a source in levels/): nothing in its room leads the body where the culling
// puts it to sleep, and each checked-in script of the automatic player finishes the room at
// the recorded frame with the recorded coins, in its song's time. A level's id is the first
// card that enters its room, its song the one its music trigger plays.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "built_rooms.h"
#include "content/content.h"
#include "frontend/level_table.h"
#include "player/music.h"

namespace isles::level_play_test {
namespace {

std::vector<std::string> built_rooms() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(source_dir() / "levels"))
    if (e.path().extension() == ".py") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

// The traps of the culling: it puts to sleep what lies above y -528 and outside the view, so
// a teleport exit far ahead (an entry pairs with the next exit placed after it) or a level
// part high up would freeze the body there.
TEST(BuiltLevels, NothingLeadsTheBodyWhereTheCullingSleeps) {
  for (const std::string& room : built_rooms()) {
    SCOPED_TRACE(room);
    std::vector<Placed> all = room_instances(room);
    const Placed* entry = nullptr;
    for (const Placed& p : all) {
      if (p.kind == "obj_portal_tele_a") entry = &p;
      if (p.kind == "obj_portal_tele_b" && entry) {
        EXPECT_GT(p.x - entry->x, 0) << "the exit at x " << p.x << " lies ahead";
        EXPECT_LE(p.x - entry->x, 400) << "the exit at x " << p.x << " lands inside the view";
        entry = nullptr;
      }
      bool tall_trigger = p.kind.rfind("tri_", 0) == 0 || p.kind == "obj_meta" || p.kind == "obj_meta_challenge";
      if (!tall_trigger) {
        EXPECT_GE(p.y, -428) << p.kind << " at x " << p.x;
      }
    }
  }
}

// The moush steers by the pointer's marker, which no event makes: a room with a moush portal
// holds one, placed before the portal so that the view wakes it first.
TEST(BuiltLevels, MoushRoomsHoldThePointerMarker) {
  for (const std::string& room : built_rooms()) {
    SCOPED_TRACE(room);
    std::vector<Placed> all = room_instances(room);
    auto portals = of_kind(all, "obj_portal_moush"), markers = of_kind(all, "obj_fail_moush");
    if (portals.empty()) continue;
    ASSERT_EQ(markers.size(), 1u);
    for (const Placed* p : portals) EXPECT_LE(markers.front()->x, p->x);
  }
}

struct ScriptCase {
  std::string room;
  std::string script;
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.script; }

std::vector<ScriptCase> script_cases() {
  std::vector<ScriptCase> out;
  for (const std::string& room : built_rooms())
    for (const char* suffix : {".input", ".coins.input"})
      if (fs::exists(source_dir() / "levels" / (room + suffix)) && level_of(room) > 0)
        out.push_back({room, room + suffix});
  return out;
}

class LevelScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(LevelScript, FinishesAtTheRecordedFrameWithTheRecordedCoins) {
  const ScriptCase& c = GetParam();
  const int level = level_of(c.room);
  fs::path script = source_dir() / "levels" / c.script;
  auto [frame, coins] = recorded_end(script);
  ASSERT_GT(frame, 0) << script << " records no completion";
  Play play;
  play.enter(c.room, [&](Globals& g) { g.level.estoyaqui = level; });
  play.play_script(script);
  int done = 0;
  for (int f = 1; f <= frame + 60 && done == 0; ++f) {
    play.step();
    ASSERT_EQ(play.count_all(kinds::obj_muerte), 0) << c.script << " dies at frame " << f;
    if (play.exists(kinds::obj_gg)) done = f;
  }
  EXPECT_EQ(done, frame) << c.script;
  int taken = 0;
  for (int slot = 1; slot <= 3; ++slot) taken += play.g().profile.coins[3 * (level - 1) + slot] == 1;
  EXPECT_EQ(taken, coins);
  if (c.script.find(".coins.") != std::string::npos) {
    // Every coin: a flag for each slot the room's coins carry (two coins of one slot share
    // theirs), and none of them left standing.
    std::set<int> slots;
    std::vector<Placed> all = room_instances(c.room);
    for (const Placed* p : of_kind(all, "obj_coin")) slots.insert(static_cast<int>(p->num("coin")));
    EXPECT_EQ(taken, static_cast<int>(slots.size()));
    EXPECT_EQ(play.count_all(kinds::obj_coin), 0) << "a coin is left";
  }
  // The run takes as long as the song, within two seconds.
  std::optional<SongInfo> song = level_song_info(level_song(c.room));
  ASSERT_TRUE(song.has_value());
  EXPECT_NEAR(done / 60.0, song->seconds, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Built, LevelScript, ::testing::ValuesIn(script_cases()), [](const auto& info) {
  std::string name = info.param.script;
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
});
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelScript);

}  // namespace
}  // namespace isles::level_play_test
