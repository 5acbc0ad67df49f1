#include "garage/icons.h"

#include "game/globals.h"
#include "garage/tabs.h"
#include "startup/profile.h"

namespace isles {

void save_icon_slots(World& w) {
  // clang-format off
  save_profile_keys(w, {"global.iconcube[1]", "global.iconcube[2]", "global.iconcube[3]", "global.iconcube[4]",
                        "global.iconcube[5]", "global.iconcube[6]", "global.iconcube[7]", "global.iconcube[8]",
                        "global.iconcube[9]", "global.iconcube[10]", "global.iconcube[11]", "global.iconcube[12]"},
                    /*delete_first=*/false);
  // clang-format on
}

void ObjSelecticon::on_begin_step() {
  World& w = world();
  int tab = active_tab(globals(w).session);
  if (tab == kTabCube) {
    sprite_index = w.sprites().find("spr_select_cube");
    image_index = pos - 1;
  } else if (tab != 0) {
    sprite_index = w.sprites().find("spr_select_icon");
    image_index = tab - 1;
  }
}

void ObjSelecticon::act() {
  World& w = world();
  Globals& g = globals(w);
  // The tab counts as it stands now, not as it stood at the release.
  if (active_tab(g.session) != kTabCube) return;
  if (pos < 1 || pos > kCubePictures) return;  // a room's stray button chooses no picture
  g.profile.iconcube[1] = pos - 1;
  save_icon_slots(w);
}

void ObjSelecticon::fields(FieldVisitor& v) {
  ObjBotonControl::fields(v);
  v.field("pos", pos);
}

void ObjShop::on_draw() {
  world().draw_sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, kGreyed, 1);
}

}  // namespace isles
