#pragma once
// obj_cubo, the cube body: runs at the speed step, jumps while a button is held on the
// ground, spins in the air and lands square, eases the view size toward its targets, makes
// the camera objects, and in the editor makes the editor controller and stands still while
// editing.
#include "player/player.h"

namespace isles {

class ObjCubo final : public Behaviour<ObjCubo, ObjPlayer> {
 public:
  static constexpr int kAlarmEditorReinit = 11;

  void on_create() override;
  void on_room_start() override;
  void on_begin_step() override;
  void on_alarm(int index) override;
  void on_step() override;
  void on_end_step() override;

  // The landing snap of the cube's icon angle, by the snap set that gravity and running
  // direction choose (exposed for tests of the window edges).
  static double snap_positive(double angle);
  static double snap_negative(double angle);

 protected:
  void creation_steps() override;

 private:
  void dash_motion();
  void rotate_and_mask();
};

}  // namespace isles
