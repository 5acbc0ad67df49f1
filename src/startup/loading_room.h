#pragma once
// The loading room rm_carga: a background by texture pack, the menu song stopped, and
// obj_carga_especial, which walks through the game's pictures one animation at a time.
// Nothing here leaves the room: that is up to whatever sends the player there.
#include "platform/instance.h"
#include "platform/world.h"

namespace isles {

class ObjCargaEspecial final : public Behaviour<ObjCargaEspecial> {
 public:
  void on_create() override;
  // The next picture in the game's picture order, back to the first after the last.
  void on_animation_end() override;
};

// The creation code of rm_carga.
void enter_loading_room(World& w);

}  // namespace isles
