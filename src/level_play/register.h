#pragma once
// What this subsystem adds to the game: behaviour classes for its kinds and its room codes.
namespace isles {

class KindRegistry;
class World;

void register_level_play(KindRegistry& kinds);
void register_level_play_rooms(World& world);

}  // namespace isles
