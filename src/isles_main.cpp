// The game: a window, the real backends, and the frame loop at 60 frames per second.
#include <SDL.h>

#include <cstdio>

#include "app/app.h"

int main(int, char**) {
  isles::AppOptions options;
  options.headless = false;
  options.surface_w = 1280;
  options.surface_h = 720;
  std::string error;
  auto app = isles::App::create(options, &error);
  if (!app) {
    std::fprintf(stderr, "isles: %s\n", error.c_str());
    return 1;
  }
  isles::World& world = app->world();
  world.start(0);
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const double frame_seconds = 1.0 / 60.0;
  Uint64 last = SDL_GetPerformanceCounter();
  double lag = 0;
  while (!world.ended()) {
    if (!app->pump_events()) break;
    Uint64 now = SDL_GetPerformanceCounter();
    lag += static_cast<double>(now - last) / frequency;
    last = now;
    // A fixed logical rate: catch up after a stall, but never spiral (at most 4 frames).
    if (lag > 4 * frame_seconds) lag = 4 * frame_seconds;
    if (lag < frame_seconds) {
      SDL_Delay(1);
      continue;
    }
    world.run_frame();
    lag -= frame_seconds;
  }
  return 0;
}
