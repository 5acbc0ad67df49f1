#include "platform/sdl/sdl_window.h"

#include <algorithm>

namespace isles {

namespace {

// One pump never takes more than this many events, so a flood cannot stall a frame; the
// rest wait for the next frame.
constexpr int kMaxEventsPerPump = 4096;

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int w, int h, const FontBank& fonts,
                                           std::string* error) {
  auto fail = [&](const std::string& what) -> std::unique_ptr<SdlWindow> {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  // Touches count through the finger events; a mouse must not pose as a finger.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

  std::unique_ptr<SdlWindow> window(new SdlWindow());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
  window->video_started_ = true;

  w = std::clamp(w, 1, 16384);
  h = std::clamp(h, 1, 16384);
  window->window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
  if (!window->window_) return fail("cannot open the window");

  window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!window->renderer_)  // no graphics driver: still playable, drawn by the processor
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!window->renderer_) return fail("cannot make a renderer");

  window->canvas_ = std::make_unique<SdlCanvas>(window->renderer_, fonts);
  window->system_ = std::make_unique<SdlSystem>(window->window_, window->renderer_);
  SdlSystem* system = window->system_.get();
  window->canvas_->set_upload_listener([system](const SpriteBank& bank) { system->set_sprites(&bank); });
  SDL_StartTextInput();
  return window;
}

SdlWindow::~SdlWindow() {
  // Textures and cursors go before the renderer and window they belong to.
  canvas_.reset();
  system_.reset();
  if (video_started_) SDL_StopTextInput();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::pump(InputState& input) {
  SDL_Event event;
  for (int n = 0; n < kMaxEventsPerPump && SDL_PollEvent(&event); ++n) {
    // Touches come normalised; the surface (not the window) is what positions are in.
    input_.handle(event, system_->surface_width(), system_->surface_height(), input);
  }
}

}  // namespace isles

namespace isles {

std::unique_ptr<GameWindow> open_game_window(const std::string& title, int w, int h, const FontBank& fonts,
                                             std::string* error) {
  return SdlWindow::open(title, w, h, fonts, error);
}

}  // namespace isles
