/*
 * Draws text with an outline by repeating it at points on a circle and then drawing it once more
 * in the centre. The number overload formats its value and hands it to the text overload, which
 * gets the circle from outline_offsets. Font and alignment are not set by the drawing calls: they
 * come from the state in w.draw, which use_text_face changes and leaves changed.
 */
#include "game/outlined_text.h"

#include <charconv>

#include "platform/font.h"
#include "platform/math.h"
#include "platform/system.h"

namespace isles {

std::vector<OutlineOffset> outline_offsets(double radius, int copies) {
  std::vector<OutlineOffset> out;
  // Must come before the reserve, where a negative count would turn into an enormous size.
  if (copies <= 0) return out;
  out.reserve(static_cast<std::size_t>(copies));
  for (int k = 0; k < copies; ++k) {
    // Four copies land at 45, 135, 225 and 315 degrees, the diagonals. The 360.0 keeps the
    // division fractional for counts such as 7.
    double a = 45.0 + k * 360.0 / copies;
    out.push_back({lengthdir_x(radius, a), lengthdir_y(radius, a)});
  }
  return out;
}

void use_text_face(World& w, HAlign halign, VAlign valign) {
  w.draw.font = w.fonts().find("font_pusab");
  w.draw.halign = halign;
  w.draw.valign = valign;
}

void draw_text_outline(World& w, double x, double y, std::string_view text, double radius, Colour outline, int copies,
                       double xscale, double yscale, double angle) {
  // Without a canvas every copy draws nothing and the colour ends as it began.
  if (!w.canvas().draws()) return;
  // Only the glyph scales double; the outline radius stays as passed.
  if (w.system().os() == OsKind::Android) {
    xscale *= 2;
    yscale *= 2;
  }
  Colour before = w.draw.colour;
  w.draw.colour = outline;
  for (const OutlineOffset& o : outline_offsets(radius, copies))
    w.draw_text(x + o.dx, y + o.dy, text, xscale, yscale, angle);
  // Restored before the last draw, which needs the caller's colour and must come last to cover the
  // copies.
  w.draw.colour = before;
  w.draw_text(x, y, text, xscale, yscale, angle);
}

void draw_text_outline(World& w, double x, double y, double number, double radius, Colour outline, int copies,
                       double xscale, double yscale, double angle) {
  // The shortest decimal text that reads back as the number: 37.52 shows as "37.52".
  char buf[64];
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
  auto end = std::to_chars(buf, buf + sizeof buf, number).ptr;
  draw_text_outline(w, x, y, std::string_view(buf, static_cast<std::size_t>(end - buf)), radius, outline, copies,
                    xscale, yscale, angle);
}

}  // namespace isles
