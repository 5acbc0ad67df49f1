// Decoration: what the graphics settings leave, halos, beams, pulses, sway, light-up, sign.
#include "level_objects/decoration.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/field_access.h"
#include "level_objects/drawn_level.h"
#include "level_objects/level_app.h"

namespace isles {
namespace {

using testing::DrawnLevel;
using testing::LevelApp;
using testing::LevelAppOptions;

// One of every decoration kind, in a row.
std::string every_decoration() {
  // The row table drives the room, so a new decoration row joins these tests by itself. With 300
  // between neighbours starting at 100, the width of 20000 holds 67 kinds before one would stand
  // outside the room.
  std::string room = "size 20000 500\n";
  int x = 100;
  for (const DecoRow& row : decoration_rows()) {
    room += "inst " + std::string(kind_by_number(row.kind)->name) + " " + std::to_string(x) + " 200\n";
    x += 300;
  }
  return room;
}

// Goes through the same table as the room builder, so the result can be compared directly with the
// table's names minus those a setting removes.
std::set<std::string> names_present(LevelApp& a) {
  std::set<std::string> out;
  for (const DecoRow& row : decoration_rows())
    if (a.w().count(row.kind) > 0) out.insert(std::string(kind_by_number(row.kind)->name));
  return out;
}

// Raising detail only adds: five of the nine kinds missing at 0 are still missing at 1, and none
// at 2. The lowdetail flag is independent of it, removing two other kinds even at detail 2 and
// leaving the nine halos alone.
TEST(Decoration, TheSettingsDecideWhatExistsAndWhatGlows) {
  struct Case {
    int detail, lowdetail;
    std::set<std::string> gone;
    int halos;
  } cases[] = {
      {0,
       0,
       {"dec_frozen_04", "dec_frozen_06", "deco_normal_07", "par_efecto_zoom", "dec_stiky_03", "dec_stiky_07",
        "dec_stiky_10", "dec_frozen_08", "dec_frozen_10"},
       0},
      {1, 0, {"dec_stiky_03", "dec_stiky_07", "dec_stiky_10", "dec_frozen_08", "dec_frozen_10"}, 7},
      {2, 0, {}, 9},
      {2, 1, {"dec_terror_04", "obj_deco_retro_01"}, 9},
  };
  for (const Case& c : cases) {
    LevelApp a;
    a.start(every_decoration(), [&](Globals& g) {
      g.profile.detail = c.detail;
      g.profile.lowdetail = c.lowdetail;
    });
    std::set<std::string> expected;
    for (const DecoRow& row : decoration_rows()) expected.insert(std::string(kind_by_number(row.kind)->name));
    for (const std::string& g : c.gone) expected.erase(g);
    // par_efecto_zoom's children stay when it goes; counting by kind would see them as it.
    if (c.gone.count("par_efecto_zoom")) {
      // The placed par_efecto_zoom would make this 3, so a count of 2 shows that it went while
      // both children stayed. Its name is then put back in the expected set, because names_present
      // still finds the kind through them.
      EXPECT_EQ(a.w().count(kinds::par_efecto_zoom), 2) << "its two children";
      expected.insert("par_efecto_zoom");
    }
    EXPECT_EQ(names_present(a), expected) << c.detail << " " << c.lowdetail;
    EXPECT_EQ(a.count(kinds::deco_normal_00), c.halos) << c.detail << " " << c.lowdetail;
  }
}

TEST(Decoration, HalosTakeTheirRowsScaleOpacityAndDepth) {
  LevelApp a;
  a.start(
      "inst dec_stiky_04 100 200\ninst dec_desert_03 400 200 image_xscale=2\n"
      "inst dec_frozen_08 700 200 image_yscale=-2\ninst dec_frozen_03 1000 200\n",
      [](Globals& g) { g.profile.detail = 2; });
  // The checks index halos by the order in which their makers were placed. Detail 2 is needed for
  // the third one, since dec_frozen_08 does not exist at lower settings.
  auto halos = a.w().all_of(kinds::deco_normal_00);
  ASSERT_EQ(halos.size(), 4u);
  Instance* stiky = a.first(kinds::dec_stiky_04);
  EXPECT_EQ(stiky->image_alpha, 0.8);
  EXPECT_EQ(halos[0]->image_alpha, 0.8);
  EXPECT_EQ(halos[0]->depth, stiky->depth + 1);
  EXPECT_EQ(halos[0]->image_blend, make_colour(255, 255, 255));

  // The halo multiplies its maker's scale by 0.8 on each axis separately: 2 gives 1.6 across, and
  // the unstretched y gives 0.8.
  EXPECT_DOUBLE_EQ(halos[1]->image_xscale, 1.6);
  EXPECT_DOUBLE_EQ(halos[1]->image_yscale, 0.8);
  EXPECT_EQ(halos[1]->image_alpha, 0.5);
  // A fixed depth, unlike the first halo, which stays one above its maker's.
  EXPECT_EQ(halos[1]->depth, 99);
  EXPECT_EQ(halos[1]->image_blend, make_colour(255, 0, 0));

  // 50 times the maker's y scale below it: a flipped maker has it above.
  EXPECT_DOUBLE_EQ(halos[2]->y, 100);
  // The sign carries over with the size: 1.5 times the maker's -2 is -3. The same -2 places the
  // halo at 200 + 50 * -2 = 100.
  EXPECT_DOUBLE_EQ(halos[2]->image_yscale, -3);

  EXPECT_EQ(halos[3]->image_alpha, 1);
  // This row sets no depth relative to the maker, so the halo keeps the default of its own kind.
  EXPECT_EQ(halos[3]->depth, kind_by_number(kinds::deco_normal_00)->depth);
  EXPECT_EQ(halos[3]->image_blend, make_colour(0, 255, 255));
}

// The three decorations give one beam each, or none at all when lowdetail is on or the room is the
// main menu. The island changes only the size of the beam made by deco_normal_07: 1 on island 1
// and 0.6 on island 2.
TEST(Decoration, BeamsAtRoomStartOutsideTheMenuAndAtFullDetail) {
  struct Case {
    const char* room;
    int lowdetail, isla;
    int beams;
    double deco_07_scale;
  } cases[] = {
      {"rm_test", 0, 1, 3, 1}, {"rm_test", 0, 2, 3, 0.6}, {"rm_test", 1, 1, 0, 0}, {"rm_menu_principal", 0, 1, 0, 0}};
  for (const Case& c : cases) {
    LevelApp a;
    a.start(
        "inst dec_stiky_08 100 200\ninst dec_stiky_09 400 200\ninst deco_normal_07 700 300\n",
        [&](Globals& g) {
          g.profile.lowdetail = c.lowdetail;
          g.level.isla = c.isla;
        },
        c.room);
    auto beams = a.w().all_of(kinds::obj_laser);
    ASSERT_EQ(static_cast<int>(beams.size()), c.beams) << c.room << c.lowdetail;
    // The count was already checked, and the indexing below needs all three beams.
    if (beams.empty()) continue;
    EXPECT_EQ(beams[0]->image_xscale, 1);
    EXPECT_EQ(beams[2]->x, 700);
    EXPECT_EQ(beams[2]->y, 300);
    EXPECT_EQ(beams[2]->image_xscale, c.deco_07_scale);
    EXPECT_EQ(beams[2]->image_yscale, c.deco_07_scale);
  }
}

// ---------------------------------------------------------------- pulses and motion

struct Range {
  // The bounds start inverted, so the first value taken replaces both of them and no made-up
  // starting value can end up in the result.
  double low = 1e9, high = -1e9;
  void take(double v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
};

TEST(Decoration, PulsesSwingWithinTheirBoundsAtTheSpeedStep) {
  struct Case {
    const char* place;
    double low, high;
    bool y_equals_x;  // else the y scale takes the x scale's size and keeps its sign
    double y_sign;
  } cases[] = {
      {"deco_normal_03 400 200", 0.2, 0.25, false, 1},
      {"deco_normal_05 400 200 image_yscale=-1", 0.2, 0.25, false, -1},
      {"par_efecto_zoom 400 200 image_xscale=3", 0.2, 0.25, false, 1},
      {"deco_normal_04 400 200", 0.2, 0.25, true, 1},
      {"deco_normal_04 400 200 image_xscale=-1", -0.25, -0.2, true, -1},
      {"deco_normal_07 400 200", 0.8, 1, false, 1},
      {"deco_normal_07 400 200 image_yscale=-1", 0.8, 1, false, -1},
  };
  for (const Case& c : cases) {
    LevelApp a;
    a.start(std::string("inst ") + c.place + "\n", [](Globals& g) { g.run.velocidadreal = 1; });
    // The kind changes from case to case, so the decoration is found as the first instance in the
    // world instead of by kind.
    Instance* d = a.w().everything().front();
    Range r;
    // 300 frames at speed step 1 are enough to touch both ends of the range. Recording starts
    // after the first frame, so the case placed at scale 3 also shows that it is already inside
    // its bounds by then; otherwise the highest value would exceed 0.25.
    for (int f = 0; f < 300; ++f) {
      a.frames(1);
      r.take(d->image_xscale);
      // When y copies x, a negative x scale makes y negative too and y_sign is not consulted.
      // Otherwise only the size is shared: x at 0.22 with a flipped y gives -0.22.
      if (c.y_equals_x)
        ASSERT_EQ(d->image_yscale, d->image_xscale) << c.place;
      else
        ASSERT_DOUBLE_EQ(d->image_yscale, c.y_sign * std::fabs(d->image_xscale)) << c.place;
    }
    EXPECT_NEAR(r.low, c.low, 1e-9) << c.place;
    EXPECT_NEAR(r.high, c.high, 1e-9) << c.place;
  }
}

TEST(Decoration, AtSpeedStepZeroPulsesStandStill) {
  LevelApp a;
  a.start(
      "inst deco_normal_03 100 200\ninst deco_normal_04 400 200 image_xscale=-1\ninst deco_normal_07 700 200 "
      "image_xscale=0.9\n",
      [](Globals& g) { g.run.velocidadreal = 0; });
  auto sizes = [&] {
    std::vector<double> out;
    for (int kind : {kinds::deco_normal_03, kinds::deco_normal_04, kinds::deco_normal_07})
      out.push_back(a.first(kind)->image_xscale);
    return out;
  };
  // One frame goes by before the first reading because the bounds apply even at speed step zero:
  // the full-size decorations are pulled to 0.25 and -0.25. The 0.9 of deco_normal_07 already lies
  // between 0.8 and 1, so it is kept.
  a.frames(1);
  auto before = sizes();
  a.frames(100);
  EXPECT_EQ(sizes(), before);
  EXPECT_EQ(sizes(), (std::vector<double>{0.25, -0.25, 0.9}));
}

TEST(Decoration, SwayReachesTenInTwentyFramesAndSwingsIn122) {
  LevelApp a;
  a.start("inst dec_stiky_09 400 200\n");
  Instance* d = a.first(kinds::dec_stiky_09);
  // Ten degrees in 20 frames is half a degree a frame. At that rate the full swing from 10 to -20
  // and back, 60 degrees, takes 120 frames, and the measured period is two frames longer.
  a.frames(20);
  EXPECT_DOUBLE_EQ(d->image_angle, 10);
  Range r;
  std::vector<int> turns;  // frames at which it starts falling
  // The 379 frames cover a little more than three periods, so at least two turns are recorded
  // wherever in the swing the loop begins.
  for (int f = 21; f < 400; ++f) {
    // The direction is read before the frame runs, so a change from 0 to 1 across that frame marks
    // the exact start of a fall. It is read by name because xd is not a member of the common
    // Instance.
    int was = static_cast<int>(read_number(*d, "xd"));
    a.frames(1);
    r.take(d->image_angle);
    if (was == 0 && read_number(*d, "xd") == 1) turns.push_back(f);
  }
  ASSERT_GE(turns.size(), 2u);
  EXPECT_EQ(turns[1] - turns[0], 122);
  EXPECT_DOUBLE_EQ(r.low, -20);
  EXPECT_DOUBLE_EQ(r.high, 10);
}

TEST(Decoration, SpinnersTurnAndColourTakersFollowTheLevel) {
  LevelApp a;
  a.start(
      "inst dec_desert_07 100 200\ninst dec_stiky_08 300 200\ninst dec_frozen_10 500 200\n"
      "inst deco_normal_02 700 200\ninst obj_deco_retro_01 900 200\n",
      [](Globals& g) { g.profile.detail = 2; });
  // Set after the room has started, so the blends checked below must be taken from the background
  // while the level runs and not once at creation.
  a.w().backgrounds[0].blend = make_colour(10, 20, 30);
  // Seven frames at one degree a frame; obj_deco_retro_01 turns the other way and ends at -7.
  a.frames(7);
  EXPECT_EQ(a.first(kinds::dec_desert_07)->image_angle, 7);
  EXPECT_EQ(a.first(kinds::dec_stiky_08)->image_angle, 7);
  EXPECT_EQ(a.first(kinds::dec_frozen_10)->image_angle, 7);
  EXPECT_EQ(a.first(kinds::obj_deco_retro_01)->image_angle, -7);
  EXPECT_EQ(a.first(kinds::deco_normal_02)->image_blend, make_colour(10, 20, 30));
  EXPECT_EQ(a.first(kinds::obj_deco_retro_01)->image_blend, make_colour(10, 20, 30));
}

TEST(Decoration, DesertFrameFollowsTheAnimationCounter) {
  LevelApp a;
  a.start("inst dec_desert_01 400 200\n");
  // The sequence jumps and also goes back down, so the picture must be copied from the counter
  // each frame. A decoration that advanced its own frame would fail at 30 after 60.
  for (int s : {0, 17, 60, 30}) {
    a.g().run.secuencias = s;
    a.frames(1);
    EXPECT_EQ(a.first(kinds::dec_desert_01)->image_index, s);
  }
}

// ---------------------------------------------------------------- light-up and the sign

constexpr int kBody = 461;

LevelAppOptions with_body() {
  LevelAppOptions o;
  o.content = true;  // the shapes that overlap
  o.extra_kinds = [](KindRegistry& k, SpriteBank&) {
    k.define(kBody, "test_body", kinds::obj_player, "spr_cubo", 0, false, true);
    // The kind has to be defined first, since the behaviour is attached to its number.
    k.set_behaviour<PlainInstance>(kBody);
  };
  return o;
}

TEST(Decoration, LightsUpWhenABodyPassesAndStaysLit) {
  LevelApp a(with_body());
  a.start(
      "inst deco_normal_03 400 200\ninst deco_normal_04 800 200\ninst deco_normal_07 1200 200\n"
      "inst deco_normal_05 1600 200\n");
  std::vector<Instance*> decos;
  for (int kind : {kinds::deco_normal_03, kinds::deco_normal_04, kinds::deco_normal_07, kinds::deco_normal_05})
    decos.push_back(a.w().all_of(kind).back());
  a.frames(2);
  // Two frames without a body show that the decorations start unlit, so a frame of 1 later on must
  // come from the body.
  for (Instance* d : decos) EXPECT_EQ(d->image_index, 0) << d->kind;
  Instance* body = a.w().create(kBody, 400, 200);
  for (double x : {400, 800, 1200, 1600}) {
    // The body is placed straight onto each decoration for a single frame, so one frame of overlap
    // has to be enough to light it.
    body->x = x;
    a.frames(1);
  }
  // Far from all four, and then 30 frames: long enough to show that the lit picture does not
  // depend on the body still being there.
  body->x = 5000;
  a.frames(30);
  EXPECT_EQ(decos[0]->image_index, 1);
  EXPECT_EQ(decos[1]->image_index, 1);
  EXPECT_EQ(decos[2]->image_index, 1);
  EXPECT_EQ(decos[3]->image_index, 0) << "deco_normal_05 does not light up";
  EXPECT_EQ(decos[3]->sprite_index, a.w().sprites().find("spr_normal_05_b"));
}

TEST(Decoration, SignShowsItsTextAboveItsPicture) {
  DrawnLevel d;
  d.start("inst dec_frozen_05 400 200 hola=\"Jump!\"\ninst dec_frozen_05 700 200\n");
  d.frames(1);
  // Both signs draw their picture, but only the first was given a text, so the 31 text calls below
  // come from that one alone.
  EXPECT_EQ(d.canvas.sprites_named("dec_frozen_05").size(), 2u);
  EXPECT_EQ(d.canvas.texts_saying("Jump!").size(), 31u) << "30 outline copies and the text";
  auto signs = d.w().all_of(kinds::dec_frozen_05);
  EXPECT_EQ(dynamic_cast<DecFrozen05*>(signs[1])->hola, "");
}

}  // namespace
}  // namespace isles
