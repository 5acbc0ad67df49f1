#include "player/bodies/cube.h"

#include <span>

#include "game/globals.h"
#include "platform/math.h"
#include "platform/world.h"
#include "player/modes.h"
#include "player/probes.h"

namespace isles {

namespace {

constexpr double kGravity = 1.25;
constexpr double kFallCap = 40;
constexpr double kSpin = 7.2;     // degrees per airborne frame: a turn in 50 frames
constexpr double kAirProbe = 12;  // times the size: airborne when this far is free
constexpr double kJump = 17.5;
constexpr double kSmallJump = 15;  // at size 0.5

bool editing(const Globals& g) { return g.editor.leveleditortest == 1; }
bool normal_play(const Globals& g) { return g.editor.leveleditortest == 2; }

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
  hspeed = creation_speed(g.run.velocidadreal) * g.run.directions;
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
    limit_vspeed(kNoLimit, kFallCap);
    rotate_and_mask();
  }
  colission_bloques(*this);
  image_yscale = image_xscale;
}

// All of the speed goes into the horizontal before the dash angle sets the climb.
void ObjCubo::dash_motion() {
  set_direction(0);
  dash_steer();
  mask_index = pictures().spr_camara;
  dash_spin();
}

void ObjCubo::rotate_and_mask() {
  bool down = gravity_down(), up = gravity_up();
  if (!down && !up) return;
  Globals& g = shared();
  double& a = g.run.angleplay;
  bool right = g.run.directions >= 0;
  bool in_air = airborne_at(kAirProbe * size());
  if (in_air) {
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
  } else {
    bool positive = down != right;  // down running left, or up running right
    a = positive ? snap_positive(a) : snap_negative(a);
  }
  use_cube_mask(in_air);
}

// ---- step ----

void ObjCubo::on_step() {
  World& w = world();
  Globals& g = shared();
  clear_dash_guard_on_release();
  if (!normal_play(g) && !w.exists(kinds::obj_control)) w.create(kinds::obj_control, x, y);
  if (normal_play(g)) ease_view_size();
  hspeed = editing(g) ? 0 : run_speed();
  if (editing(g)) return;
  ensure_cameras();
  free_orb_lock_on_press();
}

// ---- end step: the jump ----

void ObjCubo::on_end_step() {
  Globals& g = shared();
  if (editing(g) || !held()) return;
  if (touches_orb()) return;  // an orb takes the press
  if (!grounded()) return;
  // Sizes 1.5 and 2 jump like size 1, so the cube leaves the ground at every size.
  double jump = approx_eq(size(), 0.5) ? kSmallJump : kJump;
  bool down = gravity_down();
  vspeed = down ? -jump : jump;
  g.run.padya = 1;
  use_cube_mask(true);
}

}  // namespace isles
