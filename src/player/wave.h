#pragma once
// obj_wave, the wave: no gravity, a diagonal zigzag that climbs while a button is held and
// descends while it is released (the other way round after a gravity flip), leaving a trail
// segment at every press and every release.
#include "player/body_frame.h"

namespace isles {

class ObjWave final : public Behaviour<ObjWave, BodyFrame> {
 public:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;

  // The zigzag's vertical speed: the creation column times the factor of the size.
  static double zigzag_speed(double velocidadreal, double size);

 protected:
  void creation_steps() override;

 private:
  void zigzag();
};

}  // namespace isles
