// The built levels, logic only: frames a second of a level played by its checked-in script
// (the "realtime" counter is how many times faster than the game's 60 frames a second), and
// the cost of entering a level room (the room's load and every placed instance's creation).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/app.h"
#include "frontend/level_table.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "sim/input_script.h"

namespace {

struct BuiltLevel {
  std::string room;
  int id;
};

// Every level of the level table whose room is built (its finishing script stands in levels/).
const std::vector<BuiltLevel>& built_levels() {
  static const std::vector<BuiltLevel> levels = [] {
    std::vector<BuiltLevel> out;
    for (const isles::LevelRow& row : isles::level_table())
      if (row.has_card() && std::filesystem::exists(std::filesystem::path(ISLES_SOURCE_DIR) / "levels" /
                                                    (std::string(row.room) + ".input")))
        out.push_back({std::string(row.room), row.id});
    return out;
  }();
  return levels;
}

std::unique_ptr<isles::App> make_app() {
  isles::AppOptions ao;
  ao.surface_w = 889;
  ao.surface_h = 500;
  ao.save_dir = std::filesystem::temp_directory_path() / "isles-level-bench";
  std::string error;
  return isles::App::create(ao, &error);
}

void enter(isles::App& app, const BuiltLevel& level) {
  isles::Globals& g = isles::globals(app.world());
  g.editor.leveleditortest = 2;
  g.level.estoyaqui = level.id;
  app.world().start(app.rooms().index_of(level.room));
}

void BM_LevelPlay(benchmark::State& state) {
  const BuiltLevel& level = built_levels()[static_cast<std::size_t>(state.range(0))];
  auto app = make_app();
  if (!app || app->rooms().index_of(level.room) < 0) return state.SkipWithError("no game");
  std::filesystem::path script = std::filesystem::path(ISLES_SOURCE_DIR) / "levels" / (level.room + ".input");
  isles::World& w = app->world();
  std::optional<isles::ScriptPlayer> player;
  std::uint64_t frame = 0;
  auto restart = [&] {
    enter(*app, level);
    player.emplace(isles::load_input_script(script));
    frame = 0;
  };
  restart();
  for (auto _ : state) {
    player->apply(++frame, w, nullptr);
    w.run_frame();
    if (w.exists(isles::kinds::obj_gg)) {
      state.PauseTiming();
      restart();
      state.ResumeTiming();
    }
  }
  state.counters["realtime"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60, benchmark::Counter::kIsRate);
  state.SetLabel(level.room);
}
BENCHMARK(BM_LevelPlay)->DenseRange(0, static_cast<int>(built_levels().size()) - 1)->Unit(benchmark::kMicrosecond);

void BM_LevelLoad(benchmark::State& state) {
  const BuiltLevel& level = built_levels()[static_cast<std::size_t>(state.range(0))];
  auto app = make_app();
  if (!app || app->rooms().index_of(level.room) < 0) return state.SkipWithError("no game");
  for (auto _ : state) enter(*app, level);
  state.SetLabel(level.room);
}
BENCHMARK(BM_LevelLoad)->DenseRange(0, static_cast<int>(built_levels().size()) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
