// The frame in its fixed order (docs/engine.md, "Frame"), the generic event phase, alarms
// and animation. Input, motion and contacts, the view and drawing have files of their own.
#include <cstdint>
#include <cstring>

#include "platform/audio.h"
#include "platform/world.h"

namespace isles {

namespace {
using Lanes = std::int32_t __attribute__((vector_size(16)));
static_assert(kAlarmCount % 4 == 0);
constexpr int kAlarmGroups = kAlarmCount / 4;

template <class Vector>
bool any_lane(Vector v) {
  std::uint64_t halves[2];
  std::memcpy(halves, &v, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

Lanes group(const std::array<int, kAlarmCount>& alarm, int g) {
  Lanes c;
  std::memcpy(&c, &alarm[4 * g], sizeof c);
  return c;
}

// False when no counter is above 0 (most instances have none). A counter above 0 less one
// has its sign bit clear; so has the least int less one, a true answer that costs nothing,
// as counting down then finds no counter running and changes none.
bool any_counting(const std::array<int, kAlarmCount>& alarm) {
  static_assert(kAlarmGroups == 3);
  using Unsigned = std::uint32_t __attribute__((vector_size(16)));
  auto less_one = [&](int g) { return reinterpret_cast<Unsigned>(group(alarm, g)) - 1u; };
  const Unsigned all = less_one(0) & less_one(1) & less_one(2);
  return any_lane(~all & 0x80000000u);
}

// Counts every counter above 0 down by one and clears those that reach 0 to -1, four at a
// time; answers one bit by index for those.
std::uint32_t count_down(std::array<int, kAlarmCount>& alarm) {
  std::uint32_t due = 0;
  for (int g = 0; g < kAlarmGroups; ++g) {
    Lanes c = group(alarm, g);
    Lanes counting = c > 0;  // -1 where the counter runs
    c += counting;
    Lanes ended = counting & (c == 0);
    c |= ended;  // 0 becomes -1
    std::memcpy(&alarm[4 * g], &c, sizeof c);
    if (any_lane(ended))
      for (int lane = 0; lane < 4; ++lane)
        if (ended[lane]) due |= 1u << (4 * g + lane);
  }
  return due;
}
}  // namespace

void World::phase(std::uint32_t event, void (Instance::*handler)(), bool sync) {
  // Boxes are refreshed after each handler for its own instance; a full pass here also
  // catches instances that one handler moved for another (in the same loop as the list).
  PhaseList phase_list(spare_list_);
  std::vector<Instance*>& list = phase_list.list;
  const KindRegistry& registry = kinds();
  phase_list.take(active_list(), [&](Instance* i) {
    if (sync) refresh(*i);
    return (registry.events(i->kind) & event) != 0;
  });
  for (Instance* i : list) {
    if (!i->active_ || i->destroyed_) continue;
    (i->*handler)();
    refresh(*i);
  }
}

void World::start(int room_index) {
  enter_room(room_index, true);
  // Entry of the first room runs the game-start events between the creation events and
  // the room's own code. A room change asked for during entry happens now.
  apply_pending();
}

void World::run_frame() {
  ++frame_;
  for (Instance* i : active_list()) {
    i->xprevious = i->x;
    i->yprevious = i->y;
  }
  phase(kEvBeginStep, &Instance::on_begin_step, true);
  run_alarms();
  dispatch_input();
  phase(kEvStep, &Instance::on_step, true);
  run_contacts(run_motion());
  phase(kEvEndStep, &Instance::on_end_step, true);
  advance_animation();
  update_view();
  run_draw();
  apply_pending();
  input_.end_frame();
  if (s_.audio) s_.audio->end_frame();
  index_.reclaim();
}

void World::run_alarms() {
  PhaseList phase_list(spare_list_);
  std::vector<Instance*>& list = phase_list.list;
  const std::vector<Instance*>& active = active_list();
  list.assign(active.begin(), active.end());
  for (Instance* i : list) {
    if (!i->active_ || i->destroyed_) continue;
    // Every alarm counts first, then the due ones run in index order: an alarm that one
    // handler arms first counts in the next frame, whatever its index. A due alarm is
    // cleared first, so its handler may arm it again.
    if (!any_counting(i->alarm)) continue;
    const std::uint32_t due = count_down(i->alarm);
    if (due == 0) continue;
    for (int a = 0; a < kAlarmCount; ++a) {
      if (!(due >> a & 1u) || i->alarm[a] > 0) continue;  // armed again by an earlier handler: that wins
      if (!i->active_ || i->destroyed_) break;
      i->on_alarm(a);
      refresh(*i);
    }
  }
}

void World::advance_animation() {
  // The frame counts by picture, worked out again when the pictures have changed (also by
  // an animation-end handler).
  const SpriteBank& bank = sprites();
  auto count_frames = [&] {
    if (frame_counts_generation_ == bank.generation() && frame_counts_.size() == static_cast<std::size_t>(bank.size()))
      return;
    frame_counts_.assign(static_cast<std::size_t>(bank.size()), 0);
    for (int s = 0; s < bank.size(); ++s)
      if (const Sprite* sprite = bank.get(s)) frame_counts_[static_cast<std::size_t>(s)] = sprite->frame_count();
    frame_counts_generation_ = bank.generation();
  };
  count_frames();
  // Advances the frame; true when the animation ended and the kind has a handler for it.
  auto advance = [&](Instance* i) {
    if (i->image_speed == 0) return false;
    // An unsigned index: a negative one is out of range too.
    const auto picture = static_cast<std::size_t>(static_cast<unsigned>(i->sprite_index));
    if (picture >= frame_counts_.size() || frame_counts_[picture] == 0) return false;
    double n = frame_counts_[picture];
    i->image_index += i->image_speed;
    bool ended = false;
    if (i->image_index >= n) {
      i->image_index -= n;
      ended = true;
    } else if (i->image_index < 0) {
      i->image_index += n;
      ended = true;
    }
    return ended && (kinds().events(i->kind) & kEvAnimationEnd) != 0;
  };
  auto end_animation = [&](Instance* i) {
    i->on_animation_end();
    refresh(*i);
    count_frames();
  };
  // Until the first handler runs nothing but frames changes, so the active list is walked
  // as it stands, every entry active and live; the rest of it is copied only then, as the
  // handler may make, destroy, wake or put to sleep.
  const std::vector<Instance*>& active = active_list();
  std::size_t first = 0;
  while (first < active.size() && !advance(active[first])) ++first;
  if (first == active.size()) return;
  PhaseList phase_list(spare_list_);
  std::vector<Instance*>& rest = phase_list.list;
  rest.assign(active.begin() + static_cast<std::ptrdiff_t>(first) + 1, active.end());
  end_animation(active[first]);  // `active` may change from here on
  for (Instance* i : rest) {
    if (!i->active_ || i->destroyed_) continue;
    if (advance(i)) end_animation(i);
  }
}

}  // namespace isles
