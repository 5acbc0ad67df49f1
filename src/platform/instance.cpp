/*
 * Exposes an instance's built-in fields by name and offers its motion as speed and direction,
 * though just hspeed and vspeed are stored. Both are worked out from that pair on each call, and
 * the setters rebuild it through motion_set().
 */
#include "platform/instance.h"

#include <cmath>

namespace isles {

void Instance::fields(FieldVisitor& v) {
  v.field("x", x);
  v.field("y", y);
  v.field("hspeed", hspeed);
  v.field("vspeed", vspeed);
  v.field("gravity", gravity);
  v.field("gravity_direction", gravity_direction);
  v.field("sprite_index", sprite_index);
  v.field("image_index", image_index);
  v.field("image_speed", image_speed);
  v.field("image_xscale", image_xscale);
  v.field("image_yscale", image_yscale);
  v.field("image_angle", image_angle);
  v.field("image_blend", image_blend);
  v.field("image_alpha", image_alpha);
  v.field("depth", depth);
  v.field("mask_index", mask_index);
  v.field("visible", visible);
  v.field("solid", solid);
  for (int i = 0; i < kAlarmCount; ++i) v.field("alarm[" + std::to_string(i) + "]", alarm[i]);
}

double Instance::speed() const { return std::hypot(hspeed, vspeed); }

double Instance::direction() const {
  // A still instance has no heading, so after set_speed(0) the old direction is gone and
  // set_speed(4) heads along 0.
  if (hspeed == 0 && vspeed == 0) return 0;
  return point_direction(0, 0, hspeed, vspeed);
}

void Instance::set_speed(double s) { motion_set(direction(), s); }

void Instance::set_direction(double d) { motion_set(d, speed()); }

void Instance::motion_set(double dir, double spd) {
  hspeed = lengthdir_x(spd, dir);
  vspeed = lengthdir_y(spd, dir);
}

void Instance::motion_add(double dir, double spd) {
  // Adds vectors, not speeds: 3 along 0 plus 4 along 90 gives speed 5.
  hspeed += lengthdir_x(spd, dir);
  vspeed += lengthdir_y(spd, dir);
}

}  // namespace isles
