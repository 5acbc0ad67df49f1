/*
 * Contact helpers that read the touch buttons or change the world: the running direction, a body's
 * airborne mask and a portal's burst.
 */
#include "player/contacts/shared.h"

#include "game/globals.h"
#include "game/kind_table.h"
#include "game/touch.h"
#include "platform/world.h"

namespace isles {

bool button_held(const World& w) { return touch_held(w, 2) || touch_held(w, 1); }

void reverse_run(World& w) {
  Globals& g = globals(w);
  // Works by sign, so 1 becomes -1 and back.
  g.run.directions = -g.run.directions;
}

void give_side_mask(Instance& body, double side) {
  // Any side but 90 takes mask_cubo_270, a dash's direction 0 included.
  body.mask_index = body.world().sprites().find(side_up(side) ? "mask_cubo_90" : "mask_cubo_270");
}

void portal_flash(World& w, double x, double y, Colour tint) {
  Instance* flash = w.create(kinds::obj_rayito_xd, x, y);
  if (!flash) return;
  flash->image_angle = w.random().real(360);
  flash->image_blend = tint;
}

}  // namespace isles
