// Snapshots: value copies of the whole room's state kept in memory by name, and a load that
// replaces the room's state at the end of the frame without running any event.
#include "platform/room_state.h"
#include "platform/world.h"

namespace isles {

void World::save_snapshot(const std::string& name) {
  auto snap = std::make_unique<Snapshot>();
  for (const auto& p : index_.owned())
    if (!p->destroyed_) snap->state.instances.push_back(p->clone());
  save_settings(snap->state.settings);
  snap->next_id = index_.next_id();
  snap->next_order = index_.next_order();
  if (shared_) snap->shared = shared_->clone();
  snap->random = random_;
  snap->room = room_;
  snapshots_[name] = std::move(snap);
}

bool World::has_snapshot(const std::string& name) const { return snapshots_.count(name) != 0; }

bool World::load_snapshot(const std::string& name) {
  if (!has_snapshot(name)) return false;
  pending_ = {Pending::LoadSnapshot, -1, name};
  return true;
}

void World::clear_snapshots() { snapshots_.clear(); }

void World::restore_snapshot(const std::string& name) {
  auto it = snapshots_.find(name);
  if (it == snapshots_.end()) return;
  const Snapshot& snap = *it->second;
  RoomState copy;
  copy.instances.reserve(snap.state.instances.size());
  for (const auto& saved : snap.state.instances) {
    copy.instances.push_back(saved->clone());
    copy.instances.back()->world_ = this;
  }
  copy.settings = snap.state.settings;
  index_.set_counters(snap.next_id, snap.next_order);
  if (shared_ && snap.shared) shared_->restore_from_snapshot(*snap.shared);
  random_ = snap.random;
  room_ = snap.room;
  restore_room_state(copy);
}

}  // namespace isles
