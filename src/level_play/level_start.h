#pragma once
// obj_valores_lvls, the level-start object that stands once in every level and challenge
// stage room: at room start it puts the run state back to the beginning of an attempt,
// fades the picture in, re-reads the saved coin flags and removes itself.
#include "platform/instance.h"

namespace isles {

class World;

class ObjValoresLvls final : public Behaviour<ObjValoresLvls> {
 public:
  void on_room_start() override;
};

// The 120 coin flags from "data.ini" (0 where missing or damaged), dropping flags that an
// attempt set in memory without completing the level.
void read_coin_flags(World& w);

}  // namespace isles
