// The kinds and room codes this subsystem adds to the game.
#include "player/register.h"

#include "game/kind_table.h"
#include "platform/kinds.h"
#include "platform/world.h"
#include "player/bodies/bodies.h"
#include "player/bodies/cube.h"
#include "player/completion.h"
#include "player/control.h"
#include "player/death.h"
#include "player/player.h"

namespace isles {

void register_player(KindRegistry& k) {
  k.set_behaviour<ObjPlayer>(kinds::obj_player);
  k.set_behaviour<ObjCubo>(kinds::obj_cubo);
  register_mode_bodies(k);
  k.set_behaviour<ObjMuerte>(kinds::obj_muerte);
  // Only the part of the editor's controller that play relies on; the editor extends it.
  k.set_behaviour<ObjControl>(kinds::obj_control);
  register_completion(k);
}

void register_player_rooms(World&) {}

}  // namespace isles
