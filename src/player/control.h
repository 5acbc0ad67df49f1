#pragma once
// obj_control, the editor's controller, as far as play relies on it: the cube makes one
// outside normal play, it stands at the player, and its alarm 1 ends a test play after a
// death. The editor's own work (placing, the bars, starting a test) comes with the editor.
#include "platform/instance.h"

namespace isles {

class ObjControl : public Behaviour<ObjControl> {
 public:
  static constexpr int kAlarmEndTest = 1;

  void on_step() override;
  void on_alarm(int index) override;

 protected:
  void end_test();
};

}  // namespace isles
