/*
 * Files instances under the grid cells their boxes cover, so a query visits only its own cells
 * plus the overflow list. An instance carries a slot number, and the slot keeps the cell range it
 * was filed under, so removal needs no box. Queries mark slots in seen_ with the current stamp,
 * which reports an instance lying in several cells once. Changes to the filing raise version_. A
 * reset drops every entry, so instances have to be inserted again afterwards.
 */
#include "platform/grid.h"

#include <algorithm>
#include <cmath>

#include "platform/checked_cast.h"
#include "platform/instance.h"

namespace isles {

void SpatialGrid::reset(double left, double top, double right, double bottom) {
  clear();
  left_ = left;
  top_ = top;
  // A width of 1000 gives ceil(3.9) = 4 columns. The lower bound leaves an empty room one cell;
  // past 4096 columns boxes go to the overflow list.
  cols_ = std::clamp(saturating_int<int>(std::ceil((right - left) / kCell)), 1, 4096);
  rows_ = std::clamp(saturating_int<int>(std::ceil((bottom - top) / kCell)), 1, 4096);
  cells_.assign(static_cast<std::size_t>(cols_) * rows_, {});
}

void SpatialGrid::clear() {
  ++version_;
  for (auto& c : cells_) c.clear();
  overflow_.clear();
  // Owners are written to here, so an instance must be released before it is destroyed. Freed
  // slots have a null owner.
  for (const Slot& s : slots_)
    if (s.owner) s.owner->grid_slot_ = -1;
  slots_.clear();
  seen_.clear();
  free_slots_.clear();
}

void SpatialGrid::far_cells_of(const Aabb& box, int& c0, int& r0, int& c1, int& r1) const {
  // Far-off positions saturate, which still lands them outside the grid.
  auto cell = [](double v) {
    // Well inside int the floor is the truncation, one less for a negative fraction; the
    // rest (far off, NaN) saturates.
    if (v > -1e9 && v < 1e9) {
      int t = static_cast<int>(v);
      // Truncation takes -0.5 to 0, but its cell is -1.
      return v < t ? t - 1 : t;
    }
    return saturating_int<int>(std::floor(v));
  };
  auto col = [&](double x) { return cell((x - left_) * kInverse); };
  auto row = [&](double y) { return cell((y - top_) * kInverse); };
  c0 = col(box.left);
  c1 = col(box.right);
  r0 = row(box.top);
  r1 = row(box.bottom);
}

SpatialGrid::Slot& SpatialGrid::slot(Instance* inst) {
  if (!owns(inst)) {
    if (!free_slots_.empty()) {
      inst->grid_slot_ = free_slots_.back();
      free_slots_.pop_back();
      slots_[inst->grid_slot_] = Slot{inst};
    } else {
      inst->grid_slot_ = static_cast<int>(slots_.size());
      slots_.push_back(Slot{inst});
      // seen_ grows with slots_, since both are indexed by slot number.
      seen_.push_back(0);
    }
  }
  return slots_[inst->grid_slot_];
}

void SpatialGrid::erase_from(std::vector<Instance*>& v, Instance* inst) {
  auto it = std::find(v.begin(), v.end(), inst);
  if (it == v.end()) return;
  *it = v.back();
  v.pop_back();
}

bool SpatialGrid::overflows(int c0, int r0, int c1, int r1) const {
  bool inside = c0 >= 0 && r0 >= 0 && c1 < cols_ && r1 < rows_;
  // Eight by eight cells make 64 and stay in the grid; nine by eight make 72 and overflow.
  long long span = (static_cast<long long>(c1) - c0 + 1) * (static_cast<long long>(r1) - r0 + 1);
  return !inside || span > kMaxCellsPerEntry;
}

void SpatialGrid::insert(Instance* inst, const Aabb& box) {
  int c0, r0, c1, r1;
  cells_of(box, c0, r0, c1, r1);
  insert_at(inst, c0, r0, c1, r1);
}

void SpatialGrid::insert_at(Instance* inst, int c0, int r0, int c1, int r1) {
  ++version_;
  Slot& s = slot(inst);
  // The old entry goes first, while the slot still holds the range that remove walks.
  if (s.present) remove(inst);
  Slot& slot_ref = slots_[inst->grid_slot_];
  slot_ref.present = true;
  if (overflows(c0, r0, c1, r1)) {
    // The empty range 0 to -1 marks an overflow entry, which remove and move recognise by c1 < c0.
    slot_ref.c0 = 0;
    slot_ref.c1 = -1;
    overflow_.push_back(inst);
    return;
  }
  slot_ref.c0 = c0;
  slot_ref.r0 = r0;
  slot_ref.c1 = c1;
  slot_ref.r1 = r1;
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) cells_[static_cast<std::size_t>(r) * cols_ + c].push_back(inst);
}

void SpatialGrid::remove(Instance* inst) {
  if (!owns(inst)) return;
  Slot& s = slots_[inst->grid_slot_];
  if (!s.present) return;
  ++version_;
  if (s.c1 < s.c0) {
    erase_from(overflow_, inst);
  } else {
    for (int r = s.r0; r <= s.r1; ++r)
      for (int c = s.c0; c <= s.c1; ++c) erase_from(cells_[static_cast<std::size_t>(r) * cols_ + c], inst);
  }
  s.present = false;
  // The slot stays with the instance; it is reused if the instance is inserted again.
}

void SpatialGrid::release(Instance* inst) {
  // This has to precede clearing the owner, because remove ignores an instance that owns no slot.
  remove(inst);
  if (!owns(inst)) return;
  int s = inst->grid_slot_;
  slots_[s].owner = nullptr;
  free_slots_.push_back(s);
  inst->grid_slot_ = -1;
}

void SpatialGrid::move(Instance* inst, int c0, int r0, int c1, int r1) {
  // Cells equal to those of an entry in cells do not overflow (update has kept those), so the
  // overflow test is needed only for an entry in the overflow list.
  if (owns(inst)) {
    const Slot& at = slots_[inst->grid_slot_];
    // Staying in the overflow list changes nothing, so version_ stands.
    if (at.present && at.c1 < at.c0 && overflows(c0, r0, c1, r1)) return;
  }
  insert_at(inst, c0, r0, c1, r1);
}

void SpatialGrid::next_stamp() {
  if (++stamp_ == 0) {
    // After the stamp wraps, old marks could match new stamps, so all are wiped; 0 stays reserved
    // for unmarked.
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
}

void SpatialGrid::query_cells(const Aabb& box, int& c0, int& r0, int& c1, int& r1) const {
  cells_of(box, c0, r0, c1, r1);
  // A box beyond the grid ends up with an inverted range, such as columns 5 to 3, and the loops
  // over it do nothing.
  c0 = std::max(c0, 0);
  r0 = std::max(r0, 0);
  c1 = std::min(c1, cols_ - 1);
  r1 = std::min(r1, rows_ - 1);
}

// Results are appended to `out`, which is not emptied first. They are candidates by cell: boxes
// are not compared, so an instance that misses `box` can be included.
void SpatialGrid::query(const Aabb& box, std::vector<Instance*>& out) {
  next_stamp();
  auto take = [&](Instance* inst) {
    std::uint32_t& mark = seen_[inst->grid_slot_];
    if (mark == stamp_) return;
    mark = stamp_;
    out.push_back(inst);
  };
  for (Instance* inst : overflow_) take(inst);
  int c0, r0, c1, r1;
  query_cells(box, c0, r0, c1, r1);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      for (Instance* inst : cells_[static_cast<std::size_t>(r) * cols_ + c]) take(inst);
}

}  // namespace isles
