#pragma once
// The body's answers to coins, the key and the door, and what it does while it lies wholly
// outside the room.
#include "game/kind_table.h"

namespace isles {

class Instance;
class ObjPlayer;

inline constexpr int kPickupContacts[] = {kinds::obj_coin, kinds::obj_llave, kinds::obj_puerta};

// A door's pass makes the room this wide, so the body runs on beyond the old right edge.
inline constexpr double kDoorRoomWidth = 60000;
// How long the camera waits, once the body is gone, before it leaves for the vault room.
inline constexpr int kVaultFrames = 60;

// True when `partner` is one of kPickupContacts and has been answered.
bool answer_pickup_contact(ObjPlayer& body, int partner, Instance& other);

// Once a frame: while the body lies wholly outside the room it keeps the camera's vault
// alarm wound up, so the alarm runs out only after the body stops being found.
void note_outside_room(ObjPlayer& body);

}  // namespace isles
