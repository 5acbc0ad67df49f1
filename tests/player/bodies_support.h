#pragma once
// The mode bodies' tests: a body made in one of the rooms of tests/fixtures/player/bodies/
// the way a mode portal makes it (created at a place, with `playing` set), put to rest on a
// floor or under a ceiling by its mask, and the presses of either button.
#include <string>

#include <gtest/gtest.h>

#include "platform/collision.h"
#include "player/harness.h"
#include "player/modes.h"
#include "player/player.h"

namespace isles::player_test {

// Floor top and ceiling bottom of the fixture rooms.
inline constexpr double kFloorTop = 600;
inline constexpr double kCeilingBottom = 150;

// Enters the fixture room and makes the body there.
inline ObjPlayer* enter_with_body(Harness& h, const std::string& room, int body_kind, double x, double y) {
  h.w().start(h.add_fixture("bodies/" + room));
  Instance* made = h.w().create(body_kind, x, y);
  if (const ModeRow* row = mode_by_body(body_kind)) h.g().run.playing = row->playing;
  auto* body = dynamic_cast<ObjPlayer*>(made);
  EXPECT_NE(body, nullptr) << body_kind;
  return body;
}

// Moves the body so that its mask's bottom lies on `floor_top` (or its top on a ceiling).
inline void stand_on(Harness& h, Instance& body, double floor_top = kFloorTop) {
  Aabb box;
  if (h.w().box_of(body, box)) body.y += floor_top - box.bottom;
}
inline void hang_under(Harness& h, Instance& body, double ceiling_bottom = kCeilingBottom) {
  Aabb box;
  if (h.w().box_of(body, box)) body.y += ceiling_bottom - box.top;
}

// The second button (a right click), which every body takes as well as the first.
inline void hold_second(Harness& h) { h.w().input().button_down(0, Button::Right, 400, 250); }
inline void let_go_second(Harness& h) { h.w().input().button_up(0, Button::Right, 400, 250); }
// A press and a release of the first button within one frame.
inline void tap_within_frame(Harness& h) {
  h.w().input().button_down(0, Button::Left, 400, 250);
  h.w().input().button_up(0, Button::Left, 400, 250);
}

// The vertical distance the body moves in one more frame.
inline double next_frame_dy(Harness& h, const Instance& body) {
  double before = body.y;
  h.run();
  return body.y - before;
}

}  // namespace isles::player_test
