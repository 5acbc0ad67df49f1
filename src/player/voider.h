#pragma once
// obj_voider, the voider: runs on a surface and, on a hold, passes through the floor or
// ceiling under its feet and turns its gravity, landing on the far face of the same surface.
#include "player/body_frame.h"

namespace isles {

class ObjVoider final : public Behaviour<ObjVoider, BodyFrame> {
 public:
  int cambio = 0;  // 1 from a warp until the next release
  int voider = 0;  // always 0; the pause picture draws the voider while it is

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void fields(FieldVisitor& v) override;

  // How far a warp carries a voider of that size.
  static double warp_distance(double size);

 protected:
  void creation_steps() override;
  void on_floor_contact(Instance& floor) override;

 private:
  void sign_yscale(bool up);
  void warp();
};

}  // namespace isles
