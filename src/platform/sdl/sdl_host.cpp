// Where the program and its save area are, and the clock that paces the game, from SDL.
#include <SDL.h>

#include "platform/sdl/sdl_backend.h"

namespace isles {

namespace {

// SDL hands out these paths in memory of its own.
std::filesystem::path take_sdl_path(char* path) {
  if (!path) return {};
  std::filesystem::path p(path);
  SDL_free(path);
  return p;
}

class SdlClock final : public Clock {
 public:
  std::uint64_t ticks() override { return SDL_GetPerformanceCounter(); }
  std::uint64_t ticks_per_second() override { return SDL_GetPerformanceFrequency(); }
  void sleep_ms(int ms) override { SDL_Delay(ms < 0 ? 0 : static_cast<Uint32>(ms)); }
};

}  // namespace

std::filesystem::path program_dir() { return take_sdl_path(SDL_GetBasePath()); }

std::filesystem::path user_save_dir(const std::string& organisation, const std::string& game) {
  return take_sdl_path(SDL_GetPrefPath(organisation.c_str(), game.c_str()));
}

Clock& system_clock() {
  static SdlClock clock;
  return clock;
}

}  // namespace isles
