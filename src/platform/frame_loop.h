#pragma once
// The one fixed-step frame loop that the game and the headless runner share. The game paces
// it at the logical rate by a clock; the runner runs it back to back for a number of frames.
#include <cstdint>
#include <functional>
#include <limits>

namespace isles {

class World;

// Rooms run at this many frames per second, whatever the display does.
inline constexpr int kFramesPerSecond = 60;

// A monotonic clock and a sleep, as the operating system gives them.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t ticks() = 0;  // never goes back
  virtual std::uint64_t ticks_per_second() = 0;
  virtual void sleep_ms(int ms) = 0;
};

struct FrameLoop {
  static constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();
  // After a stall the loop catches up at most this many frames, so it never spirals.
  static constexpr int kMaxCatchUp = 4;

  // Null: frames back to back. Otherwise frames are paced at kFramesPerSecond by it.
  Clock* clock = nullptr;
  std::uint64_t max_frames = kNoLimit;
  // Each turn of the loop, before the clock is read; false stops the loop (the window
  // was closed).
  std::function<bool()> pump;
  // Around each frame, with its number counted from 1.
  std::function<void(std::uint64_t frame)> before_frame;
  std::function<void(std::uint64_t frame)> after_frame;

  // Runs until the game ends, `pump` says stop or `max_frames` have run; returns the
  // frames run.
  std::uint64_t run(World& world) const;
};

}  // namespace isles
