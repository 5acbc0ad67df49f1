#include <cmath>

#include "game/globals.h"
#include "platform/math.h"
#include "player/bodies/bodies.h"
#include "player/modes.h"
#include "player/probes.h"

namespace isles {

namespace {

constexpr double kGravity = 1.25;  // at creation, after every dash end, in every begin step
constexpr double kRiseLimit = 30;
constexpr double kFallLimit = 20;
constexpr double kAnimation = 30;

struct Warp {
  double size, distance;
};
constexpr Warp kWarps[] = {{0.5, 80}, {1, 110}, {1.5, 140}, {2, 180}};

}  // namespace

double ObjVoider::warp_distance(double size) {
  for (const Warp& w : kWarps)
    if (approx_eq(w.size, size)) return w.distance;
  return 110;  // a size outside the portals' four warps like size 1
}

void ObjVoider::creation_steps() {
  const Globals& g = shared();
  start_motion(kGravity, creation_speed(g.run.velocidadreal) * g.run.directions);
  cambio = 0;
  voider = 0;
}

void ObjVoider::on_create() { creation_steps(); }

// The y scale carries the gravity side in its sign; its size stays what the portals made.
void ObjVoider::sign_yscale(bool up) {
  double magnitude = std::fabs(image_yscale);
  image_yscale = up ? -magnitude : magnitude;
}

void ObjVoider::on_begin_step() {
  Globals& g = shared();
  if (dash == 1) {
    dash_steer_tilted();
    if (approx_eq(g.run.gravedad, 90)) sign_yscale(true);
    if (approx_eq(g.run.gravedad, 270)) sign_yscale(false);
  }
  image_speed = hspeed / kAnimation;  // backward while running left
  if (dash == 0) {
    if (gravity_up()) sign_yscale(true);
    if (gravity_down()) sign_yscale(false);
    limit_vspeed(kRiseLimit, kFallLimit);
    gravity = kGravity;
    g.run.angleplay = 0;
  }
  colission_bloques(*this);
  mask_index = pictures().spr_valores;
}

void ObjVoider::on_step() { run_step(); }

void ObjVoider::on_end_step() {
  if (held() && dash == 0 && !touches_orb() && cambio == 0) warp();
  if (released()) {
    cambio = 0;
    voider = 0;
  }
}

// Through the surface under its feet, onto that surface's other face. A surface thicker
// than the warp leaves the voider inside it, where the next probe decides.
void ObjVoider::warp() {
  if (!grounded()) return;  // also false while dashing
  bool down = gravity_down();
  gravity_direction = down ? 90 : 270;
  y += down ? warp_distance(size()) : -warp_distance(size());
  mask_index = pictures().mask_cubo_270;
  cambio = 1;
  voider = 0;
}

void ObjVoider::on_floor_contact(Instance&) {
  vspeed = 0;
  voider = 0;
}

void ObjVoider::fields(FieldVisitor& v) {
  ObjPlayer::fields(v);
  v.field("cambio", cambio);
  v.field("voider", voider);
}

}  // namespace isles
