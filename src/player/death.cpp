#include "player/death.h"

#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/world.h"
#include "player/checkpoints.h"

namespace isles {

namespace {

constexpr double kAnimationRate = 0.3;
// An interstitial is shown at every sixth death since game start.
constexpr int kDeathsPerAdvert = 5;

// What sleeps while the death waits: the body, the cameras, and the objects that would
// otherwise run on through the freeze.
constexpr int kFrozenKinds[] = {kinds::obj_camara_new, kinds::obj_camara,     kinds::obj_player,
                                kinds::O_WAVE_LINE,    kinds::obj_fail_moush, kinds::sec_1_2,
                                kinds::sec_1_1,        kinds::obj_monster_01, kinds::obj_monster_01_b};

}  // namespace

void ObjMuerte::on_create() {
  World& w = world();
  Globals& g = globals(w);
  if (g.editor.leveleditortest != 2) {
    // In the editor a death only ends the test: the controller takes the player back.
    destroy();
    w.each(kinds::obj_control, [](Instance& c) { c.alarm[1] = 1; });
    return;
  }
  sprite_index = w.sprites().find("obj_muerte");
  image_index = 0;
  image_speed = kAnimationRate;
  freeze_run();
  if (in_practice(w)) {
    alarm[kAlarmReload] = kReloadDelay;
  } else {
    alarm[kAlarmRestart] = kRestartDelay;
    // A challenge keeps its music looping through deaths.
    if (g.level.challengesestoy == 0) w.audio().stop_all();
    int sound = w.sounds().find("s_Muerte");
    if (g.profile.audioreal == 0 && sound >= 0) w.audio().play(sound, false, 10);
  }
  count_for_advertising();
}

void ObjMuerte::freeze_run() {
  World& w = world();
  for (int k : kFrozenKinds) w.deactivate_kind(k);
}

void ObjMuerte::count_for_advertising() {
  World& w = world();
  if (w.system().os() != OsKind::Android) return;
  Globals& g = globals(w);
  w.system().ad_load();
  g.session.admob += 1;
  if (g.session.admob > kDeathsPerAdvert) {
    g.session.admob = 0;
    w.system().ad_show();
  }
}

void ObjMuerte::on_alarm(int index) {
  World& w = world();
  switch (index) {
    case kAlarmReload:
      ending_ = true;
      // A death before the first checkpoint exists starts the attempt again, still in
      // practice (the level start lays a new start marker).
      if (!w.load_snapshot(checkpoint_name(w))) w.restart_room();
      break;
    case kAlarmRestart:
      ending_ = true;
      w.restart_room();
      break;
    case kAlarmRemoveCheckpoint: remove_checkpoint(*this); break;
    default: break;
  }
}

// Decorations that follow `secuencias` keep moving at half rate while the camera sleeps.
void ObjMuerte::on_step() {
  Globals& g = globals(world());
  if (g.run.secuencias < 30) {
    g.run.secuencias += 0.5;
  } else {
    g.run.secuencias = 0;
  }
}

// The burst plays once and rests on its last frame.
void ObjMuerte::on_animation_end() {
  image_speed = 0;
  const Sprite* s = world().sprites().get(sprite_index);
  image_index = s && s->frame_count() > 0 ? s->frame_count() - 1 : 0;
}

// A mirrored level stays mirrored while the camera sleeps.
void ObjMuerte::on_pre_draw() { world().view.h_factor *= globals(world()).run.xxx; }

void ObjMuerte::on_key_release(int key) {
  if (key == 'X') remove_checkpoint(*this);
}

}  // namespace isles
