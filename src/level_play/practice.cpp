#include "level_play/practice.h"

#include "game/globals.h"
#include "game/touch.h"
#include "level_objects/level_look.h"
#include "level_play/in_level_button.h"
#include "platform/system.h"
#include "platform/world.h"
#include "player/death.h"
#include "player/player.h"

namespace isles {

namespace {
constexpr double kMarkerScale = 0.5;
constexpr double kRemoverYScale = 5, kRemoverSpeed = 20;
constexpr int kLeftButton = 0;
}  // namespace

void OSaveGame::on_create() { take_kind_picture(*this); }

void ODiamante::on_create() {
  take_kind_picture(*this);
  image_xscale = image_yscale = kMarkerScale;
}

void ObjDeboradiamante::on_create() {
  take_kind_picture(*this);
  image_xscale = 1;
  image_yscale = kRemoverYScale;  // meets markers at any height near the player
  hspeed = globals(world()).run.directions == -1 ? kRemoverSpeed : -kRemoverSpeed;
}

void ObjDeboradiamante::on_contact(int, Instance& marker) {
  if (destroyed() || marker.destroyed()) return;  // only the first marker met
  marker.destroy();
  destroy();
}

// ---------------------------------------------------------------- buttons

void ObjCheckpointButton::on_create() {
  paso = 0;
  ahora = 1;
  image_xscale = image_yscale = kPauseBounce.rest;
}

void ObjCheckpointButton::on_step() {
  level_room_point(world(), kOverlayX, kOverlayY, x, y);
  // Either mouse button, and on Android any touch point, counts.
  if (touch_released_over(*this, 2, 0)) released();
  if (touch_released_over(*this, 1, 0)) released();
}

void ObjCheckpointButton::released() {
  World& w = world();
  paso = 4;
  ahora = 1;
  // Only an active player or death object takes the request: nobody does while paused.
  int request = kind == kinds::obj_pone_diamante ? ObjPlayer::kAlarmCheckpoint : ObjPlayer::kAlarmRemoveCheckpoint;
  if (Instance* body = w.first(kinds::obj_player)) body->alarm[request] = 1;
  if (kind == kinds::obj_quita_diamante) {
    if (Instance* death = w.first(kinds::obj_muerte)) death->alarm[ObjMuerte::kAlarmRemoveCheckpoint] = 1;
  }
}

void ObjCheckpointButton::on_end_step() { bounce_step(*this, paso, kPauseBounce); }

void ObjCheckpointButton::on_pointer_held(int button) {
  if (button == kLeftButton && ahora == 1) {
    paso = 1;
    ahora = 0;
  }
}

void ObjCheckpointButton::on_pointer_left() {
  if (ahora == 0) {
    paso = 4;
    ahora = 1;
  }
}

void ObjCheckpointButton::on_draw_gui() {
  World& w = world();
  if (w.system().os() != OsKind::Android) {
    image_xscale = image_yscale = 0;  // no touch area either, from the next frame on
    return;
  }
  w.draw_sprite(sprite_index, 0, kOverlayX, kOverlayY, image_xscale, image_yscale, 0, kWhite, 1);
}

void ObjCheckpointButton::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("paso", paso);
  v.field("ahora", ahora);
}

}  // namespace isles
