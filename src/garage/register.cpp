// The kinds and room codes this subsystem adds to the game.
#include "garage/register.h"

#include "game/kind_table.h"
#include "garage/colours.h"
#include "garage/exhibition.h"
#include "garage/icons.h"
#include "garage/preview.h"
#include "garage/tabs.h"
#include "platform/kinds.h"
#include "platform/world.h"

namespace isles {

void register_garage(KindRegistry& k) {
  k.set_behaviour<ObjSelectplayer>(kinds::obj_selectplayer);
  k.set_behaviour<ObjPreviewcustom>(kinds::obj_previewcustom);
  k.set_behaviour<ObjSelectoralv>(kinds::obj_selectoralv);
  k.set_behaviour<ObjSelectcolor>(kinds::obj_selectcolor);
  k.set_behaviour<ObjPagecolor>(kinds::obj_bpagecolor);
  k.set_behaviour<ObjPagecolor>(kinds::obj_npagecolor);
  k.set_behaviour<ObjBolitacolor>(kinds::obj_bolitacolor);
  k.set_behaviour<ObjSelecticon>(kinds::obj_selecticon);
  k.set_behaviour<ObjShop>(kinds::obj_shop);
  k.set_behaviour<ObjExhibicion>(kinds::obj_exhibicion);
}

// rm_icons runs this before the menu-room entry that every menu room shares.
void register_garage_rooms(World& w) { w.register_room_code("garage_entry", enter_garage_state); }

}  // namespace isles
