// World's instance calls: creation and destruction with their events at once, and the
// lookups, which the store (instance_index.h) answers among a kind and its children.
#include "platform/world.h"

namespace isles {

// Position and the kind's defaults are in place before on_create runs, so the event can read or
// override them; an unknown kind leaves the defaults as constructed.
Instance* World::adopt(std::unique_ptr<Instance> owned, int kind, double x, double y) {
  Instance* inst = owned.get();
  const KindInfo* k = kinds().get(kind);
  inst->world_ = this;
  inst->kind = kind;
  inst->x = inst->xstart = inst->xprevious = x;
  inst->y = inst->ystart = inst->yprevious = y;
  if (k) {
    inst->sprite_index = k->sprite;
    inst->depth = k->depth;
    inst->solid = k->solid;
    inst->visible = k->visible;
  }
  // The index takes ownership here, so only the raw pointer is used from now on.
  index_.add(std::move(owned));
  refresh(*inst);
  inst->on_create();
  // on_create may move the instance or destroy it; a destroyed one has already left the grid and
  // must not be refreshed back in.
  if (!inst->destroyed_) refresh(*inst);
  return inst;
}

Instance* World::create(int kind, double x, double y) {
  if (!kinds().get(kind)) {
    warnings_.push_back("create: no kind number " + std::to_string(kind));
    return nullptr;
  }
  return adopt(kinds().make(kind), kind, x, y);
}

void World::destroy(Instance& inst) {
  if (inst.destroyed_) return;
  // Index and grid let go first, so on_destroy runs on an instance already taken out of both.
  index_.remove(inst);
  grid_.release(&inst);
  inst.on_destroy();
}

Instance* World::find_id(int id) const { return index_.find_id(id); }
Instance* World::first(int kind) const { return index_.first(kinds().family(kind)); }
int World::count(int kind) const { return index_.count(kinds().family(kind)); }
std::vector<Instance*> World::all_of(int kind) const { return index_.all_of(kinds().family(kind)); }
std::vector<Instance*> World::everything() const { return index_.everything(); }

}  // namespace isles
