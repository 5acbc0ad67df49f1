#pragma once
// Uniform grid over the room for the broad phase and for region activation. Entries are
// instances by their box; boxes outside the grid or spanning too many cells go to one
// overflow list that every query scans.
#include <cstdint>
#include <vector>

#include "platform/collision.h"

namespace isles {

class Instance;

class SpatialGrid {
 public:
  void reset(double left, double top, double right, double bottom);
  void clear();
  void insert(Instance* inst, const Aabb& box);
  void remove(Instance* inst);
  void update(Instance* inst, const Aabb& box);
  // Removes the entry and gives its slot back (the instance is going away).
  void release(Instance* inst);
  // Every entry whose box overlaps or touches `box`, each once, in no particular order.
  void query(const Aabb& box, std::vector<Instance*>& out);

 private:
  struct Slot {
    int c0 = 0, r0 = 0, c1 = -1, r1 = -1;  // cell range; c1 < c0 means overflow
    bool present = false;
  };
  static constexpr double kCell = 256.0;
  static constexpr int kMaxCellsPerEntry = 64;

  Slot& slot(Instance* inst);
  void cells_of(const Aabb& box, int& c0, int& r0, int& c1, int& r1) const;
  static void erase_from(std::vector<Instance*>& v, Instance* inst);

  double left_ = 0, top_ = 0;
  int cols_ = 0, rows_ = 0;
  std::vector<std::vector<Instance*>> cells_;
  std::vector<Instance*> overflow_;
  std::vector<Slot> slots_;  // by instance slot index
  std::vector<Instance*> slot_owner_;
  std::vector<int> free_slots_;
  std::uint32_t stamp_ = 0;
  std::vector<std::uint32_t> seen_;  // by slot index, dedupes a query
};

}  // namespace isles
