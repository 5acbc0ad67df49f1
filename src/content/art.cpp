/*
 * Draws vector pictures on float canvases and packs them as sprites with masks. A cube is kept as
 * four near-white layers, which composite tints and stacks into one picture, so one drawn set
 * serves any choice of colours. The 36 cube designs are drawn in parallel on first use and shared
 * under a mutex until they are released. Glyphs are drawn straight onto the caller's canvas, in
 * coordinates relative to a centre and a size.
 */
#include "content/art.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace isles::art {

// The first frame alone sets the sprite's size, so frames are expected to match it; no frames
// gives a 0 x 0 sprite. A mask without shapes becomes the full picture rectangle.
Sprite make_sprite(std::string name, const std::vector<Canvas>& frames, double xorigin, double yorigin, Mask mask) {
  Sprite s;
  s.name = std::move(name);
  s.width = frames.empty() ? 0 : frames.front().width();
  s.height = frames.empty() ? 0 : frames.front().height();
  s.xorigin = xorigin;
  s.yorigin = yorigin;
  for (const Canvas& f : frames) s.frames.push_back(f.to_image());
  s.mask = mask.shapes.empty() ? Mask::rect(0, 0, s.width, s.height) : std::move(mask);
  return s;
}

// The four sides are offsets from the origin, not positions: ox = 100 with l = -20 and r = 20
// spans x from 80 to 120.
Mask box_around(double ox, double oy, double l, double t, double r, double b) {
  return Mask::rect(ox + l, oy + t, ox + r, oy + b);
}

// The points are taken as they come, so the caller must supply a convex outline.
Mask convex_mask(std::vector<Point> points) {
  Mask m;
  m.shapes.push_back(ConvexShape{std::move(points)});
  return m;
}

Mask round_mask(double cx, double cy, double r, int sides) {
  std::vector<Point> pts;
  for (int i = 0; i < sides; ++i) {
    // The half step turns flat sides, not corners, towards the axes when sides is a multiple of 4.
    // The corners lie on the circle and the sides inside it: r = 10 with 4 sides puts corners at
    // 45, 135, 225 and 315 degrees and the sides about 7.07 from the centre.
    double a = 2 * std::numbers::pi * (i + 0.5) / sides;
    pts.push_back(Point{cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return convex_mask(std::move(pts));
}

// Calls fn once for each index from 0 to n - 1, in no fixed order, and returns when all calls are
// done. fn runs on several threads at once, so it must not share unguarded state, and it must not
// throw, since an exception leaving a pool thread ends the program.
void parallel_for(int n, const std::function<void(int)>& fn) {
  // hardware_concurrency may report 0 when the count is unknown; the clamp turns that into one
  // thread.
  int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 16);
  threads = std::min(threads, n);
  std::atomic<int> next{0};
  auto worker = [&] {
    // The atomic increment hands each index to exactly one thread, so slow items do not hold up a
    // fixed share of the others. With n = 0 the first index already fails the test.
    for (int i = next++; i < n; i = next++) fn(i);
  };
  std::vector<std::thread> pool;
  // Counting starts at 1 because the calling thread does a share of the work itself.
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  // The workers use next and fn by reference, so they must be finished before this frame goes
  // away.
  for (std::thread& t : pool) t.join();
}

void return_free_memory() {
#ifdef __GLIBC__
  // The drawing threads leave their float canvases in per-thread heaps; hand what is free
  // back to the system (safe from any thread: each heap is locked in turn).
  malloc_trim(0);
#endif
}

// Stacks the layers from the bottom up as c4, c2, c1, c3. In a cube c2 covers the whole face, so
// drawing it after c1 would hide the pattern. The result takes its size from c1, and the layers
// are expected to share it.
Canvas composite(const Layers& l, Col c1, Col c2, Col c3, Col c4) {
  Canvas out(l.c1.width(), l.c1.height());
  out.draw(l.c4.tinted(c4), 0, 0);
  out.draw(l.c2.tinted(c2), 0, 0);
  out.draw(l.c1.tinted(c1), 0, 0);
  out.draw(l.c3.tinted(c3), 0, 0);
  return out;
}

namespace {

constexpr double kCubeSize = 200;
constexpr double kFace0 = 22, kFace1 = 178;  // the cube's face, inside its outline

Paint face_shade(double y0, double y1) {
  // Light from the top: layers stay near white so the player's colours read true.
  return linear(Vec{0, y0}, grey(1.f), Vec{0, y1}, grey(0.78f));
}

Shape face() { return round_rect(kFace0, kFace0, kFace1, kFace1, 10); }

// The main-colour pattern of cube design `p` (0..11): the face with cut-outs that let the
// secondary colour show through.
Shape cube_pattern(int p) {
  // The centre of the 200-unit cube; the face leaves the same margin of 22 on every side.
  const Vec c{100, 100};
  switch (p) {
    case 0: return subtract(face(), round_rect(60, 60, 140, 140, 6));
    case 1: return intersect(face(), polygon({{kFace0, kFace0}, {kFace1, kFace1}, {kFace0, kFace1}}));
    // Four tiles, parted by a cross 28 units wide (86 to 114) in which the secondary colour shows.
    case 2: {
      Shape s = round_rect(kFace0, kFace0, 86, 86, 8);
      s = unite(s, round_rect(114, kFace0, kFace1, 86, 8));
      s = unite(s, round_rect(kFace0, 114, 86, kFace1, 8));
      return unite(s, round_rect(114, 114, kFace1, kFace1, 8));
    }
    case 3: return subtract(face(), unite(rect(84, 40, 116, 160), rect(40, 84, 160, 116)));
    case 4: return subtract(face(), circle(c, 46));
    // Three bars with gaps of 18 units, from 66 to 84 and from 116 to 134. The intersection rounds
    // the outer corners to match the face.
    case 5: {
      Shape s = rect(kFace0, kFace0, kFace1, 66);
      s = unite(s, rect(kFace0, 84, kFace1, 116));
      return intersect(face(), unite(s, rect(kFace0, 134, kFace1, kFace1)));
    }
    case 6: return subtract(face(), polygon({{40, 60}, {100, 110}, {160, 60}, {160, 100}, {100, 150}, {40, 100}}));
    case 7: return subtract(face(), regular(c, 58, 4, -90));
    case 8:
      // Two nested frames: the outer one is cut away from 46 to 154, the inner one stands from 70
      // to 130 with its own hole.
      return unite(subtract(face(), round_rect(46, 46, 154, 154, 8)),
                   subtract(round_rect(70, 70, 130, 130, 6), round_rect(88, 88, 112, 112, 4)));
    case 9: return intersect(face(), unite(rect(kFace0, kFace0, kFace1, 100), circle(Vec{100, 100}, 40)));
    // Five squares of a 3 x 3 board with cells of 52 units (22, 74, 126, 178): the corners and the
    // centre.
    case 10: {
      Shape s = rect(kFace0, kFace0, 74, 74);
      s = unite(s, rect(126, kFace0, kFace1, 74));
      s = unite(s, rect(74, 74, 126, 126));
      s = unite(s, rect(kFace0, 126, 74, kFace1));
      return intersect(face(), unite(s, rect(126, 126, kFace1, kFace1)));
    }
    // Design 11, a diagonal cross cut out of the face. Any number without a case of its own would
    // land here too.
    default: return subtract(face(), unite(segment({46, 46}, {154, 154}, 14), segment({154, 46}, {46, 154}, 14)));
  }
}

// The detail layer: eyes and highlights, on top of everything.
void cube_detail(Canvas& c, int d) {
  Paint white = solid(grey(1.f));
  switch (d) {
    case 0:  // two square eyes and a mouth
      c.fill(round_rect(52, 62, 84, 94, 5), white);
      c.fill(round_rect(116, 62, 148, 94, 5), white);
      c.fill(round_rect(60, 124, 140, 138, 6), white);
      break;
    case 1:  // a visor
      c.fill(round_rect(44, 70, 156, 100, 12), white);
      c.fill(round_rect(120, 76, 146, 94, 6), solid(grey(0.55f)));
      break;
    default:  // one round eye with a glint
      c.fill(circle(Vec{100, 92}, 30), white);
      // The pupil sits up and to the right of the eye's centre, so the cube looks that way.
      c.fill(circle(Vec{108, 86}, 12), solid(grey(0.35f)));
      c.fill(circle(Vec{114, 80}, 5), white);
      break;
  }
  // Glossy top edge shared by every design.
  c.fill(round_rect(30, 28, 170, 36, 4), solid(grey(1.f, 0.55f)));
}

Layers make_cube(int k) {
  // The 36 designs are 12 patterns times 3 details: k = 29 gives pattern 5 with detail 2.
  int pattern = k % 12, detail = k / 12;
  Layers l{Canvas(kCubeSize, kCubeSize), Canvas(kCubeSize, kCubeSize), Canvas(kCubeSize, kCubeSize),
           Canvas(kCubeSize, kCubeSize)};
  // c4: a thick outline with a soft glow beyond it.
  Shape outer = round_rect(12, 12, 188, 188, 16);
  // This is a full square, not a ring. The face layer later covers its middle, leaving a band of
  // 10 units (12 to 22) in sight as the outline, and the 12 units outside it hold the glow.
  l.c4.fill(outer, solid(grey(1.f)));
  l.c4.outer_glow(7, grey(1.f, 0.9f), 1.6f);
  // c2: the whole face in the secondary colour.
  l.c2.fill(face(), face_shade(kFace0, kFace1));
  // c1: the main colour with the design's cut-outs.
  l.c1.fill(cube_pattern(pattern), face_shade(kFace0, kFace1));
  // The stroke follows the cut-outs as well as the rim, which sets the pattern off from the
  // secondary colour.
  l.c1.stroke(cube_pattern(pattern), 3, solid(grey(0.6f, 0.6f)));
  cube_detail(l.c3, detail);
  return l;
}

}  // namespace

namespace {
// Guards the pointer below while the set is built, handed out or dropped, not the use of a
// reference already returned.
std::mutex g_cubes_mutex;
std::unique_ptr<std::vector<Layers>> g_cubes;
}  // namespace

// The returned reference is good until release_cube_layers runs, so callers must be finished with
// it by then.
const std::vector<Layers>& cube_layers() {
  // Held through the whole build, so a second caller waits and gets the same set. The mutex is not
  // recursive: drawing a cube must never call back into this function.
  std::lock_guard lock(g_cubes_mutex);
  if (!g_cubes) {
    // Sized up front, so each thread writes its own element and the vector never moves. The set is
    // stored in g_cubes only once it is complete.
    auto layers = std::make_unique<std::vector<Layers>>(36);
    parallel_for(36, [&](int k) { (*layers)[k] = make_cube(k); });
    g_cubes = std::move(layers);
  }
  return *g_cubes;
}

// Frees the layers; the next call of cube_layers draws them again.
void release_cube_layers() {
  std::lock_guard lock(g_cubes_mutex);
  g_cubes.reset();
}

// Coordinates run from about -0.5 to 0.5 around (cx, cy) with y downwards, so a glyph is roughly s
// across: cx = 200, s = 100 and x = -0.42 give 158. The helpers scale widths and corner radii too.
// Details in a fixed grey or colour ignore p, and a value without a case draws nothing.
void draw_glyph(Canvas& c, Glyph g, double cx, double cy, double s, const Paint& p) {
  auto P = [&](double x, double y) { return Vec{cx + x * s, cy + y * s}; };
  auto poly = [&](std::initializer_list<std::pair<double, double>> pts) {
    std::vector<Vec> v;
    for (auto [x, y] : pts) v.push_back(P(x, y));
    return polygon(std::move(v));
  };
  auto seg = [&](double x0, double y0, double x1, double y1, double w) {
    return segment(P(x0, y0), P(x1, y1), w * s);
  };
  auto rr = [&](double x0, double y0, double x1, double y1, double r) {
    return round_rect(cx + x0 * s, cy + y0 * s, cx + x1 * s, cy + y1 * s, r * s);
  };
  switch (g) {
    case Glyph::Play: c.fill(poly({{-0.32, -0.42}, {0.45, 0}, {-0.32, 0.42}}), p); break;
    case Glyph::Pause:
      c.fill(rr(-0.34, -0.4, -0.08, 0.4, 0.06), p);
      c.fill(rr(0.08, -0.4, 0.34, 0.4, 0.06), p);
      break;
    case Glyph::Back:
    // The fourth point is a notch in the back edge, which makes the outline concave; the other
    // three arrows repeat it turned.
    case Glyph::Left: c.fill(poly({{0.3, -0.42}, {-0.38, 0}, {0.3, 0.42}, {0.12, 0}}), p); break;
    case Glyph::Right: c.fill(poly({{-0.3, -0.42}, {0.38, 0}, {-0.3, 0.42}, {-0.12, 0}}), p); break;
    case Glyph::Up: c.fill(poly({{-0.42, 0.3}, {0, -0.38}, {0.42, 0.3}, {0, 0.12}}), p); break;
    case Glyph::Down: c.fill(poly({{-0.42, -0.3}, {0, 0.38}, {0.42, -0.3}, {0, -0.12}}), p); break;
    case Glyph::Restart:
      // The wedge opens the ring between right and upper right, and the arrowhead is set at that
      // gap.
      c.fill(subtract(ring(P(0, 0), 0.3 * s, 0.09 * s), poly({{0, 0}, {0.6, -0.6}, {0.6, 0}})), p);
      c.fill(poly({{0.18, -0.5}, {0.5, -0.28}, {0.16, -0.1}}), p);
      break;
    case Glyph::Practice:
      c.fill(regular(P(0, 0), 0.42 * s, 4, -90), p);
      c.fill(regular(P(0, 0), 0.2 * s, 4, -90), solid(grey(0.2f, 0.8f)));
      break;
    case Glyph::Gear: {
      // The disc of 0.36 reaches just past the teeth's inner radius of 0.34, which rounds the
      // valleys between them.
      Shape teeth = star(P(0, 0), 0.46 * s, 0.34 * s, 8, 0);
      c.fill(subtract(unite(teeth, circle(P(0, 0), 0.36 * s)), circle(P(0, 0), 0.15 * s)), p);
      break;
    }
    case Glyph::Garage:
      c.fill(subtract(rr(-0.38, -0.38, 0.38, 0.38, 0.08), rr(-0.22, -0.22, 0.22, 0.22, 0.04)), p);
      c.fill(rr(-0.1, -0.1, 0.1, 0.1, 0.02), p);
      break;
    case Glyph::Trophy:
      // clang-format off
      c.fill(poly({{-0.36, -0.42}, {0.36, -0.42}, {0.26, 0.02}, {0.08, 0.12}, {0.08, 0.26},
                   {0.24, 0.3}, {0.24, 0.42}, {-0.24, 0.42}, {-0.24, 0.3}, {-0.08, 0.26},
                   {-0.08, 0.12}, {-0.26, 0.02}}),
             // clang-format on
             p);
      c.fill(ring(P(-0.36, -0.2), 0.14 * s, 0.05 * s), p);
      c.fill(ring(P(0.36, -0.2), 0.14 * s, 0.05 * s), p);
      break;
    case Glyph::Exit:
      c.fill(subtract(rr(-0.4, -0.42, 0.16, 0.42, 0.06), rr(-0.28, -0.3, 0.04, 0.3, 0.02)), p);
      c.fill(poly({{0.0, -0.1}, {0.22, -0.1}, {0.22, -0.26}, {0.48, 0}, {0.22, 0.26}, {0.22, 0.1}, {0.0, 0.1}}), p);
      break;
    case Glyph::Lock:
    case Glyph::Unlock: {
      c.fill(rr(-0.36, -0.06, 0.36, 0.44, 0.08), p);
      // The open lock slides its shackle left: the left leg moves from -0.24 to -0.46, and the
      // right end, now at 0.02, gets no leg.
      double shift = g == Glyph::Unlock ? -0.22 : 0;
      // Cutting away the ring's lower half leaves the arch. The cut starts one canvas unit below
      // the ring's centre, so the arch overlaps the legs and no seam shows.
      c.fill(subtract(ring(P(shift, -0.12), 0.24 * s, 0.08 * s), rect(cx - s, cy - 0.12 * s + 1, cx + s, cy + s)), p);
      c.fill(seg(shift - 0.24, -0.12, shift - 0.24, -0.02, 0.08), p);
      if (g == Glyph::Lock) c.fill(seg(0.24, -0.12, 0.24, -0.02, 0.08), p);
      c.fill(circle(P(0, 0.16), 0.08 * s), solid(grey(0.15f, 0.85f)));
      break;
    }
    case Glyph::Star: c.fill(star(P(0, 0.04), 0.48 * s, 0.2 * s, 5), p); break;
    case Glyph::Note:
    case Glyph::Music:
      c.fill(ellipse(P(-0.18, 0.28), 0.16 * s, 0.12 * s), p);
      c.fill(ellipse(P(0.26, 0.18), 0.16 * s, 0.12 * s), p);
      c.fill(seg(-0.04, 0.28, -0.04, -0.36, 0.05), p);
      c.fill(seg(0.4, 0.18, 0.4, -0.44, 0.05), p);
      c.fill(poly({{-0.09, -0.36}, {0.45, -0.5}, {0.45, -0.34}, {-0.09, -0.2}}), p);
      break;
    case Glyph::Globe:
      c.fill(ring(P(0, 0), 0.4 * s, 0.06 * s), p);
      c.fill(subtract(ellipse(P(0, 0), 0.18 * s, 0.42 * s), ellipse(P(0, 0), 0.08 * s, 0.34 * s)), p);
      c.fill(seg(-0.4, 0, 0.4, 0, 0.05), p);
      c.fill(seg(-0.34, -0.2, 0.34, -0.2, 0.04), p);
      c.fill(seg(-0.34, 0.2, 0.34, 0.2, 0.04), p);
      break;
    case Glyph::Plus:
      c.fill(rr(-0.42, -0.12, 0.42, 0.12, 0.04), p);
      c.fill(rr(-0.12, -0.42, 0.12, 0.42, 0.04), p);
      break;
    case Glyph::Minus: c.fill(rr(-0.42, -0.12, 0.42, 0.12, 0.04), p); break;
    // The two strokes are joined into one shape and filled once, so their shared corner is not
    // painted twice.
    case Glyph::Check: c.fill(unite(seg(-0.36, 0.02, -0.1, 0.3, 0.1), seg(-0.1, 0.3, 0.4, -0.32, 0.1)), p); break;
    case Glyph::Cross:
      c.fill(unite(seg(-0.34, -0.34, 0.34, 0.34, 0.11), seg(0.34, -0.34, -0.34, 0.34, 0.11)), p);
      break;
    case Glyph::Eye:
      // Two circles of radius 0.62, centred 0.4 above and below, overlap in a lens 0.22 high on
      // each side of the middle and about 0.47 wide to each corner.
      c.fill(
          subtract(intersect(circle(P(0, 0.4), 0.62 * s), circle(P(0, -0.4), 0.62 * s)), circle(P(0, 0), 0.17 * s)),
          p);
      c.fill(circle(P(0, 0), 0.1 * s), p);
      break;
    case Glyph::Diamond: c.fill(poly({{0, -0.46}, {0.34, 0}, {0, 0.46}, {-0.34, 0}}), p); break;
    case Glyph::Flag:
      c.fill(seg(-0.3, -0.44, -0.3, 0.46, 0.06), p);
      c.fill(poly({{-0.26, -0.44}, {0.42, -0.26}, {-0.26, -0.02}}), p);
      break;
    case Glyph::Grid:
      // Cells of 0.22 at a pitch of 0.29 leave gaps of 0.07.
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          c.fill(rr(-0.42 + i * 0.29, -0.42 + j * 0.29, -0.2 + i * 0.29, -0.2 + j * 0.29, 0.03), p);
      break;
    case Glyph::Save:
      c.fill(subtract(rr(-0.4, -0.4, 0.4, 0.4, 0.08), rr(-0.22, -0.4, 0.22, -0.1, 0.02)), p);
      c.fill(rr(-0.22, 0.08, 0.22, 0.3, 0.03), solid(grey(0.15f, 0.6f)));
      break;
    case Glyph::Folder:
      c.fill(unite(rr(-0.44, -0.24, 0.44, 0.36, 0.06), rr(-0.44, -0.36, -0.06, -0.14, 0.05)), p);
      break;
    case Glyph::Trash:
      c.fill(poly({{-0.3, -0.2}, {0.3, -0.2}, {0.24, 0.44}, {-0.24, 0.44}}), p);
      c.fill(rr(-0.38, -0.34, 0.38, -0.24, 0.03), p);
      c.fill(rr(-0.1, -0.44, 0.1, -0.34, 0.02), p);
      break;
    case Glyph::Sound:
    case Glyph::Mute:
      c.fill(poly({{-0.44, -0.14}, {-0.24, -0.14}, {0.04, -0.4}, {0.04, 0.4}, {-0.24, 0.14}, {-0.44, 0.14}}), p);
      if (g == Glyph::Sound) {
        // Both waves are rings around the speaker's mouth at x = 0.04; the rectangles keep only
        // their right-hand arcs.
        c.fill(intersect(ring(P(0.04, 0), 0.22 * s, 0.05 * s), rect(cx + 0.12 * s, cy - s, cx + s, cy + s)), p);
        c.fill(intersect(ring(P(0.04, 0), 0.38 * s, 0.05 * s), rect(cx + 0.16 * s, cy - s, cx + s, cy + s)), p);
      } else {
        c.fill(unite(seg(0.16, -0.16, 0.44, 0.16, 0.06), seg(0.44, -0.16, 0.16, 0.16, 0.06)), p);
      }
      break;
    case Glyph::Monitor:
      c.fill(subtract(rr(-0.44, -0.34, 0.44, 0.2, 0.06), rr(-0.34, -0.25, 0.34, 0.1, 0.02)), p);
      c.fill(rr(-0.06, 0.2, 0.06, 0.34, 0.01), p);
      c.fill(rr(-0.24, 0.32, 0.24, 0.4, 0.03), p);
      break;
    case Glyph::Sparkle:
      c.fill(star(P(-0.06, 0.04), 0.4 * s, 0.1 * s, 4, -90), p);
      c.fill(star(P(0.3, -0.3), 0.16 * s, 0.05 * s, 4, -90), p);
      break;
    case Glyph::Layers:
      // Each sheet lies 0.22 lower than the one before and is filled more weakly, at 1, 0.8 and
      // 0.6.
      for (int i = 0; i < 3; ++i)
        c.fill(poly({{0, -0.4 + i * 0.22}, {0.42, -0.2 + i * 0.22}, {0, 0.0 + i * 0.22}, {-0.42, -0.2 + i * 0.22}}),
               p, 1.f - i * 0.2f);
      break;
    case Glyph::Cart:
      c.fill(poly({{-0.46, -0.36}, {-0.3, -0.36}, {-0.2, -0.2}, {0.44, -0.2}, {0.32, 0.14}, {-0.12, 0.14}}), p);
      c.fill(circle(P(-0.1, 0.32), 0.09 * s), p);
      c.fill(circle(P(0.26, 0.32), 0.09 * s), p);
      break;
    case Glyph::Question:
      // The hook is built from one ring in two parts. This is the upper part, with its left side
      // cut off below -0.2 so that the hook stays open there.
      c.fill(subtract(intersect(ring(P(0, -0.16), 0.22 * s, 0.09 * s), rect(cx - s, cy - s, cx + s, cy - 0.1 * s)),
                      rect(cx - s, cy - 0.2 * s, cx - 0.1 * s, cy + s)),
             p);
      // The right half carries the curve down to the middle, where the stem takes over at y = 0.06
      // (-0.16 + 0.22).
      c.fill(intersect(ring(P(0, -0.16), 0.22 * s, 0.09 * s), rect(cx + 0.0 * s, cy - 0.2 * s, cx + s, cy + s)), p);
      c.fill(seg(0.0, 0.06, 0.0, 0.16, 0.09), p);
      c.fill(circle(P(0, 0.38), 0.1 * s), p);
      break;
    case Glyph::Film:
      c.fill(subtract(rr(-0.44, -0.3, 0.44, 0.3, 0.08), poly({{-0.12, -0.16}, {0.18, 0}, {-0.12, 0.16}})), p);
      break;
    case Glyph::Brush:
      c.fill(seg(0.36, -0.4, -0.06, 0.08, 0.07), p);
      c.fill(ellipse(P(-0.2, 0.24), 0.2 * s, 0.16 * s), p);
      break;
    case Glyph::Zoom:
      c.fill(ring(P(-0.08, -0.08), 0.26 * s, 0.08 * s), p);
      c.fill(seg(0.12, 0.12, 0.4, 0.4, 0.09), p);
      break;
    case Glyph::Palette:
      c.fill(subtract(circle(P(0, 0), 0.44 * s), circle(P(0.16, 0.2), 0.1 * s)), p);
      // The dabs keep their own colours whatever paint the glyph is drawn in.
      c.fill(circle(P(-0.2, -0.14), 0.08 * s), solid(col(255, 60, 60)));
      c.fill(circle(P(0.04, -0.26), 0.08 * s), solid(col(255, 230, 40)));
      c.fill(circle(P(0.26, -0.08), 0.08 * s), solid(col(60, 200, 255)));
      break;
    case Glyph::Feather:
      c.fill(poly({{0.42, -0.44}, {0.1, 0.0}, {-0.34, 0.42}, {-0.2, 0.06}, {0.08, -0.3}}), p);
      break;
    case Glyph::Rotate:
      // Restart's ring mirrored: the gap is at the upper left and the arrowhead on the left side.
      c.fill(subtract(ring(P(0, 0), 0.32 * s, 0.08 * s), poly({{0, 0}, {-0.6, -0.6}, {-0.6, 0}})), p);
      c.fill(poly({{-0.5, -0.06}, {-0.16, -0.06}, {-0.33, 0.2}}), p);
      break;
    // The points go along the top edge from left to right, then back along the bottom, which is
    // the top edge turned by half a circle: (-0.24, -0.34) answers to (0.24, 0.34).
    case Glyph::Shake:
      // clang-format off
      c.fill(poly({{-0.44, -0.1}, {-0.24, -0.34}, {-0.04, -0.1}, {0.16, -0.34}, {0.36, -0.1}, {0.44, -0.18},
                   {0.44, 0.1}, {0.24, 0.34}, {0.04, 0.1}, {-0.16, 0.34}, {-0.36, 0.1}, {-0.44, 0.18}}),
             // clang-format on
             p);
      break;
    case Glyph::Dash:
      for (int i = 0; i < 3; ++i)
        c.fill(seg(-0.44 + i * 0.1, -0.26 + i * 0.26, 0.1 + i * 0.1, -0.26 + i * 0.26, 0.06), p);
      c.fill(poly({{0.14, -0.36}, {0.46, 0}, {0.14, 0.36}}), p);
      break;
    case Glyph::Pencil:
      c.fill(seg(0.34, -0.34, -0.22, 0.22, 0.12), p);
      c.fill(poly({{-0.32, 0.12}, {-0.12, 0.32}, {-0.42, 0.42}}), p);
      break;
    case Glyph::Users:
      c.fill(circle(P(-0.16, -0.16), 0.16 * s), p);
      c.fill(ellipse(P(-0.16, 0.3), 0.3 * s, 0.18 * s), p);
      c.fill(circle(P(0.22, -0.2), 0.12 * s), p, 0.8f);
      c.fill(ellipse(P(0.26, 0.2), 0.22 * s, 0.14 * s), p, 0.8f);
      break;
    case Glyph::Gamepad:
      c.fill(subtract(rr(-0.46, -0.22, 0.46, 0.26, 0.2), circle(P(0.22, 0.02), 0.07 * s)), p);
      // The two bars cross at (-0.2, 0.01) to form the direction pad.
      c.fill(rr(-0.3, -0.03, -0.1, 0.05, 0.01), solid(grey(0.15f, 0.7f)));
      c.fill(rr(-0.24, -0.1, -0.16, 0.12, 0.01), solid(grey(0.15f, 0.7f)));
      break;
    case Glyph::Expand:  // four corners pointing out: the full screen
      for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
          // The signs mirror one corner into four: sx = -1, sy = 1 starts at (-0.4, 0.4) and runs
          // its arms to (-0.12, 0.4) and (-0.4, 0.12).
          c.fill(seg(0.4 * sx, 0.4 * sy, 0.12 * sx, 0.4 * sy, 0.08), p);
          c.fill(seg(0.4 * sx, 0.4 * sy, 0.4 * sx, 0.12 * sy, 0.08), p);
        }
      break;
  }
}

}  // namespace isles::art
