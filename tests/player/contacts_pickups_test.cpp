// The coin, key and door contacts, and the body that lies outside the room.
#include <gtest/gtest.h>

#include "level_objects/pickups.h"
#include "level_play/camera.h"
#include "player/contacts/pickups.h"
#include "player/contacts_support.h"

namespace isles {
namespace {

using player_test::ContactWorld;

TEST(PickupContact, ACoinIsTakenOutsidePracticeAndStaysInPractice) {
  for (int practice : {0, 1}) {
    ContactWorld cw;
    cw.g().level.estoyaqui = 7;
    cw.g().level.practixd[0] = practice;
    ObjPlayer* body = cw.cube();
    auto* coin = cw.make<ObjCoin>(kinds::obj_coin);
    coin->coin = 2;
    body->on_contact(kinds::obj_coin, *coin);
    EXPECT_EQ(coin->destroyed(), practice == 0);
    EXPECT_EQ(cw.g().profile.coins[20], practice == 0 ? 1 : 0);  // level 7, slot 2
  }
}

TEST(PickupContact, OnlyAKeyWhoseKeyIsOneIsTaken) {
  for (int value : {1, 0}) {
    ContactWorld cw;
    ObjPlayer* body = cw.cube();
    auto* key = cw.make<ObjLlave>(kinds::obj_llave);
    key->key = value;
    body->on_contact(kinds::obj_llave, *key);
    EXPECT_EQ(cw.g().run.key, value);
    EXPECT_EQ(key->destroyed(), value == 1);
  }
}

constexpr const char* kDoorRoom =
    "size 8000 2000\n"
    "inst obj_puerta 1000 1000\n"
    "inst obj_portal_tele_b 6000 600\n";

TEST(PickupContact, WithTheKeyADoorLeadsToItsExitOnceAndWidensTheRoom) {
  ContactWorld cw(kDoorRoom);
  auto* door = dynamic_cast<ObjPuerta*>(cw.w().first(kinds::obj_puerta));
  ASSERT_NE(door, nullptr);
  ObjPlayer* body = cw.cube(1000, 1000);

  body->on_contact(kinds::obj_puerta, *door);  // no key: closed
  EXPECT_DOUBLE_EQ(body->x, 1000);
  EXPECT_EQ(door->ya, 0);
  EXPECT_DOUBLE_EQ(cw.w().room_width, 8000);

  cw.g().run.key = 1;
  body->on_contact(kinds::obj_puerta, *door);
  EXPECT_DOUBLE_EQ(body->x, 6000);
  EXPECT_DOUBLE_EQ(body->y, 600);
  EXPECT_EQ(door->ya, 1);
  EXPECT_EQ(door->alarm[0], 30);
  EXPECT_DOUBLE_EQ(cw.w().room_width, kDoorRoomWidth);

  body->x = body->y = 1000;  // passed once: nothing more
  body->on_contact(kinds::obj_puerta, *door);
  EXPECT_DOUBLE_EQ(body->x, 1000);
}

TEST(PickupContact, ADoorWithoutAnExitIsPassedWhereItStands) {
  ContactWorld cw;
  auto* door = cw.make<ObjPuerta>(kinds::obj_puerta, 1000, 1000);
  ObjPlayer* body = cw.cube(1000, 1000);
  cw.g().run.key = 1;
  body->on_contact(kinds::obj_puerta, *door);
  EXPECT_DOUBLE_EQ(body->x, 1000);
  EXPECT_EQ(door->ya, 1);
  EXPECT_DOUBLE_EQ(cw.w().room_width, kDoorRoomWidth);
}

// While the body lies wholly outside the room it keeps the camera's vault alarm at 60, so
// the alarm runs out only 60 frames after the body is no longer found.
TEST(LeavingTheRoom, KeepsTheCamerasVaultAlarmWoundUpWhileWhollyOutside) {
  struct Case {
    double x, y;
    bool outside;
  };
  const Case cases[] = {
      {1000, 1000, false}, {1000, -100, true}, {1000, 2100, true},
      {-100, 1000, true},  {3100, 1000, true}, {1000, 2010, false},  // the body still reaches into the room
  };
  for (const Case& c : cases) {
    ContactWorld cw("size 3000 2000\n");
    auto* camera = cw.make<ObjCamara>(kinds::obj_camara, 1000, 1000);
    ObjPlayer* body = cw.still_body(c.x, c.y);
    camera->alarm[ObjCamara::kAlarmVault] = -1;
    body->on_pre_draw();
    EXPECT_EQ(camera->alarm[ObjCamara::kAlarmVault], c.outside ? kVaultFrames : -1) << c.x << ", " << c.y;
  }
}

TEST(LeavingTheRoom, TheAlarmIsSetAgainEveryFrame) {
  ContactWorld cw("size 3000 2000\n");
  auto* camera = cw.make<ObjCamara>(kinds::obj_camara, 1000, 1000);
  // Past the room's right end: below it the camera's culling puts a body to sleep at once.
  ObjPlayer* body = cw.still_body(3100, 1000);
  for (int f = 0; f < 5; ++f) {
    cw.run();
    ASSERT_TRUE(body->active());
    EXPECT_EQ(camera->alarm[ObjCamara::kAlarmVault], kVaultFrames);
  }
}

}  // namespace
}  // namespace isles
