/*
 * Keeps one handler for the whole process and passes it the index of a room expected soon, once
 * the world's library knows the name.
 */
#include "platform/room_ahead.h"

#include "platform/world.h"

namespace isles {

namespace {

RoomAheadHandler& handler() {
  static RoomAheadHandler h;
  return h;
}

}  // namespace

void set_room_ahead_handler(RoomAheadHandler h) { handler() = std::move(h); }

void expect_room(World& world, std::string_view room) {
  if (!handler()) return;
  int index = world.rooms().index_of(room);
  if (index >= 0) handler()(world, index);
}

}  // namespace isles
