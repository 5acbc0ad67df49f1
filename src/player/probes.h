#pragma once
// The death probes. Every mode body calls one of them once in its begin step: it tests
// where the body's mask would stand a little ahead (and, for the surface modes, above the
// head) and, when a solid instance is there, creates the death object at the body.
namespace isles {

class Instance;

// Surface modes (cube, robot, spider, voider, leon): ahead by the speed step's reach, and
// 9 pixels toward the head (the body's own place while dashing).
void colission_bloques(Instance& body);
// Flying modes (ship, ball, ufo, wave, swing, jetpack, moush): ahead only.
void colission_bloques_b(Instance& body);

}  // namespace isles
