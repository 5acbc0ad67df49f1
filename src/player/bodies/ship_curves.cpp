#include "player/bodies/ship_curves.h"

#include <span>

#include "game/field_access.h"
#include "platform/instance.h"
#include "platform/math.h"

namespace isles {

namespace {

constexpr double kLimit = 25;

// A row applies when the speed lies beyond `bound` on the row's side; the first that applies
// adds `add`.
struct Row {
  double bound, add;
};

// clang-format off
// Climb steps, tested "above bound" from the slowest climb on.
constexpr Row kClimb[] = {{-4, -1}, {-8, -1.025}, {-12, -1.05}, {-16, -1.075}, {-20, -1.1}, {-25, -1.125}};
// Braking of a fall, tested "above bound" from the fastest fall on.
constexpr Row kBrakeFall[] = {{25, -0.9}, {20, -0.95}, {16, -1}, {12, -1.1}, {10, -1.2}, {8, -1.3}};
// Sink steps, tested "below bound".
constexpr Row kSink[] = {{4, 0.2}, {8, 0.26}, {12, 0.32}, {16, 0.38}, {20, 0.44}, {25, 0.5}};
// Braking of a climb, tested "below bound".
constexpr Row kBrakeClimb[] = {{-25, 0.9}, {-20, 0.95}, {-16, 1}, {-12, 1.1}, {-10, 1.2}, {-8, 1.3}};
// clang-format on

// +1 tests "above", -1 "below".
bool beyond(double v, double bound, int side) { return side > 0 ? approx_gt(v, bound) : approx_lt(v, bound); }

// The first row that applies; false when none does.
bool apply_first(std::span<const Row> rows, int side, double& v) {
  for (const Row& r : rows)
    if (beyond(v, r.bound, side)) {
      v += r.add;
      return true;
    }
  return false;
}

// Runs the two stages on `gravedad`; `toward` is -1 for the climb, +1 for the sink.
void run_curve(Instance& self, int toward) {
  if (approx_eq(read_number(self, "dale"), 0)) return;
  double v = read_number(self, "gravedad");
  // Stage 1: a step toward the limit; past it, set back to it; at it, unchanged.
  const double limit = toward * kLimit;
  if (!apply_first(toward < 0 ? kClimb : kSink, -toward, v) && beyond(v, limit, toward)) v = limit;
  // Stage 2 reads stage 1's result.
  apply_first(toward < 0 ? kBrakeFall : kBrakeClimb, -toward, v);
  write_number(self, "gravedad", v);
}

}  // namespace

void Nave_Sube(Instance& self) { run_curve(self, -1); }
void Nave_Baja(Instance& self) { run_curve(self, +1); }

}  // namespace isles
