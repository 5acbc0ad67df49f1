#pragma once
// What each subsystem adds to the game: behaviour classes for its kinds and room codes.
// Each subsystem defines its two functions in its own directory.
namespace isles {

class KindRegistry;
class World;

void register_startup(KindRegistry& kinds);
void register_player(KindRegistry& kinds);
void register_level_objects(KindRegistry& kinds);
void register_level_play(KindRegistry& kinds);
void register_frontend(KindRegistry& kinds);
void register_garage(KindRegistry& kinds);
void register_editor(KindRegistry& kinds);

void register_startup_rooms(World& world);
void register_player_rooms(World& world);
void register_level_objects_rooms(World& world);
void register_level_play_rooms(World& world);
void register_frontend_rooms(World& world);
void register_garage_rooms(World& world);
void register_editor_rooms(World& world);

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
