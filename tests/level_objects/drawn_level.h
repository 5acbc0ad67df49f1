#pragma once
// A world over the game's kinds and pictures that draws into a recording canvas, for tests
// of what the objects' draw events show.
#include <memory>
#include <string>

#include "level_objects/level_app.h"
#include "support/recording_canvas.h"

namespace isles::testing {

// The game's kinds, pictures and shared variables in a world that draws into a recording
// canvas. Build the room's text, set the shared variables, then start.
class DrawnLevel {
 public:
  DrawnLevel() : app_(LevelAppOptions{true, OsKind::Windows, 7, {}}) {
    App& a = app_.app();
    world_ = std::make_unique<World>(Services{.kinds = &a.kinds(),
                                              .sprites = &a.sprites(),
                                              .sounds = &a.sounds(),
                                              .fonts = &a.fonts(),
                                              .audio = &a.audio(),
                                              .system = &a.system(),
                                              .canvas = &canvas,
                                              .rooms = &a.rooms(),
                                              .save_dir = app_.save_dir()});
    world_->set_shared(std::make_unique<Globals>());
    world_->random().seed_with(7);
  }
  World& w() { return *world_; }
  Globals& g() { return globals(*world_); }
  void start(const std::string& room_text) { world_->start(app_.add_room(room_text, "rm_drawn")); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world_->run_frame();
  }

  RecordingCanvas canvas;

 private:
  LevelApp app_;
  std::unique_ptr<World> world_;
};

}  // namespace isles::testing
