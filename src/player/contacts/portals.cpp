#include "player/contacts/portals.h"

#include "game/globals.h"
#include "level_objects/interactables.h"
#include "level_objects/object_setup.h"
#include "level_objects/portals.h"
#include "platform/world.h"
#include "player/contacts/shared.h"
#include "player/handover.h"
#include "player/modes.h"
#include "player/player.h"

namespace isles {

namespace {

constexpr Colour rgb(int r, int g, int b) { return make_colour(r, g, b); }

constexpr int kShortRearm = ParPortales::kShortRearmFrames;  // gravity, size, teleport
constexpr int kLongRearm = ParPortales::kLongRearmFrames;    // mirror, direction (and mode)
constexpr double kGravityLift = 10;                          // a gravity portal first moves the body off its floor

struct SizePortal {
  int kind;
  double size;
  Colour flash;
};

constexpr SizePortal kSizePortals[] = {
    {kinds::obj_portal_rosa, 0.5, rgb(255, 0, 255)},
    {kinds::obj_portal_verde, 1, rgb(0, 255, 0)},
    {kinds::obj_portal_rojo, 1.5, rgb(255, 0, 0)},
    {kinds::obj_portal_naranja, 2, rgb(255, 128, 0)},
};

struct Growth {
  double from, to, lift;
};

constexpr Growth kGrowth[] = {
    {0.5, 1, 15}, {0.5, 1.5, 25}, {0.5, 2, 50}, {1, 1.5, 15}, {1, 2, 25}, {1.5, 2, 15},
};

const SizePortal* size_portal(int kind) {
  for (const SizePortal& s : kSizePortals)
    if (s.kind == kind) return &s;
  return nullptr;
}

// Moves the body `amount` away from the floor of its gravity side; not at all off a side.
void move_off_floor(ObjPlayer& body, double amount) {
  if (side_down(body.gravity_direction))
    body.y -= amount;
  else if (side_up(body.gravity_direction))
    body.y += amount;
}

void white_flash(World& w, ParPortales& portal) {
  globals(w).run.blancos = 0;
  portal.alarm[ParPortales::kAlarmFlash] = ParPortales::kFlashFrames;
}

// ---------------------------------------------------------------- the special portals

// The portal acts even when the gravity is already on its side.
void touch_gravity_portal(ObjPlayer& body, ParPortales& portal, double side) {
  Globals& g = globals(body.world());
  portal.alv = 1;
  g.run.resplaya = 1;
  if (portal.ya != 0) return;
  move_off_floor(body, kGravityLift);
  body.gravity_direction = side;
  g.run.gravedad = side;
  body.gravitydash = side;
  if (body.dash == 1) body.alarm[ObjPlayer::kAlarmReinit] = 1;
  g.run.gravedadwave = side_up(side) ? -1 : 1;
  g.run.angleplay = -g.run.angleplay;
  if (cube_or_robot_mode(g.run.playing)) give_side_mask(body, side);
  latch_portal(portal, kShortRearm);
  portal.bru = 0;
}

// A portal of the body's own size only shows its contact: it neither changes the body nor
// latches itself (the drawing then holds it used).
void touch_size_portal(ObjPlayer& body, ParPortales& portal, const SizePortal& s) {
  World& w = body.world();
  portal.alv = 1;
  if (auto* special = dynamic_cast<ObjPortalEspecial*>(&portal)) special->dual = 0;
  portal.sp = 1;
  portal.bru = 0;
  globals(w).run.resplaya = 1;
  if (approx_eq(body.image_xscale, s.size) || portal.ya != 0) return;
  move_off_floor(body, growth_lift(body.image_xscale, s.size));
  body.image_xscale = s.size;
  body.image_yscale = s.size;
  portal.ya = 1;
  portal.alarm[ParPortales::kAlarmRearm] = kShortRearm;
  portal_flash(w, body.x, body.y, s.flash);
  white_flash(w, portal);
}

void touch_mirror_or_direction(ObjPlayer& body, ParPortales& portal) {
  Globals& g = globals(body.world());
  portal.alv = 1;
  g.run.resplaya = 1;
  if (portal.ya != 0) return;
  switch (portal.kind) {
    case kinds::obj_portal_flip_a: g.run.flip = 1; break;
    case kinds::obj_portal_flip_b: g.run.flip = 0; break;
    case kinds::obj_portal_flip_c:
      g.run.directions = -1;
      g.run.angleplay = -g.run.angleplay;
      break;
    case kinds::obj_portal_flip_d:
      g.run.directions = 1;
      g.run.angleplay = -g.run.angleplay;  // also when already running right
      break;
    default: break;
  }
  latch_portal(portal, kLongRearm);
  portal.bru = 0;
}

// An entry whose exit is missing, or is not an exit, moves nothing but still latches.
void touch_teleport_entry(ObjPlayer& body, ParPortales& entry) {
  World& w = body.world();
  globals(w).run.resplaya = 1;
  if (entry.ya != 0) return;
  if (Instance* exit = paired_exit(entry)) {
    body.x = exit->x;
    body.y = exit->y;
  }
  latch_portal(entry, kShortRearm);
  portal_flash(w, entry.x, entry.y, rgb(0, 255, 255));
  white_flash(w, entry);
}

// The body arrives on the exit: the camera anchor takes its height.
void touch_teleport_exit(ObjPlayer& body, ParPortales& exit) {
  World& w = body.world();
  if (exit.ya != 0) return;
  if (Instance* camera = w.first(kinds::obj_camara)) camera->y = body.y;
  portal_flash(w, exit.x, exit.y, rgb(255, 255, 0));
  white_flash(w, exit);
  latch_portal(exit, kShortRearm);
}

}  // namespace

double growth_lift(double from, double to) {
  for (const Growth& g : kGrowth)
    if (approx_eq(g.from, from) && approx_eq(g.to, to)) return g.lift;
  return 0;
}

void latch_portal(ParPortales& portal, int rearm_frames) {
  portal.ya = 1;
  portal.alarm[ParPortales::kAlarmRearm] = rearm_frames;
  portal.sp = 1;
  portal.on = 0;
}

void touch_speed_portal(ObjPlayer& body, ParVelocidades& portal) {
  Globals& g = globals(body.world());
  g.run.resplaya = 1;
  if (portal.ya != 0) return;
  // A picture outside the table leaves the step but still latches. The bodies take their
  // speed from the step in their own step phase.
  std::string_view picture = picture_name(portal);
  for (const SpeedStep& s : speed_steps())
    if (s.portal_picture == picture) g.run.velocidadreal = s.velocidadreal;
  portal.ya = 1;
  portal.alarm[ParVelocidades::kAlarmRearm] = ParVelocidades::kRearmFrames;
  portal.sp = 1;
  portal.on = 0;
}

void touch_portal(ObjPlayer& body, ParPortales& portal) {
  switch (portal.kind) {
    case kinds::obj_portal_amarillo: touch_gravity_portal(body, portal, 90); return;
    case kinds::obj_portal_azul: touch_gravity_portal(body, portal, 270); return;
    case kinds::obj_portal_flip_a:
    case kinds::obj_portal_flip_b:
    case kinds::obj_portal_flip_c:
    case kinds::obj_portal_flip_d: touch_mirror_or_direction(body, portal); return;
    case kinds::obj_portal_tele_a: touch_teleport_entry(body, portal); return;
    case kinds::obj_portal_tele_b: touch_teleport_exit(body, portal); return;
    default: break;
  }
  if (const SizePortal* s = size_portal(portal.kind)) {
    touch_size_portal(body, portal, *s);
    return;
  }
  if (is_mode_portal(portal.kind)) touch_mode_portal(body, portal);
}

bool answer_portal_contact(ObjPlayer& body, int partner, Instance& other) {
  if (partner == kinds::par_velocidades) {
    if (auto* p = dynamic_cast<ParVelocidades*>(&other)) touch_speed_portal(body, *p);
    return true;
  }
  if (partner == kinds::par_portales) {
    if (auto* p = dynamic_cast<ParPortales*>(&other)) touch_portal(body, *p);
    return true;
  }
  return false;
}

}  // namespace isles
