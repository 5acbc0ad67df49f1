// The kinds and room codes this subsystem adds to the game.
#include "garage/register.h"

#include "platform/kinds.h"
#include "platform/world.h"

namespace isles {

void register_garage(KindRegistry&) {}

void register_garage_rooms(World&) {}

}  // namespace isles
