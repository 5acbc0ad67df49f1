#pragma once
// SDL events turned into the game's InputState. Kept apart from the window so the mapping
// can be fed hand-made events and checked without a display.
#include <SDL.h>

#include <array>

#include "platform/input.h"

namespace isles {

// The game's key code for an SDL key, or kKeyNone for keys the game does not name.
int key_from_sdl(SDL_Keycode key);

class SdlInputPump {
 public:
  // Applies one event; the window's size in pixels places touches, which SDL normalises.
  void handle(const SDL_Event& event, int window_w, int window_h, InputState& input);

 private:
  struct Finger {
    bool used = false;
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
  };
  int slot_of(SDL_TouchID touch, SDL_FingerID finger) const;
  int take_free_slot(SDL_TouchID touch, SDL_FingerID finger);
  void handle_key(const SDL_KeyboardEvent& key, bool down, InputState& input);
  void handle_finger(const SDL_TouchFingerEvent& finger, int window_w, int window_h, InputState& input);

  std::array<Finger, kTouchPoints> fingers_{};
  // Either Shift (or Control) key holds the one game key; it lets go when both are up.
  bool left_shift_ = false, right_shift_ = false;
  bool left_control_ = false, right_control_ = false;
};

}  // namespace isles
