#include "game/globals.h"
#include "game/kind_table.h"
#include "level_objects/level_look.h"
#include "platform/math.h"
#include "platform/world.h"
#include "player/bodies/bodies.h"
#include "player/probes.h"

namespace isles {

namespace {

constexpr double kDeadZone = 2;  // pixels around the pointer's height where it rests

double pointer_room_y(const World& w) { return w.pointer_y(0, World::Coords::Room); }

}  // namespace

// Gravity direction 0: after a creation the portal gives the side at once; after alarm 10
// it stays 0 until a dash end or a gravity change gives another.
void ObjMoush::creation_steps() {
  gravity_direction = 0;
  start_motion(0, run_speed());
}

void ObjMoush::on_create() {
  take_own_mask("spr_moush");
  creation_steps();
}

// A dash orb may set the dash fields, but the moush has no dash motion.
void ObjMoush::on_begin_step() {
  spin();
  colission_bloques_b(*this);
  hspeed = run_speed();
}

// Only while it moves purely sideways; either way the angle falls by half the speed.
void ObjMoush::spin() {
  if (!approx_eq(vspeed, 0)) return;
  double& angle = shared().run.angleplay;
  if (approx_gt(hspeed, 0)) angle -= hspeed / 2;
  if (approx_lt(hspeed, 0)) angle += hspeed / 2;
}

// No cameras and no horizontal speed here: a moush portal finds both already made, and
// the begin step sets the speed.
void ObjMoush::on_step() {
  clear_dash_guard_on_release();
  ease_view_size();
  free_orb_lock_on_press();
}

void ObjMoush::on_end_step() {
  for (int button : {2, 1})
    if (held(button)) step_toward_pointer();
}

// A quarter of the gap between the body and the marker, times the speed step. Without a
// marker there is no gap to measure, so the moush does not steer.
void ObjMoush::step_toward_pointer() {
  World& w = world();
  if (!w.exists(kinds::obj_fail_moush)) return;
  double step = distance_to_object(kinds::obj_fail_moush) / 4 * shared().run.velocidadreal;
  double py = pointer_room_y(w);
  if (approx_lt(y, py - kDeadZone)) {
    y += step;
  } else if (approx_gt(y, py + kDeadZone)) {
    y -= step;
  }
}

// Its picture gives it the box the moush measures against; it is a steering aid that
// follows whatever body runs, all level long, so it is not drawn.
void ObjFailMoush::on_create() {
  take_kind_picture(*this);
  visible = false;
}

void ObjFailMoush::on_step() {
  World& w = world();
  Instance* body = w.first(kinds::obj_player);
  if (!body) return;
  x = body->x;
  y = pointer_room_y(w);
}

}  // namespace isles
