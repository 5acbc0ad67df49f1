#include "game/globals.h"
#include "platform/input.h"
#include "platform/math.h"
#include "player/bodies/bodies.h"
#include "player/probes.h"

namespace isles {

namespace {

constexpr double kGravity = 1.25;  // at creation and after every dash end
constexpr double kFallCap = 30;

struct StepGravity {
  double step, gravity;
};
// Steps 5 and 6 fall like step 1; step 0 keeps whatever strength the ball had.
constexpr StepGravity kStepGravity[] = {{0.25, 0.85}, {0.5, 1.05}, {1, 1.25}, {2, 1.45},
                                        {3, 1.65},    {4, 1.85},   {5, 1.25}, {6, 1.25}};

}  // namespace

bool ObjBall::gravity_for_step(double velocidadreal, double& out) {
  for (const StepGravity& s : kStepGravity) {
    if (approx_eq(s.step, velocidadreal)) {
      out = s.gravity;
      return true;
    }
  }
  return false;
}

void ObjBall::creation_steps() {
  start_motion(kGravity, shared().run.speedplay);
  cambio = 0;
}

void ObjBall::on_create() {
  take_own_mask("spr_ball");
  creation_steps();
}

void ObjBall::on_begin_step() {
  if (dash == 1) {
    dash_steer();
    mask_index = pictures().spr_camara;
    dash_spin();
  } else {
    limit_vspeed(kNoLimit, kFallCap);
    gravity_for_step(shared().run.velocidadreal, gravity);
    roll();
  }
  colission_bloques_b(*this);
  // The dash mask serves the probe only: every contact sees this one.
  mask_index = pictures().spr_valores;
  image_yscale = image_xscale;
}

// The icon turns by the distance travelled, one degree per pixel, with no wrap.
void ObjBall::roll() {
  Globals& g = shared();
  bool right = g.run.directions >= 0;
  bool down = gravity_down(), up = gravity_up();
  if (!down && !up) return;
  bool clockwise = down == right;  // right with gravity down, or left with gravity up
  g.run.angleplay += clockwise ? -speed() : speed();
}

void ObjBall::on_step() { run_step(); }

// While an orb is touched the flip waits: the orb takes the hold instead.
void ObjBall::on_end_step() {
  if (held() && dash == 0 && cambio == 0 && !touches_orb() && grounded()) {
    flip_gravity();
    cambio = 1;
  }
  if (released()) cambio = 0;
}

// A release anywhere frees the orb lock in the air. It is judged before the desktop's
// release dash end, so a dashing ball (gravity direction 0) keeps the lock on every system.
void ObjBall::on_global_release(int button) {
  bool left_or_right = button == static_cast<int>(Button::Left) || button == static_cast<int>(Button::Right);
  if (left_or_right && airborne()) shared().run.padya = 0;
  ObjPlayer::on_global_release(button);
}

void ObjBall::fields(FieldVisitor& v) {
  ObjPlayer::fields(v);
  v.field("cambio", cambio);
}

}  // namespace isles
