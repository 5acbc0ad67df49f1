/*
 * Answers button questions by scanning the pointer devices and stopping at the first that fits.
 * The public functions only choose the edge to look for; the scan maps the button number to a
 * device's state and, in the "over" forms, also tests the pointer against the asker.
 */
#include "game/touch.h"

#include "platform/system.h"

namespace isles {

namespace {

enum class Edge { Held, Pressed, Released };

// A number other than 1 or 2 gives null, which the scans skip, so such a test is false.
const ButtonState* button_of(const PointerDevice& d, int button) {
  if (button == 1) return &d.buttons[static_cast<int>(Button::Left)];
  if (button == 2) return &d.buttons[static_cast<int>(Button::Right)];
  return nullptr;
}

bool matches(const ButtonState& s, Edge e) {
  switch (e) {
    case Edge::Held: return s.down;
    case Edge::Pressed: return s.pressed;
    case Edge::Released: return s.released;
  }
  return false;
}

bool any_device(const World& w, int button, Edge e) {
  for (int d = 0; d < kTouchPoints; ++d) {
    const ButtonState* s = button_of(w.input().devices[d], button);
    if (s && matches(*s, e)) return true;
  }
  return false;
}

bool any_device_over(const Instance& asker, int button, int space, Edge e) {
  const World& w = asker.world();
  // Any value other than 1 or 2 means room coordinates.
  World::Coords c = space == 1 ? World::Coords::Overlay : space == 2 ? World::Coords::Raw : World::Coords::Room;
  for (int d = 0; d < kTouchPoints; ++d) {
    const ButtonState* s = button_of(w.input().devices[d], button);
    if (!s || !matches(*s, e)) continue;
    // The same device must satisfy both tests: one finger releasing elsewhere while another rests
    // on the asker does not count.
    if (w.point_in(asker, w.pointer_x(d, c), w.pointer_y(d, c))) return true;
  }
  return false;
}

}  // namespace

bool touch_held(const World& w, int button) { return any_device(w, button, Edge::Held); }
bool touch_pressed(const World& w, int button) { return any_device(w, button, Edge::Pressed); }
bool touch_released(const World& w, int button) { return any_device(w, button, Edge::Released); }
bool touch_held_over(const Instance& a, int button, int space) {
  return any_device_over(a, button, space, Edge::Held);
}
bool touch_released_over(const Instance& a, int button, int space) {
  return any_device_over(a, button, space, Edge::Released);
}

}  // namespace isles
