// The kinds and room codes this subsystem adds to the game.
#include "app/subsystems.h"
#include "platform/kinds.h"
#include "platform/world.h"

namespace isles {

void register_frontend(KindRegistry&) {}

void register_frontend_rooms(World&) {}

}  // namespace isles
