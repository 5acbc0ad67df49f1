// Portals: the re-arm of every kind, the special portals' flash circle and ring, their
// particles and halos, and the teleport pairing.
#include "level_objects/portals.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/field_access.h"
#include "level_objects/drawn_level.h"
#include "level_objects/interactables.h"
#include "level_objects/level_app.h"
#include "support/files.h"

namespace isles {
namespace {

using testing::DrawnLevel;
using testing::LevelApp;
using testing::LevelAppOptions;

constexpr Colour rgb(int r, int g, int b) { return make_colour(r, g, b); }
constexpr int kToucher = 460;

// Stands in for the player's contact: writes a portal's hit state in the frame, after the
// motion and before the drawing, for as many frames as the body would overlap it.
class Toucher final : public Behaviour<Toucher> {
 public:
  std::function<void()> touch;
  int frames_left = 0;
  void on_end_step() override {
    if (frames_left <= 0 || !touch) return;
    --frames_left;
    touch();
  }
};

LevelAppOptions with_toucher() {
  LevelAppOptions o;
  o.extra_kinds = [](KindRegistry& k, SpriteBank&) {
    k.define(kToucher, "test_toucher", -1, "", 0, false, false);
    k.set_behaviour<Toucher>(kToucher);
  };
  return o;
}

void set(Instance& i, const char* name, double value) {
  Value v(value);
  FieldAssigner a(name, v);
  i.fields(a);
  ASSERT_TRUE(a.found()) << name;
}
double get(Instance& i, const char* name) { return read_number(i, name, -99); }

Toucher& toucher(LevelApp& a, int frames, std::function<void()> touch) {
  auto* t = dynamic_cast<Toucher*>(a.w().create(kToucher, 0, 0));
  t->frames_left = frames;
  t->touch = std::move(touch);
  return *t;
}

std::string fixture(const char* name) {
  return testing::read_file(std::filesystem::path(ISLES_SOURCE_DIR) / "tests/fixtures/objects" / name);
}

// ---------------------------------------------------------------- re-arm

TEST(Portals, EveryKindIsUsableAgainAfterItsTime) {
  enum Writes { Plain, Circle, Size };
  struct Case {
    const char* kind;
    int alarm0;  // what the contact arms
    int usable;  // frames from the contact until `ya` is 0 again
    Writes writes;
  } cases[] = {
      {"speed_look_x3", 30, 30, Plain},      {"obj_portal_cubo", 30, 60, Plain},
      {"obj_portal_nave", 30, 60, Plain},    {"obj_portal_ufo", 30, 60, Plain},
      {"obj_portal_ball", 30, 60, Plain},    {"obj_portal_wave", 30, 60, Plain},
      {"obj_portal_robot", 30, 60, Plain},   {"obj_portal_spider", 30, 60, Plain},
      {"obj_portal_swing", 30, 60, Plain},   {"obj_portal_voider", 30, 60, Plain},
      {"obj_portal_jetpack", 30, 60, Plain}, {"obj_portal_leon", 30, 60, Plain},
      {"obj_portal_moush", 30, 60, Plain},   {"obj_portal_amarillo", 15, 45, Circle},
      {"obj_portal_azul", 15, 45, Circle},   {"obj_portal_rosa", 15, 45, Size},
      {"obj_portal_verde", 15, 45, Size},    {"obj_portal_rojo", 15, 45, Size},
      {"obj_portal_naranja", 15, 45, Size},  {"obj_portal_flip_a", 30, 60, Circle},
      {"obj_portal_flip_b", 30, 60, Circle}, {"obj_portal_flip_c", 30, 60, Circle},
      {"obj_portal_flip_d", 30, 60, Circle}, {"obj_portal_tele_a", 15, 45, Plain},
      {"obj_portal_tele_b", 15, 45, Plain},
  };
  for (const Case& c : cases) {
    LevelApp a(with_toucher());
    a.start(std::string("inst ") + c.kind + " 400 200\n");
    Instance& portal = *a.w().everything().front();
    // One frame of contact, as the player's answers write it.
    toucher(a, 1, [&] {
      if (c.writes != Plain) set(portal, "alv", 1);
      if (c.writes == Size) {
        set(portal, "dual", 0);
        set(portal, "bru", 0);
      }
      set(portal, "ya", 1);
      set(portal, "sp", 1);
      if (c.writes != Size) set(portal, "on", 0);
      if (c.writes == Circle) set(portal, "bru", 0);
      portal.alarm[0] = c.alarm0;
    });
    a.frames(c.usable);
    EXPECT_EQ(get(portal, "ya"), 1) << c.kind << " used until the frame before";
    a.frames(1);
    EXPECT_EQ(get(portal, "ya"), 0) << c.kind << " armed " << c.usable << " frames after the contact";
  }
}

TEST(Portals, GravityPortalCircleGrowsFifteenFramesAndShrinksThirty) {
  LevelApp a(with_toucher());
  a.start("inst obj_portal_amarillo 400 200\n");
  Instance& portal = *a.first(kinds::par_portales);
  toucher(a, 1, [&] {
    set(portal, "alv", 1);
    set(portal, "ya", 1);
    set(portal, "sp", 1);
    set(portal, "on", 0);
    set(portal, "bru", 0);
    portal.alarm[0] = 15;
  });
  a.frames(15);  // the contact's frame and fourteen more
  EXPECT_NEAR(get(portal, "on"), 1.5, 1e-9);
  a.frames(29);
  EXPECT_NEAR(get(portal, "on"), 0.05, 1e-9);
  a.frames(1);
  EXPECT_NEAR(get(portal, "on"), 0, 1e-9);
  EXPECT_EQ(get(portal, "alv"), 0);
  // The ring regrew at the used rate, up to 1, then at the armed rate.
  EXPECT_EQ(get(portal, "ya"), 1);
  EXPECT_NEAR(get(portal, "bru"), 1.02, 1e-9);
}

TEST(Portals, SizePortalPassedAtTheCurrentSizeStaysUsed) {
  LevelApp a(with_toucher());
  a.start("inst obj_portal_verde 400 200\n");
  Instance& portal = *a.first(kinds::par_portales);
  // Only the per-frame writes: the body already has this size, so nothing latches.
  toucher(a, 10, [&] {
    set(portal, "alv", 1);
    set(portal, "dual", 0);
    set(portal, "sp", 1);
    set(portal, "bru", 0);
  });
  a.frames(10);
  EXPECT_NEAR(get(portal, "on"), 1.0, 1e-9);
  a.frames(300);
  EXPECT_EQ(get(portal, "ya"), 1);
  EXPECT_EQ(portal.alarm[ParPortales::kAlarmRearm], -1);
  EXPECT_EQ(portal.alarm[ParPortales::kAlarmSecondRearm], -1);
  EXPECT_NEAR(get(portal, "bru"), 1.02, 1e-9) << "the used ring, grown to 1 at 0.03";
}

// ---------------------------------------------------------------- looks and particles

TEST(Portals, SpecialColoursAndHalosComeFromTheirOwnTables) {
  struct Case {
    const char* kind;
    Colour color, halo;
  } cases[] = {
      {"obj_portal_amarillo", rgb(255, 255, 0), rgb(255, 255, 0)},
      {"obj_portal_azul", rgb(0, 255, 255), rgb(0, 255, 255)},
      {"obj_portal_rosa", rgb(255, 0, 255), rgb(255, 0, 255)},
      {"obj_portal_verde", rgb(0, 255, 0), rgb(0, 255, 0)},
      {"obj_portal_rojo", rgb(255, 0, 0), rgb(255, 0, 0)},
      {"obj_portal_naranja", rgb(255, 128, 0), rgb(245, 180, 0)},
      {"obj_portal_flip_b", rgb(0, 255, 255), rgb(0, 255, 255)},
      {"obj_portal_flip_d", rgb(128, 0, 255), rgb(128, 255, 0)},
  };
  for (const Case& c : cases) {
    LevelApp a;
    a.start(std::string("inst ") + c.kind + " 400 200 image_alpha=0.5\n", [](Globals& g) { g.profile.detail = 1; });
    Instance& portal = *a.first(kinds::par_portales);
    EXPECT_EQ(get(portal, "color"), c.color) << c.kind;
    Instance* halo = a.first(kinds::deco_normal_00);
    ASSERT_NE(halo, nullptr) << c.kind;
    EXPECT_EQ(halo->image_blend, c.halo) << c.kind;
    EXPECT_EQ(halo->image_alpha, 1) << c.kind << ": the opacity at creation, before the room's values";
  }
  // The mode portals' halo tints, by picture.
  EXPECT_EQ(portal_halo("spr_por_voider")->halo, rgb(255, 27, 113));
  EXPECT_EQ(portal_halo("spr_por_moush")->halo, rgb(128, 0, 0));
  EXPECT_EQ(portal_halo("spr_portal_filp_a")->halo, rgb(255, 255, 0));
}

TEST(Portals, HalosFollowTheDetailButTheExitAlwaysHasOne) {
  LevelApp a;
  a.start("inst obj_portal_rojo 100 200\ninst obj_portal_tele_b 400 200\n", [](Globals& g) { g.profile.detail = 0; });
  auto halos = a.w().all_of(kinds::deco_normal_00);
  ASSERT_EQ(halos.size(), 1u);
  EXPECT_EQ(halos[0]->x, 400);
  EXPECT_EQ(halos[0]->image_blend, rgb(255, 255, 0));
  EXPECT_EQ(halos[0]->image_xscale, 0.5);
}

// The portal particles made in each of `frames` frames.
// Where each frame's new particles started. Positions, not pointers: particles die and
// are freed while the run goes on.
struct Made {
  double xstart, ystart;
};
std::vector<std::vector<Made>> particles_per_frame(LevelApp& a, int frames) {
  std::vector<std::vector<Made>> out;
  int newest = 0;
  for (int f = 0; f < frames; ++f) {
    a.frames(1);
    std::vector<Made> made;
    int newest_now = newest;
    for (Instance* p : a.w().all_of(kinds::obj_particulas_portales))
      if (p->id > newest) {
        made.push_back({p->xstart, p->ystart});
        newest_now = std::max(newest_now, p->id);
      }
    newest = newest_now;
    out.push_back(made);
  }
  return out;
}

TEST(Portals, ExitAndRunRightSprayEveryFrameAheadOfThemselves) {
  struct Case {
    const char* kind;
    int particulas;
    double xscale;
    bool sprays;
  } cases[] = {{"obj_portal_tele_b", 1, 1, true},
               {"obj_portal_tele_b", 0, -1, true},
               {"obj_portal_flip_d", 0, 1, true},
               {"obj_portal_flip_d", 0, -1, true},
               {"obj_portal_flip_d", 1, 1, false}};
  for (const Case& c : cases) {
    LevelApp a;
    // Invisible: these two spray on all the same.
    a.start(std::string("inst ") + c.kind + " 400 200 image_alpha=0 image_xscale=" + std::to_string(c.xscale) + "\n",
            [&](Globals& g) {
              g.profile.particulas = c.particulas;
              g.session.intpart = 10;
            });
    for (const auto& made : particles_per_frame(a, 12)) {
      ASSERT_EQ(made.size(), c.sprays ? 1u : 0u) << c.kind << " " << c.particulas;
      if (made.empty()) continue;
      double dx = (made[0].xstart - 400) * c.xscale;
      EXPECT_GE(dx, 10) << c.kind;
      EXPECT_LE(dx, 70) << c.kind;
      EXPECT_LE(std::fabs(made[0].ystart - 200), 70);
    }
  }
}

TEST(Portals, PlainEmitterSpraysBehindEveryIntervalWhileSeen) {
  LevelApp a;
  a.start("inst obj_portal_rosa 400 200\n", [](Globals& g) {
    g.profile.particulas = 0;
    g.session.intpart = 10;
  });
  auto frames = particles_per_frame(a, 21);
  int total = 0;
  for (int f = 0; f < 21; ++f) {
    total += static_cast<int>(frames[f].size());
    bool due = f == 0 || f == 10 || f == 20;  // first on the next frame, then every 10
    EXPECT_EQ(frames[f].size(), due ? 1u : 0u) << f;
    for (const Made& p : frames[f]) {
      EXPECT_GE(400 - p.xstart, 10);
      EXPECT_LE(400 - p.xstart, 70);
    }
  }
  EXPECT_EQ(total, 3);
}

// ---------------------------------------------------------------- drawing

TEST(Portals, OnlyTheGravityDownPortalDrawsItsPictureAtItsOwnOpacity) {
  DrawnLevel d;
  d.start(
      "inst obj_portal_azul 100 200 image_alpha=0\ninst obj_portal_rosa 400 200 image_alpha=0\n"
      "inst obj_portal_wave 700 200 image_alpha=0\n");
  d.frames(1);
  auto frame0 = [&](const char* picture) {
    for (const auto& c : d.canvas.sprites_named(picture))
      if (c.frame == 0) return c.alpha;
    return -1.0;
  };
  EXPECT_EQ(frame0("spr_portal_azul"), 0);
  EXPECT_EQ(frame0("spr_portal_rosa"), 1);
  EXPECT_EQ(frame0("spr_por_wave"), 0);
  EXPECT_EQ(d.canvas.sprites_named("spr_por_wave").size(), 1u) << "an invisible plain portal shows no flash picture";
  EXPECT_EQ(d.canvas.sprites_named("spr_portal_rosa").size(), 2u);
}

// ---------------------------------------------------------------- teleport pairing

struct Paired {
  Instance *entry_a, *exit_1, *entry_b, *coin, *exit_2, *door, *exit_3;
};

Paired placed(LevelApp& a) {
  auto entries = a.w().all_of(kinds::obj_portal_tele_a);
  auto exits = a.w().all_of(kinds::obj_portal_tele_b);
  return {
      entries.at(0), exits.at(0), entries.at(1), a.first(kinds::obj_coin), exits.at(1), a.first(kinds::obj_puerta),
      exits.at(2)};
}

TEST(Portals, AnExitPairsWithWhatWasPlacedJustBeforeIt) {
  for (int detail : {0, 2}) {  // with and without the halos that the entries make
    LevelApp a;
    a.start(fixture("teleports.room"), [&](Globals& g) { g.profile.detail = detail; });
    Paired p = placed(a);
    EXPECT_EQ(get(*p.entry_a, "portal2"), p.exit_1->id) << detail;
    EXPECT_EQ(get(*p.exit_1, "portal1"), p.entry_a->id) << detail;
    EXPECT_EQ(paired_exit(*p.entry_a), p.exit_1) << detail;

    // The coin between took the exit (it has nowhere to keep it); the entry has none.
    EXPECT_EQ(get(*p.exit_2, "portal1"), p.coin->id) << detail;
    EXPECT_EQ(get(*p.entry_b, "portal2"), 0) << detail;
    EXPECT_EQ(paired_exit(*p.entry_b), nullptr) << detail;

    EXPECT_EQ(get(*p.door, "portal2"), p.exit_3->id) << detail;
    EXPECT_EQ(paired_exit(*p.door), p.exit_3) << detail;
  }
}

TEST(Portals, AnExitWithNothingLiveBeforeItLinksNothing) {
  LevelApp a;
  // The first instance of the room; then one placed after a decoration that is gone at once.
  a.start("inst obj_portal_tele_b 400 200\ninst dec_stiky_03 500 200\ninst obj_portal_tele_b 600 200\n",
          [](Globals& g) { g.profile.detail = 1; });
  for (Instance* exit : a.w().all_of(kinds::obj_portal_tele_b)) EXPECT_EQ(get(*exit, "portal1"), 0);
}

TEST(Portals, PairingQueryFindsOnlyALiveExit) {
  LevelApp a;
  a.start(fixture("teleports.room"));
  Paired p = placed(a);
  // Asleep beyond the culled view, the exit is still where the entry leads.
  a.w().deactivate(*p.exit_1);
  EXPECT_EQ(paired_exit(*p.entry_a), p.exit_1);
  // An exit that is gone, or a `portal2` that names something other than an exit: nowhere.
  set(*p.entry_b, "portal2", p.coin->id);
  EXPECT_EQ(paired_exit(*p.entry_b), nullptr);
  set(*p.entry_b, "portal2", 987654);
  EXPECT_EQ(paired_exit(*p.entry_b), nullptr);
  p.exit_3->destroy();
  EXPECT_EQ(paired_exit(*p.door), nullptr);
  // Any kind can be asked; one without the field leads nowhere.
  EXPECT_EQ(paired_exit(*p.coin), nullptr);
}

}  // namespace
}  // namespace isles
