#include "player/handover.h"

#include "game/globals.h"
#include "game/kind_table.h"
#include "level_objects/interactables.h"
#include "platform/world.h"
#include "player/contacts/portals.h"
#include "player/contacts/shared.h"
#include "player/modes.h"
#include "player/player.h"

namespace isles {

namespace {

constexpr Colour rgb(int r, int g, int b) { return make_colour(r, g, b); }

constexpr int kWaveMode = 25;

struct PortalFlash {
  int portal_kind;
  Colour tint;
};

constexpr PortalFlash kFlashes[] = {
    {kinds::obj_portal_cubo, rgb(0, 255, 0)},     {kinds::obj_portal_nave, rgb(255, 0, 255)},
    {kinds::obj_portal_ufo, rgb(251, 177, 68)},   {kinds::obj_portal_ball, rgb(255, 64, 0)},
    {kinds::obj_portal_wave, rgb(0, 255, 255)},   {kinds::obj_portal_robot, rgb(255, 255, 255)},
    {kinds::obj_portal_spider, rgb(128, 0, 255)}, {kinds::obj_portal_swing, rgb(255, 255, 0)},
    {kinds::obj_portal_voider, rgb(255, 0, 0)},   {kinds::obj_portal_jetpack, rgb(0, 0, 255)},
    {kinds::obj_portal_leon, rgb(0, 255, 128)},   {kinds::obj_portal_moush, rgb(128, 41, 0)},
};

const ModeRow* mode_of_portal(int portal_kind) {
  for (const ModeRow& m : mode_table())
    if (m.portal_kind == portal_kind) return &m;
  return nullptr;
}

double side_of_wave(int gravedadwave) { return gravedadwave == -1 ? 90 : 270; }

// The side a body entering the wave hands over. A dashing body runs with gravity direction
// 0, which would read as "up" and turn the wave's controls over; its dash's own side is the
// one it comes back to.
double side_into_wave(const ObjPlayer& old) {
  if (old.dash == 1 && !on_a_side(old.gravity_direction) && on_a_side(old.gravitydash)) return old.gravitydash;
  return old.gravity_direction;
}

void give_gravity(const ObjPlayer& old, Instance& next, const ModeRow& to) {
  Globals& g = globals(old.world());
  if (g.run.playing == kWaveMode || to.portal_kind == kinds::obj_portal_moush) {
    // The wave keeps its side in gravedadwave, and the moush always takes it from there.
    next.gravity_direction = side_of_wave(g.run.gravedadwave);
  } else if (to.playing == kWaveMode) {
    // The wave runs without gravity: its side becomes its input state instead.
    double side = side_into_wave(old);
    g.run.gravedad = side;
    g.run.gravedadwave = side_down(side) ? 1 : -1;
  } else {
    next.gravity_direction = old.gravity_direction;
  }
}

void give_dash_state(const ObjPlayer& old, ObjPlayer& next) {
  bool dashing = old.dash == 1;
  next.dash = dashing ? 1 : 0;
  next.newdash = old.newdash;
  next.gravitydash = dashing ? old.gravitydash : 0;
  next.angledash = dashing ? old.angledash : 0;
}

void hand_over(ObjPlayer& old, const ModeRow& to, ParPortales& portal) {
  World& w = old.world();
  Globals& g = globals(w);
  // The view settles at the portal's height in the modes the camera does not follow up
  // and down.
  if (Instance* camera = w.first(kinds::obj_camara)) camera->y = portal.y;
  old.y = portal.y;
  if (Instance* made = w.create(to.body_kind, old.x, old.y)) {
    give_gravity(old, *made, to);
    if (auto* next = dynamic_cast<ObjPlayer*>(made)) give_dash_state(old, *next);
  }
  g.run.playing = to.playing;
  portal_flash(w, portal.x, portal.y, mode_portal_flash(portal.kind));
  g.run.blancos = 0;
  portal.alarm[ParPortales::kAlarmFlash] = ParPortales::kFlashFrames;
  old.destroy();
}

}  // namespace

bool is_mode_portal(int kind) { return mode_of_portal(kind) != nullptr; }

Colour mode_portal_flash(int portal_kind) {
  for (const PortalFlash& f : kFlashes)
    if (f.portal_kind == portal_kind) return f.tint;
  return kWhite;
}

void touch_mode_portal(ObjPlayer& body, ParPortales& portal) {
  Globals& g = globals(body.world());
  g.run.resplaya = 1;
  if (portal.ya != 0) return;
  const ModeRow* to = mode_of_portal(portal.kind);
  if (to && g.run.playing != to->playing) hand_over(body, *to, portal);
  // The old body is gone by now; its handler still latches the portal.
  latch_portal(portal, ParPortales::kLongRearmFrames);
}

}  // namespace isles
