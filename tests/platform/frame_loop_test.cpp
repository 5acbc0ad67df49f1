// The frame loop the game and the runner share: frames back to back for the runner, paced
// at the logical rate by a clock for the game.
#include "platform/frame_loop.h"

#include <vector>

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace isles {
namespace {

using testing::TestWorld;

// Time moves only when the loop sleeps or a test says so, in microseconds.
class FakeClock final : public Clock {
 public:
  std::uint64_t ticks() override { return now; }
  std::uint64_t ticks_per_second() override { return 1'000'000; }
  void sleep_ms(int ms) override {
    now += static_cast<std::uint64_t>(ms) * 1000;
    ++sleeps;
  }
  std::uint64_t now = 5'000'000;  // not at zero: only differences count
  int sleeps = 0;
};

struct LoopWorld {
  LoopWorld() { t.world->start(t.add_room("view 0 0 889 500\n")); }
  World& w() { return *t.world; }
  TestWorld t;
};

TEST(FrameLoop, UnpacedRunsTheFramesAskedWithHooksAroundEach) {
  LoopWorld lw;
  std::vector<std::uint64_t> log;  // frame numbers: the hook's, then the world's after it
  FrameLoop loop;
  loop.max_frames = 5;
  loop.before_frame = [&](std::uint64_t f) {
    log.push_back(f);
    log.push_back(lw.w().frame());
  };
  loop.after_frame = [&](std::uint64_t f) {
    log.push_back(f);
    log.push_back(lw.w().frame());
  };
  std::uint64_t before = lw.w().frame();
  EXPECT_EQ(loop.run(lw.w()), 5u);
  ASSERT_EQ(log.size(), 20u);
  for (std::uint64_t i = 0; i < 5; ++i) {
    EXPECT_EQ(log[4 * i], i + 1);
    EXPECT_EQ(log[4 * i + 1], before + i);  // not yet run
    EXPECT_EQ(log[4 * i + 2], i + 1);
    EXPECT_EQ(log[4 * i + 3], before + i + 1);
  }

  loop.max_frames = 0;
  EXPECT_EQ(loop.run(lw.w()), 0u);
}

TEST(FrameLoop, StopsWhenTheGameEndsOrThePumpSaysSo) {
  LoopWorld lw;
  FrameLoop loop;
  loop.after_frame = [&](std::uint64_t f) {
    if (f == 3) lw.t.system.end_game();
  };
  EXPECT_EQ(loop.run(lw.w()), 3u) << "no limit: runs until the game ends";

  LoopWorld other;
  int pumps = 0;
  FrameLoop closed;
  closed.pump = [&] { return ++pumps < 4; };
  EXPECT_EQ(closed.run(other.w()), 3u) << "the fourth turn's pump closes the window before its frame";
}

TEST(FrameLoop, PacedRunsSixtyFramesASecondAndSleepsBetween) {
  LoopWorld lw;
  FakeClock clock;
  FrameLoop loop;
  loop.clock = &clock;
  const std::uint64_t start = clock.now;
  loop.pump = [&] { return clock.now - start < 2'000'000; };  // two seconds of play
  std::uint64_t frames = loop.run(lw.w());
  EXPECT_GE(frames, 119u);
  EXPECT_LE(frames, 120u);
  EXPECT_GE(clock.sleeps, 1900);  // 1 ms naps while early, never a busy spin
}

TEST(FrameLoop, CatchesUpAtMostFourFramesAfterAStall) {
  LoopWorld lw;
  FakeClock clock;
  FrameLoop loop;
  loop.clock = &clock;
  loop.max_frames = 6;
  bool stalled = false;
  std::vector<int> sleeps_before;  // naps taken before each frame
  loop.pump = [&] {
    if (!stalled && clock.sleeps > 0) {  // once settled, the machine stops for a second
      clock.now += 1'000'000;
      stalled = true;
    }
    return true;
  };
  loop.before_frame = [&](std::uint64_t) { sleeps_before.push_back(clock.sleeps); };
  loop.run(lw.w());
  ASSERT_EQ(sleeps_before.size(), 6u);
  // Four frames at once for the lost second, then back to waiting for the next slot.
  int first = sleeps_before[0];
  EXPECT_EQ(sleeps_before[1], first);
  EXPECT_EQ(sleeps_before[2], first);
  EXPECT_EQ(sleeps_before[3], first);
  EXPECT_GT(sleeps_before[4], first);
}

}  // namespace
}  // namespace isles
