// What a level's first frames draw is named ahead: every picture drawn in them is one of the
// frames its card hands the window (the room's and those the level's code draws), and every
// line of text one of its lines, so none waits for its texture in those frames.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/app.h"
#include "built_rooms.h"
#include "level_play/level_pictures.h"
#include "platform/font.h"
#include "rooms_harness.h"

namespace isles::level_play_test {
namespace {

TEST(LevelAhead, TheFirstFramesDrawOnlyWhatTheCardNamesAhead) {
  // Levels of different islands and looks; the second with another icon chosen.
  const struct {
    const char* room;
    int icon;
  } cases[] = {{"rm_Flower_Bazooka", 0}, {"rm_Essence", 7}, {"rm_Dimension", 0}, {"rm_Frozen_Heart", 3}};
  constexpr int kFirstFrames = 3;
  for (const auto& c : cases) {
    Play p({.record_drawing = true, .fonts = true});
    const int index = p.rooms.index_of(c.room);
    ASSERT_GE(index, 0) << c.room;
    p.g().profile.iconcube[1] = c.icon;
    const RoomDef* room = p.rooms.get(index);
    ASSERT_NE(room, nullptr);
    // The game's own kinds: kinds without a picture of their own in the table take the one
    // made under their name, as the game's window sees them.
    KindRegistry kinds;
    register_kind_table(kinds, *p.sprites);
    kinds.finalize(*p.sprites);
    std::vector<std::pair<int, int>> named = room_frames(*room, kinds, *p.sprites);
    for (const auto& f : level_code_frames(*room, kinds, *p.sprites, p.g())) named.push_back(f);
    const std::set<std::pair<int, int>> ahead(named.begin(), named.end());
    const auto lines = level_text_lines(*room, kinds, p.w().fonts());
    const std::set<std::pair<int, std::string>> lines_ahead(lines.begin(), lines.end());

    p.enter(c.room, [&](Globals& g) { g.level.estoyaqui = level_of(c.room); });
    std::set<std::string> missed;
    for (int f = 0; f < kFirstFrames; ++f) {
      p.step();
      auto check = [&](const std::string& name, int frame) {
        if (!ahead.count({p.sprites->find(name), frame})) missed.insert(name + " " + std::to_string(frame));
      };
      for (const auto& call : p.recorder->sprites) check(call.sprite, call.frame);
      for (const auto& call : p.recorder->stretched) check(call.sprite, call.frame);
      for (const auto& call : p.recorder->tiled) check(call.sprite, call.frame);
      for (const auto& call : p.recorder->texts)
        for (const std::string& line : FontBank::split_lines(call.text))
          if (!line.empty() && !lines_ahead.count({call.style.font, line})) missed.insert("text \"" + line + "\"");
    }
    std::string list;
    for (const std::string& m : missed) list += " " + m;
    EXPECT_TRUE(missed.empty()) << c.room << " draws, not named ahead:" << list;
  }
}

}  // namespace
}  // namespace isles::level_play_test
