// The pictures of the screens around the levels: menu buttons (one frame per texture-pack
// look), the island and level cards, rewards, the pause menu, the progress bar, the garage,
// the editor, the vault and the quit dialog.
//
// Pictures named after a kind belong to kinds whose picture the design leaves unnamed; a
// kind finds its default picture under its own name.
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "content/art.h"
#include "content/pixel_font.h"

namespace isles::art {

namespace {

// The small icon of the detail and resolution buttons (150 px), above their two text lines.
constexpr double kLabelledIconY = 38, kLabelledIconSize = 0.26;

// The vector copies its element, because a brace list hands out only const items, so the move
// saves one copy out of two and Canvas has to stay copyable.
std::vector<Canvas> one(Canvas c) { return std::vector<Canvas>{std::move(c)}; }

// The body outline that button() cuts. Round is a circle on the shorter side, so a canvas that
// isn't square keeps empty strips beside it. The other two fill the canvas up to the margin and
// differ in corner radius: 0.28 of the body height for Rounded, half of it for Wide, which makes a
// pill.
enum class Plate { Round, Rounded, Wide };

// A glossy button: glow, gradient body, bright rim, shine, then its glyph or label.
Canvas button(int w, int h, Plate kind, Col base, std::optional<Glyph> glyph = {}, std::string_view label = {},
              double glyph_scale = 0.5) {
  Canvas c(w, h);
  // The margin holds the glow, which reaches 0.9 of it. A 150 px button has a 12 px margin and a
  // 10.8 px glow, so the halo ends before the canvas edge.
  double pad = std::min(w, h) * 0.08;
  Shape body = kind == Plate::Round
                   ? circle(Vec{w / 2.0, h / 2.0}, std::min(w, h) / 2.0 - pad)
                   : round_rect(pad, pad, w - pad, h - pad, (h - 2 * pad) * (kind == Plate::Wide ? 0.5 : 0.28));
  // Layers go on from back to front: glow, body, rim, shine, then glyph and label. The body has to
  // cover the inner part of the glow, and the shine has to lie over the gradient.
  c.glow(body, pad * 0.9, with_alpha(base, 0.8f), 1.2f);
  c.fill(body, linear(Vec{0, pad}, mix(base, grey(1.f), 0.35f), Vec{0, h - pad}, mix(base, grey(0.f), 0.55f)));
  c.stroke(body, std::max(3.0, std::min(w, h) * 0.035), solid(mix(base, grey(1.f), 0.7f)));
  // The shine is a plain band over the top 45% of the canvas. Intersecting it with the body keeps
  // it from spilling past a round edge or rounded corners.
  Shape shine = intersect(body, rect(0, 0, w, h * 0.45));
  c.fill(shine, linear(Vec{0, pad}, grey(1.f, 0.35f), Vec{0, h * 0.45}, grey(1.f, 0.05f)));
  double size = std::min(w, h) * glyph_scale;
  if (glyph) {
    // The glyph gets a canvas of its own so that its silhouette can be blurred into a shadow
    // without touching the plate. The shadow lands first, slightly lower, and the sharp glyph goes
    // over it. At size 75 both the blur and the drop come to 4 px; the added 1 keeps them from
    // rounding to zero on tiny buttons.
    Canvas g(w, h);
    // Beside a label the glyph leaves the centre for the left end. On a 300 by 130 plate it sits
    // at x 71.5 and the text is centred at 203.3, halfway between 117 and the right margin.
    double gx = label.empty() ? w / 2.0 : h * 0.55;
    draw_glyph(g, *glyph, gx, h / 2.0, size, solid(grey(1.f)));
    Canvas shadow = g.silhouette(grey(0.f, 0.6f));
    shadow.blur(static_cast<int>(size * 0.04) + 1);
    c.draw(shadow, 0, static_cast<int>(size * 0.05) + 1);
    c.draw(g, 0, 0);
  }
  if (!label.empty()) {
    // Room left for the text. A 300 by 130 plate with a glyph gives 300 - 20.8 - 117 = 162.2 px.
    double avail = w - 2 * pad - (glyph ? h * 0.9 : h * 0.3);
    // Measuring the label at cell size 1 gives its width in cells, so the division yields the
    // largest cell that still fits. Short labels stop at 0.055 of the height, 7.15 px on a 130 px
    // plate. The lower bound of 1 keeps the divisor from reaching zero.
    double cell = std::min(h * 0.055, avail / std::max<double>(1, text_width(label, 1)));
    double cx = glyph ? (h * 0.9 + w - pad) / 2 : w / 2.0;
    draw_label(c, label, cx, h / 2.0, cell, grey(1.f), grey(0.f, 0.8f));
  }
  return c;
}

// Frame i takes the colour kPack[i], so the frame number of such a sprite is the number of the
// chosen look. Reordering kPack changes every button built here.
std::vector<Canvas> pack_frames(int w, int h, Plate kind, std::optional<Glyph> g, std::string_view label = {},
                                double glyph_scale = 0.5) {
  std::vector<Canvas> out;
  for (const Col& c : kPack) out.push_back(button(w, h, kind, c, g, label, glyph_scale));
  return out;
}

// The origin comes from the first frame alone, so the list must not be empty, and frames of
// another size would sit off centre. The callers give all frames of a sprite the same size.
Sprite centred(std::string name, std::vector<Canvas> frames) {
  double ox = frames.front().width() / 2.0, oy = frames.front().height() / 2.0;
  return make_sprite(std::move(name), frames, ox, oy);
}

// The two practice checkpoint buttons share one anchor point: each origin puts its picture to
// one side of it (side -1 left, 1 right), with a small gap so the touch areas never overlap.
Sprite beside_anchor(std::string name, Canvas picture, int side) {
  constexpr double kGap = 16;  // picture pixels: 8 on screen at the buttons' rest scale of 0.5
  // For a 150 px picture the left button has its origin at x 166 and covers -166 to -16 from the
  // anchor; the right one has -16 and covers 16 to 166. Both origin values are read before the
  // picture is moved away in the return line.
  double ox = side < 0 ? picture.width() + kGap : -kGap;
  double oy = picture.height() / 2.0;
  return make_sprite(std::move(name), one(std::move(picture)), ox, oy);
}

Canvas star_picture(int size) {
  Canvas c(size, size);
  Shape s = star(Vec{size / 2.0, size * 0.53}, size * 0.46, size * 0.2, 5);
  c.glow(s, size * 0.08, col(255, 220, 60, 0.9f), 1.3f);
  c.fill(s, linear(Vec{0, 0}, col(255, 255, 200), Vec{0, static_cast<double>(size)}, col(255, 170, 0)));
  c.stroke(s, size * 0.04, solid(col(255, 255, 230)));
  return c;
}

// Radius 0.38 plus a glow of 0.1 stays under half the canvas, so the halo isn't cut off. The
// gradient centre and the small highlight are both shifted up and left, which makes the light seem
// to come from that corner.
Canvas orb_icon(int size) {
  Canvas c(size, size);
  Vec m{size / 2.0, size / 2.0};
  c.glow(circle(m, size * 0.38), size * 0.1, col(120, 220, 255, 0.9f), 1.4f);
  c.fill(circle(m, size * 0.38),
         radial(Vec{m.x - size * 0.1, m.y - size * 0.1}, size * 0.42, col(230, 250, 255), col(30, 120, 255)));
  c.stroke(circle(m, size * 0.38), size * 0.04, solid(grey(1.f)));
  c.fill(ellipse(Vec{m.x - size * 0.12, m.y - size * 0.14}, size * 0.1, size * 0.06), solid(grey(1.f, 0.8f)));
  return c;
}

Canvas coin_icon(int size, bool taken) {
  Canvas c(size, size);
  Vec m{size / 2.0, size / 2.0};
  // Both states use the same radius, so switching frames doesn't make the coin jump. With the glow
  // of 0.08 it reaches exactly half the canvas: 33.6 + 6.4 = 40 on an 80 px picture.
  double r = size * 0.42;
  if (taken) {
    c.glow(circle(m, r), size * 0.08, col(255, 210, 40, 0.9f), 1.3f);
    c.fill(circle(m, r), linear(Vec{0, 0}, col(255, 250, 170), Vec{0, static_cast<double>(size)}, col(230, 140, 10)));
    c.stroke(circle(m, r), size * 0.05, solid(col(255, 255, 220)));
    draw_glyph(c, Glyph::Star, m.x, m.y + 1, size * 0.5, solid(col(255, 255, 235)));
  } else {
    c.fill(circle(m, r), solid(grey(0.f, 0.45f)));
    c.stroke(circle(m, r), size * 0.05, solid(grey(0.75f, 0.9f)));
    draw_glyph(c, Glyph::Star, m.x, m.y + 1, size * 0.5, solid(grey(0.6f, 0.6f)));
  }
  return c;
}

// Difficulty faces: frame 0 unrated, then easy to demon.
Canvas difficulty(int level) {
  // The level indexes this table directly and without a check, so it must be 0 to 5.
  const Col tints[6] = {grey(0.6f),        col(80, 200, 255), col(80, 255, 120),
                        col(255, 220, 40), col(255, 120, 40), col(255, 40, 80)};
  Canvas c(160, 160);
  Vec m{80, 80};
  Col t = tints[level];
  // Only level 5 has horns. They are united with the circle before drawing, so glow, gradient and
  // rim follow one outline and no line crosses the forehead.
  Shape face = level == 5 ? unite(circle(m, 60), unite(polygon({{30, 50}, {20, 4}, {62, 30}}),
                                                       polygon({{130, 50}, {140, 4}, {98, 30}})))
                          : circle(m, 62);
  c.glow(face, 10, with_alpha(t, 0.8f), 1.3f);
  c.fill(face, radial(Vec{66, 60}, 80, mix(t, grey(1.f), 0.5f), mix(t, grey(0.f), 0.3f)));
  c.stroke(face, 5, solid(grey(1.f)));
  Paint ink = solid(grey(0.08f));
  // The unrated face is a question mark alone. It returns before the brows, eyes and mouth, whose
  // formulas are meant for levels 1 to 5.
  if (level == 0) {
    draw_glyph(c, Glyph::Question, 80, 80, 80, ink);
    return c;
  }
  // The brows tilt towards the nose as the level rises. At level 1 they are flat at y 58; at level
  // 5 the value is 20, so the outer ends rise to 54 and the inner ends drop to 78.
  double brow = (level - 1) * 5.0;
  c.fill(segment(Vec{44, 58 - brow * 0.2}, Vec{70, 58 + brow}, 5), ink);
  c.fill(segment(Vec{116, 58 - brow * 0.2}, Vec{90, 58 + brow}, 5), ink);
  c.fill(circle(Vec{58, 76}, 9), ink);
  c.fill(circle(Vec{102, 76}, 9), ink);
  double smile = 3 - level * 1.3;  // from a grin to a frown
  // The mouth is an ellipse minus a copy of itself shifted by 6 px. Shifting the copy up leaves
  // the lower edge, a grin; shifting it down leaves the upper edge, a frown. The value runs 1.7,
  // 0.4, -0.9, -2.2, -3.5 for levels 1 to 5, so the turn comes between 2 and 3, and a larger
  // absolute value makes a taller mouth.
  c.fill(subtract(ellipse(Vec{80, 108 - smile * 2}, 28, 6 + std::abs(smile) * 4),
                  ellipse(Vec{80, 108 - smile * 2 - (smile > 0 ? 6 : -6)}, 28, 6 + std::abs(smile) * 4)),
         ink);
  return c;
}

// The islands: a floating rock with a scene on top, one look per card.
Canvas island(int k) {
  // Colours and scene number of one card. The accent also tints the halo around the whole island,
  // so it affects more than the scene.
  struct Look {
    Col top, rock, accent;
    int scene;
  };
  const Look looks[9] = {{col(255, 210, 110), col(150, 90, 40), col(80, 190, 90), 0},     // dry desert
                         {col(150, 140, 255), col(70, 60, 120), col(255, 220, 80), 1},    // city
                         {col(230, 250, 255), col(90, 130, 200), col(150, 220, 255), 2},  // frozen route
                         {col(110, 60, 150), col(40, 20, 60), col(180, 60, 255), 3},      // creepy land
                         {col(255, 150, 220), col(120, 80, 180), col(255, 255, 120), 4},  // colourful skies
                         {col(120, 120, 160), col(40, 40, 70), col(200, 200, 255), 5},    // lunatic space
                         {col(255, 110, 40), col(90, 30, 20), col(255, 220, 60), 6},      // lava ruins
                         {col(160, 130, 90), col(60, 45, 30), col(120, 255, 220), 7},     // dangerous mines
                         {grey(0.5f), grey(0.25f), grey(0.7f), 8}};
  // The card number must be 0 to 8. The order of this table has to match the names and tints of
  // the carousel job, which pairs them by the same number.
  const Look& L = looks[k];
  Canvas c(600, 500);
  // The rock's flat upper edge lies at y 250, the same height as the centre of the ground ellipse.
  // The ellipse spans y 204 to 296 and is painted after the rock, so it hides the straight joint.
  Shape rock = polygon({{60, 250}, {540, 250}, {470, 340}, {380, 420}, {300, 480}, {230, 410}, {130, 340}});
  Shape top = ellipse(Vec{300, 250}, 250, 46);
  c.glow(unite(rock, top), 24, with_alpha(L.accent, 0.5f), 1.f);
  c.fill(rock, linear(Vec{0, 250}, L.rock, Vec{0, 480}, mix(L.rock, grey(0.f), 0.6f)));
  // Cracks in the rock. Their upper ends are 70 px apart and their lower ends 60, so they lean
  // together towards the tip. They come before the ground so that it covers whatever reaches under
  // its front edge.
  for (int i = 0; i < 5; ++i)
    c.fill(segment(Vec{150.0 + i * 70, 290}, Vec{180.0 + i * 60, 380.0 - i * 8}, 4),
           solid(with_alpha(grey(0.f), 0.25f)));
  c.fill(top, linear(Vec{0, 204}, mix(L.top, grey(1.f), 0.3f), Vec{0, 296}, L.top));
  c.stroke(top, 4, solid(with_alpha(grey(1.f), 0.8f)));
  // One gradient for the accent parts of all scenes. It spans y 60 to 250, from the highest peak
  // to the ground, so shapes of different heights are shaded alike.
  Paint acc = linear(Vec{0, 60}, mix(L.accent, grey(1.f), 0.4f), Vec{0, 250}, L.accent);
  switch (L.scene) {
    case 0:
      c.fill(polygon({{180, 240}, {260, 110}, {340, 240}}), acc);
      c.fill(round_rect(390, 140, 410, 244, 10), solid(col(70, 170, 80)));
      c.fill(round_rect(360, 170, 376, 206, 8), solid(col(70, 170, 80)));
      break;
    case 1:
      // Five towers 50 px wide, 64 px apart. The remainder by 3 varies their tops: 120, 150, 180,
      // 120, 150. The windows below use the same 64 px step, with i % 5 as the column and i / 5 as
      // the row.
      for (int i = 0; i < 5; ++i) c.fill(rect(140 + i * 64, 120 + (i % 3) * 30, 190 + i * 64, 246), acc);
      for (int i = 0; i < 10; ++i)
        c.fill(rect(152 + (i % 5) * 64, 170 + (i / 5) * 30, 164 + (i % 5) * 64, 182 + (i / 5) * 30),
               solid(col(255, 255, 200)));
      break;
    case 2:
      c.fill(polygon({{150, 240}, {230, 90}, {310, 240}}), acc);
      c.fill(polygon({{260, 240}, {360, 60}, {460, 240}}), acc);
      // The snow cap follows the slopes of the peak behind it: at y 115 that triangle is about 329
      // to 391 wide, and the cap uses 330 to 390. Moving the peak means moving the cap too.
      c.fill(polygon({{330, 115}, {360, 60}, {390, 115}}), solid(grey(1.f)));
      break;
    case 3:
      c.fill(round_rect(250, 120, 350, 246, 40), acc);
      c.fill(circle(Vec{280, 160}, 12), solid(col(255, 60, 60)));
      c.fill(circle(Vec{320, 160}, 12), solid(col(255, 60, 60)));
      break;
    case 4:
      // Rainbow bands from red inside to blue outside, with radii 60 to 148. A step of 22 with a
      // line width of 14 leaves a gap of 8 between bands.
      for (int i = 0; i < 5; ++i)
        c.stroke(circle(Vec{300, 250}, 60.0 + i * 22), 14, solid(mix(col(255, 60, 60), col(80, 120, 255), i / 4.f)),
                 0.9f);
      c.fill(rect(0, 250, 600, 500), solid(grey(0.f, 0.f)));
      break;
    case 5:
      c.fill(circle(Vec{300, 140}, 70), acc);
      c.fill(circle(Vec{270, 120}, 14), solid(with_alpha(L.rock, 0.6f)));
      c.fill(circle(Vec{330, 160}, 20), solid(with_alpha(L.rock, 0.6f)));
      break;
    case 6:
      c.fill(polygon({{200, 240}, {300, 80}, {400, 240}}), solid(col(80, 30, 20)));
      // The lava starts where the slopes are: at y 128 the volcano is exactly 270 to 330 wide, so
      // the glowing part meets its edges without a step.
      c.fill(polygon({{270, 128}, {300, 80}, {330, 128}, {310, 150}, {290, 140}}), acc);
      break;
    case 7:
      c.fill(polygon({{220, 246}, {220, 160}, {300, 120}, {380, 160}, {380, 246}}), solid(col(70, 50, 35)));
      c.fill(round_rect(270, 180, 330, 246, 26), solid(grey(0.05f)));
      c.fill(regular(Vec{420, 220}, 20, 6), acc);
      break;
    default: draw_glyph(c, Glyph::Question, 300, 160, 150, acc); break;
  }
  return c;
}

Canvas banner_text(std::string_view text, int w, int h, Col tint) {
  Canvas c(w, h);
  // The text is seven cells tall, hence the 3.5 cells above and below the middle. The cell is
  // limited by height, 26.4 px on a 240 px banner, and by 90% of the width, so long names shrink
  // rather than run off the sides.
  double cell = std::min(h * 0.11, (w * 0.9) / text_width(text, 1));
  Canvas t(w, h);
  draw_text(
      t, text, w / 2.0 - text_width(text, cell) / 2, h / 2.0 - 3.5 * cell, cell,
      linear(Vec{0, h / 2.0 - 3.5 * cell}, grey(1.f), Vec{0, h / 2.0 + 3.5 * cell}, mix(tint, grey(1.f), 0.4f)));
  Canvas outline = t.silhouette(grey(0.f));
  outline.outer_glow(static_cast<int>(cell * 0.35) + 1, grey(0.f), 4.f);
  // The order matters. The tinted silhouette goes on first and the coloured halo grows from it
  // while the canvas holds nothing else. The black outline then goes over the halo, a little lower
  // so that it also reads as a shadow, and the bright letters come last.
  c.draw(t.silhouette(tint), 0, 0);
  c.outer_glow(static_cast<int>(cell * 0.8) + 2, with_alpha(tint, 0.9f), 1.5f);
  c.draw(outline, 0, static_cast<int>(cell * 0.2));
  c.draw(t, 0, 0);
  return c;
}

// The opacity applies to the body only; rim and glow keep their own strength, so the frame stays
// clear on a see-through panel.
Canvas panel(int w, int h, Col tint, float opacity = 0.85f) {
  Canvas c(w, h);
  Shape body = round_rect(8, 8, w - 8, h - 8, 28);
  c.glow(body, 10, with_alpha(tint, 0.7f), 1.f);
  c.fill(body, linear(Vec{0, 8}, with_alpha(mix(tint, grey(0.f), 0.55f), opacity), Vec{0, h - 8.0},
                      with_alpha(mix(tint, grey(0.f), 0.85f), opacity)));
  c.stroke(body, 5, solid(mix(tint, grey(1.f), 0.5f)));
  return c;
}

Canvas flat(int w, int h, Col c) {
  Canvas out(w, h);
  out.fill(rect(0, 0, w, h), solid(c));
  return out;
}

// Editor button looks: 0 normal, 1 light, 2 slot, 3 white (the caller tints it).
std::vector<Canvas> editor_frames(int w, int h, Plate kind) {
  // The order of the pushes is the frame number. The plate kind shapes frames 0, 1 and 3; the slot
  // always has corners of radius 16 and a mostly dark, see-through body.
  std::vector<Canvas> out;
  out.push_back(button(w, h, kind, col(90, 60, 200)));
  out.push_back(button(w, h, kind, col(150, 120, 255)));
  Canvas slot(w, h);
  Shape body = round_rect(6, 6, w - 6, h - 6, 16);
  slot.fill(body, solid(grey(0.05f, 0.75f)));
  slot.stroke(body, 4, solid(col(160, 130, 255)));
  out.push_back(std::move(slot));
  out.push_back(button(w, h, kind, grey(0.9f)));
  return out;
}

// The points in both shapes are tied to the origins given where the sprites are made: the arrow's
// tip is at (2, 2), and the eraser's diamond spans x 4 to 28 and y 8 to 32, so its middle is (16,
// 20). Change a shape and its hotspot together.
Canvas cursor(bool eraser) {
  Canvas c(32, 32);
  if (eraser) {
    Shape e = polygon({{4, 20}, {16, 8}, {28, 20}, {16, 32}});
    c.fill(e, linear(Vec{0, 8}, col(255, 150, 180), Vec{0, 32}, col(220, 60, 110)));
    c.stroke(e, 2, solid(grey(1.f)));
  } else {
    Shape arrow = polygon({{2, 2}, {26, 16}, {15, 18}, {21, 29}, {17, 31}, {11, 20}, {3, 27}});
    c.fill(arrow, solid(grey(1.f)));
    c.stroke(arrow, 2, solid(col(133, 1, 252)));
  }
  return c;
}

Canvas tab(int mode, bool selected) {
  Canvas c(150, 150);
  Col base = selected ? col(0, 230, 255) : col(90, 50, 170);
  Canvas b = button(150, 150, Plate::Rounded, base);
  c.draw(b, 0, 0);
  Canvas pic = mode_picture(mode);
  // Fits the longer side of the mode picture to 90 px and keeps its proportions. A 120 by 60
  // picture gets scale 0.75 and is drawn 90 by 45 at (30, 52.5), centred on the plate.
  double scale = 90.0 / std::max(pic.width(), pic.height());
  Canvas shown = selected ? pic : pic.tinted(grey(0.8f));
  c.draw_scaled(shown, 75 - pic.width() * scale / 2, 75 - pic.height() * scale / 2, scale);
  return c;
}

}  // namespace

// Only queues work: nothing is drawn until a job runs and returns its sprites. No job captures
// anything, so each stays valid after this function returns and doesn't depend on another job
// having run.
void menu_jobs(std::vector<Job>& jobs) {
  // Main-menu buttons in the three pack looks.
  jobs.push_back([] {
    return std::vector<Sprite>{
        centred("obj_play_local_levels", pack_frames(300, 300, Plate::Round, Glyph::Play, {}, 0.55)),
        centred("obj_icons", pack_frames(220, 220, Plate::Round, Glyph::Garage)),
        centred("obj_challenges", pack_frames(220, 220, Plate::Round, Glyph::Trophy))};
  });
  jobs.push_back([] {
    // The padlock at the end uses its frames for states, not looks: frame 0 is grey and closed,
    // frame 1 gold and open.
    return std::vector<Sprite>{
        centred("obj_exit_game", pack_frames(140, 140, Plate::Round, Glyph::Exit)),
        centred("obj_menu_principal", pack_frames(140, 140, Plate::Round, Glyph::Back)),
        centred("obj_editor", one(button(220, 220, Plate::Round, col(255, 140, 0), Glyph::Pencil))),
        centred("obj_candado_challenges", {button(160, 160, Plate::Round, grey(0.45f), Glyph::Lock),
                                           button(160, 160, Plate::Round, col(255, 200, 40), Glyph::Unlock)})};
  });
  jobs.push_back([] {
    std::vector<Canvas> logo;
    for (const Col& c : kPack) logo.push_back(banner_text("RHYTHM ISLES", 1200, 240, c));
    return std::vector<Sprite>{centred("obj_mdetail_1", logo)};
  });
  // Link buttons.
  jobs.push_back([] {
    // Glyph and tint are paired by position, and the position becomes the frame number of
    // obj_redes. Both tables and the loop bound have to change together.
    const Glyph glyphs[8] = {Glyph::Globe, Glyph::Film,    Glyph::Users, Glyph::Gamepad,
                             Glyph::Music, Glyph::Sparkle, Glyph::Star,  Glyph::Note};
    const Col tints[8] = {col(60, 120, 255), col(255, 40, 40),  col(60, 200, 255), col(140, 80, 255),
                          col(255, 80, 160), col(40, 220, 120), col(255, 200, 40), col(255, 120, 40)};
    std::vector<Canvas> redes, spam;
    for (int i = 0; i < 8; ++i) redes.push_back(button(120, 120, Plate::Round, tints[i], glyphs[i]));
    spam.push_back(button(120, 120, Plate::Round, col(255, 40, 40), Glyph::Film));
    spam.push_back(button(120, 120, Plate::Round, col(140, 80, 255), Glyph::Users));
    Canvas badge(60, 60);
    badge.glow(star(Vec{30, 31}, 26, 13, 8), 5, col(255, 230, 60, 0.9f), 1.3f);
    badge.fill(star(Vec{30, 31}, 26, 13, 8), solid(col(255, 220, 40)));
    draw_glyph(badge, Glyph::Play, 31, 31, 22, solid(grey(1.f)));
    return std::vector<Sprite>{
        centred("obj_redes", redes),
        centred("obj_spam_zorvan", spam),
        centred("obj_channels", pack_frames(160, 160, Plate::Round, Glyph::Film)),
        centred("obj_soundtracks", one(button(160, 160, Plate::Round, col(255, 80, 160), Glyph::Note))),
        centred("obj_more_games", one(button(160, 160, Plate::Round, col(40, 200, 120), Glyph::Gamepad))),
        centred("sprite151", one(badge))};
  });
  // Settings buttons: sound on, sound off, store, detail, resolution, full screen. Detail and
  // resolution carry their current value as two lines of text: their icons sit small at the
  // top, clear of the text.
  jobs.push_back([] {
    const Glyph glyphs[6] = {Glyph::Sound, Glyph::Mute, Glyph::Cart, Glyph::Sparkle, Glyph::Monitor, Glyph::Expand};
    const char* names[3] = {"spr_extras", "spr_extras_1", "spr_extras_2"};
    std::vector<Sprite> out;
    // Here the looks are separate sprites and the frames are the functions, the reverse of
    // pack_frames(). The names follow the order of kPack, and the glyph table fixes the frame
    // order.
    for (int p = 0; p < 3; ++p) {
      std::vector<Canvas> frames;
      for (int f = 0; f < 6; ++f) {
        if (f != 3 && f != 4) {
          frames.push_back(button(150, 150, Plate::Rounded, kPack[p], glyphs[f], {}, 0.42));
          continue;
        }
        // A bare plate with a 39 px icon at y 38, where the other buttons have a 63 px glyph in
        // the middle at y 75.
        Canvas c = button(150, 150, Plate::Rounded, kPack[p]);
        draw_glyph(c, glyphs[f], 75, kLabelledIconY, 150 * kLabelledIconSize, solid(grey(1.f)));
        frames.push_back(std::move(c));
      }
      out.push_back(centred(names[p], frames));
    }
    out.push_back(centred("obj_change_texture", pack_frames(150, 150, Plate::Rounded, Glyph::Brush, {}, 0.42)));
    out.push_back(
        centred("boton_particulas", {button(150, 150, Plate::Rounded, grey(0.4f), Glyph::Sparkle, {}, 0.42),
                                     button(150, 150, Plate::Rounded, col(40, 220, 120), Glyph::Sparkle, {}, 0.42)}));
    out.push_back(
        centred("boton_low_detail", {button(150, 150, Plate::Rounded, grey(0.4f), Glyph::Layers, {}, 0.42),
                                     button(150, 150, Plate::Rounded, col(40, 220, 120), Glyph::Layers, {}, 0.42)}));
    return out;
  });
  // Carousel: islands, names, arrows, dots, badge, padlock.
  jobs.push_back([] {
    std::vector<Canvas> isles;
    for (int k = 0; k < 9; ++k) isles.push_back(island(k));
    Sprite islands = centred("spr_islas", isles);
    // The island card draws its picture 200 px below itself at 0.9 of its scale, while the
    // pointer meets the picture's mask around the card: the mask is where the island shows.
    constexpr double kDrawnBelow = 200, kDrawnScale = 0.9;
    constexpr double kLeft = 40, kTop = 60, kRight = 560, kBottom = 490;  // the island in the picture
    // Maps picture coordinates to where the card shows them: shrink around the origin, then shift
    // down. They read the origin that centred() has set, so the sprite must exist first.
    auto shown_x = [&](double px) { return islands.xorigin + (px - islands.xorigin) * kDrawnScale; };
    auto shown_y = [&](double py) { return islands.yorigin + (py - islands.yorigin) * kDrawnScale + kDrawnBelow; };
    // With the origin at (300, 250) the mask runs from x 66 to 534 and y 279 to 666. It reaches
    // below the 500 px picture on purpose, since the card draws the island lower. The constants
    // above have to follow the card's own offset and scale.
    islands.mask = Mask::rect(shown_x(kLeft), shown_y(kTop), shown_x(kRight), shown_y(kBottom));
    return std::vector<Sprite>{std::move(islands)};
  });
  jobs.push_back([] {
    // Names and tints share their index with the looks in island(); the last entry goes with the
    // question-mark island.
    const char* names[9] = {"DRY DESERT",    "STIKY CITY", "FROZEN ROUTE",    "CREEPY LAND", "COLORFUL SKIES",
                            "LUNATIC SPACE", "LAVA RUINS", "DANGEROUS MINES", "COMING SOON"};
    const Col tints[9] = {col(255, 190, 60), col(150, 120, 255), col(120, 220, 255),
                          col(190, 60, 255), col(255, 120, 220), col(200, 200, 255),
                          col(255, 90, 30),  col(120, 255, 210), grey(0.6f)};
    std::vector<Canvas> frames;
    for (int k = 0; k < 9; ++k) frames.push_back(banner_text(names[k], 1000, 160, tints[k]));
    Canvas lock(300, 300);
    lock.glow(circle(Vec{150, 150}, 120), 16, grey(0.f, 0.6f), 1.f);
    draw_glyph(lock, Glyph::Lock, 150, 150, 260, linear(Vec{0, 20}, grey(0.95f), Vec{0, 280}, grey(0.55f)));
    // Frame 0 points right and frame 1 left, so code that picks a direction by frame depends on
    // this order.
    std::vector<Canvas> arrows{button(140, 140, Plate::Round, col(133, 1, 252), Glyph::Right),
                               button(140, 140, Plate::Round, col(133, 1, 252), Glyph::Left)};
    Canvas dot(40, 40);
    dot.glow(circle(Vec{20, 20}, 12), 5, grey(1.f, 0.8f), 1.2f);
    dot.fill(circle(Vec{20, 20}, 12), solid(grey(1.f)));
    std::vector<Canvas> badge{button(120, 120, Plate::Round, grey(0.4f), Glyph::Question),
                              button(120, 120, Plate::Round, col(40, 220, 90), Glyph::Check)};
    return std::vector<Sprite>{centred("spr_nameislas", frames), centred("spr_candado_grande", one(lock)),
                               centred("obj_movelevel", arrows), centred("obj_bolita_niveles", one(dot)),
                               centred("obj_info_level", badge)};
  });
  // Level card face.
  jobs.push_back([] {
    Canvas card(1100, 460);
    card.fill(round_rect(10, 10, 1090, 450, 50), solid(grey(1.f)));
    // The bar's origin is the middle of its left edge, (0, 15), so stretching it sideways keeps
    // the left end in place and grows it to the right.
    Canvas bar(600, 30);
    bar.fill(round_rect(0, 0, 600, 30, 15), solid(grey(1.f)));
    std::vector<Canvas> diff;
    for (int k = 0; k < 6; ++k) diff.push_back(difficulty(k));
    std::vector<Sprite> out{centred("spr_back_names_levels", one(card)),
                            make_sprite("spr_bar_porcent", one(bar), 0, 15),
                            centred("spr_stars", one(star_picture(90))),
                            centred("spr_orbes", one(orb_icon(100))),
                            centred("spr_monedas", {coin_icon(80, false), coin_icon(80, true)}),
                            centred("spr_dificultades", diff)};
    return out;
  });
  jobs.push_back([] {
    std::vector<Canvas> open, locked;
    for (int k = 1; k <= 10; ++k) {
      // Blends from cyan to pink across the ten buttons: 0 for number 1, a third for number 4, 1
      // for number 10. Number k is frame k - 1 in both lists, so a button keeps its frame when it
      // is unlocked.
      Col t = mix(col(0, 220, 255), col(255, 40, 200), (k - 1) / 9.f);
      Canvas b = button(220, 220, Plate::Rounded, t);
      // Drawn here at a fixed cell of 12 rather than passed to button(), which may shrink a wide
      // label; this way "10" has digits as large as "1".
      draw_label(b, std::to_string(k), 110, 110, 12, grey(1.f), grey(0.f, 0.8f));
      open.push_back(std::move(b));
      locked.push_back(button(220, 220, Plate::Rounded, grey(0.35f), Glyph::Lock));
    }
    return std::vector<Sprite>{centred("spr_challenges_buttons", open),
                               centred("spr_challenges_buttons_block", locked)};
  });
  jobs.push_back([] {
    return std::vector<Sprite>{
        centred("spr_level_completed", one(banner_text("LEVEL COMPLETE!", 1400, 300, col(255, 220, 40))))};
  });
  // Pause menu, progress bar, practice buttons.
  jobs.push_back([] {
    Canvas frame(645, 42);
    Shape outer = round_rect(1, 3, 644, 39, 8);
    Shape window = rect(4.4, 9, 640.4, 33);
    // The window is cut out of the frame, not painted dark, so a bar drawn behind shows through.
    // The opening is 636 by 24 px and starts at (4.4, 9) from the sprite's corner origin.
    frame.fill(subtract(outer, window), linear(Vec{0, 3}, grey(1.f), Vec{0, 39}, grey(0.7f)));
    frame.stroke(window, 1.5, solid(grey(0.f, 0.6f)));
    std::vector<Sprite> out{
        make_sprite("SB____S_BARRA_VACIA", one(frame), 0, 0),
        make_sprite("S_CAPA", one(flat(889, 500, grey(0.f, 0.6f))), 0, 0),
        centred("S_PAUSE", one(button(200, 200, Plate::Round, col(133, 1, 252), Glyph::Pause))),
        centred("S_PRACTICE", {button(220, 220, Plate::Round, grey(0.45f), Glyph::Practice),
                               button(220, 220, Plate::Round, col(40, 230, 110), Glyph::Practice)}),
        centred("S_PLAY2", one(button(260, 260, Plate::Round, col(40, 230, 110), Glyph::Play))),
        centred("S_MENU_VUELVE", one(button(220, 220, Plate::Round, col(255, 60, 90), Glyph::Exit))),
        centred("S_RESET", one(button(220, 220, Plate::Round, col(255, 170, 30), Glyph::Restart))),
        beside_anchor("spr_pone_diamante", button(150, 150, Plate::Round, col(40, 230, 110), Glyph::Diamond), -1),
        beside_anchor("spr_quita_diamante", button(150, 150, Plate::Round, col(255, 60, 90), Glyph::Cross), 1)};
    return out;
  });
  // Overlays, quit dialog, vault, loading pictures, cursors.
  jobs.push_back([] {
    Canvas dialog = panel(900, 500, col(133, 1, 252), 0.95f);
    draw_label(dialog, "DO YOU WANT", 450, 170, 10, grey(1.f), grey(0.f, 0.8f));
    draw_label(dialog, "TO QUIT?", 450, 260, 10, grey(1.f), grey(0.f, 0.8f));
    Canvas code(620, 90);
    code.fill(round_rect(4, 4, 616, 86, 40), solid(col(130, 0, 0)));
    code.stroke(round_rect(4, 4, 616, 86, 40), 4, solid(col(255, 120, 120)));
    std::vector<Canvas> spin;
    Canvas face(200, 200);
    // If the cube picture is 200 px, scale 0.7 makes it 140 px and the 30 px offset centres it.
    // Its half diagonal is then 99 px, so no corner leaves the 200 px canvas at any angle.
    face.draw_scaled(composite(cube_layers()[0], kIcon1, kIcon2, kIcon3, kIcon4), 30, 30, 0.7);
    // Eight steps of 11.25 degrees reach 78.75. The next step would be 90, where a square outline
    // matches frame 0 again, so a quarter turn is enough for a loop.
    for (int f = 0; f < 8; ++f) spin.push_back(face.rotated(f * 45.0 / 4));
    Canvas loader(120, 120);
    loader.draw_scaled(composite(cube_layers()[0], kIcon1, kIcon2, kIcon3, kIcon4), 0, 0, 0.6);
    return std::vector<Sprite>{
        centred("obj_quitgame", one(dialog)),
        centred("obj_exit_option", one(button(300, 130, Plate::Wide, col(255, 60, 90), Glyph::Check, "YES"))),
        centred("obj_cancel_exit", one(button(300, 130, Plate::Wide, col(40, 200, 120), Glyph::Cross, "NO"))),
        make_sprite("obj_negro", one(flat(100, 100, grey(0.f))), 0, 0),
        // The submit button; the reply line draws only its text, so its marker shows on the sheet alone.
        centred("O_VAULT_01", one(button(300, 130, Plate::Wide, col(200, 30, 30), Glyph::Check, "OK"))),
        centred("O_VAULT_02", one(flat(40, 40, col(255, 255, 0)))),
        centred("O_VAULT_03", one(code)),
        centred("spr_cube", spin),
        make_sprite("obj_slidergroove", one(loader), 0, 60),
        make_sprite("cursor_pointer", one(cursor(false)), 2, 2),
        make_sprite("cursor_eraser", one(cursor(true)), 16, 20)};
  });
  // Garage.
  jobs.push_back([] {
    std::vector<Canvas> tabs;
    for (int m = 0; m < 12; ++m) {
      // Each mode takes two neighbouring frames, so the frame is 2 * mode, plus 1 when selected:
      // mode 3 uses 6 and 7.
      tabs.push_back(tab(m, false));
      tabs.push_back(tab(m, true));
    }
    // The mark frames an icon button (104 px at 0.85) at scale 1 and a swatch (84 px at
    // 0.85) at scale 0.8.
    Canvas highlight(112, 112);
    // A hollow ring, so the marked item stays visible inside. The opening is 88 px: a 104 px
    // button at 0.85 is 88.4, and at scale 0.8 the opening is 70.4 against 71.4 for a swatch, so
    // the ring hugs both.
    Shape ring = subtract(round_rect(6, 6, 106, 106, 20), round_rect(12, 12, 100, 100, 15));
    highlight.glow(ring, 6, col(255, 240, 90, 0.9f), 1.5f);
    highlight.fill(ring, solid(col(255, 250, 170)));
    Canvas swatch(84, 84);
    swatch.fill(round_rect(4, 4, 80, 80, 16), solid(grey(1.f)));
    swatch.fill(round_rect(10, 8, 74, 30, 10), solid(grey(1.f, 0.35f)));
    // The rim is dark and half clear, so a white or pale swatch still has a visible edge.
    swatch.stroke(round_rect(4, 4, 80, 80, 16), 4, solid(grey(0.12f, 0.75f)));
    Canvas dot(60, 60);
    dot.fill(circle(Vec{30, 30}, 24), solid(grey(1.f)));
    dot.stroke(circle(Vec{30, 30}, 24), 4, solid(grey(0.2f, 0.7f)));
    Canvas sign(200, 200);
    sign.glow(circle(Vec{100, 100}, 80), 12, col(133, 1, 252, 0.8f), 1.3f);
    sign.fill(circle(Vec{100, 100}, 80), solid(grey(0.1f, 0.8f)));
    sign.stroke(circle(Vec{100, 100}, 80), 6, solid(col(180, 120, 255)));
    draw_glyph(sign, Glyph::Question, 100, 100, 110, solid(grey(1.f)));
    return std::vector<Sprite>{
        centred("obj_selectplayer", tabs),
        centred("obj_selectoralv", one(highlight)),
        centred("obj_selectcolor", one(swatch)),
        centred("obj_bolitacolor", one(dot)),
        centred("obj_bpagecolor", one(button(120, 120, Plate::Round, col(133, 1, 252), Glyph::Left))),
        centred("obj_npagecolor", one(button(120, 120, Plate::Round, col(133, 1, 252), Glyph::Right))),
        centred("obj_shop", one(button(200, 200, Plate::Round, grey(0.85f), Glyph::Cart))),
        centred("signo_xd", one(sign))};
  });
  // Editor.
  jobs.push_back([] {
    std::vector<Canvas> pages;
    const Glyph page_glyphs[3] = {Glyph::Grid, Glyph::Star, Glyph::Layers};
    for (Glyph g : page_glyphs) pages.push_back(button(100, 100, Plate::Rounded, col(0, 180, 255), g));
    std::vector<Canvas> load{button(130, 130, Plate::Round, grey(0.9f), Glyph::Folder),
                             button(130, 130, Plate::Round, grey(1.f), Glyph::Folder)};
    // A plate without text.
    Canvas entry = button(600, 110, Plate::Wide, col(90, 60, 200));
    Canvas floor(50, 50);
    floor.fill(rect(0, 0, 50, 50), solid(grey(1.f, 0.25f)));
    // The 3 px line runs 1.5 px inside the tile, half its width, so it ends flush with the edge
    // and isn't cut off.
    floor.stroke(rect(1.5, 1.5, 48.5, 48.5), 3, solid(grey(1.f, 0.9f)));
    // The buttons and pages are placed by their centre, while the plain fills and the floor tile
    // start at their top left corner. The last sprite repeats the eraser cursor with the same
    // hotspot, so the two origins must be changed together.
    return std::vector<Sprite>{
        centred("ed_boton", editor_frames(230, 90, Plate::Wide)),
        centred("ed_boton_2", editor_frames(160, 90, Plate::Wide)),
        centred("ed_boton_3", editor_frames(130, 80, Plate::Rounded)),
        centred("e_boton_4", editor_frames(80, 55, Plate::Rounded)),
        centred("ed_boton_5", editor_frames(120, 120, Plate::Rounded)),
        centred("ed_paginas", pages),
        make_sprite("spr_negrito_uwu", one(flat(40, 40, grey(0.f))), 0, 0),
        make_sprite("obj_negritouwu", one(flat(40, 40, grey(0.f))), 0, 0),
        make_sprite("obj_negritouwu2", one(flat(40, 40, col(20, 10, 40))), 0, 0),
        make_sprite("obj_negritouwu3", one(flat(40, 40, col(20, 10, 40))), 0, 0),
        centred("obj_load", load),
        centred("obj_saveb", one(button(130, 130, Plate::Round, col(40, 200, 120), Glyph::Save))),
        centred("obj_erase", one(button(120, 120, Plate::Round, col(255, 60, 90), Glyph::Trash))),
        centred("obj_cancel", one(button(120, 120, Plate::Round, grey(0.5f), Glyph::Cross))),
        centred("obj_levels", one(entry)),
        make_sprite("obj_floor", one(floor), 0, 0),
        make_sprite("obj_gomita", one(cursor(true)), 16, 20)};
  });
}

}  // namespace isles::art
