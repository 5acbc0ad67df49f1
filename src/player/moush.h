#pragma once
// obj_moush, the moush: a body without gravity that, while a button is held, steps toward
// the pointer's height; and obj_fail_moush, the marker placed in its levels, which stands at
// the body's x and the pointer's y and gives the step its size.
#include "player/body_frame.h"

namespace isles {

class ObjMoush final : public Behaviour<ObjMoush, BodyFrame> {
 public:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;

 protected:
  void creation_steps() override;

 private:
  void spin();
  void step_toward_pointer();
};

class ObjFailMoush final : public Behaviour<ObjFailMoush> {
 public:
  void on_create() override;
  void on_step() override;
};

}  // namespace isles
