/*
 * Implements what the mode bodies share: probes toward gravity, input tests, the dash from
 * steering to its end, view easing, and the answers to alarms, keys and contacts. The gravity
 * direction drives most of it: 270 and 90 select a side, and the 0 set by dash_steer switches off
 * the ground probes, the speed limit and the cube masks until end_dash restores the side. Zoom and
 * icon angle live in the shared run state, while each body keeps its own zoom targets.
 */
#include "player/player.h"

#include "game/globals.h"
#include "game/kind_table.h"
#include "game/touch.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/system.h"
#include "platform/world.h"
#include "player/checkpoints.h"
#include "player/modes.h"

namespace isles {

Globals& ObjPlayer::shared() const { return globals(world()); }

bool ObjPlayer::gravity_down() const { return approx_eq(gravity_direction, 270); }
bool ObjPlayer::gravity_up() const { return approx_eq(gravity_direction, 90); }

bool ObjPlayer::airborne_at(double distance) const {
  if (gravity_down()) return place_free(x, y + distance);
  if (gravity_up()) return place_free(x, y - distance);
  return false;
}

bool ObjPlayer::grounded_at(double distance) const {
  if (gravity_down()) return !place_free(x, y + distance);
  if (gravity_up()) return !place_free(x, y - distance);
  return false;
}

// Targets equal to the current view size leave ease_view_size nothing to do, so the zoom rests
// until something sets new targets.
void ObjPlayer::take_view_targets() {
  const Globals& g = shared();
  distancia1 = g.run.distancia1;
  distancia2 = g.run.distancia2;
  velocidad = g.run.velocidad;
}

bool ObjPlayer::held() const { return held(2) || held(1); }
bool ObjPlayer::pressed() const { return pressed(2) || pressed(1); }
bool ObjPlayer::released() const { return touch_released(world(), 2) || touch_released(world(), 1); }
bool ObjPlayer::held(int button) const { return touch_held(world(), button); }
bool ObjPlayer::pressed(int button) const { return touch_pressed(world(), button); }

// A distance of 0 within the tolerance counts, so an orb that merely touches the body is enough.
bool ObjPlayer::touches_orb() const { return !approx_gt(distance_to_object(kinds::par_orbes), 0); }

double ObjPlayer::run_speed() const {
  const Globals& g = shared();
  return step_speed(g.run.velocidadreal) * g.run.directions;
}

// The y axis points down, so the two limits swap ends with the side. With no limit against gravity
// and 30 toward it, the range is minus infinity to 30 on side 270, and -30 to infinity on side 90.
void ObjPlayer::limit_vspeed(double against, double toward) {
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

void ObjPlayer::dash_steer() {
  gravity = 0;
  gravity_direction = 0;
  // An angle of 45 gives a vspeed of -9, which is upward.
  vspeed = -angledash / 5;  // a positive dash angle climbs
}

void ObjPlayer::dash_spin() {
  static constexpr double kDashSpin = 15;  // degrees per dashing frame
  double& angle = shared().run.angleplay;
  if (approx_eq(gravitydash, 270)) {
    angle -= kDashSpin;
    // One turn is added back only after passing the limit: -350 becomes -365 and then -5, while
    // exactly -360 stays.
    if (approx_lt(angle, -360)) angle += 360;
  } else if (approx_eq(gravitydash, 90)) {
    angle += kDashSpin;
    if (approx_gt(angle, 360)) angle -= 360;
  }
}

void ObjPlayer::use_cube_mask(bool in_air) {
  const BodyPictures& p = pictures();
  if (gravity_down()) {
    mask_index = in_air ? p.mask_cubo_270 : p.mask_cubo_0;
  } else if (gravity_up()) {
    mask_index = in_air ? p.mask_cubo_90 : p.mask_cubo_0_b;
  }
}

void ObjPlayer::clear_dash_guard_on_release() {
  if (released()) newdash = 0;
}

// Both tests run every frame, so a size that cannot meet its target exactly rests at the
// last value below it.
void ObjPlayer::ease_view_size() {
  Globals& g = shared();
  // With the shared size at 880, a target of 889 and velocidad 1, the value climbs to 887.6; the
  // next frame adds 1.9 to reach 889.5, and the second test takes it off again.
  if (approx_lt(g.run.distancia1, distancia1)) g.run.distancia1 += velocidad * 1.9;
  if (approx_gt(g.run.distancia1, distancia1)) g.run.distancia1 -= velocidad * 1.9;
  if (approx_lt(g.run.distancia2, distancia2)) g.run.distancia2 += velocidad;
  if (approx_gt(g.run.distancia2, distancia2)) g.run.distancia2 -= velocidad;
}

void ObjPlayer::ensure_cameras() {
  World& w = world();
  if (!w.exists(kinds::obj_camara)) w.create(kinds::obj_camara, x, y);
  if (!w.exists(kinds::obj_camara_new)) w.create(kinds::obj_camara_new, x, y);
}

// A new press in the air lets the next orb act.
void ObjPlayer::free_orb_lock_on_press() {
  // airborne() is false during a dash, so a press made while dashing leaves the lock as it is.
  if (pressed() && airborne()) shared().run.padya = 0;
}

// The bank is searched by name once per body; later calls return the stored result, which matters
// because masks are chosen during play.
const BodyPictures& ObjPlayer::pictures() {
  if (!pictures_found_) {
    pictures_ = BodyPictures::find(world().sprites());
    pictures_found_ = true;
  }
  return pictures_;
}

void ObjPlayer::end_dash() {
  const Globals& g = shared();
  dash = 0;
  angledash = 0;
  newdash = 0;
  // The dash set gravity to 0, and a body kind without a row in the mode table keeps that value.
  // The side comes back from the shared gravedad, not from gravitydash.
  if (const ModeRow* row = mode_by_body(kind)) gravity = row->gravity_after_dash;
  gravity_direction = g.run.gravedad;
  hspeed = creation_speed(g.run.velocidadreal) * g.run.directions;
  // All of the speed goes into the horizontal until the next step sets it again.
  set_direction(0);
  take_view_targets();
}

void ObjPlayer::on_alarm(int index) {
  switch (index) {
    case kAlarmCheckpoint: place_checkpoint(*this); break;
    case kAlarmRemoveCheckpoint: remove_checkpoint(*this); break;
    case kAlarmDashGuard: newdash = 0; break;
    // This is a virtual call, so each body repeats its own creation steps.
    case kAlarmReinit: creation_steps(); break;
    default: break;
  }
}

void ObjPlayer::on_key_press(int key) {
  // The checkpoint is placed when the alarm runs out, not inside the key event; the practice start
  // marker takes the same route.
  if (key == 'Z' && in_practice(world())) alarm[kAlarmCheckpoint] = 1;
}

void ObjPlayer::on_key_release(int key) {
  if (key == 'X') remove_checkpoint(*this);
}

void ObjPlayer::on_global_release(int button) {
  // On the desktop a dash ends when either button is let go anywhere; the dash-end
  // markers remove themselves there.
  bool left_or_right = button == static_cast<int>(Button::Left) || button == static_cast<int>(Button::Right);
  // Without the dash test, letting go of a button in an ordinary run would reset gravity, speed
  // and zoom targets.
  if (left_or_right && dash == 1 && world().system().os() == OsKind::Windows) end_dash();
}

void ObjPlayer::on_contact(int partner, Instance& other) {
  switch (partner) {
    case kinds::obj_piso_real: on_floor_contact(other); break;
    case kinds::obj_enemigo: world().create(kinds::obj_muerte, x, y); break;
    case kinds::O_SAVE_GAME:
      // Outside practice the marker is neither used up nor removed.
      if (in_practice(world())) {
        alarm[kAlarmCheckpoint] = 1;
        other.destroy();
      }
      break;
    case kinds::tri_dash:
      other.destroy();
      end_dash();
      break;
    default:
      // The first group that returns true takes the contact and the rest are not asked; the level
      // end is tried only when all four decline.
      if (answer_pad_orb_contact(*this, partner, other) || answer_portal_contact(*this, partner, other) ||
          answer_trigger_contact(*this, partner, other) || answer_pickup_contact(*this, partner, other))
        break;
      answer_level_end_contact(*this, partner, other);
      break;
  }
}

void ObjPlayer::on_pre_draw() { note_outside_room(*this); }

// The parent's fields come first, then the dash and zoom state under their own names. The picture
// cache is left out, since it can be found again from the sprite bank.
void ObjPlayer::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("dash", dash);
  v.field("angledash", angledash);
  v.field("gravitydash", gravitydash);
  v.field("newdash", newdash);
  v.field("distancia1", distancia1);
  v.field("distancia2", distancia2);
  v.field("velocidad", velocidad);
}

}  // namespace isles
