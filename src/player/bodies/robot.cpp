#include "game/globals.h"
#include "platform/math.h"
#include "player/bodies/bodies.h"
#include "player/modes.h"
#include "player/probes.h"

namespace isles {

namespace {

constexpr double kGravity = 1.25;  // at creation and after every dash end
constexpr double kFallCap = 20;
constexpr double kBoost = 8.5;     // at every size
constexpr int kBoostFrames = 30;   // counted from the last grounded frame of the hold
constexpr double kMaskProbe = 30;  // times the y scale
constexpr double kCreationAnimation = 10, kAnimation = 12;

}  // namespace

// The creation speed is unsigned: until the first step it only shows in the animation.
void ObjRobot::creation_steps() {
  start_motion(kGravity, creation_speed(shared().run.velocidadreal));
  vuela = 0;
  image_speed = hspeed / kCreationAnimation;
}

void ObjRobot::on_create() { creation_steps(); }

void ObjRobot::on_alarm(int index) {
  if (index == kAlarmBoostEnd) {
    vuela = 0;
    return;
  }
  ObjPlayer::on_alarm(index);
}

void ObjRobot::on_begin_step() {
  Globals& g = shared();
  if (dash == 1) {
    dash_steer();
    mask_index = pictures().spr_camara;
    g.run.angleplay = -vspeed * g.run.directions;
  } else {
    g.run.angleplay = 0;
    choose_mask();
    limit_vspeed(kNoLimit, kFallCap);
  }
  choose_picture();
  image_speed = hspeed / kAnimation;
  image_yscale = size();
  colission_bloques(*this);
}

void ObjRobot::choose_mask() { use_cube_mask(airborne_at(kMaskProbe * image_yscale)); }

// Standing between two close surfaces shows the walk even in the air; dashing in the air
// (gravity direction 0) keeps whatever picture it had.
void ObjRobot::choose_picture() {
  const BodyPictures& p = pictures();
  if (standing()) {
    sprite_index = p.spr_robot;
  } else if (gravity_down()) {
    sprite_index = approx_lt(vspeed, 0) ? p.spr_robot_b : p.spr_robot_c;
  } else if (gravity_up()) {
    sprite_index = approx_gt(vspeed, 0) ? p.spr_robot_b : p.spr_robot_c;
  }
}

void ObjRobot::on_step() { run_step(); }

// No dash test: a dash's gravity direction 0 is neither grounded nor a side to boost from.
void ObjRobot::on_end_step() {
  bool boost_held = held() && !touches_orb();
  if (boost_held && grounded()) {
    alarm[kAlarmBoostEnd] = kBoostFrames;
    vuela = 1;
  }
  if (boost_held && vuela == 1) {
    if (gravity_down()) vspeed = -kBoost;
    if (gravity_up()) vspeed = kBoost;
  }
  if (released()) vuela = 0;
}

void ObjRobot::on_floor_contact(Instance&) {
  vspeed = 0;
  vuela = 0;
}

void ObjRobot::fields(FieldVisitor& v) {
  ObjPlayer::fields(v);
  v.field("vuela", vuela);
}

}  // namespace isles
