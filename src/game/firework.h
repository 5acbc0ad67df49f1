#pragma once
// The firework: a burst of sixteen sparks that fly out from a point to `size` pixels and
// fade over half a second (30 frames), drawn above the objects. It is a world effect, not an
// instance: it has no kind, takes no gameplay randomness and is no part of snapshots.
#include "platform/math.h"

namespace isles {

class World;

void firework(World& w, double x, double y, double size, Colour colour);

}  // namespace isles
