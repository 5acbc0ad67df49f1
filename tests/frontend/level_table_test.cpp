// The forty levels: ids, cards, names, rooms, rewards and coin keys.
#include "frontend/level_table.h"

#include <array>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/room.h"

namespace isles {
namespace {

// Checks the level table against its own lookups and against values written out here. The first
// test walks the rows and asks that id, island and card all lead back to the same row. The tests
// after it pin sample rows, the limits of the lookups, the rewards, the coin keys and the orb
// text. The last one opens the room library from the source tree, so it needs the rooms folder
// there.
TEST(LevelTable, FortyIdsFivePerIslandWithCardsOneToFourAndIslandFivesFifth) {
  ASSERT_EQ(level_table().size(), 40u);
  int cards = 0;
  for (const LevelRow& row : level_table()) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(row.id, level_id(row.island, row.card));
    // Addresses are compared, not contents: the lookup must return the table's own row, and two
    // rows with the same id would fail here.
    EXPECT_EQ(level_row(row.id), &row);
    EXPECT_EQ(level_row(row.island, row.card), &row);
    EXPECT_EQ(row.has_card(), has_card(row.island, row.card));
    EXPECT_EQ(row.name.empty(), !row.has_card());
    cards += row.has_card();
  }
  EXPECT_EQ(cards, 8 * 4 + 1);
}

TEST(LevelTable, RowsNameTheirCardAndTheRoomItEnters) {
  struct Case {
    int id;
    const char* name;
    const char* room;
    bool placeholder;
  };
  // Name and room need not match: level 7, Sphere, enters rm_Rivals, while level 8, Rivals, enters
  // rm_Sphere. Level 36 enters rm_Rivals too, so neither a name nor a room singles out one row.
  const Case cases[] = {
      // clang-format off
      {1, "Flower Bazooka", "rm_Flower_Bazooka", false}, {4, "My Universe", "rm_My_Universe", false},
      {6, "Holy War", "rm_Holy", false},                 {7, "Sphere", "rm_Rivals", false},
      {8, "Rivals", "rm_Sphere", false},                 {12, "Tak Pae Ki", "rm_Tak_Pae_Ki", false},
      {16, "Omniworld", "rm_Omniworld", true},           {24, "BackStabber", "rm_back", false},
      {25, "Paradice On E", "rm_paradice", false},       {33, "Nine Circles", "rm_Nine_Circles", true},
      {36, "Rivals", "rm_Rivals", false},                {38, "Grim Grinning", "rm_Grim_Grinning", true},
      {39, "Dimension", "rm_Dimension", false},          {5, "", "", false},
      // clang-format on
      {40, "", "", false},
  };
  for (const Case& c : cases) {
    const LevelRow* row = level_row(c.id);
    ASSERT_NE(row, nullptr) << c.id;
    EXPECT_EQ(row->name, c.name) << c.id;
    EXPECT_EQ(row->room, c.room) << c.id;
    EXPECT_EQ(row->placeholder, c.placeholder) << c.id;
  }
}

TEST(LevelTable, OutsideTheTableThereIsNoRow) {
  EXPECT_EQ(level_row(0), nullptr);
  EXPECT_EQ(level_row(41), nullptr);
  // Counting five ids to an island, card 6 of island 1 would land on id 6, a real level, so the
  // card needs its own range check.
  const std::pair<int, int> slots[] = {{0, 1}, {9, 1}, {1, 0}, {1, 6}, {-1, -1}};
  for (auto [island, card] : slots) EXPECT_EQ(level_row(island, card), nullptr) << island << " " << card;
}

TEST(LevelTable, RewardsAndCoinKeysFollowTheCardAndTheId) {
  const int stars[] = {5, 10, 15, 20, 25}, orbs[] = {50, 75, 100, 125, 150};
  for (int card = 1; card <= 5; ++card) {
    EXPECT_EQ(card_difficulty(card), card);
    EXPECT_EQ(card_stars(card), stars[card - 1]);
    EXPECT_EQ(card_orbs(card), orbs[card - 1]);
  }
  // Each entry is an id and its three keys, 3 * (id - 1) + slot: level 7 has 18 + 1 = 19 up to 21.
  // Levels therefore never share a key.
  const std::array<int, 4> keys[] = {{1, 1, 2, 3}, {7, 19, 20, 21}, {25, 73, 74, 75}, {40, 118, 119, 120}};
  for (const auto& k : keys)
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(coin_key(k[0], slot), k[slot]) << k[0];
}

TEST(LevelTable, OrbsTextIsZeroOfNUntilWon) {
  EXPECT_EQ(orbs_text(50, 0), "0/50");
  EXPECT_EQ(orbs_text(150, 1), "150/150");
  EXPECT_EQ(orbs_text(75, 1), "75/75");
}

TEST(LevelTable, EveryRoomACardEntersIsInTheRoomOrder) {
  RoomLibrary rooms;
  std::string error;
  ASSERT_TRUE(rooms.open(std::filesystem::path(ISLES_SOURCE_DIR) / "rooms", &error)) << error;
  for (const LevelRow& row : level_table())
    if (row.has_card()) {
      EXPECT_GE(rooms.index_of(std::string(row.room)), 0) << row.room;
    }
}

}  // namespace
}  // namespace isles
