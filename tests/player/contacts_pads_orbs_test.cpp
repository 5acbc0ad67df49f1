// The orb and pad contacts: the tables for every picture and both gravity sides, the orb
// lock `padya`, the orbs' own locks, the dash guard and the dash start, and the pads'
// orientation tests and once-per-arming run reversal.
#include <string>

#include <gtest/gtest.h>

#include "level_objects/interactables.h"
#include "player/contacts/pads_orbs.h"
#include "player/contacts_support.h"

namespace isles {
namespace {

using player_test::ContactWorld;

std::string orb_kind(const std::string& colour) { return "orb_look_" + colour; }
std::string pad_kind(const std::string& colour) { return "pad_look_" + colour; }

// ---------------------------------------------------------------- throwing orbs

struct ThrowCase {
  const char* colour;
  double down;  // vertical speed with gravity down; gravity up gets its negation
  bool reverses;
  int own_lock;
};

constexpr ThrowCase kThrows[] = {
    {"amarillo", -17.5, false, 0},    {"rosa", -12.5, false, 0},
    {"naranja", -25.5, false, 0},     {"morado", -32, false, 0},
    {"negro", 20, false, 0},          {"amarillo_black", -17.5, true, 120},
    {"rosa_black", -12.5, true, 120}, {"naranja_black", -25.5, true, 120},
    {"morado_black", -35, true, 120}, {"negro_black", 20, true, 120},
};

TEST(OrbContact, EveryThrowingOrbThrowsByItsTableOnBothGravitySides) {
  for (const ThrowCase& c : kThrows) {
    for (double side : {270.0, 90.0}) {
      ContactWorld cw;
      ObjPlayer* body = cw.cube();
      body->gravity_direction = side;
      body->vspeed = 3;
      auto* orb = cw.look<ParOrbes>(orb_kind(c.colour));
      cw.hold();
      body->on_contact(kinds::par_orbes, *orb);
      SCOPED_TRACE(std::string(c.colour) + " side " + std::to_string(side));
      EXPECT_DOUBLE_EQ(body->vspeed, side == 270 ? c.down : -c.down);
      EXPECT_EQ(cw.g().run.padya, 1);
      EXPECT_EQ(cw.g().run.directions, c.reverses ? -1 : 1);
      EXPECT_EQ(orb->padya, c.own_lock > 0 ? 1 : 0);
      EXPECT_EQ(orb->alarm[ParOrbes::kAlarmLock], c.own_lock > 0 ? c.own_lock : -1);
      EXPECT_DOUBLE_EQ(body->gravity_direction, side);
      // The glow starts and the dash guard is armed by every orb that acts.
      EXPECT_EQ(orb->bolaya2, 1);
      EXPECT_EQ(body->newdash, 1);
      EXPECT_EQ(body->alarm[ObjPlayer::kAlarmDashGuard], kDashGuardFrames);
    }
  }
}

// ---------------------------------------------------------------- flipping orbs

struct FlipCase {
  const char* colour;
  double from_down;  // vertical speed after a flip up; a flip down gets its negation
  bool reverses;
  int own_lock;
};

constexpr FlipCase kFlips[] = {
    {"azul", -1, false, 15},
    {"verde", 17, false, 15},
    {"azul_black", -1, true, 120},
    {"verde_black", 17, true, 120},
};

TEST(OrbContact, EveryFlippingOrbFlipsByItsTableOnBothGravitySides) {
  for (const FlipCase& c : kFlips) {
    for (double side : {270.0, 90.0}) {
      ContactWorld cw;
      ObjPlayer* body = cw.cube();
      body->gravity_direction = side;
      cw.g().run.angleplay = 30;
      auto* orb = cw.look<ParOrbes>(orb_kind(c.colour));
      cw.hold();
      body->on_contact(kinds::par_orbes, *orb);
      SCOPED_TRACE(std::string(c.colour) + " side " + std::to_string(side));
      bool up = side == 270;  // the flip goes to the other side
      EXPECT_DOUBLE_EQ(body->gravity_direction, up ? 90 : 270);
      EXPECT_DOUBLE_EQ(cw.g().run.gravedad, up ? 90 : 270);
      EXPECT_EQ(cw.g().run.gravedadwave, up ? -1 : 1);
      EXPECT_DOUBLE_EQ(cw.g().run.angleplay, -30);
      EXPECT_DOUBLE_EQ(body->vspeed, up ? c.from_down : -c.from_down);
      EXPECT_EQ(body->mask_index, cw.w().sprites().find(up ? "mask_cubo_90" : "mask_cubo_270"));
      EXPECT_EQ(cw.g().run.padya, 1);
      EXPECT_EQ(cw.g().run.directions, c.reverses ? -1 : 1);
      EXPECT_EQ(orb->padya, 1);
      EXPECT_EQ(orb->alarm[ParOrbes::kAlarmLock], c.own_lock);
    }
  }
}

// The plain blue and the black green orbs give the cube's masks by mode code, the plain
// green and the black blue by the body's picture. The crossing is kept as it is.
TEST(OrbContact, FlippingOrbsChooseTheMaskRuleCrosswise) {
  struct Case {
    const char* colour;
    int playing;
    const char* picture;
    bool mask;
  };
  const Case cases[] = {
      {"azul", 0, "spr_nave", true},         {"azul", 5, "spr_cubo", false},
      {"verde", 5, "spr_cubo", true},        {"verde", 0, "spr_nave", false},
      {"azul_black", 5, "spr_robot", true},  {"azul_black", 30, "spr_nave", false},
      {"verde_black", 30, "spr_nave", true}, {"verde_black", 5, "spr_cubo", false},
  };
  for (const Case& c : cases) {
    ContactWorld cw;
    ObjPlayer* body = cw.cube();
    cw.g().run.playing = c.playing;
    body->sprite_index = cw.w().sprites().find(c.picture);
    body->mask_index = kNoSprite;
    auto* orb = cw.look<ParOrbes>(orb_kind(c.colour));
    cw.hold();
    body->on_contact(kinds::par_orbes, *orb);
    EXPECT_DOUBLE_EQ(body->gravity_direction, 90) << c.colour;
    EXPECT_EQ(body->mask_index, c.mask ? cw.w().sprites().find("mask_cubo_90") : kNoSprite)
        << c.colour << " mode " << c.playing << " " << c.picture;
  }
}

// ---------------------------------------------------------------- locks

// What an orb does when the shared lock is spent, the orb locked, no button held, or the
// body dashing (gravity direction 0).
TEST(OrbContact, LocksAndDashingDecideWhatAnOrbStillDoes) {
  struct Case {
    const char* name;
    const char* colour;
    bool held;
    int shared_lock;
    int orb_lock;
    double side;
    double vspeed;     // after the contact; it was 3
    int shared_after;  // padya
    int orb_after;     // the orb's padya
    int glow;          // bolaya2
    int guard;         // newdash
  };
  const Case cases[] = {
      {"no button: nothing, not even the glow", "amarillo", false, 0, 0, 270, 3, 0, 0, 0, 0},
      {"a locked orb swallows the press", "amarillo", true, 0, 1, 270, 3, 0, 1, 0, 0},
      {"spent lock: the yellow orb does not throw", "amarillo", true, 1, 0, 270, 3, 1, 0, 1, 1},
      {"spent lock: the blue orb only locks itself", "azul", true, 1, 0, 270, 3, 1, 1, 1, 1},
      {"dashing: the pink orb spends the lock", "rosa", true, 0, 0, 0, 3, 1, 0, 1, 1},
      {"dashing: the yellow orb does not", "amarillo", true, 0, 0, 0, 3, 0, 0, 1, 1},
      {"dashing: a black orb still locks itself", "amarillo_black", true, 0, 0, 0, 3, 0, 1, 1, 1},
      {"dashing: a blue orb locks itself, flips nothing", "azul", true, 0, 0, 0, 3, 0, 1, 1, 1},
  };
  for (const Case& c : cases) {
    ContactWorld cw;
    ObjPlayer* body = cw.cube();
    body->gravity_direction = c.side;
    body->vspeed = 3;
    cw.g().run.padya = c.shared_lock;
    auto* orb = cw.look<ParOrbes>(orb_kind(c.colour));
    orb->padya = c.orb_lock;
    if (c.held) cw.hold();
    body->on_contact(kinds::par_orbes, *orb);
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(body->vspeed, c.vspeed);
    EXPECT_DOUBLE_EQ(body->gravity_direction, c.side);
    EXPECT_EQ(cw.g().run.padya, c.shared_after);
    EXPECT_EQ(orb->padya, c.orb_after);
    EXPECT_EQ(orb->bolaya2, c.glow);
    EXPECT_EQ(body->newdash, c.guard);
    EXPECT_EQ(cw.g().run.directions, 1);
  }
}

// Puts one orb where the next motion takes a cube running at speed step 1 (the step column
// ahead, one more gravity down), removing the one before. Orbs are made anew rather than
// moved away, since the camera puts far ones to sleep.
class OrbInPath {
 public:
  OrbInPath(ContactWorld& cw, ObjPlayer& cube) : cw_(cw), cube_(cube) {}
  ParOrbes* put(const std::string& kind) {
    clear();
    orb_ = cw_.look<ParOrbes>(kind, cube_.x + 8.5, cube_.y + cube_.vspeed + 1.25);
    return orb_;
  }
  void clear() {
    if (orb_) orb_->destroy();
    orb_ = nullptr;
  }

 private:
  ContactWorld& cw_;
  ObjPlayer& cube_;
  ParOrbes* orb_ = nullptr;
};

// The road of one press at a yellow orb: the cube's ground jump spends the lock, so the
// orb met with the button still held does nothing; a new press in the air frees the lock
// and the orb throws in that same frame, and the cube's own jump keeps out of it.
TEST(OrbContact, ANewPressInTheAirLetsTheYellowOrbThrow) {
  ContactWorld cw(
      "size 20000 2000\n"
      "inst obj_piso_01 0 400 image_xscale=400\n"
      "inst obj_cubo 100 379\n");
  ObjPlayer* cube = cw.h.body();
  ASSERT_NE(cube, nullptr);
  cw.g().run.playing = 0;
  cw.run(2);
  cw.hold();
  cw.run();
  ASSERT_LT(cube->vspeed, 0);  // jumped
  ASSERT_EQ(cw.g().run.padya, 1);
  cw.run(3);
  OrbInPath path(cw, *cube);
  ParOrbes* orb = path.put("orb_look_amarillo");
  double before = cube->vspeed;
  cw.run();
  EXPECT_DOUBLE_EQ(cube->vspeed, before + 1.25);  // no throw
  EXPECT_EQ(orb->bolaya2, 1);
  cw.let_go();
  path.clear();
  cw.run();
  cw.hold();
  path.put("orb_look_amarillo");
  cw.run();
  EXPECT_DOUBLE_EQ(cube->vspeed, -17.5);
  EXPECT_EQ(cw.g().run.padya, 1);
}

// ---------------------------------------------------------------- dash

struct DashCase {
  const char* colour;
  bool other_side;
  int run;
};

constexpr DashCase kDashes[] = {
    {"dash_1", false, 1}, {"dash_2", true, 1}, {"dash_3", false, -1}, {"dash_4", true, -1}};

TEST(OrbContact, EveryDashOrbStartsItsDashOnBothGravitySides) {
  for (const DashCase& c : kDashes) {
    for (double side : {270.0, 90.0}) {
      ContactWorld cw;
      ObjPlayer* body = cw.cube();
      body->gravity_direction = side;
      cw.g().run.padya = 1;  // dash orbs neither read nor spend the shared lock
      auto* orb = cw.look<ParOrbes>(orb_kind(c.colour));
      orb->image_angle = 40;
      cw.hold();
      body->on_contact(kinds::par_orbes, *orb);
      SCOPED_TRACE(std::string(c.colour) + " side " + std::to_string(side));
      double after = c.other_side ? (side == 270 ? 90 : 270) : side;
      EXPECT_EQ(body->dash, 1);
      EXPECT_DOUBLE_EQ(body->gravity_direction, side);  // the dash motion turns it to 0
      EXPECT_DOUBLE_EQ(body->gravitydash, after);
      EXPECT_DOUBLE_EQ(cw.g().run.gravedad, after);
      EXPECT_EQ(cw.g().run.gravedadwave, after == 270 ? 1 : -1);
      EXPECT_DOUBLE_EQ(body->angledash, 40 * c.run);
      EXPECT_EQ(cw.g().run.directions, c.run);
      EXPECT_EQ(cw.g().run.blancos, 0);
      EXPECT_EQ(cw.g().run.padya, 1);
      EXPECT_EQ(orb->alarm[ParOrbes::kAlarmFlash], ParOrbes::kFlashFrames);
      EXPECT_EQ(orb->padya, 1);
      EXPECT_EQ(orb->alarm[ParOrbes::kAlarmLock], 120);
      EXPECT_EQ(body->newdash, 1);
      EXPECT_EQ(body->alarm[ObjPlayer::kAlarmDashGuard], kDashGuardFrames);
    }
  }
}

// The dash goes where the orb points: an angle a little below the horizontal dashes a little
// down (the dash's vertical speed is -angledash / 5), not steeply up.
TEST(OrbContact, TheDashAngleIsTheOrbsAngleFoldedIntoPlusMinus180) {
  struct Case {
    double orb_angle, dash_right;
  } cases[] = {{40, 40}, {330, -30}, {350, -10}, {180, 180}, {190, -170}, {360, 0}, {0, 0}};
  for (const Case& c : cases)
    for (const DashCase& d : {kDashes[0], kDashes[2]}) {
      ContactWorld cw;
      ObjPlayer* body = cw.cube();
      auto* orb = cw.look<ParOrbes>(orb_kind(d.colour));
      orb->image_angle = c.orb_angle;
      cw.hold();
      body->on_contact(kinds::par_orbes, *orb);
      EXPECT_DOUBLE_EQ(body->angledash, c.dash_right * d.run) << d.colour << " at " << c.orb_angle;
    }
}

// Neither the spin nor the orb's particles turn a dash orb; the other orbs spin on.
TEST(OrbContact, ADashOrbKeepsItsAngleWhileOtherOrbsTurn) {
  ContactWorld cw;
  cw.g().profile.particulas = 0;
  Instance* dash = cw.look("orb_look_dash_1", 300, 300);
  Instance* yellow = cw.look("orb_look_amarillo", 600, 300);
  dash->image_angle = 330;
  yellow->image_angle = 330;
  cw.run(40);
  EXPECT_DOUBLE_EQ(dash->image_angle, 330);
  EXPECT_NE(yellow->image_angle, 330);
  EXPECT_GT(cw.h.count(kinds::obj_particulas_orbes), 0);  // particles were made all along
}

TEST(OrbContact, WithTheGuardUpADashOrbOnlyGlows) {
  ContactWorld cw;
  ObjPlayer* body = cw.cube();
  body->newdash = 1;
  auto* orb = cw.look<ParOrbes>("orb_look_dash_1");
  cw.hold();
  body->on_contact(kinds::par_orbes, *orb);
  EXPECT_EQ(body->dash, 0);
  EXPECT_EQ(orb->padya, 0);
  EXPECT_EQ(orb->bolaya2, 1);
  EXPECT_EQ(body->alarm[ObjPlayer::kAlarmDashGuard], -1);  // armed only from 0 to 1
  EXPECT_EQ(cw.g().run.blancos, 1);
}

// A yellow orb in a hold blocks a dash orb met later in it; a release and a new press let it
// dash.
TEST(OrbContact, TheGuardHoldsForTheRestOfAHoldUntilARelease) {
  ContactWorld cw("size 20000 4000\ninst obj_cubo 100 1000\n");
  ObjPlayer* cube = cw.h.body();
  ASSERT_NE(cube, nullptr);
  cw.g().run.playing = 0;
  cw.run(2);
  OrbInPath path(cw, *cube);
  cw.hold();
  path.put("orb_look_amarillo");
  cw.run();
  ASSERT_EQ(cube->newdash, 1);
  path.put("orb_look_dash_1");
  cw.run();
  EXPECT_EQ(cube->dash, 0);
  cw.let_go();
  path.clear();
  cw.run();
  EXPECT_EQ(cube->newdash, 0);  // the cube's release bookkeeping
  cw.hold();
  path.put("orb_look_dash_1");
  cw.run();
  EXPECT_EQ(cube->dash, 1);
}

// Without a release, the guard lets go 150 frames after the orb that armed it.
TEST(OrbContact, TheGuardEndsOneHundredFiftyFramesAfterItWasArmed) {
  ContactWorld cw;
  ObjPlayer* body = cw.still_body();
  cw.hold();
  Instance* yellow = cw.look("orb_look_amarillo", body->x, body->y);
  cw.run();
  ASSERT_EQ(body->newdash, 1);
  yellow->destroy();
  cw.look("orb_look_dash_1", body->x, body->y);
  for (int f = 2; f <= 150; ++f) {
    body->vspeed = 0;
    cw.run();
    ASSERT_EQ(body->dash, 0) << "frame " << f;
  }
  cw.run();
  EXPECT_EQ(body->dash, 1);
}

// ---------------------------------------------------------------- pads

struct PadPose {
  double angle, yscale;
  bool up, down;  // which cases hold for a throwing pad
};

// A pad's cases: rotation within (-1, 181) or y scale 1 is up; within (180, 361) or y scale
// -1 is down; both may hold, and the down case comes last.
constexpr PadPose kThrowPoses[] = {
    {0, 1, true, false}, {0, -1, true, true}, {180, 1, true, false}, {270, 1, true, true}, {270, -1, false, true}};

TEST(PadContact, ThrowingPadsThrowByTheirOwnOrientationWhateverTheGravity) {
  struct Colour {
    const char* name;
    double speed;
  };
  const Colour colours[] = {{"amarillo", 23}, {"rosa", 12}, {"naranja", 28}, {"morado", 35}};
  for (const Colour& c : colours) {
    for (bool black : {false, true}) {
      for (const PadPose& p : kThrowPoses) {
        for (double side : {270.0, 90.0}) {
          ContactWorld cw;
          ObjPlayer* body = cw.cube();
          body->gravity_direction = side;
          cw.g().run.angleplay = 30;
          auto* pad = cw.look<ParPads>(pad_kind(std::string(c.name) + (black ? "_black" : "")));
          pad->image_angle = p.angle;
          pad->image_yscale = p.yscale;
          pad->on = 0.5;
          body->on_contact(kinds::par_pads, *pad);
          SCOPED_TRACE(std::string(c.name) + (black ? " black" : "") + " angle " + std::to_string(p.angle) +
                       " yscale " + std::to_string(p.yscale) + " side " + std::to_string(side));
          EXPECT_DOUBLE_EQ(body->vspeed, p.down ? c.speed : -c.speed);
          EXPECT_DOUBLE_EQ(body->gravity_direction, side);
          EXPECT_DOUBLE_EQ(cw.g().run.angleplay, 30);
          EXPECT_EQ(cw.g().run.directions, black ? -1 : 1);  // once, however many cases hold
          EXPECT_EQ(pad->ya, black ? 1 : 0);
          EXPECT_EQ(pad->alv, 1);
          EXPECT_EQ(pad->alarm[ParPads::kAlarmRearm], ParPads::kRearmFrames);
          EXPECT_DOUBLE_EQ(pad->on, 0);
        }
      }
    }
  }
}

TEST(PadContact, FlippingPadsFlipByOrientationAndLiftTheSpiderAndTheVoider) {
  struct Case {
    const char* kind;
    double angle, yscale;
    const char* picture;
    double side;  // gravity after the contact
    double vspeed;
    double dy;
  };
  const Case cases[] = {
      // An unturned flipping pad goes by its y scale alone.
      {"azul", 0, 1, "spr_cubo", 90, -7, 0},       {"azul", 0, -1, "spr_cubo", 270, 7, 0},
      {"azul", 270, 1, "spr_cubo", 270, 7, 0},  // both cases, the down case last
      {"azul", 0, 1, "spr_spider", 90, -7, -10},   {"azul_black", 0, -1, "spr_voider", 270, 7, 10},
      {"verde", 0, 1, "spr_voider", 90, -40, -40}, {"verde_black", 0, -1, "spr_spider", 270, 40, 40},
      {"verde", 0, 1, "spr_cubo", 90, -40, 0},
  };
  for (const Case& c : cases) {
    ContactWorld cw;
    ObjPlayer* body = cw.cube();
    body->gravity_direction = c.side == 90 ? 270 : 90;
    body->sprite_index = cw.w().sprites().find(c.picture);
    cw.g().run.gravedad = 123;
    double y = body->y;
    auto* pad = cw.look<ParPads>(pad_kind(c.kind));
    pad->image_angle = c.angle;
    pad->image_yscale = c.yscale;
    body->on_contact(kinds::par_pads, *pad);
    SCOPED_TRACE(std::string(c.kind) + " " + c.picture + " angle " + std::to_string(c.angle));
    EXPECT_DOUBLE_EQ(body->gravity_direction, c.side);
    EXPECT_EQ(cw.g().run.gravedadwave, c.side == 90 ? -1 : 1);
    EXPECT_DOUBLE_EQ(cw.g().run.gravedad, 123);  // pads never change it
    EXPECT_DOUBLE_EQ(body->vspeed, c.vspeed);
    EXPECT_DOUBLE_EQ(body->y - y, c.dy);
    EXPECT_EQ(body->mask_index, cw.w().sprites().find(c.side == 90 ? "mask_cubo_90" : "mask_cubo_270"));
  }
}

TEST(PadContact, FlippingPadsGiveTheCubeMasksOnlyInCubeAndRobotModes) {
  for (int playing : {0, 30, 5, 52}) {
    ContactWorld cw;
    ObjPlayer* body = cw.cube();
    cw.g().run.playing = playing;
    body->mask_index = kNoSprite;
    auto* pad = cw.look<ParPads>("pad_look_verde");
    body->on_contact(kinds::par_pads, *pad);
    bool takes = playing == 0 || playing == 30;
    EXPECT_EQ(body->mask_index, takes ? cw.w().sprites().find("mask_cubo_90") : kNoSprite) << playing;
  }
}

// Plain blue: negates in each case, but not on the wave; plain green: always; the black
// flipping pads: only when they reverse the run.
TEST(PadContact, TheIconAngleFollowsEachFlippingPadsOwnRule) {
  struct Case {
    const char* kind;
    const char* picture;
    double yscale, angle;
    int frames;  // contacts in a row
    double expected;
  };
  const Case cases[] = {
      {"azul", "spr_cubo", 1, 0, 1, -30},
      {"azul", "spr_wave", 1, 0, 1, 30},
      {"azul", "spr_cubo", 1, 270, 1, 30},  // both cases: negated twice
      {"verde", "spr_wave", 1, 0, 1, -30},
      {"verde", "spr_cubo", 1, 0, 2, 30},  // every frame of overlap
      {"azul_black", "spr_cubo", 1, 0, 1, -30},
      {"azul_black", "spr_cubo", 1, 0, 2, -30},  // the second frame reverses nothing
      {"verde_black", "spr_wave", 1, 0, 2, -30},
  };
  for (const Case& c : cases) {
    ContactWorld cw;
    ObjPlayer* body = cw.cube();
    body->sprite_index = cw.w().sprites().find(c.picture);
    cw.g().run.angleplay = 30;
    auto* pad = cw.look<ParPads>(pad_kind(c.kind));
    pad->image_yscale = c.yscale;
    pad->image_angle = c.angle;
    for (int i = 0; i < c.frames; ++i) body->on_contact(kinds::par_pads, *pad);
    EXPECT_DOUBLE_EQ(cw.g().run.angleplay, c.expected) << c.kind << " " << c.picture << " x" << c.frames;
  }
}

// Overlapped frame after frame, a black pad reverses the run once per arming: again when its
// alarm re-arms it 15 frames later.
TEST(PadContact, ABlackPadReversesTheRunOncePerArming) {
  ContactWorld cw;
  ObjPlayer* body = cw.still_body();
  auto* pad = cw.look<ParPads>("pad_look_amarillo_black", body->x, body->y);
  std::vector<int> directions;
  for (int f = 1; f <= 31; ++f) {
    // On the pad's plate, which lies along the bottom of its picture.
    body->x = pad->x + 25;
    body->y = pad->y + 43;
    body->vspeed = 0;
    cw.run();
    directions.push_back(cw.g().run.directions);
  }
  for (int f = 1; f <= 31; ++f) {
    int expected = f < 16 ? -1 : f < 31 ? 1 : -1;
    EXPECT_EQ(directions[f - 1], expected) << "frame " << f;
  }
}

}  // namespace
}  // namespace isles
