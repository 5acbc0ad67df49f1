// The fade overlay: full fades take 20 frames, the dim level is met from both sides, a fade
// ends clear despite rounding, and targets outside 0, 0.5 and 1 leave it as it is.
#include "game/fade.h"

#include <gtest/gtest.h>

#include "game/kind_table.h"
#include "startup/game.h"

namespace isles::startup_test {
namespace {

int steps_until(double& opacity, double target, double want) {
  for (int n = 1; n <= 100; ++n) {
    opacity = fade_toward(opacity, target);
    if (approx_eq(opacity, want)) return n;
  }
  return -1;
}

TEST(FadeOverlay, FadesTakeTheirFrameCountsAndSettle) {
  struct Case {
    double from, target;
    int frames;
  };
  for (const Case c : {Case{1, 0, 20}, Case{0, 1, 20}, Case{0, 0.5, 10}, Case{1, 0.5, 10}, Case{0.5, 0, 10}}) {
    double o = c.from;
    EXPECT_EQ(steps_until(o, c.target, c.target), c.frames) << c.from << " -> " << c.target;
    for (int n = 0; n < 30; ++n) o = fade_toward(o, c.target);  // it stays put
    EXPECT_TRUE(approx_eq(o, c.target)) << o;
    EXPECT_GE(o, -1e-9);
  }
  // After a dim and back, the layer is clear and does not step on below 0.
  double o = 0;
  steps_until(o, 0.5, 0.5);
  steps_until(o, 0, 0);
  for (int n = 0; n < 5; ++n) o = fade_toward(o, 0);
  EXPECT_GT(o, -0.01);
  // Other targets leave the opacity as it is.
  EXPECT_EQ(fade_toward(0.35, 0.3), 0.35);
  EXPECT_EQ(fade_toward(0.35, 2), 0.35);
}

TEST(FadeOverlay, AMenuRoomsLayerStartsBlackCoversTheScreenAndClearsIn20Frames) {
  Game game;
  game.start();
  game.run(117);
  ASSERT_EQ(game.room(), "rm_menu_principal");
  Instance* layer = game.first(kinds::obj_negro);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->image_alpha, 1);
  EXPECT_EQ(layer->x, 0);
  EXPECT_EQ(layer->y, 0);
  game.run(19);
  EXPECT_FALSE(overlay_clear(game.w()));
  EXPECT_EQ(layer->image_xscale, 20);
  EXPECT_EQ(layer->image_yscale, 11);
  game.run();
  EXPECT_TRUE(overlay_clear(game.w()));
  const Sprite* picture = game.w().sprites().get(layer->sprite_index);
  ASSERT_NE(picture, nullptr);
  EXPECT_GE(picture->width * 20, 1920);
  EXPECT_GE(picture->height * 11, 1080);
}

}  // namespace
}  // namespace isles::startup_test
