#pragma once
// A tiny built-in 5 x 7 letter set, for the words that pictures carry (button labels,
// banners) and for the names on the contact sheet. Lower case is drawn as upper case.
#include <string_view>

#include "content/raster.h"
#include "platform/image.h"

namespace isles::art {

// Width in pixels of the text at a cell size (one glyph pixel = `cell` pixels).
double text_width(std::string_view text, double cell);

// Each glyph pixel becomes a rounded square, so the letters share the game's geometric look.
// (x, y) is the top-left corner; returns the width drawn.
double draw_text(Canvas& c, std::string_view text, double x, double y, double cell, const Paint& paint);
// Centred on (cx, cy), with a dark outline for legibility over bright art.
void draw_label(Canvas& c, std::string_view text, double cx, double cy, double cell, Col fill, Col outline);

// Hard-edged text straight into an Image (for the contact sheet), scale 1.
void stamp_text(Image& img, std::string_view text, int x, int y, std::uint32_t colour);

}  // namespace isles::art
