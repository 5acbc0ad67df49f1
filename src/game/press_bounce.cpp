/*
 * Animates buttons as a small state machine: pointer events set the phase in paso, and each step
 * moves the scale towards that phase's target. In ObjBotonControl, ahora gates the presses, and a
 * release sets negrito and starts an alarm whose end calls act(). Derived buttons plug in through
 * release() and act().
 */
#include "game/press_bounce.h"

#include "game/fade.h"
#include "game/globals.h"
#include "platform/math.h"

namespace isles {

// With kCardBounce, a press grows 1.0 to 1.12 in six frames, falls through 1.10 and 1.08 to 1.06,
// then settles at 1.08. A target that is no whole number of steps away is overshot by less than
// one step: kPauseBounce goes from 0.56 to 0.58 for its peak of 0.57.
void bounce_step(int& paso, double& scale, const BounceSet& set) {
  if (paso == kBounceRest && approx_gt(scale, set.rest)) scale -= kBounceStep;
  if (paso == kBounceSwell) {
    if (approx_lt(scale, set.peak))
      scale += kBounceStep;
    else
      paso = kBounceDip;
  }
  if (paso == kBounceDip) {
    if (approx_gt(scale, set.dip))
      scale -= kBounceStep;
    else
      paso = kBounceHold;
  }
  if (paso == kBounceHold && approx_lt(scale, set.hold)) scale += kBounceStep;
  if (paso == kBounceRelease) {
    if (approx_lt(scale, set.release_peak))
      scale += kBounceStep;
    else
      paso = kBounceRest;
  }
}

void bounce_step(Instance& button, int& paso, const BounceSet& set) {
  bounce_step(paso, button.image_xscale, set);
  button.image_yscale = button.image_xscale;
}

void take_own_picture(Instance& inst) {
  // A picture already set is kept.
  if (inst.sprite_index != kNoSprite) return;
  World& w = inst.world();
  inst.sprite_index = w.sprites().find(w.kinds().name(inst.kind));
}

void start_menu_button(Instance& button, int& paso, int& ahora) {
  take_own_picture(button);
  button.image_speed = 0;  // buttons choose their frame themselves
  ahora = 1;
  paso = kBounceRest;
  // The start equals the set's rest size, so the button stays still until pressed.
  button.image_xscale = button.image_yscale = kMenuBounce.start;
}

void ObjBotonControl::on_create() { start_menu_button(*this, paso, ahora); }

void ObjBotonControl::on_step() { bounce_step(*this, paso, kMenuBounce); }

void ObjBotonControl::on_alarm(int index) {
  if (index == kCountdown) act();
}

void ObjBotonControl::on_pointer_held(int button) {
  if (button != static_cast<int>(Button::Left)) return;
  if (ahora == 1 && overlay_clear(world())) {
    paso = kBounceSwell;
    // Later held events now fail the test above, so they cannot restart the swell before
    // bounce_release() arms the button again.
    ahora = 0;
  }
}

void ObjBotonControl::on_pointer_left() {
  // Sliding off an unpressed button does nothing; sliding off a pressed one cancels the bounce
  // without acting.
  if (ahora == 0 && overlay_clear(world())) bounce_release();
}

void ObjBotonControl::on_pointer_released(int button) {
  if (button == static_cast<int>(Button::Left)) release();
}

void ObjBotonControl::release() { leave_through_black(); }

void ObjBotonControl::leave_through_black() {
  // While the overlay is not clear the whole release is dropped, so the countdown is not
  // restarted.
  if (!overlay_clear(world())) return;
  globals(world()).session.negrito = 1;
  alarm[kCountdown] = kLeaveFrames;
  bounce_release();  // the overlay only darkens at its own step, so it is still clear here
}

void ObjBotonControl::draw_frame(double frame, double alpha) {
  world().draw_sprite(sprite_index, frame, x, y, image_xscale, image_yscale, 0, kWhite, alpha);
}

// An override in a derived kind must call this one too, or paso and ahora go unvisited.
void ObjBotonControl::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("paso", paso);
  v.field("ahora", ahora);
}

}  // namespace isles
