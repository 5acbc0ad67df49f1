// Frame cost of a generated long room, logic only: shows that the cost per frame follows
// the awake neighbourhood of the runner, not the room's length.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "game/kind_table.h"
#include "sim/bench.h"
#include "sim/fixture_kinds.h"

namespace {

void BM_FrameLogic(benchmark::State& state) {
  isles::AppOptions ao;
  ao.make_content = false;
  ao.seeded = true;
  ao.extra_kinds = isles::fixture::fixture_kinds(isles::kinds::obj_player);
  ao.save_dir = std::filesystem::temp_directory_path() / "isles-bench";
  std::string error;
  auto app = isles::App::create(ao, &error);
  int room = app->rooms().add(isles::make_bench_room(static_cast<double>(state.range(0))));
  isles::World& w = app->world();
  w.start(room);
  for (int i = 0; i < 30; ++i) w.run_frame();
  for (auto _ : state) w.run_frame();
  state.counters["objects"] = static_cast<double>(state.range(0)) / 2;
}
BENCHMARK(BM_FrameLogic)->Arg(4000)->Arg(40000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
