#pragma once
// Small helpers that the body's contact answers share.
#include <string_view>

#include "platform/instance.h"
#include "platform/math.h"

namespace isles {

class World;

// The two gravity sides a body runs on; a dashing body has neither (direction 0).
inline bool side_down(double direction) { return approx_eq(direction, 270); }
inline bool side_up(double direction) { return approx_eq(direction, 90); }
inline bool on_a_side(double direction) { return side_down(direction) || side_up(direction); }

// Either button held on any touch point (button 2 asked first).
bool button_held(const World& w);

// The running direction turned round.
void reverse_run(World& w);

// The cube's masks for a gravity side: airborne `mask_cubo_270` or `mask_cubo_90`.
void give_side_mask(Instance& body, double side);

// The flash burst a portal shows: an obj_rayito_xd at (x, y) with a random turn and `tint`.
void portal_flash(World& w, double x, double y, Colour tint);

// Mode codes of the bodies that take the cube's masks at a flip.
inline bool cube_or_robot_mode(int playing) { return playing == 0 || playing == 30; }

}  // namespace isles
