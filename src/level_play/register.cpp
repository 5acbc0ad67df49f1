// The kinds and room codes this subsystem adds to the game.
#include "level_play/register.h"

#include "game/kind_table.h"
#include "level_play/camera.h"
#include "level_play/level_rooms.h"
#include "level_play/level_start.h"
#include "level_play/practice.h"
#include "level_play/view_anchor.h"
#include "platform/kinds.h"
#include "platform/world.h"

namespace isles {

void register_level_play(KindRegistry& k) {
  k.set_behaviour<ObjValoresLvls>(kinds::obj_valores_lvls);
  k.set_behaviour<ObjCamara>(kinds::obj_camara);
  k.set_behaviour<ObjCamaraNew>(kinds::obj_camara_new);
  k.set_behaviour<OSaveGame>(kinds::O_SAVE_GAME);
  k.set_behaviour<ODiamante>(kinds::O_DIAMANTE);
  k.set_behaviour<ObjDeboradiamante>(kinds::obj_deboradiamante);
  // Both checkpoint kinds share one behaviour class, so a change to ObjCheckpointButton reaches
  // the two of them.
  k.set_behaviour<ObjCheckpointButton>(kinds::obj_pone_diamante);
  k.set_behaviour<ObjCheckpointButton>(kinds::obj_quita_diamante);
  // Hands on the same registry, so a kind that is not listed above may get its behaviour there.
  register_level_run(k);
}

// Adds no room code itself: whatever the world gains comes from register_level_run_rooms.
void register_level_play_rooms(World& w) { register_level_run_rooms(w); }

}  // namespace isles
