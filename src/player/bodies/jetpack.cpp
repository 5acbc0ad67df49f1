#include "game/globals.h"
#include "player/bodies/bodies.h"
#include "player/modes.h"
#include "player/probes.h"

namespace isles {

namespace {

constexpr double kGravity = 0.8;  // at creation and after every dash end
constexpr double kRiseLimit = 25;
constexpr double kFallLimit = 12;
constexpr double kThrust = 9;  // the next motion first adds gravity: 8.2 per frame held
constexpr double kTiltPerSpeed = 0.3;

}  // namespace

void ObjJetpack::creation_steps() {
  const Globals& g = shared();
  start_motion(kGravity, creation_speed(g.run.velocidadreal) * g.run.directions);
}

// The jetpack keeps its own shape all its life, dashes included.
void ObjJetpack::on_create() {
  take_own_mask("spr_jetpack");
  creation_steps();
}

void ObjJetpack::on_begin_step() {
  Globals& g = shared();
  if (dash == 1) {
    dash_steer_tilted();
  } else {
    limit_vspeed(kRiseLimit, kFallLimit);
    g.run.angleplay = kTiltPerSpeed * vspeed * g.run.directions;
  }
  colission_bloques_b(*this);
}

void ObjJetpack::on_step() { run_step(); }

// Nothing while dashing: gravity direction 0 is neither side.
void ObjJetpack::on_end_step() {
  if (!held() || touches_orb()) return;
  if (gravity_down()) vspeed = -kThrust;
  if (gravity_up()) vspeed = kThrust;
}

}  // namespace isles
