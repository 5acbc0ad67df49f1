#pragma once
// What the buttons of a level share: they are drawn at a point of the 889 x 500 screen
// overlay and stand, for their touch area, at the matching room point of the view; and they
// bounce in the pause size set when pressed, held, left and released.
#include "platform/instance.h"

namespace isles {

class World;

inline constexpr double kLevelOverlayW = 889, kLevelOverlayH = 500;

// The room point under overlay point (ox, oy) of a level: view x + ox x view width / 889,
// view y + oy x view height / 500, turned back through the view's angle and mirror, since
// the pointer reaches the room through them while the buttons are drawn untouched by them.
// Picture and touch area meet in size only at the default view size.
void level_room_point(World& w, double ox, double oy, double& rx, double& ry);

// The sizes one press bounce moves between; every step is 0.02.
struct BounceSizes {
  double rest, peak, dip, hold, release_peak;
};
inline constexpr BounceSizes kPauseBounce{0.5, 0.57, 0.53, 0.54, 0.57};

// Bounce phases: 0 resting, 1 swelling after a press, 2 dipping, 3 holding, 4 swelling after a
// release. One frame's bounce; the phases are tested in order, so 1 -> 2 -> 3 can pass in one
// frame and 4 -> 0 takes effect the next. The vertical scale follows the horizontal one.
void bounce_step(Instance& button, int& paso, const BounceSizes& sizes);

}  // namespace isles
