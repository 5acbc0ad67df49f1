#pragma once
// Small things many level objects share: the level colour that floors, rings, beams and
// specks take as their tint, and the picture of kinds whose table row names none.
#include <string_view>

#include "platform/math.h"

namespace isles {

class Instance;
class World;

// The blend colour of the room's first background layer, which the camera eases toward the
// colour trigger's target.
Colour level_colour(const World& w);

// Kinds without a default picture have their picture made under the kind's own name; an
// instance that has no picture yet takes that one (nothing when there is none either).
void take_kind_picture(Instance& inst);

// Whether the instance currently shows the picture of that name.
bool shows_picture(const Instance& inst, std::string_view name);

}  // namespace isles
