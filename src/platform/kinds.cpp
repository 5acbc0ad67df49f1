/*
 * Builds the table of kinds in two stages. Kinds are entered one by one, in any order, since a
 * parent is just a number until finalize() follows it. finalize() then derives ancestry, families,
 * inherited behaviour, pictures and contact partners from the entries. Questions about family,
 * ancestry or partners read those derived tables, so they need finalize() to have run after the
 * last change to a kind.
 */
#include "platform/kinds.h"

#include <stdexcept>

#include "platform/image.h"

namespace isles {

// Leaves the behaviour fields alone, so set_behaviour() may come before or after.
void KindRegistry::define(int number, std::string name, int parent, std::string sprite_name, int depth, bool solid,
                          bool visible) {
  if (number < 0 || number >= kMaxKinds) throw std::out_of_range("kind number out of range");
  KindInfo& k = info_[number];
  k.number = number;
  k.name = std::move(name);
  k.parent = parent;
  k.sprite_name = std::move(sprite_name);
  k.depth = depth;
  k.solid = solid;
  k.visible = visible;
  k.defined = true;
  by_name_[k.name] = number;
}

void KindRegistry::finalize(const SpriteBank& sprites) {
  for (int n = 0; n < kMaxKinds; ++n) {
    ancestors_[n].reset();
    family_[n].clear();
  }
  for (int n = 0; n < kMaxKinds; ++n) {
    KindInfo& k = info_[n];
    if (!k.defined) continue;
    // Walk up the chain; a bound on the steps guards against a cycle in bad data.
    int cur = n;
    for (int steps = 0; cur >= 0 && cur < kMaxKinds && steps < kMaxKinds; ++steps) {
      ancestors_[n].set(cur);
      // n rises, so a family lists its numbers in rising order: with 5 a child of 2, family_[2]
      // becomes 2, 5.
      family_[cur].push_back(n);
      cur = info_[cur].parent;
    }
    if (!k.own_behaviour) {
      k.factory = nullptr;
      k.contact_kinds.clear();
      k.events = 0;
      for (int p = k.parent, steps = 0; p >= 0 && p < kMaxKinds && steps < kMaxKinds; p = info_[p].parent, ++steps) {
        // Only a kind with its own class is a source. A parent whose factory is copied or not yet
        // filled is passed over, so numbering order does not matter.
        if (info_[p].own_behaviour) {
          k.factory = info_[p].factory;
          k.contact_kinds = info_[p].contact_kinds;
          k.events = info_[p].events;
          break;
        }
      }
    }
    k.sprite = k.sprite_name.empty() ? kNoSprite : sprites.find(k.sprite_name);
  }
  // set_behaviour() stored events only for kinds with their own class; this adds the inherited
  // ones.
  for (int n = 0; n < kMaxKinds; ++n) events_[n] = info_[n].events;
  // Every listed contact kind answers for its children too, so the family of each counts.
  for (int n = 0; n < kMaxKinds; ++n) {
    partners_[n].reset();
    for (int c : info_[n].contact_kinds)
      for (int member : family(c)) partners_[n].set(member);
  }
}

const KindInfo* KindRegistry::get(int number) const {
  if (number < 0 || number >= kMaxKinds || !info_[number].defined) return nullptr;
  return &info_[number];
}

int KindRegistry::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? -1 : it->second;
}

const std::string& KindRegistry::name(int number) const {
  static const std::string none;
  const KindInfo* k = get(number);
  return k ? k->name : none;
}

const std::vector<int>& KindRegistry::family(int number) const {
  static const std::vector<int> none;
  if (number < 0 || number >= kMaxKinds) return none;
  return family_[number];
}

// The number is not handed to the new instance, so the caller sets its kind before the store takes
// it in.
std::unique_ptr<Instance> KindRegistry::make(int number) const {
  const KindInfo* k = get(number);
  if (k && k->factory) return k->factory();
  return std::make_unique<PlainInstance>();
}

}  // namespace isles
