#pragma once
// The mode portals and the hand-over: the only way the player changes mode in a level. The
// portal's body is made at the old body's place, takes over the gravity side and the dash
// state, `playing` takes the new mode, and the old body is destroyed (its contact goes on to
// latch the portal). Nothing else passes: the new body starts at size 1, without vertical
// speed, without running alarms, and with the current view size as its zoom targets.
#include "platform/math.h"

namespace isles {

class ObjPlayer;
class ParPortales;

// Kinds 133..144.
bool is_mode_portal(int kind);

// The tint of the flash a mode portal shows when it changes the mode (white for any other
// kind).
Colour mode_portal_flash(int portal_kind);

// The contact: on every frame of overlap `resplaya` 1; while the portal is armed, the
// hand-over (when the mode differs) and the latch.
void touch_mode_portal(ObjPlayer& body, ParPortales& portal);

}  // namespace isles
