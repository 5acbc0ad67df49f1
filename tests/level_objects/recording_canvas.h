#pragma once
// A canvas that records what is drawn, and a world over the game's kinds and pictures that
// draws into it, for tests of what the objects' draw events show.
#include <memory>
#include <string>
#include <vector>

#include "level_objects/level_app.h"
#include "platform/canvas.h"

namespace isles::testing {

class RecordingCanvas final : public Canvas {
 public:
  struct SpriteCall {
    std::string name;
    int frame;
    double x, y, xscale, yscale, angle;
    Colour tint;
    double alpha;
  };
  struct CircleCall {
    double x, y;
    Colour colour;
  };
  std::vector<SpriteCall> sprites;
  std::vector<CircleCall> circles;
  std::vector<std::string> texts;

  bool draws() const override { return true; }
  void upload(SpriteBank&) override {}
  void begin_frame(const FrameSetup&) override {
    sprites.clear();
    circles.clear();
    texts.clear();
  }
  void set_space(Space) override {}
  void sprite(const Sprite& s, int frame, double x, double y, double xs, double ys, double angle, Colour tint,
              double alpha) override {
    sprites.push_back({s.name, frame, x, y, xs, ys, angle, tint, alpha});
  }
  void sprite_stretched(const Sprite&, int, double, double, double, double, Colour, double) override {}
  void sprite_tiled(const Sprite&, int, double, double, double, double, Colour, double) override {}
  void rect(double, double, double, double, Colour, double, bool) override {}
  void round_rect(double, double, double, double, double, Colour, double, bool) override {}
  void line(double, double, double, double, double, Colour, double) override {}
  void circle(double x, double y, double, Colour c, double, bool) override { circles.push_back({x, y, c}); }
  void text(double, double, std::string_view t, const TextStyle&) override { texts.emplace_back(t); }
  void end_frame() override {}
  bool save_png(const std::string&) override { return false; }

  // The calls that drew the picture of that name, in drawing order.
  std::vector<SpriteCall> of(const std::string& name) const {
    std::vector<SpriteCall> out;
    for (const SpriteCall& c : sprites)
      if (c.name == name) out.push_back(c);
    return out;
  }
};

// The game's kinds, pictures and shared variables in a world that draws into a recording
// canvas. Build the room's text, set the shared variables, then start.
class DrawnLevel {
 public:
  DrawnLevel() : app_(LevelAppOptions{true, OsKind::Windows, 7, {}}) {
    App& a = app_.app();
    Services s;
    s.kinds = &a.kinds();
    s.sprites = &a.sprites();
    s.sounds = &a.sounds();
    s.fonts = &a.fonts();
    s.audio = &a.audio();
    s.system = &a.system();
    s.canvas = &canvas;
    s.rooms = &a.rooms();
    s.save_dir = app_.save_dir();
    world_ = std::make_unique<World>(s);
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
