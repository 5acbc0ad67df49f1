// The firework: sixteen sparks flying out and fading over 30 frames, above the objects.
#include "game/firework.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/kinds.h"
#include "platform/room.h"
#include "platform/system.h"
#include "platform/world.h"
#include "support/recording_canvas.h"

namespace isles {
namespace {

// Ages 0 to 30 make 31 drawn frames: at age 30 the sparks have alpha 0 and radius 1 but are still
// issued, and only the next frame draws none.
TEST(Firework, SixteenSparksFlyOutAndFadeForThirtyFrames) {
  KindRegistry kinds;
  SpriteBank sprites;
  kinds.finalize(sprites);
  RoomLibrary rooms;
  RoomParseResult parsed = parse_room("", "rm_empty");
  ASSERT_TRUE(parsed.room);
  int room = rooms.add(std::move(*parsed.room));
  HeadlessSystem system;
  system.set_surface_size(889, 500);
  testing::RecordingCanvas canvas;
  // The world receives pointers to these parts, so they are declared before it and destroyed after
  // it.
  World w(Services{
      .kinds = &kinds, .sprites = &sprites, .system = &system, .canvas = &canvas, .rooms = &rooms, .save_dir = {}});
  w.start(room);

  firework(w, 100, 50, 60, 65535);
  for (int age = 0; age <= 30; ++age) {
    w.run_frame();
    ASSERT_EQ(canvas.circles.size(), 16u) << "age " << age;
    // Runs from 0 to 1. At age 15 it is 0.5, so spark 0 is at (130, 50) with radius 2.5 and alpha
    // 0.5.
    double t = age / 30.0;
    for (int k = 0; k < 16; ++k) {
      const testing::CircleCall& c = canvas.circles[k];
      EXPECT_NEAR(c.x, 100 + 60 * t * std::cos(k * std::numbers::pi / 8), 1e-9) << age << " " << k;
      // The sine is subtracted because y grows downwards: spark 4 flies straight up and ends at
      // (100, -10).
      EXPECT_NEAR(c.y, 50 - 60 * t * std::sin(k * std::numbers::pi / 8), 1e-9) << age << " " << k;
      EXPECT_DOUBLE_EQ(c.radius, 3 * (1 - t) + 1);
      EXPECT_DOUBLE_EQ(c.alpha, 1 - t);
      EXPECT_EQ(c.colour, 65535);
      EXPECT_FALSE(c.outline);
      EXPECT_EQ(c.space, Space::Room);
    }
  }
  w.run_frame();
  EXPECT_TRUE(canvas.circles.empty()) << "gone after its thirtieth frame";
}

}  // namespace
}  // namespace isles
