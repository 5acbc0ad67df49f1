/*
 * Draws a still copy of the player's icon on Windows. Creation copies the body's place, scale,
 * gravity and picture once; every later draw works from that copy, while the mode, running
 * direction and angle are read afresh from the run globals. The draw event picks a routine by
 * mode, and all pictures go out through one helper. The gravity sides decide whether the ship,
 * ufo, robot, jetpack and leon stand upright or upside down.
 */
#include "level_play/frozen_player.h"

#include "game/field_access.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/kinds.h"
#include "platform/math.h"
#include "platform/system.h"
#include "platform/world.h"

namespace isles {

void ObjDibujaPlayersPause::on_create() {
  World& w = world();
  if (w.system().os() != OsKind::Windows) return;
  // With no body to copy, the instance keeps its own place and default fields, and drawing still
  // goes ahead from those.
  if (Instance* body = w.first(kinds::obj_player)) copy_body(*body);
}

void ObjDibujaPlayersPause::copy_body(Instance& body) {
  x = body.x;
  y = body.y;
  image_xscale = body.image_xscale;
  image_yscale = body.image_yscale;
  gravity_direction = body.gravity_direction;
  // Read by field name, because the body is held here as a plain Instance without these members.
  gravitydash = read_number(body, "gravitydash");
  angledash = read_number(body, "angledash");
  // The body's picture is also the shape of the leon's ground test; its frame stands still.
  sprite_index = body.sprite_index;
  // x, y and this mask must match the body's, since draw_leon tests for ground from this instance.
  mask_index = body.mask_index;
  image_index = body.image_index;
  image_speed = 0;
  // Only a voider body is asked for this field; for other kinds it stays 0, and the same goes for
  // spider below.
  if (body.kind == kinds::obj_voider) voider = static_cast<int>(read_number(body, "voider"));
  if (body.kind == kinds::obj_spider) spider = static_cast<int>(read_number(body, "spider"));
}

bool ObjDibujaPlayersPause::down() const { return approx_eq(gravity_direction, 270) || approx_eq(gravitydash, 270); }

// Down wins when the sides disagree: gravity 90 with dash side 270 counts as down, so both can't
// be true at once.
bool ObjDibujaPlayersPause::up() const {
  return !down() && (approx_eq(gravity_direction, 90) || approx_eq(gravitydash, 90));
}

// The chosen icon number for slot k, which callers pass on as the frame of the cube picture.
int ObjDibujaPlayersPause::slot(int k) const { return globals(world()).profile.iconcube[k]; }

void ObjDibujaPlayersPause::put(const char* sprite, double frame, double px, double py, double xs, double ys,
                                double angle) {
  World& w = world();
  w.draw_sprite(w.sprites().find(sprite), frame, px, py, xs, ys, angle, kWhite, 1);
}

void ObjDibujaPlayersPause::on_draw() {
  World& w = world();
  const Globals& g = globals(w);
  if (w.system().os() != OsKind::Windows || g.run.duales != 0) return;
  draw_mode(g.run.playing);
}

// A mode number without a case draws nothing. Multiplying the horizontal scale by d mirrors the
// icon: with sx 1 and d -1 the cube is drawn at -0.25.
void ObjDibujaPlayersPause::draw_mode(int playing) {
  const Globals& g = globals(world());
  double d = g.run.directions, a = g.run.angleplay;
  double sx = image_xscale, sy = image_yscale;
  switch (playing) {
    case 0: put("spr_cubo", slot(1), x, y, 0.25 * sx * d, 0.25 * sy, a); break;
    case 5: draw_ship(d, a); break;
    case 15: put("spr_ball", 0, x, y, 0.25 * sx * d, 0.25 * sy, a); break;
    case 20: draw_ufo(d, a); break;
    case 25: put("spr_wave", 0, x, y, 0.25 * sx * d, 0.25 * sy, a); break;
    case 30: draw_robot(d); break;
    case 33:
      if (spider == 0) put("spr_spider", image_index, x, y, 0.25 * sx * d, 0.25 * sy, a);
      break;
    case 35: put("spr_swing", 0, x, y, 0.25 * sx * d, 0.25 * sy, a); break;
    case 40: draw_jetpack(d, a); break;
    case 45:
      if (voider == 0) put("spr_voider", image_index, x, y, 0.27 * sx * d, 0.27 * sy, a);
      break;
    case 50: draw_leon(d, a); break;
    case 52: draw_moush(d, a); break;
    default: break;
  }
}

void ObjDibujaPlayersPause::draw_ship(double d, double a) {
  double sx = image_xscale, sy = image_yscale;
  if (!down() && !up()) return;
  double g = down() ? 1 : -1;
  // The 16 px behind the centre do not grow with the size.
  double px = x - 16 * d, py = y + 9 * sx * g;
  // Both scales come from sy, while the drop above uses sx. The cube goes first so that the ship
  // covers it.
  put("spr_cubo_nave", slot(1), px, py, 0.28 * sy * d, 0.28 * sy * g, a);
  put("spr_nave", 0, px, py, 0.28 * sy * d, 0.28 * sy * g, a);
}

void ObjDibujaPlayersPause::draw_ufo(double d, double a) {
  double sx = image_xscale, sy = image_yscale;
  if (!down() && !up()) return;
  double g = down() ? 1 : -1;
  // The rider sits on the side away from gravity: with sx 1 it is 5 px above the centre when down,
  // 5 px below when up.
  put("spr_cubo", slot(3), x, y - 5 * sx * g, 0.14 * sx * d, 0.14 * sy * g, a);
  put("spr_ufo", 0, x, y, 0.25 * sx * d, 0.25 * sy * g, a);
}

void ObjDibujaPlayersPause::draw_robot(double d) {
  double sx = image_xscale, sy = image_yscale;
  // Gravity is asked before the dash side, unlike in down(): gravity 90 with dash side 270 gives
  // -1 here, where down() would give 1.
  double g = 0;
  if (approx_eq(gravity_direction, 270))
    g = 1;
  else if (approx_eq(gravity_direction, 90))
    g = -1;
  else if (approx_eq(gravitydash, 270))
    g = 1;
  else if (approx_eq(gravitydash, 90))
    g = -1;
  if (g == 0) return;
  put("spr_robot", image_index, x, y, 0.25 * sx * d, 0.25 * sy * g, 0);
}

void ObjDibujaPlayersPause::draw_jetpack(double d, double a) {
  double sx = image_xscale, sy = image_yscale;
  auto pair = [&](double g) {
    put("spr_jetpack", 0, x, y, 0.25 * sx * d, 0.25 * sy * g, a);
    put("spr_cubo", slot(2), x, y + sx, 0.15 * sx * d, 0.15 * sy * g, a);  // the rider keeps its place
  };
  // Two independent tests: both pairs show when one side is 270 and the other 90.
  if (approx_eq(gravity_direction, 270) || approx_eq(gravitydash, 270)) pair(1);
  // When both pairs show, this one is drawn over the first.
  if (approx_eq(gravity_direction, 90) || approx_eq(gravitydash, 90)) pair(-1);
}

void ObjDibujaPlayersPause::draw_leon(double d, double a) {
  double sx = image_xscale, sy = image_yscale;
  if (!down() && !up()) return;
  double g = down() ? 1 : -1;
  World& w = world();
  // Picked anew at each draw, so the rider keeps shaking by up to 3 degrees either way while the
  // rest stands still.
  double jitter = static_cast<double>(w.random().whole_range(-3, 3));
  put("spr_cubo", slot(2), x + 13 * sx * d, y - 16 * sx * g, 0.12 * sx * d, 0.12 * sy * g, jitter);
  // Probes 12 px, times sx, toward the gravity side; if that place is free the leon shows frame 6
  // instead of the copied one.
  bool airborne = place_free(x, y + 12 * sx * g);
  put("spr_leon", airborne ? 6 : image_index, x, y + 8 * sx * g, 0.2 * sx * d, 0.2 * sy * g, a);
}

void ObjDibujaPlayersPause::draw_moush(double d, double a) {
  double sx = image_xscale, sy = image_yscale;
  put("spr_moush", 0, x, y, 0.25 * sx * d, 0.25 * sy, a);
  // Drawn last to lie on top, and at angle 0, so the rider stays level while the moush turns.
  put("spr_cubo", slot(2), x, y, 0.15 * sx * d, 0.15 * sy, 0);
}

void ObjDibujaPlayersPause::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("gravitydash", gravitydash);
  v.field("angledash", angledash);
  v.field("voider", voider);
  v.field("spider", spider);
}

void register_frozen_player(KindRegistry& kinds) {
  kinds.set_behaviour<ObjDibujaPlayersPause>(kinds::obj_dibuja_players_pause);
}

}  // namespace isles
