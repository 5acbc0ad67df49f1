// The kinds and room codes this subsystem adds to the game.
#include "startup/register.h"

#include "game/kind_table.h"
#include "platform/kinds.h"
#include "platform/world.h"
#include "startup/loading_room.h"
#include "startup/settings.h"
#include "startup/startup_room.h"

namespace isles {

// The instances of the start-up, menu and loading rooms that each hold one picture.
inline constexpr int kPictureKind = kinds::obj_picture;

void register_startup(KindRegistry& k) {
  k.set_behaviour<ObjIniGeneral>(kinds::obj_ini_general);
  k.set_behaviour<ObjSlidergroove>(kinds::obj_slidergroove);
  k.set_behaviour<ObjChangeTexture>(kinds::obj_change_texture);
  k.set_behaviour<ObjCargaEspecial>(kinds::obj_carga_especial);
  k.set_behaviour<ObjPicture>(kPictureKind);
}

void register_startup_rooms(World& w) {
  w.register_room_code("rm_valores", enter_startup_room);
  w.register_room_code("rm_carga", enter_loading_room);
}

}  // namespace isles
