/*
 * Turns raw key and pointer events into held state plus one-frame edges; the edges last until
 * end_frame() clears them, while held state, positions and last_key carry over.
 */
#include "platform/input.h"

namespace isles {

void InputState::end_frame() {
  for (auto& d : devices)
    for (auto& b : d.buttons) b.pressed = b.released = false;
  keys_pressed.clear();
  keys_released.clear();
  typed.clear();
}

void InputState::press_key(int key) {
  if (key <= 0 || key >= 256) return;
  // A repeated press of a held key adds no second edge, yet still updates last_key.
  if (!key_down[key]) keys_pressed.push_back(key);
  key_down[key] = true;
  last_key = key;
}

void InputState::release_key(int key) {
  if (key <= 0 || key >= 256) return;
  if (key_down[key]) keys_released.push_back(key);
  key_down[key] = false;
}

void InputState::button_down(int device, Button b, double x, double y) {
  if (device < 0 || device >= kTouchPoints) return;
  auto& d = devices[device];
  d.x = x;
  d.y = y;
  auto& s = d.buttons[static_cast<int>(b)];
  if (!s.down) s.pressed = true;
  s.down = true;
}

void InputState::button_up(int device, Button b, double x, double y) {
  if (device < 0 || device >= kTouchPoints) return;
  auto& d = devices[device];
  d.x = x;
  d.y = y;
  auto& s = d.buttons[static_cast<int>(b)];
  // A press and release within one frame leave pressed and released both true with down false, so
  // a quick click still shows.
  if (s.down) s.released = true;
  s.down = false;
}

void InputState::move(int device, double x, double y) {
  if (device < 0 || device >= kTouchPoints) return;
  devices[device].x = x;
  devices[device].y = y;
}

}  // namespace isles
