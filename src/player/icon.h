#pragma once
// The player's icon. Mode bodies draw nothing themselves: the level camera calls this once
// in its draw event, after its pre-draw has set the mirror, so the icon is mirrored with the
// level. It reads the mode code, running direction, icon angle, displayed colours, icon
// slots and texture pack from the shared variables, and the running body's position, size,
// gravity side and animation from the body found as obj_player.
namespace isles {

class World;

// Draws the icon of the current mode in room coordinates; nothing when no body is active,
// when dual play is on, or when the mode code has no picture row. Only side effect: the
// leon body's animation rate, which follows whether it is airborne.
void draw_player_icon(World& w);

}  // namespace isles
