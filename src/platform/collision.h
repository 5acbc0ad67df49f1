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

bool masks_overlap(const PlacedMask& a, const PlacedMask& b);
bool mask_contains(const PlacedMask& m, double x, double y);
// Distance between the boxes, 0 when they touch or overlap.
double box_distance(const Aabb& a, const Aabb& b);

}  // namespace isles
