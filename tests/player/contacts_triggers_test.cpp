// The trigger contacts: zoom, level colour, camera height follow, view rotation, shake and
// the chase sequences; which triggers are used up and which answer on every frame.
#include <gtest/gtest.h>

#include "level_objects/triggers.h"
#include "level_play/camera.h"
#include "level_play/view_anchor.h"
#include "player/contacts_support.h"

namespace isles {
namespace {

using player_test::ContactWorld;

// Calls the contact handler directly, with no frame run, so only the hand-over of values is
// checked. The targets land on the body here, and the next test follows them into the run's view
// size.
TEST(TriggerContact, AZoomTriggerGivesTheBodyItsTargetsAndIsUsedUp) {
  ContactWorld cw;
  ObjPlayer* body = cw.cube();
  auto* zoom = cw.make<TriZoom>(kinds::tri_zoom);
  zoom->valor = 5;
  zoom->velocidad = 10;
  zoom->distancia1 = 960;
  zoom->distancia2 = 540;
  body->on_contact(kinds::tri_zoom, *zoom);
  EXPECT_DOUBLE_EQ(body->distancia1, 960);
  EXPECT_DOUBLE_EQ(body->distancia2, 540);
  EXPECT_DOUBLE_EQ(body->velocidad, 10);
  EXPECT_TRUE(zoom->destroyed());
}

// From 889 x 500 at rate 10 the width grows by 19 and the height by 10 a frame; the width
// rests at 946, the last value below 960, and the height reaches 540.
TEST(TriggerContact, TheCubeEasesTheViewTowardTheZoomTriggersSize) {
  // The trigger stands 40 pixels ahead of the cube at the same height, so the cube reaches it by
  // running. The floor holds it at y 379.
  ContactWorld cw(
      "size 20000 2000\n"
      "inst obj_piso_01 0 400 image_xscale=400\n"
      "inst obj_cubo 100 379\n"
      "inst tri_zoom 140 379 valor=5 velocidad=10 distancia1=960 distancia2=540\n");
  // Mode code 0 is the cube's.
  cw.g().run.playing = 0;
  // Twenty frames cover the run to the trigger and the easing: three width steps (889 + 3 * 19 =
  // 946, where a fourth would give 965) and four height steps (500 + 4 * 10 = 540).
  cw.run(20);
  EXPECT_EQ(cw.w().count(kinds::tri_zoom), 0);
  EXPECT_NEAR(cw.g().run.distancia1, 946, 1e-9);
  EXPECT_NEAR(cw.g().run.distancia2, 540, 1e-9);
}

TEST(TriggerContact, AColourTriggerSetsTheLevelColourTargetAndIsUsedUp) {
  ContactWorld cw;
  ObjPlayer* body = cw.cube();
  auto* colour = cw.make<TriColor>(kinds::tri_color);
  colour->r = 60;
  colour->g = 20;
  colour->b = 160;
  colour->s = 10;
  colour->v = 0.4;
  body->on_contact(kinds::tri_color, *colour);
  EXPECT_DOUBLE_EQ(cw.g().run.r, 60);
  EXPECT_DOUBLE_EQ(cw.g().run.g, 20);
  EXPECT_DOUBLE_EQ(cw.g().run.b, 160);
  EXPECT_DOUBLE_EQ(cw.g().run.v, 0.4);
  EXPECT_TRUE(colour->destroyed());
}

// The fly and rotation triggers stay and answer on every frame of overlap.
TEST(TriggerContact, FlyAndRotationTriggersStayAndAnswerEveryFrame) {
  ContactWorld cw;
  // The rotation trigger's speed is read back from this object, so it has to exist before the
  // contact.
  auto* camera = cw.make<ObjCamara>(kinds::obj_camara);
  ObjPlayer* body = cw.cube();
  auto* fly = cw.make<TriFly>(kinds::tri_fly);
  fly->fly = 1;
  auto* turn = cw.make<TriRotacion>(kinds::tri_rotacion);
  turn->rota = 500;
  turn->velocidad = 2;
  for (int frame = 0; frame < 2; ++frame) {
    // Cleared on each pass; otherwise the values left by the first contact would satisfy the
    // second pass even if the triggers had stopped answering.
    cw.g().run.freefly = 0;
    cw.g().run.viewanglexd = 0;
    camera->velocidad = 0;
    body->on_contact(kinds::tri_fly, *fly);
    body->on_contact(kinds::tri_rotacion, *turn);
    EXPECT_EQ(cw.g().run.freefly, 1);
    EXPECT_DOUBLE_EQ(cw.g().run.viewanglexd, 500);
    EXPECT_DOUBLE_EQ(camera->velocidad, 2);
  }
  EXPECT_FALSE(fly->destroyed());
  EXPECT_FALSE(turn->destroyed());
}

TEST(TriggerContact, AShakeTriggerShakesTheViewAnchorAndIsUsedUp) {
  ContactWorld cw;
  ObjPlayer* body = cw.cube();
  auto* shake = cw.make<TriTemblor>(kinds::tri_temblor);
  shake->intensidad = 15;
  shake->tiempo = 10;
  // With no view anchor yet the trigger waits.
  body->on_contact(kinds::tri_temblor, *shake);
  // The same trigger is used again below, so it must outlive a contact that found no anchor.
  EXPECT_FALSE(shake->destroyed());
  auto* anchor = cw.make<ObjCamaraNew>(kinds::obj_camara_new);
  body->on_contact(kinds::tri_temblor, *shake);
  EXPECT_EQ(anchor->tiembla, 1);
  EXPECT_EQ(anchor->intensidad, 15);
  // No frame runs after the contact, so the alarm still holds the full tiempo.
  EXPECT_EQ(anchor->alarm[ObjCamaraNew::kAlarmShakeEnd], 10);
  EXPECT_TRUE(shake->destroyed());
}

TEST(TriggerContact, ASequenceTriggerStartsItsChaseAtTheBody) {
  struct Case {
    int secuencia;
    int sequence_kind;  // -1 none
    bool used_up;
  };
  // Values 1 and 2 each start a sequence, 4 uses the trigger up without making one, and 3 leaves
  // it in place.
  const Case cases[] = {{1, kinds::sec_1_1, true}, {2, kinds::sec_1_2, true}, {4, -1, true}, {3, -1, false}};
  for (const Case& c : cases) {
    ContactWorld cw;
    ObjPlayer* body = cw.cube(1500, 900);
    auto* trigger = cw.make<TriSecuencia>(kinds::tri_secuencia);
    trigger->secuencia = c.secuencia;
    body->on_contact(kinds::tri_secuencia, *trigger);
    EXPECT_EQ(trigger->destroyed(), c.used_up) << c.secuencia;
    // Both kinds are summed, so a total of 1 together with the lookup below shows that the
    // expected kind was made and the other was not.
    int made = cw.w().count(kinds::sec_1_1) + cw.w().count(kinds::sec_1_2);
    EXPECT_EQ(made, c.sequence_kind < 0 ? 0 : 1) << c.secuencia;
    if (c.sequence_kind >= 0) {
      Instance* sequence = cw.w().first(c.sequence_kind);
      // Stops the whole test, later cases included, before a null pointer is read.
      ASSERT_NE(sequence, nullptr);
      EXPECT_DOUBLE_EQ(sequence->x, 1500);
      EXPECT_DOUBLE_EQ(sequence->y, 900);
    }
  }
}

}  // namespace
}  // namespace isles
