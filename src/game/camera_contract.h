#pragma once
// What the player's contacts may ask of the level's camera kinds, which stand a floor above
// the player: the alarms they arm and the fields they set, by number and by name (see
// docs/kinds.md). The camera kinds define their alarms from these numbers.
#include "game/field_access.h"
#include "platform/instance.h"

namespace isles::camera_contract {

inline constexpr int kVaultAlarm = 6;     // obj_camara: armed by the body while it is outside the room
inline constexpr int kShakeEndAlarm = 8;  // obj_camara_new: the end of a shake

// obj_camara: the view's rotation step, degrees per frame.
inline void set_rotation_step(Instance& camera, double step) { write_number(camera, "velocidad", step); }

// obj_camara_new: starts (or restarts) a shake of `strength` pixels for `frames` frames.
inline void start_shake(Instance& anchor, int strength, int frames) {
  write_number(anchor, "tiembla", 1);
  write_number(anchor, "intensidad", strength);
  anchor.alarm[kShakeEndAlarm] = frames;
}

}  // namespace isles::camera_contract
