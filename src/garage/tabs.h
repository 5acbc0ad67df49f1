#pragma once
// The garage's twelve mode tabs: their flags in the shared variables (exactly one is 1) and
// the tab buttons.
#include "game/globals.h"
#include "garage/garage_button.h"

namespace isles {

inline constexpr int kTabCount = 12;

// Tab numbers, in the order of the tab row.
enum GarageTab : int {
  kTabCube = 1,
  kTabShip,
  kTabBall,
  kTabUfo,
  kTabWave,
  kTabRobot,
  kTabSpider,
  kTabSwing,
  kTabJetpack,
  kTabVoider,
  kTabLeon,
  kTabMoush,
};

// The flag of tab 1..12; null for any other number.
int* tab_flag(SessionState& s, int tab);
// The first tab whose flag is 1; 0 when none is.
int active_tab(const SessionState& s);
// Clears every flag and raises the tab's (nothing happens for a number outside 1..12).
void choose_tab(SessionState& s, int tab);

// The garage's own part of entering rm_icons: palette page 1 and the cube tab.
void enter_garage_state(World& w);

// obj_selectplayer: a mode tab. `mrd` is its tab number; its picture shows frame
// 2 (mrd - 1), one further while it is the active tab.
class ObjSelectplayer final : public Behaviour<ObjSelectplayer, GarageButton> {
 public:
  static constexpr int kChooseFrames = 2;
  int mrd = 0;

  void on_begin_step() override;
  void fields(FieldVisitor& v) override;

 protected:
  void release() override;
  void act() override;
};

}  // namespace isles
