#pragma once
// obj_muerte, the death object. In play it freezes the run (the body, the cameras and the
// chase objects go to sleep) and restarts the room 60 frames later, or in practice reloads
// the newest checkpoint after 30 frames; in the editor it ends the test at once.
#include "platform/instance.h"

namespace isles {

class ObjMuerte final : public Behaviour<ObjMuerte> {
 public:
  static constexpr int kAlarmReload = 0;
  static constexpr int kAlarmRestart = 1;
  static constexpr int kAlarmRemoveCheckpoint = 3;
  static constexpr int kReloadDelay = 30;
  static constexpr int kRestartDelay = 60;

  void on_create() override;
  void on_alarm(int index) override;
  void on_step() override;
  void on_animation_end() override;
  void on_pre_draw() override;
  void on_key_release(int key) override;

  // True from the moment its countdown has asked for the restart or the reload: whatever
  // the rest of the frame builds is replaced at the frame's end.
  bool ending() const { return ending_; }

 private:
  bool ending_ = false;
  void freeze_run();
  void count_for_advertising();
};

}  // namespace isles
