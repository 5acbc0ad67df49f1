#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace isles {

namespace {

// One pump never takes more than this many events, so a flood cannot stall a frame; the
// rest wait for the next frame.
constexpr int kMaxEventsPerPump = 4096;

// Textures made ahead: at most this long in one pump (a picture is never cut), and at most one
// pump in this time, since the frame loop may pump many times while it waits for a frame.
constexpr double kAheadSecondsPerPump = 0.003;
constexpr double kAheadEverySeconds = 0.012;

// A software OpenGL driver compiles a program for each drawing state the first time it is
// used (texture format, whether a texture's sides are powers of two, the primitive...): tens
// of milliseconds each under load, enough to make the first frames of a level late. So each
// state the canvas uses on such a renderer is drawn once, into one pixel, before the first
// frame (which clears the picture). The driver also keeps the programs on disk, so later
// launches pay less.
void warm_drawing_states(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return;
  // Sprites are ARGB8888, text lines ABGR8888; every texture is blended and filtered.
  constexpr std::array<Uint32, 2> kFormats = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888};
  constexpr std::array<std::array<int, 2>, 4> kSides = {{{2, 2}, {3, 2}, {2, 3}, {3, 3}}};
  const std::array<std::uint32_t, 9> white = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
  const int corners[6] = {0, 1, 2, 0, 2, 3};
  const SDL_FRect dot{0, 0, 1, 1};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (Uint32 format : kFormats)
    for (const auto& side : kSides) {
      SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, side[0], side[1]);
      if (!t) continue;
      SDL_UpdateTexture(t, nullptr, white.data(), side[0] * 4);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      for (Uint8 mod : {Uint8{255}, Uint8{128}}) {  // plain, and tinted and faded
        SDL_SetTextureColorMod(t, mod, 255, mod);
        SDL_SetTextureAlphaMod(t, mod);
        SDL_RenderCopyF(renderer, t, nullptr, &dot);
        SDL_RenderCopyExF(renderer, t, nullptr, &dot, 30, nullptr, SDL_FLIP_HORIZONTAL);
        SDL_Vertex quad[4] = {{{0, 0}, {255, 255, 255, mod}, {0, 0}},
                              {{1, 0}, {255, 255, 255, mod}, {1, 0}},
                              {{1, 1}, {255, 255, 255, mod}, {1, 1}},
                              {{0, 1}, {255, 255, 255, mod}, {0, 1}}};
        SDL_RenderGeometry(renderer, t, quad, 4, corners, 6);
      }
      SDL_RenderFlush(renderer);  // the draws reach the driver while the texture lives
      SDL_DestroyTexture(t);
    }
  // Shapes: rectangles, line loops and lines, triangle fans.
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 128);
  SDL_RenderFillRectF(renderer, &dot);
  const SDL_FPoint loop[3] = {{0, 0}, {1, 0}, {1, 1}};
  SDL_RenderDrawLinesF(renderer, loop, 3);
  SDL_RenderDrawLineF(renderer, 0, 0, 1, 1);
  const SDL_Vertex fan[3] = {{{0, 0}, {255, 255, 255, 128}, {0, 0}},
                             {{1, 0}, {255, 255, 255, 128}, {0, 0}},
                             {{1, 1}, {255, 255, 255, 128}, {0, 0}}};
  SDL_RenderGeometry(renderer, nullptr, fan, 3, nullptr, 0);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderFlush(renderer);
}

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
  warm_drawing_states(window->renderer_);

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

void SdlWindow::make_ahead(const SpriteBank& bank, const std::vector<std::pair<int, int>>& frames) {
  if (ahead_bank_ != &bank) ahead_.clear();
  ahead_bank_ = &bank;
  ahead_at_ = SDL_GetPerformanceCounter();  // the pump that names them has done enough
  ahead_.insert(ahead_.end(), frames.begin(), frames.end());
}

void SdlWindow::make_some_ahead() {
  if (ahead_.empty()) return;
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  if (static_cast<double>(now - ahead_at_) < kAheadEverySeconds * per_second) return;
  ahead_at_ = now;
  const auto until = now + static_cast<std::uint64_t>(kAheadSecondsPerPump * per_second);
  while (!ahead_.empty() && SDL_GetPerformanceCounter() < until) {
    auto [sprite, frame] = ahead_.front();
    ahead_.pop_front();
    if (const Sprite* s = ahead_bank_->get(sprite)) canvas_->make_texture_ahead(*s, frame);
  }
}

void SdlWindow::pump(InputState& input) {
  make_some_ahead();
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
