// Reals from outside (room files, input scripts, far-off positions) that do not fit the whole
// numbers they become: refused with a message naming the line, or held within range, never
// converted out of range (which the sanitizer build reports).
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/checked_cast.h"
#include "platform/fields.h"
#include "platform/room.h"
#include "sim/input_script.h"
#include "support/recording_canvas.h"
#include "support/test_world.h"

namespace isles {
namespace {

using testing::add_square_sprite;
using testing::TestWorld;

// Powers of two are exact as doubles. The largest std::int64_t and std::uint64_t lie one below
// these and are not: converted to double, they round up to these values.
constexpr double kTwo63 = 9223372036854775808.0;
constexpr double kTwo64 = 18446744073709551616.0;

// The fraction is cut towards zero before the range is judged: 2147483647.9 still fits an int,
// 2147483648.0 does not. Where checked_int answers nullopt, saturating_int gives the nearer end of
// the range, or 0 for NaN.
TEST(CheckedCast, WholeNumbersWithinRangeAndNothingElse) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double v;
    std::optional<int> as_int;
    int saturated;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, 0},                           {-0.0, 0, 0},
      {2.9, 2, 2},                         {-2.9, -2, -2},
      {2147483647.0, 2147483647, 2147483647},
      {2147483647.9, 2147483647, 2147483647},
      {2147483648.0, std::nullopt, 2147483647},
      {-2147483648.0, -2147483648, -2147483648},
      {-2147483648.9, -2147483648, -2147483648},
      {-2147483649.0, std::nullopt, -2147483648},
      {1e300, std::nullopt, 2147483647},   {-1e300, std::nullopt, -2147483648},
      {inf, std::nullopt, 2147483647},     {-inf, std::nullopt, -2147483648},
      {nan, std::nullopt, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(checked_int<int>(c.v), c.as_int) << c.v;
    EXPECT_EQ(saturating_int<int>(c.v), c.saturated) << c.v;
  }
  EXPECT_EQ(checked_int<std::uint64_t>(kTwo64), std::nullopt);
  // Doubles just under 2^64 lie 2048 apart, so the largest that fits is 2^64 - 2048.
  EXPECT_EQ(checked_int<std::uint64_t>(std::nextafter(kTwo64, 0)), std::uint64_t{18446744073709549568u});
  EXPECT_EQ(checked_int<std::uint64_t>(-1), std::nullopt);
  // -0.5 is cut to 0 and so fits an unsigned type, though -1 does not.
  EXPECT_EQ(checked_int<std::uint64_t>(-0.5), std::uint64_t{0});
  EXPECT_EQ(checked_int<std::int64_t>(kTwo63), std::nullopt);
  // -2^63 is itself the minimum and fits, while +2^63 is one past the maximum.
  EXPECT_EQ(checked_int<std::int64_t>(-kTwo63), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(saturating_int<std::uint64_t>(1e300), std::numeric_limits<std::uint64_t>::max());
}

TEST(OutsideNumbers, RoomValuesBeyondAnIntegerAreRefusedWithTheirLine) {
  struct Case {
    const char* line;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {"speed 1e300", "rm:2: speed 1e300 is out of range"},
      {"speed -3e9", "rm:2: speed -3e9 is out of range"},
      {"colour 1e300", "rm:2: colour 1e300 is out of range"},
      {"background 0 blend=-1e20", "rm:2: blend -1e20 is out of range"},
      {"speed 30", ""},
      {"colour -1", ""},
      {"background 0 blend=255", ""},
  };
  for (const Case& c : cases) {
    RoomParseResult r = parse_room(std::string("size 10 10\n") + c.line + "\n", "rm");
    // A refused value costs a warning, not the room, which the checks below dereference.
    ASSERT_TRUE(r.room) << c.line;
    if (*c.message) {
      ASSERT_EQ(r.warnings.size(), 1u) << c.line;
      EXPECT_EQ(r.warnings[0], c.message);
    } else {
      // The streamed text is evaluated only when the check fails, so warnings[0] is not read from
      // an empty list.
      EXPECT_TRUE(r.warnings.empty()) << c.line << ": " << r.warnings[0];
    }
    // A refused value leaves the default.
    EXPECT_TRUE(r.room->speed == 60 || r.room->speed == 30) << c.line;
  }
  // -1 is accepted as a colour and comes out as its low 24 bits, all ones.
  EXPECT_EQ(parse_room("colour -1\n", "rm").room->colour, 0xFFFFFF);
}

// Fields round to the nearest whole number, halves away from zero, where checked_int cuts the
// fraction: 2.5 gives 3 here.
TEST(OutsideNumbers, WholeNumberFieldsFromRoomsAreHeldWithinRange) {
  struct Case {
    double value;
    int field;
  };
  const Case cases[] = {{2.5, 3}, {-2.5, -3}, {1e300, 2147483647}, {-1e300, -2147483648}, {3e9, 2147483647}};
  for (const Case& c : cases) {
    // No case expects 0, so a field left unwritten fails.
    int field = 0;
    const Value value{c.value};
    FieldAssigner set("alarm", value);
    set.field("alarm", field);
    EXPECT_EQ(field, c.field) << c.value;
  }
}

TEST(OutsideNumbers, ScriptFramesAndHoldsBeyondTheLastFrameAreRefused) {
  struct Case {
    const char* line;
    std::size_t events;
    const char* error;  // empty: accepted
  };
  // An accepted line makes a press and a release, so the release frame must fit too. Frame 2^64 -
  // 2048 is accepted for a key, but a hold of 4096 from there would end at 2^64 + 2048, so the
  // line yields neither event.
  const Case cases[] = {
      {"18446744073709551616 key Z", 0, "line 1: frame 18446744073709551616 is out of range"},
      {"1e300 move window 1 1", 0, "line 1: frame 1e300 is out of range"},
      {"5 hold 1e300 left window 1 1", 0, "line 1: hold 1e300 ends beyond the last frame"},
      {"18446744073709549568 hold 4096 left window 1 1", 0, "line 1: hold 4096 ends beyond the last frame"},
      {"18446744073709549568 key Z", 2, ""},
      {"5 hold 10 left window 1 1", 2, ""},
  };
  for (const Case& c : cases) {
    InputScript s = parse_input_script(c.line);
    EXPECT_EQ(s.events.size(), c.events) << c.line;
    if (*c.error) {
      ASSERT_EQ(s.errors.size(), 1u) << c.line;
      EXPECT_EQ(s.errors[0], c.error);
    } else {
      EXPECT_TRUE(s.errors.empty()) << c.line;
      ASSERT_EQ(s.events.size(), 2u);
      EXPECT_GT(s.events[1].frame, s.events[0].frame) << "the release comes after the press";
    }
  }
}

void define_block(KindRegistry& k, SpriteBank& s) {
  add_square_sprite(s, "sq", 10, false);
  k.define(1, "block", -1, "sq", 0, true, true);
}

TEST(OutsideNumbers, InstancesFarOffAHugeRoomAreStillFound) {
  // At 1e300 a 10-pixel box has no area left to overlap; it must only not go wrong.
  for (double far : {3e9, -3e9, 1e12, -1e15, 1e300, -1e300}) {
    TestWorld t(define_block);
    // std::to_string writes fixed notation, so 1e300 reaches the room parser as some three hundred
    // digits without an exponent.
    const std::string x = std::to_string(far);
    const int room = t.add_room("size 1e300 600\ninst block " + x + " " + x + "\ninst block 5 5\n");
    t.world->start(room);
    t.world->run_frame();
    // At 1e15 doubles are 0.125 apart, so far - 1 and far + 11 are exact; at 1e300 both round back
    // to far and the query itself is empty.
    if (std::fabs(far) < 1e100) {
      EXPECT_NE(t.world->collision_rectangle(far - 1, far - 1, far + 11, far + 11, 1, nullptr), nullptr) << far;
    }
    // The block at 5,5 must still be found, whatever the far one and the room's width do to the
    // lookup.
    EXPECT_NE(t.world->collision_rectangle(0, 0, 20, 20, 1, nullptr), nullptr) << far;
  }
}

TEST(OutsideNumbers, HugeAnimationPositionsWrapLikeSmallOnes) {
  TestWorld t;
  Sprite four;
  four.name = "four";
  four.width = four.height = 4;
  four.frames.resize(4, Image(4, 4));
  const int sprite = t.sprites.add(std::move(four));
  testing::RecordingCanvas canvas;
  // This world borrows the registries of t by pointer but draws to the recording canvas, so t and
  // canvas are declared first and outlive it.
  World w(Services{.kinds = &t.kinds,
                   .sprites = &t.sprites,
                   .sounds = &t.sounds,
                   .fonts = &t.fonts,
                   .audio = t.audio.get(),
                   .system = &t.system,
                   .canvas = &canvas,
                   .rooms = &t.rooms,
                   .save_dir = {}});
  struct Case {
    double position;
    int frame;
  };
  // With four frames the position wraps modulo 4: 5.5 counts as 5 and gives 1, -1 gives 3, and
  // 2^40 + 3 gives 3 while its negative gives 1. Doubles near 1e17 are multiples of 16, so that
  // case lands on 0. Infinity and NaN have no remainder and must draw frame 0.
  const Case cases[] = {{5.5, 1},
                        {-1, 3},
                        {1099511627779.0, 3},
                        {-1099511627779.0, 1},
                        {1e300, 0},
                        {1e17 + 8, 0},
                        {std::numeric_limits<double>::infinity(), 0},
                        {std::nan(""), 0}};
  for (const Case& c : cases) {
    canvas.sprites.clear();
    w.draw_sprite(sprite, c.position, 0, 0);
    ASSERT_EQ(canvas.sprites.size(), 1u);
    EXPECT_EQ(canvas.sprites[0].frame, c.frame) << c.position;
  }
}

}  // namespace
}  // namespace isles
