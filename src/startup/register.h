#pragma once
// What this subsystem adds to the game: behaviour classes for its kinds and its room codes.
namespace isles {

class KindRegistry;
class World;

void register_startup(KindRegistry& kinds);
void register_startup_rooms(World& world);

}  // namespace isles
