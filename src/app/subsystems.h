#pragma once
// What each subsystem adds to the game: behaviour classes for its kinds and room codes.
#include "editor/register.h"
#include "frontend/register.h"
#include "garage/register.h"
#include "level_objects/register.h"
#include "level_play/register.h"
#include "player/register.h"
#include "startup/register.h"

namespace isles {

inline void register_all_behaviours(KindRegistry& kinds) {
  register_startup(kinds);
  register_player(kinds);
  register_level_objects(kinds);
  register_level_play(kinds);
  register_frontend(kinds);
  register_garage(kinds);
  register_editor(kinds);
}

inline void register_all_room_codes(World& world) {
  register_startup_rooms(world);
  register_player_rooms(world);
  register_level_objects_rooms(world);
  register_level_play_rooms(world);
  register_frontend_rooms(world);
  register_garage_rooms(world);
  register_editor_rooms(world);
}

}  // namespace isles
