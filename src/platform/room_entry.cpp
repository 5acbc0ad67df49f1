// Rooms: the changes, restarts and snapshot loads asked for during a frame and applied at
// its end, entering a room (placement, room values, room code, room-start events), and
// persistent rooms kept and restored (docs/engine.md, "Rooms and snapshots").
#include <algorithm>

#include "platform/room_state.h"
#include "platform/world.h"

namespace isles {

namespace {
// Room code and start events can ask for another change. The cap keeps two rooms that send to each
// other from looping forever; the request left over stays pending.
constexpr int kMaxChainedRoomChanges = 16;
}  // namespace

const std::string& World::room_name() const { return s_.rooms->name(room_); }

void World::goto_room(int index) {
  if (index < 0 || index >= rooms().size()) {
    warnings_.push_back("goto_room: no room number " + std::to_string(index));
    return;
  }
  // Only records the request, so the current room stays intact until apply_pending(). A later
  // request replaces this one.
  pending_ = {Pending::Goto, index, {}};
}

void World::goto_room(const std::string& name) {
  int index = rooms().index_of(name);
  if (index < 0) {
    warnings_.push_back("goto_room: no room named " + name);
    return;
  }
  goto_room(index);
}

// In the last room this does nothing.
void World::goto_next_room() {
  if (room_ + 1 < rooms().size()) goto_room(room_ + 1);
}

void World::restart_room() { pending_ = {Pending::Restart, room_, {}}; }

// Turning persistence off also drops any state stored under this room.
void World::set_room_persistent(bool on) {
  persistent_ = on;
  if (!on) stashed_.erase(room_);
}

void World::apply_pending() {
  for (int chain = 0; chain < kMaxChainedRoomChanges && pending_.kind != Pending::None; ++chain) {
    // Taken and cleared before it is carried out, because entering a room may set pending_ again
    // and clearing afterwards would lose that request.
    Pending p = std::move(pending_);
    pending_ = {};
    switch (p.kind) {
      case Pending::Goto:
        // Must come before enter_room(), which clears the instances and changes room_. Going to
        // the room already open stores nothing.
        if (persistent_ && p.room != room_) stash_room();
        enter_room(p.room, false);
        break;
      case Pending::Restart:
        stashed_.erase(room_);
        enter_room(room_, true);
        break;
      case Pending::LoadSnapshot: restore_snapshot(p.snapshot); break;
      case Pending::None: break;
    }
  }
}

void World::clear_room() {
  grid_.clear();
  index_.clear();
}

void World::save_settings(RoomSettings& out) const {
  out.view = view;
  out.backgrounds = backgrounds;
  out.background_colour = background_colour;
  out.width = room_width;
  out.height = room_height;
  out.persistent = persistent_;
}

// Moves the live instances out instead of copying them, and files them under room_, so room_ must
// still name the room being left.
void World::stash_room() {
  auto state = std::make_unique<RoomState>();
  grid_.clear();
  state->instances = index_.take_live();
  save_settings(state->settings);
  stashed_[room_] = std::move(state);
}

void World::place_instances(std::vector<std::unique_ptr<Instance>> instances) {
  // The grid covers the room and every instance in it.
  double right = room_width, bottom = room_height;
  for (const auto& p : instances) {
    right = std::max(right, p->x);
    bottom = std::max(bottom, p->y);
  }
  reset_grid(right, bottom);
  index_.replace_all(std::move(instances));
  for (const auto& p : index_.owned()) {
    // Slot and footprint belong to the grid just replaced, so they are reset before refresh()
    // enters the instance in the new one.
    p->grid_slot_ = -1;
    p->footprint_ = {};
    refresh(*p);
  }
}

// Takes the instances out of state, which is spent afterwards. The room size is set first because
// place_instances() sizes the grid from it.
void World::restore_room_state(RoomState& state) {
  clear_room();
  const RoomSettings& s = state.settings;
  view = s.view;
  backgrounds = s.backgrounds;
  background_colour = s.background_colour;
  room_width = s.width;
  room_height = s.height;
  persistent_ = s.persistent;
  place_instances(std::move(state.instances));
}

// Restores the stored state when there is one and fresh is false; otherwise it builds the room
// from its definition. A restored room gets the room-start phase only: no placement, no values and
// no room code, since its instances carry on as they were.
void World::enter_room(int index, bool fresh) {
  // Read before room_ is assigned below; it decides whether the game-start phase runs.
  bool first_room = room_ < 0;
  auto stash = stashed_.find(index);
  if (!fresh && stash != stashed_.end()) {
    // Ownership is taken before the erase, which would otherwise destroy the state.
    std::unique_ptr<RoomState> state = std::move(stash->second);
    stashed_.erase(stash);
    room_ = index;
    restore_room_state(*state);
    phase(kEvRoomStart, &Instance::on_room_start);
    return;
  }
  clear_room();
  std::vector<std::string> warnings;
  const RoomDef* def = rooms().get(index, &warnings);
  warnings_.insert(warnings_.end(), warnings.begin(), warnings.end());
  room_ = index;
  if (!def) return;
  persistent_ = def->persistent;
  room_width = def->width;
  room_height = def->height;
  background_colour = def->colour;
  view = View{};
  view.x = def->view_x;
  view.y = def->view_y;
  view.w = def->view_w;
  view.h = def->view_h;
  view.follow_kind = def->follow.empty() ? -1 : kinds().find(def->follow);
  view.hborder = def->follow_hborder;
  view.vborder = def->follow_vborder;
  backgrounds = def->backgrounds;
  for (auto& bg : backgrounds) bg.sprite = bg.sprite_name.empty() ? -1 : sprites().find(bg.sprite_name);
  // The grid covers the room and everything placed in it, so a width set later by the
  // room's code still finds its instances in cells.
  double right = room_width, bottom = room_height;
  for (const PlacedInstance& p : def->instances) {
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  reset_grid(right, bottom);

  for (const PlacedInstance& p : def->instances) {
    int kind = kinds().find(p.kind_name);
    if (kind < 0) {
      warnings_.push_back(def->name + ":" + std::to_string(p.line) + ": unknown kind '" + p.kind_name + "'");
      continue;
    }
    Instance* inst = create(kind, p.x, p.y);
    if (!inst) continue;
    for (const auto& [name, value] : p.values) {
      // An instance already destroyed, for example during its creation, takes no further values.
      if (inst->destroyed_) break;
      FieldAssigner set(name, value);
      inst->fields(set);
      if (!set.found())
        warnings_.push_back(def->name + ":" + std::to_string(p.line) + ": " + p.kind_name + " has no field '" + name +
                            "'");
    }
    // The values may have changed what the grid knows of the instance since create(), so it is
    // refreshed.
    refresh(*inst);
  }
  // Runs once the placed instances have their values, and ahead of the room code and the
  // room-start phase.
  if (first_room) phase(kEvGameStart, &Instance::on_game_start);
  for (const std::string& code : def->codes) {
    auto it = room_codes_.find(code);
    if (it == room_codes_.end()) {
      warnings_.push_back(def->name + ": no room code named '" + code + "'");
      continue;
    }
    // A goto_room() made in here is only recorded, so the remaining codes and the room-start phase
    // still run for this room.
    it->second(*this);
  }
  phase(kEvRoomStart, &Instance::on_room_start);
}

}  // namespace isles
