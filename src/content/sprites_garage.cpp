// The garage's backdrop: the panels that group its controls, laid over the tinted menu
// backdrop as the room's second background layer. Drawn at half size and shown doubled; the
// panels are soft shapes, so nothing is lost.
#include "content/art.h"

namespace isles::art {

namespace {

constexpr double kHalf = 0.5;  // the picture's scale of the 1920 x 1080 menu space

Shape box(double x0, double y0, double x1, double y1, double r) {
  return round_rect(x0 * kHalf, y0 * kHalf, x1 * kHalf, y1 * kHalf, r * kHalf);
}

// A dark glass panel with a light rim.
void panel(Canvas& c, double x0, double y0, double x1, double y1, double r) {
  Shape s = box(x0, y0, x1, y1, r);
  c.glow(s, 10, grey(0.f, 0.35f), 1.f);
  c.fill(s, linear(Vec{0, y0 * kHalf}, grey(0.08f, 0.42f), Vec{0, y1 * kHalf}, grey(0.02f, 0.55f)));
  c.stroke(s, 1.5, solid(grey(1.f, 0.35f)));
}

Canvas garage_backdrop() {
  Canvas c(960, 540);
  // A spotlight on the preview.
  Vec centre{960 * kHalf, 250 * kHalf};
  c.fill(circle(centre, 230 * kHalf), radial(centre, 230 * kHalf, grey(1.f, 0.4f), grey(1.f, 0.f)));
  // Plaques behind the two totals.
  panel(c, 290, 150, 598, 266, 58);
  panel(c, 1240, 158, 1548, 258, 50);
  // The tab row and the icon buttons.
  panel(c, 235, 340, 1685, 800, 40);
  c.fill(rect(280 * kHalf, 474 * kHalf, 1640 * kHalf, 476 * kHalf), solid(grey(1.f, 0.25f)));
  // The colour tray, open at the bottom edge.
  panel(c, 150, 826, 1770, 1120, 40);
  return c;
}

}  // namespace

void garage_jobs(std::vector<Job>& jobs) {
  jobs.push_back([] { return std::vector<Sprite>{make_sprite("bg_garage", {garage_backdrop()}, 0, 0)}; });
}

}  // namespace isles::art
