#include "player/player.h"

#include "platform/input.h"
#include "platform/math.h"
#include "platform/system.h"
#include "platform/world.h"
#include "player/checkpoints.h"
#include "player/modes.h"
#include "startup/globals.h"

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

void ObjPlayer::take_view_targets() {
  const Globals& g = shared();
  distancia1 = g.distancia1;
  distancia2 = g.distancia2;
  velocidad = g.velocidad;
}

void ObjPlayer::end_dash() {
  const Globals& g = shared();
  dash = 0;
  angledash = 0;
  newdash = 0;
  if (const ModeRow* row = mode_by_body(kind)) gravity = row->gravity_after_dash;
  gravity_direction = g.gravedad;
  hspeed = creation_speed(g.velocidadreal) * g.directions;
  // All of the speed goes into the horizontal until the next step sets it again.
  set_direction(0);
  take_view_targets();
}

void ObjPlayer::on_alarm(int index) {
  switch (index) {
    case kAlarmCheckpoint: place_checkpoint(*this); break;
    case kAlarmRemoveCheckpoint: remove_checkpoint(*this); break;
    case kAlarmDashGuard: newdash = 0; break;
    case kAlarmReinit: creation_steps(); break;
    default: break;
  }
}

void ObjPlayer::on_key_press(int key) {
  if (key == 'Z' && in_practice(world())) alarm[kAlarmCheckpoint] = 1;
}

void ObjPlayer::on_key_release(int key) {
  if (key == 'X') remove_checkpoint(*this);
}

void ObjPlayer::on_global_release(int button) {
  // On the desktop a dash ends when either button is let go anywhere; the dash-end
  // markers remove themselves there.
  bool left_or_right = button == static_cast<int>(Button::Left) || button == static_cast<int>(Button::Right);
  if (left_or_right && dash == 1 && world().system().os() == OsKind::Windows) end_dash();
}

void ObjPlayer::on_contact(int partner, Instance& other) {
  switch (partner) {
    case kinds::obj_piso_real: on_floor_contact(other); break;
    case kinds::obj_enemigo: world().create(kinds::obj_muerte, x, y); break;
    case kinds::O_SAVE_GAME:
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
      if (answer_pad_orb_contact(*this, partner, other) || answer_portal_contact(*this, partner, other) ||
          answer_trigger_contact(*this, partner, other) || answer_pickup_contact(*this, partner, other))
        break;
      answer_level_end_contact(*this, partner, other);
      break;
  }
}

void ObjPlayer::on_pre_draw() { note_outside_room(*this); }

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
