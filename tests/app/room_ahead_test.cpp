// A room named ahead: the handler learns its index and nothing else happens; the pictures
// the game's window makes for it are those its start shows.
#include "platform/room_ahead.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/app.h"
#include "platform/room.h"
#include "support/test_world.h"

namespace isles {
namespace {

TEST(RoomAhead, TheHandlerLearnsAKnownRoomsIndexOnly) {
  testing::TestWorld t;
  t.add_room("", "rm_a");
  int b = t.add_room("", "rm_b");
  std::vector<int> told;
  set_room_ahead_handler([&](World& w, int room) {
    EXPECT_EQ(&w, t.world.get());
    told.push_back(room);
  });
  expect_room(*t.world, "rm_b");
  expect_room(*t.world, "rm_absent");
  set_room_ahead_handler(nullptr);
  expect_room(*t.world, "rm_b");  // without a handler (headless) nothing at all
  EXPECT_EQ(told, std::vector<int>{b});
}

TEST(RoomAhead, FramesAreTheVisibleBackgroundsThenTheVisibleKindsEachOnce) {
  testing::TestWorld t([](KindRegistry& k, SpriteBank& s) {
    for (const char* name : {"sky", "hidden_sky", "block", "ghost"}) testing::add_square_sprite(s, name, 4, false);
    for (int frames : {8, 9}) {  // up to eight frames all, a longer strip its first only
      Sprite strip;
      strip.name = frames == 8 ? "coin" : "icons";
      strip.width = strip.height = 4;
      strip.frames.assign(frames, Image(4, 4));
      s.add(std::move(strip));
    }
    k.define(1, "obj_block", -1, "block", 0, true, true);
    k.define(2, "obj_ghost", -1, "ghost", 0, false, false);  // invisible: draws nothing by itself
    k.define(3, "obj_coin", -1, "coin", 0, false, true);
    k.define(4, "obj_bare", -1, "", 0, false, true);  // no picture
    k.define(5, "obj_icons", -1, "icons", 0, false, true);
  });
  int room = t.add_room(
      "background 0 sprite=sky visible=1\n"
      "background 1 sprite=hidden_sky visible=0\n"
      "background 2 sprite=block visible=1\n"
      "inst obj_coin 0 0\ninst obj_block 10 0\ninst obj_ghost 20 0\ninst obj_bare 30 0\n"
      "inst obj_coin 40 0\ninst obj_unknown 50 0\ninst obj_icons 60 0\n",
      "rm_level");
  const RoomDef* def = t.rooms.get(room);
  ASSERT_NE(def, nullptr);
  std::vector<std::pair<int, int>> want = {{t.sprites.find("sky"), 0}, {t.sprites.find("block"), 0}};
  for (int k = 0; k < 8; ++k) want.emplace_back(t.sprites.find("coin"), k);
  want.emplace_back(t.sprites.find("icons"), 0);
  EXPECT_EQ(room_frames(*def, t.kinds, t.sprites), want);
}

}  // namespace
}  // namespace isles
