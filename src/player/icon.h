#pragma once
// The player's icon. Mode bodies draw nothing themselves: the level camera calls this once
// in its draw event, after its pre-draw has set the mirror, so the icon is mirrored with the
// level. It reads the mode code, running direction, icon angle, displayed colours, icon
// slots and texture pack from the shared variables, and the running body's position, size,
// gravity side and animation from the body found as obj_player.
#include <string_view>

#include "platform/math.h"

namespace isles {

class World;

// Where and how one picture of an icon is drawn.
struct IconPose {
  double x, y, xscale, yscale, angle;
};

// The tints of the four colour layers c1..c4.
struct IconColours {
  Colour c1, c2, c3, c4;
  Colour of(int layer) const { return layer == 1 ? c1 : layer == 2 ? c2 : layer == 3 ? c3 : c4; }
};

// A layered picture (`base` + "_c1".."_c4") put down c4, c2, c1, c3, each layer in its own
// tint, at full opacity. Every place that shows the icon draws it this way.
void draw_icon_layers(World& w, std::string_view base, double frame, const IconPose& p, const IconColours& c);
void draw_icon_layer(World& w, std::string_view base, int layer, double frame, const IconPose& p,
                     const IconColours& c);

// The ship and its rider cube in one pose. Facing right, the ship's outline lies between
// the rider's outline and the rest of the rider; facing left the rider comes first whole.
void draw_ship_layers(World& w, double rider_frame, double ship_frame, const IconPose& p, const IconColours& c,
                      bool facing_right);

// Draws the icon of the current mode in room coordinates; nothing when no body is active,
// when dual play is on, or when the mode code has no picture row. Only side effect: the
// leon body's animation rate, which follows whether it is airborne.
void draw_player_icon(World& w);

}  // namespace isles
