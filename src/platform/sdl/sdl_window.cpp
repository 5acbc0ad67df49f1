#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace isles {

namespace {

// One pump never takes more than this many events, so a flood cannot stall a frame; the
// rest wait for the next frame.
constexpr int kMaxEventsPerPump = 4096;

// Textures made ahead: at most this long in one pump (a step is never cut), and at most one
// pump in this time, since the frame loop may pump many times while it waits for a frame. A
// large picture is made a band of about this many pixels a step (the level's backdrop, 512 ×
// 1200, in ten), so its making spreads over a few frames instead of filling one.
constexpr double kAheadSecondsPerPump = 0.003;
constexpr double kAheadEverySeconds = 0.012;
constexpr long kAheadPixelsPerStep = 65536;

}  // namespace

// A software OpenGL driver compiles a program for each drawing state the first time it is
// used (texture format, whether a texture's sides are powers of two, the primitive...): tens
// of milliseconds each under load, enough to make the first frames of a level late. So each
// state the canvas uses on such a renderer is drawn once, into one pixel, which the next
// frame's clear wipes. That takes about 100 ms in all, so it is not done before the first
// frame but a draw at a time in the spare time of the frames after it (the start-up room
// lasts about two seconds; the whole takes a few dozen frames). The driver also keeps the
// programs on disk, so later launches pay less.
class StateWarmer {
 public:
  // Nothing to do on a renderer that is not OpenGL's (SDL's own software renderer).
  explicit StateWarmer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) next_ = kSteps;
  }
  ~StateWarmer() {
    if (texture_) SDL_DestroyTexture(texture_);
  }
  StateWarmer(const StateWarmer&) = delete;
  StateWarmer& operator=(const StateWarmer&) = delete;

  bool done() const { return next_ >= kSteps; }

  // Draws the next state and hands it to the driver, which compiles its program now.
  void step() {
    if (done()) return;
    const int k = next_++;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (k < kTextureSteps)
      texture_step(k / kDrawsPerTexture, k % kDrawsPerTexture);
    else
      shape_step(k - kTextureSteps);
    SDL_RenderFlush(renderer_);  // the draw reaches the driver while its texture lives
    if (k < kTextureSteps && k % kDrawsPerTexture == kDrawsPerTexture - 1 && texture_) {
      SDL_DestroyTexture(texture_);
      texture_ = nullptr;
    }
  }

 private:
  // Sprites are ARGB8888, text lines ABGR8888; every texture is blended and filtered. Each
  // is drawn plain and tinted and faded, straight, turned and as triangles.
  static constexpr std::array<Uint32, 2> kFormats = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888};
  static constexpr std::array<std::array<int, 2>, 4> kSides = {{{2, 2}, {3, 2}, {2, 3}, {3, 3}}};
  static constexpr int kDrawsPerTexture = 6;
  static constexpr int kTextureSteps = int(kFormats.size() * kSides.size()) * kDrawsPerTexture;
  static constexpr int kShapeSteps = 4;  // rectangles, line loops, lines, triangle fans
  static constexpr int kSteps = kTextureSteps + kShapeSteps;

  void texture_step(int texture, int draw) {
    const SDL_FRect dot{0, 0, 1, 1};
    if (draw == 0) {
      const auto& side = kSides[texture % kSides.size()];
      const std::array<std::uint32_t, 9> white = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
      texture_ =
          SDL_CreateTexture(renderer_, kFormats[texture / kSides.size()], SDL_TEXTUREACCESS_STATIC, side[0], side[1]);
      if (!texture_) return;
      SDL_UpdateTexture(texture_, nullptr, white.data(), side[0] * 4);
      SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }
    if (!texture_) return;
    const Uint8 mod = draw < 3 ? 255 : 128;
    SDL_SetTextureColorMod(texture_, mod, 255, mod);
    SDL_SetTextureAlphaMod(texture_, mod);
    switch (draw % 3) {
      case 0: SDL_RenderCopyF(renderer_, texture_, nullptr, &dot); break;
      case 1: SDL_RenderCopyExF(renderer_, texture_, nullptr, &dot, 30, nullptr, SDL_FLIP_HORIZONTAL); break;
      default: {
        const int corners[6] = {0, 1, 2, 0, 2, 3};
        SDL_Vertex quad[4] = {{{0, 0}, {255, 255, 255, mod}, {0, 0}},
                              {{1, 0}, {255, 255, 255, mod}, {1, 0}},
                              {{1, 1}, {255, 255, 255, mod}, {1, 1}},
                              {{0, 1}, {255, 255, 255, mod}, {0, 1}}};
        SDL_RenderGeometry(renderer_, texture_, quad, 4, corners, 6);
      }
    }
  }

  void shape_step(int shape) {
    const SDL_FRect dot{0, 0, 1, 1};
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 128);
    switch (shape) {
      case 0: SDL_RenderFillRectF(renderer_, &dot); break;
      case 1: {
        const SDL_FPoint loop[3] = {{0, 0}, {1, 0}, {1, 1}};
        SDL_RenderDrawLinesF(renderer_, loop, 3);
        break;
      }
      case 2: SDL_RenderDrawLineF(renderer_, 0, 0, 1, 1); break;
      default: {
        const SDL_Vertex fan[3] = {{{0, 0}, {255, 255, 255, 128}, {0, 0}},
                                   {{1, 0}, {255, 255, 255, 128}, {0, 0}},
                                   {{1, 1}, {255, 255, 255, 128}, {0, 0}}};
        SDL_RenderGeometry(renderer_, nullptr, fan, 3, nullptr, 0);
      }
    }
  }

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int next_ = 0;
};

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
  window->warmer_ = std::make_unique<StateWarmer>(window->renderer_);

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
  warmer_.reset();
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

void SdlWindow::make_text_ahead(const std::vector<std::pair<int, std::string>>& lines) {
  ahead_at_ = SDL_GetPerformanceCounter();
  text_ahead_.insert(text_ahead_.end(), lines.begin(), lines.end());
}

void SdlWindow::make_some_ahead() {
  // The drawing states wait for the first frame to be shown: it draws only a few of them.
  const bool warming = warmer_ && !warmer_->done() && canvas_->frames_begun() > 0;
  if (ahead_.empty() && text_ahead_.empty() && !warming) return;
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  if (static_cast<double>(now - ahead_at_) < kAheadEverySeconds * per_second) return;
  ahead_at_ = now;
  const auto until = now + static_cast<std::uint64_t>(kAheadSecondsPerPump * per_second);
  if (warming) {
    while (!warmer_->done() && SDL_GetPerformanceCounter() < until) warmer_->step();
    if (warmer_->done()) warmer_.reset();
  }
  while (!ahead_.empty() && SDL_GetPerformanceCounter() < until) {
    auto [sprite, frame] = ahead_.front();
    const Sprite* s = ahead_bank_->get(sprite);
    if (!s || canvas_->make_texture_ahead(*s, frame, kAheadPixelsPerStep)) ahead_.pop_front();
  }
  while (ahead_.empty() && !text_ahead_.empty() && SDL_GetPerformanceCounter() < until) {
    canvas_->make_text_ahead(text_ahead_.front().first, text_ahead_.front().second);
    text_ahead_.pop_front();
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
