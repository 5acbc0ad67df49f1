// The player's pictures: the layered icons of every mode, the riders, the untinted
// composites, the single-colour walkers, and the collision masks of the bodies.
//
// Icon pictures are drawn large (about 200 px) and shown at a quarter of their size, so they
// stay crisp when the garage shows them big. Bodies move at scale 1, so every body picture's
// mask is given in room pixels around its origin, not over the whole picture.
#include <cmath>
#include <numbers>

#include "content/art.h"
#include "content/masks.h"

namespace isles::art {

namespace {

// Builds the pictures from geometric shapes at run time and hands them out as jobs, each returning
// finished named sprites. The icon builders return a Layers of four equal canvases: c1 and c2 hold
// the surfaces, c3 the bright details and c4 the outline. layer_sprites turns those into four
// separate sprites, while composites flattens them in the kIcon colours under the plain name. The
// walkers skip Layers and return a single grey canvas. player_jobs ties it together: it only
// queues closures, and the drawing happens when a job is run. A picture's origin is passed both to
// make_sprite and to its mask, and the two must agree.
constexpr double kPi = std::numbers::pi;

// Both ends of the gradient sit at x = 0, so brightness changes with height only: top at y0,
// bottom at y1.
Paint shade(double y0, double y1, float top = 1.f, float bottom = 0.75f) {
  return linear(Vec{0, y0}, grey(top), Vec{0, y1}, grey(bottom));
}

// All four canvases get the same size, because the layers share one origin when they are stacked.
Layers blank(int w, int h) { return Layers{Canvas(w, h), Canvas(w, h), Canvas(w, h), Canvas(w, h)}; }

// c4 of every icon: the silhouette grown into an outline with a soft glow.
void outline_layer(Layers& l, const Shape& silhouette, double width) {
  // The stroke is twice the wanted width because the half that falls inside the edge is lost in
  // the fill, leaving width px outside. The glow radius grows with it: width 7 gives a stroke of
  // 14 and a glow of int(6.3) + 2 = 8.
  l.c4.fill(silhouette, solid(grey(1.f)));
  l.c4.stroke(silhouette, width * 2, solid(grey(1.f)));
  l.c4.outer_glow(static_cast<int>(width * 0.9) + 2, grey(1.f, 0.85f), 1.5f);
}

// Lets a single still picture go where make_sprite is otherwise given a list of frames.
std::vector<Canvas> one(Canvas c) { return std::vector<Canvas>{std::move(c)}; }

// Regroups the layers from per frame to per layer: frame n of each of the four sprites comes from
// frames[n]. They share origin and mask, so drawing them at one position stacks them in register.
// Callers append the flattened sprite under the bare base name afterwards.
std::vector<Sprite> layer_sprites(const std::string& base, const std::vector<Layers>& frames, double ox, double oy,
                                  const Mask& mask) {
  std::vector<Canvas> c1, c2, c3, c4;
  for (const Layers& l : frames) {
    c1.push_back(l.c1);
    c2.push_back(l.c2);
    c3.push_back(l.c3);
    c4.push_back(l.c4);
  }
  std::vector<Sprite> out;
  out.push_back(make_sprite(base + "_c1", c1, ox, oy, mask));
  out.push_back(make_sprite(base + "_c2", c2, ox, oy, mask));
  out.push_back(make_sprite(base + "_c3", c3, ox, oy, mask));
  out.push_back(make_sprite(base + "_c4", c4, ox, oy, mask));
  return out;
}

// Keeps the order of frames, so frame n here shows the same picture as frame n of the four layer
// sprites.
std::vector<Canvas> composites(const std::vector<Layers>& frames) {
  std::vector<Canvas> out;
  for (const Layers& l : frames) out.push_back(composite(l, kIcon1, kIcon2, kIcon3, kIcon4));
  return out;
}

// --- ship: 200 x 200, drawn 16 px behind and 9 px below the body, so its origin sits where
// that offset puts the picture's visual centre on the body.
constexpr double kShipOx = 43, kShipOy = 132;
// Shared by make_riders and mode_picture, so the rider sits at the same spot in the ship in both.
// A 200 px cube becomes 116 px wide, its corner at (118 - 58, 64 - 58) = (60, 6).
constexpr double kRiderScale = 0.58, kRiderCx = 118, kRiderCy = 64;

Layers make_ship() {
  Layers l = blank(200, 200);
  Shape hull = polygon({{8, 118}, {40, 96}, {150, 100}, {196, 128}, {150, 160}, {44, 166}, {16, 150}});
  Shape fin = polygon({{10, 120}, {20, 70}, {52, 74}, {58, 104}});
  // The outline is made from the union, so it runs around hull and fin together and not along the
  // joint between them.
  outline_layer(l, unite(hull, fin), 7);
  l.c2.fill(unite(hull, fin), shade(70, 166, 0.9f, 0.7f));
  Shape top = polygon({{40, 100}, {150, 104}, {190, 128}, {40, 128}});
  // Only the upper hull and an inset part of the fin go on c1; the rest of the silhouette stays
  // visible as c2.
  l.c1.fill(unite(top, polygon({{20, 76}, {48, 78}, {54, 104}, {14, 116}})), shade(74, 128));
  l.c3.fill(round_rect(60, 136, 150, 146, 5), solid(grey(1.f)));
  l.c3.fill(polygon({{160, 118}, {186, 128}, {160, 138}}), solid(grey(1.f)));
  l.c3.fill(round_rect(48, 108, 140, 113, 2.5), solid(grey(1.f, 0.6f)));
  return l;
}

// Shrinks each cube into a canvas of the ship's size, so a rider can use the ship's origin and
// lands in its seat without an offset of its own. The layers are scaled one by one, not flattened
// first, so each can still be coloured separately. Rider n matches cube n.
std::vector<Layers> make_riders() {
  std::vector<Layers> out;
  const auto& cubes = cube_layers();
  double size = 200 * kRiderScale;
  double x0 = kRiderCx - size / 2, y0 = kRiderCy - size / 2;
  for (const Layers& c : cubes) {
    Layers r = blank(200, 200);
    r.c1.draw_scaled(c.c1, x0, y0, kRiderScale);
    r.c2.draw_scaled(c.c2, x0, y0, kRiderScale);
    r.c3.draw_scaled(c.c3, x0, y0, kRiderScale);
    r.c4.draw_scaled(c.c4, x0, y0, kRiderScale);
    out.push_back(std::move(r));
  }
  return out;
}

// --- ball: 170 x 170 (shown at 0.3, about 50 px).
Layers make_ball() {
  Layers l = blank(170, 170);
  Vec c{85, 85};
  outline_layer(l, circle(c, 70), 7);
  l.c2.fill(circle(c, 70), shade(15, 155));
  // The disc of radius 34 thickens the middle of the four-pointed star, whose inner radius is only
  // 30.
  Shape spokes = unite(star(c, 70, 30, 4, -45), circle(c, 34));
  // The hole of radius 18 is wider than the c3 hub of radius 12, so a band of c2 shows between
  // them. Clipping at 64 ends the spokes at the rim ring instead of at the ball's edge.
  l.c1.fill(intersect(subtract(spokes, circle(c, 18)), circle(c, 64)), shade(15, 155));
  l.c1.fill(subtract(ring(c, 64, 6), rect(0, 0, 0, 0)), shade(15, 155));
  l.c3.fill(circle(c, 12), solid(grey(1.f)));
  // A shine along the upper left: the first rectangle keeps the top-left quarter of the ring, the
  // second cuts off its lower end. At x = 40 a circle of radius 52 is at about y = 59, so the arc
  // stops near there.
  l.c3.fill(subtract(intersect(ring(c, 52, 5), rect(0, 0, 85, 85)), rect(0, 60, 40, 170)), solid(grey(1.f, 0.7f)));
  return l;
}

// --- ufo: 200 x 200, dome on a saucer.
Layers make_ufo() {
  Layers l = blank(200, 200);
  // The dome is cut flat at y = 104, below the saucer's top at y = 88, so the two overlap and
  // leave no gap in the outline.
  Shape dome = intersect(circle(Vec{100, 100}, 46), rect(0, 0, 200, 104));
  Shape saucer = ellipse(Vec{100, 118}, 86, 30);
  Shape skirt = polygon({{50, 128}, {150, 128}, {128, 156}, {72, 156}});
  Shape all = unite(unite(dome, saucer), skirt);
  outline_layer(l, all, 7);
  l.c2.fill(unite(saucer, skirt), shade(90, 156, 0.85f, 0.6f));
  // Only the saucer above y = 116 goes on c1, which leaves its lower part and the skirt in the
  // darker c2.
  l.c1.fill(intersect(saucer, rect(0, 0, 200, 116)), shade(88, 118));
  l.c1.fill(dome, linear(Vec{70, 56}, grey(1.f), Vec{130, 104}, grey(0.7f)));
  // Five lights at x = 44, 72, 100, 128 and 156, even on both sides of the middle at 100.
  for (int i = 0; i < 5; ++i) l.c3.fill(circle(Vec{44.0 + i * 28, 124.0 + (i % 2) * 0}, 6.5), solid(grey(1.f)));
  l.c3.fill(intersect(ring(Vec{100, 100}, 34, 5), polygon({{60, 60}, {100, 56}, {66, 96}})), solid(grey(1.f, 0.8f)));
  return l;
}

// --- wave: a dart pointing the way it flies.
Layers make_wave() {
  Layers l = blank(200, 200);
  Shape dart = polygon({{182, 100}, {36, 36}, {66, 100}, {36, 164}});
  outline_layer(l, dart, 7);
  l.c2.fill(dart, shade(36, 164));
  // Cutting a smaller dart out of the large one leaves c1 as a rim, with c2 showing inside it. The
  // c3 chevron below fits within that opening.
  l.c1.fill(subtract(dart, polygon({{150, 100}, {70, 66}, {88, 100}, {70, 134}})), shade(36, 164));
  l.c3.fill(polygon({{140, 100}, {104, 84}, {112, 100}, {104, 116}}), solid(grey(1.f)));
  return l;
}

// --- swing: a round body with two fins, one up, one down.
Layers make_swing() {
  Layers l = blank(200, 200);
  Vec c{100, 100};
  Shape body = circle(c, 52);
  // The base corners of the fins lie about 49.5 px from the centre, inside the body's radius of
  // 52, so the fins join it without a notch.
  Shape fins = unite(polygon({{66, 64}, {100, 8}, {134, 64}}), polygon({{66, 136}, {100, 192}, {134, 136}}));
  outline_layer(l, unite(body, fins), 7);
  l.c2.fill(fins, shade(8, 192));
  l.c1.fill(body, shade(48, 152));
  // This disc is on the same layer as the body, so it takes the same colour in a darker tone and
  // must be filled after it.
  l.c1.fill(circle(c, 34), solid(grey(0.6f)));
  l.c3.fill(circle(Vec{108, 96}, 18), solid(grey(1.f)));
  l.c3.fill(circle(Vec{114, 92}, 6), solid(grey(0.3f)));
  return l;
}

// --- jetpack: 280 x 200, the pack behind the rider cube (which the game draws over it).
Layers make_jetpack() {
  Layers l = blank(280, 200);
  Shape pack = round_rect(22, 52, 104, 150, 14);
  Shape nozzle = polygon({{34, 150}, {92, 150}, {84, 178}, {42, 178}});
  // The strap reaches from the pack to x = 200, under the area where mode_picture lays the rider,
  // so pack and rider look joined.
  Shape strap = round_rect(90, 70, 200, 86, 8);
  Shape all = unite(unite(pack, nozzle), strap);
  outline_layer(l, all, 7);
  l.c2.fill(unite(nozzle, strap), shade(70, 178, 0.8f, 0.6f));
  l.c1.fill(pack, shade(52, 150));
  l.c3.fill(round_rect(34, 62, 46, 136, 6), solid(grey(1.f, 0.85f)));
  l.c3.fill(circle(Vec{76, 100}, 10), solid(grey(1.f)));
  return l;
}

// --- voider: 160 x 160, eight frames of a turning void.
Layers make_voider(int frame) {
  Layers l = blank(160, 160);
  Vec c{80, 80};
  // Works out at 7.5 degrees per frame. Eight frames make 60 degrees, the spacing of the star's
  // six points, so the frame after the last would look like frame 0. Changing the number of frames
  // or points means changing this too.
  double turn = frame * 360.0 / 8 / 6;  // a sixth of a tooth per frame: a seamless loop
  // The circle of radius 58 fills the star's valleys at 52, so only the tips, out to 72, stand
  // clear of the body.
  Shape body = unite(circle(c, 58), star(c, 72, 52, 6, turn - 90));
  outline_layer(l, body, 6);
  l.c2.fill(body, shade(8, 152));
  l.c1.fill(subtract(circle(c, 52), circle(c, 30)), shade(28, 132));
  for (int i = 0; i < 3; ++i) {
    // The three dots turn at twice the body's speed: 15 degrees per frame is 120 over the loop,
    // exactly the gap between dots, so they close the loop as well. Radius 41 is the middle of the
    // band from 30 to 52.
    double a = (turn * 2 + i * 120) * kPi / 180;
    l.c1.fill(circle(Vec{c.x + 41 * std::cos(a), c.y + 41 * std::sin(a)}, 6), solid(grey(0.45f)));
  }
  // One full sine over the eight frames: the core is 14 at frame 0, 18 at frame 2 and 10 at frame
  // 6. It stays inside the band's inner radius of 30.
  double pulse = 14 + 4 * std::sin(frame * 2 * kPi / 8);
  l.c3.fill(circle(c, pulse), solid(grey(1.f)));
  l.c3.fill(circle(Vec{c.x + 5, c.y - 5}, pulse * 0.35), solid(grey(0.25f)));
  return l;
}

// --- the single-colour walkers: greys tinted by the main colour, with dark details.
Col light() { return grey(1.f); }
Col mid() { return grey(0.7f); }
Col dark() { return grey(0.2f); }

// Draws the solid parts on a separate canvas first, so one silhouette of the whole figure can be
// laid beneath them. The value crouch is taken off the y of each part, feet included, so it shifts
// the whole figure: positive is up, negative is down. The gradients stay where they are.
Canvas robot_frame(double stride, double crouch, bool arms_up) {
  Canvas c(200, 200);
  Canvas shape(200, 200);
  double legY = 150 - crouch;
  auto leg = [&](double hipx, double footx, double footy) {
    shape.fill(segment(Vec{hipx, 126 - crouch}, Vec{footx, footy}, 10), solid(mid()));
    shape.fill(round_rect(footx - 16, footy - 6, footx + 18, footy + 8, 5), solid(mid()));
  };
  // The feet move in opposite directions: a stride of 22 puts them at x = 60 and 140, a stride of
  // -22 at 104 and 96, where they have crossed.
  leg(82, 82 - stride, legY + 28);
  leg(118, 118 + stride, legY + 28);
  shape.fill(round_rect(50, 70 - crouch, 150, 132 - crouch, 14), shade(70, 132, 1.f, 0.8f));
  shape.fill(round_rect(62, 18 - crouch, 138, 74 - crouch, 16), shade(18, 74));
  // The shoulders are at y = 84, so a hand at 60 is raised above them and one at 100 hangs below.
  double armY = arms_up ? 60 : 100;
  shape.fill(segment(Vec{50, 84 - crouch}, Vec{30, armY - crouch}, 9), solid(mid()));
  shape.fill(segment(Vec{150, 84 - crouch}, Vec{170, armY - crouch}, 9), solid(mid()));
  // The order matters: the silhouette goes down first and gets the glow, then the parts cover it.
  // Drawn later, it would paint the figure over in near white. Face and chest details come last,
  // straight onto c, so they stay on top.
  c.draw(shape.silhouette(grey(1.f, 0.9f)), 0, 0);
  c.outer_glow(5, grey(1.f, 0.6f), 1.2f);
  c.draw(shape, 0, 0);
  c.fill(round_rect(74, 34 - crouch, 130, 54 - crouch, 9), solid(dark()));
  c.fill(round_rect(108, 38 - crouch, 124, 50 - crouch, 4), solid(light()));
  c.fill(round_rect(68, 88 - crouch, 132, 96 - crouch, 4), solid(dark()));
  c.fill(circle(Vec{100, 112 - crouch}, 7), solid(dark()));
  return c;
}

// Legs are drawn before the body, whose ellipse hides the hips. When airborne is true the phase
// has no effect: each foot takes a fixed offset of 10 and is pulled up from 78 to 40 px below the
// body's centre.
Canvas spider_frame(double phase, bool airborne) {
  Canvas c(200, 200);
  Canvas shape(200, 200);
  Vec body{100, 96};
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 3; ++i) {
      // Neighbouring legs are 2.1 radians apart, about a third of a cycle, and the right side runs
      // half a cycle off the left, so the legs do not swing in step.
      double swing = airborne ? 10 : 14 * std::sin(phase + i * 2.1 + (side > 0 ? kPi : 0));
      Vec hip{body.x + side * (16 + i * 6), body.y + 10};
      // The knees sit above the hips, at y = 72, 78 and 84 against 106, which gives the legs their
      // bent arch.
      Vec knee{body.x + side * (48 + i * 14), body.y - 24 + i * 6};
      Vec foot{body.x + side * (60 + i * 16) + swing, airborne ? body.y + 40 : body.y + 78};
      shape.fill(segment(hip, knee, 6), solid(mid()));
      shape.fill(segment(knee, foot, 5), solid(mid()));
    }
  shape.fill(ellipse(body, 50, 36), shade(60, 132));
  shape.fill(ellipse(Vec{100, 74}, 32, 22), shade(52, 96));
  c.draw(shape.silhouette(grey(1.f, 0.9f)), 0, 0);
  c.outer_glow(5, grey(1.f, 0.6f), 1.2f);
  c.draw(shape, 0, 0);
  for (int i = -1; i <= 1; i += 2) {
    c.fill(circle(Vec{100.0 + i * 13, 72}, 8), solid(dark()));
    c.fill(circle(Vec{102.0 + i * 13, 70}, 3), solid(light()));
  }
  c.fill(round_rect(70, 104, 130, 112, 4), solid(dark()));
  return c;
}

// Frames 0 to 5 are one walking cycle, and frame 6 is the airborne pose with fixed legs and tail.
// The head faces right, so a positive dx is a step forwards.
Canvas leon_frame(int frame) {
  Canvas c(250, 250);
  Canvas shape(250, 250);
  bool air = frame == 6;
  double t = frame * 2 * kPi / 6;
  auto leg = [&](double hipx, double phase) {
    double dx = air ? 16 : 20 * std::sin(t + phase);
    // Lift follows the cosine while dx follows the sine, so a foot is off the ground just while it
    // swings forwards and stays down as it moves back. With phase 0, frame 0 has dx 0 and lift 10,
    // frame 1 has about 17 and 5, and frame 3 has 0 and 0. The max keeps a foot from sinking below
    // ground level.
    double lift = air ? 8 : std::max(0.0, 10 * std::cos(t + phase));
    shape.fill(segment(Vec{hipx, 150}, Vec{hipx + dx, 200 - lift}, 12), solid(mid()));
    shape.fill(ellipse(Vec{hipx + dx + 6, 204 - lift}, 16, 9), solid(mid()));
  };
  // The four phases are a quarter of a cycle apart, so the feet leave the ground in turn.
  leg(70, 0);
  leg(96, kPi);
  leg(158, kPi / 2);
  leg(184, kPi * 1.5);
  shape.fill(round_rect(54, 110, 200, 170, 30), shade(110, 170));
  shape.fill(segment(Vec{58, 130}, Vec{22, air ? 96 : 104 + 8 * std::sin(t)}, 7), solid(mid()));
  // Uses the same sine as the tail segment, 4 px higher, so the tuft stays on the tail's end as it
  // bobs.
  shape.fill(circle(Vec{22, air ? 92 : 100 + 8 * std::sin(t)}, 12), solid(grey(0.5f)));
  Vec head{182, 104};
  // The mane goes under the face. Even its inner radius of 44 is larger than the face's 36, so a
  // rim shows all the way round.
  shape.fill(star(head, 58, 44, 12, t * 10), linear(Vec{130, 50}, grey(0.85f), Vec{230, 160}, grey(0.55f)));
  shape.fill(circle(head, 36), shade(70, 140));
  c.draw(shape.silhouette(grey(1.f, 0.9f)), 0, 0);
  c.outer_glow(5, grey(1.f, 0.6f), 1.2f);
  c.draw(shape, 0, 0);
  c.fill(circle(Vec{196, 96}, 7), solid(dark()));
  c.fill(circle(Vec{198, 94}, 2.5), solid(light()));
  c.fill(polygon({{208, 112}, {222, 112}, {215, 122}}), solid(dark()));
  return c;
}

// The moush: a round hover-mouse around its rider, in its own colours (never tinted).
Canvas moush_picture() {
  Canvas c(200, 200);
  Vec centre{100, 104};
  // Ears and body become one shape, so a single gradient runs over both and no seam shows.
  Shape ears = unite(circle(Vec{46, 46}, 36), circle(Vec{154, 46}, 36));
  Shape body = unite(ears, circle(centre, 72));
  Canvas shape(200, 200);
  shape.fill(body, linear(Vec{0, 10}, col(210, 210, 230), Vec{0, 180}, col(130, 130, 160)));
  shape.fill(circle(Vec{46, 46}, 22), solid(col(255, 150, 200)));
  shape.fill(circle(Vec{154, 46}, 22), solid(col(255, 150, 200)));
  // The dark disc leaves a 16 px rim of the body and forms the hollow the rider sits in. Its edge
  // is stroked later, after the glow, so that the line stays sharp.
  shape.fill(circle(centre, 56), solid(col(40, 30, 70)));
  c.draw(shape.silhouette(col(255, 120, 220)), 0, 0);
  c.outer_glow(6, col(255, 120, 220, 0.8f), 1.4f);
  c.draw(shape, 0, 0);
  c.stroke(circle(centre, 56), 4, solid(col(255, 120, 220)));
  // Three whiskers on each side, fanning out: they start 8 px apart near the body and end 14 px
  // apart.
  for (int side = -1; side <= 1; side += 2)
    for (int i = -1; i <= 1; ++i)
      c.fill(segment(Vec{100.0 + side * 60, 140.0 + i * 8}, Vec{100.0 + side * 94, 134.0 + i * 14}, 2),
             solid(grey(1.f, 0.8f)));
  c.fill(circle(Vec{100, 170}, 7), solid(col(255, 120, 180)));
  return c;
}

// The mask pictures: a faint fill and a bright rim, so debugging views show the shape.
Sprite mask_sprite(const std::string& name, const BodyBox& b) {
  // The origin is the middle of the square picture and the box edges are added to it, so the drawn
  // rectangle and the mask cover the same area. A box reaching more than half of kMaskPicture from
  // the origin would not fit the picture.
  Canvas c(kMaskPicture, kMaskPicture);
  double o = kMaskPicture / 2.0;
  Shape s = rect(o + b.left, o + b.top, o + b.right, o + b.bottom);
  c.fill(s, solid(col(255, 80, 80, 0.25f)));
  c.stroke(s, 1.5, solid(col(255, 120, 120, 0.9f)));
  return make_sprite(name, one(c), o, o, box_around(o, o, b.left, b.top, b.right, b.bottom));
}

// Takes the same ox and oy that the caller gives to make_sprite. If they differ, the mask is
// shifted against the body.
Mask body_mask(double ox, double oy, const BodyBox& b) {
  return box_around(ox, oy, b.left, b.top, b.right, b.bottom);
}

}  // namespace

// Takes 0 for the cube up to 11 for the moush, which is also the result for any other number.
// Layered icons are flattened in the four kIcon colours, the grey walkers are tinted with kIcon1
// alone, and the moush keeps its own colours. Animated modes show frame 0.
Canvas mode_picture(int tab) {
  switch (tab) {
    case 0: return composite(cube_layers()[0], kIcon1, kIcon2, kIcon3, kIcon4);
    case 1: {
      Canvas c(200, 200);
      double size = 200 * kRiderScale;
      // The rider is drawn before the ship, so the hull covers its lower part and it appears to
      // sit inside.
      c.draw_scaled(composite(cube_layers()[0], kIcon1, kIcon2, kIcon3, kIcon4), kRiderCx - size / 2,
                    kRiderCy - size / 2, kRiderScale);
      c.draw(composite(make_ship(), kIcon1, kIcon2, kIcon3, kIcon4), 0, 0);
      return c;
    }
    case 2: return composite(make_ball(), kIcon1, kIcon2, kIcon3, kIcon4);
    case 3: return composite(make_ufo(), kIcon1, kIcon2, kIcon3, kIcon4);
    case 4: return composite(make_wave(), kIcon1, kIcon2, kIcon3, kIcon4);
    case 5: return robot_frame(0, 0, false).tinted(kIcon1);
    case 6: return spider_frame(0, false).tinted(kIcon1);
    case 7: return composite(make_swing(), kIcon1, kIcon2, kIcon3, kIcon4);
    case 8: {
      Canvas c = composite(make_jetpack(), kIcon1, kIcon2, kIcon3, kIcon4);
      // At 0.88 the cube is 176 px wide, so taking off 88 centres it on (140, 104). It is drawn
      // after the pack and covers the pack's right side.
      c.draw_scaled(composite(cube_layers()[0], kIcon1, kIcon2, kIcon3, kIcon4), 140 - 88, 104 - 88, 0.88);
      return c;
    }
    case 9: return composite(make_voider(0), kIcon1, kIcon2, kIcon3, kIcon4);
    case 10: return leon_frame(0).tinted(kIcon1);
    default: return moush_picture();
  }
}

namespace {

// The dark plate behind a garage icon button's picture, 104 px square.
Canvas thumbnail_plate() {
  // Each call gives a new plate, so callers can draw straight onto it. Its centre is (52, 52), the
  // origin both thumbnail sprites use.
  Canvas t(104, 104);
  t.fill(round_rect(2, 2, 102, 102, 16), linear(Vec{0, 0}, col(48, 26, 92, 0.95f), Vec{0, 104}, col(15, 5, 35, 0.95f)));
  t.stroke(round_rect(2, 2, 102, 102, 16), 3, solid(col(180, 120, 255)));
  return t;
}

}  // namespace

// Appends to jobs and leaves what is already there. No job uses another's result, so their order
// does not matter; what several of them share is the set of cubes from cube_layers(), which they
// only read.
void player_jobs(std::vector<Job>& jobs) {
  // Cube layers and everything made from them.
  jobs.push_back([] { return layer_sprites("spr_cubo", cube_layers(), 100, 100, body_mask(100, 100, kCubeAir)); });
  jobs.push_back([] {
    return std::vector<Sprite>{
        make_sprite("spr_cubo", composites(cube_layers()), 100, 100, body_mask(100, 100, kCubeAir))};
  });
  jobs.push_back([] {
    const auto& cubes = cube_layers();
    std::vector<Sprite> out;
    std::vector<Canvas> thumbs;
    for (const Layers& l : cubes) {
      Canvas t = thumbnail_plate();
      // A 200 px cube at 0.36 is 72 px wide, and 16 + 72 + 16 = 104 centres it on the plate. Frame
      // n of the sprite is cube n.
      t.draw_scaled(composite(l, kIcon1, kIcon2, kIcon3, kIcon4), 16, 16, 0.36);
      thumbs.push_back(std::move(t));
    }
    out.push_back(make_sprite("spr_select_cube", thumbs, 52, 52));
    return out;
  });
  jobs.push_back([] {
    std::vector<Layers> riders = make_riders();
    // Riders take the ship's origin and box, not the cube's, so they line up with spr_nave.
    Mask m = body_mask(kShipOx, kShipOy, kShipBox);
    auto out = layer_sprites("spr_cubo_nave", riders, kShipOx, kShipOy, m);
    out.push_back(make_sprite("spr_cubo_nave", composites(riders), kShipOx, kShipOy, m));
    return out;
  });
  // Queues one job for a mode with a single frame: four layer sprites and the composite. The outer
  // lambda may hold jobs by reference because it is used only within this function. The inner one
  // must copy its values, since it can run after player_jobs has returned and the arguments are
  // gone.
  auto simple_icon = [&jobs](std::string name, std::function<Layers()> make, double ox, double oy, BodyBox box) {
    jobs.push_back([name, make, ox, oy, box] {
      std::vector<Layers> frames{make()};
      Mask m = body_mask(ox, oy, box);
      auto out = layer_sprites(name, frames, ox, oy, m);
      out.push_back(make_sprite(name, composites(frames), ox, oy, m));
      return out;
    });
  };
  simple_icon("spr_nave", make_ship, kShipOx, kShipOy, kShipBox);
  simple_icon("spr_ball", make_ball, 85, 85, kBallBox);
  simple_icon("spr_ufo", make_ufo, 100, 100, kUfoBox);
  simple_icon("spr_wave", make_wave, 100, 100, kWaveBox);
  simple_icon("spr_swing", make_swing, 100, 100, kSwingBox);
  simple_icon("spr_jetpack", make_jetpack, 140, 100, kJetpackBox);
  jobs.push_back([] {
    std::vector<Layers> frames;
    // The count has to match the 8 built into make_voider, or the turn and the pulse no longer
    // close into a loop.
    for (int f = 0; f < 8; ++f) frames.push_back(make_voider(f));
    Mask m = body_mask(80, 80, kVoiderBox);
    auto out = layer_sprites("spr_voider", frames, 80, 80, m);
    out.push_back(make_sprite("spr_voider", composites(frames), 80, 80, m));
    return out;
  });
  jobs.push_back([] {
    // The walk is one sine cycle over eight frames: legs together at frames 0 and 4, stride 22 at
    // frame 2 and -22 at frame 6. The absolute value lifts the body by up to 2 px on both steps,
    // so it bobs twice per cycle.
    std::vector<Canvas> walk, rise, fall;
    for (int f = 0; f < 8; ++f)
      walk.push_back(robot_frame(22 * std::sin(f * 2 * kPi / 8), 2 * std::abs(std::sin(f * 2 * kPi / 8)), false));
    rise = {robot_frame(10, 0, true), robot_frame(14, 0, true)};
    // Negative crouch values move the falling robot 4 and then 6 px down. The mask is the same for
    // all three sprites, so a change of pose does not change the collision box.
    fall = {robot_frame(-8, -4, false), robot_frame(-12, -6, false)};
    Mask m = body_mask(100, 100, kCubeAir);
    return std::vector<Sprite>{make_sprite("spr_robot", walk, 100, 100, m),
                               make_sprite("spr_robot_b", rise, 100, 100, m),
                               make_sprite("spr_robot_c", fall, 100, 100, m)};
  });
  jobs.push_back([] {
    std::vector<Canvas> walk, air;
    for (int f = 0; f < 6; ++f) walk.push_back(spider_frame(f * 2 * kPi / 6, false));
    air = {spider_frame(0, true), spider_frame(1, true)};
    Mask m = body_mask(100, 100, kSpiderBox);
    return std::vector<Sprite>{make_sprite("spr_spider", walk, 100, 100, m),
                               make_sprite("spr_spider_b", air, 100, 100, m)};
  });
  jobs.push_back([] {
    std::vector<Canvas> frames;
    // The range has to include 6, the index leon_frame checks for its airborne pose.
    for (int f = 0; f < 8; ++f) frames.push_back(leon_frame(f));
    return std::vector<Sprite>{make_sprite("spr_leon", frames, 125, 125, body_mask(125, 125, kCubeAir))};
  });
  jobs.push_back([] {
    return std::vector<Sprite>{
        make_sprite("spr_moush", one(moush_picture()), 100, 104, body_mask(100, 104, kMoushBox))};
  });
  jobs.push_back([] {
    // The 90 and 270 masks use the same box. The last two entries have ordinary sprite names but
    // are mask pictures made the same way.
    return std::vector<Sprite>{mask_sprite("mask_cubo_270", kCubeAir),  mask_sprite("mask_cubo_90", kCubeAir),
                               mask_sprite("mask_cubo_0", kCubeGround), mask_sprite("mask_cubo_0_b", kCubeGroundUp),
                               mask_sprite("spr_camara", kDashBox),     mask_sprite("spr_valores", kVoiderBox)};
  });
  // Mode thumbnails for the garage's icon buttons on the other tabs (frame = tab - 1).
  jobs.push_back([] {
    std::vector<Canvas> frames;
    for (int f = 0; f < 12; ++f) {
      Canvas t = thumbnail_plate();
      Canvas pic = mode_picture(f);
      // Fits the longer side to 78 px and keeps the proportions. The 280 x 200 jetpack is scaled
      // by about 0.279 to 78 x 56 and drawn at about (13, 24); a 200 px square gets 0.39.
      // Subtracting half the scaled size centres each picture on the plate.
      double scale = 78.0 / std::max(pic.width(), pic.height());
      t.draw_scaled(pic, 52 - pic.width() * scale / 2, 52 - pic.height() * scale / 2, scale);
      frames.push_back(std::move(t));
    }
    return std::vector<Sprite>{make_sprite("spr_select_icon", frames, 52, 52)};
  });
}

}  // namespace isles::art
