// Frame cost of the generated dense level (sim/bench.h): logic only and drawn in software at
// 889 x 500, in a 4,000 px and a 40,000 px room of the same density, so the report shows both
// the speed and that the cost follows the cube's neighbourhood, not the room's length.
// `isles-sim --bench` prints the same figures as multiples of real time.
#include <cstdio>

#include <benchmark/benchmark.h>

#include "sim/bench.h"

namespace {

void run(benchmark::State& state, bool drawn) {
  std::string error;
  auto game = isles::BenchGame::create(static_cast<double>(state.range(0)), drawn, &error);
  if (!game) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 30; ++i) game->frame();
  for (auto _ : state) game->frame();
  state.counters["instances"] = static_cast<double>(game->instances());
  // Frames a second as a multiple of the game's 60.
  state.counters["x_real_time"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_DenseLogic(benchmark::State& state) { run(state, false); }
void BM_DenseDrawn(benchmark::State& state) { run(state, true); }

BENCHMARK(BM_DenseLogic)->Arg(4000)->Arg(40000)->Unit(benchmark::kMicrosecond);
// Timed by the clock on the wall: the canvas's blits share the frame with threads of its own,
// whose time the drawing thread's CPU time leaves out.
BENCHMARK(BM_DenseDrawn)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
