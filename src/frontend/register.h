#pragma once
// What this subsystem adds to the game: behaviour classes for its kinds and its room codes.
namespace isles {

class KindRegistry;
class World;

void register_frontend(KindRegistry& kinds);
void register_frontend_rooms(World& world);

}  // namespace isles
