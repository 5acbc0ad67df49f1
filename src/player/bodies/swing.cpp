#include <algorithm>
#include <cmath>

#include "game/globals.h"
#include "platform/math.h"
#include "player/bodies/bodies.h"
#include "player/probes.h"

namespace isles {

namespace {

constexpr double kGravity = 0.4;  // at creation, after every dash end, at most steps
constexpr double kStepThreeGravity = 0.6;
constexpr double kTiltPerSpeed = 1.8;
// The cap is 8/7 of the last wave's speed. That speed is negative after a wave ran left
// and 0 after one stood at step 0, so its size is used, never less than the cap that the
// slowest running wave (4.5 px per frame) leaves.
constexpr double kCapPerSpeed = 8.0 / 7.0;
constexpr double kLowestCap = kCapPerSpeed * 4.5;

}  // namespace

double ObjSwing::fall_cap(double speedplay) { return std::max(kCapPerSpeed * std::fabs(speedplay), kLowestCap); }

void ObjSwing::creation_steps() {
  start_motion(kGravity, shared().run.speedplay);
  cambio = 0;
}

void ObjSwing::on_create() {
  take_own_mask("spr_swing");
  creation_steps();
}

// The dash mask stays for the rest of the swing's life: nothing else sets one.
void ObjSwing::on_begin_step() {
  Globals& g = shared();
  if (dash == 1) {
    dash_steer_tilted();
    mask_index = pictures().spr_camara;
  } else {
    limit_vspeed(kNoLimit, fall_cap(g.run.speedplay));
    gravity = approx_eq(g.run.velocidadreal, 3) ? kStepThreeGravity : kGravity;
    g.run.angleplay = -kTiltPerSpeed * vspeed * g.run.directions;
  }
  image_yscale = size();
  colission_bloques_b(*this);
}

void ObjSwing::on_step() { run_step_ending_dash(kGravity); }

// No ground test and no move: the new gravity carries the swing across.
void ObjSwing::on_end_step() {
  if (held() && dash == 0 && !touches_orb() && cambio == 0) {
    flip_gravity();
    cambio = 1;
  }
  if (released()) cambio = 0;
}

void ObjSwing::fields(FieldVisitor& v) {
  ObjPlayer::fields(v);
  v.field("cambio", cambio);
}

}  // namespace isles
