#pragma once
// obj_nave, the ship: climbs while a button is held and sinks while none is, its drawn
// angle easing after its vertical speed.
#include "player/body_frame.h"

namespace isles {

class ObjNave final : public Behaviour<ObjNave, BodyFrame> {
 public:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;

 protected:
  void creation_steps() override;

 private:
  void tilt();
};

}  // namespace isles
