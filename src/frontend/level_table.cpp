/*
 * Holds the fixed table of forty level rows and the lookups on it by id, by island and card, and
 * by room name. The id lookup indexes the array directly, so a row's position must stay id - 1;
 * the island and card lookup turns its pair into an id and goes through it. The room lookup scans
 * in order and, on a match, writes the level identity into Globals.
 */
#include "frontend/level_table.h"

#include <array>

#include "game/globals.h"

namespace isles {

namespace {

// Names for the last column of the rows. Rows without a card carry kBuilt too, so ask has_card()
// before reading anything into the flag.
constexpr bool kPlaceholder = true;
constexpr bool kBuilt = false;

// Ids 7 and 8 cross over: the card "Sphere" enters rm_Rivals and "Rivals" enters rm_Sphere.
// Island 8 enters rm_Rivals and rm_Dimension again; the room records under the entered id.
constexpr std::array<LevelRow, kLevelCount> kRows = {{
    {1, 1, 1, "Flower Bazooka", "rm_Flower_Bazooka", kBuilt},
    {2, 1, 2, "The Ice Pack", "rm_The_Ice_Pack", kBuilt},
    {3, 1, 3, "Frozen Heart", "rm_Frozen_Heart", kBuilt},
    {4, 1, 4, "My Universe", "rm_My_Universe", kBuilt},
    {5, 1, 5, "", "", kBuilt},
    {6, 2, 1, "Holy War", "rm_Holy", kBuilt},
    {7, 2, 2, "Sphere", "rm_Rivals", kBuilt},
    {8, 2, 3, "Rivals", "rm_Sphere", kBuilt},
    {9, 2, 4, "Dimension", "rm_Dimension", kBuilt},
    {10, 2, 5, "", "", kBuilt},
    {11, 3, 1, "Velocity", "rm_Velocity", kBuilt},
    {12, 3, 2, "Tak Pae Ki", "rm_Tak_Pae_Ki", kBuilt},
    {13, 3, 3, "Essence", "rm_Essence", kBuilt},
    {14, 3, 4, "Epilogue", "rm_Epilogue", kBuilt},
    {15, 3, 5, "", "", kBuilt},
    {16, 4, 1, "Omniworld", "rm_Omniworld", kPlaceholder},
    {17, 4, 2, "Florescence", "rm_Florescence", kPlaceholder},
    {18, 4, 3, "Bouncing", "rm_Bouncing", kPlaceholder},
    {19, 4, 4, "Stardrive", "rm_Stardrive", kPlaceholder},
    {20, 4, 5, "", "", kBuilt},
    {21, 5, 1, "Promise", "rm_promise", kBuilt},
    {22, 5, 2, "Silence", "rm_silence", kBuilt},
    {23, 5, 3, "Halloween", "rm_halloween", kBuilt},
    {24, 5, 4, "BackStabber", "rm_back", kBuilt},
    {25, 5, 5, "Paradice On E", "rm_paradice", kBuilt},
    {26, 6, 1, "Valkyrie", "rm_Valkyrie", kPlaceholder},
    {27, 6, 2, "Virus Attack", "rm_Virus_Attack", kPlaceholder},
    {28, 6, 3, "Maledition", "rm_Maledition", kPlaceholder},
    {29, 6, 4, "Danque", "rm_Danque", kPlaceholder},
    {30, 6, 5, "", "", kBuilt},
    {31, 7, 1, "Rotten Core", "rm_Rotten_Core", kPlaceholder},
    {32, 7, 2, "Hexennachy", "rm_Hexennachy", kPlaceholder},
    {33, 7, 3, "Nine Circles", "rm_Nine_Circles", kPlaceholder},
    {34, 7, 4, "Reanimate", "rm_Reanimate", kPlaceholder},
    {35, 7, 5, "", "", kBuilt},
    {36, 8, 1, "Rivals", "rm_Rivals", kBuilt},
    {37, 8, 2, "Phantom", "rm_Phantom", kPlaceholder},
    {38, 8, 3, "Grim Grinning", "rm_Grim_Grinning", kPlaceholder},
    {39, 8, 4, "Dimension", "rm_Dimension", kBuilt},
    {40, 8, 5, "", "", kBuilt},
}};

}  // namespace

std::span<const LevelRow> level_table() { return kRows; }

const LevelRow* level_row(int id) {
  if (id < 1 || id > kLevelCount) return nullptr;
  return &kRows[static_cast<std::size_t>(id - 1)];
}

bool identify_level_room(Globals& g, std::string_view room) {
  for (const LevelRow& row : level_table()) {
    // The first match wins, so a room entered by two cards gets the lower id: rm_Rivals gives id
    // 7, not 36, with 10 stars and 75 orbs from card 2.
    if (!row.has_card() || row.room != room) continue;
    g.editor.leveleditortest = 2;
    g.level.isla = row.island;
    g.level.estoyaqui = row.id;
    g.level.starsaqui = card_stars(row.card);
    g.level.orbesaqui = card_orbs(row.card);
    g.level.practixd[0] = 0;
    g.run.savereal = -1;  // the level start makes it 0
    return true;
  }
  return false;
}

const LevelRow* level_row(int island, int card) {
  // Both parts are checked before they are combined, since island 1 with card 6 would give 6, the
  // id of island 2's first card. A valid pair can still reach a row without a card, such as id 10
  // for island 2, card 5.
  if (island < 1 || island > kIslandCount || card < 1 || card > kCardsPerIsland) return nullptr;
  return level_row(level_id(island, card));
}

// For 75 orbs this gives 75/75 when won is exactly 1 and 0/75 for any other value.
std::string orbs_text(int orbs, int won) {
  std::string n = std::to_string(orbs);
  return (won == 1 ? n : "0") + "/" + n;
}

}  // namespace isles
