/*
 * Pointer questions and outlined text. The public touch tests are thin wrappers over two scans of
 * the pointer devices, one of which also checks the asker's mask; an Edge value picks the button
 * flag they read. The number form of the text drawing converts and passes on to the string form,
 * which draws the outline copies first so that the text ends up on top.
 */
#include "startup/touch.h"

#include <charconv>
#include <cmath>

#include "platform/system.h"

namespace isles {

namespace {

enum class Edge { Held, Pressed, Released };

// A button number other than 1 or 2 gives null, which both scans count as no match.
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
  World::Coords c = space == 1 ? World::Coords::Overlay : space == 2 ? World::Coords::Raw : World::Coords::Room;
  for (int d = 0; d < kTouchPoints; ++d) {
    const ButtonState* s = button_of(w.input().devices[d], button);
    // Flag and position must come from the same device: a finger held elsewhere does not count
    // because another pointer is over the mask.
    if (!s || !matches(*s, e)) continue;
    if (w.point_in(asker, w.pointer_x(d, c), w.pointer_y(d, c))) return true;
  }
  return false;
}

}  // namespace

bool touch_held(const World& w, int button) { return any_device(w, button, Edge::Held); }
bool touch_pressed(const World& w, int button) { return any_device(w, button, Edge::Pressed); }
bool touch_released(const World& w, int button) { return any_device(w, button, Edge::Released); }
bool touch_held_over(const Instance& a, int button, int space) { return any_device_over(a, button, space, Edge::Held); }
bool touch_released_over(const Instance& a, int button, int space) {
  return any_device_over(a, button, space, Edge::Released);
}

std::vector<OutlineOffset> outline_offsets(double radius, int copies) {
  std::vector<OutlineOffset> out;
  // Without copies the caller still draws the plain text. A negative count must not reach the cast
  // below, where it would become a huge size.
  if (copies <= 0) return out;
  out.reserve(static_cast<std::size_t>(copies));
  for (int k = 0; k < copies; ++k) {
    // Four copies land at 45, 135, 225 and 315 degrees, so radius 2 shifts each by about 1.41 both
    // ways.
    double a = 45.0 + k * 360.0 / copies;
    out.push_back({lengthdir_x(radius, a), lengthdir_y(radius, a)});
  }
  return out;
}

void draw_text_outline(World& w, double x, double y, std::string_view text, double radius, Colour outline,
                       int copies, double xscale, double yscale, double angle) {
  if (w.system().os() == OsKind::Android) {
    // The scales alone are doubled; the outline keeps its radius in pixels.
    xscale *= 2;
    yscale *= 2;
  }
  Colour before = w.draw.colour;
  w.draw.colour = outline;
  for (const OutlineOffset& o : outline_offsets(radius, copies))
    w.draw_text(x + o.dx, y + o.dy, text, xscale, yscale, angle);
  w.draw.colour = before;
  w.draw_text(x, y, text, xscale, yscale, angle);
}

void draw_text_outline(World& w, double x, double y, double number, double radius, Colour outline, int copies,
                       double xscale, double yscale, double angle) {
  // The shortest decimal text that reads back as the number: 37.52 shows as "37.52".
  char buf[64];
  // A double's shortest form needs at most 24 characters, so 64 suffice. to_chars writes no
  // terminator, hence the explicit length.
  auto end = std::to_chars(buf, buf + sizeof buf, number).ptr;
  draw_text_outline(w, x, y, std::string_view(buf, static_cast<std::size_t>(end - buf)), radius, outline, copies,
                    xscale, yscale, angle);
}

}  // namespace isles
