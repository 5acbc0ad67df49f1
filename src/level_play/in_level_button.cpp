#include "level_play/in_level_button.h"

#include "platform/system.h"
#include "platform/world.h"

namespace isles {

namespace {
constexpr double kBounceStep = 0.02;
}

void level_room_point(World& w, double ox, double oy, double& rx, double& ry) {
  if (approx_eq(w.view.h_factor, 0)) {  // a mirror passing its middle shows a line: no turning back
    rx = w.view.x + ox * w.view.w / kLevelOverlayW;
    ry = w.view.y + oy * w.view.h / kLevelOverlayH;
    return;
  }
  // Where the overlay point shows on the surface, and the room point the pointer meets there.
  double wx = ox * w.system().surface_width() / kLevelOverlayW;
  double wy = oy * w.system().surface_height() / kLevelOverlayH;
  w.window_to_room(wx, wy, rx, ry);
}

void bounce_step(Instance& b, int& paso, const BounceSizes& s) {
  double& scale = b.image_xscale;
  if (paso == 0 && approx_gt(scale, s.rest)) scale -= kBounceStep;
  if (paso == 1) {
    if (approx_lt(scale, s.peak))
      scale += kBounceStep;
    else
      paso = 2;
  }
  if (paso == 2) {
    if (approx_gt(scale, s.dip))
      scale -= kBounceStep;
    else
      paso = 3;
  }
  if (paso == 3 && approx_lt(scale, s.hold)) scale += kBounceStep;
  if (paso == 4) {
    if (approx_lt(scale, s.release_peak))
      scale += kBounceStep;
    else
      paso = 0;
  }
  b.image_yscale = scale;
}

}  // namespace isles
