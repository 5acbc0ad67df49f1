#include "player/control.h"

#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/world.h"

namespace isles {

namespace {

// Where a stopped test puts the player and the controller, off the edited level.
constexpr double kPlayerParkX = -50, kPlayerParkY = 2950;
constexpr double kControlParkX = -150, kControlParkY = 3000;
constexpr int kAlarmCubeReinit = 11;

}  // namespace

void ObjControl::on_step() {
  if (Instance* player = world().first(kinds::obj_player)) {
    x = player->x;
    y = player->y;
  }
}

void ObjControl::on_alarm(int index) {
  if (index == kAlarmEndTest) end_test();
}

void ObjControl::end_test() {
  World& w = world();
  if (Instance* player = w.first(kinds::obj_player)) {
    x = kControlParkX;
    y = kControlParkY;
    globals(w).editor.leveleditortest = 1;
    player->alarm[kAlarmCubeReinit] = 1;
    player->x = kPlayerParkX;
    player->y = kPlayerParkY;
    return;
  }
  // No player left, only its death: put a bare player in its place and try again.
  if (Instance* death = w.first(kinds::obj_muerte)) {
    death->destroy();
    w.create(kinds::obj_player, kPlayerParkX, kPlayerParkY);
    alarm[kAlarmEndTest] = 1;
  }
}

}  // namespace isles
