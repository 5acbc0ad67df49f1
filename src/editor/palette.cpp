/*
 * Holds the table of placeable items and answers lookups on it by item number and by kind, and
 * turns a panel slot number into its offset from the view. The table is constant and the functions
 * keep no state, so they can be called in any order. A kind counts as placeable just by having a
 * row here.
 */
#include "editor/palette.h"

#include <algorithm>

#include "game/kind_table.h"

namespace isles {

namespace {

// clang-format off
constexpr PaletteItem kItems[] = {
    {1, 1, kinds::obj_piso_01, "S_BLOQUE_01", -38, -38, 1.5},  {2, 1, kinds::obj_piso_02, "S_BLOQUE_02", -38, -38, 1.5},
    {3, 1, kinds::obj_piso_03, "S_BLOQUE_03", -38, -38, 1.5},  {4, 1, kinds::obj_piso_04, "S_BLQOUE_04", -38, -38, 1.5},
    {5, 1, kinds::obj_piso_05, "S_BLOQUE_05", -38, -38, 1.5},  {6, 1, kinds::obj_piso_06, "S_BLOQUE_06", -38, -38, 1.5},
    {7, 1, kinds::obj_piso_07, "S_BLOQUE_07", -38, -38, 1.5},  {8, 1, kinds::obj_piso_08, "S_BLOQUE_08", -38, -38, 1.5},
    {9, 1, kinds::obj_piso_09, "S_BLOQUE_09", -38, -38, 1.5},  {10, 1, kinds::obj_piso_10, "S_BLOQUE_10", -38, -38, 1.5},
    {11, 1, kinds::obj_piso_11, "S_BLOQUE_11", -38, -38, 1.5}, {12, 1, kinds::obj_piso_12, "S_BLOQUE_12", -38, -38, 1.5},
    {13, 2, kinds::obj_enemigo_01, "spr_enemigo_01", 1, 0, 0.45},
    {14, 2, kinds::obj_enemigo_02, "spr_enemigo_02", 1, 1, 0.45},
    {15, 2, kinds::obj_enemigo_03, "spr_enemigo_03", -2, 0, 0.35},
    {16, 2, kinds::obj_enemigo_04, "spr_enemigo_04", 0, 0, 0.4},
    {17, 2, kinds::obj_enemigo_05, "spr_enemigo_05", 0, 0, 0.4},
    {18, 2, kinds::obj_enemigo_06, "spr_enemigo_06", -29, -33, 1.2},
    {19, 2, kinds::obj_enemigo_07, "spr_enemigo_07", -29, -33, 1.2},
    {20, 2, kinds::obj_enemigo_08, "spr_enemigo_08", -29, -33, 1.2},
    {21, 2, kinds::obj_enemigo_09, "spr_enemigo_09", -29, -33, 1.2},
    {22, 2, kinds::obj_enemigo_10, "spr_enemigo_10", -2, -8, 1},
    {23, 2, kinds::obj_enemigo_11, "spr_enemigo_11_e", -35, -35, 0.7},
    {24, 2, kinds::obj_enemigo_12, "spr_enemigo_12", -30, -30, 1.2},
};
// clang-format on

constexpr double kColumnX[3] = {1450, 1575, 1700};
constexpr double kRowY[5] = {250, 375, 500, 625, 750};

}  // namespace

std::span<const PaletteItem> palette_items() { return kItems; }

const PaletteItem* palette_item(int item) {
  if (item < 1 || item > static_cast<int>(std::size(kItems))) return nullptr;
  // Rows are numbered from 1 without gaps, so item 13 is kItems[12]. A row added out of order
  // would make this return a different item from the one asked for.
  return &kItems[item - 1];
}

bool placeable_kind(int kind) {
  return std::any_of(std::begin(kItems), std::end(kItems), [kind](const PaletteItem& i) { return i.kind == kind; });
}

// Slots run left to right, then down: slot 5 gives (5 - 1) % 3 = 1, x 1575. The extra + 3 and % 3
// keep the index in 0..2 for pos below 1, where % alone can be negative.
double slot_offset_x(int pos) { return kColumnX[((pos - 1) % 3 + 3) % 3]; }

// Slot 5 gives 4 / 3 = 1, y 375. The clamp keeps numbers past 15 on the last row.
double slot_offset_y(int pos) { return kRowY[std::clamp((pos - 1) / 3, 0, 4)]; }

}  // namespace isles
