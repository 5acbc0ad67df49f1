#pragma once
// Outlined text, which every screen draws: copies of the text in the outline colour around it,
// then the text itself.
#include <string_view>
#include <vector>

#include "platform/world.h"

namespace isles {

// Outlined text: `copies` copies in `outline` colour around (x, y), then the text itself in
// the drawing colour current before the call (and still current after it). Doubled scales
// on Android.
void draw_text_outline(World& w, double x, double y, std::string_view text, double radius, Colour outline, int copies,
                       double xscale, double yscale, double angle);
void draw_text_outline(World& w, double x, double y, double number, double radius, Colour outline, int copies,
                       double xscale, double yscale, double angle);

// Chooses the game's text face, font_pusab, and an alignment for the text draws that follow.
void use_text_face(World& w, HAlign halign, VAlign valign);

// The offsets of the outline copies (for tests and for the drawing above).
struct OutlineOffset {
  double dx, dy;
};
std::vector<OutlineOffset> outline_offsets(double radius, int copies);

}  // namespace isles
