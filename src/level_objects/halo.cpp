#include "level_objects/halo.h"

#include <cmath>

#include "game/globals.h"
#include "game/kind_table.h"
#include "level_objects/level_look.h"
#include "platform/collision.h"
#include "platform/world.h"

namespace isles {

namespace {
constexpr double kRingScale = 0.75;
constexpr int kBasicDetail = 1;
}  // namespace

void DecoNormal00::on_create() {
  take_kind_picture(*this);
  fake = 0;
  alarm[kAlarmRing] = 1;
}

void DecoNormal00::on_alarm(int index) {
  if (index != kAlarmRing) return;
  if (globals(world()).profile.detail == kBasicDetail || fake != 1) return;
  if (Instance* ring = world().create(kinds::obj_deco_retro_02, x, y)) {
    ring->image_blend = image_blend;
    ring->image_xscale = ring->image_yscale = kRingScale;
    if (auto* r = dynamic_cast<ObjDecoRetro02*>(ring)) r->fake = 1;
  }
}

void DecoNormal00::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("fake", fake);
}

void ObjDecoRetro02::on_create() {
  take_kind_picture(*this);
  // The rest of the creation still runs; the ring is simply gone.
  if (globals(world()).profile.lowdetail == 1) destroy();
  fake = 0;
}

void ObjDecoRetro02::on_step() {
  image_angle -= 1;
  if (fake == 0) image_blend = level_colour(world());
}

void ObjDecoRetro02::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("fake", fake);
}

void ObjLaser::on_create() {
  picture_ = world().sprites().find("spr_lasers");
  image_angle = world().random().real(360);
}

// A beam sent across the view goes once it has passed the view's left edge, wherever a turned
// view can show: left behind, it would fall asleep in the culling and stay for the rest of
// the level, one more every beam interval.
void ObjLaser::on_step() {
  if (!approx_lt(hspeed, 0)) return;  // the still beams that hazards and decorations make
  World& w = world();
  const View& v = w.view;
  Aabb box{x, y, x, y};
  w.box_of(*this, box);
  double turned_reach = std::hypot(v.w, v.h) / 2 - v.w / 2;
  if (approx_lt(box.right, v.x - turned_reach)) destroy();
}

void ObjLaser::on_draw() {
  World& w = world();
  if (!w.canvas().draws()) return;  // it only draws
  w.draw_sprite(picture_, 1, x, y, image_xscale, image_yscale, image_angle, level_colour(w), image_alpha);
  w.draw_sprite(picture_, 0, x, y, image_xscale, image_yscale, image_angle, kWhite, image_alpha / 2);
}

}  // namespace isles
