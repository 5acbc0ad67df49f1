#pragma once
// The game's window: a resizable SDL window with a renderer, the canvas drawing on it, the
// system services tied to it and the event pump. The canvas maps the view to whatever size
// the window has, so resizing needs nothing from the game.
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_system.h"

namespace isles {

class FontBank;
class StateWarmer;

class SdlWindow final : public GameWindow {
 public:
  // Null (with a message) when there is no display or SDL cannot make a renderer.
  static std::unique_ptr<SdlWindow> open(const std::string& title, int w, int h, const FontBank& fonts,
                                         std::string* error);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  Canvas& canvas() override { return *canvas_; }
  System& system() override { return *system_; }
  // Sprite cursors come from the bank last uploaded to the canvas.

  // Moves every pending SDL event into the input state.
  void pump(InputState& input) override;
  void make_ahead(const SpriteBank& bank, const std::vector<std::pair<int, int>>& frames) override;
  void make_text_ahead(const std::vector<std::pair<int, std::string>>& lines) override;

  SDL_Window* native() const { return window_; }

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<SdlSystem> system_;
  SdlInputPump input_;
  bool video_started_ = false;
  // Drawing states not yet drawn once (null when all are), frames (sprite, frame) and lines
  // of text (font, line) whose textures are made ahead, and when the pumps last did some.
  void make_some_ahead();
  std::unique_ptr<StateWarmer> warmer_;
  const SpriteBank* ahead_bank_ = nullptr;
  std::deque<std::pair<int, int>> ahead_;
  std::deque<std::pair<int, std::string>> text_ahead_;
  std::uint64_t ahead_at_ = 0;
};

}  // namespace isles
