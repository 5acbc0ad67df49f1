#include "player/contacts/pads_orbs.h"

#include <cmath>
#include <string_view>

#include "game/globals.h"
#include "level_objects/interactables.h"
#include "level_objects/object_setup.h"
#include "platform/world.h"
#include "player/contacts/shared.h"
#include "player/player.h"

namespace isles {

namespace {

// ---------------------------------------------------------------- orb tables

// Which bodies a flipping orb also gives the cube's masks: the crossed rules of the plain
// and black blue and green orbs are kept as they are.
enum class MaskRule { ByMode, ByPicture };

// A throw sets the vertical speed `down` with gravity down and its negation with gravity up.
struct ThrowOrb {
  std::string_view picture;
  double down;
  bool spends_without_throw;  // spends a free lock even when it cannot throw
  bool reverses;              // black variants reverse the run when they throw
  int own_lock;               // frames the orb locks itself at every contact; 0 never
};

constexpr int kLong = ParOrbes::kLongLockFrames;
constexpr int kShort = ParOrbes::kLockFrames;

constexpr ThrowOrb kThrowOrbs[] = {
    {"spr_orbe_amarillo", -17.5, false, false, 0},
    {"spr_orbe_rosa", -12.5, true, false, 0},
    {"spr_orbe_naranja", -25.5, true, false, 0},
    {"spr_orbe_morado", -32, true, false, 0},
    {"spr_orbe_negro", 20, true, false, 0},
    {"spr_orbe_amarillo_black", -17.5, false, true, kLong},
    {"spr_orbe_rosa_black", -12.5, false, true, kLong},
    {"spr_orbe_naranja_black", -25.5, false, true, kLong},
    {"spr_orbe_morado_black", -35, false, true, kLong},  // 35, where the plain one has 32
    {"spr_orbe_negro_black", 20, false, true, kLong},
};

// A flip from gravity down sets the vertical speed `from_down`; from gravity up its negation.
struct FlipOrb {
  std::string_view picture;
  double from_down;
  MaskRule mask;
  bool reverses;
  int own_lock;
};

constexpr FlipOrb kFlipOrbs[] = {
    {"spr_orbe_azul", -1, MaskRule::ByMode, false, kShort},
    {"spr_orbe_verde", 17, MaskRule::ByPicture, false, kShort},
    {"spr_orbe_azul_black", -1, MaskRule::ByPicture, true, kLong},
    {"spr_orbe_verde_black", 17, MaskRule::ByMode, true, kLong},
};

struct DashOrb {
  std::string_view picture;
  bool other_side;  // the dash ends on the other gravity side
  int run;          // the run direction it sets; it also signs the dash angle
};

constexpr DashOrb kDashOrbs[] = {
    {"spr_orbe_dash_1", false, 1},
    {"spr_orbe_dash_2", true, 1},
    {"spr_orbe_dash_3", false, -1},
    {"spr_orbe_dash_4", true, -1},
};

template <class Row, std::size_t N>
const Row* row_of(const Row (&rows)[N], std::string_view picture) {
  for (const Row& r : rows)
    if (r.picture == picture) return &r;
  return nullptr;
}

// ---------------------------------------------------------------- orb effects

void lock_orb(ParOrbes& orb, int frames) {
  if (frames <= 0) return;
  orb.padya = 1;
  orb.alarm[ParOrbes::kAlarmLock] = frames;
}

void throw_body(ObjPlayer& body, ParOrbes& orb, const ThrowOrb& t) {
  Globals& g = globals(body.world());
  lock_orb(orb, t.own_lock);
  if (g.run.padya != 0) return;
  double side = body.gravity_direction;
  if (!on_a_side(side)) {
    // A dashing body is not thrown; some orbs still spend the lock.
    if (t.spends_without_throw) g.run.padya = 1;
    return;
  }
  body.vspeed = side_down(side) ? t.down : -t.down;
  g.run.padya = 1;
  if (t.reverses) reverse_run(body.world());
}

bool takes_cube_masks(ObjPlayer& body, MaskRule rule) {
  if (rule == MaskRule::ByMode) return cube_or_robot_mode(globals(body.world()).run.playing);
  std::string_view picture = picture_name(body);
  return picture == "spr_cubo" || picture == "spr_robot";
}

// Gravity, the side a dash returns to and the wave's side all turn over; so does the icon.
void flip_gravity(ObjPlayer& body, double side, MaskRule rule) {
  Globals& g = globals(body.world());
  body.gravity_direction = side;
  g.run.gravedad = side;
  g.run.gravedadwave = side_up(side) ? -1 : 1;
  g.run.angleplay = -g.run.angleplay;
  if (takes_cube_masks(body, rule)) give_side_mask(body, side);
}

void flip_body(ObjPlayer& body, ParOrbes& orb, const FlipOrb& f) {
  Globals& g = globals(body.world());
  lock_orb(orb, f.own_lock);  // also when the shared lock is spent and nothing flips
  if (g.run.padya != 0) return;
  double side = body.gravity_direction;
  if (side_down(side)) {
    flip_gravity(body, 90, f.mask);
    body.vspeed = f.from_down;
  } else if (side_up(side)) {
    flip_gravity(body, 270, f.mask);
    body.vspeed = -f.from_down;
  } else {
    return;
  }
  g.run.padya = 1;
  if (f.reverses) reverse_run(body.world());
}

// An angle folded into (-180, 180]: the dash's vertical speed is -angle / 5, so an orb turned
// slightly below the horizontal (say 330) must dash slightly down, not steeply up.
double signed_angle(double a) {
  double folded = std::fmod(a, 360.0);
  if (folded > 180 + kEpsilon) folded -= 360;
  if (folded <= -180 + kEpsilon) folded += 360;
  return folded;
}

// The gravity direction stays as it is: the dash motion holds it at 0, and the dash end
// restores the side saved here.
void start_dash(ObjPlayer& body, ParOrbes& orb, const DashOrb& d) {
  Globals& g = globals(body.world());
  bool down_now = side_down(body.gravity_direction);
  double after = (down_now != d.other_side) ? 270 : 90;
  g.run.blancos = 0;
  orb.alarm[ParOrbes::kAlarmFlash] = ParOrbes::kFlashFrames;
  body.gravitydash = after;
  g.run.gravedad = after;
  g.run.gravedadwave = side_down(after) ? 1 : -1;
  body.dash = 1;
  body.angledash = d.run * signed_angle(orb.image_angle);
  g.run.directions = d.run;
}

// The first orb of a hold arms the guard; only a dash orb met with the guard free dashes.
void guard_and_dash(ObjPlayer& body, ParOrbes& orb, const DashOrb* dash) {
  if (body.newdash != 0) return;
  body.newdash = 1;
  body.alarm[ObjPlayer::kAlarmDashGuard] = kDashGuardFrames;
  if (!dash) return;
  lock_orb(orb, ParOrbes::kLongLockFrames);
  if (on_a_side(body.gravity_direction)) start_dash(body, orb, *dash);
}

// ---------------------------------------------------------------- pad tables

enum class PadAct { Throw, Flip };

// Both cases of a pad: the up case sets the vertical speed -speed (and gravity up for the
// flipping kinds), the down case +speed. The flipping kinds also move the spider and the
// voider by `lift` toward the new side.
struct PadKind {
  std::string_view plain, black;
  PadAct act;
  double speed;
  double lift;
  bool spares_wave;  // the plain pad leaves the wave's icon angle alone
};

constexpr PadKind kPads[] = {
    {"spr_pad_amarillo", "spr_pad_amarillo_black", PadAct::Throw, 23, 0, false},
    {"spr_pad_rosa", "spr_pad_rosa_black", PadAct::Throw, 12, 0, false},
    {"spr_pad_naranja", "spr_pad_naranja_black", PadAct::Throw, 28, 0, false},
    {"spr_pad_morado", "spr_pad_morado_black", PadAct::Throw, 35, 0, false},
    {"spr_pad_azul", "spr_pad_azul_black", PadAct::Flip, 7, 10, true},
    {"spr_pad_verde", "spr_pad_verde_black", PadAct::Flip, 40, 40, false},
};

const PadKind* pad_kind(std::string_view picture, bool& black) {
  for (const PadKind& p : kPads) {
    if (p.plain == picture || p.black == picture) {
      black = p.black == picture;
      return &p;
    }
  }
  return nullptr;
}

// The up and down cases of a pad. For the flipping kinds the rotation part also needs a
// rotation other than 0, so an unturned flipping pad goes by its y scale alone.
bool pad_up(const Instance& pad, bool flipping) {
  double r = pad.image_angle;
  bool turned = approx_gt(r, -1) && approx_lt(r, 181) && !(flipping && approx_eq(r, 0));
  return turned || approx_eq(pad.image_yscale, 1);
}

bool pad_down(const Instance& pad, bool flipping) {
  double r = pad.image_angle;
  bool turned = approx_gt(r, 180) && approx_lt(r, 361) && !(flipping && approx_eq(r, 0));
  return turned || approx_eq(pad.image_yscale, -1);
}

// ---------------------------------------------------------------- pad effects

void pad_case(ObjPlayer& body, const PadKind& k, bool black, bool up) {
  Globals& g = globals(body.world());
  double sign = up ? -1 : 1;
  if (k.act == PadAct::Throw) {
    body.vspeed = sign * k.speed;
    return;
  }
  double side = up ? 90 : 270;
  body.gravity_direction = side;
  g.run.gravedadwave = up ? -1 : 1;
  std::string_view picture = picture_name(body);
  if (picture == "spr_spider" || picture == "spr_voider") body.y += sign * k.lift;
  body.vspeed = sign * k.speed;
  if (cube_or_robot_mode(g.run.playing)) give_side_mask(body, side);
  if (!black && !(k.spares_wave && picture == "spr_wave")) g.run.angleplay = -g.run.angleplay;
}

// A black pad reverses the run once per arming of its latch.
void swap_run_once(ObjPlayer& body, ParPads& pad, const PadKind& k) {
  if (pad.ya != 0) return;
  Globals& g = globals(body.world());
  reverse_run(body.world());
  pad.ya = 1;
  pad.alarm[ParPads::kAlarmRearm] = ParPads::kRearmFrames;
  if (k.act == PadAct::Flip) g.run.angleplay = -g.run.angleplay;
}

void light_pad(ParPads& pad) {
  if (pad.alv != 0) return;
  pad.alv = 1;
  pad.alarm[ParPads::kAlarmRearm] = ParPads::kRearmFrames;
}

}  // namespace

void touch_orb(ObjPlayer& body, ParOrbes& orb) {
  if (orb.padya == 1) return;  // a locked orb swallows the press
  if (!button_held(body.world())) return;
  if (orb.bolaya2 == 0) {
    orb.off = 0;
    orb.bolaya2 = 1;
  }
  std::string_view picture = picture_name(orb);
  if (const ThrowOrb* t = row_of(kThrowOrbs, picture))
    throw_body(body, orb, *t);
  else if (const FlipOrb* f = row_of(kFlipOrbs, picture))
    flip_body(body, orb, *f);
  guard_and_dash(body, orb, row_of(kDashOrbs, picture));
}

void touch_pad(ObjPlayer& body, ParPads& pad) {
  bool black = false;
  const PadKind* k = pad_kind(picture_name(pad), black);
  bool flipping = k && k->act == PadAct::Flip;
  bool up = pad_up(pad, flipping), down = pad_down(pad, flipping);
  // Both cases may hold: the down case comes last and its values remain.
  if (k && !black) {
    if (up) pad_case(body, *k, false, true);
    if (down) pad_case(body, *k, false, false);
  }
  light_pad(pad);
  if (k && black) {
    if (up) {
      pad_case(body, *k, true, true);
      swap_run_once(body, pad, *k);
    }
    if (down) {
      pad_case(body, *k, true, false);
      swap_run_once(body, pad, *k);
    }
  }
  pad.on = 0;
}

bool answer_pad_orb_contact(ObjPlayer& body, int partner, Instance& other) {
  if (partner == kinds::par_orbes) {
    if (auto* orb = dynamic_cast<ParOrbes*>(&other)) touch_orb(body, *orb);
    return true;
  }
  if (partner == kinds::par_pads) {
    if (auto* pad = dynamic_cast<ParPads*>(&other)) touch_pad(body, *pad);
    return true;
  }
  return false;
}

}  // namespace isles
