// Putting instances to sleep and waking them: one by one, by kind, all, and by region
// (through the grid when waking inside a region, so the cost follows the region).
#include "platform/world.h"

namespace isles {

namespace {
template <class Box>
bool box_meets(const Box& b, double l, double t, double r, double btm) {
  return b.left <= r && b.right >= l && b.top <= btm && b.bottom >= t;
}
}  // namespace

void World::deactivate(Instance& inst) {
  if (!inst.active_ || inst.destroyed_) return;
  index_.deactivate(inst);
  inst.pointer_over_ = false;
}

void World::deactivate_kind(int kind) {
  for (Instance* i : all_of(kind)) deactivate(*i);
}

void World::activate_all() { index_.wake_all(); }

void World::activate_region(double left, double top, double width, double height, bool inside) {
  double right = left + width, bottom = top + height;
  auto wake = [&](Instance* i) {
    if (i->active_ || i->destroyed_) return;
    if (box_meets(i->footprint_, left, top, right, bottom) != inside) return;
    index_.wake(*i);
  };
  if (inside) {
    grid_.any({left, top, right, bottom}, [&](Instance* i) {
      wake(i);
      return false;
    });
  } else {
    for (const auto& p : index_.owned()) wake(p.get());
  }
}

void World::deactivate_region(double left, double top, double width, double height, bool inside,
                              const Instance* except) {
  double right = left + width, bottom = top + height;
  // One pass over the active list: each box is brought up to date, in the box pass's order,
  // and tested at once (putting one instance to sleep changes no other's box).
  for (Instance* i : active_list()) {
    refresh(*i);
    if (i == except || !i->active_) continue;
    if (box_meets(i->footprint_, left, top, right, bottom) == inside) deactivate(*i);
  }
}

}  // namespace isles
