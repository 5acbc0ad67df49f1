/*
 * Turns SDL events into calls on the game's InputState, one event at a time. Mouse and finger
 * events become pointer moves and button changes, key events become the game's key codes, and
 * typed text is appended as UTF-8. Between events the pump remembers which finger owns which
 * pointer slot and which Shift and Control keys are down, so one pump must see both the press and
 * the release.
 */
#include "platform/sdl/sdl_input.h"

#include <cstring>
#include <string_view>

namespace isles {

int key_from_sdl(SDL_Keycode key) {
  // SDL's letter and digit codes are their ASCII values, so an offset is enough: SDLK_c is 2 past
  // SDLK_a and gives 'C'. Keypad digits lie outside these ranges and end as kKeyNone.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return kKeyEnter;
    case SDLK_ESCAPE: return kKeyEscape;
    case SDLK_BACKSPACE: return kKeyBackspace;
    case SDLK_SPACE: return kKeySpace;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return kKeyShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return kKeyControl;
    case SDLK_LEFT: return kKeyLeft;
    case SDLK_UP: return kKeyUp;
    case SDLK_RIGHT: return kKeyRight;
    case SDLK_DOWN: return kKeyDown;
    case SDLK_DELETE: return kKeyDelete;
    case SDLK_TAB: return kKeyTab;
    default: return kKeyNone;
  }
}

namespace {

// Writes out only when it returns true, so callers must test the result before they read the
// button.
bool mouse_button(Uint8 sdl_button, Button* out) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: *out = Button::Left; return true;
    case SDL_BUTTON_RIGHT: *out = Button::Right; return true;
    case SDL_BUTTON_MIDDLE: *out = Button::Middle; return true;
    default: return false;
  }
}

// The last whole UTF-8 character of a typed piece of text.
std::string_view last_character(std::string_view text) {
  // Steps back over continuation bytes to the lead byte: for "aé", bytes 61 C3 A9, start goes from
  // 3 to 1 and both bytes of é are returned.
  std::size_t start = text.size();
  while (start > 0) {
    --start;
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) break;  // not a continuation
  }
  return text.substr(start);
}

}  // namespace

int SdlInputPump::slot_of(SDL_TouchID touch, SDL_FingerID finger) const {
  // The used test matters because a freed slot keeps its old ids.
  for (int i = 0; i < kTouchPoints; ++i)
    if (fingers_[i].used && fingers_[i].touch == touch && fingers_[i].finger == finger) return i;
  return -1;
}

int SdlInputPump::take_free_slot(SDL_TouchID touch, SDL_FingerID finger) {
  for (int i = 0; i < kTouchPoints; ++i) {
    if (!fingers_[i].used) {
      fingers_[i] = Finger{true, touch, finger};
      return i;
    }
  }
  return -1;  // an eleventh finger is ignored until it lifts
}

void SdlInputPump::handle_finger(const SDL_TouchFingerEvent& f, int window_w, int window_h, InputState& input) {
  double x = f.x * window_w;
  double y = f.y * window_h;
  if (f.type == SDL_FINGERDOWN) {
    // A finger that already has a slot keeps it, so a repeated down event cannot occupy two.
    int slot = slot_of(f.touchId, f.fingerId);
    if (slot < 0) slot = take_free_slot(f.touchId, f.fingerId);
    if (slot >= 0) input.button_down(slot, Button::Left, x, y);
    return;
  }
  int slot = slot_of(f.touchId, f.fingerId);
  if (slot < 0) return;
  if (f.type == SDL_FINGERMOTION) {
    input.move(slot, x, y);
  } else {
    input.button_up(slot, Button::Left, x, y);
    // Freed only after the release is reported; the next new finger may then take this number.
    fingers_[slot].used = false;
  }
}

void SdlInputPump::handle_key(const SDL_KeyboardEvent& key, bool down, InputState& input) {
  if (down && key.repeat) return;  // held keys press once
  int code = key_from_sdl(key.keysym.sym);
  if (code == kKeyNone) return;
  bool* left_side = nullptr;
  bool* right_side = nullptr;
  if (code == kKeyShift) {
    left_side = &left_shift_;
    right_side = &right_shift_;
  } else if (code == kKeyControl) {
    left_side = &left_control_;
    right_side = &right_control_;
  }
  if (left_side) {
    // With both Shifts down, lifting the left one clears only its flag and returns below; lifting
    // the right one then releases the game key.
    bool is_left = key.keysym.sym == SDLK_LSHIFT || key.keysym.sym == SDLK_LCTRL;
    (is_left ? *left_side : *right_side) = down;
    if (!down && (*left_side || *right_side)) return;  // the other side still holds it
  }
  if (down)
    input.press_key(code);
  else
    input.release_key(code);
}

void SdlInputPump::handle(const SDL_Event& event, int window_w, int window_h, InputState& input) {
  // Left unset here: the && in the button cases reads it only after mouse_button has filled it.
  Button button;
  switch (event.type) {
    case SDL_QUIT: input.quit_requested = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) input.quit_requested = true;
      break;
    // Touches arrive twice, as fingers and as a made-up mouse; only the fingers count.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && mouse_button(event.button.button, &button))
        input.button_down(0, button, event.button.x, event.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && mouse_button(event.button.button, &button))
        input.button_up(0, button, event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) input.move(0, event.motion.x, event.motion.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: handle_finger(event.tfinger, window_w, window_h, input); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handle_key(event.key, event.type == SDL_KEYDOWN, input); break;
    case SDL_TEXTINPUT: {
      // The length is bounded by the event's fixed array, so the read stops there even without a
      // terminator.
      std::string_view text(event.text.text, strnlen(event.text.text, sizeof(event.text.text)));
      if (text.empty()) break;
      // Text adds up over events, while last_char keeps just the newest character.
      input.typed += text;
      input.last_char = std::string(last_character(text));
      break;
    }
    default: break;
  }
}

}  // namespace isles
