/*
 * Runs the life of speed portals, pads, orbs and portals around hit state that the player's
 * contact writes from outside. At creation the picture's name is looked up in constant tables for
 * tints, a halo is made and a particle timer starts, both as the graphics settings allow; room
 * start fits the halo again. From then on alarms clear the latches and spawn tinted particles, and
 * each draw event first advances the flash, ring or glow numbers and then paints them. Halos are
 * held by instance id, so they are looked up again before use.
 */
#include "level_objects/interactables.h"

#include <algorithm>
#include <cmath>

#include "game/globals.h"
#include "game/kind_table.h"
#include "level_objects/halo.h"
#include "level_objects/object_setup.h"
#include "level_objects/particles.h"
#include "platform/world.h"

namespace isles {

// ---------------------------------------------------------------- look tables

namespace {

constexpr Colour rgb(int r, int g, int b) { return make_colour(r, g, b); }

// The 0 is only a filler: tint_particle returns for Untinted before it reads the colour.
constexpr TintRule untinted{ParticleTint::Untinted, 0};
constexpr TintRule fixed(Colour c) { return {ParticleTint::Fixed, c}; }
constexpr TintRule mostly_colour(Colour c) { return {ParticleTint::MostlyColour, c}; }
constexpr TintRule mostly_black(Colour c) { return {ParticleTint::MostlyBlack, c}; }

// The plain numbers in the last column hold red in the lowest byte: 255 stands beside rgb(255, 0,
// 0), and 65535 is the same yellow as rgb(255, 255, 0).
constexpr SpeedLook kSpeedLooks[] = {
    {"spr_x0", 0, rgb(0, 0, 255), fixed(16777215)},   {"spr_x025", 0.25, rgb(200, 200, 200), untinted},
    {"spr_x05", 0.5, rgb(255, 255, 0), fixed(65535)}, {"spr_x1", 1, rgb(0, 255, 255), fixed(16776960)},
    {"spr_x2", 2, rgb(0, 255, 0), fixed(65280)},      {"spr_x3", 3, rgb(255, 0, 255), fixed(16711935)},
    {"spr_x4", 4, rgb(255, 0, 0), fixed(255)},        {"spr_x5", 5, rgb(80, 80, 80), fixed(0)},
    {"spr_x6", 6, rgb(128, 255, 0), fixed(8388736)},
};

// Both variants of a pad colour share its tints; the black one's particles turn black one
// time in three.
#define ISLES_PAD(name, halo, color)                                    \
  PadLook{"spr_pad_" name, false, halo, color, fixed(color)}, PadLook { \
    "spr_pad_" name "_black", true, halo, color, mostly_colour(color)   \
  }
// Each macro line gives two rows, so "amarillo" becomes spr_pad_amarillo and
// spr_pad_amarillo_black. The commas of an rgb(...) argument sit inside parentheses and do not
// split the macro's arguments.
constexpr PadLook kPadLooks[] = {
    ISLES_PAD("amarillo", rgb(255, 255, 0), 65535),  ISLES_PAD("rosa", rgb(255, 0, 255), 16711935),
    ISLES_PAD("naranja", rgb(255, 128, 0), 4235519), ISLES_PAD("morado", rgb(128, 0, 255), 8388736),
    ISLES_PAD("azul", rgb(0, 255, 255), 16776960),   ISLES_PAD("verde", rgb(0, 255, 0), 65280),
};
#undef ISLES_PAD

// The black variant of an orb colour makes black particles two times in three and locks
// itself for the long time; of the plain ones only blue and green lock, briefly.
constexpr int kShortLock = ParOrbes::kLockFrames, kLongLock = ParOrbes::kLongLockFrames;
#define ISLES_ORB(name, plain_lock, halo, color)                                            \
  OrbLook{"spr_orbe_" name, false, false, plain_lock, halo, color, fixed(color)}, OrbLook { \
    "spr_orbe_" name "_black", true, false, kLongLock, halo, color, mostly_black(color)     \
  }
// The negro pair is written out because the macro gives both variants one colour, while here the
// plain orb is white with untinted particles and the black one has a colour of 0 with a fixed
// tint. The dash rows have `black` false and still take the long lock.
constexpr OrbLook kOrbLooks[] = {
    ISLES_ORB("amarillo", 0, rgb(255, 255, 0), 65535),
    ISLES_ORB("rosa", 0, rgb(255, 0, 255), 16711935),
    ISLES_ORB("naranja", 0, rgb(255, 128, 0), 4235519),
    // The purple orb's halo is green-yellow while its glow and particles are purple.
    ISLES_ORB("morado", 0, rgb(128, 255, 0), 8388736),
    ISLES_ORB("azul", kShortLock, rgb(0, 255, 255), 16776960),
    ISLES_ORB("verde", kShortLock, rgb(0, 255, 0), 65280),
    OrbLook{"spr_orbe_negro", false, false, 0, rgb(255, 255, 255), 16777215, untinted},
    OrbLook{"spr_orbe_negro_black", true, false, kLongLock, rgb(255, 255, 255), 0, fixed(0)},
    OrbLook{"spr_orbe_dash_1", false, true, kLongLock, rgb(0, 255, 0), 65280, fixed(65280)},
    OrbLook{"spr_orbe_dash_2", false, true, kLongLock, rgb(255, 0, 255), 16711935, fixed(16711935)},
    OrbLook{"spr_orbe_dash_3", false, true, kLongLock, rgb(0, 255, 255), 16776960, fixed(16776960)},
    OrbLook{"spr_orbe_dash_4", false, true, kLongLock, rgb(171, 252, 3), 32768, fixed(rgb(199, 255, 51))},
};
#undef ISLES_ORB

// These rows hold a halo tint and nothing for particles: portal particles keep the colour they are
// created with. The names are compared letter for letter, and a picture without a row gets a white
// halo.
constexpr PortalHalo kPortalHalos[] = {
    {"spr_por_cubo", rgb(0, 255, 0)},          {"spr_por_nave", rgb(255, 0, 255)},
    {"spr_por_ufo", rgb(245, 180, 0)},         {"spr_por_ball", rgb(255, 128, 0)},
    {"spr_por_wave", rgb(0, 255, 255)},        {"spr_por_robot", rgb(200, 200, 200)},
    {"spr_por_spider", rgb(128, 0, 255)},      {"spr_por_swing", rgb(255, 255, 0)},
    {"spr_por_voider", rgb(255, 27, 113)},     {"spr_por_jetpack", rgb(0, 0, 255)},
    {"spr_por_leon", rgb(0, 255, 128)},        {"spr_por_moush", rgb(128, 0, 0)},
    {"spr_portal_amarillo", rgb(255, 255, 0)}, {"spr_portal_azul", rgb(0, 255, 255)},
    {"spr_portal_rosa", rgb(255, 0, 255)},     {"spr_portal_verde", rgb(0, 255, 0)},
    {"spr_portal_rojo", rgb(255, 0, 0)},       {"spr_portal_naranja", rgb(245, 180, 0)},
    {"spr_portal_filp_a", rgb(255, 255, 0)},   {"spr_portal_flip_b", rgb(0, 255, 255)},
    {"spr_portal_flip_c", rgb(255, 0, 255)},   {"spr_portal_flip_d", rgb(128, 255, 0)},
    {"spr_portal_tele_a", rgb(0, 255, 255)},   {"spr_portal_tele_b", rgb(255, 255, 0)},
};

template <class Row>
const Row* find_row(std::span<const Row> rows, std::string_view picture) {
  // The first row with exactly this name wins. The tables last as long as the program, so the
  // returned pointer never dangles, but it can be null and callers have to choose a fallback.
  auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.picture == picture; });
  return it == rows.end() ? nullptr : &*it;
}

// A null particle is accepted, so a caller may pass on the result of a spawn unchecked.
void tint_particle(Instance* p, const TintRule& t, Random& r) {
  if (!p) return;
  switch (t.rule) {
    case ParticleTint::Untinted: return;
    case ParticleTint::Fixed: p->image_blend = t.colour; return;
    // whole(2) yields 0, 1 or 2, so `< 2` holds two times in three. Only the two mixed rules draw
    // a number here, so a look's rule also decides how much of the shared random sequence it uses.
    case ParticleTint::MostlyColour: p->image_blend = r.whole(2) < 2 ? t.colour : kBlack; return;
    case ParticleTint::MostlyBlack: p->image_blend = r.whole(2) < 2 ? kBlack : t.colour; return;
  }
}

// The draw-event rates: each applies while its bound is not yet reached.
void fall_while_above(double& v, double step, double bound) {
  // The bound is tested before the step, so the last step may pass it by less than one step: a
  // ring growing by 0.03 towards 1 stands at 0.99 after 33 frames and stops at 1.02.
  if (approx_gt(v, bound)) v -= step;
}
void rise_while_below(double& v, double step, double bound) {
  if (approx_lt(v, bound)) v += step;
}

// The flash and ring of speed portals and plain portals: the flash fades over 40 frames
// while the ring regrows, slower and smaller while the portal is used.
void fade_flash_and_ring(int ya, double& sp, double& on) {
  // A speed portal, for example, is hit with sp 1 and on 0. When its 30-frame alarm clears `ya`,
  // sp is near 0.25 and on near 0.9; the ring then grows twice as fast and reaches 1.2 in about
  // five more frames, before the flash has faded out.
  fall_while_above(sp, 0.025, 0);
  if (ya == 0)
    rise_while_below(on, 0.06, 1.2);
  else
    rise_while_below(on, 0.03, 1);
}

// Offsets from the pad's own x and y. The horizontal one is added as it is, whatever the sign of
// image_xscale; the vertical one changes side with image_yscale.
constexpr double kPadHaloDx = 25, kPadHaloDy = 50;
constexpr double kPadParticleDy = 43;
constexpr double kLookHaloScale = 0.3;  // pads and orbs
constexpr double kPortalHaloScale = 0.5;

}  // namespace

std::span<const SpeedLook> speed_looks() { return kSpeedLooks; }
std::span<const PadLook> pad_looks() { return kPadLooks; }
std::span<const OrbLook> orb_looks() { return kOrbLooks; }
std::span<const PortalHalo> portal_halos() { return kPortalHalos; }

const SpeedLook* speed_look(std::string_view picture) { return find_row(speed_looks(), picture); }
const PadLook* pad_look(std::string_view picture) { return find_row(pad_looks(), picture); }
const OrbLook* orb_look(std::string_view picture) { return find_row(orb_looks(), picture); }
const PortalHalo* portal_halo(std::string_view picture) { return find_row(portal_halos(), picture); }

// ---------------------------------------------------------------- speed portals

void ParVelocidades::on_create() {
  World& w = world();
  const SpeedLook* look = speed_look(picture_name(*this));
  // `colorfake` is filled only under this test, and on_draw asks the same one before it draws the
  // ring. Keep the two together, or the ring would be drawn with the initial tint of 0.
  if (!detail_low(w)) {
    Colour tint = look ? look->halo : kWhite;
    halo_ = make_halo(w, x, y, image_xscale / 2, image_yscale / 2, tint);
    colorfake = tint;
  }
  ya = 0;
  sp = 0;
  on = 0;
  if (particles_on(w)) alarm[kAlarmParticles] = 4;
}

// Repeats the placement of on_create with the position and scales the portal has by now, so a
// changed factor has to be changed in both. At low detail no halo was made and halo_ is still 0.
void ParVelocidades::on_room_start() { fit_halo(world(), halo_, x, y, image_xscale / 2, image_yscale / 2); }

void ParVelocidades::on_alarm(int index) {
  if (index == kAlarmRearm) ya = 0;
  if (index == kAlarmParticles) emit_particle();
}

void ParVelocidades::emit_particle() {
  World& w = world();
  Random& r = w.random();
  Instance* p = w.create(kinds::obj_particulas_velocidades, x + r.real_range(-45, 45), y + r.real_range(-60, 60));
  if (p) {
    if (const SpeedLook* look = speed_look(picture_name(*this))) tint_particle(p, look->particle, r);
    // These replace the speed the particle picked for itself.
    p->set_speed(r.real_range(0.1, 0.5));
    // The particle starts inside a box of 45 by 60 either side of the centre and heads for a
    // random point of a slightly wider box, so it drifts across the portal rather than straight
    // outwards.
    double tx = x + r.real_range(-55, 55), ty = y + r.real_range(-60, 60);
    p->set_direction(point_direction(p->x, p->y, tx, ty));
  }
  // Outside the null check on purpose of the timer: a spawn that gives nothing must not end the
  // chain, since no other alarm starts it again.
  alarm[kAlarmParticles] = 10 * particle_interval(w);
}

void ParVelocidades::on_draw() {
  World& w = world();
  // Comes before the canvas test so that `sp` and `on` advance at the same pace whether or not
  // anything is painted.
  fade_flash_and_ring(ya, sp, on);
  if (!w.canvas().draws()) return;  // the rest only draws
  w.draw_sprite(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, kWhite, 1);
  w.draw_sprite(sprite_index, 1, x, y, image_xscale, image_yscale, image_angle, kWhite, sp);
  if (!detail_low(w)) w.draw_sprite(w.sprites().find("spr_onda"), 0, x, y, on, on, image_angle, colorfake, sp / 2);
}

// The strings are the names a visitor sees, so they have to stay the same when a member is
// renamed. halo_ is not passed on, here or in the other parents.
void ParVelocidades::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("ya", ya);
  v.field("sp", sp);
  v.field("on", on);
  v.field("colorfake", colorfake);
}

// ---------------------------------------------------------------- pads

double ParPads::halo_y() const { return image_yscale > 0 ? y + kPadHaloDy : y - kPadHaloDy; }

void ParPads::on_create() {
  World& w = world();
  const PadLook* look = pad_look(picture_name(*this));
  if (!detail_low(w))
    halo_ = make_halo(w, x + kPadHaloDx, halo_y(), kLookHaloScale * image_xscale, kLookHaloScale * image_yscale,
                      look ? look->halo : kWhite);
  alv = 0;
  ya = 0;
  on = 0;
  // Taken once, like the halo's tint, whereas emit_particle looks the row up again each time. A
  // picture changed later would alter the particles but not the glow.
  color = look ? look->color : kWhite;
  if (particles_on(w)) alarm[kAlarmParticles] = 1;
}

void ParPads::on_room_start() {
  fit_halo(world(), halo_, x + kPadHaloDx, halo_y(), kLookHaloScale * image_xscale, kLookHaloScale * image_yscale);
}

void ParPads::on_alarm(int index) {
  // One alarm ends both latches, and with them the rising phase of the glow in on_draw.
  if (index == kAlarmRearm) {
    ya = 0;
    alv = 0;
  }
  if (index == kAlarmParticles) {
    emit_particle();
    alarm[kAlarmParticles] = particle_interval(world());
  }
}

void ParPads::emit_particle() {
  // Only an upright or an upside-down pad of full height sprays; the timer runs on anyway.
  bool up = approx_eq(image_yscale, 1), down = approx_eq(image_yscale, -1);
  if (!up && !down) return;
  World& w = world();
  Random& r = w.random();
  // The start lies 43 towards the side where the halo sits, at a random place from x to x + 45.
  Instance* p = w.create(kinds::obj_particulas_pads, x + r.real(45), up ? y + kPadParticleDy : y - kPadParticleDy);
  if (!p) return;
  p->set_direction(up ? 90 : 270);
  if (const PadLook* look = pad_look(picture_name(*this))) tint_particle(p, look->particle, r);
}

// While the player overlaps the pad, the contact keeps putting `on` back to 0. Once left alone it
// climbs by 0.1 to 0.8 in about 8 frames, stays there until the alarm clears the latches, then
// sinks by 0.02 for about 40 frames.
void ParPads::on_draw() {
  World& w = world();
  // One run of the glow rule per frame, judged by both latches.
  if (alv == 1 || ya == 1)
    rise_while_below(on, 0.1, 0.8);
  else
    fall_while_above(on, 0.02, 0);
  if (!w.canvas().draws()) return;  // the rest only draws
  if (particles_on(w))
    w.draw_sprite(w.sprites().find("spr_circle"), 1, x + kPadHaloDx, halo_y(), on, on, image_angle, color, on);
  w.draw_sprite(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, kWhite, 1);
}

void ParPads::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("alv", alv);
  v.field("ya", ya);
  v.field("on", on);
  v.field("color", color);
}

// ---------------------------------------------------------------- orbs

void ParOrbes::on_create() {
  World& w = world();
  const OrbLook* look = orb_look(picture_name(*this));
  if (!detail_low(w)) {
    // The halo has to exist before `fake` is set, because its own creation resets `fake` to 0. It
    // also has to be set at once: the halo reads it in an alarm one frame after its creation and
    // does not ask again.
    halo_ =
        make_halo(w, x, y, kLookHaloScale * image_xscale, kLookHaloScale * image_yscale, look ? look->halo : kWhite);
    // The orb's halo adds a ring at "High" detail.
    if (auto* halo = dynamic_cast<DecoNormal00*>(halo_of(w, halo_))) halo->fake = 1;
  }
  padya = 0;
  bolaya2 = 0;
  off = 0;
  color = look ? look->color : kWhite;
  alarm[kAlarmScale] = 4;
  if (particles_on(w)) alarm[kAlarmParticles] = 4;
}

void ParOrbes::on_room_start() {
  fit_halo(world(), halo_, x, y, kLookHaloScale * image_xscale, kLookHaloScale * image_yscale);
}

void ParOrbes::on_alarm(int index) {
  Random& r = world().random();
  switch (index) {
    case kAlarmScale:
      // The pulse overwrites both scales every 1 to 4 frames, so the size an orb gets from its
      // particle is short-lived. The halo is not refitted and keeps its size.
      image_xscale = image_yscale = r.choose({1.0, 1.1, 1.2});
      alarm[kAlarmScale] = r.choose({1, 2, 3, 4});
      break;
    case kAlarmParticles:
      emit_particle();
      alarm[kAlarmParticles] = particle_interval(world());
      break;
    case kAlarmLock: padya = 0; break;
    case kAlarmFlash: globals(world()).run.blancos = 1; break;
    default: break;
  }
}

void ParOrbes::emit_particle() {
  // The particle also gives the orb a new random size and angle (within 0..360).
  const OrbLook* look = orb_look(picture_name(*this));
  Instance* p = spawn_orb_particle(*this, x, y, look && look->dash);
  if (look) tint_particle(p, look->particle, world().random());
}

void ParOrbes::on_step() {
  // A dash orb points where its dash goes: it does not turn.
  if (const OrbLook* look = orb_look(picture_name(*this)); look && look->dash) return;
  // Kept within 0..360, so that the angle never grows without bound.
  image_angle = std::fmod(image_angle + kTurnPerFrame, 360.0);
  // fmod keeps the sign of its first operand, so a negative angle needs this turn added: -20
  // becomes -15 and then 345, while 358 becomes 363 and then 3.
  if (image_angle < 0) image_angle += 360.0;
}

// The phases are two separate ifs, so the call that finds the glow full also takes the first
// shrinking step. From 0 it grows for about 12 frames to 1.2, shrinks by 0.03 for about 40, and
// one more call sets it idle.
void ParOrbes::animate_glow() {
  if (bolaya2 == 1) {
    if (approx_lt(off, 1.2))
      off += 0.1;
    else
      bolaya2 = 2;
  }
  if (bolaya2 == 2) {
    if (approx_gt(off, 0)) {
      off -= 0.03;
    } else {
      bolaya2 = 0;
      // Clears what the repeated subtraction leaves over, so that the idle glow has exactly no
      // size and no opacity.
      off = 0;
    }
  }
}

void ParOrbes::on_draw() {
  World& w = world();
  animate_glow();
  if (!w.canvas().draws()) return;  // the rest only draws
  if (particles_on(w)) w.draw_sprite(w.sprites().find("spr_circle"), 0, x, y, off, off, image_angle, color, off / 2);
  w.draw_sprite(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, kWhite, 1);
}

void ParOrbes::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("padya", padya);
  v.field("bolaya2", bolaya2);
  v.field("off", off);
  v.field("color", color);
}

// ---------------------------------------------------------------- portals

void ParPortales::make_portal_halo(bool take_alpha) {
  World& w = world();
  const PortalHalo* row = portal_halo(picture_name(*this));
  halo_ =
      make_halo(w, x, y, kPortalHaloScale * image_xscale, kPortalHaloScale * image_yscale, row ? row->halo : kWhite);
  Instance* halo = halo_of(w, halo_);
  // Copied once: a later change of the portal's opacity does not reach the halo from here.
  if (halo && take_alpha) halo->image_alpha = image_alpha;
}

void ParPortales::on_create() {
  World& w = world();
  if (!detail_low(w)) make_portal_halo(true);
  // `portal2` is left out of these resets because the exit portal writes it; clearing it here
  // would wipe a link already made.
  ya = 0;
  sp = 0;
  on = 0;
  alv = 0;
  if (particles_on(w)) alarm[kAlarmParticles] = 1;
}

void ParPortales::on_room_start() {
  fit_halo(world(), halo_, x, y, kPortalHaloScale * image_xscale, kPortalHaloScale * image_yscale);
}

void ParPortales::on_alarm(int index) {
  switch (index) {
    // Two alarms run one after the other, so `ya` stays 1 for 15 + 30 = 45 or 30 + 30 = 60 frames.
    // The flash needs 40 to fade, so it is over before the portal can be used again.
    case kAlarmRearm: alarm[kAlarmSecondRearm] = kSecondRearmFrames; break;
    // Unlike the pads and orbs, the timer is armed again inside emit_particles, so a class that
    // overrides it has to do that itself or its particles stop after the first call.
    case kAlarmParticles: emit_particles(); break;
    case kAlarmSecondRearm: ya = 0; break;
    case kAlarmFlash: globals(world()).run.blancos = 1; break;
    default: break;
  }
}

void ParPortales::emit_particles() {
  // An invisible portal stops making particles for good.
  if (!approx_gt(image_alpha, 0)) return;
  World& w = world();
  Random& r = w.random();
  double px = 0;
  bool side = true;
  // Positive scale puts the particle 10 to 70 to the left, negative the same distance to the
  // right. A scale of 0 has no side: nothing is made, but the timer goes on.
  if (image_xscale > 0)
    px = x + r.real_range(-70, -10);
  else if (image_xscale < 0)
    px = x + r.real_range(10, 70);
  else
    side = false;
  if (side) w.create(kinds::obj_particulas_portales, px, y + r.real_range(-70, 70));
  alarm[kAlarmParticles] = particle_interval(w);
}

void ParPortales::on_draw() {
  World& w = world();
  fade_flash_and_ring(ya, sp, on);
  if (!w.canvas().draws()) return;  // the rest only draws
  w.draw_sprite(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, kWhite, image_alpha);
  // The flash is drawn with `sp` and not with the portal's own opacity, so without this test an
  // invisible portal would light up when hit.
  if (image_alpha != 0) w.draw_sprite(sprite_index, 1, x, y, image_xscale, image_yscale, image_angle, kWhite, sp);
  if (particles_on(w))
    w.draw_sprite(w.sprites().find("spr_onda"), 1, x, y, on, on, image_angle, kWhite, ya == 0 ? sp / 2 : sp);
}

void ParPortales::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("ya", ya);
  v.field("sp", sp);
  v.field("on", on);
  v.field("alv", alv);
  v.field("bru", bru);
  v.field("portal2", portal2);
}

}  // namespace isles
