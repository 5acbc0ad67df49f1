/*
 * Runs the world frame by frame; with a clock, elapsed time gathers as lag and each frame takes
 * one sixtieth of a second from it.
 */
#include "platform/frame_loop.h"

#include "platform/world.h"

namespace isles {

std::uint64_t FrameLoop::run(World& world) const {
  const double frame_seconds = 1.0 / kFramesPerSecond;
  const std::uint64_t frequency = clock ? clock->ticks_per_second() : 0;
  std::uint64_t last = clock ? clock->ticks() : 0;
  double lag = 0;
  std::uint64_t done = 0;
  while (!world.ended() && done < max_frames) {
    if (pump && !pump()) break;
    if (clock) {
      std::uint64_t now = clock->ticks();
      lag += static_cast<double>(now - last) / frequency;
      last = now;
      // Time beyond the cap is dropped: after a one-second stall 4 frames run, not 60.
      if (lag > kMaxCatchUp * frame_seconds) lag = kMaxCatchUp * frame_seconds;
      if (lag < frame_seconds) {
        // A waiting turn counts no frame but still goes back through pump.
        clock->sleep_ms(1);
        continue;
      }
    }
    ++done;
    if (before_frame) before_frame(done);
    world.run_frame();
    if (clock) lag -= frame_seconds;
    if (after_frame) after_frame(done);
  }
  return done;
}

}  // namespace isles
