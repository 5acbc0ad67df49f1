/*
 * Gives the mode bodies a common set of questions and step pieces, working on the body's own
 * fields and the shared Globals. The questions turn touch input, distances and probe points into
 * answers; the step pieces adjust speed, gravity, view size and cameras. Gravity direction ties
 * them together: 270 and 90 are the two sides, and the 0 set by dash_steer() fails both side
 * tests, so limit_vspeed() and flip_gravity() leave a dashing body alone until press_dash_end()
 * brings the saved side back.
 */
#include "player/body_frame.h"

#include "level_objects/kind_table.h"
#include "platform/math.h"
#include "platform/world.h"
#include "player/modes.h"
#include "startup/globals.h"
#include "startup/touch.h"

namespace isles {

bool BodyFrame::held() const { return held(2) || held(1); }
bool BodyFrame::pressed() const { return pressed(2) || pressed(1); }
bool BodyFrame::released() const { return touch_released(world(), 2) || touch_released(world(), 1); }
bool BodyFrame::held(int button) const { return touch_held(world(), button); }
bool BodyFrame::pressed(int button) const { return touch_pressed(world(), button); }

bool BodyFrame::touches_orb() const { return !approx_gt(distance_to_object(kinds::par_orbes), 0); }
bool BodyFrame::touches_pad() const { return !approx_gt(distance_to_object(kinds::par_pads), 0); }

bool BodyFrame::standing() const {
  double reach = kGroundProbe * size();
  return !place_free(x, y + reach) || !place_free(x, y - reach);
}

int BodyFrame::picture(std::string_view name) const { return world().sprites().find(name); }

void BodyFrame::take_own_mask(std::string_view name) {
  if (sprite_index == kNoSprite) mask_index = picture(name);
}

double BodyFrame::run_speed() const {
  const Globals& g = shared();
  return step_speed(g.velocidadreal) * g.directions;
}

double BodyFrame::dash_angle() const { return angledash * shared().directions; }

// With against 10 and toward 20, gravity down allows -10 to 20 and gravity up -20 to 10, since a
// negative vspeed is upward on both sides.
void BodyFrame::limit_vspeed(double against, double toward) {
  double lo = 0, hi = 0;
  if (gravity_down()) {
    lo = -against;
    hi = toward;
  } else if (gravity_up()) {
    lo = -toward;
    hi = against;
  } else {
    return;
  }
  if (approx_lt(vspeed, lo)) vspeed = lo;
  if (approx_gt(vspeed, hi)) vspeed = hi;
}

void BodyFrame::flip_gravity() {
  if (gravity_down()) {
    gravity_direction = 90;
  } else if (gravity_up()) {
    gravity_direction = 270;
  }
}

void BodyFrame::clear_dash_guard_on_release() {
  if (released()) newdash = 0;
}

// Both tests run every frame, so a size that cannot meet its target exactly rests at the
// last value below it.
void BodyFrame::ease_view_size() {
  Globals& g = shared();
  // The globals hold the current size and the members the target; raising comes before lowering,
  // so a step that overshoots is taken back in the same call.
  if (approx_lt(g.distancia1, distancia1)) g.distancia1 += velocidad * 1.9;
  if (approx_gt(g.distancia1, distancia1)) g.distancia1 -= velocidad * 1.9;
  if (approx_lt(g.distancia2, distancia2)) g.distancia2 += velocidad;
  if (approx_gt(g.distancia2, distancia2)) g.distancia2 -= velocidad;
}

void BodyFrame::ensure_cameras() {
  World& w = world();
  if (!w.exists(kinds::obj_camara)) w.create(kinds::obj_camara, x, y);
  if (!w.exists(kinds::obj_camara_new)) w.create(kinds::obj_camara_new, x, y);
}

// A new press in the air lets the next orb act.
void BodyFrame::free_orb_lock_on_press() {
  if (pressed() && airborne()) shared().padya = 0;
}

void BodyFrame::press_dash_end(double gravity_after) {
  // A release that has already cleared newdash makes this press do nothing here.
  if (!pressed() || newdash != 1) return;
  newdash = 0;
  if (dash == 1) {
    const Globals& g = shared();
    dash = 0;
    gravity = gravity_after;
    gravity_direction = gravitydash;
    hspeed = creation_speed(g.velocidadreal) * g.directions;
    vspeed = 0;
    angledash = 0;
    take_view_targets();
    gravitydash = 0;
  }
  // Tested after gravity_direction is restored: during the dash the direction is 0 and airborne()
  // would answer false.
  if (airborne()) shared().padya = 0;
}

void BodyFrame::dash_steer() {
  gravity = 0;
  gravity_direction = 0;
  // An angledash of 45 gives a vspeed of -9, and -30 gives 6.
  vspeed = -angledash / 5;  // a positive dash angle climbs
}

}  // namespace isles
