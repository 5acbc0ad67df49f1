#pragma once
// obj_ball, the ball: rolls along the floor or the ceiling and turns its gravity over when a
// button is held while it is grounded, once per hold.
#include "player/body_frame.h"

namespace isles {

class ObjBall final : public Behaviour<ObjBall, BodyFrame> {
 public:
  int cambio = 0;  // 1 from a flip until the next release

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void on_global_release(int button) override;
  void fields(FieldVisitor& v) override;

  // The ball's gravity strength at a speed step; false where the step keeps the old one.
  static bool gravity_for_step(double velocidadreal, double& gravity);

 protected:
  void creation_steps() override;

 private:
  void roll();
};

}  // namespace isles
