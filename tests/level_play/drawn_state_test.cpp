// Draw events run whether or not a canvas draws, and those of the level's objects skip only
// their drawing when none does: a level played headless leaves, after every frame, the same
// state as the same level played onto a canvas.
#include <gtest/gtest.h>

#include "built_rooms.h"
#include "rooms_harness.h"
#include "sim/state_hash.h"

namespace isles::level_play_test {
namespace {

// A level with dashes, the flames and most of the modes (spider, swing, robot, leon), whose
// script plays it to the end.
TEST(DrawnAndHeadless, LeaveTheSameState) {
  const std::string room = "rm_Essence";
  const fs::path script = source_dir() / "levels" / (room + ".input");
  const int level = level_of(room);
  ASSERT_GT(level, 0);
  Play drawn({.record_drawing = true}), headless;
  ASSERT_TRUE(drawn.canvas->draws());
  ASSERT_FALSE(headless.canvas->draws());
  for (Play* p : {&drawn, &headless}) {
    p->enter(room, [&](Globals& g) { g.level.estoyaqui = level; });
    p->play_script(script);
  }
  bool dashed = false;
  for (int f = 1; f <= 6000 && !headless.exists(kinds::obj_gg); ++f) {
    drawn.step();
    headless.step();
    dashed = dashed || headless.exists(kinds::obj_flama);
    // Every 20th frame keeps the test quick: a state that parted stays parted.
    if (f % 20 == 0) {
      ASSERT_EQ(state_hash(drawn.w()), state_hash(headless.w())) << "frame " << f;
    }
  }
  EXPECT_TRUE(headless.exists(kinds::obj_gg)) << "the script no longer finishes";
  EXPECT_EQ(state_hash(drawn.w()), state_hash(headless.w()));
  EXPECT_TRUE(dashed) << "the level no longer dashes";
}

}  // namespace
}  // namespace isles::level_play_test
