// World's front: construction, the services it hands out, and the instance's shorthands
// that ask the world. Every other part of World lives in a file of its own job
// (docs/engine.md, "How World is cut").
#include "platform/world.h"

#include "platform/room_state.h"
#include "platform/system.h"

namespace isles {

World::World(Services services) : s_(services), index_(kMaxKinds) { reset_grid(room_width, room_height); }

World::~World() {
  // Instances go without destroy events, like a room that ends.
  grid_.clear();
}

void World::register_room_code(const std::string& name, RoomCode code) { room_codes_[name] = std::move(code); }

bool World::ended() const { return s_.system && s_.system->ended(); }

// ---------------------------------------------------------------- Instance shorthands

void Instance::destroy() { world_->destroy(*this); }

bool Instance::is_a(int kind_number) const { return world_->kinds().is_a(kind, kind_number); }
bool Instance::place_free(double px, double py) const { return world_->place_free(*this, px, py); }
bool Instance::place_meeting(double px, double py, int k) const { return world_->place_meeting(*this, px, py, k); }
Instance* Instance::instance_place(double px, double py, int k) const {
  return world_->instance_place(*this, px, py, k);
}
double Instance::distance_to_object(int k) const { return world_->distance_to_object(*this, k); }

}  // namespace isles
