#pragma once
// A canvas that draws no pixels and keeps every call of the frame being drawn instead, for
// tests of what draw events show. Each call remembers the space it was drawn in.
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/image.h"

namespace isles::testing {

struct SpriteCall {
  std::string sprite;
  int frame;
  double x, y, xscale, yscale, angle;
  Colour tint;
  double alpha;
  Space space;
};

struct StretchedSpriteCall {
  std::string sprite;
  int frame;
  double x, y, w, h;
  Colour tint;
  double alpha;
  Space space;
};

struct TiledSpriteCall {
  std::string sprite;
  int frame;
  double x, y, xscale, yscale;
  Colour tint;
  double alpha;
  Space space;
};

struct TextCall {
  std::string text;
  double x, y;
  TextStyle style;
  Space space;
};

// Plain and rounded rectangles alike; a plain one has radius 0.
struct RectCall {
  double x1, y1, x2, y2, radius;
  Colour colour;
  double alpha;
  bool outline;
  Space space;
};

struct LineCall {
  double x1, y1, x2, y2, width;
  Colour colour;
  double alpha;
  Space space;
};

struct CircleCall {
  double x, y, radius;
  Colour colour;
  double alpha;
  bool outline;
  Space space;
};

class RecordingCanvas final : public Canvas {
 public:
  std::vector<SpriteCall> sprites;
  std::vector<StretchedSpriteCall> stretched;
  std::vector<TiledSpriteCall> tiled;
  std::vector<TextCall> texts;
  std::vector<RectCall> rects;
  std::vector<LineCall> lines;
  std::vector<CircleCall> circles;

  // The calls that drew the picture of that name, in drawing order.
  std::vector<SpriteCall> sprites_named(const std::string& name) const {
    std::vector<SpriteCall> out;
    for (const SpriteCall& c : sprites)
      if (c.sprite == name) out.push_back(c);
    return out;
  }
  // Every copy of that text (outlines are drawn as copies), in drawing order.
  std::vector<TextCall> texts_saying(const std::string& text) const {
    std::vector<TextCall> out;
    for (const TextCall& t : texts)
      if (t.text == text) out.push_back(t);
    return out;
  }

  bool draws() const override { return true; }
  void upload(SpriteBank&) override {}
  // Only the frame being drawn is kept.
  void begin_frame(const FrameSetup&) override {
    sprites.clear();
    stretched.clear();
    tiled.clear();
    texts.clear();
    rects.clear();
    lines.clear();
    circles.clear();
  }
  void set_space(Space s) override { space_ = s; }
  void sprite(const Sprite& s, int frame, double x, double y, double xs, double ys, double angle, Colour tint,
              double alpha) override {
    sprites.push_back({s.name, frame, x, y, xs, ys, angle, tint, alpha, space_});
  }
  void sprite_stretched(const Sprite& s, int frame, double x, double y, double w, double h, Colour tint,
                        double alpha) override {
    stretched.push_back({s.name, frame, x, y, w, h, tint, alpha, space_});
  }
  void sprite_tiled(const Sprite& s, int frame, double x, double y, double xs, double ys, Colour tint,
                    double alpha) override {
    tiled.push_back({s.name, frame, x, y, xs, ys, tint, alpha, space_});
  }
  void rect(double x1, double y1, double x2, double y2, Colour c, double alpha, bool outline) override {
    rects.push_back({x1, y1, x2, y2, 0, c, alpha, outline, space_});
  }
  void round_rect(double x1, double y1, double x2, double y2, double radius, Colour c, double alpha,
                  bool outline) override {
    rects.push_back({x1, y1, x2, y2, radius, c, alpha, outline, space_});
  }
  void line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) override {
    lines.push_back({x1, y1, x2, y2, width, c, alpha, space_});
  }
  void circle(double x, double y, double r, Colour c, double alpha, bool outline) override {
    circles.push_back({x, y, r, c, alpha, outline, space_});
  }
  void text(double x, double y, std::string_view t, const TextStyle& style) override {
    texts.push_back({std::string(t), x, y, style, space_});
  }
  void end_frame() override {}
  bool save_png(const std::string&) override { return false; }

 private:
  Space space_ = Space::Room;
};

}  // namespace isles::testing
