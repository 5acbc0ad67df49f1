// The player's icon for all twelve modes, read from the calls the drawing makes: which
// pictures, in which order, with which frame, place, scales, angle and tint. Bodies that
// have no class of their own yet get their fields set directly.
#include "player/icon.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "player/harness.h"

namespace isles {
namespace {

using player_test::Harness;
using player_test::Options;
using player_test::SpriteCall;

// Draws the player's icon once per check and compares the recorded picture calls with hand-worked
// values. The fixture opens an empty room, gives each of the four colours and twelve icon slots a
// value of its own, and swaps the game's pictures for tiny ones. A test then creates a body, sets
// fields on it or on the shared run globals, and calls the drawing directly, without running a
// frame. Since the mode lives in those globals and not in the body, the body created last decides
// which mode is drawn.
constexpr Colour kC1 = 0x0000FF, kC2 = 0x00FF00, kC3 = 0xFF0000, kC4 = 0x00FFFF;

// Tiny pictures under the real names, with enough frames that every icon slot shows.
void add_picture(SpriteBank& bank, const std::string& name, int frames, int size) {
  Sprite s;
  s.name = name;
  s.width = s.height = size;
  // The origin is the centre, so a 42 pixel picture reaches 21 pixels below its instance's
  // position; the leon's ground test depends on that.
  s.xorigin = s.yorigin = size / 2.0;
  s.frames.assign(frames, Image(size, size));
  bank.add(std::move(s));
}

void icon_pictures(SpriteBank& bank) {
  for (const char* base : {"spr_cubo", "spr_cubo_nave", "spr_nave", "spr_ball", "spr_ufo", "spr_wave", "spr_swing",
                           "spr_jetpack", "spr_voider"})
    for (int layer = 1; layer <= 4; ++layer)
      add_picture(bank, std::string(base) + "_c" + std::to_string(layer), 40, 2);
  // These names carry no layer suffix: their modes draw one whole picture. Plain spr_cubo is the
  // moush's rider, separate from the four spr_cubo layers above.
  for (const char* name : {"spr_cubo", "spr_robot", "spr_robot_b", "spr_spider", "spr_moush"})
    add_picture(bank, name, 40, 2);
  add_picture(bank, "spr_leon", 8, 42);  // its mask is the leon's ground test
  Sprite floor;
  floor.name = "S_BLOQUE_01";
  floor.width = floor.height = 50;
  floor.frames.assign(1, Image(50, 50));
  bank.add(std::move(floor));
}

// The spider body as the icon sees it: a body with a `spider` flag.
class TestSpider final : public Behaviour<TestSpider, ObjPlayer> {
 public:
  // TestSpider is local to this file, so the drawing cannot name the class; the flag is published
  // under the name "spider" in fields(), after the parent's own fields.
  int spider = 0;
  void fields(FieldVisitor& v) override {
    ObjPlayer::fields(v);
    v.field("spider", spider);
  }
};

class IconTest : public ::testing::Test {
 protected:
  static Options options() {
    Options o;
    o.record_drawing = true;
    o.extra = [](KindRegistry& k) { k.set_behaviour<TestSpider>(kinds::obj_spider); };
    o.pictures = icon_pictures;
    return o;
  }

  // Globals are set after the room starts, so nothing that happens during the start can overwrite
  // them. The room holds no blocks, which leaves a new body in the air until a test adds ground.
  IconTest() : h(options()) {
    h.start("size 4000 4000\n");
    Globals& g = h.g();
    g.run.color1 = kC1;
    g.run.color2 = kC2;
    g.run.color3 = kC3;
    g.run.color4 = kC4;
    // Slot n holds frame n + 20, so a frame number tells which slot was read: 21 is slot 1, 30 is
    // slot 10. The highest, 32, stays below the 40 frames of the pictures.
    for (int slot = 1; slot <= 12; ++slot) g.profile.iconcube[slot] = slot + 20;
    g.run.angleplay = 30;
  }

  // A body of `kind` in the air at (1000, 1000) with mode `playing`.
  ObjPlayer* body(int kind, int playing, double size = 1) {
    // The kind must be one whose behaviour derives from ObjPlayer, because the cast result is used
    // at once. Gravity 270 is the upright side.
    auto* b = dynamic_cast<ObjPlayer*>(h.w().create(kind, 1000, 1000));
    b->image_xscale = b->image_yscale = size;
    b->gravity_direction = 270;
    h.g().run.playing = playing;
    return b;
  }

  std::vector<SpriteCall> draw() {
    // Clearing first makes the result hold this draw's calls alone, so a test can draw, change a
    // field and draw again.
    h.recorder->sprites.clear();
    draw_player_icon(h.w());
    return h.recorder->sprites;
  }

  static std::vector<std::string> names(const std::vector<SpriteCall>& calls) {
    std::vector<std::string> out;
    for (const SpriteCall& c : calls) out.push_back(c.sprite);
    return out;
  }

  static std::vector<std::string> layers(const std::string& base) {
    // Back to front: layer 4 lies at the bottom and layer 3 on top. Index 0 of a layered body is
    // therefore its _c4 picture.
    return {base + "_c4", base + "_c2", base + "_c1", base + "_c3"};
  }

  Harness h;
};

TEST_F(IconTest, TheCubeIsItsFourLayersInTheDisplayedColours) {
  body(kinds::obj_cubo, 0);
  auto calls = draw();
  ASSERT_EQ(names(calls), layers("spr_cubo"));
  const Colour tints[] = {kC4, kC2, kC1, kC3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(calls[i].tint, tints[i]);
    EXPECT_EQ(calls[i].frame, 21);  // slot 1
    EXPECT_DOUBLE_EQ(calls[i].x, 1000);
    EXPECT_DOUBLE_EQ(calls[i].xscale, 0.25);
    EXPECT_DOUBLE_EQ(calls[i].yscale, 0.25);
    EXPECT_DOUBLE_EQ(calls[i].angle, 30);
    EXPECT_DOUBLE_EQ(calls[i].alpha, 1);
  }
}

TEST_F(IconTest, RunningLeftMirrorsEveryPicture) {
  body(kinds::obj_cubo, 0, 2);
  // Direction changes the sign of the horizontal scale alone: size 2 gives 0.25 * 2 = 0.5, drawn
  // as -0.5 across and 0.5 down.
  h.g().run.directions = -1;
  for (const SpriteCall& c : draw()) {
    EXPECT_DOUBLE_EQ(c.xscale, -0.5);
    EXPECT_DOUBLE_EQ(c.yscale, 0.5);
  }
}

TEST_F(IconTest, NothingWithoutABodyInDualPlayOrForAnUnknownCode) {
  EXPECT_TRUE(draw().empty());
  body(kinds::obj_cubo, 0);
  h.g().run.duales = 1;
  EXPECT_TRUE(draw().empty());
  // Dual play is switched off again so that the next empty result comes from the mode code; 7
  // belongs to no row of the mode table.
  h.g().run.duales = 0;
  h.g().run.playing = 7;
  EXPECT_TRUE(draw().empty());
  h.g().run.playing = 30;  // the robot's row, but no robot body
  EXPECT_TRUE(draw().empty());
}

TEST_F(IconTest, SimpleLayeredModesUseTheirSlotAndScale) {
  struct Case {
    int kind, playing;
    const char* base;
    int frame;
    double k;
  };
  // Expected frames follow from the slots: ball slot 3, wave slot 5, swing slot 8, ufo slot 4,
  // each plus 20. At size 1.5 the ball's scale is 0.3 * 1.5 = 0.45.
  for (Case c : {Case{kinds::obj_ball, 15, "spr_ball", 23, 0.3}, Case{kinds::obj_wave, 25, "spr_wave", 25, 0.25},
                 Case{kinds::obj_swing, 35, "spr_swing", 28, 0.25}, Case{kinds::obj_ufo, 20, "spr_ufo", 24, 0.25}}) {
    ObjPlayer* b = body(c.kind, c.playing, 1.5);
    auto calls = draw();
    ASSERT_EQ(names(calls), layers(c.base)) << c.base;
    EXPECT_EQ(calls[0].frame, c.frame) << c.base;
    EXPECT_DOUBLE_EQ(calls[0].yscale, c.k * 1.5) << c.base;
    // The body goes before the next case creates its own, so that a single body exists at each
    // draw.
    h.w().destroy(*b);
  }
}

TEST_F(IconTest, TheShipInterleavesByDirectionAndSitsBehindAndBelow) {
  body(kinds::obj_nave, 5, 2);
  auto right = draw();
  // Facing right, the ship's bottom layer slips in between the rider's bottom layer and the rest
  // of the rider; facing left, the whole rider is drawn before the whole ship.
  std::vector<std::string> want_right = {"spr_cubo_nave_c4", "spr_nave_c4", "spr_cubo_nave_c2", "spr_cubo_nave_c1",
                                         "spr_cubo_nave_c3", "spr_nave_c2", "spr_nave_c1",      "spr_nave_c3"};
  ASSERT_EQ(names(right), want_right);
  EXPECT_DOUBLE_EQ(right[0].x, 1000 - 16);  // 16 pixels at every size
  EXPECT_DOUBLE_EQ(right[0].y, 1000 + 18);  // 9 times the size
  EXPECT_EQ(right[0].frame, 21);            // rider: slot 1
  EXPECT_EQ(right[1].frame, 22);            // ship: slot 2
  EXPECT_DOUBLE_EQ(right[1].xscale, 0.56);

  h.g().run.directions = -1;
  auto left = draw();
  std::vector<std::string> want_left = {"spr_cubo_nave_c4", "spr_cubo_nave_c2", "spr_cubo_nave_c1",
                                        "spr_cubo_nave_c3", "spr_nave_c4",      "spr_nave_c2",
                                        "spr_nave_c1",      "spr_nave_c3"};
  ASSERT_EQ(names(left), want_left);
  EXPECT_DOUBLE_EQ(left[0].x, 1000 + 16);
  EXPECT_DOUBLE_EQ(left[0].xscale, -0.56);
}

// Rule A (ship, ufo, leon): upright when either side is 270, else flipped when either is 90.
TEST_F(IconTest, GravityRuleAFlipsByGravityOrDashSide) {
  struct Case {
    double gravity, gravitydash;
    int side;  // +1 upright, -1 flipped, 0 nothing
  };
  for (Case c :
       {Case{270, 0, 1}, Case{90, 0, -1}, Case{0, 270, 1}, Case{0, 90, -1}, Case{90, 270, 1}, Case{0, 0, 0}}) {
    ObjPlayer* ship = body(kinds::obj_nave, 5);
    ship->gravity_direction = c.gravity;
    ship->gravitydash = c.gravitydash;
    auto calls = draw();
    if (c.side == 0) {
      EXPECT_TRUE(calls.empty());
    } else {
      ASSERT_EQ(calls.size(), 8u);
      // The first call is the rider's. Its offset changes sign together with its scale, so it sits
      // at y 1009 upright and 991 flipped.
      EXPECT_DOUBLE_EQ(calls[0].y, 1000 + 9 * c.side) << c.gravity << " " << c.gravitydash;
      EXPECT_DOUBLE_EQ(calls[0].yscale, 0.28 * c.side) << c.gravity << " " << c.gravitydash;
    }
    h.w().destroy(*ship);
  }
}

TEST_F(IconTest, TheRobotTurnsThreeTimesAsFastDuringADash) {
  ObjPlayer* robot = body(kinds::obj_robot, 30);
  robot->sprite_index = h.w().sprites().find("spr_robot_b");
  robot->image_index = 1;
  auto calls = draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].sprite, "spr_robot_b");
  EXPECT_EQ(calls[0].frame, 1);
  EXPECT_EQ(calls[0].tint, kC1);
  EXPECT_DOUBLE_EQ(calls[0].angle, 30);
  // A dash is gravity 0 with the side kept in gravitydash. The angle becomes 3 * 30 = 90, and side
  // 90 flips the vertical scale.
  robot->gravity_direction = 0;
  robot->gravitydash = 90;
  calls = draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_DOUBLE_EQ(calls[0].angle, 90);
  EXPECT_DOUBLE_EQ(calls[0].yscale, -0.25);
}

TEST_F(IconTest, TheSpiderIsHiddenWhileItCrossesAndCarriesItsSideInItsScale) {
  auto* spider = static_cast<TestSpider*>(body(kinds::obj_spider, 33));
  spider->sprite_index = h.w().sprites().find("spr_spider");
  // Gravity is still 270 here, so the negative result can come only from image_yscale: -1 * 0.25.
  // A spider's side is not read from its gravity.
  spider->image_yscale = -1;
  auto calls = draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_DOUBLE_EQ(calls[0].yscale, -0.25);
  EXPECT_EQ(calls[0].tint, kC1);
  spider->spider = 1;
  EXPECT_TRUE(draw().empty());
}

TEST_F(IconTest, TheVoiderShowsItsAnimationFrame) {
  ObjPlayer* voider = body(kinds::obj_voider, 45);
  // The fraction is cut off, not rounded: 1.6 shows frame 1. As with the spider, the flip comes
  // from image_yscale while gravity stays 270.
  voider->image_index = 1.6;
  voider->image_yscale = -1;
  auto calls = draw();
  ASSERT_EQ(names(calls), layers("spr_voider"));
  EXPECT_EQ(calls[0].frame, 1);
  EXPECT_DOUBLE_EQ(calls[0].yscale, -0.3);
  EXPECT_DOUBLE_EQ(calls[0].xscale, 0.3);
}

// Rule C: both sides are tested on their own; a flipped rider keeps its offset.
TEST_F(IconTest, TheJetpackCanShowBothSides) {
  ObjPlayer* jet = body(kinds::obj_jetpack, 40, 2);
  // Gravity is 270 from body() and the dash side is 90, so both tests match: four jetpack layers
  // and four rider layers for each side, 16 calls. Calls 0 to 7 are upright, 8 to 15 flipped.
  jet->gravitydash = 90;
  auto calls = draw();
  ASSERT_EQ(calls.size(), 16u);
  std::vector<std::string> one_side = layers("spr_jetpack");
  for (const std::string& s : layers("spr_cubo")) one_side.push_back(s);
  std::vector<std::string> both = one_side;
  both.insert(both.end(), one_side.begin(), one_side.end());
  EXPECT_EQ(names(calls), both);
  EXPECT_EQ(calls[0].frame, 30);  // slot 10
  EXPECT_DOUBLE_EQ(calls[4].y, 1002);
  EXPECT_DOUBLE_EQ(calls[4].yscale, 0.44);
  EXPECT_DOUBLE_EQ(calls[8].yscale, -0.5);
  // The flipped rider stays at 1002 instead of moving to 998, unlike the ship's rider, whose
  // offset turns over with it.
  EXPECT_DOUBLE_EQ(calls[12].y, 1002);
  EXPECT_DOUBLE_EQ(calls[12].yscale, -0.44);
}

TEST_F(IconTest, TheLeonLeapsInTheAirAndWalksAtItsSpeedOnTheGround) {
  ObjPlayer* leon = body(kinds::obj_leon, 50);
  leon->sprite_index = h.w().sprites().find("spr_leon");
  leon->image_index = 3;
  leon->hspeed = 12;
  auto air = draw();
  ASSERT_EQ(air.size(), 5u);
  // The four rider layers come first and the leon last, at index 4. The riders' angle varies, so
  // the test checks its range and that it is a whole number rather than one exact value.
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(air[i].x, 1013);
    EXPECT_DOUBLE_EQ(air[i].y, 1000 - 16);
    EXPECT_GE(air[i].angle, -3);
    EXPECT_LE(air[i].angle, 3);
    EXPECT_DOUBLE_EQ(air[i].angle, static_cast<int>(air[i].angle));
  }
  EXPECT_EQ(air[4].sprite, "spr_leon");
  // In the air the body's own image_index of 3 is ignored for the leap frame 6, and the drawing
  // itself sets image_speed to 0.
  EXPECT_EQ(air[4].frame, 6);
  EXPECT_DOUBLE_EQ(air[4].y, 1008);
  EXPECT_DOUBLE_EQ(leon->image_speed, 0);

  h.w().create(kinds::obj_piso_01, 950, 1021);  // ground 21 pixels below the centre
  auto ground = draw();
  // With ground touching the mask's lower edge at 1000 + 21, the body's own frame shows again and
  // the animation runs at hspeed / 30, here 0.4.
  EXPECT_EQ(ground[4].frame, 3);
  EXPECT_DOUBLE_EQ(leon->image_speed, 12.0 / 30);
}

TEST_F(IconTest, TheMoushKeepsItsOwnColoursAndItsRiderFollowsTheTexturePack) {
  body(kinds::obj_moush, 52);
  h.g().profile.texturepack = 12;
  auto calls = draw();
  ASSERT_EQ(names(calls), (std::vector<std::string>{"spr_moush", "spr_cubo"}));
  EXPECT_EQ(calls[0].tint, kWhite);
  EXPECT_DOUBLE_EQ(calls[0].angle, 30);
  EXPECT_EQ(calls[1].tint, kWhite);
  // The rider's frame is the texture pack number less one, 12 giving 11, and not an icon slot,
  // which would give 21 or more. The rider also stays level while the moush turns by 30.
  EXPECT_EQ(calls[1].frame, 11);
  EXPECT_DOUBLE_EQ(calls[1].angle, 0);
  EXPECT_DOUBLE_EQ(calls[1].xscale, 0.15);
}

TEST_F(IconTest, AWhiteFlashWhitensEveryLayer) {
  body(kinds::obj_cubo, 0);
  Globals& g = h.g();
  g.run.color1 = g.run.color2 = g.run.color3 = g.run.color4 = kWhite;
  for (const SpriteCall& c : draw()) EXPECT_EQ(c.tint, kWhite);
}

}  // namespace
}  // namespace isles
