// The culling never leaves a level without a running body while it is in the room, and a
// body that leaves the room falls asleep even where the view keeps up with it, so the fall
// ends in the vault.
#include <string>

#include <gtest/gtest.h>

#include "level_objects/level_app.h"
#include "player/player.h"

namespace isles {
namespace {

using testing::LevelApp;

constexpr const char* kHeader =
    "size 6000 1000\nview 0 525 889 500\nfollow obj_camara_new\ninst obj_valores_lvls 0 0\n";

TEST(BodyAwake, ASlowFreeFlyFallOutOfTheRoomReachesTheVault) {
  // Bodies whose fall the free-flying view keeps up with.
  for (int kind : {kinds::obj_nave, kinds::obj_ufo, kinds::obj_jetpack, kinds::obj_swing, kinds::obj_wave}) {
    LevelApp a({.content = true});
    a.add_room("", "rm_vaults");
    a.start(std::string(kHeader) + "inst " + std::string(kind_by_number(kind)->name) + " 300 500\n",
            [](Globals& g) { g.editor.leveleditortest = 2; });
    a.frames(1);
    a.g().run.freefly = 1;              // as a free-fly trigger sets it, after the level start
    if (!a.first(kinds::obj_camara)) {  // the wave makes no cameras: it takes them over from a body before it
      Instance* body = a.first(kinds::obj_player);
      a.w().create(kinds::obj_camara, body->x, body->y);
      a.w().create(kinds::obj_camara_new, body->x, body->y);
    }
    for (int f = 0; f < 900 && a.w().room_name() != "rm_vaults"; ++f) a.frames(1);
    EXPECT_EQ(a.w().room_name(), "rm_vaults") << std::string(kind_by_number(kind)->name);
  }
}

TEST(BodyAwake, AFallFarBelowAViewThatStaysBehindReachesTheVault) {
  // A tall room: the ship's view keeps its height, the ship falls far below it and then out.
  LevelApp a({.content = true});
  a.add_room("", "rm_vaults");
  a.start(
      "size 6000 3000\nview 0 0 889 500\nfollow obj_camara_new\ninst obj_valores_lvls 0 0\n"
      "inst obj_nave 300 300\n",
      [](Globals& g) { g.editor.leveleditortest = 2; });
  for (int f = 0; f < 900 && a.w().room_name() != "rm_vaults"; ++f) a.frames(1);
  EXPECT_EQ(a.w().room_name(), "rm_vaults");
}

TEST(BodyAwake, AFarTeleportKeepsTheBodyRunning) {
  // The exit lies about 1,040 px ahead of the entry, beyond the view's right edge.
  LevelApp a({.content = true});
  a.start(std::string(kHeader) +
              "inst obj_piso_real 0 800\ninst obj_cubo 150 760\n"
              "inst obj_portal_tele_a 600 760\ninst obj_portal_tele_b 1640 760\n",
          [](Globals& g) { g.editor.leveleditortest = 2; });
  double last_x = 0;
  for (int f = 0; f < 200; ++f) {
    a.frames(1);
    Instance* body = a.first(kinds::obj_player);
    ASSERT_NE(body, nullptr) << "frame " << f + 1;
    last_x = body->x;
  }
  EXPECT_GT(last_x, 1640 + 100 * 8);  // landed on the ground there and ran on
}

}  // namespace
}  // namespace isles
