#include "game/fade.h"

#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/math.h"

namespace isles {

void ObjNegro::on_create() {
  if (sprite_index == kNoSprite) sprite_index = world().sprites().find("obj_negro");
  image_alpha = 1;  // every new layer starts black
}

double fade_toward(double opacity, double target) {
  if (approx_eq(target, 0.5)) {
    // Both tests run in one step, so the dim level is met from either side.
    if (approx_lt(opacity, 0.5)) opacity += ObjNegro::kStep;
    if (approx_gt(opacity, 0.5)) opacity -= ObjNegro::kStep;
  } else if (approx_eq(target, 1)) {
    if (approx_lt(opacity, 1)) opacity += ObjNegro::kStep;
  } else if (approx_eq(target, 0)) {
    if (approx_gt(opacity, 0)) opacity -= ObjNegro::kStep;
  }
  return opacity;
}

void ObjNegro::on_step() {
  image_xscale = kXScale;
  image_yscale = kYScale;
  const double target = globals(world()).session.negrito;
  // A room that is being left does not lighten in its last frame: the control that leaves it
  // clears the target for the next room, whose own layer fades in.
  if (world().room_pending() && approx_lt(target, image_alpha)) return;
  image_alpha = fade_toward(image_alpha, target);
}

double overlay_opacity(const World& w) {
  const Instance* layer = w.first(kinds::obj_negro);
  return layer ? layer->image_alpha : 0;
}

bool overlay_clear(const World& w) { return approx_eq(overlay_opacity(w), 0); }

}  // namespace isles
