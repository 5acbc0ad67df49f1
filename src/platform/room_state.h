#pragma once
// What World keeps of a room apart from the running game: the state a persistent room
// leaves behind, and a snapshot, which is that state copied with the run's counters, shared
// variables and random generator. Only World's room and snapshot files and its destructor
// need these whole.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/world.h"

namespace isles {

// The room's own settings as the game has left them.
struct World::RoomSettings {
  View view;
  std::array<BackgroundLayer, kBackgroundLayers> backgrounds;
  Colour background_colour = kBlack;
  double width = 0, height = 0;
  bool persistent = false;
};

struct World::RoomState {
  std::vector<std::unique_ptr<Instance>> instances;
  RoomSettings settings;
};

struct World::Snapshot {
  RoomState state;  // the instances are value copies
  int next_id = 0;
  std::uint64_t next_order = 0;
  std::unique_ptr<SharedState> shared;
  Random random;
  int room = -1;
};

}  // namespace isles
