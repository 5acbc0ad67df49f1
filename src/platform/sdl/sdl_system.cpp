#include "platform/sdl/sdl_system.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace isles {

namespace {

// Window sizes outside this range are mistakes in settings, not wishes.
constexpr int kMaxWindowSide = 16384;

bool starts_with_nocase(const std::string& s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

SdlSystem::SdlSystem(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

SdlSystem::~SdlSystem() {
  SDL_SetCursor(SDL_GetDefaultCursor());  // never leave SDL holding a freed cursor
  free_cursors();
}

void SdlSystem::free_cursors() {
  for (auto& [sprite, cursor] : cursors_)
    if (cursor) SDL_FreeCursor(cursor);
  cursors_.clear();
}

void SdlSystem::set_sprites(const SpriteBank* sprites) {
  sprites_ = sprites;
  SDL_SetCursor(SDL_GetDefaultCursor());
  free_cursors();
  apply_cursor();
}

// --- Window ------------------------------------------------------------------------------

void SdlSystem::set_fullscreen(bool on) {
  if (on == fullscreen()) return;  // asked every frame by some rooms; avoid mode flicker
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlSystem::fullscreen() const {
  Uint32 flags = SDL_GetWindowFlags(window_);
  return (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

// The drawing surface is the picture's resolution, not the window: the window keeps the
// size the player gave it and the picture is scaled into it, so a 1920 x 1080 surface never
// pushes a window past the screen. SDL maps pointer events to the surface for us.
void SdlSystem::set_surface_size(int w, int h) {
  w = std::clamp(w, 1, kMaxWindowSide);
  h = std::clamp(h, 1, kMaxWindowSide);
  if (w == logical_w_ && h == logical_h_) return;
  if (SDL_RenderSetLogicalSize(renderer_, w, h) != 0) return;
  logical_w_ = w;
  logical_h_ = h;
}

int SdlSystem::surface_width() const {
  if (logical_w_ > 0) return logical_w_;
  int w = 0;
  SDL_GetWindowSize(window_, &w, nullptr);
  return w;
}

int SdlSystem::surface_height() const {
  if (logical_h_ > 0) return logical_h_;
  int h = 0;
  SDL_GetWindowSize(window_, nullptr, &h);
  return h;
}

// --- Cursor ------------------------------------------------------------------------------

SDL_Cursor* SdlSystem::sprite_cursor(int sprite) {
  auto found = cursors_.find(sprite);
  if (found != cursors_.end()) return found->second;

  SDL_Cursor* cursor = nullptr;
  const Sprite* s = sprites_ ? sprites_->get(sprite) : nullptr;
  Image scratch;
  const Image* pixels = s ? sprites_->pixels(sprite, 0, scratch) : nullptr;
  if (pixels) {
    const Image& image = *pixels;
    bool valid = image.width > 0 && image.height > 0;
    // SDL copies the pixels into the cursor, so the surface can borrow them.
    SDL_Surface* surface =
        valid ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                   image.height, 32, image.width * 4, SDL_PIXELFORMAT_ABGR8888)
              : nullptr;
    if (surface) {
      auto hot = [](double origin, int side) {
        if (!std::isfinite(origin)) return 0;
        return static_cast<int>(std::clamp(std::lround(origin), 0L, static_cast<long>(side - 1)));
      };
      cursor = SDL_CreateColorCursor(surface, hot(s->xorigin, image.width), hot(s->yorigin, image.height));
      SDL_FreeSurface(surface);
    }
  }
  cursors_.emplace(sprite, cursor);
  return cursor;
}

void SdlSystem::apply_cursor() {
  if (cursor_ == CursorKind::Hidden) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  SDL_Cursor* cursor = cursor_ == CursorKind::Sprite ? sprite_cursor(cursor_sprite_) : nullptr;
  SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());  // a bad sprite shows the default
  SDL_ShowCursor(SDL_ENABLE);
}

void SdlSystem::set_cursor(CursorKind kind, int sprite) {
  if (kind == cursor_ && sprite == cursor_sprite_) return;
  cursor_ = kind;
  cursor_sprite_ = sprite;
  apply_cursor();
}

// --- Browser and dialogs -----------------------------------------------------------------

bool SdlSystem::is_web_address(const std::string& url) {
  std::size_t scheme = starts_with_nocase(url, "https://") ? 8 : starts_with_nocase(url, "http://") ? 7 : 0;
  if (scheme == 0 || url.size() == scheme) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F || c == ' ';
  });
}

void SdlSystem::open_url(const std::string& url) {
  if (!is_web_address(url)) return;
  if (SDL_OpenURL(url.c_str()) != 0) SDL_Log("cannot open %s: %s", url.c_str(), SDL_GetError());
}

bool SdlSystem::ask_yes_no(const std::string& question) {
  enum { kNo = 0, kYes = 1 };
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "No"},
  };
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  box.window = window_;
  box.title = SDL_GetWindowTitle(window_);
  box.message = question.c_str();
  box.numbuttons = 2;
  box.buttons = buttons;
  int pressed = kNo;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) return false;  // no dialog: the safe answer
  return pressed == kYes;
}

}  // namespace isles
