#pragma once
// Collision shapes in room space: masks put at an instance's place, scale and angle, their
// bounding boxes, and the strict overlap test (touching edges do not overlap).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/image.h"

namespace isles {

struct Aabb {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool overlaps(const Aabb& o) const;       // strict: a shared edge is not an overlap
  bool contains(double x, double y) const;  // half-open: left/top inside, right/bottom outside
};

struct Placement {
  double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
};

// A mask put in the room. Axis-aligned single rectangles keep no polygon: their box is exact.
struct PlacedMask {
  Aabb box;
  bool empty = true;
  bool is_box = false;  // the box itself is the shape
  std::vector<std::vector<Point>> polygons;
};

void place_mask(const Sprite& sprite, const Mask& mask, const Placement& at, PlacedMask& out);
// Whether the mask put at `angle` is tested as its box: a single rectangle at a right angle.
bool mask_is_box(const Mask& mask, double angle);
// The angle's half of that: whether a single rectangle turned by it is its own box.
bool right_turn(double angle);
// The polygons of a placed mask that is no box, its box and `empty` already set.
void place_polygons(const Sprite& sprite, const Mask& mask, const Placement& at, PlacedMask& out);
// The box only, without building polygons (the broad phase needs no more).
bool mask_box(const Sprite& sprite, const Mask& mask, const Placement& at, Aabb& out);

// What a single rectangle's box is made of apart from its place, so that a move alone finds
// the box again with a few additions. Each side is (x + a) + b, as the corners' own
// arithmetic has it: left = (x + left_a) + left_b, top = (y - top_a) + top_b, and so on.
// The terms are kept in pairs, x then y, for both axes to be summed at once; the y terms
// that are taken away are kept with their signs turned (y - t is y + (-t) to the bit):
// lo_a = {left_a, -top_a}, lo_b = {left_b, top_b}, hi_a = {right_a, -bottom_a},
// hi_b = {right_b, bottom_b}.
struct RectBoxTerms {
  using Two = double __attribute__((vector_size(16)));
  double lo_a[2] = {}, lo_b[2] = {}, hi_a[2] = {}, hi_b[2] = {};
  static Two load(const double (&v)[2]) {
    Two t;
    std::memcpy(&t, v, sizeof t);
    return t;
  }
  // The box put at (x, y): the same bits as mask_box there, or false where that cannot be
  // promised (a position that is not finite, a side that is zero, whose sign would depend on
  // the corners' order).
  bool box_at(double x, double y, Aabb& out) const {
    const Two at = {x, y}, zero = {0.0, 0.0};
    const Two lo = (at + load(lo_a)) + load(lo_b), hi = (at + load(hi_a)) + load(hi_b);
    const auto fine = ((at - at) == zero) & (lo != zero) & (hi != zero);
    std::uint64_t lanes[2];
    std::memcpy(lanes, &fine, sizeof lanes);
    if ((lanes[0] & lanes[1]) == 0) return false;
    std::memcpy(&out.left, &lo, sizeof lo);  // left, top
    std::memcpy(&out.right, &hi, sizeof hi);  // right, bottom
    return true;
  }
};
static_assert(offsetof(Aabb, top) == offsetof(Aabb, left) + sizeof(double) &&
              offsetof(Aabb, bottom) == offsetof(Aabb, right) + sizeof(double));
// The terms of a mask that is a single rectangle at that scale and angle; false for other
// masks and when a term is not finite.
bool rect_box_terms(const Sprite& sprite, const Mask& mask, double xscale, double yscale, double angle,
                    RectBoxTerms& out);
// A single rectangle's two facing corners less the picture's origin: all that its terms
// take from the picture, so they can be kept while the picture stands.
struct RectCorners {
  double xa = 0, xb = 0, ya = 0, yb = 0;
};
// The corners when the mask is a single rectangle; false for other masks.
bool rect_corners(const Sprite& sprite, const Mask& mask, RectCorners& out);
// The same terms as rect_box_terms from the rectangle's corners.
bool rect_box_terms(const RectCorners& corners, double xscale, double yscale, double angle, RectBoxTerms& out);

bool masks_overlap(const PlacedMask& a, const PlacedMask& b);
bool mask_contains(const PlacedMask& m, double x, double y);
// Distance between the boxes, 0 when they touch or overlap.
double box_distance(const Aabb& a, const Aabb& b);

}  // namespace isles
