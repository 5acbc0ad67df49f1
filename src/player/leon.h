#pragma once
// obj_leon, the leon: a grounded jumper like the cube that runs on a speed column of its
// own, twice the step column.
#include <limits>

#include "player/body_frame.h"

namespace isles {

class ObjLeon final : public Behaviour<ObjLeon, BodyFrame> {
 public:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;

 protected:
  void creation_steps() override;

 private:
  void choose_mask();
  bool held_by_wall() const;

  // Where the step left the body, to tell afterwards whether the motion carried it; none
  // before the body's first step.
  double x_before_motion_ = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace isles
