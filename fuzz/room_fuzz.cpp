// The room loader: any bytes parse as a room, and that room is entered in the headless game
// (every kind, every room code) and run for a few frames.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/app.h"
#include "app/subsystems.h"
#include "game/globals.h"

namespace {

namespace fs = std::filesystem;
using namespace isles;

constexpr int kFrames = 4;

App& app() {
  static std::unique_ptr<App> the_app = [] {
    std::error_code ec;
    fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    AppOptions o;
    o.headless = true;
    o.seeded = true;
    o.seed = 1;
    o.save_dir = base / ("isles-room-fuzz-" + std::to_string(::getpid()));
    std::string error;
    auto made = App::create(o, &error);
    if (!made) {
      std::fprintf(stderr, "room fuzz: %s\n", error.c_str());
      std::abort();
    }
    return made;
  }();
  return *the_app;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  app();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  App& a = app();
  RoomParseResult parsed = parse_room(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.room");
  if (!parsed.room) return 0;
  // Always the same name, so the input replaces the last one and no game room is replaced.
  parsed.room->name = "rm_fuzz_input";
  const int index = a.rooms().add(std::move(*parsed.room));

  Services s{.kinds = &a.kinds(),
             .sprites = &a.sprites(),
             .sounds = &a.sounds(),
             .fonts = &a.fonts(),
             .audio = &a.audio(),
             .system = &a.system(),
             .canvas = &a.canvas(),
             .rooms = &a.rooms(),
             .save_dir = a.save_dir()};
  {
    World world(s);
    world.set_shared(std::make_unique<Globals>());
    register_all_room_codes(world);
    world.random().seed_with(1);
    world.start(index);
    for (int f = 0; f < kFrames && !world.ended(); ++f) world.run_frame();
  }
  // Nothing of one input may reach the next: sounds, recorded requests.
  a.audio().stop_all();
  a.audio().take_events();
  if (auto* headless = dynamic_cast<HeadlessSystem*>(&a.system())) {
    headless->urls.clear();
    headless->questions.clear();
    headless->answers.clear();
  }
  return 0;
}
