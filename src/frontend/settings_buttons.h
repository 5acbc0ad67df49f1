#pragma once
// The buttons that change and save one setting each: sound, store page, detail, resolution
// and full screen (obj_extras), particles and low detail.
#include "game/press_bounce.h"
#include "platform/world.h"

namespace isles {

// obj_extras: `extra` 1 sound, 2 store page, 3 detail, 4 resolution, 5 full screen.
class ObjExtras final : public Behaviour<ObjExtras, ObjBotonControl> {
 public:
  static constexpr int kActFrames = 2;
  int extra = 1;

  void on_begin_step() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 protected:
  void release() override;
  void act() override;

 private:
  void draw_labels();
};

// boton_particulas (switches particles on) and boton_low_detail (toggles low detail).
class BotonParticulas final : public Behaviour<BotonParticulas, ObjBotonControl> {
 public:
  void on_begin_step() override;

 protected:
  void release() override;
  void act() override;
};

class BotonLowDetail final : public Behaviour<BotonLowDetail, ObjBotonControl> {
 public:
  void on_begin_step() override;

 protected:
  void release() override;
  void act() override;
};

}  // namespace isles
