#pragma once
// obj_robot, the robot: runs on the ground and, while a button is held, boosts away from
// its floor at a constant speed for at most 30 frames after it left the ground.
#include "player/body_frame.h"

namespace isles {

class ObjRobot final : public Behaviour<ObjRobot, BodyFrame> {
 public:
  static constexpr int kAlarmBoostEnd = 0;

  int vuela = 0;  // 1 while the boost is on

  void on_create() override;
  void on_alarm(int index) override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void fields(FieldVisitor& v) override;

 protected:
  void creation_steps() override;
  void on_floor_contact(Instance& floor) override;

 private:
  void choose_mask();
  void choose_picture();
};

}  // namespace isles
