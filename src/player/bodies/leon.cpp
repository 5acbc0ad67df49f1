#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/math.h"
#include "platform/world.h"
#include "player/bodies/bodies.h"
#include "player/modes.h"
#include "player/probes.h"

namespace isles {

namespace {

constexpr double kGravity = 1.25;  // at creation and after every dash end
constexpr double kFallCap = 30;
constexpr double kAirProbe = 12;  // times the size: the mask's test
constexpr double kJump = 21;      // at every size

}  // namespace

void ObjLeon::creation_steps() {
  const Globals& g = shared();
  start_motion(kGravity, leon_speed(g.run.velocidadreal) * g.run.directions);
}

void ObjLeon::on_create() {
  take_own_mask("spr_leon");
  creation_steps();
}

void ObjLeon::on_begin_step() {
  Globals& g = shared();
  if (dash == 1) {
    dash_steer_tilted();
    mask_index = pictures().spr_camara;
  } else {
    limit_vspeed(kNoLimit, kFallCap);
    g.run.angleplay = 0;
    choose_mask();
  }
  World& w = world();
  int deaths = w.count(kinds::obj_muerte);
  colission_bloques(*this);
  // The leon's step outruns the probe's reach at steps 0.25 to 2: a wall face that the
  // probe misses stops the motion every frame, so being held there ends the attempt too.
  if (w.count(kinds::obj_muerte) == deaths && held_by_wall()) w.create(kinds::obj_muerte, x, y);
}

void ObjLeon::choose_mask() { use_cube_mask(airborne_at(kAirProbe * size())); }

// The last motion left the body where the step had it, and a whole step ahead is solid.
bool ObjLeon::held_by_wall() const {
  if (approx_eq(hspeed, 0) || !approx_eq(x, x_before_motion_)) return false;
  return !place_free(x + hspeed, y);
}

void ObjLeon::on_step() {
  clear_dash_guard_on_release();
  ease_view_size();
  ensure_cameras();
  hspeed = leon_speed(shared().run.velocidadreal) * shared().run.directions;
  free_orb_lock_on_press();
  x_before_motion_ = x;
}

// Each button is asked on its own; both give the same jump.
void ObjLeon::on_end_step() {
  Globals& g = shared();
  for (int button : {2, 1}) {
    if (!held(button) || touches_orb()) continue;
    if (!grounded()) continue;
    vspeed = gravity_down() ? -kJump : kJump;
    g.run.padya = 1;
    use_cube_mask(true);  // grounded, so on one side or the other
  }
}

}  // namespace isles
