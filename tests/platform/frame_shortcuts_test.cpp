// What the logic frame skips must leave every answer as working it out in full would: the
// cases here sit where a skipped step could give a different one.
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/collision.h"
#include "support/test_world.h"

namespace isles {
namespace {

using testing::add_square_sprite;
using testing::TestWorld;

TEST(MaskAsBox, ARectangleIsItsBoxExactlyAtMultiplesOfARightAngle) {
  Mask rect;
  rect.shapes.push_back({{{0, 0}, {10, 0}, {10, 4}, {0, 4}}});
  Mask triangle;
  triangle.shapes.push_back({{{0, 0}, {10, 0}, {0, 4}}});
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double angle;
    bool box;
  } cases[] = {
      {0, true},
      {-0.0, true},
      {45, false},
      {89.99999999999999, false},
      {90, true},
      {-90, true},
      {90.00000000000001, false},
      {450, true},
      {-630, true},
      {360.0 * 1e6 + 90, true},
      {360.0 * 1e6 + 90.5, false},
      {0x1p60, std::fmod(0x1p60, 90.0) == 0.0},
      {1e300, std::fmod(1e300, 90.0) == 0.0},
      {inf, false},
      {std::nan(""), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mask_is_box(rect, c.angle), c.box) << c.angle;
    EXPECT_FALSE(mask_is_box(triangle, c.angle)) << c.angle;
  }
  // Multiples of 90 that doubles hold exactly, and the next double above each.
  for (double k = 1; k < 0x1p46; k = k * 3 + 1) {
    double on = 90.0 * k;
    EXPECT_TRUE(mask_is_box(rect, on)) << on;
    double off = std::nextafter(on, inf);
    EXPECT_EQ(mask_is_box(rect, off), std::fmod(off, 90.0) == 0.0) << off;
  }
}

class AlarmLog : public Behaviour<AlarmLog> {
 public:
  std::vector<int> fired;
  void on_alarm(int a) override { fired.push_back(a); }
};

TEST(AlarmCounters, EachIndexAndTheFarValuesCountAsTheRuleSays) {
  // The counters are read a few at a time: every index must be seen, alone.
  for (int index = 0; index < kAlarmCount; ++index) {
    struct Case {
      int value, after;
      bool fires;
    } cases[] = {{1, -1, true}, {3, 2, false}, {0, 0, false}, {-5, -5, false}, {INT_MIN, INT_MIN, false},
                 {INT_MAX, INT_MAX - 1, false}};
    for (const Case& c : cases) {
      TestWorld t([](KindRegistry& k, SpriteBank&) {
        k.define(1, "alarm_log", -1, "", 0, false, true);
        k.set_behaviour<AlarmLog>(1);
      });
      t.world->start(t.add_room(""));
      auto* a = static_cast<AlarmLog*>(t.world->create(1, 0, 0));
      a->alarm[index] = c.value;
      t.world->run_frame();
      EXPECT_EQ(a->alarm[index], c.after) << "index " << index << " value " << c.value;
      EXPECT_EQ(a->fired, c.fires ? std::vector<int>{index} : std::vector<int>{})
          << "index " << index << " value " << c.value;
    }
  }
}

std::vector<std::string> g_drawn;

// Draws by logging its tag; a pre-draw may move it to another depth first.
class Painter : public Behaviour<Painter> {
 public:
  int tag = 0, depth_in_pre_draw = 0;
  bool redepth = false;
  void on_pre_draw() override {
    if (redepth) depth = depth_in_pre_draw;
  }
  void on_draw() override { g_drawn.push_back(std::to_string(tag)); }
  void on_draw_gui() override { g_drawn.push_back("gui" + std::to_string(tag)); }
};

TEST(HeadlessDraw, OwnDrawsRunDeeperFirstThenByCreationAmongPlainInstances) {
  TestWorld t([](KindRegistry& k, SpriteBank& s) {
    add_square_sprite(s, "sq", 10, false);
    k.define(1, "painter", -1, "sq", 0, false, true);
    k.define(2, "plain", -1, "sq", 0, false, true);
    k.set_behaviour<Painter>(1);
  });
  World& w = *t.world;
  w.start(t.add_room(""));
  // Plain instances (no draws of their own) between and at the same depths as the painters.
  struct Made {
    int kind, depth;
    bool visible;
  } made[] = {{1, 0, true}, {2, 5, true}, {1, 5, true}, {2, 0, true}, {1, -2, true},
              {1, 5, false}, {1, 0, true}, {2, -9, true}};
  std::vector<Painter*> painters;
  int tag = 0;
  for (const Made& m : made) {
    Instance* i = w.create(m.kind, 0, 0);
    i->depth = m.depth;
    i->visible = m.visible;
    if (m.kind == 1) {
      auto* p = static_cast<Painter*>(i);
      p->tag = ++tag;
      painters.push_back(p);
    }
  }
  g_drawn.clear();
  w.run_frame();
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"2", "1", "5", "3", "gui2", "gui1", "gui5", "gui3"}));

  // Depths set in the pre-draw count in the same frame, and again when they go back.
  painters[3]->redepth = true;
  painters[3]->depth_in_pre_draw = 10;
  painters[1]->redepth = true;
  painters[1]->depth_in_pre_draw = -3;
  painters[3]->visible = true;
  g_drawn.clear();
  w.run_frame();
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"4", "1", "5", "3", "2", "gui4", "gui1", "gui5", "gui3", "gui2"}));
  painters[3]->depth_in_pre_draw = 0;
  g_drawn.clear();
  w.run_frame();
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"1", "4", "5", "3", "2", "gui1", "gui4", "gui5", "gui3", "gui2"}));
}

int g_presses = 0;

class Pressable : public Behaviour<Pressable> {
 public:
  void on_pointer_pressed(int) override { ++g_presses; }
};

// Moves every pressable under the pointer when a key is pressed, in the same input stage.
class Mover : public Behaviour<Mover> {
 public:
  double to_x = 0;
  void on_key_press(int) override {
    for (Instance* p : world().all_of(1)) p->x = to_x;
  }
};

TEST(PointerTests, SeeWhereAnEarlierInputHandlerMovedAnInstance) {
  TestWorld t([](KindRegistry& k, SpriteBank& s) {
    add_square_sprite(s, "sq", 10, false);
    k.define(1, "pressable", -1, "sq", 0, false, true);
    k.define(2, "mover", -1, "", 0, false, true);
    k.define(3, "bare", -1, "", 0, false, true);  // no picture, so no mask: never under the pointer
    k.set_behaviour<Mover>(2);
    k.set_behaviour<Pressable>(1);
    k.set_behaviour<Pressable>(3);
  });
  World& w = *t.world;
  w.start(t.add_room("view 0 0 889 500\n"));
  auto* mover = static_cast<Mover*>(w.create(2, 0, 0));
  w.create(1, 0, 100);
  w.create(3, 300, 100);
  w.run_frame();
  // The pressable's box was worked out at x 0; the key moves it under the pointer at 300.
  mover->to_x = 295;
  g_presses = 0;
  w.input().press_key('K');
  w.input().button_down(0, Button::Left, 300, 105);
  w.run_frame();
  EXPECT_EQ(g_presses, 1);
  // And away again: the box last worked out holds the pointer, the instance no longer does.
  mover->to_x = 600;
  w.input().release_key('K');
  w.input().button_up(0, Button::Left, 300, 105);
  w.run_frame();
  w.input().press_key('K');
  w.input().button_down(0, Button::Left, 300, 105);
  g_presses = 0;
  w.run_frame();
  EXPECT_EQ(g_presses, 0);
}

}  // namespace
}  // namespace isles
