#pragma once
// The garage's 36 icon buttons, which choose the cube's picture (only on the cube tab; the
// other tabs show their mode's picture and choose nothing), and the greyed shop button.
#include "garage/garage_button.h"

namespace isles {

inline constexpr int kCubePictures = 36;

// Writes the twelve icon slots to "data.ini" in place, as loaded but for slot 1.
void save_icon_slots(World& w);

// obj_selecticon: `pos` 1..36 is its number; it chooses cube picture pos - 1.
class ObjSelecticon final : public Behaviour<ObjSelecticon, GarageButton> {
 public:
  static constexpr int kChooseFrames = 2;
  int pos = 0;

  void on_begin_step() override;
  void on_pointer_held(int button) override { hold_and_mark(button); }
  void fields(FieldVisitor& v) override;

 protected:
  void release() override { release_then_act(kChooseFrames); }
  void act() override;
};

// obj_shop: a greyed button that bounces and does nothing else.
class ObjShop final : public Behaviour<ObjShop, GarageButton> {
 public:
  static constexpr Colour kGreyed = make_colour(150, 150, 150);
  void on_draw() override;

 protected:
  void release() override { release_then_act(0); }
};

}  // namespace isles
