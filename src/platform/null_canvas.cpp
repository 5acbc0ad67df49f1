/*
 * Supplies a canvas that accepts each call and discards it. Callers hold it through the base type,
 * so drawing code needs no separate path, and as it keeps no state its calls may come in any
 * order.
 */
#include "platform/canvas.h"

namespace isles {

namespace {

// For headless runs without screenshots: the draw phase still runs (draw events change
// state), but no primitive costs anything.
class NullCanvas final : public Canvas {
 public:
  bool draws() const override { return false; }
  void upload(SpriteBank&) override {}
  void begin_frame(const FrameSetup&) override {}
  void set_space(Space) override {}
  void sprite(const Sprite&, int, double, double, double, double, double, Colour, double) override {}
  void sprite_stretched(const Sprite&, int, double, double, double, double, Colour, double) override {}
  void sprite_tiled(const Sprite&, int, double, double, double, double, Colour, double) override {}
  void rect(double, double, double, double, Colour, double, bool) override {}
  void round_rect(double, double, double, double, double, Colour, double, bool) override {}
  void line(double, double, double, double, double, Colour, double) override {}
  void circle(double, double, double, Colour, double, bool) override {}
  void text(double, double, std::string_view, const TextStyle&) override {}
  void end_frame() override {}
  // Reports failure, as there are no pixels to write and no file is made.
  bool save_png(const std::string&) override { return false; }
};

}  // namespace

// The class is local to this file, so other code gets one only through here; the caller owns the
// result.
std::unique_ptr<Canvas> make_null_canvas() { return std::make_unique<NullCanvas>(); }

}  // namespace isles
