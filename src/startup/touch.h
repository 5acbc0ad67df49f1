#pragma once
// The touch tests: whether any of the ten pointer devices holds, has just pressed or has
// just released a button (1 left or a touch, 2 right), optionally only over the asking
// instance's mask. Every in-level input goes through them.
#include <string_view>
#include <vector>

#include "platform/world.h"

namespace isles {

bool touch_held(const World& w, int button);
bool touch_pressed(const World& w, int button);
bool touch_released(const World& w, int button);
// `space`: 0 room coordinates, 1 the screen overlay, 2 raw window pixels.
bool touch_held_over(const Instance& asker, int button, int space);
bool touch_released_over(const Instance& asker, int button, int space);

// Outlined text: `copies` copies in `outline` colour around (x, y), then the text itself in
// the drawing colour current before the call (and still current after it). Doubled scales
// on Android.
void draw_text_outline(World& w, double x, double y, std::string_view text, double radius, Colour outline,
                       int copies, double xscale, double yscale, double angle);
void draw_text_outline(World& w, double x, double y, double number, double radius, Colour outline, int copies,
                       double xscale, double yscale, double angle);

// The offsets of the outline copies (for tests and for the drawing above).
struct OutlineOffset {
  double dx, dy;
};
std::vector<OutlineOffset> outline_offsets(double radius, int copies);

}  // namespace isles
