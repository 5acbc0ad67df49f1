#pragma once
// The instance store: owns every live instance of the room, keeps the active list in
// creation order, the lists by exact kind and the map by id, hands out ids and creation
// numbers, and holds what was destroyed or left behind until the frame ends.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/instance.h"

namespace isles {

// True when `a` was made before `b`: the order of every phase and every query's answer.
struct CreatedBefore {
  bool operator()(const Instance* a, const Instance* b) const { return a->order() < b->order(); }
};
inline constexpr CreatedBefore created_before{};

class InstanceIndex {
 public:
  explicit InstanceIndex(int kind_count) : by_kind_(kind_count) {}

  // Takes the instance in: gives it the next id and creation number and lists it as active.
  // Its kind is set already.
  Instance* add(std::unique_ptr<Instance> inst);
  // Marks it destroyed: it leaves every list's answers at once; freed by reclaim().
  void remove(Instance& inst);

  Instance* find_id(int id) const;  // active instances only
  // The first active instance, their count, or all of them (creation order) among the kinds.
  Instance* first(const std::vector<int>& family) const;
  int count(const std::vector<int>& family) const;
  std::vector<Instance*> all_of(const std::vector<int>& family) const;
  // The live instances of exactly one kind, active or not, in creation order.
  const std::vector<Instance*>& of_kind(int kind) const { return by_kind_[kind]; }
  // Every live instance, active or not, in creation order.
  std::vector<Instance*> everything() const;
  // Every instance owned now (destroyed ones until the frame ends), in no order.
  const std::vector<std::unique_ptr<Instance>>& owned() const { return owned_; }
  // The active instances in creation order, brought up to date with sleeps and wakes.
  const std::vector<Instance*>& active_list() const;

  void deactivate(Instance& inst);
  void wake(Instance& inst);  // an asleep, live instance
  void wake_all();

  // Drops every instance without events (they are freed after the frame).
  void clear();
  // Hands the live instances over (a persistent room left) and drops the rest.
  std::vector<std::unique_ptr<Instance>> take_live();
  // Drops the instances there are (as clear()) and takes a whole room's instead, listed by
  // their creation numbers.
  void replace_all(std::vector<std::unique_ptr<Instance>> instances);
  // Frees what died this frame.
  void reclaim();

  // ---- what region waking (activation.cpp) keeps between calls ----
  // The rectangle the last waking by region went over: every instance asleep since then
  // either was asleep there already, so its box does not meet it, or is among slept().
  struct WokenOver {
    bool valid = false;
    std::uint64_t generation = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
  };
  WokenOver& woken_over() { return woken_over_; }
  // Every sleep since, with the frame it happened in. The box of an instance put to sleep
  // by its own handler is brought up to date after that handler, so a sleep is kept until
  // a waking after its frame has seen it.
  struct Slept {
    Instance* inst;
    std::uint64_t frame;
  };
  const std::vector<Slept>& slept() const { return slept_; }
  void forget_slept_before(std::uint64_t frame) {
    std::erase_if(slept_, [&](const Slept& s) { return s.frame < frame; });
  }
  std::uint64_t frames_reclaimed() const { return frames_reclaimed_; }
  // Changes whenever the store is emptied or replaced as a whole (then nothing kept holds).
  std::uint64_t generation() const { return generation_; }

  int next_id() const { return next_id_; }
  std::uint64_t next_order() const { return next_order_; }
  void set_counters(int next_id, std::uint64_t next_order) {
    next_id_ = next_id;
    next_order_ = next_order;
  }

 private:
  void clear_lists();

  std::vector<std::unique_ptr<Instance>> owned_;  // every live instance, in no order
  std::vector<Instance*> dead_;                   // destroyed this frame, still owned
  mutable std::vector<Instance*> active_;         // creation order
  mutable bool active_dirty_ = false;
  // Put to sleep or destroyed since the last tidy: only these can have left the active list.
  mutable std::vector<Instance*> left_;
  mutable std::vector<std::size_t> left_at_;  // storage for the tidy
  void drop_left() const;
  mutable std::vector<Instance*> activated_;                      // woken since the last tidy
  mutable std::vector<Instance*> woken_scratch_, merge_scratch_;  // storage for the tidy
  std::vector<std::vector<Instance*>> by_kind_;                   // exact kind, creation order, live only
  // Live instances by id, in id order: ids are handed out rising, so a new one goes last.
  // A destroyed one leaves a hole (null), and the holes go once they outnumber the rest.
  std::vector<std::pair<int, Instance*>> by_id_;
  std::size_t id_holes_ = 0;
  std::vector<std::pair<int, Instance*>>::iterator id_place(int id);
  void set_id(Instance* inst);
  std::vector<std::unique_ptr<Instance>> graveyard_;  // destroyed, freed after the frame
  WokenOver woken_over_;
  std::vector<Slept> slept_;
  std::uint64_t frames_reclaimed_ = 0, generation_ = 0;
  int next_id_ = 100001;
  std::uint64_t next_order_ = 1;
};

}  // namespace isles
