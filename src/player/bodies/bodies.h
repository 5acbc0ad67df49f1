#pragma once
// The eleven mode bodies after the cube, each a BodyFrame with the events it answers, and
// the moush's pointer marker.
#include <limits>

#include "player/bodies/body_frame.h"

namespace isles {

class KindRegistry;

void register_mode_bodies(KindRegistry& k);

// obj_ball, the ball: rolls along the floor or the ceiling and turns its gravity over when a
// button is held while it is grounded, once per hold.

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

// obj_nave, the ship: climbs while a button is held and sinks while none is, its drawn
// angle easing after its vertical speed.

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

// obj_ufo, the ufo: hops by a fixed vertical speed at every new press, in the air as on the
// ground, and falls slowly between hops.

class ObjUfo final : public Behaviour<ObjUfo, BodyFrame> {
 public:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;

 protected:
  void creation_steps() override;
};

// obj_wave, the wave: no gravity, a diagonal zigzag that climbs while a button is held and
// descends while it is released (the other way round after a gravity flip), leaving a trail
// segment at every press and every release.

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

// obj_robot, the robot: runs on the ground and, while a button is held, boosts away from
// its floor at a constant speed for at most 30 frames after it left the ground.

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

// obj_spider, the spider: turns its gravity over while held on the ground and crosses to
// the other side at great speed, unseen until it lands or the button is let go.

class ObjSpider final : public Behaviour<ObjSpider, BodyFrame> {
 public:
  int cambio = 0;  // 1 from a flip until the next release
  int spider = 0;  // 1 during the fast crossing; the icon is not drawn then

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void fields(FieldVisitor& v) override;

 protected:
  void creation_steps() override;
  void on_floor_contact(Instance& floor) override;
};

// obj_swing, the swing: turns its gravity over at every new hold, in the air too, and glides
// with a low, capped fall.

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

// obj_jetpack, the jetpack: a flyer pushed away from its gravity at a fixed vertical speed
// while a button is held.

class ObjJetpack final : public Behaviour<ObjJetpack, BodyFrame> {
 public:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;

 protected:
  void creation_steps() override;
};

// obj_voider, the voider: runs on a surface and, on a hold, passes through the floor or
// ceiling under its feet and turns its gravity, landing on the far face of the same surface.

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

// obj_leon, the leon: a grounded jumper like the cube that runs on a speed column of its
// own, twice the step column.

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

// obj_moush, the moush: a body without gravity that, while a button is held, steps toward
// the pointer's height; and obj_fail_moush, the marker placed in its levels, which stands at
// the body's x and the pointer's y and gives the step its size.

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
