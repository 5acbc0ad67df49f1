// The pictures of the level: ground, blocks, hazards, portals, pads, orbs, pickups, triggers,
// decoration and effects.
//
// The look follows one rule: what kills is sharp, red-white and hot (spikes, saws, thorns);
// what helps is round, bright and glowing (pads, orbs, portals); what holds you is a dark,
// solid slab with a clean bright rim.
#include <cmath>
#include <numbers>

#include "content/art.h"
#include "content/pixel_font.h"

namespace isles::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Wraps a single picture as the frame list that make_sprite takes. The parameter is a copy, so a
// named canvas can be passed here and still be flipped or turned afterwards, as the hazard job
// does.
std::vector<Canvas> one(Canvas c) { return std::vector<Canvas>{std::move(c)}; }

// --- solid ground and blocks: 50 x 50, origin at the top-left corner of their grid cell.

Canvas ground_tile() {
  // Uniform across: the ground strip is this tile stretched 500 times wide. Light and
  // neutral, because the floors and the loading bar take their colour from a tint.
  Canvas c(50, 50);
  c.fill(rect(0, 0, 50, 50), linear(Vec{0, 0}, grey(0.92f), Vec{0, 50}, grey(0.55f)));
  c.fill(rect(0, 0, 50, 3), solid(grey(1.f)));
  // Fades out over five pixels, so the bright top line melts into the body instead of ending in a
  // hard edge.
  c.fill(rect(0, 3, 50, 8), linear(Vec{0, 3}, grey(1.f, 0.7f), Vec{0, 8}, grey(1.f, 0.f)));
  return c;
}

// The twelve block looks: a dark body, a bright rim, an inner motif.
Canvas block(int k) {
  // Paints in layers: body, motif chosen by k, then rim and highlight. k runs from 0 to 11 in the
  // order of the names in level_jobs.
  Canvas c(50, 50);
  const Col rim = k < 6 ? col(235, 245, 255) : col(200, 230, 255);
  // The weight runs from 0 for the first block to 1 for the twelfth, so the bodies drift from dark
  // blue to purple in equal steps.
  Col top = mix(col(30, 40, 90), col(70, 20, 110), k / 11.f);
  Col bottom = mix(col(5, 8, 25), col(20, 5, 35), k / 11.f);
  Shape body = rect(0, 0, 50, 50);
  c.fill(body, linear(Vec{0, 0}, top, Vec{0, 50}, bottom));
  // Shared by most motifs; the low opacity lets the body's gradient show through them.
  Paint line = solid(with_alpha(rim, 0.35f));
  switch (k) {
    case 0: break;
    case 1: c.stroke(rect(10, 10, 40, 40), 2, line); break;
    case 2:
      c.fill(rect(0, 24, 50, 26), line);
      c.fill(rect(24, 0, 26, 50), line);
      break;
    case 3:
      // The stripes start and end ten pixels outside the tile, so the canvas cuts them and their
      // ends do not show.
      for (int i = 0; i < 4; ++i) c.fill(segment(Vec{-10.0 + i * 20, 60}, Vec{20.0 + i * 20, -10}, 2.5), line);
      break;
    case 4: c.fill(circle(Vec{25, 25}, 9), line); break;
    case 5:
      // A brick pattern: two level joints split the tile into three rows. The upright joint is at
      // x 24 in the top and bottom rows and at 12 and 36 in the middle one, which staggers the
      // bricks.
      c.fill(rect(0, 16, 50, 18), line);
      c.fill(rect(0, 33, 50, 35), line);
      c.fill(rect(24, 0, 26, 16), line);
      c.fill(rect(12, 18, 14, 33), line);
      c.fill(rect(36, 18, 38, 33), line);
      c.fill(rect(24, 35, 26, 50), line);
      break;
    case 6: c.fill(regular(Vec{25, 25}, 13, 4, -90), line); break;
    case 7:
      // Nine dots with centres at 12.5, 25 and 37.5 both ways, so the gaps to the tile's edges
      // equal those between the dots.
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c.fill(circle(Vec{12.5 + i * 12.5, 12.5 + j * 12.5}, 2.6), line);
      break;
    // clang-format off
    case 8: c.fill(rect(0, 0, 50, 50), linear(Vec{0, 0}, with_alpha(rim, 0.25f), Vec{50, 50}, with_alpha(rim, 0.f))); break;
    case 9: c.stroke(round_rect(7, 7, 43, 43, 8), 2, line); c.stroke(round_rect(15, 15, 35, 35, 4), 2, line); break;
    // clang-format on
    case 10: c.fill(polygon({{0, 50}, {50, 0}, {50, 50}}), solid(with_alpha(rim, 0.15f))); break;
    // Reached by k = 11, the crossed bars; a k outside the table would land here as well.
    default:
      c.fill(segment(Vec{12, 12}, Vec{38, 38}, 2), line);
      c.fill(segment(Vec{38, 12}, Vec{12, 38}, 2), line);
      break;
  }
  // Drawn after the motif so that it covers the ends of lines that run to the tile's border. The
  // path lies 1.5 pixels in, which keeps a stroke 3 wide wholly inside the tile.
  c.stroke(rect(1.5, 1.5, 48.5, 48.5), 3, solid(rim));
  c.fill(rect(3, 3, 47, 5), solid(grey(1.f, 0.35f)));
  return c;
}

// A white block that the level colour tints.
Canvas tint_block() {
  // Built from whites and greys alone, so the hue comes from the tint given when it is drawn, such
  // as the light blue in level_preview.
  Canvas c(50, 50);
  c.fill(rect(0, 0, 50, 50), linear(Vec{0, 0}, grey(0.95f), Vec{0, 50}, grey(0.6f)));
  c.stroke(rect(1.5, 1.5, 48.5, 48.5), 3, solid(grey(1.f)));
  c.stroke(rect(10, 10, 40, 40), 2, solid(grey(1.f, 0.5f)));
  return c;
}

// --- hazards.

const Col kHot = Col{1.f, 0.18f, 0.28f, 1};
const Col kHotLight = Col{1.f, 0.85f, 0.9f, 1};

// The pale tip turns to full red within the top 35 percent of the height. For a spike from y 4 to
// 50 the change ends at y 20.1.
Paint spike_paint(double y0, double y1) { return linear(Vec{0, y0}, kHotLight, Vec{0, y0 + (y1 - y0) * 0.35}, kHot); }

// A spike standing on the bottom of a w x h box at (x0, y0).
void spike(Canvas& c, double x0, double y0, double w, double h) {
  // The tip is at the middle of the box's top edge and the base spans its full bottom edge.
  // spike_mask takes the same four numbers, so a drawn spike and its mask should be given equal
  // boxes.
  Shape s = polygon({{x0, y0 + h}, {x0 + w / 2, y0}, {x0 + w, y0 + h}});
  // Goes under the body, which then hides the inner part of the glow and leaves a halo outside the
  // edge.
  c.glow(s, 9, with_alpha(kHot, 1.f), 2.f);
  c.fill(s, spike_paint(y0, y0 + h));
  // A dark core makes the bright rim read as an edge, and the point as sharp.
  Shape core = polygon({{x0 + w * 0.22, y0 + h - 2}, {x0 + w / 2, y0 + h * 0.38}, {x0 + w * 0.78, y0 + h - 2}});
  c.fill(core, linear(Vec{0, y0 + h * 0.4}, col(120, 0, 30, 0.6f), Vec{0, y0 + h}, col(40, 0, 10, 0.9f)));
  c.stroke(s, 2, solid(grey(1.f, 0.9f)));
  // A thin glint on the right of the centre line, from just under the tip to about half the
  // height, which makes the face look folded.
  c.fill(polygon({{x0 + w / 2, y0 + 4}, {x0 + w / 2 + w * 0.12, y0 + h * 0.55}, {x0 + w / 2, y0 + h * 0.5}}),
         solid(grey(1.f, 0.6f)));
}

// Splits the 50 pixel tile into equal shares and leaves one pixel free on both sides of each
// spike. With height 22 and count 3, the spikes are 14.67 wide, start at x 1, 17.67 and 34.33, and
// have their tips at y 28.
Canvas spike_tile(double height, int count) {
  Canvas c(50, 50);
  double w = 50.0 / count;
  for (int i = 0; i < count; ++i) spike(c, i * w + 1, 50 - height, w - 2, height);
  return c;
}

// Mirrors top to bottom by sending row y to row height - 1 - y. The shading moves with the pixels,
// so the pale end stays at the tip of a hanging spike.
Canvas flipped(const Canvas& src) {
  Canvas out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) out.at(x, src.height() - 1 - y) = src.at(x, y);
  return out;
}

// The result has width and height swapped. Pixel (x, y) goes to (height - 1 - y, x): in a 50 pixel
// tile a tip at (25, 4) ends up at (45, 25), pointing right.
Canvas rotated90(const Canvas& src) {  // clockwise
  Canvas out(src.height(), src.width());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) out.at(src.height() - 1 - y, x) = src.at(x, y);
  return out;
}

// A spinning saw blade of radius r in a square canvas, turned by `turn` degrees.
Canvas saw(int size, double turn, int teeth, Col tint) {
  Canvas c(size, size);
  Vec m{size / 2.0, size / 2.0};
  // For a blade of 150 pixels the radius is 69, which leaves 6 pixels between the teeth and the
  // canvas edge for the rim and part of the glow.
  double r = size * 0.46;
  // The teeth reach out to r and the gaps between them go down to 0.78 r; the collision circle
  // chosen in level_jobs stays just inside those gaps.
  Shape blade = star(m, r, r * 0.78, teeth, turn);
  c.glow(blade, size * 0.06, with_alpha(tint, 0.8f), 1.2f);
  c.fill(blade, radial(m, r, mix(tint, grey(1.f), 0.55f), mix(tint, grey(0.f), 0.3f)));
  c.stroke(blade, 2.5, solid(grey(1.f, 0.9f)));
  c.fill(ring(m, r * 0.55, r * 0.05), solid(with_alpha(tint, 0.9f)));
  for (int i = 0; i < 3; ++i) {
    // Three spokes 120 degrees apart. Adding turn keeps them fixed to the blade, and the angle is
    // changed to radians for cos and sin.
    double a = (turn + i * 120) * kPi / 180;
    c.fill(segment(m, Vec{m.x + r * 0.5 * std::cos(a), m.y + r * 0.5 * std::sin(a)}, r * 0.06), solid(grey(0.15f)));
  }
  // The hub is painted after the spokes to cover the point where they meet.
  c.fill(circle(m, r * 0.16), solid(grey(0.1f)));
  c.fill(circle(m, r * 0.08), solid(tint));
  return c;
}

// A spiked mine: a core with spikes all around.
Canvas mine(int size, double turn, Col tint) {
  Canvas c(size, size);
  Vec m{size / 2.0, size / 2.0};
  double r = size * 0.47;
  // Ten spikes that reach r, with the valleys between them at 0.55 r. level_jobs picks mask
  // circles slightly smaller than the valley radius.
  Shape spikes = star(m, r, r * 0.55, 10, turn);
  c.glow(spikes, size * 0.05, with_alpha(tint, 0.8f), 1.2f);
  c.fill(spikes, radial(m, r, kHotLight, mix(tint, grey(0.1f), 0.4f)));
  c.stroke(spikes, 2, solid(grey(1.f, 0.85f)));
  // The light's centre is moved up and left by a tenth of r, which makes the flat disc read as a
  // ball.
  c.fill(circle(m, r * 0.42), radial(Vec{m.x - r * 0.1, m.y - r * 0.1}, r * 0.42, grey(0.35f), grey(0.05f)));
  c.fill(circle(m, r * 0.14), solid(tint));
  return c;
}

// Gives the triangle that counts as a hit. The base shrinks by 9 percent of the width at each end
// and the tip drops by 21.6 percent of the height. For the box (2, 4, 46, 46) the corners are
// (6.14, 50) and (43.86, 50), and the tip is at (25, 13.94).
Mask spike_mask(double x0, double y0, double w, double h) {
  // A little inside the drawn spike, so a near miss is a miss.
  double inset = 0.18;
  return convex_mask({{x0 + w * (0.5 - 0.5 * (1 - inset)), y0 + h},
                      {x0 + w * 0.5, y0 + h * inset * 1.2},
                      {x0 + w * (0.5 + 0.5 * (1 - inset)), y0 + h}});
}

// For the row with y0 28 and h 22 the box starts at y 35.7 and runs to the tile's floor. It also
// leaves out four pixels on the left and right.
Mask row_mask(double y0, double h) {
  // Short spikes in a row: one low box inside their tips.
  return Mask::rect(4, y0 + h * 0.35, 46, 50);
}

// --- portals: 80 x 160, centred; frame 0 the portal, frame 1 its lit look.

constexpr int kPortalW = 80, kPortalH = 160;

// Paints the see-through middle first, then the glow, the ring over it, and the rims and studs on
// top. The lit look changes only opacity, brightness and glow strength, so both frames have the
// same outline and can share one mask.
void portal_body(Canvas& c, Col tint, bool lit) {
  Vec m{kPortalW / 2.0, kPortalH / 2.0};
  Shape outer = ellipse(m, 34, 74);
  Shape inner = ellipse(m, 22, 60);
  // Cutting the smaller ellipse out of the larger leaves a ring, so its glow and fill follow both
  // the inside and the outside edge.
  Shape frame = subtract(outer, inner);
  c.fill(inner, radial(m, 64, with_alpha(tint, lit ? 0.55f : 0.25f), with_alpha(tint, 0.05f)));
  c.glow(frame, 10, with_alpha(tint, lit ? 1.f : 0.85f), lit ? 2.f : 1.3f);
  c.fill(frame,
         linear(Vec{0, 6}, mix(tint, grey(1.f), lit ? 0.8f : 0.45f), Vec{0, 154}, mix(tint, grey(0.f), 0.35f)));
  c.stroke(outer, 2, solid(grey(1.f, lit ? 1.f : 0.7f)));
  c.stroke(inner, 1.5, solid(grey(1.f, 0.5f)));
  // The step of 2 gives just -1 and 1: one stud at y 6 and one at y 154, on the top and bottom
  // ends of the outer ellipse.
  for (int i = -1; i <= 1; i += 2) {
    c.fill(regular(Vec{m.x, m.y + i * 74.0}, 7, 4, 0), solid(grey(1.f)));
  }
}

// Draws the symbol over the finished body. An empty function means a portal without a symbol; the
// test is needed because calling an empty std::function throws.
Canvas portal_frame(Col tint, bool lit, const std::function<void(Canvas&)>& symbol) {
  Canvas c(kPortalW, kPortalH);
  portal_body(c, tint, lit);
  if (symbol) symbol(c);
  return c;
}

// Frame 0 is the plain look and frame 1 the lit one. The symbol is called once for each, so it
// must draw the same thing both times.
std::vector<Canvas> portal_frames(Col tint, const std::function<void(Canvas&)>& symbol) {
  return {portal_frame(tint, false, symbol), portal_frame(tint, true, symbol)};
}

// A box from (18, 14) to (62, 146), narrower and shorter than the drawn oval, so brushing against
// the rim's outermost part does not count.
Mask portal_mask() {
  return Mask::rect(kPortalW / 2.0 - 22, kPortalH / 2.0 - 66, kPortalW / 2.0 + 22, kPortalH / 2.0 + 66);
}

// Draws the glyph on a layer of its own, because the shadow is made from that layer's silhouette
// and blurred. Blurring the portal's canvas directly would smear the body too.
void glyph_symbol(Canvas& c, Glyph g, double size = 34) {
  Canvas s(c.width(), c.height());
  draw_glyph(s, g, c.width() / 2.0, c.height() / 2.0, size, solid(grey(1.f)));
  Canvas shadow = s.silhouette(grey(0.f, 0.8f));
  shadow.blur(2);
  c.draw(shadow, 0, 1);
  c.draw(s, 0, 0);
}

void mode_symbol(Canvas& c, int tab) {
  Canvas pic = mode_picture(tab);
  // Fits the longer side to 36 pixels and keeps the proportions: a picture of 144 x 72 gets scale
  // 0.25 and becomes 36 x 18.
  double scale = 36.0 / std::max(pic.width(), pic.height());
  Canvas sil = pic.silhouette(grey(1.f));
  Canvas shadow = pic.silhouette(grey(0.f, 0.7f));
  // The dark copy goes first and one pixel lower, so it shows as a thin shadow under the white
  // silhouette.
  c.draw_scaled(shadow, c.width() / 2.0 - pic.width() * scale / 2, c.height() / 2.0 - pic.height() * scale / 2 + 1,
                scale);
  c.draw_scaled(sil, c.width() / 2.0 - pic.width() * scale / 2, c.height() / 2.0 - pic.height() * scale / 2, scale);
}

// --- speed portals: 90 x 120, centred; a number of chevrons by speed.

Canvas speed_frame(int chevrons, Col tint, bool lit, bool stop) {
  // Draws a plate with either a stop sign or a row of chevrons on it. Lighting changes the glow
  // and the rim but not the plate's shape.
  Canvas c(90, 120);
  Vec m{45, 60};
  Shape plate = round_rect(6, 8, 84, 112, 18);
  c.glow(plate, 8, with_alpha(tint, lit ? 1.f : 0.7f), lit ? 1.8f : 1.f);
  c.fill(plate, linear(Vec{0, 8}, with_alpha(mix(tint, grey(0.f), 0.55f), 0.9f), Vec{0, 112},
                       with_alpha(mix(tint, grey(0.f), 0.85f), 0.9f)));
  c.stroke(plate, 3, solid(mix(tint, grey(1.f), lit ? 0.8f : 0.4f)));
  if (stop) {
    // Turning the octagon by 22.5 degrees, half of one side's 45, puts flat sides at top and
    // bottom like a road stop sign.
    c.fill(regular(m, 24, 8, 22.5), solid(mix(tint, grey(1.f), 0.3f)));
    c.fill(round_rect(30, 56, 60, 64, 3), solid(grey(1.f)));
    return c;
  }
  double w = 12, gap = 4;
  // The row is centred by its bodies, without the 14 pixel points. Two chevrons measure 2 * 12 + 4
  // = 28, so they start at x 31 and 47.
  double total = chevrons * w + (chevrons - 1) * gap;
  for (int i = 0; i < chevrons; ++i) {
    double x = m.x - total / 2 + i * (w + gap);
    c.fill(polygon({{x, 34}, {x + w, 34}, {x + w + 14, 60}, {x + w, 86}, {x, 86}, {x + 14, 60}}),
           linear(Vec{0, 34}, grey(1.f), Vec{0, 86}, mix(tint, grey(1.f), 0.5f)));
  }
  return c;
}

// --- pads: 50 x 50, origin at the cell's top-left; the pad sits on the cell's floor.

Canvas pad(Col tint, bool black) {
  Canvas c(50, 50);
  // The ellipse is centred on the cell's floor and cut at it, so just the upper half remains: x 2
  // to 48 and y 38 to 50.
  Shape dome = intersect(ellipse(Vec{25, 50}, 23, 12), rect(0, 0, 50, 50));
  // In the black look the body is near black and the tint moves to the rim, the base strip and a
  // small upward arrow, so the colour still tells the pads apart.
  Col body = black ? grey(0.08f) : tint;
  c.glow(dome, 8, with_alpha(tint, 0.9f), 1.6f);
  c.fill(dome, linear(Vec{0, 38}, mix(body, grey(1.f), black ? 0.1f : 0.5f), Vec{0, 50}, body));
  c.stroke(dome, 2, solid(black ? tint : grey(1.f, 0.8f)));
  c.fill(rect(1, 47, 49, 50), solid(black ? tint : mix(tint, grey(0.f), 0.3f)));
  if (black) c.fill(polygon({{19, 45}, {25, 40}, {31, 45}}), solid(tint));
  return c;
}

// --- orbs: 60 x 60, centred; they spin, so the ring carries marks that show it.

Canvas orb(Col tint, bool black, int dash) {
  Canvas c(60, 60);
  Vec m{30, 30};
  // Round shapes hide any turning, so the parts that reveal the spin are the four dots and the
  // arrow or highlight added further down.
  c.glow(circle(m, 22), 10, with_alpha(tint, 0.9f), 1.5f);
  Col core = black ? grey(0.06f) : tint;
  // The bright spot is set up and left of the middle to make the disc look like a ball.
  c.fill(circle(m, 22), radial(Vec{25, 24}, 24, mix(core, grey(1.f), black ? 0.15f : 0.75f), core));
  c.stroke(circle(m, 22), 3, solid(black ? tint : grey(1.f, 0.9f)));
  c.stroke(circle(m, 15), 2, solid(with_alpha(black ? tint : grey(1.f), 0.7f)));
  // Four dots at radius 18.5, halfway between the inner ring at 15 and the edge at 22. With a size
  // of 2.2 they touch neither line's centre.
  for (int i = 0; i < 4; ++i) {
    double a = i * kPi / 2;
    c.fill(circle(Vec{m.x + 18.5 * std::cos(a), m.y + 18.5 * std::sin(a)}, 2.2), solid(grey(1.f)));
  }
  // The value is tested just for being above zero. The arrow points right in the picture, so the
  // angle it is drawn at sets the direction shown.
  if (dash > 0) {
    // Dash orbs point the way they throw.
    c.fill(polygon({{20, 22}, {42, 30}, {20, 38}, {26, 30}}), solid(grey(1.f)));
  } else {
    c.fill(circle(Vec{24, 23}, 4.5), solid(grey(1.f, 0.8f)));
  }
  return c;
}

// --- glow pictures meant for tinting.

Canvas soft_disc(int size, float falloff) {
  // A white disc that fades to nothing at the edge, so no outline shows when it is scaled up.
  Canvas c(size, size);
  Vec m{size / 2.0, size / 2.0};
  c.fill(circle(m, size / 2.0), radial(m, size / 2.0, grey(1.f, 0.9f), grey(1.f, 0.f)));
  // Here falloff is the opacity of an extra bright spot in the middle, not a fading distance. At
  // size 128 and falloff 0.6 the spot has a radius of 25.6; zero leaves it out.
  if (falloff > 0) c.fill(circle(m, size * 0.2), radial(m, size * 0.2, grey(1.f, falloff), grey(1.f, 0.f)));
  return c;
}

// r is the ring's radius and w its thickness, and the glow reaches out with w. r must leave room
// for both: at size 160 and r 60 there are 20 pixels between the ring and the canvas edge.
Canvas glow_ring(int size, double r, double w) {
  Canvas c(size, size);
  Vec m{size / 2.0, size / 2.0};
  c.glow(ring(m, r, w), w * 2, grey(1.f, 0.9f), 1.5f);
  c.fill(ring(m, r, w), solid(grey(1.f)));
  return c;
}

// --- pickups and markers.

Canvas coin(double turn) {
  Canvas c(100, 100);
  Vec m{50, 50};
  // The share of the full width seen at this point of the spin: 1 when face on, 0 when edge on.
  double squash = std::abs(std::cos(turn));
  // The constant 4 keeps the coin 8 pixels wide when seen edge on, so it does not vanish in
  // mid-spin.
  Shape outer = ellipse(m, 4 + 40 * squash, 44);
  c.glow(outer, 10, col(255, 210, 40, 0.9f), 1.5f);
  c.fill(outer, linear(Vec{0, 6}, col(255, 250, 170), Vec{0, 94}, col(230, 140, 10)));
  c.stroke(outer, 3, solid(col(255, 255, 220)));
  // Leaves the inner rim and the star off when the coin is nearly edge on. Among the eight frames
  // of obj_coin this drops them from frame 4 alone; frames 3 and 5 have a squash of about 0.38.
  if (squash > 0.3) {
    c.stroke(ellipse(m, 30 * squash, 33), 3, solid(col(200, 120, 0, 0.8f)));
    draw_glyph(c, Glyph::Star, 50, 51, 40 * squash, solid(col(255, 255, 230)));
  }
  return c;
}

Canvas key_picture() {
  // The bow, the shaft and the two teeth are joined into one shape before painting, so the glow
  // and the outline follow the whole key and no lines cross where the parts meet.
  Canvas c(60, 60);
  Shape k =
      unite(unite(ring(Vec{20, 30}, 11, 5), rect(30, 27, 54, 33)), unite(rect(44, 33, 48, 42), rect(50, 33, 54, 40)));
  c.glow(k, 8, col(255, 220, 60, 0.9f), 1.4f);
  c.fill(k, linear(Vec{0, 14}, col(255, 250, 180), Vec{0, 46}, col(220, 150, 20)));
  c.stroke(k, 1.5, solid(col(255, 255, 230)));
  return c;
}

Canvas door_picture(bool open) {
  Canvas c(50, 100);
  Shape frame = rect(0, 0, 50, 100);
  c.fill(frame, linear(Vec{0, 0}, col(60, 40, 20), Vec{0, 100}, col(25, 15, 8)));
  c.stroke(rect(2, 2, 48, 98), 4, solid(col(255, 210, 80)));
  // An open door shows light inside the frame; a closed one has three boards, 18 pixels high and
  // starting at y 12, 40 and 68, with a lock over them.
  if (open) {
    c.fill(rect(8, 8, 42, 92), radial(Vec{25, 50}, 50, col(255, 255, 200, 0.9f), col(255, 200, 60, 0.2f)));
  } else {
    for (int i = 0; i < 3; ++i) c.fill(rect(8, 12 + i * 28, 42, 30 + i * 28), solid(col(120, 80, 40)));
    draw_glyph(c, Glyph::Lock, 25, 50, 26, solid(col(255, 220, 90)));
  }
  return c;
}

// The plate is half transparent, so what lies behind a marker stays visible. The default size
// equals one grid cell, and inset, corner and glyph follow from the size.
Canvas marker(Glyph g, Col tint, int size = 50) {
  Canvas c(size, size);
  Shape plate = round_rect(3, 3, size - 3, size - 3, size * 0.2);
  c.fill(plate, solid(with_alpha(mix(tint, grey(0.f), 0.6f), 0.55f)));
  c.stroke(plate, 2.5, solid(with_alpha(tint, 0.95f)));
  draw_glyph(c, g, size / 2.0, size / 2.0, size * 0.62, solid(grey(1.f)));
  return c;
}

Canvas diamond(Col tint, bool outline_only) {
  Canvas c(40, 40);
  // The angle of -90 puts a corner at the top. With radius 15 round (20, 20) the shape spans y 5
  // to 35, the same range as the fill's gradient.
  Shape d = regular(Vec{20, 20}, 15, 4, -90);
  c.glow(d, 6, with_alpha(tint, 0.9f), 1.4f);
  // With outline_only the gradient body is skipped, while the glow and the white rim are still
  // drawn.
  if (!outline_only) c.fill(d, linear(Vec{0, 5}, mix(tint, grey(1.f), 0.7f), Vec{0, 35}, tint));
  c.stroke(d, 2.5, solid(grey(1.f)));
  return c;
}

// --- effects.

Canvas spark(int size, Col tint) {
  Canvas c(size, size);
  Vec m{size / 2.0, size / 2.0};
  c.glow(rect(size * 0.3, size * 0.3, size * 0.7, size * 0.7), size * 0.2, with_alpha(tint, 0.8f), 1.2f);
  // Four sides turned by 45 degrees give an upright square, not a diamond.
  c.fill(regular(m, size * 0.3, 4, 45), solid(tint));
  return c;
}

// Six frames of a flame with its root at the right and its tip at the left. Both variants have the
// same shapes; the tinted one is white and grey so that a draw colour can take over, the other
// carries its own orange.
std::vector<Canvas> flame_frames(bool tinted) {
  std::vector<Canvas> out;
  for (int f = 0; f < 6; ++f) {
    Canvas c(200, 100);
    // One full sine wave over six frames: 0, 5.2, 5.2, 0, -5.2, -5.2. A seventh frame would equal
    // the first, so the loop has no jump.
    double wob = std::sin(f * kPi / 3) * 6;
    // The offset widens the flame near the root while it narrows it near the tip, and the other
    // way round, which looks like a flicker running along it.
    Shape tongue = polygon({{196, 50}, {150, 18 - wob}, {60, 36 + wob}, {4, 50}, {60, 64 - wob}, {150, 82 + wob}});
    Shape core = polygon({{190, 50}, {150, 34}, {90, 46}, {60, 50}, {90, 54}, {150, 66}});
    if (tinted) {
      c.glow(tongue, 10, grey(1.f, 0.7f), 1.2f);
      c.fill(tongue, linear(Vec{196, 0}, grey(1.f, 0.9f), Vec{4, 0}, grey(0.8f, 0.f)));
      c.fill(core, linear(Vec{190, 0}, grey(1.f), Vec{60, 0}, grey(1.f, 0.f)));
    } else {
      c.glow(tongue, 10, col(255, 120, 0, 0.7f), 1.2f);
      c.fill(tongue, linear(Vec{196, 0}, col(255, 200, 60, 0.95f), Vec{4, 0}, col(255, 40, 0, 0.f)));
      c.fill(core, linear(Vec{190, 0}, col(255, 255, 230), Vec{60, 0}, col(255, 240, 120, 0.f)));
    }
    out.push_back(std::move(c));
  }
  return out;
}

Canvas beam(bool core) {
  // Two different pictures of one size: a thin line that grows from clear at the left end to full
  // at the middle, or a wide band that is soft above and below.
  Canvas c(512, 32);
  if (core) {
    c.fill(round_rect(0, 13, 512, 19, 3), linear(Vec{0, 0}, grey(1.f, 0.f), Vec{256, 0}, grey(1.f)));
  } else {
    // The band is made of two halves that meet at y 16 with the same opacity of 0.8, so no seam
    // shows along the middle.
    c.fill(rect(0, 2, 512, 30), linear(Vec{0, 2}, grey(1.f, 0.f), Vec{0, 16}, grey(1.f, 0.8f)));
    c.fill(rect(0, 16, 512, 30), linear(Vec{0, 16}, grey(1.f, 0.8f), Vec{0, 30}, grey(1.f, 0.f)));
  }
  return c;
}

Canvas monster_half(bool upper) {
  // Chase monster jaws: 300 x 160; the hinge is at the origin on the back edge.
  Canvas c(300, 160);
  // The upper jaw has its biting edge at the bottom of the picture, the lower one at the top.
  // Their origins in level_jobs lie on those edges, so the two halves close when drawn at the same
  // point.
  Shape jaw = upper ? polygon({{10, 160}, {30, 40}, {120, 0}, {290, 60}, {300, 160}})
                    : polygon({{10, 0}, {300, 0}, {290, 100}, {120, 160}, {30, 120}});
  c.glow(jaw, 12, col(120, 0, 200, 0.9f), 1.4f);
  c.fill(jaw, linear(Vec{0, 0}, col(40, 0, 70), Vec{0, 160}, col(10, 0, 20)));
  c.stroke(jaw, 3, solid(col(200, 120, 255)));
  // Seven teeth, 28 wide and 32 apart, from x 70 to 290, which keeps the last one inside the jaw's
  // edge at 300. Both jaws use the same places.
  for (int i = 0; i < 7; ++i) {
    double x = 70 + i * 32;
    if (upper)
      c.fill(polygon({{x, 160}, {x + 14, 122}, {x + 28, 160}}), solid(grey(0.95f)));
    else
      c.fill(polygon({{x, 0}, {x + 14, 38}, {x + 28, 0}}), solid(grey(0.95f)));
  }
  if (upper) {
    c.fill(circle(Vec{200, 70}, 18), solid(col(255, 40, 60)));
    c.fill(circle(Vec{205, 66}, 6), solid(grey(1.f)));
  }
  return c;
}

// Decoration shapes, white and grey where the level colour tints them.
Canvas deco(int kind, int frame) {
  Canvas c(200, 200);
  Vec m{100, 100};
  switch (kind) {
    case 0:  // cactus silhouette, swaying
      c.fill(round_rect(88, 40 + frame * 0.3, 112, 200, 12),
             linear(Vec{0, 40}, col(120, 220, 120), Vec{0, 200}, col(30, 90, 40)));
      c.fill(round_rect(50, 90, 70, 150, 10), solid(col(80, 180, 90)));
      c.fill(round_rect(130, 70, 150, 130, 10), solid(col(80, 180, 90)));
      c.fill(rect(60, 140, 100, 152), solid(col(80, 180, 90)));
      c.fill(rect(100, 120, 140, 132), solid(col(80, 180, 90)));
      break;
    case 1:  // sun disc with rays
      c.fill(star(m, 90, 60, 12, frame * 3.0), solid(col(255, 200, 80, 0.5f)));
      c.fill(circle(m, 56), radial(m, 56, col(255, 250, 200), col(255, 160, 40)));
      break;
    case 2:  // skyline block
      // Four towers 40 wide and 46 apart, with tops at y 60 and 100 in turn, each a little lighter
      // than the one before.
      for (int i = 0; i < 4; ++i)
        c.fill(rect(10 + i * 46, 60 + (i % 2) * 40, 50 + i * 46, 200), solid(grey(0.7f + i * 0.07f)));
      // Twelve windows in four columns and three rows: i % 4 picks the tower and i / 4 the floor.
      // Window 6 is in column 2, row 1, at x 112 to 122 and y 144 to 156.
      for (int i = 0; i < 12; ++i)
        c.fill(rect(20 + (i % 4) * 46, 120 + (i / 4) * 24, 30 + (i % 4) * 46, 132 + (i / 4) * 24),
               solid(col(255, 240, 150)));
      break;
    case 3:  // ice crystal
      c.glow(star(m, 90, 22, 6, frame * 2.0), 10, col(150, 230, 255, 0.7f), 1.2f);
      c.fill(star(m, 90, 22, 6, frame * 2.0),
             linear(Vec{0, 10}, col(240, 255, 255), Vec{0, 190}, col(120, 200, 255)));
      break;
    case 4:  // snow mound
      // The ellipse is centred on the picture's bottom edge, so its upper half is what shows: a
      // mound 80 pixels high.
      c.fill(ellipse(Vec{100, 200}, 100, 80), linear(Vec{0, 120}, grey(1.f), Vec{0, 200}, col(190, 220, 255)));
      break;
    case 5:  // sign board
      c.fill(rect(94, 110, 106, 200), solid(col(120, 80, 40)));
      c.fill(round_rect(20, 40, 180, 120, 10), linear(Vec{0, 40}, col(200, 150, 90), Vec{0, 120}, col(140, 90, 50)));
      c.stroke(round_rect(20, 40, 180, 120, 10), 4, solid(col(255, 230, 180)));
      break;
    case 6:  // spooky eye
      c.glow(ellipse(m, 80, 44), 12, col(200, 0, 255, 0.7f), 1.2f);
      c.fill(ellipse(m, 80, 44), solid(grey(0.95f)));
      // The frame number goes to the sine as radians, so the gaze wanders unevenly: frame 1 looks
      // 16.8 pixels to the right. The pupil below uses the same offset and must keep it to stay
      // centred in the iris.
      c.fill(circle(Vec{100.0 + std::sin(frame) * 20, 100}, 28), solid(col(200, 0, 60)));
      c.fill(circle(Vec{100.0 + std::sin(frame) * 20, 100}, 12), solid(grey(0.05f)));
      break;
    case 7:  // white shape for the level tint: a ring of squares
      // Eight squares 45 degrees apart round the centre. A square looks the same after a quarter
      // turn, so the added i * 45 makes two orientations alternate.
      for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        Vec p{m.x + 70 * std::cos(a), m.y + 70 * std::sin(a)};
        c.fill(regular(p, 16, 4, i * 45.0), solid(grey(1.f)));
      }
      c.stroke(circle(m, 40), 6, solid(grey(1.f)));
      break;
    case 8:  // glowing gem post, lit in frame 1
      c.fill(rect(90, 120, 110, 200), solid(grey(0.4f)));
      // Frame 0 is the dim grey look and any other frame the lit one, with both a brighter colour
      // and a stronger glow.
      c.glow(regular(Vec{100, 80}, 40, 4, -90), 14, frame ? col(120, 255, 200) : grey(0.5f, 0.4f),
             frame ? 2.f : 0.6f);
      c.fill(regular(Vec{100, 80}, 40, 4, -90), linear(Vec{0, 40}, frame ? col(220, 255, 240) : grey(0.5f),
                                                       Vec{0, 120}, frame ? col(40, 220, 160) : grey(0.25f)));
      break;
    case 9:  // tall crystal, lit in frame 1
      c.glow(polygon({{100, 0}, {140, 80}, {100, 200}, {60, 80}}), 12, frame ? col(255, 120, 255) : grey(0.5f, 0.4f),
             frame ? 2.f : 0.6f);
      c.fill(polygon({{100, 0}, {140, 80}, {100, 200}, {60, 80}}),
             linear(Vec{0, 0}, frame ? col(255, 220, 255) : grey(0.55f), Vec{0, 200},
                    frame ? col(200, 40, 220) : grey(0.2f)));
      break;
    case 10:  // retro sun ring, white for the level tint
      c.stroke(circle(m, 80), 10, solid(grey(1.f)));
      // Five bars, 6 high and 16 apart, across the lower half of the ring from y 100 to 170.
      for (int i = 0; i < 5; ++i) c.fill(rect(20, 100 + i * 16, 180, 106 + i * 16), solid(grey(1.f, 0.8f)));
      break;
    // Kind 11 in the table lands here, as would any number without a case of its own.
    default:  // pulse orb
      c.glow(circle(m, 60), 16, grey(1.f, 0.8f), 1.5f);
      c.fill(circle(m, 60), radial(m, 60, grey(1.f), grey(0.7f)));
      break;
  }
  return c;
}

// Builds an animation by drawing the same kind once for every frame number from 0 to count - 1.
std::vector<Canvas> frames_of(int kind, int count) {
  std::vector<Canvas> out;
  for (int f = 0; f < count; ++f) out.push_back(deco(kind, f));
  return out;
}

struct PortalLook {
  const char* name;
  Col tint;
};

}  // namespace

// Queues the drawing work in batches; nothing is drawn during this call. The jobs run later,
// several at a time, when this function has returned, so they must not refer to its local
// variables. Each job returns finished sprites and leaves the bank to make_sprites.
void level_jobs(std::vector<Job>& jobs) {
  jobs.push_back([] {
    std::vector<Sprite> out;
    out.push_back(make_sprite("spr_piso_01", one(ground_tile()), 0, 0));
    // The position in this list is the k passed to block(). The bank is searched by name, so the
    // spelling has to match kNeeds letter for letter.
    const char* names[12] = {"S_BLOQUE_01", "S_BLOQUE_02", "S_BLOQUE_03", "S_BLQOUE_04",
                             "S_BLOQUE_05", "S_BLOQUE_06", "S_BLOQUE_07", "S_BLOQUE_08",
                             "S_BLOQUE_09", "S_BLOQUE_10", "S_BLOQUE_11", "S_BLOQUE_12"};
    for (int k = 0; k < 12; ++k) out.push_back(make_sprite(names[k], one(block(k)), 0, 0));
    out.push_back(make_sprite("obj_bloque_01", one(tint_block()), 0, 0));
    return out;
  });
  // Hazards. Sizes and origins follow how the editor's palette previews them: the animated
  // saws and mines are big and centred; the tile spikes fill a 50 px cell from its corner.
  jobs.push_back([] {
    std::vector<Sprite> out;
    Canvas base(50, 50);
    spike(base, 2, 4, 46, 46);
    out.push_back(make_sprite("spr_enemigo", one(base), 0, 0, spike_mask(2, 4, 46, 46)));
    // Kept as a separate canvas because the hanging and the sideways spikes are made from it by
    // flipping and turning.
    Canvas up(50, 50);
    spike(up, 2, 4, 46, 46);
    out.push_back(make_sprite("spr_enemigo_06", one(up), 0, 0, spike_mask(2, 4, 46, 46)));
    Canvas down = flipped(up);
    Mask dm;
    // The upward spike's mask mirrored by hand to match the flipped picture. The tip, at y 13.94
    // when upright, comes to 50 - 13.94 = 36.06, which is 46 * 0.784.
    dm.shapes.push_back(ConvexShape{{{2 + 46 * 0.09, 0}, {25, 46 * 0.784}, {48 - 46 * 0.09, 0}}});
    out.push_back(make_sprite("spr_enemigo_07", one(down), 0, 0, dm));
    out.push_back(make_sprite("spr_enemigo_08", one(spike_tile(22, 3)), 0, 0, row_mask(28, 22)));
    Canvas side = rotated90(up);  // a clockwise turn: base on the left edge, tip to the right
    Mask sm;
    // The same triangle under rotated90's mapping: the base corner (6.14, 50) becomes (0, 6.14)
    // and the tip (25, 13.94) becomes (36.06, 25). A change to the inset in spike_mask must be
    // repeated here and in dm above.
    sm.shapes.push_back(ConvexShape{{{0, 2 + 46 * 0.09}, {46 * 0.784, 25}, {0, 48 - 46 * 0.09}}});
    out.push_back(make_sprite("spr_enemigo_09", one(side), 0, 0, sm));
    // A single spike 24 high is drawn from x 1 with width 48 and its top at y 26, so the mask gets
    // exactly that box.
    out.push_back(make_sprite("spr_enemigo_12", one(spike_tile(24, 1)), 0, 0, spike_mask(1, 26, 48, 24)));
    Canvas tall(100, 100);
    spike(tall, 4, 6, 92, 94);
    out.push_back(make_sprite("spr_enemigo_11_e", one(tall), 0, 0, spike_mask(4, 6, 92, 94)));
    // The spikes reach 28.2 pixels from the centre and the valleys lie at 15.5. With a mask radius
    // of 15 the solid middle counts as a hit and the points do not.
    out.push_back(make_sprite("spr_enemigo_10", one(mine(60, 0, kHot)), 30, 30, round_mask(30, 30, 15)));
    // At 176 pixels the valleys are 45.5 from the centre, so the radius of 44 follows the same
    // rule as the small mine.
    out.push_back(make_sprite("spr_enemigo_04", one(mine(176, 0, col(255, 90, 30))), 88, 88, round_mask(88, 88, 44)));
    out.push_back(
        make_sprite("spr_enemigo_05", one(mine(176, 18, col(255, 40, 200))), 88, 88, round_mask(88, 88, 44)));
    return out;
  });
  // The saws turn: each is drawn once and its frames are turned copies.
  // clang-format off
  struct Saw { const char* name; int size, teeth; Col tint; };
  // clang-format on
  for (Saw sw : {Saw{"spr_enemigo_01", 150, 12, kHot}, Saw{"spr_enemigo_02", 150, 8, col(255, 120, 0)},
                 Saw{"spr_enemigo_03", 200, 16, col(255, 40, 120)}}) {
    // The saw's data is captured by value because the job runs after this loop and its variable
    // are gone.
    jobs.push_back([sw] {
      Canvas base = saw(sw.size, 0, sw.teeth, sw.tint);
      std::vector<Canvas> frames;
      // The eight frames together cover the angle from one tooth to the next. With 12 teeth that
      // is 30 degrees, or 3.75 a frame, so after the last frame the toothed outline is back where
      // it began.
      for (int f = 0; f < 8; ++f) frames.push_back(f == 0 ? base : base.rotated(f * 360.0 / 8 / sw.teeth));
      double o = sw.size / 2.0;
      // One circle serves all frames, since turning does not change it. For 150 pixels its radius
      // is 52.5, just inside the tooth gaps at 53.8.
      return std::vector<Sprite>{make_sprite(sw.name, frames, o, o, round_mask(o, o, sw.size * 0.35))};
    });
  }
  jobs.push_back([] {
    std::vector<Canvas> d;
    for (int f = 0; f < 6; ++f) {
      Canvas t(50, 50);
      // The height swings between about 36.5 and 43.5 while the foot stays at y 50, because the
      // top is computed as 50 - h.
      double h = 40 + 4 * std::sin(f * kPi / 3);
      spike(t, 6, 50 - h, 38, h);
      d.push_back(std::move(t));
    }
    // The mask does not follow the animation. Its tip, at about y 20.2, lies below the top of even
    // the shortest frame at 13.5, so the hit area stays within the drawn spike.
    return std::vector<Sprite>{make_sprite("ene_desert_01", d, 0, 0, spike_mask(6, 12, 38, 38))};
  });
  // Mode portals, in the order of their kinds, with the mode's own silhouette.
  jobs.push_back([] {
    // clang-format off
    struct M { const char* name; Col tint; int tab; };
    // The last number is the tab given to mode_picture, and it does not follow the row order: the
    // ufo has 3 and the ball 2. It has to move together with its row.
    const M modes[12] = {{"spr_por_cubo", col(0, 255, 80), 0},   {"spr_por_nave", col(255, 40, 200), 1},
                         {"spr_por_ufo", col(255, 140, 0), 3},   {"spr_por_ball", col(255, 40, 40), 2},
                         {"spr_por_wave", col(0, 220, 255), 4},  {"spr_por_robot", col(230, 230, 255), 5},
                         // clang-format on
                         {"spr_por_spider", col(150, 60, 255), 6},
                         {"spr_por_swing", col(255, 230, 0), 7},
                         {"spr_por_voider", col(255, 27, 113), 9},
                         {"spr_por_jetpack", col(40, 80, 255), 8},
                         {"spr_por_leon", col(0, 255, 128), 10},
                         {"spr_por_moush", col(200, 30, 30), 11}};
    std::vector<Sprite> out;
    for (const M& m : modes) {
      int tab = m.tab;
      out.push_back(make_sprite(m.name, portal_frames(m.tint, [tab](Canvas& c) { mode_symbol(c, tab); }),
                                kPortalW / 2.0, kPortalH / 2.0, portal_mask()));
    }
    return out;
  });
  jobs.push_back([] {
    // clang-format off
    struct S { const char* name; Col tint; Glyph g; };
    // clang-format on
    const S specials[12] = {{"spr_portal_amarillo", col(255, 230, 0), Glyph::Up},
                            {"spr_portal_azul", col(0, 200, 255), Glyph::Down},
                            {"spr_portal_rosa", col(255, 60, 220), Glyph::Minus},
                            {"spr_portal_verde", col(40, 255, 90), Glyph::Check},
                            {"spr_portal_rojo", col(255, 40, 40), Glyph::Plus},
                            {"spr_portal_naranja", col(255, 140, 0), Glyph::Layers},
                            {"spr_portal_filp_a", col(120, 255, 255), Glyph::Eye},
                            {"spr_portal_flip_b", col(0, 255, 255), Glyph::Cross},
                            {"spr_portal_flip_c", col(255, 0, 255), Glyph::Left},
                            {"spr_portal_flip_d", col(128, 255, 0), Glyph::Right},
                            {"spr_portal_tele_a", col(0, 255, 255), Glyph::Sparkle},
                            {"spr_portal_tele_b", col(255, 255, 0), Glyph::Sparkle}};
    std::vector<Sprite> out;
    for (const S& s : specials) {
      // The two teleport portals share the Sparkle glyph, so their colours are what sets them
      // apart.
      Glyph g = s.g;
      out.push_back(make_sprite(s.name, portal_frames(s.tint, [g](Canvas& c) { glyph_symbol(c, g); }), kPortalW / 2.0,
                                kPortalH / 2.0, portal_mask()));
    }
    return out;
  });
  jobs.push_back([] {
    struct V {
      const char* name;
      // Zero selects the stop sign instead of chevrons. Some speeds have equal counts, such as one
      // for both spr_x025 and spr_x05, and differ by tint alone.
      int chevrons;
      Col tint;
    };
    const V speeds[9] = {
        {"spr_x0", 0, col(255, 60, 60)},  {"spr_x025", 1, col(255, 160, 60)}, {"spr_x05", 1, col(255, 220, 60)},
        {"spr_x1", 2, col(60, 200, 255)}, {"spr_x2", 2, col(60, 255, 120)},   {"spr_x3", 3, col(255, 60, 220)},
        {"spr_x4", 3, col(255, 120, 40)}, {"spr_x5", 4, col(160, 80, 255)},   {"spr_x6", 4, col(255, 40, 80)}};
    std::vector<Sprite> out;
    for (const V& v : speeds) {
      // Frame 0 is the plain plate and frame 1 the lit one, the same order as in the other
      // portals.
      std::vector<Canvas> f{speed_frame(v.chevrons, v.tint, false, v.chevrons == 0),
                            speed_frame(v.chevrons, v.tint, true, v.chevrons == 0)};
      // The mask lies a few pixels inside the plate, which spans x 6 to 84 and y 8 to 112.
      out.push_back(make_sprite(v.name, f, 45, 60, Mask::rect(10, 10, 80, 110)));
    }
    return out;
  });
  jobs.push_back([] {
    struct P {
      const char* name;
      Col tint;
    };
    const P pads[6] = {{"spr_pad_amarillo", col(255, 230, 0)}, {"spr_pad_rosa", col(255, 60, 220)},
                       {"spr_pad_naranja", col(255, 140, 0)},  {"spr_pad_morado", col(160, 60, 255)},
                       {"spr_pad_azul", col(0, 220, 255)},     {"spr_pad_verde", col(40, 255, 90)}};
    std::vector<Sprite> out;
    for (const P& p : pads) {
      // The mask begins two pixels above the dome's top at y 38 and reaches down to the cell's
      // floor. Both looks get the same mask, so swapping them does not change what is touched.
      out.push_back(make_sprite(p.name, one(pad(p.tint, false)), 0, 0, Mask::rect(2, 36, 48, 50)));
      out.push_back(
          make_sprite(std::string(p.name) + "_black", one(pad(p.tint, true)), 0, 0, Mask::rect(2, 36, 48, 50)));
    }
    const P orbs[7] = {{"spr_orbe_amarillo", col(255, 230, 0)}, {"spr_orbe_rosa", col(255, 60, 220)},
                       {"spr_orbe_naranja", col(255, 140, 0)},  {"spr_orbe_morado", col(160, 60, 255)},
                       {"spr_orbe_azul", col(0, 220, 255)},     {"spr_orbe_verde", col(40, 255, 90)},
                       {"spr_orbe_negro", col(240, 240, 255)}};
    for (const P& o : orbs) {
      // This orb is dark in its normal look too, so its plain and its _black picture are drawn
      // with the same settings.
      bool black_orb = std::string(o.name) == "spr_orbe_negro";
      // The mask's radius of 26 is four more than the drawn disc's 22, so an orb is caught
      // slightly before it is touched.
      out.push_back(make_sprite(o.name, one(orb(o.tint, black_orb, 0)), 30, 30, round_mask(30, 30, 26)));
      out.push_back(
          make_sprite(std::string(o.name) + "_black", one(orb(o.tint, true, 0)), 30, 30, round_mask(30, 30, 26)));
    }
    const P dashes[4] = {{"spr_orbe_dash_1", col(0, 255, 0)},
                         {"spr_orbe_dash_2", col(255, 0, 255)},
                         {"spr_orbe_dash_3", col(0, 255, 255)},
                         {"spr_orbe_dash_4", col(171, 252, 3)}};
    for (const P& d : dashes)
      out.push_back(make_sprite(d.name, one(orb(d.tint, false, 1)), 30, 30, round_mask(30, 30, 26)));
    return out;
  });
  jobs.push_back([] {
    std::vector<Sprite> out;
    // Frame 0 has the bright spot in the middle, frame 1 is the plain soft disc; users choose
    // between them by number.
    out.push_back(make_sprite("spr_circle", {soft_disc(128, 0.6f), soft_disc(128, 0.f)}, 64, 64));
    out.push_back(make_sprite("spr_onda", {glow_ring(160, 60, 4), glow_ring(160, 66, 6)}, 80, 80));
    out.push_back(make_sprite("spr_resplandor", one(soft_disc(64, 0.f)), 32, 32));
    // Frame 0 is the thin line and frame 1 the wide band, which is the one level_preview draws.
    out.push_back(make_sprite("spr_lasers", {beam(true), beam(false)}, 256, 16));
    out.push_back(make_sprite("deco_normal_00", one(soft_disc(128, 0.3f)), 64, 64));
    out.push_back(make_sprite("obj_deco_retro_02", one(glow_ring(200, 80, 5)), 100, 100));
    // The origin is near the root at the right end, so the flame streams to the left of the point
    // where it is placed.
    out.push_back(make_sprite("spr_flama", flame_frames(true), 170, 50));
    out.push_back(make_sprite("spr_flama_2", flame_frames(false), 170, 50));
    return out;
  });
  jobs.push_back([] {
    std::vector<Sprite> out;
    std::vector<Canvas> spin;
    // Eight steps of an eighth of a half turn. The coin looks the same from both sides, so half a
    // turn is enough for a smooth loop.
    for (int f = 0; f < 8; ++f) spin.push_back(coin(f * kPi / 8));
    // One round mask for all frames: the coin is as easy to collect edge on as face on.
    out.push_back(make_sprite("obj_coin", spin, 50, 50, round_mask(50, 50, 42)));
    out.push_back(make_sprite("obj_llave", one(key_picture()), 30, 30, round_mask(30, 30, 24)));
    out.push_back(make_sprite("obj_puerta", {door_picture(false), door_picture(true)}, 0, 0));
    out.push_back(make_sprite("O_DIAMANTE", one(diamond(col(60, 255, 120), false)), 20, 20));
    out.push_back(make_sprite("O_SAVE_GAME", one(diamond(col(60, 255, 120), true)), 20, 20));
    out.push_back(make_sprite("obj_deboradiamante", one(diamond(col(255, 60, 60), false)), 20, 20));
    // With the origins at y 160 here and y 0 for the lower half, both at x 20, the jaws meet along
    // their teeth when placed at one point.
    out.push_back(make_sprite("obj_monster_01", one(monster_half(true)), 20, 160));
    out.push_back(make_sprite("obj_monster_01_b", one(monster_half(false)), 20, 0));
    Canvas cross(40, 40);
    cross.stroke(circle(Vec{20, 20}, 12), 3, solid(col(255, 120, 220)));
    cross.fill(rect(18, 2, 22, 38), solid(grey(1.f, 0.8f)));
    cross.fill(rect(2, 18, 38, 22), solid(grey(1.f, 0.8f)));
    out.push_back(make_sprite("obj_fail_moush", one(cross), 20, 20));
    // Markers the editor shows for triggers and ends (invisible in play).
    // clang-format off
    struct T { const char* name; Glyph g; Col tint; };
    // Each row pairs a name with its glyph and colour; marker() draws them all at one cell's size,
    // with the origin at the cell's corner.
    const T triggers[] = {{"tri_musica", Glyph::Music, col(255, 120, 220)}, {"tri_zoom", Glyph::Zoom, col(120, 200, 255)},
                          {"tri_color", Glyph::Palette, col(255, 200, 60)}, {"tri_fly", Glyph::Feather, col(120, 255, 200)},
                          {"tri_rotacion", Glyph::Rotate, col(200, 140, 255)}, {"tri_temblor", Glyph::Shake, col(255, 120, 60)},
                          {"tri_dash", Glyph::Dash, col(255, 255, 120)}, {"tri_secuencia", Glyph::Play, col(255, 80, 80)},
                          {"obj_meta", Glyph::Flag, col(120, 255, 120)}, {"obj_meta_challenge", Glyph::Trophy, col(255, 220, 80)}};
    // clang-format on
    for (const T& t : triggers) out.push_back(make_sprite(t.name, one(marker(t.g, t.tint)), 0, 0));
    return out;
  });
  jobs.push_back([] {
    std::vector<Sprite> out;
    // clang-format off
    struct D { const char* name; int kind; int frames; double ox, oy; };
    // kind is a case number in deco(). An origin of (100, 200) is the middle of the bottom edge,
    // for things that stand on the ground; (100, 100) is the centre.
    const D decos[] = {{"dec_desert_01", 1, 12, 100, 100}, {"dec_desert_03", 0, 1, 100, 200}, {"dec_desert_07", 0, 1, 100, 200},
                       {"dec_stiky_03", 2, 1, 100, 200},   {"dec_stiky_04", 2, 1, 100, 200},   {"dec_stiky_07", 11, 1, 100, 100},
                       {"dec_stiky_08", 7, 1, 100, 100},   {"dec_stiky_09", 5, 1, 100, 200},   {"dec_stiky_10", 7, 1, 100, 100},
                       {"dec_frozen_03", 3, 1, 100, 100},  {"dec_frozen_04", 4, 1, 100, 200},  {"dec_frozen_05", 5, 1, 100, 200},
                       {"dec_frozen_06", 3, 1, 100, 100},  {"dec_frozen_08", 3, 1, 100, 100},  {"dec_frozen_10", 4, 1, 100, 200},
                       {"dec_terror_04", 6, 4, 100, 100},  {"spr_terror_01", 6, 6, 100, 100},  {"deco_normal_02", 7, 1, 100, 100},
                       {"spr_normal_03_b", 8, 2, 100, 200}, {"spr_normal_04_b", 9, 2, 100, 100}, {"spr_normal_05_b", 11, 2, 100, 100},
                       {"deco_normal_07", 9, 2, 100, 100}, {"obj_deco_retro_01", 10, 1, 100, 100}};
    // clang-format on
    for (const D& d : decos) out.push_back(make_sprite(d.name, frames_of(d.kind, d.frames), d.ox, d.oy));
    return out;
  });
  jobs.push_back([] {
    std::vector<Sprite> out;
    // The particle pictures are plain white so that a draw colour can tint them. The origin is
    // half the size, which makes them grow and turn about their centre.
    out.push_back(make_sprite("obj_particula_player", one(spark(16, grey(1.f))), 8, 8));
    out.push_back(make_sprite("particula_view_xdd", one(spark(16, grey(1.f))), 8, 8));
    out.push_back(make_sprite("obj_particulas_orbes", one(spark(12, grey(1.f))), 6, 6));
    out.push_back(make_sprite("obj_particulas_pads", one(spark(12, grey(1.f))), 6, 6));
    out.push_back(make_sprite("obj_particulas_velocidades", one(spark(12, grey(1.f))), 6, 6));
    out.push_back(make_sprite("obj_particulas_portales", one(spark(12, grey(1.f))), 6, 6));
    Canvas line(16, 16);
    line.fill(circle(Vec{8, 8}, 6), solid(grey(1.f)));
    out.push_back(make_sprite("O_WAVE_LINE", one(line), 8, 8));
    std::vector<Canvas> burst;
    for (int f = 0; f < 8; ++f) {
      Canvas b(200, 200);
      // Over the eight frames the ring grows from radius 20 to 97 while its opacity falls from 1
      // to 0.125 and its line gets thinner. The last frame is still faintly visible.
      double r = 20 + f * 11;
      float a = 1.f - f / 8.f;
      b.glow(ring(Vec{100, 100}, r, 6), 10, grey(1.f, a), 1.5f);
      b.fill(ring(Vec{100, 100}, r, 5 - f * 0.5), solid(grey(1.f, a)));
      for (int i = 0; i < 8; ++i) {
        // The added 0.3 radians moves the eight fragments off the straight and diagonal
        // directions, so the burst looks less regular.
        double ang = i * kPi / 4 + 0.3;
        b.fill(regular(Vec{100 + r * 1.1 * std::cos(ang), 100 + r * 1.1 * std::sin(ang)}, 8 - f * 0.6, 4, i * 20.0),
               solid(grey(1.f, a)));
      }
      burst.push_back(std::move(b));
    }
    out.push_back(make_sprite("obj_muerte", burst, 100, 100));
    Canvas flash(64, 64);
    flash.fill(rect(0, 0, 64, 64), solid(grey(1.f)));
    out.push_back(make_sprite("obj_rayito_xd", one(flash), 0, 0));
    Canvas bubble(100, 100);
    // Nearly clear in the middle and denser towards the edge, so the disc reads as a hollow
    // bubble; the small ellipse at the upper left is its highlight.
    bubble.fill(circle(Vec{50, 50}, 46), radial(Vec{50, 50}, 46, grey(1.f, 0.05f), grey(1.f, 0.35f)));
    bubble.stroke(circle(Vec{50, 50}, 46), 4, solid(grey(1.f, 0.8f)));
    bubble.fill(ellipse(Vec{36, 32}, 12, 8), solid(grey(1.f, 0.7f)));
    out.push_back(make_sprite("obj_lluvia", one(bubble), 50, 50));
    return out;
  });
}

}  // namespace isles::art
