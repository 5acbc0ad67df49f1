#pragma once
// A digest of everything a frame leaves behind, for checking that a change to the engine's
// speed changed nothing a player, a trace or a snapshot could see.
#include <cstdint>

namespace isles {

class World;

// Every live instance (active or not) with its id, kind, creation number, activation and
// named fields, the shared variables, the view, the backgrounds, the room's size and the
// random generator's state, in one 64-bit number.
std::uint64_t state_hash(World& world);

}  // namespace isles
