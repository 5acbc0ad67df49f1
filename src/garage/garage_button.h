#pragma once
// What every garage control shares: the menu buttons' press bounce in the menu size set, but
// a release of its own that is not held back by the fade overlay and leaves the room alone;
// and the selection mark that follows the swatch or icon button held last.
#include "game/kind_table.h"
#include "game/press_bounce.h"

namespace isles {

class GarageButton : public ObjBotonControl {
 protected:
  // Bounces and acts `frames` later (0: only bounces).
  void release_then_act(int frames);
  // The swatches' and icon buttons' hold: they grow whatever the fade, and carry the mark.
  void hold_and_mark(int button);
};

// The selection mark, drawn over the control it stands on and sized to it.
class ObjSelectoralv final : public Behaviour<ObjSelectoralv> {
 public:
  static constexpr double kOnSwatch = 0.8;
  static constexpr double kOnIcon = 1.0;
  static constexpr int kContacts[] = {kinds::obj_selectcolor, kinds::obj_selecticon};

  void on_create() override;
  void on_contact(int kind, Instance& other) override;
};

// Removes the mark, if there is one.
void remove_selection_mark(World& w);

}  // namespace isles
