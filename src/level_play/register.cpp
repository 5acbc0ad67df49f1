// The kinds and room codes this subsystem adds to the game.
#include "app/subsystems.h"
#include "platform/kinds.h"
#include "platform/world.h"

namespace isles {

void register_level_play(KindRegistry&) {}

void register_level_play_rooms(World&) {}

}  // namespace isles
