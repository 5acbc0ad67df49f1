#pragma once
// The real game, headless, for the level objects' and level play's tests: a temporary save
// directory, rooms written in the room format, and a few helpers to run frames and find
// instances. Content (pictures and masks) is made only when a test needs shapes.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/app.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/room.h"
#include "platform/world.h"
#include "sim/fixture_kinds.h"
#include "support/headless_game.h"

namespace isles::testing {

struct LevelAppOptions {
  bool content = false;
  OsKind os = OsKind::Windows;
  std::uint64_t seed = 7;
  // Further kinds (stand-ins for objects of later parts of the game).
  std::function<void(KindRegistry&, SpriteBank&)> extra_kinds = {};
};

class LevelApp {
 public:
  explicit LevelApp(LevelAppOptions o = {}) {
    dir_ = fresh_dir("level");
    AppOptions ao;
    ao.save_dir = dir_;
    ao.make_content = o.content;
    ao.os = o.os;
    ao.seed = o.seed;
    ao.seeded = true;
    ao.surface_w = 889;
    ao.surface_h = 500;
    auto extra = o.extra_kinds;
    ao.extra_kinds = [extra](KindRegistry& k, SpriteBank& s) {
      fixture::register_fixture_kinds(k, s, kinds::obj_player);
      if (extra) extra(k, s);
    };
    std::string error;
    app_ = App::create(ao, &error);
    if (!app_) ADD_FAILURE() << error;
  }
  ~LevelApp() {
    app_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  World& w() { return app_->world(); }
  Globals& g() { return globals(app_->world()); }
  App& app() { return *app_; }
  const std::filesystem::path& save_dir() const { return dir_; }

  // Adds a room from text under `name`; returns its index.
  int add_room(const std::string& text, const std::string& name = "rm_test") {
    RoomParseResult r = parse_room(text, name);
    EXPECT_TRUE(r.room.has_value());
    for (const std::string& warning : r.warnings) ADD_FAILURE() << warning;
    r.room->name = name;
    return app_->rooms().add(std::move(*r.room));
  }
  // Sets shared variables before the room starts, then enters it.
  void start(const std::string& text, const std::function<void(Globals&)>& before = {},
             const std::string& name = "rm_test") {
    int index = add_room(text, name);
    if (before) before(g());
    w().start(index);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) w().run_frame();
  }
  Instance* first(int kind) { return w().first(kind); }
  int count(int kind) { return w().count(kind); }

  // Presses or releases the mouse at a room point (the view as it stands now).
  void mouse(Button b, bool down, double rx, double ry) { mouse_button_at(w(), b, down, rx, ry); }
  void move_mouse(double rx, double ry) { mouse_move_to(w(), rx, ry); }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<App> app_;
};

}  // namespace isles::testing
