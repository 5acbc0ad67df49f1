#pragma once
// The chase sequences that the sequence trigger starts, and the two-part monster they send
// across the screen. The monster is scenery: the player has no contact with it.
#include "platform/instance.h"

namespace isles {

// sec_1_1 (the monster from behind) and sec_1_2 (from ahead); they differ only by the
// numbers of their kind's row (see chase.cpp).
class ObjSecuencia final : public Behaviour<ObjSecuencia> {
 public:
  static constexpr int kAlarmSlowDown = 0;
  static constexpr int kAlarmEnd = 1;

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
};

// obj_monster_01, the upper half: rocks by 3 degrees a frame and brings its lower half.
class ObjMonster01 final : public Behaviour<ObjMonster01> {
 public:
  int paso = 1;  // rocking phase: 1 swinging out, 2 swinging back

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void fields(FieldVisitor& v) override;
};

// obj_monster_01_b, the lower half: follows an upper half's x and scale, rocking the other way.
class ObjMonster01B final : public Behaviour<ObjMonster01B> {
 public:
  int paso = 1;

  void on_create() override;
  void on_step() override;
  void fields(FieldVisitor& v) override;
};

// One rocking step: out to 30 degrees on the side `side` (+1 or -1) and back to 0, by 3 a
// frame. Phase 1 is tested before phase 2, so the turn at either end takes one extra frame.
void rock(double& angle, int& paso, double side);

}  // namespace isles
