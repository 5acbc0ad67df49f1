/*
 * Holds the motion steps that the mode bodies share. A body sets its speeds with start_motion,
 * then calls run_step or run_step_ending_dash from its step event. Both set the run speed first
 * and free the orb lock last.
 */
#include "player/bodies/body_frame.h"

#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/math.h"
#include "platform/world.h"
#include "player/modes.h"

namespace isles {

bool BodyFrame::touches_pad() const { return !approx_gt(distance_to_object(kinds::par_pads), 0); }

// Probes both ways whatever the gravity, so a ceiling counts as well as a floor; the reach grows
// with the body's size.
bool BodyFrame::standing() const {
  double reach = kGroundProbe * size();
  return !place_free(x, y + reach) || !place_free(x, y - reach);
}

void BodyFrame::take_own_mask(std::string_view name) {
  if (sprite_index == kNoSprite) mask_index = world().sprites().find(name);
}

void BodyFrame::start_motion(double strength, double horizontal) {
  gravity = strength;
  hspeed = horizontal;
  vspeed = 0;
  take_view_targets();
}

void BodyFrame::dash_steer_tilted() {
  dash_steer();
  shared().run.angleplay = angledash * shared().run.directions;
}

// Swaps 270 and 90; a direction that is neither down nor up, as in a dash, stays unchanged.
void BodyFrame::flip_gravity() {
  if (gravity_down()) {
    gravity_direction = 90;
  } else if (gravity_up()) {
    gravity_direction = 270;
  }
}

void BodyFrame::step_to_run_speed() {
  clear_dash_guard_on_release();
  ease_view_size();
  ensure_cameras();
  hspeed = run_speed();
}

void BodyFrame::run_step() {
  step_to_run_speed();
  free_orb_lock_on_press();
}

void BodyFrame::run_step_ending_dash(double gravity_after) {
  step_to_run_speed();
  press_dash_end(gravity_after);
  free_orb_lock_on_press();
}

void BodyFrame::press_dash_end(double gravity_after) {
  if (!pressed() || newdash != 1) return;
  // The press uses up the guard even when no dash is running.
  newdash = 0;
  if (dash == 1) {
    const Globals& g = shared();
    dash = 0;
    gravity = gravity_after;
    // Must be read before gravitydash is cleared below.
    gravity_direction = gravitydash;
    hspeed = creation_speed(g.run.velocidadreal) * g.run.directions;
    vspeed = 0;
    angledash = 0;
    take_view_targets();
    gravitydash = 0;
  }
  if (airborne()) shared().run.padya = 0;
}

}  // namespace isles
