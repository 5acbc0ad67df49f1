// Boxes found by shortcuts (a rectangle's box from two corners, a moved box from kept terms,
// grid cells by truncation) must be the bits the corner-by-corner work gives, and the grid
// must put a box in the cells the floor of its quotients names.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/collision.h"
#include "platform/grid.h"
#include "platform/math.h"
#include "support/test_world.h"

namespace isles {
namespace {

using testing::TestWorld;

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The same rectangle twice: a mask of two shapes, whose box comes from every corner in turn.
Mask twice(const Mask& m) {
  Mask two = m;
  two.shapes.push_back(m.shapes[0]);
  return two;
}

std::string describe(const Placement& at) {
  auto s = [](double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%a", v);
    return std::string(b);
  };
  return "x " + s(at.x) + " y " + s(at.y) + " scales " + s(at.xscale) + " " + s(at.yscale) + " angle " +
         s(at.angle);
}

TEST(RectangleBox, IsTheCornerByCornerBoxToTheBit) {
  // Both ways round a rectangle and both starting corners, a flat one and a point.
  std::vector<Mask> rects;
  rects.push_back(Mask::rect(0, 0, 10, 4));
  rects.push_back(Mask{{ConvexShape{{{10, 4}, {10, 0}, {0, 0}, {0, 4}}}}});
  rects.push_back(Mask{{ConvexShape{{{-3.5, 2}, {-3.5, 7.25}, {6, 7.25}, {6, 2}}}}});
  rects.push_back(Mask{{ConvexShape{{{-0.0, 0}, {5, 0.0}, {5, 0}, {0, -0.0}}}}});  // no height, signed zeros
  rects.push_back(Mask{{ConvexShape{{{2, 2}, {2, 2}, {2, 2}, {2, 2}}}}});
  struct Origin {
    double x, y;
  } origins[] = {{0, 0}, {5, 2}, {-3.25, 0.5}, {0, 2}, {5, 0}};
  // An origin on one side's line and inside the other (0, 2 and 5, 0 for the first rectangle)
  // gives corners whose terms are zeros of both signs: at -0 the side is a zero whose sign
  // depends on which corner comes first.
  // Positions that put a side on zero (-10, -5, 3.5 against the corners and origins above).
  const double places[] = {0.0, -0.0, 5, -5, -10, 3.5, -3.5, 0.1, 1e-310, -1e308, 1e308, kInf, kNaN};
  const double scales[] = {1, -1, 0.0, -0.0, 0.37, -2.5, 1e-300, 1e300, kInf, kNaN};
  const double angles[] = {0.0, -0.0, 8, 90, 180, -270, 45.5, 1e10, 359.99999999999994, kInf, kNaN};
  int compared = 0;
  for (const Mask& rect : rects) {
    Mask reference = twice(rect);
    for (const Origin& o : origins) {
      Sprite sprite;
      sprite.xorigin = o.x;
      sprite.yorigin = o.y;
      for (double x : places)
        for (double y : {0.0, -0.0, 2.0, -7.25, 1e308})
          for (double xs : scales)
            for (double ys : {1.0, -0.0, -3.0, 1e300})
              for (double angle : angles) {
                Placement at{x, y, xs, ys, angle};
                Aabb fast, slow;
                ASSERT_TRUE(mask_box(sprite, rect, at, fast));
                ASSERT_TRUE(mask_box(sprite, reference, at, slow));
                ASSERT_EQ(bits(fast.left), bits(slow.left)) << describe(at);
                ASSERT_EQ(bits(fast.top), bits(slow.top)) << describe(at);
                ASSERT_EQ(bits(fast.right), bits(slow.right)) << describe(at);
                ASSERT_EQ(bits(fast.bottom), bits(slow.bottom)) << describe(at);
                ++compared;
              }
    }
  }
  EXPECT_GT(compared, 100000);
}

// The box of any mask as one point after another would give it: each corner placed as
// x + px * c + py * sn, y - px * sn + py * c, the first taken as it is, then std::min and
// std::max.
Aabb box_point_by_point(const Sprite& s, const Mask& m, const Placement& at) {
  const double c = at.angle == 0.0 ? 1.0 : dcos(at.angle), sn = at.angle == 0.0 ? 0.0 : dsin(at.angle);
  Aabb b;
  bool first = true;
  for (const ConvexShape& shape : m.shapes)
    for (const Point& p : shape.points) {
      const double px = (p.x - s.xorigin) * at.xscale, py = (p.y - s.yorigin) * at.yscale;
      const double x = at.x + px * c + py * sn, y = at.y - px * sn + py * c;
      if (first) {
        b = {x, y, x, y};
        first = false;
        continue;
      }
      b.left = std::min(b.left, x);
      b.top = std::min(b.top, y);
      b.right = std::max(b.right, x);
      b.bottom = std::max(b.bottom, y);
    }
  return b;
}

TEST(ManyCornerBox, IsThePointByPointBoxToTheBit) {
  // A sixteen-corner ring as orbs have, a triangle, one that starts with a NaN corner (which
  // then stays in the box) and one with a NaN corner later (which never wins a comparison).
  Mask ring;
  ring.shapes.emplace_back();
  for (int i = 0; i < 16; ++i) ring.shapes[0].points.push_back({8 + 8 * dcos(i * 22.5), 8 - 8 * dsin(i * 22.5)});
  const Mask masks[] = {ring, Mask{{ConvexShape{{{0, 0}, {6, -0.0}, {3, 5}}}}},
                        Mask{{ConvexShape{{{kNaN, 1}, {6, 0}, {3, 5}}}}},
                        Mask{{ConvexShape{{{0, 0}, {6, kNaN}, {3, 5}}}, ConvexShape{{{-2, 1}, {1, 9}, {4, 4}}}}}};
  const double places[] = {0.0, -0.0, 5, -8, 1e-310, 1e308, kInf, -kInf, kNaN};
  const double scales[] = {1, -1, 0.0, -0.0, 0.37, 1e300, kInf, kNaN};
  const double angles[] = {0.0, -0.0, 8, 90, -270, 45.5, 1e10, 359.99999999999994, kInf, kNaN};
  // Bits for numbers, zeros' signs included; a NaN for a NaN (which operand's NaN an addition
  // passes on is the compiler's choice of operand order, here as in the library).
  auto same = [](double a, double b) { return bits(a) == bits(b) || (std::isnan(a) && std::isnan(b)); };
  int compared = 0;
  for (const Mask& mask : masks)
    for (double ox : {0.0, 8.0, -0.0})
      for (double x : places)
        for (double y : {0.0, -0.0, 8.0, -1e308})
          for (double xs : scales)
            for (double ys : {1.0, -0.0, -3.0, kNaN})
              for (double angle : angles) {
                Sprite sprite;
                sprite.xorigin = ox;
                sprite.yorigin = 8 - ox;
                const Placement at{x, y, xs, ys, angle};
                Aabb got;
                ASSERT_TRUE(mask_box(sprite, mask, at, got));
                const Aabb want = box_point_by_point(sprite, mask, at);
                ASSERT_TRUE(same(got.left, want.left)) << describe(at);
                ASSERT_TRUE(same(got.top, want.top)) << describe(at);
                ASSERT_TRUE(same(got.right, want.right)) << describe(at);
                ASSERT_TRUE(same(got.bottom, want.bottom)) << describe(at);
                ++compared;
              }
  EXPECT_GT(compared, 50000);
}

TEST(RectangleBox, KeptTermsGiveTheBoxAtEveryPlaceOrRefuse) {
  Sprite sprite;
  sprite.xorigin = 5;
  sprite.yorigin = 2;
  Mask rect = Mask::rect(0, 0, 10, 4);
  Mask reference = twice(rect);
  Mask triangle{{ConvexShape{{{0, 0}, {10, 0}, {0, 4}}}}};
  RectBoxTerms terms;
  EXPECT_FALSE(rect_box_terms(sprite, triangle, 1, 1, 0, terms));
  EXPECT_FALSE(rect_box_terms(sprite, reference, 1, 1, 0, terms));
  EXPECT_FALSE(rect_box_terms(sprite, rect, kInf, 1, 0, terms));
  EXPECT_FALSE(rect_box_terms(sprite, rect, 1, 1, kNaN, terms));
  for (double angle : {0.0, 30.0, -8.0, 90.0})
    for (double scale : {1.0, -0.5, 2.0}) {
      ASSERT_TRUE(rect_box_terms(sprite, rect, scale, scale, angle, terms));
      for (double x : {0.0, -0.0, 5.0, -5.0, 2.5, 1e300, kInf, kNaN})
        for (double y : {0.0, -2.0, 2.0, -1e300}) {
          Placement at{x, y, scale, scale, angle};
          Aabb slow, kept;
          ASSERT_TRUE(mask_box(sprite, reference, at, slow));
          if (!terms.box_at(x, y, kept)) {
            // Refused only where a side is zero or the place is not finite.
            EXPECT_TRUE(!std::isfinite(x) || !std::isfinite(y) || slow.left == 0 || slow.top == 0 ||
                        slow.right == 0 || slow.bottom == 0)
                << describe(at);
            continue;
          }
          EXPECT_EQ(bits(kept.left), bits(slow.left)) << describe(at);
          EXPECT_EQ(bits(kept.top), bits(slow.top)) << describe(at);
          EXPECT_EQ(bits(kept.right), bits(slow.right)) << describe(at);
          EXPECT_EQ(bits(kept.bottom), bits(slow.bottom)) << describe(at);
        }
    }
}

// Whether the instance's box, as the world keeps it, has exactly these sides: region sleep
// compares the kept box with no tolerance, so a line on a side meets it and a line one step
// outside does not. Wakes everything again afterwards.
void expect_kept_box(World& w, Instance& inst, const Aabb& want, const std::string& what) {
  const double far = 1e300;
  auto meets_vertical = [&](double at) {
    w.deactivate_region(at, -far, 0, 2 * far, true, nullptr);
    bool met = !inst.active();
    w.activate_all();
    return met;
  };
  auto meets_horizontal = [&](double at) {
    w.deactivate_region(-far, at, 2 * far, 0, true, nullptr);
    bool met = !inst.active();
    w.activate_all();
    return met;
  };
  EXPECT_TRUE(meets_vertical(want.left)) << what;
  EXPECT_FALSE(meets_vertical(std::nextafter(want.left, -kInf))) << what;
  EXPECT_TRUE(meets_vertical(want.right)) << what;
  EXPECT_FALSE(meets_vertical(std::nextafter(want.right, kInf))) << what;
  EXPECT_TRUE(meets_horizontal(want.top)) << what;
  EXPECT_FALSE(meets_horizontal(std::nextafter(want.top, -kInf))) << what;
  EXPECT_TRUE(meets_horizontal(want.bottom)) << what;
  EXPECT_FALSE(meets_horizontal(std::nextafter(want.bottom, kInf))) << what;
}

TEST(KeptBoxes, FollowEveryChangeMadeTogetherWithAMove) {
  int wide = -1, tall = -1;
  TestWorld t([&](KindRegistry& k, SpriteBank& s) {
    Sprite a;
    a.name = "wide";
    a.width = 30;
    a.height = 10;
    a.xorigin = 15;
    a.yorigin = 5;
    wide = s.add(std::move(a));
    Sprite b;
    b.name = "tall";
    b.width = 6;
    b.height = 40;
    b.xorigin = 1;
    b.yorigin = 39;
    tall = s.add(std::move(b));
    k.define(1, "thing", -1, "wide", 0, false, true);
  });
  World& w = *t.world;
  w.start(t.add_room(""));
  Instance* i = w.create(1, 100, 100);
  // Each step changes the place and, in the same frame, maybe one thing about the shape.
  struct Step {
    const char* what;
    double dx = 3.25, dy = -1.5;
    double xscale = 0, yscale = 0, angle = 0;  // 0: left as it is
    int sprite = -2, mask = -2;                // -2: left as it is
    bool repicture = false;                    // the sprite's origin changes in the bank
  } steps[] = {
      {"a move alone"},
      {"a move and a wider picture", 3, 0, 2},
      {"a move and a shorter one", 0, 7, 0, 0.5},
      {"a move and a turn", 1, 1, 0, 0, 33},
      {"another move alone"},
      {"a move and a mirror", -2, 0, -2},
      {"a move and a turn by a right angle", 0, -3, 0, 0, 90},
      {"a move and another picture", 5, 5, 0, 0, 0, tall},
      {"a move and another mask", 5, 0, 0, 0, 0, -2, wide},
      {"a move and the picture's new origin", 2, 2, 0, 0, 0, -2, -2, true},
      {"a move alone after all that"},
  };
  i->image_angle = 0;
  w.run_frame();
  for (const Step& s : steps) {
    i->x += s.dx;
    i->y += s.dy;
    if (s.xscale != 0) i->image_xscale = s.xscale;
    if (s.yscale != 0) i->image_yscale = s.yscale;
    if (s.angle != 0) i->image_angle = s.angle;
    if (s.sprite != -2) i->sprite_index = s.sprite;
    if (s.mask != -2) i->mask_index = s.mask;
    if (s.repicture) {
      Sprite* p = t.sprites.get_mutable(i->mask_index != kNoSprite ? i->mask_index : i->sprite_index);
      p->xorigin += 4;
      p->yorigin -= 3;
    }
    const Sprite* sprite = t.sprites.get(i->mask_index != kNoSprite ? i->mask_index : i->sprite_index);
    Aabb want;
    ASSERT_TRUE(mask_box(*sprite, twice(sprite->mask), {i->x, i->y, i->image_xscale, i->image_yscale, i->image_angle},
                         want));
    expect_kept_box(w, *i, want, s.what);
    w.run_frame();
  }
}

TEST(KeptBoxes, FollowThePictureReplacedOrRemaskedWhileItTurns) {
  // What the picture gives (its mask, whether that is a rectangle, its corners) is kept
  // while the picture, the mask and the bank stand; every frame turns and scales the
  // instance, and some frames change the picture under it at the same index.
  auto picture = [](double xorigin, double yorigin, Mask mask) {
    Sprite p;
    p.name = "turning";
    p.width = 20;
    p.height = 8;
    p.xorigin = xorigin;
    p.yorigin = yorigin;
    p.mask = std::move(mask);
    return p;
  };
  const Mask rect = Mask::rect(0, 0, 20, 8);
  const Mask triangle{{ConvexShape{{{0, 0}, {20, 0}, {0, 8}}}}};
  int turning = -1, other = -1;
  TestWorld t([&](KindRegistry& k, SpriteBank& s) {
    turning = s.add(picture(10, 4, rect));
    other = testing::add_square_sprite(s, "other", 6, true);
    k.define(1, "thing", -1, "turning", 0, false, true);
  });
  World& w = *t.world;
  w.start(t.add_room(""));
  Instance* i = w.create(1, 200, 150);
  struct Step {
    const char* what;
    double angle;
    int change;  // 0 none, 1 new origin, 2 triangle mask, 3 rectangle again, 4 other mask, 5 own mask
  } steps[] = {
      {"a turn", 8, 0},
      {"a turn and a new origin", 16, 1},
      {"a right angle", 90, 0},
      {"a triangle at the same angle", 90, 2},
      {"the triangle turned", 100.5, 0},
      {"a rectangle again", 100.5, 3},
      {"a zero", 0.0, 0},
      {"the other zero", -0.0, 0},
      {"another picture's mask", 33, 4},
      {"the own mask again", 33, 5},
      {"a turn without end", 1e6 + 0.25, 0},
  };
  for (const Step& s : steps) {
    i->image_angle = s.angle;
    i->image_xscale *= -1.25;
    if (s.change == 1) t.sprites.add(picture(3, 7, rect));
    if (s.change == 2) t.sprites.add(picture(3, 7, triangle));
    if (s.change == 3) t.sprites.add(picture(10, 4, rect));
    if (s.change == 4) i->mask_index = other;
    if (s.change == 5) i->mask_index = kNoSprite;
    const Sprite* sprite = t.sprites.get(i->mask_index != kNoSprite ? i->mask_index : turning);
    const Placement at{i->x, i->y, i->image_xscale, i->image_yscale, i->image_angle};
    Aabb want;
    ASSERT_TRUE(mask_box(*sprite, twice(sprite->mask), at, want));
    expect_kept_box(w, *i, want, s.what);
    // Tested as its box only as a rectangle at a right angle: points just inside the box's
    // corners, which a triangle or a turn leaves out of the mask, say which.
    PlacedMask placed;
    place_mask(*sprite, sprite->mask, at, placed);
    for (double px : {want.left + 0.5, want.right - 0.5})
      for (double py : {want.top + 0.5, want.bottom - 0.5})
        EXPECT_EQ(w.point_in(*i, px, py), mask_contains(placed, px, py)) << s.what << " " << px << " " << py;
    w.run_frame();
  }
  // A turn that is not a number: no region meets the box, and a later turn finds it again.
  i->image_angle = kNaN;
  w.deactivate_region(-1e300, -1e300, 2e300, 2e300, true, nullptr);
  EXPECT_TRUE(i->active());
  w.activate_all();
  i->image_angle = 45;
  const Sprite* sprite = t.sprites.get(turning);
  Aabb want;
  ASSERT_TRUE(mask_box(*sprite, twice(sprite->mask), {i->x, i->y, i->image_xscale, i->image_yscale, 45}, want));
  expect_kept_box(w, *i, want, "a turn after one that is not a number");
}

TEST(KeptBoxes, ASideOnZeroAndPlacesThatAreNotFiniteAreWorkedOutInFull) {
  TestWorld t([](KindRegistry& k, SpriteBank& s) {
    testing::add_square_sprite(s, "sq", 10, false);
    k.define(1, "thing", -1, "sq", 0, false, true);
  });
  World& w = *t.world;
  w.start(t.add_room(""));
  Instance* i = w.create(1, 4, 4);
  w.run_frame();
  const Sprite* sprite = t.sprites.get(i->sprite_index);
  auto want_at = [&] {
    Aabb b;
    mask_box(*sprite, twice(sprite->mask), {i->x, i->y, i->image_xscale, i->image_yscale, i->image_angle}, b);
    return b;
  };
  struct Place {
    double x, y;
    const char* what;
  } places[] = {
      {0.0, 0.0, "left and top on zero"},  {-0.0, -0.0, "the zeros' signs changed"},
      {-10, -10, "right and bottom on zero"}, {kNaN, 4, "not a number"},
      {7, kInf, "an infinity"},            {7.5, 3, "back to a place"},
  };
  for (const Place& p : places) {
    i->x = p.x;
    i->y = p.y;
    if (std::isfinite(p.x) && std::isfinite(p.y)) {
      expect_kept_box(w, *i, want_at(), p.what);
    } else {
      // No region meets a box that is not finite.
      w.deactivate_region(-1e300, -1e300, 2e300, 2e300, true, nullptr);
      EXPECT_TRUE(i->active()) << p.what;
      w.activate_all();
    }
  }
}

TEST(KeptBoxes, TheBoxCheckSeesEachOfItsInputsChange) {
  // The check reads the inputs in pairs as the instance lays them out: each one changed
  // alone, to a value whose bits differ only a little, must be seen.
  TestWorld t([](KindRegistry& k, SpriteBank& s) {
    testing::add_square_sprite(s, "sq", 10, false);
    testing::add_square_sprite(s, "big", 30, false);
    k.define(1, "thing", -1, "sq", 0, false, true);
  });
  World& w = *t.world;
  w.start(t.add_room(""));
  Instance* i = w.create(1, 40, 40);
  const int sq = t.sprites.find("sq"), big = t.sprites.find("big");
  struct Change {
    const char* what;
    void (*make)(Instance&, int sq, int big);
  } changes[] = {
      {"x", [](Instance& i, int, int) { i.x = std::nextafter(i.x + 1, kInf); }},
      {"y", [](Instance& i, int, int) { i.y += 1; }},
      {"xscale", [](Instance& i, int, int) { i.image_xscale = 2; }},
      {"yscale", [](Instance& i, int, int) { i.image_yscale = 3; }},
      {"angle", [](Instance& i, int, int) { i.image_angle = 30; }},
      {"picture", [](Instance& i, int, int big) { i.sprite_index = big; }},
      {"mask", [](Instance& i, int sq, int) { i.mask_index = sq; }},
      {"mask again", [](Instance& i, int, int) { i.mask_index = kNoSprite; }},
  };
  i->image_angle = 0.0;
  w.run_frame();
  for (const Change& c : changes) {
    c.make(*i, sq, big);
    const Sprite* sprite = t.sprites.get(i->mask_index != kNoSprite ? i->mask_index : i->sprite_index);
    Aabb want;
    ASSERT_TRUE(mask_box(*sprite, twice(sprite->mask), {i->x, i->y, i->image_xscale, i->image_yscale, i->image_angle},
                         want));
    expect_kept_box(w, *i, want, c.what);
    w.run_frame();
  }
}

TEST(GridCells, AreTheFloorsOfTheQuotientsAtTheGridsEdgesAndCells) {
  // Cells 256 wide from -2048; a box reaching left of or above the corner by any amount is
  // outside the grid and so in the overflow list, which every query finds.
  SpatialGrid grid;
  grid.reset(-2048, -2048, 4096, 4096);
  const double corner = -2048, cell = 256;
  const double just_before = std::nextafter(corner, -kInf);
  struct Case {
    Aabb box;
    bool overflow;
    std::array<int, 4> span;  // the cells a query over the box reads (clamped)
  } cases[] = {
      {{corner, corner, corner + 10, corner + 10}, false, {0, 0, 0, 0}},
      {{just_before, corner, corner + 10, corner + 10}, true, {0, 0, 0, 0}},
      {{corner, just_before, corner + 10, corner + 10}, true, {0, 0, 0, 0}},
      {{corner + cell, corner, corner + cell, corner}, false, {1, 0, 1, 0}},
      {{std::nextafter(corner + cell, -kInf), corner, corner + cell, corner}, false, {0, 0, 1, 0}},
      {{-0.0, 0.0, 0.0, -0.0}, false, {8, 8, 8, 8}},
      {{-1e-9, 0, 0, 0}, false, {7, 8, 8, 8}},
      {{kNaN, 0, 0, 0}, false, {0, 8, 8, 8}},  // NaN's cell is 0, as the far path saturates it
      {{0, 0, 1e9, 0}, true, {8, 8, 23, 8}},
      {{0, 0, 0, kInf}, true, {8, 8, 8, 23}},
  };
  PlainInstance far_entry, entry;
  grid.insert(&far_entry, {4000, 4000, 4010, 4010});
  for (const Case& c : cases) {
    grid.update(&entry, c.box);
    std::vector<Instance*> found;
    grid.query({4000, 4000, 4010, 4010}, found);  // far from every case's cells
    EXPECT_EQ(found.size() == 2, c.overflow) << c.box.left << " " << c.box.top;
    EXPECT_EQ(grid.query_span(c.box), c.span) << c.box.left << " " << c.box.top;
    found.clear();
    grid.query(c.box, found);
    EXPECT_NE(std::find(found.begin(), found.end(), &entry), found.end()) << c.box.left << " " << c.box.top;
  }
  grid.clear();
}

}  // namespace
}  // namespace isles
