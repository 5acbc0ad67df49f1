#include "player/icon.h"

#include <string>

#include "game/field_access.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/math.h"
#include "platform/world.h"
#include "player/player.h"

namespace isles {

namespace {

using Pose = IconPose;

// What every row reads: the shared inputs of this frame and the body.
struct Frame {
  World& w;
  Globals& g;
  Instance& body;
  double d;  // running direction
  double s;  // size
  double a;  // icon angle
  double gravity;
  double gravitydash;
};

// +1 upright, -1 flipped, 0 nothing: gravity rule A (ship, ufo, leon).
int rule_a(const Frame& f) {
  if (approx_eq(f.gravity, 270) || approx_eq(f.gravitydash, 270)) return 1;
  if (approx_eq(f.gravity, 90) || approx_eq(f.gravitydash, 90)) return -1;
  return 0;
}

int sprite(World& w, const std::string& name) { return w.sprites().find(name); }

// The order in which the four colour layers of a picture are put down.
constexpr int kLayerOrder[4] = {4, 2, 1, 3};

// In play the icon wears the displayed colours, which flash white at portals.
IconColours displayed(const Globals& g) { return {g.run.color1, g.run.color2, g.run.color3, g.run.color4}; }

void draw_layer(World& w, const Globals& g, const std::string& base, int layer, double frame, const Pose& p) {
  draw_icon_layer(w, base, layer, frame, p, displayed(g));
}

void draw_layers(World& w, const Globals& g, const std::string& base, double frame, const Pose& p) {
  draw_icon_layers(w, base, frame, p, displayed(g));
}

double slot(const Globals& g, int n) { return g.profile.iconcube[n]; }

// A layered picture at the body, k times the size, mirrored by the direction.
Pose at_body(const Frame& f, double k, int side = 1) {
  return {f.body.x, f.body.y, k * f.s * f.d, k * f.s * side, f.a};
}

void draw_simple(const Frame& f, const char* base, int icon_slot, double k) {
  draw_layers(f.w, f.g, base, slot(f.g, icon_slot), at_body(f, k));
}

void draw_ship(const Frame& f) {
  int side = rule_a(f);
  if (side == 0) return;
  const double k = 0.28;
  Pose p{f.body.x - 16 * f.d, f.body.y + 9 * f.s * side, k * f.s * f.d, k * f.s * side, f.a};
  draw_ship_layers(f.w, slot(f.g, 1), slot(f.g, 2), p, displayed(f.g), f.d > 0);
}

void draw_ufo(const Frame& f) {
  int side = rule_a(f);
  if (side != 0) draw_layers(f.w, f.g, "spr_ufo", slot(f.g, 4), at_body(f, 0.25, side));
}

// The robot: its own current picture in the first colour; during a dash it turns three
// times as fast as the icon angle.
void draw_robot(const Frame& f) {
  int side = 0;
  double angle = f.a;
  if (approx_eq(f.gravity, 270)) {
    side = 1;
  } else if (approx_eq(f.gravity, 90)) {
    side = -1;
  } else {
    if (approx_eq(f.gravitydash, 270)) side = 1;
    if (approx_eq(f.gravitydash, 90)) side = -1;
    angle = 3 * f.a;
  }
  if (side == 0) return;
  Pose p = at_body(f, 0.25, side);
  f.w.draw_sprite(f.body.sprite_index, f.body.image_index, p.x, p.y, p.xscale, p.yscale, angle, f.g.run.color1, 1);
}

// The spider and the voider carry the gravity side in the sign of their own y scale.
void draw_spider(const Frame& f) {
  if (!approx_eq(read_number(f.body, "spider", 0), 0)) return;
  Pose p = at_body(f, 0.25);
  p.yscale = 0.25 * f.body.image_yscale;
  f.w.draw_sprite(f.body.sprite_index, f.body.image_index, p.x, p.y, p.xscale, p.yscale, p.angle, f.g.run.color1, 1);
}

void draw_voider(const Frame& f) {
  Pose p = at_body(f, 0.3);
  p.yscale = 0.3 * f.body.image_yscale;
  draw_layers(f.w, f.g, "spr_voider", f.body.image_index, p);
}

// The jetpack tests both sides independently; a flipped rider keeps its offset below.
void draw_jetpack(const Frame& f) {
  auto draw_side = [&](int side) {
    draw_layers(f.w, f.g, "spr_jetpack", slot(f.g, 10), at_body(f, 0.25, side));
    Pose rider{f.body.x, f.body.y + 1 * f.s, 0.22 * f.s * f.d, 0.22 * f.s * side, f.a};
    draw_layers(f.w, f.g, "spr_cubo", slot(f.g, 1), rider);
  };
  if (approx_eq(f.gravity, 270) || approx_eq(f.gravitydash, 270)) draw_side(1);
  if (approx_eq(f.gravity, 90) || approx_eq(f.gravitydash, 90)) draw_side(-1);
}

// The leon: a jittering rider on its back, and the leon itself, which shows its leap
// frame in the air and otherwise walks at a rate that follows its speed.
void draw_leon(const Frame& f) {
  int side = rule_a(f);
  if (side == 0) return;
  const double gs = side;
  Pose rider{f.body.x + 13 * f.s * f.d, f.body.y - 16 * f.s * gs, 0.12 * f.s * f.d, 0.12 * f.s * gs, 0};
  for (int layer : kLayerOrder) {
    rider.angle = static_cast<double>(f.w.random().whole_range(-3, 3));
    draw_layer(f.w, f.g, "spr_cubo", layer, slot(f.g, 1), rider);
  }
  constexpr double kLeapFrame = 6;
  bool airborne = f.body.place_free(f.body.x, f.body.y + 12 * f.s * gs);
  double frame = airborne ? kLeapFrame : f.body.image_index;
  f.w.draw_sprite(sprite(f.w, "spr_leon"), frame, f.body.x, f.body.y + 8 * f.s * gs, 0.2 * f.s * f.d, 0.2 * f.s * gs,
                  f.a, f.g.run.color1, 1);
  f.body.image_speed = airborne ? 0 : f.body.speed() / 30;
}

// The moush and its rider keep their own colours; the rider follows the texture pack.
void draw_moush(const Frame& f) {
  Pose p = at_body(f, 0.25);
  f.w.draw_sprite(sprite(f.w, "spr_moush"), 0, p.x, p.y, p.xscale, p.yscale, f.a, kWhite, 1);
  double k = 0.15;
  f.w.draw_sprite(sprite(f.w, "spr_cubo"), f.g.profile.texturepack - 1, p.x, p.y, k * f.s * f.d, k * f.s, 0, kWhite,
                  1);
}

// The body a mode's row draws from: its own kind for the four rows that read body-specific
// pictures or fields, the player otherwise.
// The side of the body's dash; a body of a class that keeps none answers 0.
double dash_side(Instance& body) {
  if (const auto* p = dynamic_cast<const ObjPlayer*>(&body)) return p->gravitydash;
  return read_number(body, "gravitydash", 0);
}

int body_kind_for(int playing) {
  switch (playing) {
    case 30: return kinds::obj_robot;
    case 33: return kinds::obj_spider;
    case 45: return kinds::obj_voider;
    case 50: return kinds::obj_leon;
    default: return kinds::obj_player;
  }
}

}  // namespace

void draw_icon_layer(World& w, std::string_view base, int layer, double frame, const IconPose& p,
                     const IconColours& c) {
  if (!w.canvas().draws()) return;  // spares the picture's name and its look-up
  std::string name(base);
  name += "_c" + std::to_string(layer);
  w.draw_sprite(sprite(w, name), frame, p.x, p.y, p.xscale, p.yscale, p.angle, c.of(layer), 1);
}

void draw_icon_layers(World& w, std::string_view base, double frame, const IconPose& p, const IconColours& c) {
  for (int layer : kLayerOrder) draw_icon_layer(w, base, layer, frame, p, c);
}

void draw_ship_layers(World& w, double rider_frame, double ship_frame, const IconPose& p, const IconColours& c,
                      bool facing_right) {
  auto r = [&](int layer) { draw_icon_layer(w, "spr_cubo_nave", layer, rider_frame, p, c); };
  auto n = [&](int layer) { draw_icon_layer(w, "spr_nave", layer, ship_frame, p, c); };
  if (facing_right) {
    // clang-format off
    r(4); n(4); r(2); r(1); r(3); n(2); n(1); n(3);
    // clang-format on
  } else {
    // clang-format off
    r(4); r(2); r(1); r(3); n(4); n(2); n(1); n(3);
    // clang-format on
  }
}

void draw_player_icon(World& w) {
  Globals& g = globals(w);
  // Without a canvas only the leon's row changes anything (its rider's jitter draws random
  // numbers, and its walk sets the body's animation speed).
  if (!w.canvas().draws() && g.run.playing != 50) return;
  if (g.run.duales != 0 || !w.exists(kinds::obj_player)) return;
  Instance* body = w.first(body_kind_for(g.run.playing));
  if (!body) return;
  Frame f{w,
          g,
          *body,
          static_cast<double>(g.run.directions),
          body->image_xscale,
          g.run.angleplay,
          body->gravity_direction,
          dash_side(*body)};
  switch (g.run.playing) {
    case 0: draw_simple(f, "spr_cubo", 1, 0.25); break;
    case 5: draw_ship(f); break;
    case 15: draw_simple(f, "spr_ball", 3, 0.3); break;
    case 20: draw_ufo(f); break;
    case 25: draw_simple(f, "spr_wave", 5, 0.25); break;
    case 30: draw_robot(f); break;
    case 33: draw_spider(f); break;
    case 35: draw_simple(f, "spr_swing", 8, 0.25); break;
    case 40: draw_jetpack(f); break;
    case 45: draw_voider(f); break;
    case 50: draw_leon(f); break;
    case 52: draw_moush(f); break;
    default: break;
  }
}

}  // namespace isles
