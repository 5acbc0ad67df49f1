// Practice checkpoint markers, the remover and the place and remove buttons.
#include "level_play/practice.h"

#include <vector>

#include <gtest/gtest.h>

#include "level_objects/level_app.h"
#include "level_play/in_level_button.h"
#include "player/player.h"

namespace isles {
namespace {

using testing::LevelApp;
using testing::LevelAppOptions;

TEST(Practice, MarkersAreHalfSize) {
  LevelApp a;
  a.start("");
  Instance* m = a.w().create(kinds::O_DIAMANTE, 10, 10);
  EXPECT_EQ(m->image_xscale, 0.5);
  EXPECT_EQ(m->image_yscale, 0.5);
}

TEST(Practice, TheRemoverFliesAgainstTheRunAndTakesTheFirstMarkerItMeets) {
  // Run once per direction, since every offset and speed below is multiplied by it: the markers
  // stand at 2400, 2200 and 2700 for 1, and at 2600, 2800 and 2300 for -1.
  for (int directions : {1, -1}) {
    LevelApp a({.content = true});
    a.start("size 5000 1000\n", [&](Globals& g) { g.run.directions = directions; });
    // Markers behind the player at 100 and 300 pixels, one ahead.
    std::vector<int> markers;
    // Ids are kept instead of pointers, so a marker that has been destroyed can still be looked
    // up.
    for (double off : {100.0, 300.0, -200.0})
      markers.push_back(a.w().create(kinds::O_DIAMANTE, 2500 - off * directions, 500)->id);
    Instance* remover = a.w().create(kinds::obj_deboradiamante, 2500, 520);
    EXPECT_EQ(remover->image_xscale, 1);
    EXPECT_EQ(remover->image_yscale, 5);
    EXPECT_EQ(remover->hspeed, -20 * directions);
    // Thirty frames at 20 pixels would carry the remover 600 pixels, well past the marker at 300.
    // That marker survives only if the remover goes at its first hit, and the distance is too
    // short for it to have left the 5000 pixel room instead.
    a.frames(30);
    EXPECT_EQ(a.w().find_id(markers[0]), nullptr) << directions;
    EXPECT_NE(a.w().find_id(markers[1]), nullptr) << directions;
    EXPECT_NE(a.w().find_id(markers[2]), nullptr) << directions;
    EXPECT_EQ(a.count(kinds::obj_deboradiamante), 0);
  }
}

TEST(Practice, TheStartMarkerHasItsPicture) {
  LevelApp a({.content = true});
  a.start("");
  EXPECT_NE(a.w().create(kinds::O_SAVE_GAME, 0, 0)->sprite_index, kNoSprite);
}

// ---------------------------------------------------------------- buttons

struct ButtonLevel {
  explicit ButtonLevel(OsKind os = OsKind::Android) : a({.content = true, .os = os}) {
    a.start("size 5000 1000\nview 1000 200 889 500\n", [](Globals& g) {
      g.level.practixd[0] = 1;
      g.editor.leveleditortest = 2;
      g.run.savereal = 0;  // as the level start leaves it
    });
    body = dynamic_cast<ObjPlayer*>(a.w().create(kinds::obj_player, 1200, 400));
    // The room text places no floor, so without this the body would fall during the frames a test
    // runs.
    body->gravity = 0;
  }
  Instance* button(int kind) {
    // Created at the origin on purpose: the frame that follows lets the button move itself to its
    // place in the view.
    Instance* b = a.w().create(kind, 0, 0);
    a.frames(1);
    return b;
  }
  // The middle of the button's touch area (its picture decides where that lies).
  void centre_of(Instance* b, double& x, double& y) {
    Aabb box;
    // The instance's own position stands in when box_of reports no box.
    x = b->x;
    y = b->y;
    if (a.w().box_of(*b, box)) {
      x = (box.left + box.right) / 2;
      y = (box.top + box.bottom) / 2;
    }
  }
  void press(Instance* b, Button which, bool down) {
    double x = 0, y = 0;
    // Worked out anew for press and release, because the button's scale changes between the two.
    centre_of(b, x, y);
    a.mouse(which, down, x, y);
  }
  // Press, release, and one more frame for the request's alarm.
  void click(Instance* b, Button which) {
    press(b, which, true);
    a.frames(1);
    press(b, which, false);
    a.frames(2);
  }
  LevelApp a;
  ObjPlayer* body = nullptr;
};

TEST(Practice, ButtonsStandAtTheRoomPointOfTheirOverlayPoint) {
  ButtonLevel l;
  Instance* place = l.button(kinds::obj_pone_diamante);
  // The offset 444, 450 belongs to a view of 889 by 500. Doubling the view to 1778 by 1000 doubles
  // it to 888, 900, while the view's corner stays at 1000, 200.
  EXPECT_DOUBLE_EQ(place->x, 1000 + 444);
  EXPECT_DOUBLE_EQ(place->y, 200 + 450);
  l.a.w().view.w = 1778;  // a zoomed view moves the touch area away from the picture
  l.a.w().view.h = 1000;
  l.a.frames(1);
  EXPECT_DOUBLE_EQ(place->x, 1000 + 888);
  EXPECT_DOUBLE_EQ(place->y, 200 + 900);
}

TEST(Practice, EitherButtonReleasedOverThePlaceButtonAsksForACheckpoint) {
  for (Button which : {Button::Left, Button::Right}) {
    ButtonLevel l;
    Instance* place = l.button(kinds::obj_pone_diamante);
    l.click(place, which);
    // The request went to alarm 2, which the player has run by now: one checkpoint.
    EXPECT_EQ(l.a.g().run.savereal, 1) << static_cast<int>(which);
    EXPECT_EQ(l.a.count(kinds::O_DIAMANTE), 1);
  }
}

TEST(Practice, TheRemoveButtonAsksThePlayerAndTheDeathObject) {
  ButtonLevel l;
  Instance* remove = l.button(kinds::obj_quita_diamante);
  Instance* death = l.a.w().create(kinds::obj_muerte, 1200, 400);
  l.a.w().activate_all();  // keep the body awake for this check
  l.press(remove, Button::Left, true);
  l.a.frames(1);
  l.press(remove, Button::Left, false);
  // Both alarms are cleared after the release is queued, so the 1 read below can only have been
  // set in the single frame that follows. A further frame would count them down.
  l.body->alarm[ObjPlayer::kAlarmRemoveCheckpoint] = -1;
  death->alarm[3] = -1;
  l.a.w().run_frame();
  EXPECT_EQ(l.body->alarm[ObjPlayer::kAlarmRemoveCheckpoint], 1);
  EXPECT_EQ(death->alarm[3], 1);
}

TEST(Practice, ButtonsBounceInThePauseSizeSet) {
  ButtonLevel l;
  auto* place = dynamic_cast<ObjCheckpointButton*>(l.button(kinds::obj_pone_diamante));
  l.press(place, Button::Left, true);
  std::vector<double> held;
  for (int f = 0; f < 8; ++f) {
    l.a.frames(1);
    held.push_back(place->image_xscale);
  }
  // Grows by 0.02 to 0.58, shrinks to 0.52, then steps back up to 0.54, where it rests for as long
  // as the button is held.
  const double expected[] = {0.52, 0.54, 0.56, 0.58, 0.56, 0.54, 0.52, 0.54};
  for (int f = 0; f < 8; ++f) EXPECT_NEAR(held[f], expected[f], 1e-9) << f;
  l.press(place, Button::Left, false);
  l.a.frames(1);
  EXPECT_EQ(place->paso, 4);
  // From 0.54 it grows to 0.58, spends one frame changing to state 0 and shrinks to 0.5: seven
  // frames at most, so ten are enough.
  l.a.frames(10);
  EXPECT_NEAR(place->image_xscale, 0.5, 1e-9);
  EXPECT_EQ(place->image_yscale, place->image_xscale);
}

TEST(Practice, OnWindowsTheButtonsShowNothingAndCannotBeTouched) {
  ButtonLevel l(OsKind::Windows);
  Instance* place = l.button(kinds::obj_pone_diamante);
  EXPECT_EQ(place->image_xscale, 0);
  l.click(place, Button::Left);
  EXPECT_EQ(l.a.g().run.savereal, 0);
}

TEST(Practice, BounceTable) {
  // One row is one call. State 0 shrinks to 0.5 and stays, 1 grows to 0.58, 2 shrinks to 0.52, 3
  // rests at 0.54, and 4 grows to 0.58 before returning to 0. Going from 1 to 2 or from 2 to 3
  // also moves the scale in that call; going from 4 to 0 leaves it alone.
  struct Step {
    int paso_before;
    double scale_before;
    int paso_after;
    double scale_after;
  } steps[] = {
      {0, 0.56, 0, 0.54}, {0, 0.5, 0, 0.5},   {1, 0.56, 1, 0.58}, {1, 0.58, 2, 0.56}, {2, 0.54, 2, 0.52},
      {2, 0.52, 3, 0.54}, {3, 0.54, 3, 0.54}, {4, 0.56, 4, 0.58}, {4, 0.58, 0, 0.58},
  };
  LevelApp a;
  a.start("");
  Instance* b = a.w().create(kinds::O_DIAMANTE, 0, 0);
  for (const Step& s : steps) {
    // A copy, because bounce_step advances the state it is given.
    int paso = s.paso_before;
    b->image_xscale = s.scale_before;
    bounce_step(*b, paso, kPauseBounce);
    EXPECT_EQ(paso, s.paso_after) << s.paso_before << " " << s.scale_before;
    EXPECT_NEAR(b->image_xscale, s.scale_after, 1e-9) << s.paso_before << " " << s.scale_before;
  }
}

}  // namespace
}  // namespace isles
