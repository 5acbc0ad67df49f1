#include "player/leon.h"

#include "level_objects/kind_table.h"
#include "platform/math.h"
#include "platform/world.h"
#include "player/modes.h"
#include "player/probes.h"
#include "startup/globals.h"

namespace isles {

namespace {

constexpr double kGravity = 1.25;  // at creation and after every dash end
constexpr double kFallCap = 30;
constexpr double kAirProbe = 12;   // times the size: the mask's test
constexpr double kJump = 21;       // at every size

}  // namespace

void ObjLeon::creation_steps() {
  const Globals& g = shared();
  gravity = kGravity;
  hspeed = leon_speed(g.velocidadreal) * g.directions;
  vspeed = 0;
  take_view_targets();
}

void ObjLeon::on_create() {
  take_own_mask("spr_leon");
  creation_steps();
}

void ObjLeon::on_begin_step() {
  Globals& g = shared();
  if (dash == 1) {
    dash_steer();
    use_mask("spr_camara");
    g.angleplay = dash_angle();
  } else {
    limit_vspeed(kNoLimit, kFallCap);
    g.angleplay = 0;
    choose_mask();
  }
  World& w = world();
  int deaths = w.count(kinds::obj_muerte);
  colission_bloques(*this);
  // The leon's step outruns the probe's reach at steps 0.25 to 2: a wall face that the
  // probe misses stops the motion every frame, so being held there ends the attempt too.
  if (w.count(kinds::obj_muerte) == deaths && held_by_wall()) w.create(kinds::obj_muerte, x, y);
}

void ObjLeon::choose_mask() {
  double reach = kAirProbe * size();
  if (gravity_down()) use_mask(place_free(x, y + reach) ? "mask_cubo_270" : "mask_cubo_0");
  if (gravity_up()) use_mask(place_free(x, y - reach) ? "mask_cubo_90" : "mask_cubo_0_b");
}

// The last motion left the body where the step had it, and a whole step ahead is solid.
bool ObjLeon::held_by_wall() const {
  if (approx_eq(hspeed, 0) || !approx_eq(x, x_before_motion_)) return false;
  return !place_free(x + hspeed, y);
}

void ObjLeon::on_step() {
  clear_dash_guard_on_release();
  ease_view_size();
  ensure_cameras();
  hspeed = leon_speed(shared().velocidadreal) * shared().directions;
  free_orb_lock_on_press();
  x_before_motion_ = x;
}

// Each button is asked on its own; both give the same jump.
void ObjLeon::on_end_step() {
  Globals& g = shared();
  for (int button : {2, 1}) {
    if (!held(button) || touches_orb()) continue;
    if (!grounded()) continue;
    bool down = gravity_down();
    vspeed = down ? -kJump : kJump;
    g.padya = 1;
    use_mask(down ? "mask_cubo_270" : "mask_cubo_90");
  }
}

}  // namespace isles
