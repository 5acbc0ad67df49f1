// The kinds and room codes this subsystem adds to the game.
#include "app/subsystems.h"
#include "platform/kinds.h"
#include "platform/world.h"

namespace isles {

void register_startup(KindRegistry&) {}

void register_startup_rooms(World&) {}

}  // namespace isles
