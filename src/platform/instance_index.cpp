// The instance store: ownership, the active list in creation order, the lists by kind and
// by id, and reclaiming after the frame (see instance_index.h).
#include "platform/instance_index.h"

#include <algorithm>
#include <iterator>

namespace isles {

namespace {
bool live(const Instance* i) { return i->active() && !i->destroyed(); }
}  // namespace

Instance* InstanceIndex::add(std::unique_ptr<Instance> owned) {
  Instance* inst = owned.get();
  inst->id = next_id_++;
  inst->order_ = next_order_++;
  inst->active_ = true;
  inst->listed_ = true;
  inst->owned_index_ = owned_.size();
  owned_.push_back(std::move(owned));
  active_.push_back(inst);
  by_kind_[inst->kind].push_back(inst);
  by_id_[inst->id] = inst;
  return inst;
}

void InstanceIndex::remove(Instance& inst) {
  inst.destroyed_ = true;
  active_dirty_ = true;
  dead_.push_back(&inst);
  by_id_.erase(inst.id);
}

Instance* InstanceIndex::find_id(int id) const {
  auto it = by_id_.find(id);
  if (it == by_id_.end() || !it->second->active_) return nullptr;
  return it->second;
}

Instance* InstanceIndex::first(const std::vector<int>& family) const {
  Instance* best = nullptr;
  for (int k : family)
    for (Instance* i : by_kind_[k])
      if (live(i)) {
        if (!best || created_before(i, best)) best = i;
        break;  // lists are in creation order: the first live one is the oldest
      }
  return best;
}

int InstanceIndex::count(const std::vector<int>& family) const {
  int n = 0;
  for (int k : family)
    for (Instance* i : by_kind_[k])
      if (live(i)) ++n;
  return n;
}

std::vector<Instance*> InstanceIndex::all_of(const std::vector<int>& family) const {
  std::vector<Instance*> out;
  for (int k : family)
    for (Instance* i : by_kind_[k])
      if (live(i)) out.push_back(i);
  if (family.size() > 1) std::sort(out.begin(), out.end(), created_before);
  return out;
}

std::vector<Instance*> InstanceIndex::everything() const {
  std::vector<Instance*> out;
  out.reserve(owned_.size());
  for (const auto& p : owned_)
    if (!p->destroyed_) out.push_back(p.get());
  std::sort(out.begin(), out.end(), created_before);
  return out;
}

const std::vector<Instance*>& InstanceIndex::active_list() const {
  if (active_dirty_) {
    // One pass: the predicate is asked once for each instance, which lets it unlist too.
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](Instance* i) {
                                   if (live(i)) return false;
                                   i->listed_ = false;
                                   return true;
                                 }),
                  active_.end());
    active_dirty_ = false;
  }
  if (!activated_.empty()) {
    std::vector<Instance*>& woken = woken_scratch_;
    woken.clear();
    for (Instance* i : activated_)
      if (live(i) && !i->listed_) {
        i->listed_ = true;
        woken.push_back(i);
      }
    activated_.clear();
    if (!woken.empty()) {
      std::sort(woken.begin(), woken.end(), created_before);
      std::vector<Instance*>& merged = merge_scratch_;
      merged.resize(active_.size() + woken.size());
      std::merge(active_.begin(), active_.end(), woken.begin(), woken.end(), merged.begin(), created_before);
      active_.swap(merged);
    }
  }
  return active_;
}

void InstanceIndex::deactivate(Instance& inst) {
  inst.active_ = false;
  active_dirty_ = true;
}

void InstanceIndex::wake(Instance& inst) {
  inst.active_ = true;
  activated_.push_back(&inst);
}

void InstanceIndex::wake_all() {
  for (const auto& p : owned_) {
    Instance* i = p.get();
    if (i->active_ || i->destroyed_) continue;
    wake(*i);
  }
}

void InstanceIndex::clear_lists() {
  owned_.clear();
  dead_.clear();
  active_.clear();
  activated_.clear();
  active_dirty_ = false;
  for (auto& v : by_kind_) v.clear();
  by_id_.clear();
}

void InstanceIndex::clear() {
  for (auto& p : owned_) {
    p->destroyed_ = true;  // leaves every query; no destroy event
    graveyard_.push_back(std::move(p));
  }
  clear_lists();
}

std::vector<std::unique_ptr<Instance>> InstanceIndex::take_live() {
  std::vector<std::unique_ptr<Instance>> live_ones;
  for (auto& p : owned_)
    if (!p->destroyed_) live_ones.push_back(std::move(p));
  for (auto& p : owned_)
    if (p) graveyard_.push_back(std::move(p));
  clear_lists();
  return live_ones;
}

void InstanceIndex::replace_all(std::vector<std::unique_ptr<Instance>> instances) {
  clear();
  owned_ = std::move(instances);
  std::sort(owned_.begin(), owned_.end(),
            [](const auto& a, const auto& b) { return created_before(a.get(), b.get()); });
  for (std::size_t n = 0; n < owned_.size(); ++n) {
    Instance* i = owned_[n].get();
    i->owned_index_ = n;
    i->listed_ = i->active_;
    if (i->active_) active_.push_back(i);
    by_kind_[i->kind].push_back(i);
    by_id_[i->id] = i;
  }
}

void InstanceIndex::reclaim() {
  if (active_dirty_) active_list();
  // Only what died is touched, so the cost follows the deaths, not the room's size.
  for (Instance* dead : dead_) {
    // The kind's list is in creation order: the dead one is among those of its number.
    auto& list = by_kind_[dead->kind];
    auto [from, to] = std::equal_range(list.begin(), list.end(), dead, created_before);
    auto it = std::find(from, to, dead);
    if (it != to) list.erase(it);
    std::size_t at = dead->owned_index_;
    if (at >= owned_.size() || owned_[at].get() != dead) continue;
    if (at + 1 != owned_.size()) {
      std::swap(owned_[at], owned_.back());
      owned_[at]->owned_index_ = at;
    }
    graveyard_.push_back(std::move(owned_.back()));
    owned_.pop_back();
  }
  dead_.clear();
  graveyard_.clear();
}

}  // namespace isles
