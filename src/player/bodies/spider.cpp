#include "game/globals.h"
#include "platform/math.h"
#include "player/bodies/bodies.h"
#include "player/probes.h"

namespace isles {

namespace {

constexpr double kGravity = 1.25;  // at creation, after every dash end, between crossings
constexpr double kCrossingGravity = 20;
constexpr double kFallCap = 30;
constexpr double kFlipShift = 10;  // pixels toward the new side at once, at every size
constexpr double kAnimation = 10;
constexpr double kDashTilt = 5;

}  // namespace

void ObjSpider::creation_steps() {
  start_motion(kGravity, shared().run.speedplay);
  cambio = 0;
  spider = 0;
}

void ObjSpider::on_create() { creation_steps(); }

// The spider is mirrored vertically while its gravity points up.
void ObjSpider::on_begin_step() {
  Globals& g = shared();
  sprite_index = standing() ? pictures().spr_spider : pictures().spr_spider_b;
  if (dash == 1) {
    dash_steer();
    image_yscale = approx_eq(g.run.gravedad, 90) ? -size() : size();
    g.run.angleplay = -kDashTilt * vspeed * g.run.directions;  // the dash angle, signed
  }
  image_speed = hspeed / kAnimation;
  if (dash == 0) {
    limit_vspeed(kNoLimit, kFallCap);
    gravity = spider == 1 ? kCrossingGravity : kGravity;
    g.run.angleplay = 0;
  }
  if (gravity_down()) image_yscale = size();
  if (gravity_up()) image_yscale = -size();
  colission_bloques(*this);
}

void ObjSpider::on_step() { run_step(); }

void ObjSpider::on_end_step() {
  if (held() && dash == 0 && !touches_orb() && cambio == 0 && grounded()) {
    flip_gravity();
    y += gravity_up() ? -kFlipShift : kFlipShift;
    cambio = 1;
    spider = 1;
  }
  if (released()) {
    cambio = 0;
    spider = 0;
  }
}

// Landing on the far side ends the crossing.
void ObjSpider::on_floor_contact(Instance&) {
  vspeed = 0;
  spider = 0;
}

void ObjSpider::fields(FieldVisitor& v) {
  ObjPlayer::fields(v);
  v.field("cambio", cambio);
  v.field("spider", spider);
}

}  // namespace isles
