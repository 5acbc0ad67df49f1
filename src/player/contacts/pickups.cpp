#include "player/contacts/pickups.h"

#include "game/camera_contract.h"
#include "game/globals.h"
#include "level_objects/pickups.h"
#include "level_objects/portals.h"
#include "platform/collision.h"
#include "platform/world.h"
#include "player/player.h"

namespace isles {

namespace {

constexpr int kDoorAlarm = 0;
constexpr int kDoorAlarmFrames = 30;

// In practice coins cannot be taken; a taken coin records itself as it goes.
void touch_coin(ObjPlayer& body, Instance& coin) {
  if (globals(body.world()).level.practixd[0] == 0) coin.destroy();
}

void touch_key(ObjPlayer& body, ObjLlave& key) {
  if (key.key != 1) return;
  globals(body.world()).run.key = 1;
  key.destroy();
}

// With the key, the door leads to its exit once. A door without an exit moves nothing but
// is passed all the same.
void touch_door(ObjPlayer& body, ObjPuerta& door) {
  World& w = body.world();
  if (globals(w).run.key != 1 || door.ya != 0) return;
  if (Instance* exit = paired_exit(door)) {
    body.x = exit->x;
    body.y = exit->y;
  }
  door.ya = 1;
  door.alarm[kDoorAlarm] = kDoorAlarmFrames;
  w.room_width = kDoorRoomWidth;
}

}  // namespace

bool answer_pickup_contact(ObjPlayer& body, int partner, Instance& other) {
  switch (partner) {
    case kinds::obj_coin: touch_coin(body, other); return true;
    case kinds::obj_llave:
      if (auto* key = dynamic_cast<ObjLlave*>(&other)) touch_key(body, *key);
      return true;
    case kinds::obj_puerta:
      if (auto* door = dynamic_cast<ObjPuerta*>(&other)) touch_door(body, *door);
      return true;
    default: return false;
  }
}

void note_outside_room(ObjPlayer& body) {
  World& w = body.world();
  Aabb room{0, 0, w.room_width, w.room_height};
  Aabb box;
  bool outside = w.box_of(body, box) ? !box.overlaps(room) : !room.contains(body.x, body.y);
  if (!outside) return;
  if (Instance* camera = w.first(kinds::obj_camara)) camera->alarm[camera_contract::kVaultAlarm] = kVaultFrames;
}

}  // namespace isles
