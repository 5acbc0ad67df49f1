#include "sim/bench.h"

#include "platform/random.h"

namespace isles {

RoomDef make_bench_room(double length, unsigned seed) {
  RoomDef room;
  room.name = "bench_" + std::to_string(static_cast<long long>(length));
  room.width = length;
  room.height = 1000;
  room.view_w = 889;
  room.view_h = 500;
  room.view_y = 500;
  Random rng(seed);
  int count = static_cast<int>(length / 2);
  // The floor the runner stands on, then the rest scattered above it.
  int placed = 0;
  for (double x = 0; x < length && placed < count; x += 50, ++placed)
    room.instances.push_back({"fixture_block", x, 950, {}, 0});
  while (placed < count) {
    double x = std::floor(rng.real(length / 50)) * 50;
    double y = std::floor(rng.real(16)) * 50;  // rows 0..750, clear of the runner's lane
    bool spike = rng.whole(2) == 0;
    room.instances.push_back({spike ? "fixture_spike" : "fixture_block", x, y, {}, 0});
    ++placed;
  }
  room.instances.push_back({"fixture_runner", 100, 930, {}, 0});
  return room;
}

}  // namespace isles
