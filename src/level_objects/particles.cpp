/*
 * Gives the level's small particles their looks and ends them. Those of orbs, speed portals, pads
 * and the trail lose opacity each step until they destroy themselves, while portal particles and
 * view specks end on their life alarm. Random sizes, speeds and tints come from the world's random
 * generator, so adding, dropping or reordering a draw shifts the values that follow it.
 */
#include "level_objects/particles.h"

#include "game/globals.h"
#include "level_objects/level_look.h"
#include "platform/world.h"

namespace isles {

namespace {

// A fading particle: loses `fade` of its opacity a frame and goes once below `gone`.
void fade_out(Instance& p, double fade, double gone) {
  // From an opacity of 1, a loss of 0.03 with limit 0.05 ends the particle on step 32, at 0.04;
  // the pads' 0.06 and 0.07 end it on step 16, also at 0.04.
  p.image_alpha -= fade;
  if (approx_lt(p.image_alpha, gone)) p.destroy();
}

}  // namespace

// ---------------------------------------------------------------- orb particle

void ObjParticulasOrbes::on_create() { take_kind_picture(*this); }

void ObjParticulasOrbes::on_step() {
  image_xscale -= 0.04;  // shrinks through 0 and shows mirrored for its last frames
  image_yscale = image_xscale;
  image_angle += 8;
  fade_out(*this, 0.03, 0.05);
}

Instance* spawn_orb_particle(Instance& orb, double x, double y, bool keeps_angle) {
  World& w = orb.world();
  Instance* p = w.create(kinds::obj_particulas_orbes, x, y);
  // These writes go to the orb, not to the particle, and happen even when `p` is null.
  orb.image_xscale = w.random().real_range(0.33, 1);
  orb.image_yscale = orb.image_xscale;
  double turned = w.random().real(360);  // drawn either way, so the random sequence is the same
  if (!keeps_angle) orb.image_angle = turned;
  return p;
}

// ---------------------------------------------------------------- speed-portal and pad particles

void ObjParticulasVelocidades::on_create() {
  take_kind_picture(*this);
  image_xscale = image_yscale = world().random().choose({0.3, 0.4, 0.5, 0.6, 0.7});
}

void ObjParticulasVelocidades::on_step() { fade_out(*this, 0.03, 0.05); }

void ObjParticulasPads::on_create() {
  take_kind_picture(*this);
  struct Size {
    double scale, speed;
  };
  static constexpr Size kSizes[] = {{0.2, 5}, {0.3, 4}, {0.4, 3}};
  // whole(2) can return 2, so all three rows come up. Drawing one row keeps each scale with its
  // speed, such as 0.2 with 5.
  const Size& s = kSizes[world().random().whole(2)];
  image_xscale = image_yscale = s.scale;
  set_speed(s.speed);  // the pad sets the direction, which keeps the speed
}

void ObjParticulasPads::on_step() { fade_out(*this, 0.06, 0.07); }

// ---------------------------------------------------------------- portal particle

Colour portal_particle_tint(int portal_kind) {
  struct Row {
    int kind;
    Colour tint;
  };
  // Every kind in kContacts has a row here; one added there without a row gives white particles.
  // These tints are separate from special_portal_colour: obj_portal_naranja is (248, 152, 7) here
  // and (255, 128, 0) there.
  static constexpr Row kTints[] = {
      {kinds::obj_portal_cubo, make_colour(0, 255, 0)},       {kinds::obj_portal_nave, make_colour(255, 0, 255)},
      {kinds::obj_portal_ufo, make_colour(248, 152, 7)},      {kinds::obj_portal_ball, make_colour(200, 48, 4)},
      {kinds::obj_portal_wave, make_colour(0, 255, 255)},     {kinds::obj_portal_robot, make_colour(192, 192, 192)},
      {kinds::obj_portal_spider, make_colour(128, 0, 255)},   {kinds::obj_portal_swing, make_colour(255, 255, 0)},
      {kinds::obj_portal_voider, make_colour(196, 0, 68)},    {kinds::obj_portal_jetpack, make_colour(0, 0, 255)},
      {kinds::obj_portal_leon, make_colour(0, 255, 128)},     {kinds::obj_portal_moush, make_colour(255, 0, 0)},
      {kinds::obj_portal_amarillo, make_colour(255, 255, 0)}, {kinds::obj_portal_azul, make_colour(0, 255, 255)},
      {kinds::obj_portal_rosa, make_colour(255, 0, 255)},     {kinds::obj_portal_verde, make_colour(0, 255, 0)},
      {kinds::obj_portal_rojo, make_colour(255, 0, 0)},       {kinds::obj_portal_naranja, make_colour(248, 152, 7)},
      {kinds::obj_portal_flip_a, make_colour(248, 152, 7)},   {kinds::obj_portal_flip_b, make_colour(0, 255, 255)},
      {kinds::obj_portal_flip_c, make_colour(255, 0, 255)},   {kinds::obj_portal_flip_d, make_colour(128, 0, 255)},
      {kinds::obj_portal_tele_a, make_colour(0, 255, 255)},   {kinds::obj_portal_tele_b, make_colour(248, 152, 7)},
  };
  for (const Row& r : kTints)
    if (r.kind == portal_kind) return r.tint;
  return kWhite;
}

void ObjParticulasPortales::on_create() {
  take_kind_picture(*this);
  alarm[kAlarmLife] = 20;
}

void ObjParticulasPortales::on_alarm(int index) {
  if (index == kAlarmLife) destroy();
}

void ObjParticulasPortales::on_contact(int portal_kind, Instance& portal) {
  World& w = world();
  double cx = portal.x, cy = portal.y;
  Aabb box;
  // Without a box the particle aims at the portal's origin; with one from 100 to 164 across, it
  // aims at x 132.
  if (w.box_of(portal, box)) {
    cx = (box.left + box.right) / 2;
    cy = (box.top + box.bottom) / 2;
  }
  Random& r = w.random();
  // Each contact aims again from the current position and draws a new speed and opacity, but
  // leaves the life alarm alone, so contact does not lengthen the 20 frames.
  motion_set(point_direction(x, y, cx, cy), r.choose({2.0, 3.0, 4.0}));
  image_blend = portal_particle_tint(portal_kind);
  image_alpha = r.choose({0.5, 0.6, 0.7, 0.8, 0.9});
}

// ---------------------------------------------------------------- ambient speck

void ParticulaViewXdd::on_create() { take_kind_picture(*this); }

void ParticulaViewXdd::on_step() {
  image_angle -= 4.5;
  image_blend = level_colour(world());
}

void ParticulaViewXdd::on_alarm(int index) {
  if (index == kAlarmLife) destroy();
}

// ---------------------------------------------------------------- trail particle

void ObjParticulaPlayer::on_create() {
  take_kind_picture(*this);
  World& w = world();
  Random& r = w.random();
  image_xscale = image_yscale = r.choose({0.5, 0.4, 0.3, 0.2, 0.6, 0.5});
  image_blend = r.whole(2) < 2 ? level_colour(w) : kWhite;  // the level colour two times in three
  image_alpha = r.choose({1.0, 0.9, 0.8});
  long long heading = r.whole(8);  // eight directions or, one time in nine, none
  // The scale must be set before this, as larger particles drift faster: with `velocidadreal` 10
  // and scale 0.5 the speed is 6. Heading 3 gives 135 degrees.
  if (heading < 8) motion_set(static_cast<double>(heading) * 45, globals(w).run.velocidadreal * image_xscale + 1);
}

void ObjParticulaPlayer::on_step() {
  // Opacity is tested before the loss, so a particle starting at 0.8 fades for 40 steps and is
  // destroyed on step 41.
  if (approx_gt(image_alpha, 0))
    image_alpha -= 0.02;
  else
    destroy();
}

}  // namespace isles
