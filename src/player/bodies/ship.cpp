#include "game/globals.h"
#include "platform/math.h"
#include "player/bodies/bodies.h"
#include "player/probes.h"

namespace isles {

namespace {

constexpr double kGravity = 0.3;
constexpr double kGravityAfterDash = 0.5;
constexpr double kSpeedLimit = 15;
constexpr double kThrust = 0.39;
constexpr double kSlowThrust = 0.33;  // at speed step 0.25
constexpr double kTiltPerSpeed = 3;   // degrees of target angle per pixel of vertical speed
constexpr double kTiltRate = 25;      // degrees per frame at a quarter-turn gap

}  // namespace

void ObjNave::creation_steps() { start_motion(kGravity, shared().run.speedplay); }

void ObjNave::on_create() {
  take_own_mask("spr_nave");
  creation_steps();
  shared().run.angleplay = 0;  // alarm 10 leaves the angle alone
}

void ObjNave::on_begin_step() {
  if (dash == 1) {
    dash_steer_tilted();
    mask_index = pictures().spr_camara;
  } else {
    if (approx_lt(vspeed, -kSpeedLimit)) vspeed = -kSpeedLimit;
    if (approx_gt(vspeed, kSpeedLimit)) vspeed = kSpeedLimit;
    tilt();
  }
  colission_bloques_b(*this);
  mask_index = pictures().spr_camara;
  image_yscale = image_xscale;
}

// The drawn angle eases toward the climb: fast across a wide gap, slowly near the target.
void ObjNave::tilt() {
  Globals& g = shared();
  double target = -kTiltPerSpeed * vspeed * g.run.directions;
  g.run.angleplay += kTiltRate * dsin(target - g.run.angleplay);
}

void ObjNave::on_step() { run_step_ending_dash(kGravityAfterDash); }

// No orb or dash test: while dashing the next begin step takes the strength away again.
void ObjNave::on_end_step() {
  double thrust = approx_eq(shared().run.velocidadreal, 0.25) ? kSlowThrust : kThrust;
  gravity = held() ? -thrust : thrust;
}

}  // namespace isles
