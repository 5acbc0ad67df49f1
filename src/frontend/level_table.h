#pragma once
// The forty levels as data: for every level id its island, its card on that island's
// carousel, the name on the card, the room the card enters and its three coin keys. The
// rewards depend on the card number alone. A level id is card + 5 x (island - 1), so every
// island owns five ids, though only island 5 shows a fifth card.
#include <span>
#include <string>
#include <string_view>

namespace isles {

struct Globals;

inline constexpr int kLevelCount = 40;
inline constexpr int kIslandCount = 8;
inline constexpr int kCardsPerIsland = 5;
inline constexpr int kCoinsPerLevel = 3;

struct LevelRow {
  int id;
  int island;
  int card;
  std::string_view name;  // empty: the id has no card
  std::string_view room;  // empty: the id has no card
  bool placeholder;       // the room holds only a zoom trigger, a colour trigger and coins
  bool has_card() const { return !room.empty(); }
};

// Every id 1..40 in order.
std::span<const LevelRow> level_table();
// The row of an id, null outside 1..40.
const LevelRow* level_row(int id);
// The row of a card slot, null outside islands 1..8 and cards 1..5.
const LevelRow* level_row(int island, int card);

constexpr int level_id(int island, int card) { return card + kCardsPerIsland * (island - 1); }
// Only island 5 has a fifth card; the fifth slot of every other island removes itself.
constexpr bool has_card(int island, int card) {
  return island >= 1 && island <= kIslandCount && card >= 1 && (card <= 4 || (card == 5 && island == 5));
}

// What a card is worth and shows, by card number.
constexpr int card_difficulty(int card) { return card; }
constexpr int card_stars(int card) { return 5 * card; }
constexpr int card_orbs(int card) { return 25 * card + 25; }

// The `coins` entry of coin slot 1..3 of a level.
constexpr int coin_key(int id, int slot) { return kCoinsPerLevel * (id - 1) + slot; }

// "0/N" before the level is won, "N/N" after.
std::string orbs_text(int orbs, int won);

// The level identity that a level's card sets before entering `room`, in normal play, for a
// level room entered by name (the headless runner); false, and nothing set, for a room no
// card enters.
bool identify_level_room(Globals& g, std::string_view room);

}  // namespace isles
