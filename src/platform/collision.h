#pragma once
// Collision shapes in room space: masks put at an instance's place, scale and angle, their
// bounding boxes, and the strict overlap test (touching edges do not overlap).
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
// The polygons of a placed mask that is no box, its box and `empty` already set.
void place_polygons(const Sprite& sprite, const Mask& mask, const Placement& at, PlacedMask& out);
// The box only, without building polygons (the broad phase needs no more).
bool mask_box(const Sprite& sprite, const Mask& mask, const Placement& at, Aabb& out);

// What a single rectangle's box is made of apart from its place, so that a move alone finds
// the box again with a few additions. Each side is (x + a) + b, as the corners' own
// arithmetic has it: left = (x + left_a) + left_b, top = (y - top_a) + top_b, and so on.
struct RectBoxTerms {
  double left_a = 0, left_b = 0, right_a = 0, right_b = 0;
  double top_a = 0, top_b = 0, bottom_a = 0, bottom_b = 0;
  // The box put at (x, y): the same bits as mask_box there, or false where that cannot be
  // promised (a position that is not finite, a side that is zero, whose sign would depend on
  // the corners' order).
  bool box_at(double x, double y, Aabb& out) const {
    if (x - x != 0.0 || y - y != 0.0) return false;
    Aabb b{x + left_a + left_b, y - top_a + top_b, x + right_a + right_b, y - bottom_a + bottom_b};
    if (!((b.left != 0.0) & (b.top != 0.0) & (b.right != 0.0) & (b.bottom != 0.0))) return false;
    out = b;
    return true;
  }
};
// The terms of a mask that is a single rectangle at that scale and angle; false for other
// masks and when a term is not finite.
bool rect_box_terms(const Sprite& sprite, const Mask& mask, double xscale, double yscale, double angle,
                    RectBoxTerms& out);

bool masks_overlap(const PlacedMask& a, const PlacedMask& b);
bool mask_contains(const PlacedMask& m, double x, double y);
// Distance between the boxes, 0 when they touch or overlap.
double box_distance(const Aabb& a, const Aabb& b);

}  // namespace isles
