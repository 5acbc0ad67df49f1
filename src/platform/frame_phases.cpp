// The frame in its fixed order (docs/engine.md, "Frame"), the generic event phase, alarms
// and animation. Input, motion and contacts, the view and drawing have files of their own.
#include <cstdint>
#include <cstring>

#include "platform/audio.h"
#include "platform/world.h"

namespace isles {

namespace {
// True when some counter may be above 0 (none is when this answers false).
bool any_alarm_set(const std::array<int, kAlarmCount>& alarm) {
  // A counter minus one, unsigned, has its top bit clear from 1 up (and for the lowest int,
  // which only sends it to the full count below).
  static_assert(kAlarmCount % 4 == 0);
  using Four = std::uint32_t __attribute__((vector_size(16)));
  Four all = ~Four{};
  for (int a = 0; a < kAlarmCount; a += 4) {
    Four c;
    std::memcpy(&c, &alarm[a], sizeof c);
    all &= c - 1u;
  }
  return ((all[0] & all[1] & all[2] & all[3]) >> 31) == 0;
}
}  // namespace

void World::phase(std::uint32_t event, void (Instance::*handler)(), bool sync) {
  // Boxes are refreshed after each handler for its own instance; a full pass here also
  // catches instances that one handler moved for another (in the same loop as the list).
  PhaseList phase_list(spare_list_);
  std::vector<Instance*>& list = phase_list.list;
  for (Instance* i : active_list()) {
    if (sync) refresh(*i);
    if (kinds().events(i->kind) & event) list.push_back(i);
  }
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
    // Most instances have no alarm set, which the counters tell a few at a time.
    if (!any_alarm_set(i->alarm)) continue;
    // Every alarm counts first, then the due ones run in index order: an alarm that one
    // handler arms first counts in the next frame, whatever its index.
    std::array<bool, kAlarmCount> due{};
    bool any = false;
    for (int a = 0; a < kAlarmCount; ++a)
      if (i->alarm[a] > 0 && --i->alarm[a] == 0) {
        i->alarm[a] = -1;  // cleared first: the handler may arm it again
        due[a] = any = true;
      }
    if (!any) continue;
    for (int a = 0; a < kAlarmCount; ++a) {
      if (!due[a] || i->alarm[a] > 0) continue;  // armed again by an earlier handler: that wins
      if (!i->active_ || i->destroyed_) break;
      i->on_alarm(a);
      refresh(*i);
    }
  }
}

void World::advance_animation() {
  PhaseList phase_list(spare_list_);
  std::vector<Instance*>& list = phase_list.list;
  const std::vector<Instance*>& active = active_list();
  list.assign(active.begin(), active.end());
  for (Instance* i : list) {
    if (!i->active_ || i->destroyed_ || i->image_speed == 0) continue;
    const Sprite* s = sprites().get(i->sprite_index);
    if (!s || s->frame_count() == 0) continue;
    double n = s->frame_count();
    i->image_index += i->image_speed;
    bool ended = false;
    if (i->image_index >= n) {
      i->image_index -= n;
      ended = true;
    } else if (i->image_index < 0) {
      i->image_index += n;
      ended = true;
    }
    if (ended && (kinds().events(i->kind) & kEvAnimationEnd)) {
      i->on_animation_end();
      refresh(*i);
    }
  }
}

}  // namespace isles
