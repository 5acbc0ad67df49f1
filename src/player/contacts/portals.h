#pragma once
// The body's answers to speed portals and portals: speed step, gravity side, size, mirror,
// running direction and the teleport (the mode portals hand over to the next body, see
// handover.h). Each portal acts once per arming: the contact sets its latch `ya` and starts
// its re-arm alarms, which the portal's own events run.
#include "game/kind_table.h"

namespace isles {

class Instance;
class ObjPlayer;
class ParPortales;
class ParVelocidades;

inline constexpr int kPortalContacts[] = {kinds::par_velocidades, kinds::par_portales};

void touch_speed_portal(ObjPlayer& body, ParVelocidades& portal);
// Every portal kind below par_portales, mode portals included.
void touch_portal(ObjPlayer& body, ParPortales& portal);

// How far a body growing from one size to another first moves away from its floor; 0 for
// a shrinking body or a pair of sizes the size portals do not make.
double growth_lift(double from, double to);

// The latch of a used portal: `ya` 1, the re-arm chain started, the used-frame flash on and
// the ring from nothing.
void latch_portal(ParPortales& portal, int rearm_frames);

// True when `partner` is one of kPortalContacts and has been answered.
bool answer_portal_contact(ObjPlayer& body, int partner, Instance& other);

}  // namespace isles
