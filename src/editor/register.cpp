// The kinds and room codes this subsystem adds to the game.
#include "editor/register.h"

#include "platform/kinds.h"
#include "platform/world.h"

namespace isles {

void register_editor(KindRegistry&) {}

void register_editor_rooms(World&) {}

}  // namespace isles
