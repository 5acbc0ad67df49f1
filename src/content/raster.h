#pragma once
// A small software raster toolkit for making the game's pictures: anti-aliased shapes from
// signed distances, solid and gradient paints, strokes, glows and compositing, into a
// premultiplied float canvas that converts to the engine's straight RGBA Image.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/image.h"

namespace isles::art {

// Premultiplied colour, channels 0..1.
struct Px {
  float r = 0, g = 0, b = 0, a = 0;
};

// Straight colour used to describe paints; alpha 0..1.
struct Col {
  float r = 1, g = 1, b = 1, a = 1;
};
Col col(int r, int g, int b, float a = 1.f);
Col grey(float v, float a = 1.f);
Col mix(Col a, Col b, float t);
Col with_alpha(Col c, float a);

struct Vec {
  double x = 0, y = 0;
};
Vec rotate(Vec p, Vec centre, double degrees);

// Where a paint gets its colour at a pixel.
struct Paint {
  enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
  Col a, b;           // start and end colours (solid uses a)
  Vec p0, p1;         // linear: from p0 (colour a) to p1 (colour b); radial: centre p0
  double radius = 1;  // radial: colour b at this distance from p0
  Col at(double x, double y) const;
};
Paint solid(Col c);
Paint linear(Vec from, Col a, Vec to, Col b);
Paint radial(Vec centre, double radius, Col inner, Col outer);

// A shape known by its signed distance (negative inside) and its bounding box.
struct Shape {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bounds, before any stroke or feather
  std::function<double(double, double)> distance;
};
Shape circle(Vec c, double r);
Shape ellipse(Vec c, double rx, double ry);
Shape rect(double x0, double y0, double x1, double y1);
Shape round_rect(double x0, double y0, double x1, double y1, double radius);
Shape polygon(std::vector<Vec> points);          // any simple polygon, either winding
Shape segment(Vec a, Vec b, double half_width);  // a capsule
Shape star(Vec c, double outer, double inner, int points, double degrees = -90);
Shape regular(Vec c, double r, int sides, double degrees = -90);
Shape ring(Vec c, double r, double half_width);
// Set operations on distances (min / max), for cut-outs and unions.
Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape transformed(Shape s, Vec centre, double degrees, double scale);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h) {}
  int width() const { return w_; }
  int height() const { return h_; }
  Px& at(int x, int y) { return px_[static_cast<std::size_t>(y) * w_ + x]; }
  const Px& at(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x]; }

  // Coverage of the shape (1 inside, a one-pixel ramp across the edge) painted over.
  void fill(const Shape& s, const Paint& p, float opacity = 1.f);
  // A band of the given width centred on the shape's edge.
  void stroke(const Shape& s, double width, const Paint& p, float opacity = 1.f);
  // A soft glow around the shape: its coverage grown and blurred, drawn under what exists.
  void glow(const Shape& s, double radius, Col c, float strength = 1.f);
  // Composites another canvas over this one at an offset (whole pixels).
  void draw(const Canvas& src, int dx, int dy, float opacity = 1.f);
  // Composites another canvas scaled by `scale` about its top-left, placed at (dx, dy).
  void draw_scaled(const Canvas& src, double dx, double dy, double scale, float opacity = 1.f);
  // Blurs the whole canvas (three box passes approximate a Gaussian).
  void blur(int radius);
  // Multiplies every pixel by a colour (for glow copies and tinted stamps).
  Canvas tinted(Col c) const;
  // The picture turned about its centre (bilinear), same size.
  Canvas rotated(double degrees) const;
  // Every pixel's colour replaced by `c`, alpha kept: a silhouette.
  Canvas silhouette(Col c) const;
  // Drop shadow or outer glow of everything drawn so far, placed under it.
  void outer_glow(int radius, Col c, float strength = 1.f);
  void clear() { std::fill(px_.begin(), px_.end(), Px{}); }

  Image to_image() const;
  static Canvas from_image(const Image& img);
  // A picture drawn the way the engine draws a sprite: its origin at (x, y), scaled (negative
  // scales mirror), turned counter-clockwise by `degrees`, multiplied by `tint`.
  void draw_sprite(const Canvas& src, double ox, double oy, double x, double y, double xscale, double yscale,
                   double degrees, Col tint);

 private:
  void blend(int x, int y, Col c, float coverage);
  int w_ = 0, h_ = 0;
  std::vector<Px> px_;
};

}  // namespace isles::art
