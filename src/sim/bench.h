#pragma once
// A generated long room for measuring frame cost: static blocks and spikes over the whole
// length, one runner that probes ahead and culls like a level camera.
#include <string>

#include "platform/room.h"

namespace isles {

// `length` pixels long, one static object per two pixels of length (20,000 in 40,000 px).
RoomDef make_bench_room(double length, unsigned seed = 7);

}  // namespace isles
