// Halo, ring and light beam.
#include "level_objects/halo.h"

#include <set>

#include <gtest/gtest.h>

#include "level_objects/level_app.h"

namespace isles {
namespace {

using testing::LevelApp;

// A halo made the way its makers do: created, then given its tint and, maybe, `fake`.
DecoNormal00* make_halo(LevelApp& a, bool fake, Colour tint) {
  auto* halo = dynamic_cast<DecoNormal00*>(a.w().create(kinds::deco_normal_00, 300, 200));
  // The tint and fake are set after create returns. This works because the halo waits for the next
  // frame before it makes its ring and reads them.
  halo->image_blend = tint;
  if (fake) halo->fake = 1;
  return halo;
}

TEST(Halo, AddsARingOnlyWhenAskedAndAtHighDetail) {
  // A ring needs all three: fake set, lowdetail 0 and a detail other than 1. Detail 0 does give a
  // ring, so this is not a plain threshold.
  struct Case {
    int detail, lowdetail;
    bool fake;
    int rings;
  } cases[] = {{2, 0, true, 1}, {1, 0, true, 0}, {2, 0, false, 0}, {0, 0, true, 1}, {2, 1, true, 0}};
  for (const Case& c : cases) {
    LevelApp a;
    a.start("", [&](Globals& g) {
      g.profile.detail = c.detail;
      g.profile.lowdetail = c.lowdetail;
    });
    make_halo(a, c.fake, make_colour(255, 255, 0));
    EXPECT_EQ(a.count(kinds::obj_deco_retro_02), 0);  // one frame later
    a.frames(1);
    EXPECT_EQ(a.count(kinds::obj_deco_retro_02), c.rings) << c.detail << " " << c.lowdetail << " " << c.fake;
  }
}

TEST(Halo, ARingFromAHaloKeepsItsTintWhileAPlacedRingFollowsTheLevelColour) {
  LevelApp a;
  a.start("inst obj_deco_retro_02 500 200\n");
  make_halo(a, true, make_colour(255, 255, 0));
  a.frames(1);
  // The ring from the room's text was made first, so it comes first in the list.
  auto rings = a.w().all_of(kinds::obj_deco_retro_02);
  ASSERT_EQ(rings.size(), 2u);
  auto* placed = dynamic_cast<ObjDecoRetro02*>(rings[0]);
  auto* made = dynamic_cast<ObjDecoRetro02*>(rings[1]);
  EXPECT_EQ(placed->fake, 0);
  // The ring's own fake marks that it came from a halo, and such a ring keeps the tint it was
  // given.
  EXPECT_EQ(made->fake, 1);
  EXPECT_EQ(made->image_xscale, 0.75);
  EXPECT_EQ(made->image_yscale, 0.75);
  // Changing the level colour after both rings exist tells them apart: only the placed one may
  // follow.
  a.w().backgrounds[0].blend = make_colour(1, 2, 3);
  a.frames(3);
  EXPECT_EQ(placed->image_blend, make_colour(1, 2, 3));
  EXPECT_EQ(made->image_blend, make_colour(255, 255, 0));
  // One frame ran before the colour change and three after it, which makes four degrees.
  EXPECT_EQ(placed->image_angle, -4);  // turns clockwise a degree a frame
}

TEST(Halo, BeamsTakeARandomAngleEach) {
  LevelApp a;
  a.start("");
  std::set<double> angles;
  for (int i = 0; i < 20; ++i) {
    double angle = a.w().create(kinds::obj_laser, 0, 0)->image_angle;
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 360);
    angles.insert(angle);
  }
  // More than 15 different angles out of 20 leaves room for up to four chance repeats.
  EXPECT_GT(angles.size(), 15u);
}

}  // namespace
}  // namespace isles
