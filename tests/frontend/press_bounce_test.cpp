// The press bounce of the four size sets, frame by frame, and the shared menu button's
// press, leave and release.
#include "game/press_bounce.h"

#include <gtest/gtest.h>

#include "game/fade.h"
#include "game/kind_table.h"
#include "startup/game.h"

namespace isles::startup_test {
namespace {

TEST(PressBounce, EachSizeSetFollowsItsSequenceFrameByFrame) {
  struct Case {
    const char* name;
    BounceSet set;
    std::vector<double> held;      // the scales while held from rest, from the press frame on
    std::vector<double> released;  // then after the release
  };
  const Case cases[] = {
      {"menu",
       kMenuBounce,
       {0.87, 0.89, 0.91, 0.93, 0.95, 0.97, 0.99, 1.01, 1.03, 1.01, 0.99, 0.97, 0.95, 0.97, 0.99, 1.01, 1.01, 1.01},
       {1.03, 1.03, 1.01, 0.99, 0.97, 0.95, 0.93, 0.91, 0.89, 0.87, 0.85, 0.85, 0.85}},
      {"card",
       kCardBounce,
       {1.02, 1.04, 1.06, 1.08, 1.10, 1.12, 1.10, 1.08, 1.06, 1.08, 1.08, 1.08},
       {1.10, 1.12, 1.12, 1.10, 1.08, 1.06, 1.04, 1.02, 1.00, 1.00}},
      {"pause",
       kPauseBounce,
       {0.52, 0.54, 0.56, 0.58, 0.56, 0.54, 0.52, 0.54, 0.54, 0.54},
       {0.56, 0.58, 0.58, 0.56, 0.54, 0.52, 0.50, 0.50}},
      // The release peak lies below the hold size: no swell, straight down.
      {"editor",
       kEditorBounce,
       {1.02, 1.04, 1.06, 1.08, 1.10, 1.12, 1.14, 1.16, 1.14, 1.12, 1.10, 1.08, 1.06, 1.08, 1.10, 1.10, 1.10},
       {1.10, 1.08, 1.06, 1.04, 1.02, 1.00, 1.00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int paso = kBounceSwell;
    double scale = c.set.start;
    for (std::size_t f = 0; f < c.held.size(); ++f) {
      bounce_step(paso, scale, c.set);
      EXPECT_NEAR(scale, c.held[f], 1e-9) << "held frame " << f + 1;
    }
    paso = kBounceRelease;
    for (std::size_t f = 0; f < c.released.size(); ++f) {
      bounce_step(paso, scale, c.set);
      EXPECT_NEAR(scale, c.released[f], 1e-9) << "released frame " << f + 1;
    }
    EXPECT_EQ(paso, kBounceRest);
  }
}

class MenuButton : public ::testing::Test {
 protected:
  void SetUp() override {
    game.start_at_menu();
    button = dynamic_cast<ObjBotonControl*>(game.first(kinds::obj_icons));
    ASSERT_NE(button, nullptr);
  }
  Game game;
  ObjBotonControl* button = nullptr;
};

TEST_F(MenuButton, AHeldPressBouncesAndARelaseSwellsBackToRest) {
  EXPECT_EQ(button->image_xscale, 0.85);
  game.pointer_down(button->x, button->y);
  for (double want : {0.87, 0.89, 0.91, 0.93, 0.95, 0.97, 0.99, 1.01, 1.03, 1.01}) {
    game.run();
    EXPECT_NEAR(button->image_xscale, want, 1e-9);
    EXPECT_EQ(button->image_yscale, button->image_xscale);
  }
  EXPECT_EQ(button->ahora, 0);
  game.pointer_up(button->x, button->y);
  game.run();
  EXPECT_EQ(button->paso, kBounceRelease);
  EXPECT_EQ(game.g().session.negrito, 1);  // the shared release fades to black
}

TEST_F(MenuButton, APressThatSlidesOffSpringsBackAndAReleaseElsewhereDoesNothing) {
  game.pointer_down(button->x, button->y);
  game.run(3);
  game.pointer_move(960, 300);  // off every button
  game.run();
  EXPECT_EQ(button->paso, kBounceRelease);
  EXPECT_EQ(button->ahora, 1);
  game.pointer_up(960, 300);
  game.run(40);
  EXPECT_EQ(game.g().session.negrito, 0);
  EXPECT_EQ(game.room(), "rm_menu_principal");
  EXPECT_NEAR(button->image_xscale, 0.85, 1e-9);
}

TEST(MenuButtonGate, NoMenuButtonReactsDuringTheFadeIn) {
  Game game;
  game.start();
  game.run(117);
  Instance* play = game.first(kinds::obj_play_local_levels);
  ASSERT_NE(play, nullptr);
  // Frames 118..137: the layer clears over these twenty frames, releases in them are ignored.
  for (int click = 0; click < 10; ++click) {
    ASSERT_FALSE(overlay_clear(game.w()));
    game.click(play->x, play->y);
    ASSERT_EQ(game.g().session.negrito, 0) << "click " << click;
  }
  ASSERT_TRUE(overlay_clear(game.w()));
  game.click(play->x, play->y);
  EXPECT_EQ(game.g().session.negrito, 1);
}

}  // namespace
}  // namespace isles::startup_test
