#include "game/kind_table.h"

#include <algorithm>
#include <array>

#include "platform/kinds.h"

namespace isles {
namespace {

using Rows = std::array<KindRow, kKindCount>;

// Parents in the list are written by kind name, so the rows are built where those names resolve.
constexpr Rows make_rows() {
  using namespace kinds;
#define ISLES_KIND_ROW(number, name, parent, sprite, depth, flags) \
  KindRow{number, #name, parent, sprite, depth, (flags).solid, (flags).visible},
  return Rows{{ISLES_KIND_LIST(ISLES_KIND_ROW)}};
#undef ISLES_KIND_ROW
}

constexpr Rows kRows = make_rows();

constexpr bool numbers_run_without_gaps() {
  for (int i = 0; i < kKindCount; ++i) {
    if (kRows[i].number != i) return false;
  }
  return true;
}

// Every parent names an existing kind and every chain ends: no kind is its own ancestor.
constexpr bool parent_chains_end() {
  for (const KindRow& row : kRows) {
    int cur = row.parent;
    int steps = 0;
    while (cur != kNoKind) {
      if (cur < 0 || cur >= kKindCount || ++steps > kKindCount) return false;
      cur = kRows[cur].parent;
    }
  }
  return true;
}

static_assert(numbers_run_without_gaps(), "kind numbers must run 0..N-1 in list order");
static_assert(parent_chains_end(), "a kind's parent must exist and chains must not loop");
static_assert(kKindCount <= kMaxKinds, "the kind registry is too small for the table");

}  // namespace

std::span<const KindRow> kind_table() { return kRows; }

const KindRow* kind_by_number(int number) {
  if (number < 0 || number >= kKindCount) return nullptr;
  return &kRows[number];
}

const KindRow* kind_by_name(std::string_view name) {
  // Sorted once by name so room and editor files can look kinds up quickly.
  static const std::array<const KindRow*, kKindCount> by_name = [] {
    std::array<const KindRow*, kKindCount> index{};
    for (int i = 0; i < kKindCount; ++i) index[i] = &kRows[i];
    std::sort(index.begin(), index.end(), [](const KindRow* a, const KindRow* b) { return a->name < b->name; });
    return index;
  }();
  auto it = std::lower_bound(by_name.begin(), by_name.end(), name,
                             [](const KindRow* row, std::string_view n) { return row->name < n; });
  return it != by_name.end() && (*it)->name == name ? *it : nullptr;
}

bool kind_is_a(int number, int ancestor) {
  if (kind_by_number(ancestor) == nullptr) return false;
  // The chains are checked at compile time to end, so the bound only guards bad numbers.
  for (int cur = number, steps = 0; kind_by_number(cur) != nullptr && steps <= kKindCount;
       cur = kRows[cur].parent, ++steps) {
    if (cur == ancestor) return true;
  }
  return false;
}

}  // namespace isles
