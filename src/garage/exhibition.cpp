/*
 * Runs a demonstration icon sideways and draws it in one of five looks. Touching a marker rolls a
 * new look into the session's aleatorio and may set the direction; the draw reads both, taking the
 * facing from the sign of hspeed.
 */
#include "garage/exhibition.h"

#include "game/globals.h"
#include "level_objects/triggers.h"
#include "platform/world.h"
#include "player/icon.h"

namespace isles {

void ObjExhibicion::on_create() {
  World& w = world();
  hspeed = kSpeed;
  globals(w).run.angleplay = 0;
  // It never shows a picture of its own; the markers meet it through a cube-sized box.
  mask_index = w.sprites().find("mask_cubo_270");
}

void ObjExhibicion::on_step() {
  if (globals(world()).profile.particulas == 0) world().create(kinds::obj_particula_player, x, y);
}

void ObjExhibicion::on_contact(int, Instance& other) {
  World& w = world();
  // The look is rolled before the marker is examined, so a marker whose v is neither 1 nor 2 still
  // changes the look and leaves the speed alone.
  globals(w).session.aleatorio = static_cast<int>(w.random().whole_range(kLookCube, kLookJetpack));
  auto* marker = dynamic_cast<TriFly*>(&other);
  if (!marker) return;
  if (marker->v == 1) hspeed = kSpeed;
  if (marker->v == 2) hspeed = -kSpeed;
}

void ObjExhibicion::on_draw() {
  World& w = world();
  const Globals& g = globals(w);
  const Profile& p = g.profile;
  const IconColours c{p.pcolor1, p.pcolor2, p.pcolor3, p.pcolor4};
  const double d = g.run.directions;
  const double a = g.run.angleplay;
  const double sx = image_xscale, sy = image_yscale;
  const bool left = hspeed < 0;
  const double facing = left ? -1 : 1;  // for the looks that face the way they run
  switch (g.session.aleatorio) {
    case kLookCube: draw_icon_layers(w, "spr_cubo", p.iconcube[1], {x, y, 0.25 * sx * d, 0.25 * sy, a}, c); break;
    case kLookShip: {
      // The ship is drawn 16 pixels behind the running point: at x 500 it stands at 484 going
      // right and 516 going left.
      IconPose pose{left ? x + 16 : x - 16, y + 9 * sx, 0.28 * sy * d * facing, 0.28 * sy, a};
      draw_ship_layers(w, p.iconcube[1], p.iconcube[2], pose, c, !left);
      break;
    }
    case kLookUfo:
      draw_icon_layers(w, "spr_ufo", p.iconcube[4], {x, y, 0.25 * sx * d * facing, 0.25 * sy, a}, c);
      break;
    case kLookSwing:
      draw_icon_layers(w, "spr_swing", p.iconcube[8], {x, y, 0.25 * sx * d * facing, 0.25 * sy, a}, c);
      break;
    case kLookJetpack:
      draw_icon_layers(w, "spr_jetpack", p.iconcube[10], {x, y, 0.25 * sx * d, 0.25 * sy, a}, c);
      // Drawn after the jetpack so that the cube lies over it.
      draw_icon_layers(w, "spr_cubo", p.iconcube[1], {x, y + 1 * sx, 0.22 * sx * d, 0.22 * sy, a}, c);
      break;
    // A value outside the five looks draws nothing.
    default: break;
  }
}

}  // namespace isles
