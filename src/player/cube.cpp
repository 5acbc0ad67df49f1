#include "player/cube.h"

#include <span>

#include "platform/math.h"
#include "platform/world.h"
#include "player/modes.h"
#include "player/probes.h"
#include "startup/globals.h"
#include "startup/touch.h"

namespace isles {

namespace {

constexpr double kGravity = 1.25;
constexpr double kFallCap = 40;
constexpr double kSpin = 7.2;       // degrees per airborne frame: a turn in 50 frames
constexpr double kDashSpin = 15;    // degrees per dashing frame
constexpr double kAirProbe = 12;    // times the size: airborne when this far is free
constexpr double kGroundProbe = 15;  // times the size: the jump's and the orb lock's test
constexpr double kJump = 17.5;
constexpr double kSmallJump = 15;   // at size 0.5

bool editing(const Globals& g) { return g.leveleditortest == 1; }
bool normal_play(const Globals& g) { return g.leveleditortest == 2; }

int mask(const World& w, const char* name) { return w.sprites().find(name); }

// The first open window (lo, hi) that holds the angle gives its value.
struct SnapWindow {
  double lo, hi, to;
};

const SnapWindow* window_of(double angle, std::span<const SnapWindow> windows) {
  for (const SnapWindow& win : windows)
    if (approx_gt(angle, win.lo) && approx_lt(angle, win.hi)) return &win;
  return nullptr;
}

}  // namespace

double ObjCubo::snap_positive(double angle) {
  static constexpr SnapWindow kWindows[] = {{-45, 46, 0}, {45, 136, 90}, {135, 226, 180}, {225, 316, 270}};
  if (const SnapWindow* win = window_of(angle, kWindows)) return win->to;
  if (approx_gt(angle, 315)) return angle - 360;  // the next grounded frame snaps it to 0
  return angle;
}

double ObjCubo::snap_negative(double angle) {
  static constexpr SnapWindow kWindows[] = {
      {-405, -315, -360}, {-315, -225, -270}, {-225, -135, -180}, {-135, -45, -90}, {-45, 45, 0}};
  const SnapWindow* win = window_of(angle, kWindows);
  return win ? win->to : angle;  // exactly -315, -225, -135 and -45 lie in no window
}

void ObjCubo::creation_steps() {
  const Globals& g = shared();
  gravity = kGravity;
  gravity_direction = 270;
  hspeed = creation_speed(g.velocidadreal) * g.directions;
  set_direction(0);  // vertical speed 0; the step sets the signed horizontal speed again
  take_view_targets();
}

void ObjCubo::on_create() { creation_steps(); }

void ObjCubo::on_room_start() {
  dash = 0;
  angledash = 0;
  newdash = 0;
  gravitydash = 0;
}

void ObjCubo::on_alarm(int index) {
  if (index == kAlarmEditorReinit) {
    creation_steps();
    return;
  }
  ObjPlayer::on_alarm(index);
}

// ---- begin step ----

void ObjCubo::on_begin_step() {
  if (editing(shared())) return;
  if (dash == 1) {
    dash_motion();
  } else {
    cap_fall();
    rotate_and_mask();
  }
  colission_bloques(*this);
  image_yscale = image_xscale;
}

void ObjCubo::dash_motion() {
  double& angle = shared().angleplay;
  gravity = 0;
  gravity_direction = 0;
  set_direction(0);
  vspeed = -angledash / 5;  // a positive dash angle moves up
  mask_index = mask(world(), "spr_camara");
  if (approx_eq(gravitydash, 270)) {
    angle -= kDashSpin;
    if (approx_lt(angle, -360)) angle += 360;
  } else if (approx_eq(gravitydash, 90)) {
    angle += kDashSpin;
    if (approx_gt(angle, 360)) angle -= 360;
  }
}

void ObjCubo::cap_fall() {
  if (gravity_down() && approx_gt(vspeed, kFallCap)) vspeed = kFallCap;
  if (gravity_up() && approx_lt(vspeed, -kFallCap)) vspeed = -kFallCap;
}

void ObjCubo::rotate_and_mask() {
  bool down = gravity_down(), up = gravity_up();
  if (!down && !up) return;
  Globals& g = shared();
  double& a = g.angleplay;
  bool right = g.directions >= 0;
  if (airborne_at(kAirProbe * size())) {
    // Each gravity side and running direction turns its own way, kept within a turn first.
    if (down && right) {
      if (approx_gt(a, 0)) a = -a;
      if (approx_lt(a, -360)) a += 360;
      a -= kSpin;
    } else if (down) {
      if (approx_lt(a, 0)) a += 360;
      if (approx_gt(a, 360)) a -= 360;
      a += kSpin;
    } else if (right) {
      if (approx_gt(a, 360)) a -= 360;
      if (approx_lt(a, -360)) a += 360;
      a += kSpin;
    } else {
      if (approx_lt(a, -360)) a += 360;
      if (approx_gt(a, 0)) a -= 360;
      a -= kSpin;
    }
    mask_index = mask(world(), down ? "mask_cubo_270" : "mask_cubo_90");
  } else {
    mask_index = mask(world(), down ? "mask_cubo_0" : "mask_cubo_0_b");
    bool positive = down != right;  // down running left, or up running right
    a = positive ? snap_positive(a) : snap_negative(a);
  }
}

// ---- step ----

bool ObjCubo::held() const { return touch_held(world(), 2) || touch_held(world(), 1); }

void ObjCubo::on_step() {
  World& w = world();
  Globals& g = shared();
  if (touch_released(w, 2) || touch_released(w, 1)) newdash = 0;
  if (!normal_play(g) && !w.exists(kinds::obj_control)) w.create(kinds::obj_control, x, y);
  if (normal_play(g)) ease_view_size();
  hspeed = editing(g) ? 0 : step_speed(g.velocidadreal) * g.directions;
  if (editing(g)) return;
  ensure_cameras();
  release_orb_lock();
}

// Both tests run every frame, so a size that cannot meet its target exactly rests at the
// last value below it.
void ObjCubo::ease_view_size() {
  Globals& g = shared();
  if (approx_lt(g.distancia1, distancia1)) g.distancia1 += velocidad * 1.9;
  if (approx_gt(g.distancia1, distancia1)) g.distancia1 -= velocidad * 1.9;
  if (approx_lt(g.distancia2, distancia2)) g.distancia2 += velocidad;
  if (approx_gt(g.distancia2, distancia2)) g.distancia2 -= velocidad;
}

void ObjCubo::ensure_cameras() {
  World& w = world();
  if (!w.exists(kinds::obj_camara)) w.create(kinds::obj_camara, x, y);
  if (!w.exists(kinds::obj_camara_new)) w.create(kinds::obj_camara_new, x, y);
}

// A new press in the air lets the next orb act.
void ObjCubo::release_orb_lock() {
  World& w = world();
  bool pressed = touch_pressed(w, 2) || touch_pressed(w, 1);
  if (pressed && airborne_at(kGroundProbe * size())) shared().padya = 0;
}

// ---- end step: the jump ----

void ObjCubo::on_end_step() {
  Globals& g = shared();
  if (editing(g) || !held()) return;
  if (!approx_gt(distance_to_object(kinds::par_orbes), 0)) return;  // an orb takes the press
  if (!grounded_at(kGroundProbe * size())) return;
  // Sizes 1.5 and 2 jump like size 1, so the cube leaves the ground at every size.
  double jump = approx_eq(size(), 0.5) ? kSmallJump : kJump;
  bool down = gravity_down();
  vspeed = down ? -jump : jump;
  g.padya = 1;
  mask_index = mask(world(), down ? "mask_cubo_270" : "mask_cubo_90");
}

}  // namespace isles
