/*
 * Keeps practice checkpoints as snapshots named after the counter savereal, which placing and
 * removing move only in practice mode.
 */
#include "player/checkpoints.h"

#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/world.h"

namespace isles {

bool in_practice(World& w) { return globals(w).level.practixd[0] == 1; }

std::string checkpoint_name(World& w) { return std::to_string(globals(w).run.savereal); }

void place_checkpoint(Instance& at) {
  World& w = at.world();
  if (!in_practice(w)) return;
  // The marker comes first so that the snapshot holds it.
  w.create(kinds::O_DIAMANTE, at.x, at.y);
  // Raised before the save: from 1, the new snapshot is named 2.
  globals(w).run.savereal += 1;
  w.save_snapshot(checkpoint_name(w));
}

void remove_checkpoint(Instance& at) {
  World& w = at.world();
  Globals& g = globals(w);
  if (!in_practice(w) || g.run.savereal <= 1) return;
  // Going from 3 to 2, checkpoint_name() then names the older snapshot.
  g.run.savereal -= 1;
  w.create(kinds::obj_deboradiamante, at.x, at.y);
}

}  // namespace isles
