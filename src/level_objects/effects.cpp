/*
 * Runs small visual effects around the player's body, the wave and the menus. The flame and the
 * trail look up what they follow anew in each step and draw, so they hold no pointer that could
 * outlive it. Trail parts, flashes and bubbles count or travel to their own end, while the view
 * shaker and the bubble emitter stay until something else removes them.
 */
#include "level_objects/effects.h"

#include "game/field_access.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "game/touch.h"
#include "level_objects/level_look.h"
#include "platform/system.h"
#include "platform/world.h"

namespace isles {

// ---------------------------------------------------------------- dash flames

namespace {

// Divides the body's scale: a body at 0.9 gets a flame at 0.5.
constexpr double kFlameShrink = 1.8;
constexpr double kShipFlameAhead = 18;

}  // namespace

void ObjFlama::on_step() {
  World& w = world();
  Instance* body = w.first(kinds::obj_player);
  if (!body) return;  // no body: the flame waits, undrawn unless paused
  const auto* holder = dynamic_cast<const DashHolder*>(body);
  // A body that implements DashHolder is asked directly; for others the field is read by its name,
  // so a body class without the interface must keep a field called "dash".
  if ((holder ? holder->dash_state() : read_number(*body, "dash")) == 1) {
    x = body->x;
    y = body->y;
  } else if (!w.exists(kinds::obj_dibuja_players_pause)) {
    // While the pause picture exists, a flame whose body is not dashing is kept, standing where it
    // last was.
    destroy();
  }
}

void ObjFlama::on_draw() {
  World& w = world();
  if (!w.canvas().draws()) return;  // it only draws
  const Globals& g = globals(w);
  Colour tint = kind == kinds::obj_flama ? g.profile.pcolor1 : kWhite;  // the saved colour: no white flash
  double d = g.run.directions;
  if (Instance* body = w.first(kinds::obj_player)) {
    // The flame is drawn at the body's current place, not at its own x and y. Running left (d =
    // -1) with angledash 30, the flame is mirrored and turned to -30; for the ship it is turned to
    // 210 and moved 18 times the scale ahead, which is to the left.
    double e = read_number(*body, "angledash");
    double s = body->image_xscale, sy = body->image_yscale;
    double fx = body->x, angle = d > 0 ? e : -e;
    if (body->kind == kinds::obj_nave) {
      fx += kShipFlameAhead * s * d;
      angle = d > 0 ? e : e + 180;
    }
    w.draw_sprite(sprite_index, image_index, fx, body->y, s * d / kFlameShrink, sy / kFlameShrink, angle, tint, 1);
    return;
  }
  // Without a body only the pause picture can carry the flame, and only on Windows. Its angle is
  // used as read, with no change for direction or ship.
  if (w.system().os() != OsKind::Windows) return;
  if (Instance* frozen = w.first(kinds::obj_dibuja_players_pause)) {
    w.draw_sprite(sprite_index, image_index, frozen->x, frozen->y, frozen->image_xscale * d / kFlameShrink,
                  frozen->image_yscale / kFlameShrink, read_number(*frozen, "angledash"), tint, 1);
  }
}

// ---------------------------------------------------------------- wave trail

namespace {

constexpr double kNearEndBehind = 5, kFarEndAhead = 4;

bool any_press_or_release(const World& w) {
  return touch_pressed(w, 1) || touch_pressed(w, 2) || touch_released(w, 1) || touch_released(w, 2);
}

}  // namespace

void OWaveLine::on_create() {
  take_kind_picture(*this);
  World& w = world();
  Instance* wave = w.first(kinds::obj_wave);
  if (!wave) {
    destroy();
    return;
  }
  linea = 0;
  // The near end is fixed here for good. For a wave at x 100 with scale 1 running right it is 95,
  // and the far end will follow at 104.
  x = wave->x - kNearEndBehind * wave->image_xscale * globals(w).run.directions;
  y = wave->y;
  xx = x;
  yy = y;
  alarm[kAlarmLife] = 60;
}

void OWaveLine::on_alarm(int index) {
  if (index == kAlarmLife) destroy();
}

void OWaveLine::on_step() {
  World& w = world();
  if (!w.exists(kinds::obj_wave)) {
    destroy();
    return;
  }
  // Never goes back to 0: the far end then keeps the place it had in the last draw before the
  // press or release.
  if (any_press_or_release(w)) linea = 1;
}

void OWaveLine::on_draw() {
  World& w = world();
  // Looked up again because the wave can vanish between this part's step and its draw.
  Instance* wave = w.first(kinds::obj_wave);
  if (!wave) return;
  double s = wave->image_xscale;
  if (linea == 0) {
    xx = wave->x + kFarEndAhead * s * globals(w).run.directions;
    yy = wave->y;
  }
  // Chosen afresh in every draw, so the line flickers between 12 and 15 times the wave's present
  // scale, finished parts included.
  double width = w.random().choose({15.0, 14.0, 13.0, 12.0}) * s;
  w.draw.colour = kWhite;
  w.draw.alpha = 1;
  w.draw_line(x, y, xx, yy, width);
}

void OWaveLine::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("linea", linea);
  v.field("xx", xx);
  v.field("yy", yy);
}

// ---------------------------------------------------------------- flash burst

void ObjRayitoXd::on_create() {
  take_kind_picture(*this);
  image_alpha = 0;
  alpha = 1;
  xd = 0;
}

// Ten frames bring image_alpha to 1 and the white copy to 0.5, and the eleventh only turns the
// phase. The white copy then fades at half the rate, so both reach 0 together after twenty more,
// and the next frame destroys the burst.
void ObjRayitoXd::on_step() {
  if (xd == 0) {
    if (approx_lt(image_alpha, 1)) {
      image_alpha += 0.1;
      alpha -= 0.05;
    } else {
      xd = 1;
    }
  } else if (approx_gt(image_alpha, 0)) {
    image_alpha -= 0.05;
    alpha -= 0.025;
  } else {
    destroy();
  }
}

void ObjRayitoXd::on_draw() {
  // Never mirrored or scaled: only the angle and the tint come from the maker.
  World& w = world();
  w.draw_sprite(sprite_index, 0, x, y, 1, 1, image_angle, image_blend, image_alpha);
  w.draw_sprite(sprite_index, 0, x, y, 1, 1, image_angle, kWhite, alpha);
}

void ObjRayitoXd::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("xd", xd);
  v.field("alpha", alpha);
}

// ---------------------------------------------------------------- menu view shake

void ObjTemblor::on_create() {
  xx = world().view.x;
  yy = world().view.y;
  tiembla = 0;
}

// Each offset is added to the saved place and not to the current one, so the view jitters without
// drifting away.
void ObjTemblor::on_step() {
  if (tiembla != 1) return;
  World& w = world();
  w.view.x = xx + static_cast<double>(w.random().whole(10));
  w.view.y = yy + static_cast<double>(w.random().whole(10));
}

void ObjTemblor::on_alarm(int index) {
  if (index != kAlarmStop) return;
  tiembla = 0;
  // The view ends at 0, 0, whatever place was saved at creation.
  world().view.x = 0;
  world().view.y = 0;
}

void ObjTemblor::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("xx", xx);
  v.field("yy", yy);
  v.field("tiembla", tiembla);
}

// ---------------------------------------------------------------- rising bubbles

namespace {

constexpr double kEmitterY = 1300, kBubbleY = 1150, kMenuWidth = 1920, kGoneAboveY = -200;
constexpr int kEmitEvery = 20;

}  // namespace

void ObjLluvia::on_create() {
  take_kind_picture(*this);
  // The creation height alone decides the role, so y must be set before this runs.
  if (approx_eq(y, kEmitterY)) {
    alv = 0;
    alarm[kAlarmEmit] = 1;
    return;
  }
  alv = 1;
  image_xscale = image_yscale = world().random().real_range(0.07, 0.3);
  // Larger bubbles rise and turn faster: scale 0.2 gives 3 pixels up and 1 degree a step, about
  // 450 steps from 1150 to the point of removal.
  vspeed = -15 * image_xscale;
  depth = layer::rain;
}

void ObjLluvia::on_alarm(int index) {
  if (index != kAlarmEmit) return;
  World& w = world();
  // kBubbleY must differ from kEmitterY, or each new bubble would become another emitter.
  w.create(kinds::obj_lluvia, w.random().real(kMenuWidth), kBubbleY);
  alarm[kAlarmEmit] = kEmitEvery;
}

void ObjLluvia::on_step() {
  image_angle += 5 * image_xscale;
  if (approx_lt(y, kGoneAboveY)) destroy();
}

void ObjLluvia::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("alv", alv);
}

}  // namespace isles
