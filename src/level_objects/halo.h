#pragma once
// Three small scenery objects that many others make: the halo glow behind placed objects,
// the slowly turning ring, and the two-layer light beam.
#include "platform/instance.h"

namespace isles {

// deco_normal_00: drawn as its maker set it up. One frame after its creation a halo whose
// maker set `fake` adds a ring in its own tint, unless the detail level is 1.
class DecoNormal00 final : public Behaviour<DecoNormal00> {
 public:
  static constexpr int kAlarmRing = 0;
  int fake = 0;

  void on_create() override;
  void on_alarm(int index) override;
  void fields(FieldVisitor& v) override;
};

// obj_deco_retro_02: turns clockwise; a ring placed by a room (`fake` 0) takes the level
// colour every frame, one made by a halo keeps the halo's tint.
class ObjDecoRetro02 final : public Behaviour<ObjDecoRetro02> {
 public:
  int fake = 0;

  void on_create() override;
  void on_step() override;
  void fields(FieldVisitor& v) override;
};

// obj_laser: a beam at a random angle, a level-coloured layer under a white one.
class ObjLaser final : public Behaviour<ObjLaser> {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;

 private:
  int picture_ = kNoSprite;
};

}  // namespace isles
