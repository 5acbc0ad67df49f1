// The effect objects: particles, specks, trail, flames, wave line, flash, shake, bubbles.
#include "level_objects/effects.h"

#include <cmath>

#include <gtest/gtest.h>

#include "level_objects/level_app.h"
#include "level_objects/particles.h"
#include "player/player.h"

namespace isles {
namespace {

using testing::LevelApp;

// Frames an instance lives from its creation (between frames) until it is gone.
int life_of(LevelApp& a, Instance* inst, int limit = 200) {
  // The id is copied before a frame runs, so the loop asks the world by number and never reads
  // through inst once the object may be gone.
  int id = inst->id;
  for (int f = 1; f <= limit; ++f) {
    a.frames(1);
    if (!a.w().find_id(id)) return f;
  }
  // An object that outlives the limit gives -1, which no expected count equals, so the comparison
  // fails instead of the loop running on.
  return -1;
}

TEST(Effects, FadingObjectsLiveTheirFixedNumberOfFrames) {
  struct Case {
    int kind;
    int frames;
  } cases[] = {{kinds::obj_particulas_orbes, 32},
               {kinds::obj_particulas_velocidades, 32},
               {kinds::obj_particulas_pads, 16},
               {kinds::obj_rayito_xd, 32},
               {kinds::obj_particulas_portales, 20}};
  for (const Case& c : cases) {
    // Each kind gets a world of its own, so nothing left by an earlier case can touch the count.
    LevelApp a;
    a.start("size 5000 5000\n");
    EXPECT_EQ(life_of(a, a.w().create(c.kind, 2500, 2500)), c.frames) << a.w().kinds().name(c.kind);
  }
}

TEST(Effects, TrailParticlesLiveByTheirOpacityAndDriftByTheSpeedStep) {
  LevelApp a;
  a.start("size 5000 5000\n", [](Globals& g) { g.run.velocidadreal = 3; });
  a.w().backgrounds[0].blend = make_colour(1, 2, 3);
  // Each slot keeps the life of the first particle drawn with that opacity. A slot that 40 draws
  // never hit stays 0 and fails the checks at the end.
  int lives[3] = {0, 0, 0};  // opacity 1, 0.9, 0.8
  for (int i = 0; i < 40; ++i) {
    Instance* p = a.w().create(kinds::obj_particula_player, 2500, 2500);
    double s = p->image_xscale;
    EXPECT_TRUE(s == 0.2 || s == 0.3 || s == 0.4 || s == 0.5 || s == 0.6) << s;
    EXPECT_TRUE(p->image_blend == kWhite || p->image_blend == a.w().backgrounds[0].blend);
    // A particle may also be made at rest. A moving one has speed 3 x size + 1, so size 0.2 gives
    // 1.6 and size 0.6 gives 2.8.
    if (p->speed() > 0) {
      EXPECT_NEAR(p->speed(), 3 * s + 1, 1e-9);
      // The small addition keeps an angle a hair below a multiple of 45 from leaving a remainder
      // near 45: 89.9999999 would leave 44.9999999, but leaves about 0.0000009 once nudged.
      EXPECT_NEAR(std::fmod(p->direction() + 1e-6, 45), 0, 1e-5);
    }
    int slot = p->image_alpha == 1 ? 0 : p->image_alpha == 0.9 ? 1 : 2;
    // Measuring a life runs the particle to its end, so p must not be used after this line.
    if (lives[slot] == 0) lives[slot] = life_of(a, p);
  }
  // The three lives fit a loss of 0.02 opacity a frame plus one last frame: 1 / 0.02 + 1 = 51, 0.9
  // / 0.02 + 1 = 46 and 0.8 / 0.02 + 1 = 41.
  EXPECT_EQ(lives[0], 51);
  EXPECT_EQ(lives[1], 46);
  EXPECT_EQ(lives[2], 41);
}

TEST(Effects, AnOrbParticleResizesAndTurnsItsOrb) {
  LevelApp a;
  a.start("");
  Instance* orb = a.w().create(kinds::par_orbes, 100, 100);
  Instance* p = spawn_orb_particle(*orb, 110, 100);
  ASSERT_NE(p, nullptr);
  // The call changes the orb it is given as well as making a particle: one size for both axes and
  // a new angle.
  EXPECT_GE(orb->image_xscale, 0.33);
  EXPECT_LE(orb->image_xscale, 1);
  EXPECT_EQ(orb->image_yscale, orb->image_xscale);
  EXPECT_GE(orb->image_angle, 0);
  EXPECT_LT(orb->image_angle, 360);
  EXPECT_EQ(p->image_xscale, 1);
  // The size falls from 1 to 0 in 25 frames, 0.04 a frame, and goes on below zero, so frame 26
  // leaves it at about -0.04.
  a.frames(25);
  EXPECT_NEAR(p->image_xscale, 0, 1e-9);
  a.frames(1);
  EXPECT_LT(p->image_xscale, 0);  // mirrored for its last frames
  EXPECT_EQ(p->image_yscale, p->image_xscale);
  EXPECT_DOUBLE_EQ(p->image_angle, 26 * 8);
}

TEST(Effects, PadParticlesFlyFasterTheSmallerTheyAre) {
  LevelApp a;
  a.start("");
  for (int i = 0; i < 20; ++i) {
    Instance* p = a.w().create(kinds::obj_particulas_pads, 100, 100);
    // Pointing the particle straight up puts its whole speed into vspeed, which is negative
    // because y grows downwards.
    p->set_direction(90);  // the pad's choice keeps the speed
    double expected = p->image_xscale == 0.2 ? 5 : p->image_xscale == 0.3 ? 4 : 3;
    EXPECT_NEAR(p->vspeed, -expected, 1e-9);
  }
}

TEST(Effects, APortalParticleStaysWhiteAndStillUntilItMeetsAPortal) {
  LevelApp a({.content = true});
  a.start("size 5000 5000\ninst obj_portal_nave 1000 1000\n");
  Instance* lone = a.w().create(kinds::obj_particulas_portales, 3000, 3000);
  Aabb box;
  ASSERT_TRUE(a.w().box_of(*a.first(kinds::obj_portal_nave), box));
  // The middle of the collision box is used and not the portal's x and y, since a picture's origin
  // need not be its centre. Five pixels off it the particle still overlaps the portal.
  double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  Instance* near = a.w().create(kinds::obj_particulas_portales, cx + 5, cy);
  a.frames(5);
  EXPECT_EQ(lone->speed(), 0);
  EXPECT_EQ(lone->image_blend, kWhite);
  EXPECT_EQ(lone->image_alpha, 1);
  EXPECT_EQ(near->image_blend, make_colour(255, 0, 255));
  EXPECT_GE(near->image_alpha, 0.5);
  EXPECT_LE(near->image_alpha, 0.9);
  // The tint lookup takes only a kind number, so more portals can be checked without placing them.
  EXPECT_EQ(portal_particle_tint(kinds::obj_portal_tele_b), make_colour(248, 152, 7));
  EXPECT_EQ(portal_particle_tint(kinds::obj_portal_flip_d), make_colour(128, 0, 255));
}

TEST(Effects, AmbientSpecksTurnInTheLevelColourUntilTheirLifeEnds) {
  LevelApp a;
  a.start("");
  Instance* s = a.w().create(kinds::particula_view_xdd, 10, 10);
  // This replaces the life set at creation with a known one: 2 frames here and 38 in life_of make
  // the 40.
  s->alarm[ParticulaViewXdd::kAlarmLife] = 40;
  a.w().backgrounds[0].blend = make_colour(9, 8, 7);
  a.frames(2);
  EXPECT_DOUBLE_EQ(s->image_angle, -9);
  EXPECT_EQ(s->image_blend, make_colour(9, 8, 7));
  EXPECT_EQ(life_of(a, s), 38);
}

TEST(Effects, TheFlashFadesInForTenFramesAndOutForTwenty) {
  LevelApp a;
  a.start("");
  auto* f = dynamic_cast<ObjRayitoXd*>(a.w().create(kinds::obj_rayito_xd, 10, 10));
  a.frames(10);
  EXPECT_NEAR(f->image_alpha, 1, 1e-9);
  // The two opacities rise at different rates: over the same ten frames one ends at 1 and the
  // other at 0.5.
  EXPECT_NEAR(f->alpha, 0.5, 1e-9);
  EXPECT_EQ(f->xd, 0);
  // Frame 11 only turns the flash round: xd becomes 1 while the opacity is still 1. The fall
  // starts on the frame after.
  a.frames(1);
  EXPECT_EQ(f->xd, 1);
  EXPECT_NEAR(f->image_alpha, 1, 1e-9);
  // 10 + 1 + 20 frames make 31, one short of the 32 this kind lives, so f can still be read here.
  a.frames(20);
  EXPECT_NEAR(f->image_alpha, 0, 1e-9);
  EXPECT_NEAR(f->alpha, 0, 1e-9);
}

TEST(Effects, TheMenuShakeJittersTheViewUntilItsAlarm) {
  LevelApp a;
  a.start("view 100 50 889 500\n");
  auto* t = dynamic_cast<ObjTemblor*>(a.w().create(kinds::obj_temblor, 0, 0));
  // The corner of the view is remembered at creation, so the view must be in place before the
  // shake is made.
  EXPECT_EQ(t->xx, 100);
  EXPECT_EQ(t->yy, 50);
  t->tiembla = 1;
  t->alarm[ObjTemblor::kAlarmStop] = 20;
  // An alarm set to 20 fires on the 20th frame, which leaves 19 frames of shaking. The offsets are
  // measured from the remembered corner, so they stay within 10 and do not add up.
  for (int f = 0; f < 19; ++f) {
    a.frames(1);
    double dx = a.w().view.x - 100, dy = a.w().view.y - 50;
    EXPECT_TRUE(dx >= 0 && dx <= 10 && dx == std::floor(dx)) << dx;
    EXPECT_TRUE(dy >= 0 && dy <= 10 && dy == std::floor(dy)) << dy;
  }
  a.frames(1);
  EXPECT_EQ(t->tiembla, 0);
  // The shake ends with the view at 0, 0 and not at the 100, 50 it started from.
  EXPECT_EQ(a.w().view.x, 0);
  EXPECT_EQ(a.w().view.y, 0);
}

TEST(Effects, TheBubbleEmitterLivesAt1300AndLetsABubbleRiseEvery20Frames) {
  LevelApp a;
  a.start("size 1920 1080\n");
  // One kind plays both parts, and the y it is created at decides which: 1300 makes an emitter,
  // 1200 a bubble.
  auto* emitter = dynamic_cast<ObjLluvia*>(a.w().create(kinds::obj_lluvia, 0, 1300));
  auto* bubble = dynamic_cast<ObjLluvia*>(a.w().create(kinds::obj_lluvia, 0, 1200));
  EXPECT_EQ(emitter->alv, 0);
  EXPECT_EQ(bubble->alv, 1);
  EXPECT_GE(bubble->image_xscale, 0.07);
  EXPECT_LE(bubble->image_xscale, 0.3);
  // Bigger bubbles rise faster: size 0.07 gives 1.05 pixels a frame and size 0.3 gives 4.5.
  EXPECT_DOUBLE_EQ(bubble->vspeed, -15 * bubble->image_xscale);
  EXPECT_EQ(bubble->depth, 100001);
  a.frames(1);
  ASSERT_EQ(a.count(kinds::obj_lluvia), 3);
  Instance* first = a.w().all_of(kinds::obj_lluvia)[2];
  EXPECT_DOUBLE_EQ(first->y, 1150 + first->vspeed);  // made at 1150, moved once
  // The first bubble came on frame 1, so frame 20 must add none and frame 21 the second. The
  // hand-made bubble climbs under 100 pixels meanwhile and is still counted.
  a.frames(19);
  EXPECT_EQ(a.count(kinds::obj_lluvia), 3);
  a.frames(1);
  EXPECT_EQ(a.count(kinds::obj_lluvia), 4);
  int bubble_id = bubble->id;
  bubble->y = -201;
  a.frames(1);
  EXPECT_EQ(a.w().find_id(bubble_id), nullptr);  // gone once above -200
}

// ---------------------------------------------------------------- flames and the wave line

TEST(Effects, FlamesStandAtTheDashingBodyAndEndWithTheDash) {
  LevelApp a;
  a.start("size 5000 5000\n");
  auto* body = dynamic_cast<ObjPlayer*>(a.w().create(kinds::obj_player, 700, 800));
  ASSERT_NE(body, nullptr);
  // Without gravity the body is not pulled down while its place is compared with the flame's.
  body->gravity = 0;
  body->dash = 1;
  Instance* flame = a.w().create(kinds::obj_flama, 0, 0);
  a.frames(1);
  EXPECT_EQ(flame->x, body->x);
  EXPECT_EQ(flame->y, body->y);
  // The dash is over, yet the flame stays as long as the pause picture exists. Once that is
  // destroyed, the next frame ends the flame.
  body->dash = 0;
  a.w().create(kinds::obj_dibuja_players_pause, 0, 0);  // the pause picture keeps it
  a.frames(1);
  EXPECT_EQ(a.count(kinds::obj_flama), 1);
  a.w().destroy(*a.first(kinds::obj_dibuja_players_pause));
  a.frames(1);
  EXPECT_EQ(a.count(kinds::obj_flama), 0);
  a.w().create(kinds::obj_flama_2, 0, 0);
  a.w().destroy(*body);  // no body: the flame waits
  a.frames(3);
  EXPECT_EQ(a.count(kinds::obj_flama_2), 1);
}

TEST(Effects, AWaveSegmentNeedsAWaveAndFreezesAtTheNextPressOrRelease) {
  LevelApp a;
  a.start("size 5000 5000\n");
  a.w().create(kinds::O_WAVE_LINE, 0, 0);
  // No frame has run yet: without a wave the segment is already gone when create returns.
  EXPECT_EQ(a.count(kinds::O_WAVE_LINE), 0);
  Instance* wave = a.w().create(kinds::obj_wave, 1000, 1000);
  wave->gravity = 0;
  // Size 2 shows that the offsets scale: the near end starts 5 x 2 = 10 behind the wave and the
  // far end runs 4 x 2 = 8 ahead.
  wave->image_xscale = wave->image_yscale = 2;
  auto* seg = dynamic_cast<OWaveLine*>(a.w().create(kinds::O_WAVE_LINE, 0, 0));
  ASSERT_NE(seg, nullptr);
  EXPECT_EQ(seg->x, 1000 - 10);
  EXPECT_EQ(seg->xx, seg->x);
  a.frames(1);
  EXPECT_EQ(seg->linea, 0);
  EXPECT_EQ(seg->xx, wave->x + 8);  // the far end follows 4 x size ahead
  a.w().input().button_down(0, Button::Left, 10, 10);
  a.frames(1);
  EXPECT_EQ(seg->linea, 1);
  double frozen = seg->xx;
  // Moving the wave by hand would drag the far end along if the segment still followed it.
  wave->x += 50;
  a.frames(1);
  EXPECT_EQ(seg->xx, frozen);
  // Three frames have run since the segment was made, and 3 + 57 = 60: freezing neither restarts
  // nor shortens its life.
  EXPECT_EQ(life_of(a, seg), 57);  // 60 frames from its creation
}

}  // namespace
}  // namespace isles
