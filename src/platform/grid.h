#pragma once
// Uniform grid over the room for the broad phase and for region activation. Entries are
// instances by their box; boxes outside the grid or spanning too many cells go to one
// overflow list that every query scans.
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/collision.h"
#include "platform/instance.h"

namespace isles {

class SpatialGrid {
 public:
  void reset(double left, double top, double right, double bottom);
  void clear();
  void insert(Instance* inst, const Aabb& box);
  void remove(Instance* inst);
  void update(Instance* inst, const Aabb& box) {
    // A box that stays in the same cells keeps its entries: the order of entries within a
    // cell is no part of any answer. That is the common case, so it is asked here.
    int c0, r0, c1, r1;
    cells_of(box, c0, r0, c1, r1);
    if (owns(inst)) {
      const Slot& at = slots_[static_cast<std::size_t>(inst->grid_slot_)];
      // The four cells as two words each way: c0 and r0, c1 and r1 lie side by side.
      std::uint64_t was[2], now[2];
      std::memcpy(was, &at.c0, sizeof was);
      const int cells[4] = {c0, r0, c1, r1};
      std::memcpy(now, cells, sizeof now);
      if (at.present && ((was[0] ^ now[0]) | (was[1] ^ now[1])) == 0) return;
    }
    move(inst, c0, r0, c1, r1);
  }
  // Removes the entry and gives its slot back (the instance is going away).
  void release(Instance* inst);
  // Every entry whose box overlaps or touches `box`, each once, in no particular order.
  void query(const Aabb& box, std::vector<Instance*>& out);
  // Changes whenever an entry comes, goes or moves to other cells: two queries over the same
  // cells under one version find the same entries.
  std::uint64_t version() const { return version_; }
  // The cells a query over the box reads, clamped to the grid, as one value to compare.
  std::array<int, 4> query_span(const Aabb& box) const {
    std::array<int, 4> s;
    query_cells(box, s[0], s[1], s[2], s[3]);
    return s;
  }
  // Whether `test` answers true for one of those entries; each is asked at most once, in no
  // particular order, and the asking stops at the first true.
  template <class Test>
  bool any(const Aabb& box, Test&& test);

 private:
  struct Slot {
    Instance* owner = nullptr;
    int c0 = 0, r0 = 0, c1 = -1, r1 = -1;  // cell range, in this order; c1 < c0 means overflow
    bool present = false;
  };
  static constexpr double kCell = 256.0;
  static constexpr int kMaxCellsPerEntry = 64;
  // Multiplying by the cell's inverse, a power of two, gives the quotient's bits exactly.
  static constexpr double kInverse = 1.0 / kCell;
  static_assert(kInverse * kCell == 1.0);
  static constexpr double kNear = 1e9;

  Slot& slot(Instance* inst);
  // Whether the instance's slot number names its own slot (a copy of an instance carries
  // the original's number).
  bool owns(const Instance* inst) const {
    const auto s = static_cast<std::size_t>(static_cast<unsigned>(inst->grid_slot_));
    return s < slots_.size() && slots_[s].owner == inst;
  }
  // Whether an entry over those cells goes to the overflow list.
  bool overflows(int c0, int r0, int c1, int r1) const;
  void insert_at(Instance* inst, int c0, int r0, int c1, int r1);
  // The rest of update: an entry to other cells, or one that stays in the overflow list.
  void move(Instance* inst, int c0, int r0, int c1, int r1);
  void cells_of(const Aabb& box, int& c0, int& r0, int& c1, int& r1) const {
    // Sides at or right of and below the grid's corner (a side less the corner is then no
    // negative number: differences of doubles round to zero only when they are equal) give
    // no negative quotient, whose floor is then the truncation; NaN fails the test. The far
    // bound keeps the quotients in int. Both sides of an axis are worked out side by side.
    using Two = double __attribute__((vector_size(16)));
    const Two corner = {left_, top_}, zero = {0.0, 0.0}, near = {kNear, kNear};
    const Two lo = Two{box.left, box.top} - corner, hi = Two{box.right, box.bottom} - corner;
    const auto fits = (lo >= zero) & (hi >= zero) & (lo < near) & (hi < near);
    std::uint64_t fit[2];
    std::memcpy(fit, &fits, sizeof fit);
    if ((fit[0] & fit[1]) != 0) [[likely]] {
      using TwoInts = int __attribute__((vector_size(8)));
      const TwoInts a = __builtin_convertvector(lo * kInverse, TwoInts);
      const TwoInts b = __builtin_convertvector(hi * kInverse, TwoInts);
      c0 = a[0];
      r0 = a[1];
      c1 = b[0];
      r1 = b[1];
      return;
    }
    far_cells_of(box, c0, r0, c1, r1);
  }
  void far_cells_of(const Aabb& box, int& c0, int& r0, int& c1, int& r1) const;
  static void erase_from(std::vector<Instance*>& v, Instance* inst);

  double left_ = 0, top_ = 0;
  int cols_ = 0, rows_ = 0;
  std::vector<std::vector<Instance*>> cells_;
  std::vector<Instance*> overflow_;
  std::vector<Slot> slots_;  // by instance slot index
  std::vector<int> free_slots_;
  std::uint32_t stamp_ = 0;
  std::uint64_t version_ = 0;
  std::vector<std::uint32_t> seen_;  // by slot index, dedupes a query

  // Starts a query: a stamp no entry carries yet.
  void next_stamp();
  // The cells a query over the box reads, clamped to the grid.
  void query_cells(const Aabb& box, int& c0, int& r0, int& c1, int& r1) const;
};

template <class Test>
bool SpatialGrid::any(const Aabb& box, Test&& test) {
  next_stamp();
  // `auto`, so the instance's slot is read where Instance is complete.
  auto ask = [&](auto* inst) {
    std::uint32_t& mark = seen_[inst->grid_slot_];
    if (mark == stamp_) return false;
    mark = stamp_;
    return test(inst);
  };
  for (Instance* inst : overflow_)
    if (ask(inst)) return true;
  int c0, r0, c1, r1;
  query_cells(box, c0, r0, c1, r1);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      for (Instance* inst : cells_[static_cast<std::size_t>(r) * cols_ + c])
        if (ask(inst)) return true;
  return false;
}

}  // namespace isles
