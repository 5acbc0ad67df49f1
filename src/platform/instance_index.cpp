// The instance store: ownership, the active list in creation order, the lists by kind and
// by id, and reclaiming after the frame (see instance_index.h).
#include "platform/instance_index.h"

#include <algorithm>
#include <iterator>

namespace isles {

namespace {
bool live(const Instance* i) { return i->active() && !i->destroyed(); }
bool id_below(const std::pair<int, Instance*>& entry, int id) { return entry.first < id; }
}  // namespace

std::vector<std::pair<int, Instance*>>::iterator InstanceIndex::id_place(int id) {
  return std::lower_bound(by_id_.begin(), by_id_.end(), id, id_below);
}

void InstanceIndex::set_id(Instance* inst) {
  // The last one given an id holds it, as a map's assignment would.
  if (by_id_.empty() || by_id_.back().first < inst->id) {
    by_id_.emplace_back(inst->id, inst);
    return;
  }
  auto at = id_place(inst->id);
  if (at != by_id_.end() && at->first == inst->id) {
    if (!at->second) --id_holes_;
    at->second = inst;
  } else {
    by_id_.emplace(at, inst->id, inst);
  }
}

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
  set_id(inst);
  return inst;
}

void InstanceIndex::remove(Instance& inst) {
  inst.destroyed_ = true;
  active_dirty_ = true;
  left_.push_back(&inst);
  dead_.push_back(&inst);
  auto at = id_place(inst.id);
  if (at == by_id_.end() || at->first != inst.id || !at->second) return;
  at->second = nullptr;
  if (++id_holes_ * 2 > by_id_.size()) {
    std::erase_if(by_id_, [](const auto& entry) { return entry.second == nullptr; });
    id_holes_ = 0;
  }
}

Instance* InstanceIndex::find_id(int id) const {
  auto it = std::lower_bound(by_id_.begin(), by_id_.end(), id, id_below);
  if (it == by_id_.end() || it->first != id || !it->second || !it->second->active_) return nullptr;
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
    drop_left();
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

void InstanceIndex::drop_left() const {
  // Many gone at once: one pass, the predicate asked once for each, which lets it unlist too.
  if (left_.size() * 8 > active_.size()) {
    std::erase_if(active_, [](Instance* i) {
      if (live(i)) return false;
      i->listed_ = false;
      return true;
    });
    left_.clear();
    return;
  }
  // Few: each is found by its creation number (the list is in that order), and the list
  // closes up over the places found.
  std::vector<std::size_t>& at = left_at_;
  at.clear();
  for (Instance* i : left_) {
    if (live(i) || !i->listed_) continue;
    auto it = std::lower_bound(active_.begin(), active_.end(), i, created_before);
    if (it == active_.end() || *it != i) continue;
    i->listed_ = false;
    at.push_back(static_cast<std::size_t>(it - active_.begin()));
  }
  left_.clear();
  if (at.empty()) return;
  std::sort(at.begin(), at.end());
  auto out = active_.begin() + static_cast<std::ptrdiff_t>(at[0]);
  for (std::size_t n = 0; n < at.size(); ++n) {
    auto from = active_.begin() + static_cast<std::ptrdiff_t>(at[n] + 1);
    auto to = n + 1 < at.size() ? active_.begin() + static_cast<std::ptrdiff_t>(at[n + 1]) : active_.end();
    out = std::move(from, to, out);
  }
  active_.erase(out, active_.end());
}

void InstanceIndex::deactivate(Instance& inst) {
  inst.active_ = false;
  active_dirty_ = true;
  left_.push_back(&inst);
  // Past this many (a whole kind put to sleep in a room that never wakes by region), what
  // region waking keeps is dropped instead.
  constexpr std::size_t kMaxSleepsKept = 4096;
  if (slept_.size() == kMaxSleepsKept) {
    slept_.clear();
    ++generation_;
  }
  slept_.push_back({&inst, frames_reclaimed_});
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
  left_.clear();
  active_dirty_ = false;
  for (auto& v : by_kind_) v.clear();
  by_id_.clear();
  id_holes_ = 0;
  slept_.clear();
  ++generation_;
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
  clear();  // also forgets what region waking kept: these may be asleep anywhere
  owned_ = std::move(instances);
  std::sort(owned_.begin(), owned_.end(),
            [](const auto& a, const auto& b) { return created_before(a.get(), b.get()); });
  for (std::size_t n = 0; n < owned_.size(); ++n) {
    Instance* i = owned_[n].get();
    i->owned_index_ = n;
    i->listed_ = i->active_;
    if (i->active_) active_.push_back(i);
    by_kind_[i->kind].push_back(i);
    set_id(i);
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
  // The sleeps kept for region waking name no instance that is freed.
  if (!dead_.empty()) std::erase_if(slept_, [](const Slept& s) { return s.inst->destroyed_; });
  dead_.clear();
  graveyard_.clear();
  ++frames_reclaimed_;
}

}  // namespace isles
