// Where each instance stands: its mask placed at a position, its box, and its entry in the
// broad-phase grid, refreshed when its position, scale, angle, picture or mask change.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/world.h"

namespace isles {

namespace {
constexpr double kGridMargin = 2048;
}  // namespace

void World::reset_grid(double right, double bottom) {
  grid_.reset(-kGridMargin, -kGridMargin, right + kGridMargin, bottom + kGridMargin);
}

const Mask* World::mask_of(const Instance& inst, const Sprite*& sprite) const {
  int index = inst.mask_index != kNoSprite ? inst.mask_index : inst.sprite_index;
  sprite = sprites().get(index);
  if (!sprite || sprite->mask.shapes.empty()) return nullptr;
  return &sprite->mask;
}

void World::compute_placed(const Instance& inst, double x, double y, PlacedMask& out) const {
  // The box worked out when the footprint was refreshed is the same bits as working it out
  // again, while every input is the same bits (not merely equal: zeros keep their signs).
  const auto& f = inst.footprint_;
  if (f.in_grid && footprint_current(inst, x, y) && f.pictures == sprites().generation()) {
    out.polygons.clear();
    if (!f.has_mask) {
      out.empty = true;
      return;
    }
    out.empty = false;
    out.box = {f.left, f.top, f.right, f.bottom};
    out.is_box = f.is_box;
    if (out.is_box) return;
    const Sprite* sprite = nullptr;
    const Mask* mask = mask_of(inst, sprite);
    place_polygons(*sprite, *mask, {x, y, inst.image_xscale, inst.image_yscale, inst.image_angle}, out);
    return;
  }
  const Sprite* sprite = nullptr;
  const Mask* mask = mask_of(inst, sprite);
  if (!mask) {
    out.empty = true;
    out.polygons.clear();
    return;
  }
  place_mask(*sprite, *mask, {x, y, inst.image_xscale, inst.image_yscale, inst.image_angle}, out);
}

bool World::box_of(const Instance& inst, Aabb& out) const {
  const Sprite* sprite = nullptr;
  const Mask* mask = mask_of(inst, sprite);
  if (!mask) return false;
  return mask_box(*sprite, *mask, {inst.x, inst.y, inst.image_xscale, inst.image_yscale, inst.image_angle}, out);
}

Aabb World::footprint_box(const Instance& i) const {
  const auto& f = i.footprint_;
  return {f.left, f.top, f.right, f.bottom};
}

void World::refresh_changed(Instance& inst) {
  auto& f = inst.footprint_;
  auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  const std::uint64_t pictures = sprites().generation();
  // The picture's part (which sprite's mask, whether it is a rectangle, its corners) stands
  // while the picture, the mask and the bank do.
  const bool same_picture =
      f.in_grid && f.sprite == inst.sprite_index && f.mask == inst.mask_index && f.pictures == pictures;
  // Whether the mask is tested as its box depends on the mask and the angle alone.
  const bool same_shape = same_picture && bits(f.angle) == bits(inst.image_angle);
  // A move alone keeps a rectangle's box terms.
  const bool moved_only = same_shape && f.has_terms && bits(f.xs) == bits(inst.image_xscale) &&
                          bits(f.ys) == bits(inst.image_yscale);
  f.x = inst.x;
  f.y = inst.y;
  Aabb box;
  if (moved_only && f.terms.box_at(inst.x, inst.y, box)) {
    f.left = box.left;
    f.top = box.top;
    f.right = box.right;
    f.bottom = box.bottom;
    grid_.update(&inst, box);
    return;
  }
  if (!same_picture) {
    f.sprite = inst.sprite_index;
    f.mask = inst.mask_index;
    f.pictures = pictures;
    const Sprite* sprite = nullptr;
    const Mask* mask = mask_of(inst, sprite);
    f.picture = mask ? sprite : nullptr;
    f.rect = mask && rect_corners(*sprite, *mask, f.corners);
  }
  f.xs = inst.image_xscale;
  f.ys = inst.image_yscale;
  f.angle = inst.image_angle;
  box = {inst.x, inst.y, inst.x, inst.y};
  const Placement at{inst.x, inst.y, inst.image_xscale, inst.image_yscale, inst.image_angle};
  f.has_terms = f.rect && rect_box_terms(f.corners, at.xscale, at.yscale, at.angle, f.terms);
  f.has_mask = f.picture && ((f.has_terms && f.terms.box_at(at.x, at.y, box)) ||
                             mask_box(*f.picture, f.picture->mask, at, box));
  if (!f.has_mask) box = {inst.x, inst.y, inst.x, inst.y};
  if (!same_shape) f.is_box = f.has_mask && f.rect && right_turn(inst.image_angle);
  f.left = box.left;
  f.top = box.top;
  f.right = box.right;
  f.bottom = box.bottom;
  f.in_grid = true;
  grid_.update(&inst, box);
}

void World::sync_footprints() {
  for (Instance* i : active_list()) refresh(*i);
}

void World::candidates(const Aabb& box, std::vector<Instance*>& out) const {
  // In creation order, so every query answers the same way on every run.
  out.clear();
  grid_.query(box, out);
  std::sort(out.begin(), out.end(), created_before);
}

}  // namespace isles
