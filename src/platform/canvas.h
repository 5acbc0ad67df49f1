#pragma once
// The drawing backend. The world tells it where the view and the overlay are each frame and
// then issues primitives in room space or overlay space; the backend maps them to pixels.
// Two implementations: the SDL renderer (window or offscreen software surface) and a null
// canvas that draws nothing (headless runs without screenshots).
#include <memory>
#include <string>
#include <string_view>

#include "platform/image.h"
#include "platform/math.h"

namespace isles {

class FontBank;

enum class Space { Room, Overlay };

struct FrameSetup {
  // The room rectangle the view shows, its angle in degrees (the picture turns
  // counter-clockwise on screen as the angle grows) and the horizontal factor of the
  // projection (1 normal, -1 mirrored, values between squeeze the picture about its centre).
  double view_x = 0, view_y = 0, view_w = 889, view_h = 500;
  double view_angle = 0;
  double h_factor = 1;
  // The overlay's logical size; it covers the whole surface.
  double overlay_w = 889, overlay_h = 500;
  Colour clear_colour = kBlack;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  int font = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  Colour colour = kWhite;
  double alpha = 1;
  double xscale = 1, yscale = 1, angle = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  // False for the null canvas: callers may skip work that only feeds pixels.
  virtual bool draws() const = 0;
  // Makes every sprite of the bank drawable (textures); called after content is made.
  virtual void upload(SpriteBank& sprites) = 0;
  virtual void begin_frame(const FrameSetup& setup) = 0;
  virtual void set_space(Space space) = 0;
  // A sprite frame with its origin at (x, y), scaled, turned by `angle` degrees
  // (counter-clockwise) about the origin, multiplied by `tint` and faded by `alpha`.
  virtual void sprite(const Sprite& s, int frame, double x, double y, double xscale, double yscale, double angle,
                      Colour tint, double alpha) = 0;
  // A sprite frame stretched to fill the rectangle (x, y, w, h), origin ignored.
  virtual void sprite_stretched(const Sprite& s, int frame, double x, double y, double w, double h, Colour tint,
                                double alpha) = 0;
  // A sprite frame repeated to cover the visible part of the current space, offset by (x, y).
  virtual void sprite_tiled(const Sprite& s, int frame, double x, double y, double xscale, double yscale, Colour tint,
                            double alpha) = 0;
  virtual void rect(double x1, double y1, double x2, double y2, Colour c, double alpha, bool outline) = 0;
  virtual void round_rect(double x1, double y1, double x2, double y2, double radius, Colour c, double alpha,
                          bool outline) = 0;
  virtual void line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) = 0;
  virtual void circle(double x, double y, double r, Colour c, double alpha, bool outline) = 0;
  // Text already split into lines by the caller's rules ("#" breaks); the backend lays the
  // lines out with the style's alignment, scale and angle about (x, y).
  virtual void text(double x, double y, std::string_view text, const TextStyle& style) = 0;
  virtual void end_frame() = 0;
  // Writes what the surface shows now; false when it cannot (the null canvas, a bad path).
  virtual bool save_png(const std::string& path) = 0;
};

// Draws nothing and answers every call at once.
std::unique_ptr<Canvas> make_null_canvas();

}  // namespace isles
