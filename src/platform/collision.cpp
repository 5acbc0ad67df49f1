#include "platform/collision.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/math.h"

namespace isles {

bool Aabb::overlaps(const Aabb& o) const {
  return left < o.right - kEpsilon && o.left < right - kEpsilon && top < o.bottom - kEpsilon &&
         o.top < bottom - kEpsilon;
}

bool Aabb::contains(double x, double y) const {
  return x >= left - kEpsilon && x < right - kEpsilon && y >= top - kEpsilon && y < bottom - kEpsilon;
}

namespace {

bool shape_is_rect(const ConvexShape& s) {
  if (s.points.size() != 4) return false;
  const auto& p = s.points;
  return (p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) ||
         (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y);
}

Point transform(const Point& p, const Sprite& s, const Placement& at, double c, double sn) {
  double px = (p.x - s.xorigin) * at.xscale;
  double py = (p.y - s.yorigin) * at.yscale;
  // Counter-clockwise on screen with y pointing down.
  return {at.x + px * c + py * sn, at.y - px * sn + py * c};
}

void grow(Aabb& b, const Point& p, bool first) {
  if (first) {
    b = {p.x, p.y, p.x, p.y};
    return;
  }
  b.left = std::min(b.left, p.x);
  b.right = std::max(b.right, p.x);
  b.top = std::min(b.top, p.y);
  b.bottom = std::max(b.bottom, p.y);
}

// Projects a polygon on an axis.
void project(const std::vector<Point>& poly, double ax, double ay, double& lo, double& hi) {
  lo = hi = poly[0].x * ax + poly[0].y * ay;
  for (std::size_t i = 1; i < poly.size(); ++i) {
    double d = poly[i].x * ax + poly[i].y * ay;
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}

// True when some edge normal of `a` separates the two (touching counts as separated).
bool separated_by_edges_of(const std::vector<Point>& a, const std::vector<Point>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Point& p = a[i];
    const Point& q = a[(i + 1) % a.size()];
    double ax = -(q.y - p.y), ay = q.x - p.x;
    double len = std::hypot(ax, ay);
    if (len <= 0) continue;
    ax /= len;
    ay /= len;
    double alo, ahi, blo, bhi;
    project(a, ax, ay, alo, ahi);
    project(b, ax, ay, blo, bhi);
    if (ahi <= blo + kEpsilon || bhi <= alo + kEpsilon) return true;
  }
  return false;
}

bool polygons_overlap(const std::vector<Point>& a, const std::vector<Point>& b) {
  return !separated_by_edges_of(a, b) && !separated_by_edges_of(b, a);
}

std::vector<Point> box_polygon(const Aabb& b) {
  return {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
}

bool polygon_contains(const std::vector<Point>& poly, double x, double y) {
  // Inside when on the same side of every edge (either winding).
  int sign_seen = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Point& p = poly[i];
    const Point& q = poly[(i + 1) % poly.size()];
    double cross = (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    if (std::fabs(cross) <= kEpsilon) return false;  // on an edge: not strictly inside
    int s = cross > 0 ? 1 : -1;
    if (sign_seen == 0)
      sign_seen = s;
    else if (s != sign_seen)
      return false;
  }
  return true;
}

// The cosine and sine of a turn in degrees (dcos, dsin). Turned pictures come back to the
// same few angles (particles that spin by a fixed step, pictures that keep their turn), so
// the last answers are kept by the angle's bits: the same bits give the same results.
struct TurnEntry {
  std::uint64_t bits = 0;
  bool filled = false;
  double c = 0, sn = 0;
};
constexpr int kTurnEntries = 256;
thread_local std::array<TurnEntry, kTurnEntries> turn_memo;

[[gnu::noinline]] void work_out_turn(TurnEntry& e, std::uint64_t bits, double angle) {
  e.bits = bits;
  e.filled = true;
  e.c = dcos(angle);
  e.sn = dsin(angle);
}

inline void turn_of(double angle, double& c, double& sn) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(angle);
  TurnEntry& e = turn_memo[(bits * 0x9E3779B97F4A7C15ull) >> 56];
  static_assert(kTurnEntries == 1 << (64 - 56));
  if (!e.filled || e.bits != bits) [[unlikely]]
    work_out_turn(e, bits, angle);
  c = e.c;
  sn = e.sn;
}

// The corner loop with x and y side by side. Each lane does what transform does for its
// axis: x is (at.x + px * c) + py * sn and y is (at.y + px * -sn) + py * c, which is
// at.y - px * sn to the bit unless sn is NaN (a NaN's sign would turn), so the caller
// keeps a turn that is not finite out. The least and greatest are chosen as grow chooses.
bool corner_box(const Sprite& sprite, const Mask& mask, const Placement& at, double c, double sn, Aabb& out) {
  using Two = double __attribute__((vector_size(16)));
  const Two origin = {sprite.xorigin, sprite.yorigin}, scale = {at.xscale, at.yscale};
  const Two place = {at.x, at.y}, cs = {c, -sn}, sc = {sn, c};
  auto corner = [&](const Point& p) {
    const Two d = (Two{p.x, p.y} - origin) * scale;
    const Two px = {d[0], d[0]}, py = {d[1], d[1]};
    return (place + px * cs) + py * sc;
  };
  bool first = true;
  Two lo = {}, hi = {};
  for (const ConvexShape& shape : mask.shapes)
    for (const Point& p : shape.points) {
      const Two q = corner(p);
      if (first) {
        lo = hi = q;
        first = false;
        continue;
      }
      lo = q < lo ? q : lo;
      hi = hi < q ? q : hi;
    }
  if (first) return false;
  std::memcpy(&out.left, &lo, sizeof lo);  // left, top
  std::memcpy(&out.right, &hi, sizeof hi);  // right, bottom
  return true;
}

}  // namespace

bool mask_box(const Sprite& sprite, const Mask& mask, const Placement& at, Aabb& out) {
  if (mask.shapes.empty()) return false;
  RectBoxTerms terms;
  if (rect_box_terms(sprite, mask, at.xscale, at.yscale, at.angle, terms) && terms.box_at(at.x, at.y, out))
    return true;
  // Unturned, the constants are the bits dcos and dsin give there, exactly 1 and 0.
  double c = 1.0, sn = 0.0;
  if (at.angle != 0.0) turn_of(at.angle, c, sn);
  if (c - c == 0.0 && sn - sn == 0.0) [[likely]]
    return corner_box(sprite, mask, at, c, sn, out);
  bool first = true;
  for (const ConvexShape& shape : mask.shapes)
    for (const Point& p : shape.points) {
      grow(out, transform(p, sprite, at, c, sn), first);
      first = false;
    }
  return !first;
}

bool rect_corners(const Sprite& sprite, const Mask& mask, RectCorners& out) {
  if (mask.shapes.size() != 1 || !shape_is_rect(mask.shapes[0])) return false;
  const Point& p0 = mask.shapes[0].points[0];
  const Point& p2 = mask.shapes[0].points[2];  // the corner facing p0
  out = {p0.x - sprite.xorigin, p2.x - sprite.xorigin, p0.y - sprite.yorigin, p2.y - sprite.yorigin};
  return true;
}

bool rect_box_terms(const Sprite& sprite, const Mask& mask, double xscale, double yscale, double angle,
                    RectBoxTerms& out) {
  RectCorners corners;
  return rect_corners(sprite, mask, corners) && rect_box_terms(corners, xscale, yscale, angle, out);
}

// Each corner's room x is (x + px * c) + py * sn, and rounding keeps every step monotone, so
// the least over the four corners is the one made of the least px * c and the least py * sn,
// the two corners facing each other giving both values of px and of py: the same value as the
// corner-by-corner minimum. Values equal as reals have the same bits unless they are zeros
// (box_at leaves those out). With every term finite no corner is NaN (an infinity can only
// come from the sum, and then meets finite terms alone), so the minima are the true ones.
bool rect_box_terms(const RectCorners& corners, double xscale, double yscale, double angle, RectBoxTerms& out) {
  using Two = RectBoxTerms::Two;
  // The unturned constants as mask_box's own corner loop has them.
  double c = 1.0, sn = 0.0;
  if (angle != 0.0) turn_of(angle, c, sn);
  const double pxa = corners.xa * xscale, pxb = corners.xb * xscale;
  const double pya = corners.ya * yscale, pyb = corners.yb * yscale;
  // The terms of the room x and y in pairs: {px * c, -(px * sn)} and {py * sn, py * c}
  // (a product with a negated factor is the negated product, to the bit).
  const Two cs = {c, -sn}, sc = {sn, c};
  const Two a = pxa * cs, b = pxb * cs, ca = pya * sc, cb = pyb * sc;
  const Two all = (a - a) + (b - b) + (ca - ca) + (cb - cb);
  if (!(all[0] == 0.0 && all[1] == 0.0)) return false;  // an infinity or a NaN among them
  // As std::min and std::max choose between equal values: min(p, q) is q < p ? q : p, and
  // max(p, q) is p < q ? q : p. The least of negated values is the negated greatest.
  const Two lo_a = b < a ? b : a, hi_a = a < b ? b : a;
  const Two lo_b = cb < ca ? cb : ca, hi_b = ca < cb ? cb : ca;
  std::memcpy(out.lo_a, &lo_a, sizeof lo_a);
  std::memcpy(out.hi_a, &hi_a, sizeof hi_a);
  std::memcpy(out.lo_b, &lo_b, sizeof lo_b);
  std::memcpy(out.hi_b, &hi_b, sizeof hi_b);
  return true;
}

bool mask_is_box(const Mask& mask, double angle) {
  return mask.shapes.size() == 1 && shape_is_rect(mask.shapes[0]) && right_turn(angle);
}

bool right_turn(double angle) {
  // fmod gives a magnitude below 90 back as it is, which is 0 only for 0 itself.
  double turn = std::fabs(angle);
  if (turn < 90.0) return turn == 0.0;
  // A multiple of 90 divided by 90 gives its whole quotient exactly, so a quotient with a
  // fraction rules it out.
  if (turn < 0x1p60) {
    double q = turn / 90.0;
    if (static_cast<double>(static_cast<long long>(q)) != q) return false;
  }
  return std::fmod(turn, 90.0) == 0.0;
}

void place_polygons(const Sprite& sprite, const Mask& mask, const Placement& at, PlacedMask& out) {
  double c, sn;
  turn_of(at.angle, c, sn);
  out.polygons.reserve(mask.shapes.size());
  for (const ConvexShape& shape : mask.shapes) {
    if (shape.points.size() < 3) continue;
    std::vector<Point> poly;
    poly.reserve(shape.points.size());
    for (const Point& p : shape.points) poly.push_back(transform(p, sprite, at, c, sn));
    out.polygons.push_back(std::move(poly));
  }
}

void place_mask(const Sprite& sprite, const Mask& mask, const Placement& at, PlacedMask& out) {
  out.polygons.clear();
  out.empty = !mask_box(sprite, mask, at, out.box);
  if (out.empty) return;
  out.is_box = mask_is_box(mask, at.angle);
  if (out.is_box) return;
  place_polygons(sprite, mask, at, out);
}

bool masks_overlap(const PlacedMask& a, const PlacedMask& b) {
  if (a.empty || b.empty || !a.box.overlaps(b.box)) return false;
  if (a.is_box && b.is_box) return true;
  const std::vector<std::vector<Point>> abox{box_polygon(a.box)};
  const std::vector<std::vector<Point>> bbox{box_polygon(b.box)};
  const auto& pa = a.is_box ? abox : a.polygons;
  const auto& pb = b.is_box ? bbox : b.polygons;
  for (const auto& x : pa)
    for (const auto& y : pb)
      if (polygons_overlap(x, y)) return true;
  return false;
}

bool mask_contains(const PlacedMask& m, double x, double y) {
  if (m.empty || !m.box.contains(x, y)) return false;
  if (m.is_box) return true;
  for (const auto& poly : m.polygons)
    if (polygon_contains(poly, x, y)) return true;
  return false;
}

double box_distance(const Aabb& a, const Aabb& b) {
  double dx = std::max({0.0, a.left - b.right, b.left - a.right});
  double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
  return std::hypot(dx, dy);
}

}  // namespace isles
