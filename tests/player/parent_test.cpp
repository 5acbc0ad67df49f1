// obj_player as the frame of every body: what a body without a class of its own already
// does, and how a later body builds on it.
#include <gtest/gtest.h>

#include "player/harness.h"
#include "player/player.h"

namespace isles {
namespace {

using player_test::Harness;
using player_test::Options;

// A later body: its own creation steps, its own floor answer and one more partner kind
// (the chase monster, which the parent leaves alone).
class LaterBody final : public Behaviour<LaterBody, ObjPlayer> {
 public:
  static constexpr auto kContacts = join_kinds(ObjPlayer::kContacts, {kinds::obj_monster_01});
  int created = 0, floors = 0, monsters = 0;
  void on_create() override { creation_steps(); }
  void on_contact(int partner, Instance& other) override {
    if (partner == kinds::obj_monster_01) {
      ++monsters;
      return;
    }
    ObjPlayer::on_contact(partner, other);
  }

 protected:
  void creation_steps() override {
    ++created;
    gravity = 1.25;
  }
  void on_floor_contact(Instance&) override {
    ++floors;
    vspeed = 0;
  }
};

static_assert(LaterBody::kContacts.size() == ObjPlayer::kContacts.size() + 1);

Options with_later_body() {
  Options o;
  o.extra = [](KindRegistry& k) { k.set_behaviour<LaterBody>(kinds::obj_nave); };
  return o;
}

constexpr const char* kRoom =
    "size 4000 2000\n"
    "inst obj_piso_01 0 400 image_xscale=80\n";

TEST(PlayerParent, TheBareParentLandsAndDies) {
  Harness h;
  h.start(kRoom);
  Instance* ufo = h.w().create(kinds::obj_player, 500, 300);
  ufo->sprite_index = h.w().sprites().find("spr_ufo");
  ufo->gravity = 1;
  h.run(40);
  EXPECT_DOUBLE_EQ(ufo->vspeed, 0);  // stopped by the floor
  EXPECT_LT(ufo->y, 400);
  h.w().create(kinds::obj_enemigo_06, 480, 350);
  h.run();
  EXPECT_EQ(h.count_all(kinds::obj_muerte), 1);
  EXPECT_FALSE(ufo->active());
}

TEST(PlayerParent, ALaterBodyKeepsTheParentsAnswersAndAddsItsOwn) {
  Harness h(with_later_body());
  h.start(kRoom);
  auto* body = static_cast<LaterBody*>(h.w().create(kinds::obj_nave, 500, 300));
  body->sprite_index = h.w().sprites().find("spr_nave");
  EXPECT_EQ(body->created, 1);
  h.run(40);
  EXPECT_GT(body->floors, 0);
  body->alarm[ObjPlayer::kAlarmReinit] = 1;
  h.run();
  EXPECT_EQ(body->created, 2);

  Instance* monster = h.w().create(kinds::obj_monster_01, body->x, body->y);
  monster->sprite_index = h.w().sprites().find("obj_monster_01");
  h.run();
  EXPECT_EQ(body->monsters, 1);

  body->newdash = 1;
  body->alarm[ObjPlayer::kAlarmDashGuard] = 2;
  h.run(2);
  EXPECT_EQ(body->newdash, 0);

  body->dash = 1;
  h.g().run.gravedad = 90;
  h.hold();
  h.run();
  h.let_go();
  h.run();
  EXPECT_EQ(body->dash, 0);
  EXPECT_DOUBLE_EQ(body->gravity, 0.5);  // the ship's gravity after a dash
  EXPECT_DOUBLE_EQ(body->gravity_direction, 90);
}

}  // namespace
}  // namespace isles
