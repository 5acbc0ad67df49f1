#pragma once
// Practice checkpoints: a whole-state snapshot of the running level named by the counter
// `savereal`, with a marker left where it was taken. The body places and removes them, the
// death object removes them while it waits, and reloads the newest.
#include <string>

namespace isles {

class Instance;
class World;

bool in_practice(World& w);
// The snapshot name of the newest checkpoint ("1", "2", ...).
std::string checkpoint_name(World& w);
// In practice: a marker at `at`, the counter up by one, the snapshot saved under it.
void place_checkpoint(Instance& at);
// In practice with more than one checkpoint: the counter down by one and a remover sent
// back from `at`, which takes the newest marker behind. The first checkpoint stays.
void remove_checkpoint(Instance& at);

}  // namespace isles
