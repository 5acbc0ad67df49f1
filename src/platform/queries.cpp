// The collision queries: free places, meetings at a place, the instance at a point or over
// a rectangle, and distances. They test current positions; the grid only picks candidates.
#include <algorithm>

#include "platform/world.h"

namespace isles {

bool World::place_free(const Instance& who, double x, double y) const {
  PlacedMask me;
  compute_placed(who, x, y, me);
  if (me.empty) return true;
  PlacedMask other;
  // Any order, and the first solid met answers: the answer is yes or no.
  return !grid_.any(me.box, [&](Instance* i) {
    if (i == &who || !i->active_ || i->destroyed_ || !i->solid) return false;
    compute_placed(*i, i->x, i->y, other);
    return masks_overlap(me, other);
  });
}

Instance* World::instance_place(const Instance& who, double x, double y, int kind) const {
  PlacedMask me;
  compute_placed(who, x, y, me);
  if (me.empty) return nullptr;
  std::vector<Instance*>& found = query_scratch_;
  found.clear();
  grid_.query(me.box, found);
  // The answer is the first in creation order of those that meet it.
  PlacedMask other;
  Instance* best = nullptr;
  for (Instance* i : found) {
    if (i == &who || !i->active_ || i->destroyed_ || !kinds().is_a(i->kind, kind)) continue;
    if (best && created_before(best, i)) continue;
    compute_placed(*i, i->x, i->y, other);
    if (masks_overlap(me, other)) best = i;
  }
  return best;
}

bool World::point_in(const Instance& inst, double x, double y) const {
  // A point outside the box of a current footprint lies outside the mask, and a footprint
  // without a mask holds no point: no polygons need placing to say so.
  const auto& f = inst.footprint_;
  if (f.in_grid && footprint_current(inst, inst.x, inst.y) && f.pictures == sprites().generation() &&
      (!f.has_mask || !Aabb{f.left, f.top, f.right, f.bottom}.contains(x, y)))
    return false;
  PlacedMask m;
  compute_placed(inst, inst.x, inst.y, m);
  return mask_contains(m, x, y);
}

Instance* World::instance_position(double x, double y, int kind) const {
  std::vector<Instance*>& found = query_scratch_;
  found.clear();
  grid_.query({x, y, x, y}, found);
  Instance* best = nullptr;
  for (Instance* i : found) {
    if (!i->active_ || i->destroyed_ || !kinds().is_a(i->kind, kind)) continue;
    if (best && created_before(best, i)) continue;
    if (point_in(*i, x, y)) best = i;
  }
  return best;
}

double World::distance_to_object(const Instance& who, int kind) const {
  Aabb mine;
  if (!box_of(who, mine)) mine = {who.x, who.y, who.x, who.y};
  double best = kNoDistance;
  bool any = false;
  for (int k : kinds().family(kind))
    for (Instance* i : index_.of_kind(k)) {
      if (i == &who || !i->active_ || i->destroyed_) continue;
      Aabb theirs;
      if (!box_of(*i, theirs)) theirs = {i->x, i->y, i->x, i->y};
      double d = box_distance(mine, theirs);
      if (!any || d < best) best = d;
      any = true;
    }
  return best;
}

Instance* World::collision_rectangle(double x1, double y1, double x2, double y2, int kind,
                                     const Instance* except) const {
  PlacedMask rect;
  rect.empty = false;
  rect.is_box = true;
  rect.box = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  std::vector<Instance*>& found = query_scratch_;
  found.clear();
  grid_.query(rect.box, found);
  PlacedMask other;
  Instance* best = nullptr;
  for (Instance* i : found) {
    if (i == except || !i->active_ || i->destroyed_ || !kinds().is_a(i->kind, kind)) continue;
    if (best && created_before(best, i)) continue;
    compute_placed(*i, i->x, i->y, other);
    if (masks_overlap(rect, other)) best = i;
  }
  return best;
}

}  // namespace isles
