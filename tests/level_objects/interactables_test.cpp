// Speed portals, pads, orbs and portals: their looks, halos, particles, glows and re-arm.
#include "level_objects/interactables.h"

#include <cmath>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/field_access.h"
#include "level_objects/drawn_level.h"
#include "level_objects/level_app.h"
#include "level_objects/object_setup.h"

namespace isles {
namespace {

using testing::DrawnLevel;
using testing::LevelApp;

constexpr Colour rgb(int r, int g, int b) { return make_colour(r, g, b); }

// Writes a field by its script name through the object's own field list. A misspelt name fails the
// test instead of leaving it to check nothing, though the failed assertion leaves only this helper
// and the test runs on.
void set(Instance& i, const char* name, double value) {
  Value v(value);
  FieldAssigner a(name, v);
  i.fields(a);
  ASSERT_TRUE(a.found()) << name;
}

// The look kinds of a parent, by picture.
std::map<std::string, int> looks_of(int parent) {
  // Only direct children of the parent are taken. Two kinds sharing a picture would fall into one
  // entry, and the size check in expect_looks would then notice.
  std::map<std::string, int> out;
  for (const KindRow& row : kind_table())
    if (row.parent == parent) out[std::string(row.sprite)] = row.number;
  return out;
}

// The halo an object made at its creation, right after it.
Instance* halo_after(World& w, const Instance& maker) {
  // Relies on ids being handed out in order and on the halo being the very next thing made. If
  // another object took that id, the kind check turns the answer into null.
  Instance* h = w.find_id(maker.id + 1);
  return h && h->kind == kinds::deco_normal_00 ? h : nullptr;
}

// The newest instance of a kind, or null.
Instance* newest(World& w, int kind) {
  auto all = w.all_of(kind);
  return all.empty() ? nullptr : all.back();
}

// ---------------------------------------------------------------- looks

struct LookCase {
  const char* picture;
  Colour halo;
  Colour glow;  // `color` of pads and orbs, `colorfake` of speed portals
};

// As the tables of the game write them, rgb triples and colour numbers mixed.
const LookCase kSpeedCases[] = {
    {"spr_x0", rgb(0, 0, 255), rgb(0, 0, 255)},      {"spr_x025", rgb(200, 200, 200), rgb(200, 200, 200)},
    {"spr_x05", rgb(255, 255, 0), rgb(255, 255, 0)}, {"spr_x1", rgb(0, 255, 255), rgb(0, 255, 255)},
    {"spr_x2", rgb(0, 255, 0), rgb(0, 255, 0)},      {"spr_x3", rgb(255, 0, 255), rgb(255, 0, 255)},
    {"spr_x4", rgb(255, 0, 0), rgb(255, 0, 0)},      {"spr_x5", rgb(80, 80, 80), rgb(80, 80, 80)},
    {"spr_x6", rgb(128, 255, 0), rgb(128, 255, 0)},
};
// Each black variant has the colours of its plain pad. Halo and glow are separate values: orange
// has a halo of 255, 128, 0, while its glow 4235519 is 255, 160, 64, red being the lowest byte.
const LookCase kPadCases[] = {
    {"spr_pad_amarillo", rgb(255, 255, 0), 65535},  {"spr_pad_amarillo_black", rgb(255, 255, 0), 65535},
    {"spr_pad_rosa", rgb(255, 0, 255), 16711935},   {"spr_pad_rosa_black", rgb(255, 0, 255), 16711935},
    {"spr_pad_naranja", rgb(255, 128, 0), 4235519}, {"spr_pad_naranja_black", rgb(255, 128, 0), 4235519},
    {"spr_pad_morado", rgb(128, 0, 255), 8388736},  {"spr_pad_morado_black", rgb(128, 0, 255), 8388736},
    {"spr_pad_azul", rgb(0, 255, 255), 16776960},   {"spr_pad_azul_black", rgb(0, 255, 255), 16776960},
    {"spr_pad_verde", rgb(0, 255, 0), 65280},       {"spr_pad_verde_black", rgb(0, 255, 0), 65280},
};
// The two spr_orbe_negro looks share a white halo and differ in the glow: 16777215 is white and 0
// is black.
const LookCase kOrbCases[] = {
    {"spr_orbe_amarillo", rgb(255, 255, 0), 65535},   {"spr_orbe_amarillo_black", rgb(255, 255, 0), 65535},
    {"spr_orbe_rosa", rgb(255, 0, 255), 16711935},    {"spr_orbe_rosa_black", rgb(255, 0, 255), 16711935},
    {"spr_orbe_naranja", rgb(255, 128, 0), 4235519},  {"spr_orbe_naranja_black", rgb(255, 128, 0), 4235519},
    {"spr_orbe_morado", rgb(128, 255, 0), 8388736},   {"spr_orbe_morado_black", rgb(128, 255, 0), 8388736},
    {"spr_orbe_azul", rgb(0, 255, 255), 16776960},    {"spr_orbe_azul_black", rgb(0, 255, 255), 16776960},
    {"spr_orbe_verde", rgb(0, 255, 0), 65280},        {"spr_orbe_verde_black", rgb(0, 255, 0), 65280},
    {"spr_orbe_negro", rgb(255, 255, 255), 16777215}, {"spr_orbe_negro_black", rgb(255, 255, 255), 0},
    {"spr_orbe_dash_1", rgb(0, 255, 0), 65280},       {"spr_orbe_dash_2", rgb(255, 0, 255), 16711935},
    {"spr_orbe_dash_3", rgb(0, 255, 255), 16776960},  {"spr_orbe_dash_4", rgb(171, 252, 3), 32768},
};

// Equal sizes, together with every listed picture being found, mean that the table here and the
// game's kinds match. A new look kind therefore fails until it gets a row.
void expect_looks(int parent, std::span<const LookCase> cases, const char* glow_field) {
  auto looks = looks_of(parent);
  ASSERT_EQ(looks.size(), cases.size()) << "every look kind has its row";
  LevelApp a;
  // Detail must not be 0 here, since objects then make no halo and halo_after would find null.
  a.start("", [](Globals& g) { g.profile.detail = 2; });
  for (const LookCase& c : cases) {
    ASSERT_TRUE(looks.count(c.picture)) << c.picture;
    Instance* obj = a.w().create(looks[c.picture], 400, 200);
    // The halo has to be looked up before anything else is created, as it is found by the id next
    // to its maker's.
    Instance* halo = halo_after(a.w(), *obj);
    ASSERT_NE(halo, nullptr) << c.picture;
    EXPECT_EQ(halo->image_blend, c.halo) << c.picture;
    // The glow is read by name because speed portals keep it in another field than pads and orbs
    // do.
    EXPECT_EQ(read_number(*obj, glow_field), c.glow) << c.picture;
  }
}

TEST(Interactables, EveryLookTintsItsHaloAndGlowAsItsTableSays) {
  expect_looks(kinds::par_velocidades, kSpeedCases, "colorfake");
  expect_looks(kinds::par_pads, kPadCases, "color");
  expect_looks(kinds::par_orbes, kOrbCases, "color");
}

TEST(Interactables, SpeedStepsAndOrbLocksByPicture) {
  const std::pair<const char*, double> steps[] = {{"spr_x0", 0}, {"spr_x025", 0.25}, {"spr_x05", 0.5},
                                                  {"spr_x1", 1}, {"spr_x2", 2},      {"spr_x3", 3},
                                                  {"spr_x4", 4}, {"spr_x5", 5},      {"spr_x6", 6}};
  for (auto [picture, step] : steps) {
    ASSERT_NE(speed_look(picture), nullptr) << picture;
    EXPECT_EQ(speed_look(picture)->step, step) << picture;
  }
  // A picture that belongs to no speed portal gives null and not a default row.
  EXPECT_EQ(speed_look("spr_por_cubo"), nullptr);

  // Lock times come in three sizes: 15 for plain blue and green, 120 for the black and dash looks
  // listed, and 0 for looks that take no lock at all.
  const std::pair<const char*, int> locks[] = {
      {"spr_orbe_azul", 15},         {"spr_orbe_verde", 15},           {"spr_orbe_azul_black", 120},
      {"spr_orbe_verde_black", 120}, {"spr_orbe_amarillo_black", 120}, {"spr_orbe_negro_black", 120},
      {"spr_orbe_dash_1", 120},      {"spr_orbe_dash_4", 120},         {"spr_orbe_amarillo", 0},
      {"spr_orbe_rosa", 0},          {"spr_orbe_morado", 0},           {"spr_orbe_negro", 0}};
  for (auto [picture, frames] : locks) EXPECT_EQ(orb_look(picture)->lock_frames, frames) << picture;
}

// ---------------------------------------------------------------- re-arm

// Latches `obj` as the player's contact would and checks it is free again exactly `frames`
// frames later.
void expect_rearm(LevelApp& a, Instance& obj, std::initializer_list<const char*> fields, int alarm, int frames,
                  const std::string& what) {
  // The latch and the alarm are set by hand, so no player is needed. With 15 frames, the fields
  // must still be 1 after 14 and back to 0 after the 15th, which catches an error of one frame
  // either way.
  for (const char* f : fields) set(obj, f, 1);
  obj.alarm[alarm] = frames;
  a.frames(frames - 1);
  for (const char* f : fields) EXPECT_EQ(read_number(obj, f), 1) << what << " " << f << " still latched";
  a.frames(1);
  for (const char* f : fields) EXPECT_EQ(read_number(obj, f), 0) << what << " " << f << " free again";
}

TEST(Interactables, EveryLookReArmsAfterItsTime) {
  // One world serves every look. Earlier objects stay in it, but each check reads only the object
  // it has just created.
  LevelApp a;
  a.start("");
  for (const auto& [picture, kind] : looks_of(kinds::par_velocidades))
    expect_rearm(a, *a.w().create(kind, 100, 100), {"ya"}, ParVelocidades::kAlarmRearm, ParVelocidades::kRearmFrames,
                 picture);
  for (const auto& [picture, kind] : looks_of(kinds::par_pads))
    expect_rearm(a, *a.w().create(kind, 100, 100), {"alv", "ya"}, ParPads::kAlarmRearm, ParPads::kRearmFrames,
                 picture);
  for (const OrbLook& look : orb_looks()) {
    // A lock of 0 has nothing to free, and expect_rearm would be asked to run -1 frames.
    if (look.lock_frames == 0) continue;
    // A picture in the orb table without a kind to match makes at throw, so the two tables are
    // held together here as well.
    Instance* orb = a.w().create(looks_of(kinds::par_orbes).at(std::string(look.picture)), 100, 100);
    expect_rearm(a, *orb, {"padya"}, ParOrbes::kAlarmLock, look.lock_frames, std::string(look.picture));
  }
}

TEST(Interactables, OrbAndPortalFlashAlarmsEndTheWhiteFlash) {
  LevelApp a;
  a.start("inst orb_look_dash_1 100 100\ninst obj_portal_nave 300 100\n");
  // Searching by the parent kind finds the look placed in the room. Both families use alarm 7 for
  // the flash, and blancos goes from 0 to 1 when it ends.
  for (int kind : {kinds::par_orbes, kinds::par_portales}) {
    a.g().run.blancos = 0;
    a.first(kind)->alarm[7] = 15;
    a.frames(14);
    EXPECT_EQ(a.g().run.blancos, 0);
    a.frames(1);
    EXPECT_EQ(a.g().run.blancos, 1);
  }
}

// ---------------------------------------------------------------- settings and particles

TEST(Interactables, DetailAndParticleSettingsDecideHalosAndTimers) {
  // The two settings run in opposite senses: halos need a detail above 0, while particles appear
  // when particulas is 0. The four cases cover the combinations, with one halo for each of the
  // four objects.
  struct Case {
    int detail, particulas;
    int halos;
    bool particles;
  } cases[] = {{0, 0, 0, true}, {1, 0, 4, true}, {2, 1, 4, false}, {0, 1, 0, false}};
  for (const Case& c : cases) {
    LevelApp a;
    a.start(
        "inst speed_look_x2 100 100\ninst pad_look_rosa 300 100\ninst orb_look_azul 500 100\n"
        "inst obj_portal_ufo 700 100\n",
        [&](Globals& g) {
          g.profile.detail = c.detail;
          g.profile.particulas = c.particulas;
        });
    // Halos are counted before any frame, as they are made together with their objects.
    EXPECT_EQ(a.count(kinds::deco_normal_00), c.halos) << c.detail << c.particulas;
    // Twelve frames are enough for the timer of each of the four families to fire at least once.
    a.frames(12);
    for (int particle : {kinds::obj_particulas_velocidades, kinds::obj_particulas_pads, kinds::obj_particulas_orbes,
                         kinds::obj_particulas_portales})
      EXPECT_EQ(a.count(particle) > 0, c.particles) << c.detail << c.particulas << " kind " << particle;
  }
}

TEST(Interactables, SpeedPortalParticlesTakeTheLookTintAndASlowDrift) {
  for (const LookCase& c : kSpeedCases) {
    LevelApp a;
    a.start("", [](Globals& g) { g.profile.particulas = 0; });
    a.w().create(looks_of(kinds::par_velocidades).at(c.picture), 400, 200);
    // The first particle is out by the fourth frame.
    a.frames(4);
    Instance* p = a.first(kinds::obj_particulas_velocidades);
    ASSERT_NE(p, nullptr) << c.picture;
    // The spr_x025 look is compared with plain white, although its halo and ring are grey 200. The
    // others take the colour in their table row.
    Colour expected = std::string(c.picture) == "spr_x025" ? kWhite : speed_look(c.picture)->particle.colour;
    EXPECT_EQ(p->image_blend, expected) << c.picture;
    EXPECT_GE(p->speed(), 0.1);
    EXPECT_LT(p->speed(), 0.5);
    // The bounds are the area around the portal where particles start: 45 pixels to either side
    // and 60 up or down.
    EXPECT_LE(std::fabs(p->x - 400), 45);
    EXPECT_LE(std::fabs(p->y - 200), 60);
    // Then one every 10 x intpart frames.
    a.frames(9);
    // Frame 13 must still show one particle and frame 14 two, ten frames after the first. A
    // particle lives 32 frames, so the first is still there to be counted.
    EXPECT_EQ(a.count(kinds::obj_particulas_velocidades), 1) << c.picture;
    a.frames(1);
    EXPECT_EQ(a.count(kinds::obj_particulas_velocidades), 2) << c.picture;
  }
  // The fixed tints as written: white, yellow, cyan, green, magenta, red, black, purple.
  const Colour fixed[] = {16777215, 65535, 16776960, 65280, 16711935, 255, 0, 8388736};
  // Paired by position with the colours above. spr_x025 is left out because the loop before has
  // already checked it.
  const char* pictures[] = {"spr_x0", "spr_x05", "spr_x1", "spr_x2", "spr_x3", "spr_x4", "spr_x5", "spr_x6"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(speed_look(pictures[i])->particle.colour, fixed[i]) << pictures[i];
}

// The tints of one look's particles over many frames.
std::map<Colour, int> particle_tints(const char* look_kind, int particle_kind, int frames) {
  LevelApp a;
  // Setting particulas to 0 turns the particles on.
  a.start(std::string("inst ") + look_kind + " 400 200\n", [](Globals& g) { g.profile.particulas = 0; });
  std::map<Colour, int> tints;
  int seen = 0;
  for (int f = 0; f < frames; ++f) {
    a.frames(1);
    Instance* p = newest(a.w(), particle_kind);
    // The newest particle is looked at after each frame and counted when its id changes, so one
    // that stays for several frames counts once. Two made in the same frame would count as one.
    if (p && p->id != seen) {
      seen = p->id;
      ++tints[p->image_blend];
    }
  }
  return tints;
}

TEST(Interactables, BlackVariantsMixBlackIntoTheirParticles) {
  // Black pads: their colour two times in three; black orbs: black two times in three.
  auto pad = particle_tints("pad_look_verde_black", kinds::obj_particulas_pads, 600);
  // The size comes first because the lookups below add a missing tint to the map, which would
  // spoil a later count.
  EXPECT_EQ(pad.size(), 2u);
  // Dividing by 600 expects about one particle a frame. The tolerance of 0.07 is 42 particles, so
  // between 158 and 242 black ones pass.
  EXPECT_NEAR(pad[kBlack] / 600.0, 1.0 / 3, 0.07);
  EXPECT_NEAR(pad[65280] / 600.0, 2.0 / 3, 0.07);
  auto orb = particle_tints("orb_look_rosa_black", kinds::obj_particulas_orbes, 600);
  EXPECT_EQ(orb.size(), 2u);
  // The shares are the other way round from the pads: black is the common tint here.
  EXPECT_NEAR(orb[kBlack] / 600.0, 2.0 / 3, 0.07);
  EXPECT_NEAR(orb[16711935] / 600.0, 1.0 / 3, 0.07);
  // Plain looks keep to their colour; the plain black orb leaves its particles untinted.
  auto tints = [](const char* look, int particle) {
    // For these looks only the tints that occur matter, so the counts are dropped and 60 frames
    // will do.
    std::set<Colour> out;
    for (const auto& [tint, n] : particle_tints(look, particle, 60)) out.insert(tint);
    return out;
  };
  EXPECT_EQ(tints("pad_look_verde", kinds::obj_particulas_pads), std::set<Colour>{65280});
  EXPECT_EQ(tints("orb_look_negro", kinds::obj_particulas_orbes), std::set<Colour>{kWhite});
  EXPECT_EQ(tints("orb_look_negro_black", kinds::obj_particulas_orbes), std::set<Colour>{kBlack});
  // This look has three separate colours: the particle tint here, a halo of 171, 252, 3 and a glow
  // of 32768, which is 0, 128, 0.
  EXPECT_EQ(tints("orb_look_dash_4", kinds::obj_particulas_orbes), std::set<Colour>{rgb(199, 255, 51)});
}

TEST(Interactables, PadsSprayOnlyAtFullHeightUprightOrUpsideDown) {
  // Only a vertical scale of exactly 1 or -1 sprays; neither a half-height pad nor a double one
  // does. An upright pad sprays up from 43 pixels below its y, and an upside-down one sprays down
  // from 43 above.
  struct Case {
    double yscale;
    bool sprays;
    double dy, direction;
  } cases[] = {{1, true, 43, 90}, {-1, true, -43, 270}, {0.5, false, 0, 0}, {-2, false, 0, 0}};
  for (const Case& c : cases) {
    LevelApp a;
    a.start("inst pad_look_amarillo 400 200 image_yscale=" + std::to_string(c.yscale) + "\n",
            [](Globals& g) { g.profile.particulas = 0; });
    a.frames(3);
    Instance* p = a.first(kinds::obj_particulas_pads);
    ASSERT_EQ(p != nullptr, c.sprays) << c.yscale;
    // An alarm at -1 is stopped. A pad of the wrong height skips its particle but keeps its timer,
    // unlike an invisible portal.
    EXPECT_NE(a.first(kinds::par_pads)->alarm[ParPads::kAlarmParticles], -1) << "the timer runs on";
    if (!p) continue;
    // The particle moves straight up or down, so its x still shows where it started, 0 to 45
    // pixels right of the pad's own x.
    EXPECT_GE(p->x, 400);
    EXPECT_LT(p->x, 445);
    // By now y has moved with the particle, so the starting height is read from ystart.
    EXPECT_EQ(p->ystart, 200 + c.dy);
    EXPECT_NEAR(p->direction(), c.direction, 1e-9);
    EXPECT_EQ(p->image_blend, 65535);
  }
}

TEST(Interactables, AnInvisiblePortalStopsItsParticlesForGood) {
  LevelApp a;
  // The first portal is invisible; the second is visible and mirrored. They stand 300 pixels
  // apart, so a particle's start tells which of them made it.
  a.start("inst obj_portal_wave 400 200 image_alpha=0\ninst obj_portal_wave 700 200 image_xscale=-1\n",
          [](Globals& g) { g.profile.particulas = 0; });
  a.frames(5);
  auto portals = a.w().all_of(kinds::par_portales);
  // The invisible portal did not set its timer again, so making it visible later would not bring
  // the particles back by itself. The other has one frame left to its next particle.
  EXPECT_EQ(portals[0]->alarm[ParPortales::kAlarmParticles], -1);
  EXPECT_EQ(portals[1]->alarm[ParPortales::kAlarmParticles], 1);
  for (Instance* p : a.w().all_of(kinds::obj_particulas_portales)) {
    // Only the visible, mirrored one: 10 to 70 pixels on its right.
    EXPECT_GE(p->xstart, 710);
    EXPECT_LT(p->xstart, 770);
  }
  // The loop above passes on an empty list, so this makes sure that it checked something.
  EXPECT_GT(a.count(kinds::obj_particulas_portales), 0);
}

// ---------------------------------------------------------------- halos where placed

TEST(Interactables, HalosFollowThePlacedSizeAndSideButNotTheLaterOpacity) {
  LevelApp a;
  a.start(
      "inst pad_look_azul 100 300 image_yscale=-1\n"
      "inst pad_look_azul 300 300\n"
      "inst obj_portal_robot 500 300 image_xscale=2 image_alpha=0\n"
      "inst speed_look_x3 700 300 image_xscale=-1\n"
      "inst orb_look_verde 900 300 image_xscale=2 image_yscale=2\n",
      [](Globals& g) { g.profile.detail = 2; });
  // A pad's halo sits 25 to the right and 50 x yscale down, so yscale -1 puts it at 300 - 50 =
  // 250. Halo sizes are 0.3 of a pad's or orb's scale and 0.5 of a portal's, so the portal of
  // width 2 gets 1.
  struct Expect {
    double x, y, xs, ys, alpha;
  } expect[] = {{125, 250, 0.3, -0.3, 1},
                {325, 350, 0.3, 0.3, 1},
                {500, 300, 1, 0.5, 1},
                {700, 300, -0.5, 0.5, 1},
                {900, 300, 0.6, 0.6, 1}};
  // The halos come in the order the objects are placed in. No frame has run, so none has moved on
  // to make its ring.
  auto halos = a.w().all_of(kinds::deco_normal_00);
  ASSERT_EQ(halos.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(halos[i]->x, expect[i].x) << i;
    EXPECT_DOUBLE_EQ(halos[i]->y, expect[i].y) << i;
    EXPECT_DOUBLE_EQ(halos[i]->image_xscale, expect[i].xs) << i;
    EXPECT_DOUBLE_EQ(halos[i]->image_yscale, expect[i].ys) << i;
    // The portal is placed with opacity 0, and its halo is still fully visible.
    EXPECT_EQ(halos[i]->image_alpha, expect[i].alpha) << i;
  }
  EXPECT_EQ(read_number(*halos[4], "fake"), 1) << "the orb's halo asks for a ring";
  // A pad's halo leaves fake at 0, so it will not make a ring.
  EXPECT_EQ(read_number(*halos[0], "fake"), 0);
}

// ---------------------------------------------------------------- motion and glows

TEST(Interactables, OrbAngleStaysWithinAFullTurn) {
  // A turning orb's angle never grows without bound: without particles the turn wraps, and
  // with them the random re-draws stay within a turn too.
  for (int particulas : {1, 0}) {
    LevelApp a;
    // Starting at 1000 shows that a large placed angle is brought into range at once: the first
    // frame gives 1005, which wraps to 285.
    a.start("inst orb_look_amarillo 400 200 image_angle=1000\n",
            [&](Globals& g) { g.profile.particulas = particulas; });
    Instance* orb = a.first(kinds::par_orbes);
    for (int f = 0; f < 400; ++f) {
      a.frames(1);
      ASSERT_GE(orb->image_angle, 0) << f;
      ASSERT_LT(orb->image_angle, 360) << f;
    }
    if (particulas == 1) {
      // Without particles the orb turns a steady 5 degrees a frame, so the end is known: 1000 +
      // 2000 = 3000, which leaves 120. With particles the angle is redrawn at random, and only the
      // range can be checked.
      EXPECT_DOUBLE_EQ(orb->image_angle, std::fmod(1000 + 5 * 400, 360.0));
    }
  }
}

TEST(Interactables, OrbSizeIsRedrawnFromThreeValues) {
  LevelApp a;
  // Particles are off because each one made also resizes the orb, anywhere from 0.33 to 1, and
  // would add sizes to the set.
  a.start("inst orb_look_amarillo 400 200\n", [](Globals& g) { g.profile.particulas = 1; });
  Instance* orb = a.first(kinds::par_orbes);
  std::set<double> sizes;
  for (int f = 0; f < 200; ++f) {
    a.frames(1);
    EXPECT_EQ(orb->image_xscale, orb->image_yscale);
    sizes.insert(orb->image_xscale);
    // The timer is set again whenever it fires, to between 1 and 4 frames, so 200 frames hold
    // about 50 draws or more.
    EXPECT_GE(orb->alarm[ParOrbes::kAlarmScale], 1);
    EXPECT_LE(orb->alarm[ParOrbes::kAlarmScale], 4);
  }
  EXPECT_EQ(sizes, (std::set<double>{1, 1.1, 1.2}));
}

TEST(Interactables, OrbGlowGrowsTwelveFramesThenShrinks) {
  LevelApp a;
  a.start("inst orb_look_rosa 400 200\n");
  Instance* orb = a.first(kinds::par_orbes);
  set(*orb, "bolaya2", 1);
  set(*orb, "off", 0);
  // The limit of 100 ends a loop whose glow never changes state, and the count then fails its
  // check.
  int grow = 0, shrink = 0;
  while (read_number(*orb, "bolaya2") == 1 && grow < 100) a.frames(1), ++grow;
  EXPECT_EQ(grow, 13);  // 12 rises, and the frame that finds 1.2 turns and already shrinks
  while (read_number(*orb, "bolaya2") == 2 && shrink < 100) a.frames(1), ++shrink;
  // Falling from 1.2 to 0 in about 40 frames is 0.03 a frame. One frame either way is allowed, as
  // repeated subtraction may land just above or below 0.
  EXPECT_NEAR(shrink, 40, 1);
  EXPECT_EQ(read_number(*orb, "off"), 0);
}

TEST(Interactables, PadGlowRisesWhileLitAndFadesAfter) {
  LevelApp a;
  a.start("inst pad_look_naranja 400 200\n");
  Instance* pad = a.first(kinds::par_pads);
  set(*pad, "alv", 1);
  // Set by hand in place of a player's touch: 15 frames lit, of which 8 go to the rise, 0.1 a
  // frame up to 0.8, and 6 to holding it.
  pad->alarm[ParPads::kAlarmRearm] = 15;
  a.frames(8);
  EXPECT_NEAR(read_number(*pad, "on"), 0.8, 1e-9);
  a.frames(6);
  EXPECT_NEAR(read_number(*pad, "on"), 0.8, 1e-9) << "holds while lit";
  a.frames(1);  // alarm 0 unlights it before the draw
  EXPECT_NEAR(read_number(*pad, "on"), 0.78, 1e-9);
  // From 0.78 at 0.02 a frame the glow needs 39 frames. Running 100 also shows that it stops at 0
  // and does not go below.
  a.frames(100);
  EXPECT_NEAR(read_number(*pad, "on"), 0, 1e-9);
}

TEST(Interactables, UsedFlashFadesOverFortyFramesWhileTheRingRegrows) {
  LevelApp a;
  a.start("inst speed_look_x1 400 200\n");
  Instance* sp = a.first(kinds::par_velocidades);
  set(*sp, "ya", 1);
  set(*sp, "sp", 1);
  set(*sp, "on", 0);
  // The alarm, the latch ya, the flash sp and the ring size on are all set by hand, as if the
  // portal had just been used.
  sp->alarm[0] = 30;
  a.frames(29);  // used: the ring grows 0.03 a frame
  EXPECT_NEAR(read_number(*sp, "on"), 29 * 0.03, 1e-9);
  a.frames(11);  // ready again from frame 30: 0.06 a frame up to 1.2
  EXPECT_EQ(read_number(*sp, "ya"), 0);
  // The flash fades through both phases alike, 1 / 40 = 0.025 a frame, whether the portal is used
  // or ready.
  EXPECT_NEAR(read_number(*sp, "sp"), 0, 1e-9);
  // After 29 frames the ring is at 0.87. Five steps of 0.06 bring it to 1.17, still under 1.2, so
  // a sixth takes it to 1.23 and there it stays for the other five of the 11 frames.
  EXPECT_NEAR(read_number(*sp, "on"), 29 * 0.03 + 6 * 0.06, 1e-9);
}

// ---------------------------------------------------------------- what is drawn

TEST(Interactables, GlowsAndRingsAreDrawnAsTheSettingsAllow) {
  // Both circles depend on particulas alone and are drawn when it is 0. The rings add up: one
  // needs a detail above 0 and the other particulas at 0, so the cases give two, one, one and
  // none.
  struct Case {
    int detail, particulas;
    int circles, rings;  // spr_circle: pad and orb glows; spr_onda: speed-portal and portal rings
  } cases[] = {{2, 0, 2, 2}, {0, 0, 2, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}};
  for (const Case& c : cases) {
    DrawnLevel d;
    d.g().profile.detail = c.detail;
    d.g().profile.particulas = c.particulas;
    d.start(
        "inst speed_look_x2 100 100\ninst pad_look_rosa 300 100\ninst orb_look_azul 500 100\n"
        "inst obj_portal_ufo 700 100\n");
    // A single frame is run, so the canvas is counted after one round of drawing.
    d.frames(1);
    EXPECT_EQ(d.canvas.sprites_named("spr_circle").size(), static_cast<std::size_t>(c.circles))
        << c.detail << c.particulas;
    EXPECT_EQ(d.canvas.sprites_named("spr_onda").size(), static_cast<std::size_t>(c.rings))
        << c.detail << c.particulas;
  }
}

TEST(Interactables, SpeedPortalRingTakesTheHaloTint) {
  DrawnLevel d;
  d.start("inst speed_look_x4 100 100\n");
  d.frames(1);
  auto ring = d.canvas.sprites_named("spr_onda");
  // The test stops here if there is no ring, as the next lines read the first entry.
  ASSERT_EQ(ring.size(), 1u);
  // The same red that the look table above gives for the halo of spr_x4.
  EXPECT_EQ(ring[0].tint, rgb(255, 0, 0));
  EXPECT_EQ(ring[0].frame, 0);
}

}  // namespace
}  // namespace isles
