// The game: a window, the real backends, and the frame loop paced at 60 frames per second.
#include <cstdio>

#include "app/app.h"
#include "platform/frame_loop.h"
#include "platform/sdl/sdl_backend.h"

int main(int, char**) {
  isles::AppOptions options;
  options.headless = false;
  options.surface_w = 1280;
  options.surface_h = 720;
  options.picture_cache_dir = isles::default_picture_cache_dir();
  std::string error;
  auto app = isles::App::create(options, &error);
  if (!app) {
    std::fprintf(stderr, "isles: %s\n", error.c_str());
    return 1;
  }
  isles::World& world = app->world();
  world.start(0);
  isles::FrameLoop loop;
  loop.clock = &isles::system_clock();
  loop.pump = [&app] { return app->pump_events(); };
  loop.run(world);
  return 0;
}
