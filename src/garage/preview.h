#pragma once
// obj_previewcustom: the garage's large picture of the active tab's icon in the saved colours
// and pictures, with the star and orb totals beside it.
#include "platform/instance.h"

namespace isles {

class ObjPreviewcustom final : public Behaviour<ObjPreviewcustom> {
 public:
  void on_create() override;
  void on_draw() override;

 private:
  void draw_icon();
  void draw_totals();
};

}  // namespace isles
