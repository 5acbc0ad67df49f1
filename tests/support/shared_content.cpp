#include "support/shared_content.h"

#include <string>

#include "content/content.h"
#include "platform/sdl/sdl_backend.h"

namespace isles::testing {

namespace {

// The one bank of its type, made by `make` on first use and never freed: the order of static
// destruction at exit is not worth the risk for memory the process gives back anyway.
template <class Bank>
Bank& made_once(void (*make)(Bank&)) {
  static Bank* bank = [make] {
    auto* b = new Bank;
    make(*b);
    return b;
  }();
  return *bank;
}

}  // namespace

SpriteBank& shared_sprites() { return made_once<SpriteBank>(make_sprites); }

SoundBank& shared_sounds() { return made_once<SoundBank>(make_sounds); }

FontBank& shared_fonts() {
  // Faces through SDL_ttf, as the game's own bank opens them.
  static FontBank* bank = [] {
    auto* b = new FontBank(open_ttf_face);
    std::string error;
    load_fonts(*b, &error);
    return b;
  }();
  return *bank;
}

}  // namespace isles::testing
