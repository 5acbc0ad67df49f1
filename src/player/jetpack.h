#pragma once
// obj_jetpack, the jetpack: a flyer pushed away from its gravity at a fixed vertical speed
// while a button is held.
#include "player/body_frame.h"

namespace isles {

class ObjJetpack final : public Behaviour<ObjJetpack, BodyFrame> {
 public:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;

 protected:
  void creation_steps() override;
};

}  // namespace isles
