#pragma once
// The body's answers to the level's triggers: zoom, level colour, camera height follow,
// view rotation, shake and the chase sequences. The zoom, colour and shake triggers are used
// up by their contact; the fly and rotation triggers answer on every frame of overlap.
#include "game/kind_table.h"

namespace isles {

class Instance;
class ObjPlayer;

inline constexpr int kTriggerContacts[] = {kinds::tri_secuencia, kinds::tri_zoom,     kinds::tri_color,
                                           kinds::tri_fly,       kinds::tri_rotacion, kinds::tri_temblor};

// True when `partner` is one of kTriggerContacts and has been answered.
bool answer_trigger_contact(ObjPlayer& body, int partner, Instance& other);

}  // namespace isles
