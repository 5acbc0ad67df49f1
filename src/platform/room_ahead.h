#pragma once
// Rooms named ahead. A screen that knows some frames early which room it will enter (a level
// card while its fade runs) says so, and the game's window makes that room's pictures in the
// spare time of those frames, so the room's first frame does not wait for them. Nothing the
// game sees changes: with no handler (headless runs, tests) the call does nothing.
#include <functional>
#include <string_view>

namespace isles {

class World;

// Told the room's index in room order. The game sets one for its window; there is one window.
using RoomAheadHandler = std::function<void(World& world, int room)>;
void set_room_ahead_handler(RoomAheadHandler handler);

// The room this world will enter soon; an unknown name does nothing.
void expect_room(World& world, std::string_view room);

}  // namespace isles
