/*
 * Turns shapes described by signed distance into anti-aliased pixels, and composites, blurs,
 * scales and turns the resulting canvases. A shape builder returns a bounding box plus a distance
 * function; fill, stroke and glow walk that box, sample the distance at pixel centres and turn it
 * into coverage. Paint colours and tints are straight, while canvas pixels are premultiplied, so
 * colour is multiplied by alpha on the way in and divided by it again when an Image is made.
 * Shapes hold no pixels and can be combined or transformed freely before they are drawn, whereas
 * canvas operations depend on order: glows go beneath what is already there and the other drawing
 * calls go on top.
 */
#include "content/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace isles::art {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

float clamp01(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }

// Coverage of a pixel whose centre lies `d` from the edge (negative inside).
float coverage(double d) { return clamp01(0.5 - d); }

}  // namespace

Col col(int r, int g, int b, float a) { return Col{r / 255.f, g / 255.f, b / 255.f, a}; }
Col grey(float v, float a) { return Col{v, v, v, a}; }
// Interpolates the four straight channels, alpha included. t is not limited here; Paint::at clamps
// it first.
Col mix(Col a, Col b, float t) {
  return Col{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Col with_alpha(Col c, float a) { return Col{c.r, c.g, c.b, a}; }

// With y growing downward, a positive angle turns clockwise on screen: (1, 0) about the origin by
// 90 degrees becomes (0, 1), which is below.
Vec rotate(Vec p, Vec c, double degrees) {
  double s = std::sin(degrees * kDeg), k = std::cos(degrees * kDeg);
  double dx = p.x - c.x, dy = p.y - c.y;
  return Vec{c.x + dx * k - dy * s, c.y + dx * s + dy * k};
}

Col Paint::at(double x, double y) const {
  switch (kind) {
    case Kind::Solid: return a;
    case Kind::Linear: {
      double dx = p1.x - p0.x, dy = p1.y - p0.y;
      double len2 = dx * dx + dy * dy;
      // Projects the point onto the line from p0 to p1. With p0 = (0, 0) and p1 = (10, 0), x = 2.5
      // gives t = 0.25 whatever y is. Coinciding end points would divide by zero, so they give
      // colour a everywhere. Past either end the clamp holds the end colour.
      double t = len2 > 0 ? ((x - p0.x) * dx + (y - p0.y) * dy) / len2 : 0;
      return mix(a, b, clamp01(t));
    }
    case Kind::Radial: {
      double t = std::hypot(x - p0.x, y - p0.y) / radius;
      return mix(a, b, clamp01(t));
    }
  }
  return a;
}

Paint solid(Col c) { return Paint{Paint::Kind::Solid, c, c, {}, {}, 1}; }
Paint linear(Vec from, Col a, Vec to, Col b) { return Paint{Paint::Kind::Linear, a, b, from, to, 1}; }
Paint radial(Vec centre, double radius, Col inner, Col outer) {
  return Paint{Paint::Kind::Radial, inner, outer, centre, {}, radius};
}

// Inside the circle the value is negative and falls to -r at the centre.
Shape circle(Vec c, double r) {
  return Shape{c.x - r, c.y - r, c.x + r, c.y + r,
               [c, r](double x, double y) { return std::hypot(x - c.x, y - c.y) - r; }};
}

Shape ellipse(Vec c, double rx, double ry) {
  // Scaled-circle distance: exact on the axes, close enough elsewhere for a 1 px ramp.
  double k = std::min(rx, ry);
  return Shape{c.x - rx, c.y - ry, c.x + rx, c.y + ry, [c, rx, ry, k](double x, double y) {
                 // Dividing by the radii maps the ellipse to a unit circle; multiplying by the
                 // smaller radius brings the result back to roughly pixel units. Both radii must
                 // be non-zero.
                 double u = (x - c.x) / rx, v = (y - c.y) / ry;
                 return (std::sqrt(u * u + v * v) - 1) * k;
               }};
}

Shape round_rect(double x0, double y0, double x1, double y1, double radius) {
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  double hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
  // A radius larger than half a side is cut down to it, so an oversized value gives a pill or a
  // circle instead of corners that overlap.
  radius = std::min({radius, hx, hy});
  return Shape{x0, y0, x1, y1, [=](double x, double y) {
                 // The absolute values fold the box into one quadrant. The hypot term measures
                 // outside the inner box and the min term measures inside it. For a 10 x 6 box
                 // with radius 2, the centre has qx = -3 and qy = -1, so the result is 0 - 1 - 2 =
                 // -3, the distance to the nearest long side.
                 double qx = std::abs(x - cx) - hx + radius;
                 double qy = std::abs(y - cy) - hy + radius;
                 double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
                 return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0) - radius;
               }};
}

Shape rect(double x0, double y0, double x1, double y1) { return round_rect(x0, y0, x1, y1, 0); }

Shape polygon(std::vector<Vec> pts) {
  Shape s;
  // The bounds start inverted so that the first point sets them. With no points they stay
  // inverted, and the drawing loops then have nothing to visit.
  s.x0 = s.y0 = 1e9;
  s.x1 = s.y1 = -1e9;
  for (const Vec& p : pts) {
    s.x0 = std::min(s.x0, p.x);
    s.y0 = std::min(s.y0, p.y);
    s.x1 = std::max(s.x1, p.x);
    s.y1 = std::max(s.y1, p.y);
  }
  s.distance = [pts = std::move(pts)](double x, double y) {
    double best = 1e18;
    bool inside = false;
    std::size_t n = pts.size();
    // j trails i by one and starts at the last point, so the closing edge is included without
    // repeating the first point.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      const Vec& a = pts[j];
      const Vec& b = pts[i];
      double ex = b.x - a.x, ey = b.y - a.y;
      double wx = x - a.x, wy = y - a.y;
      double len2 = ex * ex + ey * ey;
      // Finds the nearest point on this edge, held between its ends. Repeated points make a
      // zero-length edge, which is treated as a single point. Squared distances are compared so
      // that one square root at the end is enough.
      double t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0, 1.0) : 0;
      double dx = wx - ex * t, dy = wy - ey * t;
      best = std::min(best, dx * dx + dy * dy);
      // Counts the edges crossed by a ray and flips on each, so winding does not matter. Testing
      // one end with > and the other the same way counts a shared vertex once, and skips
      // horizontal edges, which keeps ey from being zero in the division.
      if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) inside = !inside;
    }
    double d = std::sqrt(best);
    return inside ? -d : d;
  };
  return s;
}

Shape segment(Vec a, Vec b, double hw) {
  return Shape{std::min(a.x, b.x) - hw, std::min(a.y, b.y) - hw, std::max(a.x, b.x) + hw, std::max(a.y, b.y) + hw,
               [a, b, hw](double x, double y) {
                 double ex = b.x - a.x, ey = b.y - a.y;
                 double wx = x - a.x, wy = y - a.y;
                 double len2 = ex * ex + ey * ey;
                 // Clamping t to the ends is what rounds the caps. When a and b coincide t is 0
                 // and the shape becomes a circle of radius hw.
                 double t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0, 1.0) : 0;
                 return std::hypot(wx - ex * t, wy - ey * t) - hw;
               }};
}

Shape star(Vec c, double outer, double inner, int points, double degrees) {
  std::vector<Vec> pts;
  // Tips and notches alternate at steps of 180 / points degrees. Five points at -90 start with a
  // tip straight up, then a notch at -54 and the next tip at -18.
  for (int i = 0; i < points * 2; ++i) {
    double r = i % 2 == 0 ? outer : inner;
    double a = (degrees + 180.0 * i / points) * kDeg;
    pts.push_back(Vec{c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return polygon(std::move(pts));
}

// Corners lie at distance r from the centre, the first at the given angle, so four sides at -90
// make a diamond standing on its corner, not an upright square.
Shape regular(Vec c, double r, int sides, double degrees) {
  std::vector<Vec> pts;
  for (int i = 0; i < sides; ++i) {
    double a = (degrees + 360.0 * i / sides) * kDeg;
    pts.push_back(Vec{c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return polygon(std::move(pts));
}

// Takes the distance to the centre line of the band, then subtracts half its width. With r = 10
// and hw = 2, a point 9 from the centre gives 1 - 2 = -1, inside.
Shape ring(Vec c, double r, double hw) {
  return Shape{c.x - r - hw, c.y - r - hw, c.x + r + hw, c.y + r + hw,
               [c, r, hw](double x, double y) { return std::abs(std::hypot(x - c.x, y - c.y) - r) - hw; }};
}

Shape unite(Shape a, Shape b) {
  Shape s{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1), nullptr};
  s.distance = [da = a.distance, db = b.distance](double x, double y) { return std::min(da(x, y), db(x, y)); };
  return s;
}

Shape subtract(Shape a, Shape b) {
  // Copying a keeps its bounds, which still suffice because cutting b away cannot add area.
  // Negating b's distance swaps its inside and outside.
  Shape s = a;
  s.distance = [da = a.distance, db = b.distance](double x, double y) { return std::max(da(x, y), -db(x, y)); };
  return s;
}

Shape intersect(Shape a, Shape b) {
  // The overlap of the two boxes is enough, and it may be inverted when they are apart, in which
  // case no covered pixel results.
  Shape s{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1), nullptr};
  s.distance = [da = a.distance, db = b.distance](double x, double y) { return std::max(da(x, y), db(x, y)); };
  return s;
}

Shape transformed(Shape s, Vec c, double degrees, double scale) {
  // Bounds of the turned box.
  Vec corners[4] = {{s.x0, s.y0}, {s.x1, s.y0}, {s.x1, s.y1}, {s.x0, s.y1}};
  Shape t;
  t.x0 = t.y0 = 1e9;
  t.x1 = t.y1 = -1e9;
  for (Vec p : corners) {
    Vec q = rotate(p, c, degrees);
    q = Vec{c.x + (q.x - c.x) * scale, c.y + (q.y - c.y) * scale};
    t.x0 = std::min(t.x0, q.x);
    t.y0 = std::min(t.y0, q.y);
    t.x1 = std::max(t.x1, q.x);
    t.y1 = std::max(t.y1, q.y);
  }
  t.distance = [d = s.distance, c, degrees, scale](double x, double y) {
    // A query point is carried back into the original shape's space, so the steps undo the forward
    // ones: first the scale, then the turn. The scale must not be zero.
    Vec p{c.x + (x - c.x) / scale, c.y + (y - c.y) / scale};
    Vec q = rotate(p, c, -degrees);
    // Distances grow with the shape, so they are scaled too. At scale 2 an original distance of
    // 0.25 becomes 0.5, which keeps the soft edge one pixel wide.
    return d(q.x, q.y) * scale;
  };
  return t;
}

// Composites a straight colour over the pixel, premultiplying it by its alpha times the coverage.
// There is no range check, so callers must pass coordinates already clipped to the canvas.
void Canvas::blend(int x, int y, Col c, float cov) {
  float a = c.a * cov;
  if (a <= 0) return;
  Px& d = at(x, y);
  float k = 1 - a;
  d.r = c.r * a + d.r * k;
  d.g = c.g * a + d.g * k;
  d.b = c.b * a + d.b * k;
  d.a = a + d.a * k;
}

namespace {

struct Box {
  int x0, y0, x1, y1;
};

// Gives a half-open pixel range, clipped to the canvas, with one extra pixel for the edge ramp. A
// shape from x = 6 to 14 with no growth gives 5 up to but not including 15. A shape off the canvas
// gives an empty range.
Box bounds(const Shape& s, double grow, int w, int h) {
  return Box{std::max(0, static_cast<int>(std::floor(s.x0 - grow - 1))),
             std::max(0, static_cast<int>(std::floor(s.y0 - grow - 1))),
             std::min(w, static_cast<int>(std::ceil(s.x1 + grow + 1))),
             std::min(h, static_cast<int>(std::ceil(s.y1 + grow + 1)))};
}

}  // namespace

void Canvas::fill(const Shape& s, const Paint& p, float opacity) {
  Box b = bounds(s, 0, w_, h_);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      double cx = x + 0.5, cy = y + 0.5;
      float cov = coverage(s.distance(cx, cy)) * opacity;
      if (cov > 0) blend(x, y, p.at(cx, cy), cov);
    }
}

void Canvas::stroke(const Shape& s, double width, const Paint& p, float opacity) {
  double hw = width / 2;
  Box b = bounds(s, hw, w_, h_);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      double cx = x + 0.5, cy = y + 0.5;
      // The absolute distance makes the band straddle the edge. With width 4, a pixel 1.5 inside
      // the edge gives 1.5 - 2 = -0.5, which is full coverage.
      float cov = coverage(std::abs(s.distance(cx, cy)) - hw) * opacity;
      if (cov > 0) blend(x, y, p.at(cx, cy), cov);
    }
}

namespace {

// Adds a blurred coverage layer under what a canvas already holds (a glow), placed at (ox, oy).
void add_under(std::vector<Px>& px, int w, int h, const Canvas& layer, int ox, int oy, Col c, float strength) {
  for (int y = 0; y < layer.height(); ++y) {
    int ty = y + oy;
    if (ty < 0 || ty >= h) continue;
    for (int x = 0; x < layer.width(); ++x) {
      int tx = x + ox;
      if (tx < 0 || tx >= w) continue;
      float a = std::min(1.f, layer.at(x, y).a * strength) * c.a;
      if (a <= 0) continue;
      Px& d = px[static_cast<std::size_t>(ty) * w + tx];
      // The new layer shows only through what is still transparent: an opaque pixel has k = 0 and
      // stays unchanged, and an empty one takes the whole glow.
      float k = 1 - d.a;
      d.r += c.r * a * k;
      d.g += c.g * a * k;
      d.b += c.b * a * k;
      d.a += a * k;
    }
  }
}

}  // namespace

void Canvas::glow(const Shape& s, double radius, Col c, float strength) {
  // Only the shape's neighbourhood is blurred, so big canvases with small glows stay cheap.
  int blur_r = static_cast<int>(radius / 2) + 1;
  // Two box passes along each axis spread coverage by twice blur_r, so this margin keeps the fade
  // from being cut off. For radius 10, blur_r is 6, the reach 12 and the margin 20.
  int margin = blur_r * 3 + 2;
  Box b = bounds(s, margin, w_, h_);
  if (b.x1 <= b.x0 || b.y1 <= b.y0) return;
  Canvas layer(b.x1 - b.x0, b.y1 - b.y0);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      float cov = coverage(s.distance(x + 0.5, y + 0.5));
      if (cov > 0) layer.at(x - b.x0, y - b.y0) = Px{cov, cov, cov, cov};
    }
  layer.blur(blur_r);
  add_under(px_, w_, h_, layer, b.x0, b.y0, c, strength);
}

void Canvas::outer_glow(int radius, Col c, float strength) {
  int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (at(x, y).a > 0) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  // x1 is still -1 when no pixel has any alpha, so an empty canvas gets no glow.
  if (x1 < 0) return;
  int margin = radius * 3 + 2;
  x0 = std::max(0, x0 - margin);
  y0 = std::max(0, y0 - margin);
  x1 = std::min(w_ - 1, x1 + margin);
  y1 = std::min(h_ - 1, y1 + margin);
  Canvas layer(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Copies alpha alone into the layer, so the glow follows the picture's outline and takes its
      // colour from c.
      float a = at(x, y).a;
      layer.at(x - x0, y - y0) = Px{a, a, a, a};
    }
  layer.blur(radius);
  add_under(px_, w_, h_, layer, x0, y0, c, strength);
}

Canvas Canvas::rotated(double degrees) const {
  // Bilinear, about the centre, same size (corners that turn out are lost).
  Canvas out(w_, h_);
  double cx = w_ / 2.0, cy = h_ / 2.0;
  // The angle is negated because each output pixel looks up where it came from. The picture
  // therefore turns the same way as rotate(), clockwise on screen for positive degrees, opposite
  // to draw_sprite.
  double s = std::sin(-degrees * kDeg), k = std::cos(-degrees * kDeg);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double sx = cx + dx * k - dy * s - 0.5, sy = cy + dx * s + dy * k - 0.5;
      int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
      double fx = sx - ix, fy = sy - iy;
      Px acc;
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          int px = ix + i, py = iy + j;
          // Neighbours outside the canvas add nothing, which fades the border towards clear.
          // Premultiplied values make this sum correct without dark or coloured fringes.
          if (px < 0 || py < 0 || px >= w_ || py >= h_) continue;
          float wgt = static_cast<float>((i ? fx : 1 - fx) * (j ? fy : 1 - fy));
          const Px& p = at(px, py);
          acc.r += p.r * wgt;
          acc.g += p.g * wgt;
          acc.b += p.b * wgt;
          acc.a += p.a * wgt;
        }
      out.at(x, y) = acc;
    }
  return out;
}

void Canvas::draw(const Canvas& src, int dx, int dy, float opacity) {
  for (int y = 0; y < src.h_; ++y) {
    int ty = y + dy;
    if (ty < 0 || ty >= h_) continue;
    for (int x = 0; x < src.w_; ++x) {
      int tx = x + dx;
      if (tx < 0 || tx >= w_) continue;
      const Px& s = src.at(x, y);
      float a = s.a * opacity;
      if (a <= 0) continue;
      Px& d = at(tx, ty);
      float k = 1 - a;
      // The source is already premultiplied, so opacity scales its colour directly and its alpha
      // is not applied a second time.
      d.r = s.r * opacity + d.r * k;
      d.g = s.g * opacity + d.g * k;
      d.b = s.b * opacity + d.b * k;
      d.a = a + d.a * k;
    }
  }
}

void Canvas::draw_scaled(const Canvas& src, double dx, double dy, double scale, float opacity) {
  // Each target pixel averages the source pixels under it (box filter), so shrinking stays
  // smooth; bilinear when growing.
  int tx0 = std::max(0, static_cast<int>(std::floor(dx)));
  int ty0 = std::max(0, static_cast<int>(std::floor(dy)));
  int tx1 = std::min(w_, static_cast<int>(std::ceil(dx + src.w_ * scale)));
  int ty1 = std::min(h_, static_cast<int>(std::ceil(dy + src.h_ * scale)));
  double inv = 1.0 / scale;
  for (int ty = ty0; ty < ty1; ++ty)
    for (int tx = tx0; tx < tx1; ++tx) {
      // Maps the target pixel back to a rectangle of source pixels. At scale 0.5 and offset 0,
      // target pixel 3 covers source 6 to 8. The scale must be positive.
      double sx0 = (tx - dx) * inv, sy0 = (ty - dy) * inv;
      double sx1 = sx0 + inv, sy1 = sy0 + inv;
      int ix0 = std::max(0, static_cast<int>(std::floor(sx0)));
      int iy0 = std::max(0, static_cast<int>(std::floor(sy0)));
      int ix1 = std::min(src.w_, static_cast<int>(std::ceil(sx1)));
      int iy1 = std::min(src.h_, static_cast<int>(std::ceil(sy1)));
      Px sum;
      for (int iy = iy0; iy < iy1; ++iy) {
        // Weights each source pixel by how much of it lies under the rectangle, so partly covered
        // rows and columns count in proportion.
        double wy = std::min<double>(iy + 1, sy1) - std::max<double>(iy, sy0);
        for (int ix = ix0; ix < ix1; ++ix) {
          double wx = std::min<double>(ix + 1, sx1) - std::max<double>(ix, sx0);
          double wgt = wx * wy;
          if (wgt <= 0) continue;
          const Px& s = src.at(ix, iy);
          sum.r += static_cast<float>(s.r * wgt);
          sum.g += static_cast<float>(s.g * wgt);
          sum.b += static_cast<float>(s.b * wgt);
          sum.a += static_cast<float>(s.a * wgt);
        }
      }
      // Divides by the whole rectangle, not just the part that met the source, so target pixels
      // hanging over the picture's border come out partly transparent.
      double area = inv * inv;
      float k = static_cast<float>(opacity / area);
      float a = sum.a * k;
      if (a <= 0) continue;
      Px& d = at(tx, ty);
      float keep = 1 - std::min(1.f, a);
      d.r = sum.r * k + d.r * keep;
      d.g = sum.g * k + d.g * keep;
      d.b = sum.b * k + d.b * keep;
      d.a = std::min(1.f, a) + d.a * keep;
    }
}

void Canvas::blur(int radius) {
  // Three-times-two box passes (a near-Gaussian); outside the canvas counts as clear.
  if (radius <= 0 || w_ == 0 || h_ == 0) return;
  std::vector<Px> tmp(px_.size());
  const float inv = 1.f / (2 * radius + 1);
  // Keeps a running sum along each line, so the cost does not grow with the radius. step moves
  // along a line and line_step moves between lines, which lets the same code run over rows and
  // columns.
  auto pass = [&](const std::vector<Px>& from, std::vector<Px>& to, int n, int lines, std::size_t step,
                  std::size_t line_step) {
    for (int l = 0; l < lines; ++l) {
      const std::size_t base = static_cast<std::size_t>(l) * line_step;
      float r = 0, g = 0, b = 0, a = 0;
      // Preloads the first radius pixels; the loop below adds the one that completes the window
      // for i = 0.
      for (int i = 0; i < std::min(radius, n); ++i) {
        const Px& p = from[base + i * step];
        r += p.r, g += p.g, b += p.b, a += p.a;
      }
      for (int i = 0; i < n; ++i) {
        // With radius 2, i = 3 adds pixel 5 and drops pixel 0, leaving 1 to 5. Repeated adding and
        // subtracting can round slightly below zero, hence the max when storing.
        int in = i + radius, out = i - radius - 1;
        if (in < n) {
          const Px& p = from[base + in * step];
          r += p.r, g += p.g, b += p.b, a += p.a;
        }
        if (out >= 0) {
          const Px& p = from[base + out * step];
          r -= p.r, g -= p.g, b -= p.b, a -= p.a;
        }
        to[base + i * step] =
            Px{std::max(0.f, r * inv), std::max(0.f, g * inv), std::max(0.f, b * inv), std::max(0.f, a * inv)};
      }
    }
  };
  // Each round goes across into tmp and then down into px_, so the result ends in px_. The second
  // round turns the flat box into a smoother falloff.
  for (int i = 0; i < 2; ++i) {
    pass(px_, tmp, w_, h_, 1, static_cast<std::size_t>(w_));
    pass(tmp, px_, h_, w_, static_cast<std::size_t>(w_), 1);
  }
}

Canvas Canvas::tinted(Col c) const {
  Canvas out = *this;
  for (Px& p : out.px_) {
    // Colour is scaled by the tint's alpha as well as its channel, which keeps the pixels
    // premultiplied.
    p.r *= c.r * c.a;
    p.g *= c.g * c.a;
    p.b *= c.b * c.a;
    p.a *= c.a;
  }
  return out;
}

Canvas Canvas::silhouette(Col c) const {
  Canvas out = *this;
  for (Px& p : out.px_) {
    float a = p.a * c.a;
    p = Px{c.r * a, c.g * a, c.b * a, a};
  }
  return out;
}

Image Canvas::to_image() const {
  Image img(w_, h_);
  for (std::size_t i = 0; i < px_.size(); ++i) {
    const Px& p = px_[i];
    float a = std::min(p.a, 1.f);
    if (a <= 0.f) continue;
    // Undoes the premultiplication and scales to bytes in one factor. A red of 0.25 at alpha 0.5
    // gives k = 510 and 127.5, stored as 128. Clear pixels are skipped above, which avoids
    // dividing by zero.
    float k = 255.f / a;
    auto ch = [k](float v) { return static_cast<int>(std::min(255.f, std::max(0.f, v * k)) + 0.5f); };
    img.pixels[i] = rgba(ch(p.r), ch(p.g), ch(p.b), static_cast<int>(a * 255.f + 0.5f));
  }
  return img;
}

Canvas Canvas::from_image(const Image& img) {
  Canvas c(img.width, img.height);
  for (std::size_t i = 0; i < img.pixels.size(); ++i) {
    std::uint32_t p = img.pixels[i];
    // Alpha sits in the top byte and red in the lowest. Colours are multiplied by alpha here, so
    // colour stored under fully clear pixels is lost.
    float a = (p >> 24) / 255.f;
    c.px_[i] = Px{(p & 255) / 255.f * a, ((p >> 8) & 255) / 255.f * a, ((p >> 16) & 255) / 255.f * a, a};
  }
  return c;
}

void Canvas::draw_sprite(const Canvas& src, double ox, double oy, double x, double y, double xscale, double yscale,
                         double degrees, Col tint) {
  if (xscale == 0 || yscale == 0 || src.w_ == 0) return;
  // Shrinking a lot first goes through the box filter, so small icons stay smooth.
  double shrink = std::min(std::abs(xscale), std::abs(yscale));
  if (shrink < 0.6) {
    // The spare pixel leaves room for the rounded-up size. The second call has its smaller scale
    // at exactly 1 in magnitude, so it does not shrink again: scales 0.25 and -0.5 become 1 and
    // -2. Signs survive, and the origin shrinks with the picture.
    Canvas small(static_cast<int>(std::ceil(src.w_ * shrink)) + 1, static_cast<int>(std::ceil(src.h_ * shrink)) + 1);
    small.draw_scaled(src, 0, 0, shrink);
    draw_sprite(small, ox * shrink, oy * shrink, x, y, xscale / shrink, yscale / shrink, degrees, tint);
    return;
  }
  double s = std::sin(degrees * kDeg), k = std::cos(degrees * kDeg);
  // Screen = (x, y) + R(-angle on screen) * S * (p - origin); y grows downward, so a
  // counter-clockwise turn uses -sin for the screen's y.
  auto to_screen = [&](double px, double py) {
    double u = (px - ox) * xscale, v = (py - oy) * yscale;
    return Vec{x + u * k + v * s, y - u * s + v * k};
  };
  // The turned corners only limit which target pixels are visited; mirrored scales are handled by
  // taking the minimum and maximum.
  Vec corners[4] = {to_screen(0, 0), to_screen(src.w_, 0), to_screen(src.w_, src.h_), to_screen(0, src.h_)};
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (Vec c : corners) {
    x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
  }
  int bx0 = std::max(0, static_cast<int>(std::floor(x0))), by0 = std::max(0, static_cast<int>(std::floor(y0)));
  int bx1 = std::min(w_, static_cast<int>(std::ceil(x1))), by1 = std::min(h_, static_cast<int>(std::ceil(y1)));
  for (int ty = by0; ty < by1; ++ty)
    for (int tx = bx0; tx < bx1; ++tx) {
      double dx = tx + 0.5 - x, dy = ty + 0.5 - y;
      // The inverse of to_screen: undo the turn, then divide by the scales and add the origin. The
      // half pixels convert between pixel centres and indices, so an unturned, unscaled sprite at
      // whole positions is copied exactly.
      double u = dx * k - dy * s, v = dx * s + dy * k;
      double sx = u / xscale + ox - 0.5, sy = v / yscale + oy - 0.5;
      int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
      double fx = sx - ix, fy = sy - iy;
      Px acc;
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          int px = ix + i, py = iy + j;
          if (px < 0 || py < 0 || px >= src.w_ || py >= src.h_) continue;
          float wgt = static_cast<float>((i ? fx : 1 - fx) * (j ? fy : 1 - fy));
          const Px& p = src.at(px, py);
          acc.r += p.r * wgt, acc.g += p.g * wgt, acc.b += p.b * wgt, acc.a += p.a * wgt;
        }
      float a = acc.a * tint.a;
      if (a <= 0) continue;
      Px& d = at(tx, ty);
      float keep = 1 - a;
      // acc is premultiplied, so the tint's alpha must scale the colour along with a.
      d.r = acc.r * tint.r * tint.a + d.r * keep;
      d.g = acc.g * tint.g * tint.a + d.g * keep;
      d.b = acc.b * tint.b * tint.a + d.b * keep;
      d.a = a + d.a * keep;
    }
}

}  // namespace isles::art
