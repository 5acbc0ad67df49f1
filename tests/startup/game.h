#pragma once
// The whole game for start-up and menu tests: the real kinds, behaviours, room codes and
// room files, the shared pictures, sounds and fonts, a headless system, a canvas that records
// what is drawn, and a fresh save directory per game.
#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/world.h"
#include "support/headless_game.h"
#include "support/recording_canvas.h"

namespace isles::startup_test {

namespace fs = std::filesystem;

using testing::fresh_dir;
using testing::read_file;
using testing::SpriteCall;
using testing::TextCall;
using testing::write_file;

struct GameOptions {
  OsKind os = OsKind::Windows;
  fs::path save_dir;  // empty: a fresh one, removed with the game
  std::uint64_t seed = 7;
};
inline GameOptions on(OsKind os, fs::path save_dir = {}) { return GameOptions{os, std::move(save_dir), 7}; }
inline GameOptions in_dir(fs::path save_dir) { return GameOptions{OsKind::Windows, std::move(save_dir), 7}; }
inline GameOptions seeded(std::uint64_t seed, fs::path save_dir = {}) {
  return GameOptions{OsKind::Windows, std::move(save_dir), seed};
}

class Game : public testing::HeadlessGame {
 public:
  explicit Game(GameOptions o = {}) : HeadlessGame(options_for(o)) {}

  std::string room() { return world->room_name(); }

  void start(const std::string& room_name = "rm_valores") {
    int index = rooms.index_of(room_name);
    ASSERT_GE(index, 0) << room_name;
    world->start(index);
  }
  void run(int frames = 1) {
    for (int i = 0; i < frames && !world->ended(); ++i) world->run_frame();
  }
  // Runs until the room changes (at most `limit` frames); returns the frames run.
  int run_until_room_changes(int limit) {
    std::string before = room();
    for (int i = 1; i <= limit; ++i) {
      world->run_frame();
      if (room() != before) return i;
    }
    return -1;
  }
  // From a fresh start to the main menu with its fade-in done, ready for input.
  void start_at_menu() {
    start();
    run(117 + 20);
    ASSERT_EQ(room(), "rm_menu_principal");
  }

  // The mouse at a room point (the left button, device 0), converted through the view.
  void pointer_down(double rx, double ry) { testing::mouse_button_at(*world, Button::Left, true, rx, ry); }
  void pointer_up(double rx, double ry) { testing::mouse_button_at(*world, Button::Left, false, rx, ry); }
  void pointer_move(double rx, double ry) { testing::mouse_move_to(*world, rx, ry); }
  // Press in one frame, release in the next, over a room point; returns after the release frame.
  void click(double rx, double ry) {
    pointer_down(rx, ry);
    run();
    pointer_up(rx, ry);
    run();
  }
  // Presses and releases a key over two frames; returns after the release frame.
  void tap_key(int key) {
    world->input().press_key(key);
    run();
    world->input().release_key(key);
    run();
  }

  Instance* first(int kind) { return world->first(kind); }
  Instance* find_by(int kind, const char* field, double value) {
    for (Instance* i : world->all_of(kind)) {
      struct Reader final : FieldVisitor {
        std::string_view want;
        double got = -1e300;
        // clang-format off
        void field(std::string_view n, double& v) override { if (n == want) got = v; }
        void field(std::string_view n, int& v) override { if (n == want) got = v; }
        void field(std::string_view n, bool& v) override { if (n == want) got = v; }
        // clang-format on
        void field(std::string_view, std::string&) override {}
      } r;
      r.want = field;
      i->fields(r);
      if (r.got == value) return i;
    }
    return nullptr;
  }

 private:
  // The start-up tests see the headless system's own surface size and a seeded world.
  static testing::HeadlessGameOptions options_for(const GameOptions& o) {
    testing::HeadlessGameOptions h;
    h.purpose = "startup";
    h.room_files = true;
    h.fonts = true;
    h.record_drawing = true;
    h.os = o.os;
    h.surface_w = 1280;
    h.surface_h = 720;
    h.seed = o.seed;
    h.save_dir = o.save_dir;
    return h;
  }
};

}  // namespace isles::startup_test
