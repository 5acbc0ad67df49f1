/*
 * Delays a garage control's action after its release and moves the selection mark to the control
 * being held.
 */
#include "garage/garage_button.h"

#include "platform/input.h"

namespace isles {

void GarageButton::release_then_act(int frames) {
  bounce_release();
  if (frames > 0) alarm[kCountdown] = frames;
}

void GarageButton::hold_and_mark(int button) {
  if (button != static_cast<int>(Button::Left)) return;
  if (ahora == 1) {
    paso = kBounceSwell;
    ahora = 0;
  }
  World& w = world();
  // The old mark goes first, or each call during a hold would add another.
  remove_selection_mark(w);
  w.create(kinds::obj_selectoralv, x, y);
}

void ObjSelectoralv::on_create() {
  take_own_picture(*this);
  image_speed = 0;
}

// The mark takes its size from the kind it touches.
void ObjSelectoralv::on_contact(int kind, Instance&) {
  image_xscale = image_yscale = kind == kinds::obj_selectcolor ? kOnSwatch : kOnIcon;
  image_angle = 0;
}

void remove_selection_mark(World& w) {
  w.each(kinds::obj_selectoralv, [](Instance& mark) { mark.destroy(); });
}

}  // namespace isles
