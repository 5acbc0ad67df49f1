#include "level_objects/portals.h"

#include "game/field_access.h"
#include "game/kind_table.h"
#include "level_objects/object_setup.h"
#include "platform/world.h"

namespace isles {

namespace {

constexpr Colour rgb(int r, int g, int b) { return make_colour(r, g, b); }

struct KindColour {
  int kind;
  Colour colour;
};

constexpr KindColour kSpecialColours[] = {
    {kinds::obj_portal_amarillo, rgb(255, 255, 0)}, {kinds::obj_portal_azul, rgb(0, 255, 255)},
    {kinds::obj_portal_rosa, rgb(255, 0, 255)},     {kinds::obj_portal_verde, rgb(0, 255, 0)},
    {kinds::obj_portal_rojo, rgb(255, 0, 0)},       {kinds::obj_portal_naranja, rgb(255, 128, 0)},
    {kinds::obj_portal_flip_b, rgb(0, 255, 255)},   {kinds::obj_portal_flip_d, rgb(128, 0, 255)},
};

constexpr double kCircleTop = 1.5;

// Run-right portal and teleport exit: a particle 10 to 70 pixels ahead of the portal every
// frame, with no test of the portal's opacity.
void emit_ahead(ParPortales& portal) {
  World& w = portal.world();
  Random& r = w.random();
  if (portal.image_xscale > 0)
    w.create(kinds::obj_particulas_portales, portal.x + r.real_range(10, 70), portal.y + r.real_range(-70, 70));
  else if (portal.image_xscale < 0)
    w.create(kinds::obj_particulas_portales, portal.x + r.real_range(-70, -10), portal.y + r.real_range(-70, 70));
  portal.alarm[ParPortales::kAlarmParticles] = 1;
}

// A live instance by id, asleep or awake.
Instance* live_instance(World& w, int id) {
  if (id == 0) return nullptr;
  if (Instance* awake = w.find_id(id)) return awake;
  for (Instance* i : w.everything())
    if (i->id == id && !i->destroyed()) return i;
  return nullptr;
}

}  // namespace

Colour special_portal_colour(int kind) {
  for (const KindColour& k : kSpecialColours)
    if (k.kind == kind) return k.colour;
  return kWhite;
}

// ---------------------------------------------------------------- the eight

void ObjPortalEspecial::on_create() {
  World& w = world();
  color = special_portal_colour(kind);
  alv = 0;
  ya = 0;
  sp = 0;
  on = 0;
  bru = 0;
  if (particles_on(w)) alarm[kAlarmParticles] = 1;
  // The halo's tint comes from the picture's row, which may differ from `color`.
  if (!detail_low(w)) make_portal_halo(true);
}

void ObjPortalEspecial::on_alarm(int index) {
  if (index == kAlarmRearm) {
    alarm[kAlarmSecondRearm] = kSecondRearmFrames;
    alv = 0;
    return;
  }
  ParPortales::on_alarm(index);
}

void ObjPortalEspecial::on_draw() {
  World& w = world();
  // The glows' pictures are looked up by name only when they are drawn.
  bool particles = particles_on(w) && w.canvas().draws();

  // Flash circle: grows to 1.5 while `alv` is 1, holding the portal used, then shrinks.
  if (alv == 0) {
    if (approx_gt(on, 0)) on -= 0.05;
  } else {
    ya = 1;
    if (approx_lt(on, kCircleTop))
      on += 0.1;
    else
      alv = 0;
  }
  if (particles) w.draw_sprite(w.sprites().find("spr_circle"), 1, x, y, on, on, image_angle, color, on);

  // Used-frame flash and ring; the ring regrows slower and smaller while used.
  if (approx_gt(sp, 0)) sp -= 0.025;
  if (ya == 0) {
    if (approx_lt(bru, 1.2)) bru += 0.06;
  } else {
    if (approx_lt(bru, 1)) bru += 0.03;
  }
  w.draw_sprite(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, kWhite, picture_alpha());
  w.draw_sprite(sprite_index, 1, x, y, image_xscale, image_yscale, image_angle, kWhite, sp);
  if (particles)
    w.draw_sprite(w.sprites().find("spr_onda"), 1, x, y, bru, bru, image_angle, color, ya == 0 ? sp / 2 : sp);
}

void ObjPortalEspecial::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("color", color);
  v.field("dual", dual);
}

void ObjPortalFlipD::emit_particles() { emit_ahead(*this); }

// ---------------------------------------------------------------- teleport exit

void ObjPortalTeleB::on_create() {
  World& w = world();
  // Its halo whatever the detail, at full opacity.
  const bool own_picture = picture_name(*this) == "spr_portal_tele_b";
  halo_ = make_halo(w, x, y, image_xscale / 2, image_yscale / 2, own_picture ? rgb(255, 255, 0) : kWhite);
  pair_with_entry();
  alarm[kAlarmParticles] = 1;  // even with particles off
  alv = 0;
  ya = 0;
  sp = 0;
  on = 0;
}

void ObjPortalTeleB::pair_with_entry() {
  World& w = world();
  // Identifiers follow creation order. The halo that the object before made at its own
  // creation came between the two; the object itself is the one placed before the exit.
  Instance* before = w.find_id(id - 1);
  if (before && before->kind == kinds::deco_normal_00) before = w.find_id(id - 2);
  if (!before || before == this) return;
  portal1 = before->id;
  Value exit_id(static_cast<double>(id));
  FieldAssigner link("portal2", exit_id);
  before->fields(link);
}

void ObjPortalTeleB::emit_particles() { emit_ahead(*this); }

void ObjPortalTeleB::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("portal1", portal1);
}

// ---------------------------------------------------------------- pairing query

Instance* paired_exit(Instance& from) {
  double id = read_number(from, "portal2", 0);
  if (!(id >= 1 && id <= 2e9)) return nullptr;
  Instance* exit = live_instance(from.world(), static_cast<int>(id));
  return exit && exit->is_a(kinds::obj_portal_tele_b) ? exit : nullptr;
}

}  // namespace isles
