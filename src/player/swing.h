#pragma once
// obj_swing, the swing: turns its gravity over at every new hold, in the air too, and glides
// with a low, capped fall.
#include "player/body_frame.h"

namespace isles {

class ObjSwing final : public Behaviour<ObjSwing, BodyFrame> {
 public:
  int cambio = 0;  // 1 from a flip until the next release

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void fields(FieldVisitor& v) override;

  // The fall cap that the last wave's horizontal speed gives.
  static double fall_cap(double speedplay);

 protected:
  void creation_steps() override;
};

}  // namespace isles
