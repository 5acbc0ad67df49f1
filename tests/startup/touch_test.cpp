// The touch tests over the ten pointer devices, and the outlined text.
#include "game/touch.h"

#include <gtest/gtest.h>

#include "game/outlined_text.h"
#include "startup/game.h"
#include "support/test_world.h"

namespace isles::startup_test {
namespace {

constexpr int kBox = 0;

class TouchTest : public ::testing::Test {
 protected:
  TouchTest()
      : tw([](KindRegistry& k, SpriteBank& s) {
          testing::add_square_sprite(s, "box", 100, false);
          k.define(kBox, "box", -1, "box", 0, false, true);
        }) {
    tw.world->start(tw.add_room("size 889 500\nview 0 0 889 500\ninst box 100 100\n"));
    box = tw.world->first(kBox);
  }
  InputState& in() { return tw.world->input(); }
  World& w() { return *tw.world; }
  testing::TestWorld tw;
  Instance* box = nullptr;
};

TEST_F(TouchTest, AnyOfTheTenDevicesCountsForEachEdgeAndButton) {
  EXPECT_FALSE(touch_held(w(), 1));
  in().button_down(9, Button::Left, 10, 10);
  EXPECT_TRUE(touch_held(w(), 1));
  EXPECT_TRUE(touch_pressed(w(), 1));
  EXPECT_FALSE(touch_released(w(), 1));
  EXPECT_FALSE(touch_held(w(), 2));  // a touch is button 1 only
  in().button_down(3, Button::Right, 10, 10);
  EXPECT_TRUE(touch_held(w(), 2));
  in().end_frame();
  EXPECT_TRUE(touch_held(w(), 1));
  EXPECT_FALSE(touch_pressed(w(), 1));  // pressed only in the frame it went down
  in().button_up(9, Button::Left, 10, 10);
  EXPECT_TRUE(touch_released(w(), 1));
  EXPECT_FALSE(touch_held(w(), 1));
  EXPECT_FALSE(touch_held(w(), 3));  // no such button
}

TEST_F(TouchTest, OverTestsNeedTheDevicesPositionInsideTheMask) {
  // The room shows 889 x 500 on an 889 x 500 surface, so window and room points agree.
  in().button_down(0, Button::Left, 500, 400);
  in().button_down(4, Button::Left, 150, 150);
  EXPECT_TRUE(touch_held_over(*box, 1, 0));  // device 4 lies over it
  in().end_frame();
  in().button_up(4, Button::Left, 300, 300);  // a release off the box, though the press began on it
  EXPECT_FALSE(touch_released_over(*box, 1, 0));
  in().button_up(0, Button::Left, 120, 120);
  EXPECT_TRUE(touch_released_over(*box, 1, 0));
  // Raw and overlay spaces compare other coordinates with the same mask.
  in().end_frame();
  in().button_down(2, Button::Left, 150, 150);
  EXPECT_TRUE(touch_held_over(*box, 1, 2));
  w().overlay_w = 8890;  // the overlay point is now ten times the window point: off the box
  w().overlay_h = 5000;
  EXPECT_FALSE(touch_held_over(*box, 1, 1));
}

TEST(OutlinedText, CopiesStandEveryFullTurnOverCopiesFrom45Degrees) {
  for (int copies : {30, 15}) {
    std::vector<OutlineOffset> o = outline_offsets(2, copies);
    ASSERT_EQ(o.size(), static_cast<std::size_t>(copies));
    for (int k = 0; k < copies; ++k) {
      double a = deg_to_rad(45 + k * 360.0 / copies);
      EXPECT_NEAR(o[k].dx, 2 * std::cos(a), 1e-12);
      EXPECT_NEAR(o[k].dy, -2 * std::sin(a), 1e-12);  // y grows downward
    }
  }
  EXPECT_TRUE(outline_offsets(3, 0).empty());
}

TEST(OutlinedText, TheTextIsDrawnLastInTheCallersColourWhichStaysSet) {
  for (OsKind os : {OsKind::Windows, OsKind::Android}) {
    Game game(on(os));
    World& w = game.w();
    w.draw.font = w.fonts().find("font_pusab");
    w.draw.colour = 255;
    game.recorder->texts.clear();
    draw_text_outline(w, 100, 50, "Hi", 4, kBlack, 30, 0.5, 0.25, 0);
    const auto& t = game.recorder->texts;
    ASSERT_EQ(t.size(), 31u);
    for (std::size_t k = 0; k + 1 < t.size(); ++k) EXPECT_EQ(t[k].style.colour, kBlack);
    EXPECT_EQ(t.back().style.colour, 255);
    EXPECT_EQ(t.back().x, 100);
    EXPECT_NEAR(t.front().x, 100 + 4 * std::cos(deg_to_rad(45)), 1e-9);  // the radius is never doubled
    const double doubled = os == OsKind::Android ? 2 : 1;
    EXPECT_EQ(t.back().style.xscale, 0.5 * doubled);
    EXPECT_EQ(t.back().style.yscale, 0.25 * doubled);
    EXPECT_EQ(w.draw.colour, 255);
    game.recorder->texts.clear();
    draw_text_outline(w, 0, 0, 37.52, 2, kBlack, 1, 1, 1, 0);
    ASSERT_EQ(game.recorder->texts.size(), 2u);
    EXPECT_EQ(game.recorder->texts.back().text, "37.52");
  }
}

}  // namespace
}  // namespace isles::startup_test
