#include "level_play/camera.h"

#include <algorithm>
#include <cmath>

#include "game/globals.h"
#include "game/kind_table.h"
#include "level_objects/particles.h"
#include "platform/collision.h"
#include "platform/kinds.h"
#include "platform/world.h"
#include "player/contacts/pickups.h"
#include "player/icon.h"
#include "player/player.h"

namespace isles {

namespace {

constexpr int kFirstBeamAfter = 45, kBeamEvery = 90;
constexpr double kBeamSpeed = -40;
constexpr int kFirstParticleAfter = 5;
constexpr int kSpeckLife = 40;
constexpr double kDashTrailSpread = 25, kShipDashAhead = 26;
constexpr double kShipTrailBehind = 20, kShipTrailDrop = 10, kBodyTrailDrop = 25;
constexpr int kSequenceTop = 60;
constexpr double kFlashToWhite = 0.3, kFlashBack = 0.15;
constexpr double kGlowStep = 0.05, kGlowTop = 0.3;
constexpr double kMirrorStep = 0.05;

bool normal_play(World& w) { return globals(w).editor.leveleditortest == 2; }

int channel_toward(int a, int b, double f) {
  double v = a + (b - a) * f;
  int whole = b > a ? static_cast<int>(std::ceil(v - kEpsilon)) : static_cast<int>(std::floor(v + kEpsilon));
  return std::clamp(whole, 0, 255);
}

int channel_of(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

}  // namespace

Colour mix_toward(Colour a, Colour b, double f) {
  return make_colour(channel_toward(colour_red(a), colour_red(b), f),
                     channel_toward(colour_green(a), colour_green(b), f),
                     channel_toward(colour_blue(a), colour_blue(b), f));
}

double turned_view_angle(double angle, double code, double step) {
  for (int fixed = 0; fixed <= 360; fixed += 45)
    if (approx_eq(code, fixed)) return fixed;
  if (approx_eq(code, 500)) return angle + step;
  if (approx_eq(code, 1000)) return angle - step;
  if (approx_eq(code, 1500)) return angle;
  if (approx_gt(angle, code)) return angle - step;
  if (approx_lt(angle, code)) return angle + step;
  return angle;
}

bool create_if_defined(World& w, int kind, double x, double y) {
  const KindInfo* info = w.kinds().get(kind);
  if (!info || !info->factory) return false;
  return w.create(kind, x, y) != nullptr;
}

// ---------------------------------------------------------------- creation

void ObjCamara::on_create() {
  const Globals& g = globals(world());
  transicion = 0;
  velocidad = 0;
  if (g.profile.lowdetail == 0) alarm[kAlarmBeams] = kFirstBeamAfter;
  if (g.profile.particulas == 0) {
    alarm[kAlarmSpecks] = kFirstParticleAfter;
    alarm[kAlarmTrail] = kFirstParticleAfter;
  }
}

// ---------------------------------------------------------------- begin step

void ObjCamara::on_begin_step() {
  World& w = world();
  Globals& g = globals(w);
  if (normal_play(w)) {
    turn_view();
    w.view.w = g.run.distancia1;
    w.view.h = g.run.distancia2;
  }
  tint_backgrounds();
  make_dash_effects();
  if (normal_play(w) && !w.exists(kinds::obj_barra_de_progreso))
    create_if_defined(w, kinds::obj_barra_de_progreso, x, y);
  g.run.secuencias = g.run.secuencias < kSequenceTop ? g.run.secuencias + 1 : 0;
  if (g.profile.particulas == 0) {
    ease_displayed_colours();
    pulse_glow();
  }
}

void ObjCamara::turn_view() {
  World& w = world();
  w.view.angle = turned_view_angle(w.view.angle, globals(w).run.viewanglexd, velocidad);
}

void ObjCamara::tint_backgrounds() {
  World& w = world();
  const Globals& g = globals(w);
  Colour target = make_colour(channel_of(g.run.r), channel_of(g.run.g), channel_of(g.run.b));
  Colour level = mix_toward(w.backgrounds[0].blend, target, g.run.v);
  w.backgrounds[0].blend = level;
  w.backgrounds[1].blend = g.level.isla == 2 ? kWhite : level;
  for (int layer = 2; layer <= 6; ++layer) w.backgrounds[layer].blend = level;
}

void ObjCamara::make_dash_effects() {
  World& w = world();
  auto* body = dynamic_cast<ObjPlayer*>(w.first(kinds::obj_player));
  if (!body || body->dash != 1) return;
  double px = body->x;
  if (body->kind == kinds::obj_nave) px += kShipDashAhead * body->image_xscale * globals(w).run.directions;
  double py = body->y + w.random().real_range(-kDashTrailSpread, kDashTrailSpread) * body->image_yscale;
  w.create(kinds::obj_particula_player, px, py);
  if (!w.exists(kinds::obj_flama)) w.create(kinds::obj_flama, x, y);
  if (!w.exists(kinds::obj_flama_2)) w.create(kinds::obj_flama_2, x, y);
}

void ObjCamara::ease_displayed_colours() {
  Globals& g = globals(world());
  // A colour that has arrived stays where it is: mixing a plain colour with itself gives it
  // back, so only the colours still on their way (or carrying bits beyond the three
  // channels, which the mix drops) are mixed.
  auto ease = [](Colour& c, Colour to, double f) {
    if (c != to || (c & ~0xFFFFFF) != 0) c = mix_toward(c, to, f);
  };
  if (g.run.blancos == 0) {
    for (Colour* c : {&g.run.color4, &g.run.color3, &g.run.color2, &g.run.color1}) ease(*c, kWhite, kFlashToWhite);
  } else if (g.run.blancos == 1) {
    ease(g.run.color4, g.profile.pcolor4, kFlashBack);
    ease(g.run.color3, g.profile.pcolor3, kFlashBack);
    ease(g.run.color2, g.profile.pcolor2, kFlashBack);
    ease(g.run.color1, g.profile.pcolor1, kFlashBack);
  }
}

void ObjCamara::pulse_glow() {
  Globals& g = globals(world());
  if (g.run.resplaya == 0) {
    if (approx_gt(g.run.alphares, 0)) g.run.alphares -= kGlowStep;
  } else if (g.run.resplaya == 1) {
    if (approx_lt(g.run.alphares, kGlowTop))
      g.run.alphares += kGlowStep;
    else
      g.run.resplaya = 0;
  }
}

// ---------------------------------------------------------------- step

void ObjCamara::on_step() {
  World& w = world();
  follow_player();
  move_lead();
  keep_neighbourhood_awake();
  if (normal_play(w) && !w.exists(kinds::O_PAUSE)) create_if_defined(w, kinds::O_PAUSE, x, y);
}

void ObjCamara::follow_player() {
  World& w = world();
  Instance* body = w.first(kinds::obj_player);
  if (!body) return;
  x = body->x + transicion;
  // In the other modes the height changes only where a mode portal or teleport sets it.
  bool follows_height = globals(w).run.freefly == 1 || body->kind == kinds::obj_cubo ||
                        body->kind == kinds::obj_robot || body->kind == kinds::obj_leon;
  if (follows_height) y = body->y;
}

void ObjCamara::move_lead() {
  int d = globals(world()).run.directions;
  if (d == 1 && approx_lt(transicion, kMaxLead))
    transicion += kLeadStep;
  else if (d == -1 && approx_gt(transicion, -kMaxLead))
    transicion -= kLeadStep;
}

void ObjCamara::keep_neighbourhood_awake() {
  World& w = world();
  Instance* body = w.first(kinds::obj_player);
  if (!body) return;
  const View& v = w.view;
  // The room's band: a body above or below it is out of the room and may sleep, so that the
  // vault alarm finds no player.
  // By outline, as the room exit is noted, so the body is seen outside before it sleeps.
  const double band_top = -kAwakeMargin, band_bottom = w.room_height;
  Aabb box{body->x, body->y, body->x, body->y};
  w.box_of(*body, box);
  const bool in_band = approx_le(box.top, band_bottom) && approx_ge(box.bottom, band_top);
  // The strip around the body stays awake too: a teleport may put it ahead of the view's
  // right edge before the view has caught up, and asleep it would never run again.
  const double body_left = body->x - kAwakeMargin, body_right = body->x + kAwakeMargin;
  bool near = approx_gt(body->x, v.x - kAwakeMargin) && approx_lt(body->x, v.x + v.w + kAwakeMargin) &&
              approx_gt(body->y, v.y) && approx_lt(body->y, v.y + v.h + kAwakeMargin);
  if (!near) {
    // The activation state stays as it was, but what a far teleport lands in wakes, and a
    // body that has left the room far from a view that stayed behind still sleeps.
    if (in_band)
      w.activate_region(body_left, band_top, body_right - body_left, band_bottom - band_top, true);
    else
      put_outside_body_to_sleep(*body);
    return;
  }
  // From behind the view's left edge to its right edge (and around the body), over the room's
  // height. The view's own rectangle always stays inside, even when it hangs below or above
  // the room: the in-level buttons and the view anchor stand in it, and asleep they would be
  // made anew every frame, since existence tests do not see sleeping instances.
  double left = std::min(v.x - kAwakeMargin, body_left), right = std::max(v.x + v.w, body_right);
  double top = std::min(band_top, v.y), bottom = std::max(band_bottom, v.y + v.h);
  w.activate_region(left, top, right - left, bottom - top, true);
  w.deactivate_region(left, top, right - left, bottom - top, false, this);
  // A body out of the room sleeps even where the view keeps up with it (a slow free-fly
  // fall): the fall must end in the vault.
  if (!in_band) put_outside_body_to_sleep(*body);
}

void ObjCamara::put_outside_body_to_sleep(Instance& body) {
  // Out of the band is out of the room, where the body arms the vault alarm every frame; a
  // body put there directly (a teleport's exit) may not have done so yet.
  if (alarm[kAlarmVault] < 0) alarm[kAlarmVault] = kVaultFrames;
  world().deactivate(body);
}

// ---------------------------------------------------------------- alarms

void ObjCamara::on_alarm(int index) {
  World& w = world();
  const Globals& g = globals(w);
  switch (index) {
    case kAlarmBeams:
      if (!normal_play(w)) return;
      send_beam();
      alarm[kAlarmBeams] = kBeamEvery;
      return;
    case kAlarmTrail:
      if (g.profile.particulas == 0) make_trail_particle();
      alarm[kAlarmTrail] = g.session.intpart;
      return;
    case kAlarmSpecks:
      if (g.profile.particulas != 0) return;
      make_speck();
      alarm[kAlarmSpecks] = 5 * g.session.intpart;
      return;
    case kAlarmVault:
      if (!w.exists(kinds::obj_player)) w.goto_room("rm_vaults");
      return;
    default: return;
  }
}

void ObjCamara::send_beam() {
  World& w = world();
  Instance* pause = w.first(kinds::O_PAUSE);
  if (!pause) return;  // the beams start at the pause button's x
  double by = w.view.y + w.random().real(w.view.h);
  if (Instance* beam = w.create(kinds::obj_laser, pause->x, by)) beam->hspeed = kBeamSpeed;
}

void ObjCamara::make_trail_particle() {
  World& w = world();
  Instance* body = w.first(kinds::obj_player);
  if (!body) return;
  double px = 0, py = 0;
  if (trail_particle_place(body->kind, body->x, body->y, body->image_yscale, body->gravity_direction,
                           globals(w).run.directions, px, py))
    w.create(kinds::obj_particula_player, px, py);
}

bool trail_particle_place(int k, double x, double y, double ys, double gravity, int directions, double& px,
                          double& py) {
  const bool down = approx_eq(gravity, 270), up = approx_eq(gravity, 90);
  px = x;
  py = y;
  if (k == kinds::obj_nave) {
    px += directions == 1 ? -kShipTrailBehind : kShipTrailBehind;
    if (down)
      py += kShipTrailDrop * ys;
    else if (up)
      py -= kShipTrailDrop;  // not scaled: the ship's own rule
    else
      return false;
    return true;
  }
  if (k == kinds::obj_wave || k == kinds::obj_moush || k == kinds::obj_jetpack || k == kinds::obj_swing ||
      k == kinds::obj_spider)
    return true;  // at the body's centre
  if (down)
    py += kBodyTrailDrop * ys;
  else if (up)
    py -= kBodyTrailDrop * ys;
  else
    return false;
  return true;
}

void ObjCamara::make_speck() {
  World& w = world();
  Random& r = w.random();
  double sx = w.view.x + r.real(w.view.w);
  double sy = w.view.y + r.real(w.view.h);
  if (Instance* speck = w.create(kinds::particula_view_xdd, sx, sy)) {
    speck->image_xscale = speck->image_yscale = r.choose({1.5, 0.9, 0.8, 0.7});
    speck->alarm[ParticulaViewXdd::kAlarmLife] = kSpeckLife;
  }
}

// ---------------------------------------------------------------- drawing

void ObjCamara::on_pre_draw() {
  World& w = world();
  Globals& g = globals(w);
  if (g.run.flip == 1) {
    if (approx_gt(g.run.xxx, -1)) g.run.xxx -= kMirrorStep;
  } else if (g.run.flip == 0) {
    if (approx_lt(g.run.xxx, 1)) g.run.xxx += kMirrorStep;
  }
  w.view.h_factor *= g.run.xxx;
}

void ObjCamara::on_draw() { draw_player_icon(world()); }

void ObjCamara::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("transicion", transicion);
  v.field("velocidad", velocidad);
}

}  // namespace isles
