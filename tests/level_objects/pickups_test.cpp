// Coins, key and door.
#include "level_objects/pickups.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "game/field_access.h"
#include "level_objects/drawn_level.h"
#include "level_objects/level_app.h"

namespace isles {
namespace {

using testing::DrawnLevel;
using testing::LevelApp;

// The expected values follow (level - 1) * 3 + coin: level 7 with slot 2 gives 6 * 3 + 2 = 20, and
// level 40 with slot 3 gives 120, the highest flag. Index 0 stands for no flag.
TEST(Pickups, CoinFlagIndexByLevelAndSlot) {
  struct Case {
    int level, coin, flag;
  } cases[] = {{1, 1, 1},
               {7, 2, 20},
               {40, 3, 120},
               {25, 3, 75},
               // No flag outside the forty levels or for a slot that is not 1..3.
               // clang-format off
               {0, 1, 0}, {41, 1, 0}, {-3, 2, 0}, {5, 0, 0}, {5, 4, 0}};
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(coin_flag_index(c.level, c.coin), c.flag) << c.level << " " << c.coin;
}

TEST(Pickups, TakingACoinSetsItsFlagInMemoryOnly) {
  LevelApp a;
  a.start("inst obj_coin 400 200 coin=2\n", [](Globals& g) { g.level.estoyaqui = 7; });
  Instance* coin = a.first(kinds::obj_coin);
  EXPECT_EQ(coin->image_xscale, 0.5);
  EXPECT_EQ(coin->image_yscale, 0.5);
  a.frames(3);
  coin->destroy();  // as the player's contact does outside practice
  EXPECT_EQ(a.g().profile.coins[20], 1);
  int others = 0;
  // Adds up the other 119 flags, leaving out 20, so a write to a wrong index shows as a sum other
  // than zero.
  for (int i = 1; i <= 120; ++i) others += i == 20 ? 0 : a.g().profile.coins[i];
  EXPECT_EQ(others, 0);
  EXPECT_FALSE(std::filesystem::exists(a.save_dir() / "data.ini"));
}

TEST(Pickups, ACoinAlreadyTakenGoesInTheFirstStepWithoutAHalo) {
  LevelApp a;
  a.start("inst obj_coin 400 200 coin=3\ninst obj_coin 500 200 coin=1\n", [](Globals& g) {
    g.level.estoyaqui = 40;
    g.profile.coins[120] = 1;
    g.profile.detail = 2;
  });
  // Both coins still exist right after the start, because the flag is looked at in the first step
  // and not on creation. Slot 3 of level 40 is flag 120, already set; slot 1 is 118 and unset.
  EXPECT_EQ(a.count(kinds::obj_coin), 2);
  a.frames(1);
  ASSERT_EQ(a.count(kinds::obj_coin), 1);
  EXPECT_EQ(read_number(*a.first(kinds::obj_coin), "coin"), 1);
  // 21 frames in total, well past the fifteen that a halo takes to appear.
  a.frames(20);
  ASSERT_EQ(a.count(kinds::deco_normal_00), 1) << "only the coin still there gets a halo";
  EXPECT_EQ(a.first(kinds::deco_normal_00)->x, 500);
}

TEST(Pickups, TwoCoinsOfOneSlotGoTogether) {
  // A level with four coins, two of them in slot 3.
  LevelApp a;
  a.start(
      "inst obj_coin 100 200 coin=3\ninst obj_coin 200 200 coin=3\ninst obj_coin 300 200 coin=1\n"
      "inst obj_coin 400 200 coin=2\n",
      [](Globals& g) { g.level.estoyaqui = 25; });
  a.frames(1);
  // Destroying one coin of slot 3 sets flag 75. Its twin is still there in the count of 3 and
  // leaves in the next frame, when it finds the flag set.
  a.first(kinds::obj_coin)->destroy();
  EXPECT_EQ(a.count(kinds::obj_coin), 3);
  a.frames(1);
  EXPECT_EQ(a.count(kinds::obj_coin), 2);
  EXPECT_EQ(a.g().profile.coins[75], 1);
  // 73 is the flag of slot 1 in level 25, whose coin was not touched.
  EXPECT_EQ(a.g().profile.coins[73], 0);
}

// With level 0 there is no flag index. All flags are first set to show that the coin ignores them.
TEST(Pickups, OutsideTheLevelsCoinsNeverHideAndSetNoFlag) {
  LevelApp a;
  a.start("inst obj_coin 400 200 coin=1\n", [](Globals& g) {
    g.level.estoyaqui = 0;
    for (int i = 1; i <= 120; ++i) g.profile.coins[i] = 1;
  });
  a.frames(5);
  ASSERT_EQ(a.count(kinds::obj_coin), 1);
  // Cleared before the coin is destroyed, because a stray write of 1 could not be seen among flags
  // that are already 1.
  for (int i = 1; i <= 120; ++i) a.g().profile.coins[i] = 0;
  a.first(kinds::obj_coin)->destroy();
  for (int i = 1; i <= 120; ++i) EXPECT_EQ(a.g().profile.coins[i], 0) << i;
}

TEST(Pickups, CoinHaloComesFifteenFramesLaterUnlessDetailIsLow) {
  for (int detail : {0, 1, 2}) {
    LevelApp a;
    a.start("inst obj_coin 400 200 coin=1\n", [&](Globals& g) {
      g.profile.detail = detail;
      g.level.estoyaqui = 3;
    });
    // Stops one frame short, so that the next single frame pins the halo to exactly the fifteenth.
    a.frames(14);
    EXPECT_EQ(a.count(kinds::deco_normal_00), 0) << detail;
    a.frames(1);
    ASSERT_EQ(a.count(kinds::deco_normal_00), detail == 0 ? 0 : 1) << detail;
    // At detail 0 there is no halo to look up, and the lines below would use a null pointer.
    if (detail == 0) continue;
    Instance* halo = a.first(kinds::deco_normal_00);
    EXPECT_DOUBLE_EQ(halo->image_xscale, 0.175);
    EXPECT_DOUBLE_EQ(halo->image_yscale, 0.175);
    EXPECT_EQ(halo->image_blend, make_colour(255, 255, 0));
    // Taking the coin leaves its halo behind.
    a.first(kinds::obj_coin)->destroy();
    a.frames(1);
    EXPECT_EQ(a.count(kinds::deco_normal_00), 1);
  }
}

TEST(Pickups, RemovedCoinsAndKeysBurstInYellowWhereTheyWere) {
  DrawnLevel d;
  d.g().level.estoyaqui = 2;
  // Set before the room starts, so the coin finds its flag in its first step: (2 - 1) * 3 + 1 = 4.
  d.g().profile.coins[4] = 1;  // level 2, slot 1: already taken
  d.start("inst obj_coin 300 200 coin=1\ninst obj_llave 600 250\n");
  d.frames(1);
  // Counts yellow circles whose centre is less than one unit from the point, so a burst elsewhere
  // does not count.
  auto near = [&](double x, double y) {
    int n = 0;
    for (const auto& c : d.canvas.circles)
      if (c.colour == 65535 && std::hypot(c.x - x, c.y - y) < 1) ++n;
    return n;
  };
  EXPECT_GT(near(300, 200), 0) << "the coin that hid itself";
  // The key is still in place, so nothing may burst there yet; this makes the count after its
  // removal meaningful.
  EXPECT_EQ(near(600, 250), 0);
  d.w().first(kinds::obj_llave)->destroy();
  d.frames(1);
  EXPECT_GT(near(600, 250), 0);
}

// A key without a setting starts at 1, and key=0 in the room text overrides that.
TEST(Pickups, KeysCanBeTakenUnlessTheirRoomSaysNot) {
  LevelApp a;
  a.start("inst obj_llave 100 200\ninst obj_llave 300 200 key=0\n");
  auto keys = a.w().all_of(kinds::obj_llave);
  EXPECT_EQ(read_number(*keys[0], "key"), 1);
  EXPECT_EQ(read_number(*keys[1], "key"), 0);
}

TEST(Pickups, DoorShowsOpenOnceTheKeyIsHeldAndStaysPassed) {
  LevelApp a;
  a.start("inst obj_puerta 400 200\n");
  Instance* door = a.first(kinds::obj_puerta);
  a.frames(3);
  EXPECT_EQ(door->image_index, 0);
  a.g().run.key = 1;
  a.frames(1);
  EXPECT_EQ(door->image_index, 1);
  a.frames(5);
  EXPECT_EQ(door->image_index, 1) << "the door never animates";
  // Passed: the contact's alarm has no answer, so the door stays passed.
  Value one(1.0);
  // Writes 1 to the door's ya field by name, standing in for the player's contact.
  FieldAssigner ya("ya", one);
  door->fields(ya);
  door->alarm[0] = 30;
  // Twice the 30 frames of the alarm, so it has run out well before the field is read again.
  a.frames(60);
  EXPECT_EQ(read_number(*door, "ya"), 1);
}

}  // namespace
}  // namespace isles
