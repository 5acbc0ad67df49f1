// The portal contacts: speed step, gravity side, size, mirror, running direction and the
// teleport pair, what each writes on the portal, and when each portal is usable again.
#include <string>

#include <gtest/gtest.h>

#include "level_objects/interactables.h"
#include "level_objects/portals.h"
#include "player/contacts/portals.h"
#include "player/contacts_support.h"
#include "player/modes.h"

namespace isles {
namespace {

using player_test::ContactWorld;

constexpr Colour rgb(int r, int g, int b) { return make_colour(r, g, b); }

// ---------------------------------------------------------------- speed portals

TEST(SpeedPortalContact, EveryPictureSetsItsStepAndLatches) {
  // The step table itself supplies the cases, so a step added there is tested too, provided a kind
  // exists named speed_look_ plus its portal_picture without the first four characters.
  for (const SpeedStep& step : speed_steps()) {
    ContactWorld cw;
    cw.g().run.velocidadreal = 3;
    ObjPlayer* body = cw.cube();
    std::string name = "speed_look_" + std::string(step.portal_picture.substr(4));
    auto* portal = cw.look<ParVelocidades>(name);
    // A value between 0 and 1 shows that the contact really writes 0 here; a portal left at 0
    // would pass without it.
    portal->on = 0.7;
    body->on_contact(kinds::par_velocidades, *portal);
    EXPECT_DOUBLE_EQ(cw.g().run.velocidadreal, step.velocidadreal) << name;
    EXPECT_EQ(portal->ya, 1);
    EXPECT_EQ(portal->alarm[ParVelocidades::kAlarmRearm], 30);
    EXPECT_DOUBLE_EQ(portal->sp, 1);
    EXPECT_DOUBLE_EQ(portal->on, 0);
    EXPECT_EQ(cw.g().run.resplaya, 1);
    // Used: a second contact changes nothing.
    cw.g().run.velocidadreal = 3;
    // No frame has run since the first contact, so the alarm still stands at 30 and ya at 1, and
    // the 3 just written back must survive.
    body->on_contact(kinds::par_velocidades, *portal);
    EXPECT_DOUBLE_EQ(cw.g().run.velocidadreal, 3);
  }
}

TEST(SpeedPortalContact, AnUnknownPictureKeepsTheStepButLatches) {
  ContactWorld cw;
  cw.g().run.velocidadreal = 2;
  ObjPlayer* body = cw.cube();
  auto* portal = cw.look<ParVelocidades>("speed_look_x6");
  // The picture is swapped after creation, so the instance keeps its class and kind while its
  // sprite matches no row of the step table. The step is therefore looked up by the current
  // sprite.
  portal->sprite_index = cw.w().sprites().find("spr_por_cubo");
  body->on_contact(kinds::par_velocidades, *portal);
  EXPECT_DOUBLE_EQ(cw.g().run.velocidadreal, 2);
  EXPECT_EQ(portal->ya, 1);
}

// ---------------------------------------------------------------- re-arm

// Touched for one frame and then left, each portal kind is usable again after its own
// number of frames: its contact starts the chain and its own alarms finish it.
TEST(PortalContact, EachKindIsArmedAgainAfterItsFrames) {
  struct Case {
    const char* kind;
    int frames;
  };
  // The count can exceed the alarm that the contact sets. A gravity portal's contact sets 15, yet
  // 45 frames pass before ya is 0 again, so the rest is counted after that first alarm has fired.
  // The speed portal's 30 is its whole wait.
  const Case cases[] = {
      {"speed_look_x2", 30},     {"obj_portal_cubo", 60},   {"obj_portal_amarillo", 45}, {"obj_portal_azul", 45},
      {"obj_portal_rojo", 45},   {"obj_portal_flip_a", 60}, {"obj_portal_flip_b", 60},   {"obj_portal_flip_c", 60},
      {"obj_portal_flip_d", 60}, {"obj_portal_tele_a", 45}, {"obj_portal_tele_b", 45},
  };
  for (const Case& c : cases) {
    std::string kind = c.kind;
    ContactWorld cw;
    cw.g().run.playing = 0;  // the cube portal then only latches
    ObjPlayer* body = cw.still_body();
    // The portal is placed exactly on the motionless body, so the next frame's contacts phase
    // finds the pair without any movement.
    Instance* portal = cw.look(kind, body->x, body->y);
    cw.run();
    // The two portal classes are cast separately to reach ya. The second cast is not checked for
    // null, so a kind added to the table must belong to one of these two classes.
    auto ya = [&] {
      if (auto* p = dynamic_cast<ParPortales*>(portal)) return p->ya;
      return dynamic_cast<ParVelocidades*>(portal)->ya;
    };
    ASSERT_EQ(ya(), 1) << kind;
    // Far enough that the shapes no longer meet; while they did, a portal that became usable would
    // be latched again and the count would be wrong.
    body->x += 5000;
    int frames = 0;
    // The limit ends the loop for a portal that never becomes usable; the count of 200 then fails
    // against the table.
    while (ya() == 1 && frames < 200) {
      cw.run();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << kind;
  }
}

// ---------------------------------------------------------------- gravity

TEST(GravityPortalContact, TurnsTheBodyToItsSideEvenWhenItIsThereAlready) {
  // The shift dy follows the side the body had before, not the portal's side: from 270 it is -10,
  // from 90 it is 10, whichever portal is touched. With y growing downwards, that is always away
  // from the surface the body stood on.
  struct Case {
    const char* kind;
    double before;
    double side;
    double dy;
  };
  const Case cases[] = {
      {"obj_portal_amarillo", 270, 90, -10},
      {"obj_portal_amarillo", 90, 90, 10},
      {"obj_portal_azul", 90, 270, 10},
      {"obj_portal_azul", 270, 270, -10},
  };
  for (const Case& c : cases) {
    ContactWorld cw;
    ObjPlayer* body = cw.cube();
    body->gravity_direction = c.before;
    // The angle is negated even when the side stays the same, so 30 must become -30 in all four
    // cases.
    cw.g().run.angleplay = 30;
    double y = body->y;
    auto* portal = cw.look<ParPortales>(c.kind);
    portal->on = 0.7;
    portal->bru = 0.7;
    body->on_contact(kinds::par_portales, *portal);
    SCOPED_TRACE(std::string(c.kind) + " from " + std::to_string(c.before));
    EXPECT_DOUBLE_EQ(body->y - y, c.dy);
    EXPECT_DOUBLE_EQ(body->gravity_direction, c.side);
    EXPECT_DOUBLE_EQ(cw.g().run.gravedad, c.side);
    // The dash's stored side is written even though this body is not dashing, so it always agrees
    // with gravity_direction after a portal.
    EXPECT_DOUBLE_EQ(body->gravitydash, c.side);
    EXPECT_EQ(cw.g().run.gravedadwave, c.side == 90 ? -1 : 1);
    EXPECT_DOUBLE_EQ(cw.g().run.angleplay, -30);
    EXPECT_EQ(body->mask_index, cw.w().sprites().find(c.side == 90 ? "mask_cubo_90" : "mask_cubo_270"));
    // Only a dashing body gets this alarm, as the next test shows; here it must stay unset.
    EXPECT_EQ(body->alarm[ObjPlayer::kAlarmReinit], -1);
    EXPECT_EQ(portal->ya, 1);
    EXPECT_EQ(portal->alv, 1);
    EXPECT_EQ(portal->alarm[ParPortales::kAlarmRearm], 15);
    EXPECT_DOUBLE_EQ(portal->sp, 1);
    EXPECT_DOUBLE_EQ(portal->on, 0);
    EXPECT_DOUBLE_EQ(portal->bru, 0);
    EXPECT_TRUE(cw.flashes().empty());
  }
}

TEST(GravityPortalContact, ADashingBodyIsReinitialisedAndEndsItsDashOnThePortalsSide) {
  ContactWorld cw;
  ObjPlayer* body = cw.cube();
  body->dash = 1;
  // During the dash the body has direction 0 and its side is kept in gravitydash. The three values
  // start apart from the portal's 90 so that each write can be seen.
  body->gravity_direction = 0;
  body->gravitydash = 270;
  cw.g().run.gravedad = 270;
  double y = body->y;
  auto* portal = cw.look<ParPortales>("obj_portal_amarillo");
  body->on_contact(kinds::par_portales, *portal);
  EXPECT_DOUBLE_EQ(body->y, y);  // no side, no lift
  EXPECT_EQ(body->alarm[ObjPlayer::kAlarmReinit], 1);
  EXPECT_DOUBLE_EQ(cw.g().run.gravedad, 90);
  // Ending the dash by hand shows which side it falls back to: the portal's 90, not the 270 stored
  // before the contact.
  body->end_dash();
  EXPECT_DOUBLE_EQ(body->gravity_direction, 90);
}

TEST(GravityPortalContact, OtherModesKeepTheirMask) {
  ContactWorld cw;
  ObjPlayer* body = cw.cube();
  // This must follow cube(), which sets playing to 0 and would undo it.
  cw.g().run.playing = 5;
  // Neither gravity mask equals kNoSprite, so any mask written by the contact would show.
  body->mask_index = kNoSprite;
  body->on_contact(kinds::par_portales, *cw.look<ParPortales>("obj_portal_amarillo"));
  EXPECT_EQ(body->mask_index, kNoSprite);
}

// ---------------------------------------------------------------- size

TEST(SizePortalContact, AGrowingBodyMovesOffItsFloorByTheTable) {
  struct Portal {
    const char* kind;
    double size;
    Colour flash;
  };
  const Portal portals[] = {{"obj_portal_rosa", 0.5, rgb(255, 0, 255)},
                            {"obj_portal_verde", 1, rgb(0, 255, 0)},
                            {"obj_portal_rojo", 1.5, rgb(255, 0, 0)},
                            {"obj_portal_naranja", 2, rgb(255, 128, 0)}};
  // The lift belongs to the pair of sizes and does not add up: 0.5 to 2 in one go gives 50, while
  // the three single steps give 15 each, 45 in all.
  auto lift = [](double from, double to) {
    if (to <= from) return 0.0;  // shrinking never moves
    if (from == 0.5) return to == 1 ? 15.0 : to == 1.5 ? 25.0 : 50.0;
    if (from == 1) return to == 1.5 ? 15.0 : 25.0;
    return 15.0;
  };
  for (double from : {0.5, 1.0, 1.5, 2.0}) {
    for (const Portal& p : portals) {
      // Equal sizes take another path, without latch or flash, which the next test covers.
      if (from == p.size) continue;
      for (double side : {270.0, 90.0, 0.0}) {
        ContactWorld cw;
        ObjPlayer* body = cw.cube();
        body->gravity_direction = side;
        body->image_xscale = body->image_yscale = from;
        double y = body->y;
        auto* portal = cw.look<ParPortales>(p.kind);
        portal->on = 0.7;
        body->on_contact(kinds::par_portales, *portal);
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(p.size) + " side " + std::to_string(side));
        // The lift points away from the floor. Growing from 1 to 2 on side 270 takes y from 1000
        // to 975, on side 90 to 1025, and on side 0 it stays at 1000.
        double expected = side == 270 ? -lift(from, p.size) : side == 90 ? lift(from, p.size) : 0;
        EXPECT_DOUBLE_EQ(body->y - y, expected);
        EXPECT_DOUBLE_EQ(body->image_xscale, p.size);
        EXPECT_DOUBLE_EQ(body->image_yscale, p.size);
        EXPECT_EQ(portal->ya, 1);
        EXPECT_EQ(portal->alarm[ParPortales::kAlarmRearm], 15);
        EXPECT_EQ(portal->alarm[ParPortales::kAlarmFlash], 15);
        EXPECT_DOUBLE_EQ(portal->on, 0.7);  // the size portals leave it alone
        // A contact that makes a flash leaves blancos at 0; the equal-size contact below makes
        // none and sets it to 1.
        EXPECT_EQ(cw.g().run.blancos, 0);
        ASSERT_EQ(cw.flashes().size(), 1u);
        EXPECT_EQ(cw.flashes()[0], p.flash);
        Instance* flash = cw.w().first(kinds::obj_rayito_xd);
        // Portal and body start on the same point, so only the lifted cases tell them apart: the
        // flash must be made after the body has moved.
        EXPECT_DOUBLE_EQ(flash->x, body->x);  // at the body, not the portal
        EXPECT_DOUBLE_EQ(flash->y, body->y);
      }
    }
  }
}

// Passed at the body's own size, the portal shows its contact and nothing more (the drawing
// then holds it used for the rest of the room, which is kept as it is).
TEST(SizePortalContact, APortalOfTheBodysSizeOnlyShowsItsContact) {
  ContactWorld cw;
  ObjPlayer* body = cw.cube();
  double y = body->y;
  // The derived class is needed to reach dual, which ParPortales pointers are not used for here.
  auto* portal = cw.look<ObjPortalEspecial>("obj_portal_verde");
  portal->dual = 1;
  portal->bru = 0.9;
  portal->sp = 0.2;
  body->on_contact(kinds::par_portales, *portal);
  EXPECT_DOUBLE_EQ(body->y, y);
  EXPECT_DOUBLE_EQ(body->image_xscale, 1);
  // ya and the alarm stay untouched, unlike after a change of size, although alv, dual, bru and sp
  // are still written.
  EXPECT_EQ(portal->ya, 0);
  EXPECT_EQ(portal->alarm[ParPortales::kAlarmRearm], -1);
  EXPECT_EQ(portal->alv, 1);
  EXPECT_EQ(portal->dual, 0);
  EXPECT_DOUBLE_EQ(portal->bru, 0);
  EXPECT_DOUBLE_EQ(portal->sp, 1);
  EXPECT_EQ(cw.g().run.resplaya, 1);
  EXPECT_EQ(cw.g().run.blancos, 1);
  EXPECT_TRUE(cw.flashes().empty());
}

// ---------------------------------------------------------------- mirror and direction

TEST(MirrorAndDirectionPortalContact, SetTheirStateAndLatchForThirtyFrames) {
  // The first two portals write flip and leave the angle alone; the last two write directions and
  // negate the angle.
  struct Case {
    const char* kind;
    int flip, directions;
    double angle;  // angleplay after, from 30
  };
  const Case cases[] = {
      {"obj_portal_flip_a", 1, 1, 30},
      {"obj_portal_flip_b", 0, 1, 30},
      {"obj_portal_flip_c", 0, -1, -30},
      {"obj_portal_flip_d", 0, 1, -30},  // already running right: the angle turns all the same
  };
  for (const Case& c : cases) {
    ContactWorld cw;
    ObjPlayer* body = cw.cube();
    // Flip starts at the opposite of what the two mirror portals set, so both have something to
    // change.
    cw.g().run.flip = c.kind == std::string("obj_portal_flip_b") ? 1 : 0;
    cw.g().run.angleplay = 30;
    auto* portal = cw.look<ParPortales>(c.kind);
    portal->bru = 0.5;
    body->on_contact(kinds::par_portales, *portal);
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(cw.g().run.flip, c.flip);
    EXPECT_EQ(cw.g().run.directions, c.directions);
    EXPECT_DOUBLE_EQ(cw.g().run.angleplay, c.angle);
    EXPECT_EQ(portal->ya, 1);
    EXPECT_EQ(portal->alv, 1);
    EXPECT_EQ(portal->alarm[ParPortales::kAlarmRearm], 30);
    EXPECT_DOUBLE_EQ(portal->bru, 0);
    EXPECT_EQ(cw.g().run.resplaya, 1);
  }
}

// ---------------------------------------------------------------- teleport

constexpr const char* kTeleportRoom =
    "size 20000 4000\n"
    "inst obj_portal_tele_a 1000 1000\n"
    "inst obj_portal_tele_b 3000 700\n";

TEST(TeleportContact, TheEntryMovesTheBodyOntoItsExitAndTheExitRecentresTheCamera) {
  ContactWorld cw(kTeleportRoom);
  auto* entry = dynamic_cast<ParPortales*>(cw.w().first(kinds::obj_portal_tele_a));
  auto* exit = dynamic_cast<ParPortales*>(cw.w().first(kinds::obj_portal_tele_b));
  ASSERT_TRUE(entry && exit);
  // The pair is checked before any contact, so a failure in the pairing is not mistaken for one in
  // the teleport.
  ASSERT_EQ(paired_exit(*entry), exit);
  Instance* camera = cw.make(kinds::obj_camara, 1000, 1000);
  ObjPlayer* body = cw.cube(1000, 1000);
  body->on_contact(kinds::par_portales, *entry);
  EXPECT_DOUBLE_EQ(body->x, 3000);
  EXPECT_DOUBLE_EQ(body->y, 700);
  EXPECT_DOUBLE_EQ(camera->y, 1000);  // the entry leaves the camera alone
  EXPECT_EQ(entry->ya, 1);
  EXPECT_EQ(entry->alarm[ParPortales::kAlarmRearm], 15);
  EXPECT_EQ(entry->alarm[ParPortales::kAlarmFlash], 15);
  EXPECT_EQ(cw.g().run.blancos, 0);
  ASSERT_EQ(cw.flashes().size(), 1u);
  EXPECT_EQ(cw.flashes()[0], rgb(0, 255, 255));
  // The flash stays at the entry's x, although the body is already at 3000.
  EXPECT_DOUBLE_EQ(cw.w().first(kinds::obj_rayito_xd)->x, 1000);

  // Moving the body 20 off the exit's y of 700 shows that the camera takes the body's height, 720,
  // and not the portal's.
  body->y = 720;  // the body stands a little off the exit's centre
  body->on_contact(kinds::par_portales, *exit);
  EXPECT_DOUBLE_EQ(camera->y, 720);
  EXPECT_EQ(exit->ya, 1);
  EXPECT_EQ(exit->alarm[ParPortales::kAlarmRearm], 15);
  EXPECT_EQ(exit->alarm[ParPortales::kAlarmFlash], 15);
  // No frame has run between the contacts, so the entry's flash still exists and the exit's is the
  // second.
  ASSERT_EQ(cw.flashes().size(), 2u);
  EXPECT_EQ(cw.flashes()[1], rgb(255, 255, 0));
}

// Mend: an entry with no exit, or whose pairing names something that is not an exit,
// moves nothing and still latches.
TEST(TeleportContact, AnEntryWithoutARealExitMovesNothingAndStillLatches) {
  for (bool names_a_coin : {false, true}) {
    ContactWorld cw;
    auto* entry = cw.make<ParPortales>(kinds::obj_portal_tele_a, 1000, 1000);
    // portal2 holds an instance id, so it can name any instance. The coin's id does exist, which
    // means paired_exit has to check what it finds and not only that it finds something.
    if (names_a_coin) entry->portal2 = cw.make(kinds::obj_coin, 3000, 700)->id;
    ASSERT_EQ(paired_exit(*entry), nullptr);
    ObjPlayer* body = cw.cube(1000, 1000);
    body->on_contact(kinds::par_portales, *entry);
    EXPECT_DOUBLE_EQ(body->x, 1000) << names_a_coin;
    EXPECT_DOUBLE_EQ(body->y, 1000);
    EXPECT_EQ(entry->ya, 1);
    EXPECT_EQ(entry->alarm[ParPortales::kAlarmRearm], 15);
    EXPECT_EQ(cw.g().run.resplaya, 1);
  }
}

// Running into the entry, the body is on the exit by the end of that frame; the exit's own
// contact comes in the next.
TEST(TeleportContact, ABodyRunningIntoTheEntryArrivesAtTheExit) {
  ContactWorld cw(
      "size 20000 4000\n"
      "inst obj_portal_tele_a 1200 1000\n"
      "inst obj_portal_tele_b 5000 600\n");
  auto* exit = dynamic_cast<ParPortales*>(cw.w().first(kinds::obj_portal_tele_b));
  ObjPlayer* body = cw.still_body(1000, 1000);
  body->hspeed = 20;
  int frames = 0;
  // The bound of 4000 lies between entry and exit. At 20 a frame the body could reach only 1600 in
  // 30 frames by itself, so only the teleport can end the loop early.
  while (body->x < 4000 && frames < 30) {
    cw.run();
    ++frames;
  }
  ASSERT_LT(frames, 30);
  // The body is exactly on the exit's point, so nothing moves it further in the frame of the
  // teleport.
  EXPECT_DOUBLE_EQ(body->x, 5000);
  EXPECT_DOUBLE_EQ(body->y, 600);
  EXPECT_EQ(exit->ya, 0);
  cw.run();
  EXPECT_EQ(exit->ya, 1);
}

}  // namespace
}  // namespace isles
