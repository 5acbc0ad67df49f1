#pragma once
// The operating system's services as SDL offers them for one window: full screen, the
// drawing surface's size, the mouse cursor, web pages and yes/no questions.
#include <SDL.h>

#include <string>
#include <unordered_map>

#include "platform/image.h"
#include "platform/system.h"

namespace isles {

class SdlSystem final : public System {
 public:
  SdlSystem(SDL_Window* window, SDL_Renderer* renderer);
  ~SdlSystem() override;
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  // The pictures sprite cursors come from; the window calls it after every upload, since
  // new pictures make the cached cursors stale.
  void set_sprites(const SpriteBank* sprites);

  void set_fullscreen(bool on) override;
  bool fullscreen() const override;
  void set_surface_size(int w, int h) override;
  int surface_width() const override;
  int surface_height() const override;
  void set_cursor(CursorKind kind, int sprite) override;
  CursorKind cursor() const override { return cursor_; }
  int cursor_sprite() const override { return cursor_sprite_; }
  void open_url(const std::string& url) override;
  bool ask_yes_no(const std::string& question) override;

  // Only web addresses reach the browser: no files, no other programs' schemes.
  static bool is_web_address(const std::string& url);

 private:
  SDL_Cursor* sprite_cursor(int sprite);
  void apply_cursor();
  void free_cursors();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  const SpriteBank* sprites_ = nullptr;
  std::unordered_map<int, SDL_Cursor*> cursors_;  // by sprite; null when it cannot be made
  CursorKind cursor_ = CursorKind::Default;
  int cursor_sprite_ = -1;
  // The drawing surface: the picture's size in pixels, scaled (letterboxed) to whatever size
  // the player gives the window. 0 until the game sets one: the window's own size.
  int logical_w_ = 0, logical_h_ = 0;
};

}  // namespace isles
