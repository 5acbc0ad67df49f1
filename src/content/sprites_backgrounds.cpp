// Backdrops for background layers: light, tileable pictures that take the layer's blend
// colour, so the level colour and the menu tint show through them.
#include "content/art.h"

namespace isles::art {

namespace {

constexpr int kTile = 512;
constexpr int kMenuHeight = 1080;   // one tile spans a menu room's height: no seam
constexpr int kLevelHeight = 1200;  // light in the middle, equal at both edges: tiles seamlessly

// Soft vertical light with faint squares: tinted by the room's colour it reads as depth.
Canvas menu_backdrop() {
  Canvas c(kTile, kMenuHeight);
  c.fill(rect(0, 0, kTile, kMenuHeight), linear(Vec{0, 0}, grey(0.95f), Vec{0, double(kMenuHeight)}, grey(0.5f)));
  // Squares that wrap at the tile's edges so the pattern tiles without seams.
  const struct {
    double x, y, size, angle;
    float alpha;
  } squares[] = {{80, 90, 120, 15, 0.10f},
                 {330, 60, 70, 40, 0.08f},
                 {420, 300, 150, 25, 0.07f},
                 {150, 380, 90, 5, 0.09f},
                 {260, 230, 40, 45, 0.12f}};
  for (const auto& s : squares)
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        Vec centre{s.x + dx * kTile, s.y * 2 + dy * kMenuHeight};
        Shape sq = transformed(
            rect(centre.x - s.size / 2, centre.y - s.size / 2, centre.x + s.size / 2, centre.y + s.size / 2), centre,
            s.angle, 1);
        c.stroke(sq, 4, solid(grey(1.f, s.alpha * 2)));
        c.fill(sq, solid(grey(1.f, s.alpha)));
      }
  return c;
}

// A grid of soft panels: the level's colour paints it, blocks and hazards stand out on it.
Canvas level_backdrop() {
  Canvas c(kTile, kLevelHeight);
  const double half = kLevelHeight / 2.0;
  c.fill(rect(0, 0, kTile, half), linear(Vec{0, 0}, grey(0.5f), Vec{0, half}, grey(0.92f)));
  c.fill(rect(0, half, kTile, kLevelHeight),
         linear(Vec{0, half}, grey(0.92f), Vec{0, double(kLevelHeight)}, grey(0.5f)));
  constexpr int kCell = 128;
  for (int gx = 0; gx < kTile; gx += kCell)
    for (int gy = 0; gy + kCell <= kLevelHeight; gy += kCell) {
      float shade = ((gx / kCell + gy / kCell) % 2) ? 0.06f : 0.0f;
      c.fill(round_rect(gx + 6, gy + 6, gx + kCell - 6, gy + kCell - 6, 10), solid(grey(1.f, 0.08f + shade)));
      c.stroke(round_rect(gx + 6, gy + 6, gx + kCell - 6, gy + kCell - 6, 10), 2, solid(grey(1.f, 0.18f)));
    }
  return c;
}

}  // namespace

void background_jobs(std::vector<Job>& jobs) {
  jobs.push_back([] {
    return std::vector<Sprite>{make_sprite("bg_menu", {menu_backdrop()}, 0, 0),
                               make_sprite("bg_level", {level_backdrop()}, 0, 0)};
  });
}

}  // namespace isles::art
