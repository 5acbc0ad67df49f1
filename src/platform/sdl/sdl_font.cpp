// Font faces through SDL_ttf.
#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>

#include "platform/sdl/sdl_backend.h"

namespace isles {

namespace {

// SDL_ttf is process-wide; every open face holds one reference, so the library stays up
// while any face lives, whichever bank holds it.
std::mutex ttf_mutex;
int ttf_users = 0;
bool ttf_started = false;

// True when the library is up; the caller then holds a reference to give back.
bool acquire_ttf() {
  std::lock_guard lock(ttf_mutex);
  if (ttf_users == 0) ttf_started = TTF_Init() == 0;
  if (!ttf_started) return false;
  ++ttf_users;
  return true;
}

void release_ttf() {
  std::lock_guard lock(ttf_mutex);
  if (--ttf_users == 0) {
    TTF_Quit();
    ttf_started = false;
  }
}

class TtfFace final : public FontFace {
 public:
  explicit TtfFace(TTF_Font* font)
      : font_(font), line_skip_(std::max(TTF_FontLineSkip(font), TTF_FontHeight(font))) {}
  ~TtfFace() override {
    TTF_CloseFont(font_);  // the face closes before the library may go
    release_ttf();
  }
  TtfFace(const TtfFace&) = delete;
  TtfFace& operator=(const TtfFace&) = delete;

  int line_width(const std::string& line) const override {
    int w = 0;
    int h = 0;
    return TTF_SizeUTF8(font_, line.c_str(), &w, &h) == 0 ? w : 0;
  }
  int line_skip() const override { return line_skip_; }
  void* native() const override { return font_; }

 private:
  TTF_Font* font_;
  int line_skip_;
};

}  // namespace

std::unique_ptr<FontFace> open_ttf_face(const std::string& path, int pixel_size, std::string* error) {
  if (!acquire_ttf()) {
    if (error) *error = std::string("the font library did not start: ") + TTF_GetError();
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixel_size);
  if (!font) {
    if (error) *error = std::string("cannot open: ") + TTF_GetError();
    release_ttf();
    return nullptr;
  }
  return std::make_unique<TtfFace>(font);
}

}  // namespace isles
