// The mode portals and the hand-over from one body to the next: the table of the twelve
// portals, the gravity rules around the wave and the moush, the dash state, and what does
// not pass.
#include "player/handover.h"

#include <string>

#include <gtest/gtest.h>

#include "level_objects/interactables.h"
#include "player/contacts_support.h"
#include "player/modes.h"

namespace isles {
namespace {

using player_test::ContactWorld;

constexpr Colour rgb(int r, int g, int b) { return make_colour(r, g, b); }

constexpr int kWave = 25, kMoush = 52;

struct Handover {
  ObjPlayer* old = nullptr;
  ObjPlayer* next = nullptr;
  ParPortales* portal = nullptr;
  Instance* camera = nullptr;
};

// A body of `from` at (1000, 1000) touches the portal of `to`, which stands 40 pixels lower.
Handover touch(ContactWorld& cw, const ModeRow& from, const ModeRow& to, double side, int gravedadwave = 1) {
  Handover out;
  out.camera = cw.make(kinds::obj_camara, 1000, 500);
  cw.g().run.playing = from.playing;
  out.old = cw.make<ObjPlayer>(from.body_kind, 1000, 1000);
  out.old->gravity_direction = side;
  cw.g().run.gravedadwave = gravedadwave;
  out.portal = cw.make<ParPortales>(to.portal_kind, 1000, 1040);
  out.old->on_contact(kinds::par_portales, *out.portal);
  out.next = dynamic_cast<ObjPlayer*>(cw.w().first(kinds::obj_player));
  return out;
}

const ModeRow& cube_row() { return *mode_by_code(0); }
const ModeRow& ship_row() { return *mode_by_code(5); }

// The twelve portals, from a body of another mode on either gravity side.
TEST(Handover, EveryModePortalMakesItsBodyByTheTable) {
  struct Row {
    int playing;
    Colour flash;
  };
  const Row rows[] = {
      {0, rgb(0, 255, 0)},    {5, rgb(255, 0, 255)},    {20, rgb(251, 177, 68)}, {15, rgb(255, 64, 0)},
      {25, rgb(0, 255, 255)}, {30, rgb(255, 255, 255)}, {33, rgb(128, 0, 255)},  {35, rgb(255, 255, 0)},
      {45, rgb(255, 0, 0)},   {40, rgb(0, 0, 255)},     {50, rgb(0, 255, 128)},  {52, rgb(128, 41, 0)},
  };
  for (const Row& r : rows) {
    const ModeRow& to = *mode_by_code(r.playing);
    const ModeRow& from = to.playing == 0 ? ship_row() : cube_row();
    for (double side : {270.0, 90.0}) {
      ContactWorld cw;
      cw.g().run.distancia1 = 1000;
      cw.g().run.distancia2 = 600;
      // gravedadwave is set against the body's side: the moush takes its side from it, the
      // wave sets it from the body's side.
      Handover h = touch(cw, from, to, side, side == 270 ? -1 : 1);
      SCOPED_TRACE(std::string(to.mode) + " side " + std::to_string(side));
      ASSERT_NE(h.next, nullptr);
      EXPECT_EQ(h.next->kind, to.body_kind);
      EXPECT_TRUE(h.old->destroyed());
      EXPECT_EQ(cw.w().count(kinds::obj_player), 1);
      EXPECT_EQ(cw.g().run.playing, to.playing);
      // At the old body's x and the portal's height; the camera anchor at that height too.
      EXPECT_DOUBLE_EQ(h.next->x, 1000);
      EXPECT_DOUBLE_EQ(h.next->y, 1040);
      EXPECT_DOUBLE_EQ(h.camera->y, 1040);
      if (to.playing == kMoush)
        EXPECT_DOUBLE_EQ(h.next->gravity_direction, side == 270 ? 90 : 270);
      else if (to.playing == kWave)
        EXPECT_TRUE(cw.g().run.gravedad == side && cw.g().run.gravedadwave == (side == 270 ? 1 : -1));
      else
        EXPECT_DOUBLE_EQ(h.next->gravity_direction, side);
      // Nothing else passes: size 1, no vertical speed, no guard alarm, the current view
      // size as zoom targets.
      EXPECT_DOUBLE_EQ(h.next->image_xscale, 1);
      EXPECT_DOUBLE_EQ(h.next->vspeed, 0);
      EXPECT_EQ(h.next->alarm[ObjPlayer::kAlarmDashGuard], -1);
      EXPECT_DOUBLE_EQ(h.next->distancia1, 1000);
      EXPECT_DOUBLE_EQ(h.next->distancia2, 600);
      // The flash at the portal, the white flash, and the latch for 60 frames.
      ASSERT_EQ(cw.flashes().size(), 1u);
      EXPECT_EQ(cw.flashes()[0], r.flash);
      EXPECT_EQ(mode_portal_flash(to.portal_kind), r.flash);
      EXPECT_DOUBLE_EQ(cw.w().first(kinds::obj_rayito_xd)->y, 1040);
      EXPECT_EQ(cw.g().run.blancos, 0);
      EXPECT_EQ(cw.g().run.resplaya, 1);
      EXPECT_EQ(h.portal->ya, 1);
      EXPECT_EQ(h.portal->alarm[ParPortales::kAlarmRearm], 30);
      EXPECT_EQ(h.portal->alarm[ParPortales::kAlarmFlash], 15);
      EXPECT_DOUBLE_EQ(h.portal->sp, 1);
      EXPECT_DOUBLE_EQ(h.portal->on, 0);
    }
  }
}

// Which side the next body runs on, around the wave and the moush.
TEST(Handover, TheWaveAndTheMoushTakeTheirSideFromGravedadwave) {
  struct Case {
    const char* name;
    int from, to;
    double side;
    int gravedadwave;
    double next_side;  // the new body's gravity direction (not for the wave)
    double gravedad;   // for the wave: the side it takes as input state
    int wave_after;
  };
  const Case cases[] = {
      {"leaving the wave climbing", kWave, 0, 270, -1, 90, 0, -1},
      {"leaving the wave descending", kWave, 5, 90, 1, 270, 0, 1},
      {"into the wave from gravity up", 0, kWave, 90, 1, 0, 90, -1},
      {"into the wave from gravity down", 5, kWave, 270, -1, 0, 270, 1},
      {"the moush from the cube", 0, kMoush, 270, -1, 90, 0, -1},
      {"the moush from the wave", kWave, kMoush, 270, 1, 270, 0, 1},
  };
  for (const Case& c : cases) {
    ContactWorld cw;
    cw.g().run.gravedad = 0;
    Handover h = touch(cw, *mode_by_code(c.from), *mode_by_code(c.to), c.side, c.gravedadwave);
    SCOPED_TRACE(c.name);
    ASSERT_NE(h.next, nullptr);
    if (c.to == kWave) {
      EXPECT_DOUBLE_EQ(cw.g().run.gravedad, c.gravedad);
    } else {
      EXPECT_DOUBLE_EQ(h.next->gravity_direction, c.next_side);
    }
    EXPECT_EQ(cw.g().run.gravedadwave, c.wave_after);
  }
}

void dash_on(ObjPlayer& body, double gravitydash) {
  body.dash = 1;
  body.gravity_direction = 0;
  body.gravitydash = gravitydash;
  body.angledash = 33;
  body.newdash = 1;
}

TEST(Handover, ADashGoesOnInTheNextBody) {
  ContactWorld cw;
  cw.make(kinds::obj_camara, 1000, 500);
  cw.g().run.playing = 0;
  ObjPlayer* cube = cw.cube();
  dash_on(*cube, 90);
  cube->on_contact(kinds::par_portales, *cw.make<ParPortales>(kinds::obj_portal_nave, 1000, 1000));
  auto* ship = dynamic_cast<ObjPlayer*>(cw.w().first(kinds::obj_player));
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->kind, kinds::obj_nave);
  EXPECT_EQ(ship->dash, 1);
  EXPECT_EQ(ship->newdash, 1);
  EXPECT_DOUBLE_EQ(ship->gravitydash, 90);
  EXPECT_DOUBLE_EQ(ship->angledash, 33);
  EXPECT_DOUBLE_EQ(ship->gravity_direction, 0);  // even a dashing body's side is copied
}

TEST(Handover, WithoutADashOnlyTheGuardPasses) {
  ContactWorld cw;
  cw.make(kinds::obj_camara, 1000, 500);
  cw.g().run.playing = 0;
  ObjPlayer* cube = cw.cube();
  cube->newdash = 1;
  cube->gravitydash = 270;
  cube->angledash = 5;
  cube->on_contact(kinds::par_portales, *cw.make<ParPortales>(kinds::obj_portal_ufo, 1000, 1000));
  auto* ufo = dynamic_cast<ObjPlayer*>(cw.w().first(kinds::obj_player));
  ASSERT_NE(ufo, nullptr);
  EXPECT_EQ(ufo->dash, 0);
  EXPECT_EQ(ufo->newdash, 1);
  EXPECT_DOUBLE_EQ(ufo->gravitydash, 0);
  EXPECT_DOUBLE_EQ(ufo->angledash, 0);
}

// Mend: a dashing body runs with gravity direction 0, which would make the wave read "up"
// and turn its controls over; the dash's own side is handed over instead.
TEST(Handover, ADashingBodyEntersTheWaveOnItsDashsSide) {
  for (double dash_side : {270.0, 90.0}) {
    ContactWorld cw;
    cw.make(kinds::obj_camara, 1000, 500);
    cw.g().run.playing = 0;
    ObjPlayer* cube = cw.cube();
    dash_on(*cube, dash_side);
    cube->on_contact(kinds::par_portales, *cw.make<ParPortales>(kinds::obj_portal_wave, 1000, 1000));
    auto* wave = dynamic_cast<ObjPlayer*>(cw.w().first(kinds::obj_player));
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->kind, kinds::obj_wave);
    EXPECT_DOUBLE_EQ(cw.g().run.gravedad, dash_side);
    EXPECT_EQ(cw.g().run.gravedadwave, dash_side == 270 ? 1 : -1);
    EXPECT_EQ(wave->dash, 1);
    // The dash then ends on the side it started from, and the wave climbs on a press.
    wave->end_dash();
    EXPECT_DOUBLE_EQ(wave->gravity_direction, dash_side);
  }
}

TEST(Handover, APortalOfTheRunningModeOnlyLatches) {
  ContactWorld cw;
  cw.g().run.playing = 0;
  ObjPlayer* cube = cw.cube();
  cube->image_xscale = 2;
  auto* portal = cw.make<ParPortales>(kinds::obj_portal_cubo, 1000, 1040);
  cube->on_contact(kinds::par_portales, *portal);
  EXPECT_FALSE(cube->destroyed());
  EXPECT_EQ(cw.w().first(kinds::obj_player), cube);
  EXPECT_DOUBLE_EQ(cube->y, 1000);
  EXPECT_DOUBLE_EQ(cube->image_xscale, 2);
  EXPECT_EQ(portal->ya, 1);
  EXPECT_EQ(portal->alarm[ParPortales::kAlarmRearm], 30);
  EXPECT_EQ(portal->alarm[ParPortales::kAlarmFlash], -1);
  EXPECT_EQ(cw.g().run.resplaya, 1);
  EXPECT_EQ(cw.g().run.blancos, 1);
  EXPECT_TRUE(cw.flashes().empty());
}

TEST(Handover, AUsedPortalChangesNothing) {
  ContactWorld cw;
  cw.g().run.playing = 0;
  ObjPlayer* cube = cw.cube();
  auto* portal = cw.make<ParPortales>(kinds::obj_portal_nave, 1000, 1000);
  portal->ya = 1;
  cube->on_contact(kinds::par_portales, *portal);
  EXPECT_FALSE(cube->destroyed());
  EXPECT_EQ(cw.g().run.playing, 0);
  EXPECT_EQ(cw.g().run.resplaya, 1);
}

// Running through a mode portal: the new body is made within the contact and passes through
// the now latched portal.
TEST(Handover, ARunningCubeBecomesAShipAndRunsOn) {
  ContactWorld cw(
      "size 20000 4000\n"
      "inst obj_piso_01 0 1100 image_xscale=400\n"
      "inst obj_cubo 400 1079\n"
      "inst obj_portal_nave 700 1040\n");
  cw.g().run.playing = 0;
  int frames = 0;
  while (cw.g().run.playing == 0 && frames < 60) {
    cw.run();
    ++frames;
  }
  ASSERT_EQ(cw.g().run.playing, 5);
  Instance* ship = cw.w().first(kinds::obj_player);
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->kind, kinds::obj_nave);
  EXPECT_EQ(cw.w().count(kinds::obj_player), 1);
  double x = ship->x;
  cw.run(10);
  EXPECT_GT(ship->x, x + 80);
  EXPECT_EQ(cw.g().run.playing, 5);
  EXPECT_EQ(cw.w().count(kinds::obj_muerte), 0);
}

}  // namespace
}  // namespace isles
