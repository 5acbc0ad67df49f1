#pragma once
// Nave_Sube and Nave_Baja, the ship module's two acceleration curves. Each works on two number
// fields of the instance that runs it: `dale` (it acts only while that is not 0) and
// `gravedad` (a signed vertical speed in pixels per frame, positive downward; the instance's
// own field, not the shared variable of that name). Nothing in the game calls them yet; an
// instance without those fields is left as it is.
namespace isles {

class Instance;

// Climb: speeds `gravedad` upward toward -25 and brakes a fast fall.
void Nave_Sube(Instance& self);
// Sink: the mirror, toward +25, braking a fast climb.
void Nave_Baja(Instance& self);

}  // namespace isles
