#pragma once
// obj_ufo, the ufo: hops by a fixed vertical speed at every new press, in the air as on the
// ground, and falls slowly between hops.
#include "player/body_frame.h"

namespace isles {

class ObjUfo final : public Behaviour<ObjUfo, BodyFrame> {
 public:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;

 protected:
  void creation_steps() override;
};

}  // namespace isles
