#pragma once
// obj_valores_lvls, the level-start object that stands once in every level and challenge
// stage room: at room start it puts the run state back to the beginning of an attempt,
// fades the picture in, re-reads the saved coin flags and removes itself.
#include "platform/instance.h"

namespace isles {

struct Globals;
class World;

class ObjValoresLvls final : public Behaviour<ObjValoresLvls> {
 public:
  void on_room_start() override;
};

// The icon's displayed colours, the white flash, the glow and the decoration counter.
void reset_display_state(Globals& g);
// Everything an attempt changes, from the view rotation code to the level colour's target
// (the editor's test start resets this part only).
void reset_attempt_state(Globals& g);
// The 120 coin flags from "data.ini" (0 where missing or damaged), dropping flags that an
// attempt set in memory without completing the level.
void read_coin_flags(World& w);

}  // namespace isles
