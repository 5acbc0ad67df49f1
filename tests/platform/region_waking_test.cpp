// Waking by region walks only what the region gained since the last waking, and tests the
// instances put to sleep since. Two worlds play the same random frames: one wakes that way,
// the other is made to walk the whole region each time (a waking far away first leaves
// nothing to follow on); every instance's activation and place must agree after each frame.
#include <random>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace isles {
namespace {

using testing::add_square_sprite;
using testing::TestWorld;

constexpr int kKeeper = 1, kMover = 2;

// One random sequence per world; both worlds draw from theirs in the same order.
std::mt19937 g_rng[2];
int g_world = 0;
bool g_whole_walk[2] = {false, true};

double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(g_rng[g_world]); }
bool chance(double p) { return uniform(0, 1) < p; }

void wake_in(World& w, double left, double top, double width, double height) {
  if (g_whole_walk[g_world]) w.activate_region(-1e7, -1e7, 1, 1, true);
  w.activate_region(left, top, width, height, true);
}

// The region kept awake: it runs right, steps back a little, grows and shrinks, and now and
// then jumps (a teleport).
struct Region {
  double left, top, width, height;
};
Region region_of(World& w) {
  const int f = static_cast<int>(w.frame());
  return {7.0 * (f % 400) + (f % 97 < 10 ? 1500 : 0) - (f % 23 < 5 ? 60 : 0), f % 150 < 30 ? 200.0 : -100.0, 500.0 + 200 * ((f / 40) % 3),
          700};
}

// Keeps the region awake as the camera does: wakes inside it, then puts what lies outside
// to sleep.
class Keeper : public Behaviour<Keeper> {
 public:
  void on_step() override {
    World& w = world();
    Region r = region_of(w);
    wake_in(w, r.left, r.top, r.width, r.height);
    w.deactivate_region(r.left, r.top, r.width, r.height, false, this);
  }
};

// Moves, sleeps in its own step after moving (its box is worked out after the step, while
// it sleeps), sometimes wakes a region of its own in between, moves sleeping ones by code,
// dies, and makes others that sleep at once and sometimes die in the same frame.
class Mover : public Behaviour<Mover> {
 public:
  void on_step() override {
    World& w = world();
    if (chance(0.2)) x += uniform(-400, 400);
    if (chance(0.05)) y = uniform(-200, 900);
    if (chance(0.08)) {
      w.deactivate(*this);
      if (chance(0.7)) {
        Region r = region_of(w);
        wake_in(w, r.left, r.top, r.width, r.height);
      }
      x += uniform(-300, 300);
      y = uniform(-100, 600);
    }
    if (chance(0.05)) {
      std::vector<Instance*> all = w.everything();
      Instance* other = all[static_cast<std::size_t>(uniform(0, static_cast<double>(all.size()) - 0.5))];
      if (!other->active()) other->x = uniform(0, 4000);  // no box is worked out while it sleeps
    }
    if (chance(0.02)) {
      Instance* made = w.create(kMover, uniform(0, 4000), uniform(0, 500));
      w.deactivate(*made);
      if (chance(0.5)) made->destroy();
    }
    if (chance(0.01)) destroy();
  }
};

std::vector<std::tuple<int, bool, double, double>> states(World& w) {
  std::vector<std::tuple<int, bool, double, double>> out;
  for (Instance* i : w.everything()) out.emplace_back(i->id, i->active(), i->x, i->y);
  return out;
}

TEST(RegionWaking, FollowingOnFromTheLastRegionWakesWhatAWholeWalkWakes) {
  auto kinds = [](KindRegistry& k, SpriteBank& s) {
    add_square_sprite(s, "sq", 16, false);
    k.define(kKeeper, "keeper", -1, "", 0, false, true);
    k.define(kMover, "mover", -1, "sq", 0, false, true);
    k.set_behaviour<Keeper>(kKeeper);
    k.set_behaviour<Mover>(kMover);
  };
  TestWorld a(kinds), b(kinds);
  TestWorld* worlds[2] = {&a, &b};
  for (int n = 0; n < 2; ++n) {
    g_world = n;
    g_rng[n].seed(12);
    World& w = *worlds[n]->world;
    w.start(worlds[n]->add_room("size 4000 500\n"));
    // Movers made before and after the keeper, so some step after the region is kept.
    for (int m = 0; m < 300; ++m) {
      if (m == 150) w.create(kKeeper, 0, 0);
      w.create(kMover, uniform(0, 4000), uniform(-100, 600));
    }
  }
  int asleep = 0;
  for (int frame = 0; frame < 800; ++frame) {
    for (int n = 0; n < 2; ++n) {
      g_world = n;
      worlds[n]->world->run_frame();
    }
    auto fast = states(*a.world), whole = states(*b.world);
    ASSERT_EQ(fast, whole) << "frame " << frame;
    for (const auto& s : fast) asleep += std::get<1>(s) ? 0 : 1;
  }
  EXPECT_GT(asleep, 800 * 100) << "most movers sleep outside the region";
}

}  // namespace
}  // namespace isles
