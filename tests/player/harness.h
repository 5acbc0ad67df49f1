#pragma once
// A game world for the player's tests: the real kind table and the shared pictures, the
// player's behaviours alone or the whole game's, rooms from text or from
// tests/fixtures/player/, and an optional canvas that records what is drawn.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/subsystems.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/input.h"
#include "platform/kinds.h"
#include "platform/system.h"
#include "platform/world.h"
#include "player/player.h"
#include "support/headless_game.h"
#include "support/recording_canvas.h"

namespace isles::player_test {

using testing::SpriteCall;

struct Options {
  bool all_behaviours = false;  // the whole game's classes, or the player's alone
  OsKind os = OsKind::Windows;
  bool record_drawing = false;
  // Test kinds or classes, set after the game's behaviours and before finalising.
  std::function<void(KindRegistry&)> extra;
  // Pictures of the test's own in place of the game's (tiny ones named as the real ones).
  std::function<void(SpriteBank&)> pictures;
};

inline Options on_system(OsKind os) {
  Options o;
  o.os = os;
  return o;
}

// The whole game's behaviours: the level objects and level play around the player.
inline Options whole_game(OsKind os = OsKind::Windows) {
  Options o = on_system(os);
  o.all_behaviours = true;
  return o;
}

class Harness : public testing::HeadlessGame {
 public:
  explicit Harness(const Options& o = {}) : HeadlessGame(options_for(o)) { g().editor.leveleditortest = 2; }

  int add_room(const std::string& text, const std::string& name = "rm_player_test") {
    return HeadlessGame::add_room(text, name);
  }
  int add_fixture(const std::string& name) {
    std::vector<std::string> warnings;
    int index = rooms.add_file(std::filesystem::path(ISLES_SOURCE_DIR) / "tests/fixtures/player" / (name + ".room"),
                               &warnings);
    EXPECT_GE(index, 0) << name;
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    return index;
  }
  // Enters a room from text and runs no frame yet.
  void start(const std::string& text) { world->start(add_room(text)); }
  void run(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->run_frame();
  }

  Instance* player() { return world->first(kinds::obj_player); }
  ObjPlayer* body() { return dynamic_cast<ObjPlayer*>(player()); }
  int count(int kind) { return world->count(kind); }

  void hold() { world->input().button_down(0, Button::Left, 400, 250); }
  void let_go() { world->input().button_up(0, Button::Left, 400, 250); }

 private:
  static testing::HeadlessGameOptions options_for(const Options& o) {
    testing::HeadlessGameOptions h;
    h.purpose = "player";
    if (!o.all_behaviours) h.behaviours = register_player;
    h.room_codes = o.all_behaviours;
    h.extra = o.extra;
    h.pictures = o.pictures;
    h.record_drawing = o.record_drawing;
    h.os = o.os;
    return h;
  }
};

}  // namespace isles::player_test
