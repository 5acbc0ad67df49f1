// Putting instances to sleep and waking them: one by one, by kind, all, and by region
// (through the grid when waking inside a region, over what the region gained since the last
// such waking, so the cost follows what changed).
#include <cstddef>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/world.h"

namespace isles {

namespace {
template <class Box>
bool box_meets(const Box& b, double l, double t, double r, double btm) {
  return b.left <= r && b.right >= l && b.top <= btm && b.bottom >= t;
}

// The same test two sides at a time, for the pass over every awake box: (left, top) against
// the far corner and (right, bottom) against the near one. Ordered comparisons, so a NaN
// side fails as it does above.
class RegionTest {
 public:
  RegionTest(double l, double t, double r, double btm) : l_(l), t_(t), r_(r), b_(btm) {}
  template <class Box>
  bool meets(const Box& b) const {
#ifdef __SSE2__
    static_assert(offsetof(Box, top) == offsetof(Box, left) + sizeof(double) &&
                  offsetof(Box, right) == offsetof(Box, left) + 2 * sizeof(double) &&
                  offsetof(Box, bottom) == offsetof(Box, left) + 3 * sizeof(double));
    const __m128d lt = _mm_loadu_pd(&b.left), rb = _mm_loadu_pd(&b.right);
    const __m128d ok = _mm_and_pd(_mm_cmple_pd(lt, _mm_set_pd(b_, r_)), _mm_cmpge_pd(rb, _mm_set_pd(t_, l_)));
    return _mm_movemask_pd(ok) == 3;
#else
    return box_meets(b, l_, t_, r_, b_);
#endif
  }

 private:
  double l_, t_, r_, b_;
};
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
  if (!inside) {
    for (const auto& p : index_.owned()) wake(p.get());
    return;
  }
  auto walk = [&](double l, double t, double r, double b) {
    grid_.any({l, t, r, b}, [&](Instance* i) {
      wake(i);
      return false;
    });
  };
  // Whatever slept inside the last rectangle woke then; what slept since is listed. So only
  // the strips of this rectangle outside the last one are walked, and the listed tested: a
  // box that meets this rectangle and not the last one has a point in one of the strips.
  InstanceIndex::WokenOver& last = index_.woken_over();
  const bool numbers = left == left && top == top && right == right && bottom == bottom;
  const bool follows = numbers && last.valid && last.generation == index_.generation() && last.left <= right &&
                       last.right >= left && last.top <= bottom && last.bottom >= top;
  if (follows) {
    for (const InstanceIndex::Slept& s : index_.slept())
      if (s.inst->footprint_.in_grid) wake(s.inst);  // as the grid would find it
    if (left < last.left) walk(left, top, last.left, bottom);
    if (right > last.right) walk(last.right, top, right, bottom);
    if (top < last.top) walk(left, top, right, last.top);
    if (bottom > last.bottom) walk(left, last.bottom, right, bottom);
  } else {
    walk(left, top, right, bottom);
  }
  index_.forget_slept_before(index_.frames_reclaimed());
  last = {numbers, index_.generation(), left, top, right, bottom};
}

void World::deactivate_region(double left, double top, double width, double height, bool inside,
                              const Instance* except) {
  double right = left + width, bottom = top + height;
  // One pass over the active list: each box is brought up to date, in the box pass's order,
  // and tested at once (putting one instance to sleep changes no other's box).
  const RegionTest region(left, top, right, bottom);
  for (Instance* i : active_list()) {
    refresh(*i);
    if (i == except || !i->active_) continue;
    if (region.meets(i->footprint_) == inside) deactivate(*i);
  }
}

}  // namespace isles
