#pragma once
// The body's answers to orbs and pads. Orbs act only while a button is held, at most once per
// press for the throwing and flipping kinds (the shared lock `padya`), and may lock
// themselves; they throw the body away from its floor or toward it, flip its gravity,
// reverse the run (black variants) or start a dash (dash orbs). Pads act on every frame of
// overlap by their own orientation, whatever the body's gravity. The kind of an orb or pad
// is its picture.
#include "game/kind_table.h"

namespace isles {

class Instance;
class ObjPlayer;
class ParOrbes;
class ParPads;

inline constexpr int kPadOrbContacts[] = {kinds::par_pads, kinds::par_orbes};

// How long the first orb of a hold blocks dash orbs (the body's alarm 4).
inline constexpr int kDashGuardFrames = 150;

void touch_orb(ObjPlayer& body, ParOrbes& orb);
void touch_pad(ObjPlayer& body, ParPads& pad);

// True when `partner` is one of kPadOrbContacts and has been answered.
bool answer_pad_orb_contact(ObjPlayer& body, int partner, Instance& other);

}  // namespace isles
