/*
 * Draws a ring of sparks that widens, shrinks and fades with the effect's age.
 */
#include "game/firework.h"

#include <memory>

#include "platform/canvas.h"
#include "platform/math.h"
#include "platform/world.h"

namespace isles {

namespace {

constexpr int kLife = 30;    // frames
constexpr int kSparks = 16;  // one every 22.5 degrees

class Firework final : public WorldEffect {
 public:
  Firework(double x, double y, double size, Colour colour) : x_(x), y_(y), size_(size), colour_(colour) {}

  bool frame(Canvas& canvas, bool drawing) override {
    if (drawing) {
      double t = age_ / static_cast<double>(kLife);
      for (int k = 0; k < kSparks; ++k) {
        double dir = k * (360.0 / kSparks);
        double r = size_ * t;
        // At age 15 with size 100, t is 0.5: the ring is 50 pixels out, each spark has radius 2.5
        // and opacity 0.5.
        canvas.circle(x_ + lengthdir_x(r, dir), y_ + lengthdir_y(r, dir), 3 * (1 - t) + 1, colour_, 1 - t, false);
      }
    }
    // Ageing goes on when drawing is off, so the burst lasts equally many frames either way.
    ++age_;
    return age_ <= kLife;
  }

 private:
  double x_, y_, size_;
  Colour colour_;
  int age_ = 0;
};

}  // namespace

void firework(World& w, double x, double y, double size, Colour colour) {
  w.add_effect(std::make_unique<Firework>(x, y, size, colour));
}

}  // namespace isles
