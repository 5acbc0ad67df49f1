#include "game/globals.h"
#include "player/bodies/bodies.h"
#include "player/probes.h"

namespace isles {

namespace {

constexpr double kGravity = 0.67;  // also after every dash end
constexpr double kRiseLimit = 25;
constexpr double kFallLimit = 6;
constexpr double kHop = 10;
constexpr double kTiltPerSpeed = 0.6;

}  // namespace

void ObjUfo::creation_steps() { start_motion(kGravity, shared().run.speedplay); }

void ObjUfo::on_create() {
  take_own_mask("spr_ufo");
  creation_steps();
}

// Only a dash sets a mask: the ufo keeps its own shape until its first dash.
void ObjUfo::on_begin_step() {
  Globals& g = shared();
  if (dash == 1) {
    dash_steer_tilted();
    mask_index = pictures().spr_camara;
  } else {
    limit_vspeed(kRiseLimit, kFallLimit);
    g.run.angleplay = kTiltPerSpeed * vspeed * g.run.directions;
  }
  colission_bloques_b(*this);
  image_yscale = image_xscale;
}

void ObjUfo::on_step() { run_step_ending_dash(kGravity); }

// Each button is asked on its own; both give the same hop, so a double press hops once.
void ObjUfo::on_end_step() {
  for (int button : {2, 1}) {
    if (!pressed(button) || touches_orb()) continue;
    if (gravity_down()) vspeed = -kHop;
    if (gravity_up()) vspeed = kHop;
  }
}

}  // namespace isles
