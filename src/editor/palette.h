#pragma once
// The palette's items: which kind each of the 24 items places, on which page, and how its
// preview is drawn in a slot. A load of a saved level creates only these kinds.
#include <optional>
#include <span>
#include <string_view>

namespace isles {

struct PaletteItem {
  int item;  // 1..24
  int page;  // 1 blocks, 2 hazards
  int kind;  // what a placement creates
  std::string_view picture;
  double dx, dy;  // preview offset from the slot
  double scale;   // preview scale at the slot's rest size
};

std::span<const PaletteItem> palette_items();
// The item of that number, or null for 0 (no item) and numbers outside 1..24.
const PaletteItem* palette_item(int item);
// A kind the player can place from the palette.
bool placeable_kind(int kind);

// Slots of the panel: three columns and five rows at fixed offsets from the view.
inline constexpr int kPaletteSlots = 15;
inline constexpr int kItemSlots = 12;  // the page's items; slots 13..15 show the page pictures
double slot_offset_x(int pos);
double slot_offset_y(int pos);

}  // namespace isles
