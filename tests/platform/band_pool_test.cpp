// The drawing threads' pool: every band runs once per run, and everything the bands wrote is
// there when run returns, run after run (a helper that wakes late must not take a band of
// the next run).
#include "platform/sdl/band_pool.h"

#include <vector>

#include <gtest/gtest.h>

namespace isles {
namespace {

TEST(BandPool, EveryBandRunsOnceAndIsDoneWhenRunReturns) {
  for (int threads : {1, 2, 4, 7}) {
    SCOPED_TRACE(threads);
    BandPool pool(threads);
    EXPECT_EQ(pool.threads(), threads);
    std::vector<int> runs;
    for (int round = 0; round < 300; ++round) {
      const int bands = 1 + round % 23;
      runs.assign(static_cast<std::size_t>(bands), 0);
      pool.run(bands, [&](int band) { runs[static_cast<std::size_t>(band)] += round + 1; });
      for (int band = 0; band < bands; ++band)
        ASSERT_EQ(runs[static_cast<std::size_t>(band)], round + 1) << "round " << round << ", band " << band;
    }
    pool.run(0, [&](int) { ADD_FAILURE() << "no bands, no calls"; });
  }
}

}  // namespace
}  // namespace isles
