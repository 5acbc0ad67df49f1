// The garage: its entry, the mode tabs, the preview and the totals, the colour swatches and
// their pages, the icon buttons, the shop button and the selection mark, played through the
// room as placed, with the saves read back from "data.ini".
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "garage/colours.h"
#include "garage/garage_harness.h"
#include "garage/tabs.h"
#include "support/files.h"

namespace isles::garage_test {
namespace {

// Keeps drawing order and repeats, so one comparison of the result checks which pictures were
// drawn, how many and in what sequence.
std::vector<std::string> names(const std::vector<SpriteCall>& calls) {
  std::vector<std::string> out;
  for (const SpriteCall& c : calls) out.push_back(c.sprite);
  return out;
}

// The layered pictures the frame drew, in drawing order.
std::vector<SpriteCall> layers(Garage& g) {
  std::vector<SpriteCall> out;
  // The test looks at the two characters before the last one, so "spr_nave_c4" and "spr_nave_c1"
  // both pass whatever their digit, while names such as "spr_stars" and "signo_xd" are left out.
  // The size check keeps the subtraction from wrapping on names shorter than the suffix.
  for (const SpriteCall& c : g.recorder->sprites)
    if (c.sprite.size() > 3 && c.sprite.compare(c.sprite.size() - 3, 2, "_c") == 0) out.push_back(c);
  return out;
}

// Plain Game is used because Garage enters the room in its constructor, before a test could touch
// the session. Here the session holds another tab and page 3 beforehand, so the expected values
// can only come from the entry itself.
TEST(GarageEntry, EveryVisitStartsOnTheCubeTabAndPageOne) {
  Game game;
  SessionState& s = game.g().session;
  s.cube = 0;
  s.nave = 1;
  s.colorpage = 3;
  game.start("rm_icons");
  game.run(1);
  EXPECT_EQ(active_tab(s), kTabCube);
  EXPECT_EQ(s.nave, 0);
  EXPECT_EQ(s.colorpage, 1);
  EXPECT_EQ(placed_at(game, kinds::obj_selectplayer, tab_x(1), kTabY)->image_index, 1);  // selected frame
  EXPECT_EQ(placed_at(game, kinds::obj_selectplayer, tab_x(2), kTabY)->image_index, 2);
  EXPECT_EQ(game.recorder->sprites_named("spr_cubo_c1").size(), 1u);
}

TEST(GarageRoom, PlacesEveryControlOnceWithItsOwnNumber) {
  Garage g;
  World& w = g.w();
  // The totals work together with the searches below: 12 tabs, with each of the numbers 1 to 12
  // found, leave no room for a duplicate or a stray number.
  EXPECT_EQ(w.count(kinds::obj_selectplayer), 12);
  EXPECT_EQ(w.count(kinds::obj_selecticon), 36);
  EXPECT_EQ(w.count(kinds::obj_selectcolor), 36);
  EXPECT_EQ(w.count(kinds::obj_bolitacolor), 4);
  for (int tab = 1; tab <= 12; ++tab) EXPECT_NE(g.find_by(kinds::obj_selectplayer, "mrd", tab), nullptr) << tab;
  for (int pos = 1; pos <= 36; ++pos) EXPECT_NE(g.find_by(kinds::obj_selecticon, "pos", pos), nullptr) << pos;
  // Three rows of twelve positions account for all 36 swatches. The lookup compares coordinates
  // exactly, so a swatch off by a fraction counts as absent.
  for (int c = 1; c <= 12; ++c)
    for (double y : {kRowFirst, kRowSecond, kRowFourth})
      EXPECT_NE(placed_at(g, kinds::obj_selectcolor, column_x(c), y), nullptr);
  EXPECT_EQ(w.count(kinds::obj_shop), 1);
  EXPECT_EQ(w.count(kinds::obj_bpagecolor), 1);
  EXPECT_EQ(w.count(kinds::obj_npagecolor), 1);
  EXPECT_EQ(w.count(kinds::obj_menu_principal), 1);
}

TEST(GarageTabs, ATabTakesEffectTwoFramesAfterItsRelease) {
  Garage g;
  // The click already spends the frame of the release, so the two single frames after it are the
  // wait being measured: unchanged after the first, switched after the second.
  g.click(tab_x(kTabUfo), kTabY);
  EXPECT_EQ(active_tab(g.g().session), kTabCube);
  g.run(1);
  EXPECT_EQ(active_tab(g.g().session), kTabCube);
  g.run(1);
  EXPECT_EQ(active_tab(g.g().session), kTabUfo);
  // The buttons' pictures are read one frame after the switch. A tab has separate frames for its
  // two states: the cube's goes from 1 when selected to 0 when not.
  g.run(1);
  EXPECT_EQ(placed_at(g, kinds::obj_selectplayer, tab_x(kTabUfo), kTabY)->image_index, 7);
  EXPECT_EQ(placed_at(g, kinds::obj_selectplayer, tab_x(kTabCube), kTabY)->image_index, 0);
  // The active tab again: it stays active.
  g.press(tab_x(kTabUfo), kTabY, 2);
  EXPECT_EQ(active_tab(g.g().session), kTabUfo);
}

TEST(GarageTabs, OfTwoTabsReleasedAFrameApartTheLaterCountdownWins) {
  Garage g;
  // The pointer is driven by hand so that the second press starts in the frame right after the
  // first release, while the first tab is still waiting out its two frames.
  g.pointer_down(tab_x(kTabBall), kTabY);
  g.run();
  g.pointer_up(tab_x(kTabBall), kTabY);
  g.run();
  g.pointer_down(tab_x(kTabWave), kTabY);
  g.run();
  g.pointer_up(tab_x(kTabWave), kTabY);
  // Three frames: one that sees the release, and the two that the tab waits.
  g.run(3);
  const SessionState& s = g.g().session;
  EXPECT_EQ(active_tab(s), kTabWave);
  int raised = 0;
  // Adding up the flags catches a ball flag left raised beside the wave's, which the active tab
  // alone might hide. The cast is there because tab_flag takes a mutable session; the flags are
  // only read.
  for (int tab = 1; tab <= kTabCount; ++tab) raised += *tab_flag(const_cast<SessionState&>(s), tab);
  EXPECT_EQ(raised, 1);
}

TEST(GarageTabs, ATabActsWhileTheScreenIsStillFadingIn) {
  Game game;
  // Garage would let 25 frames pass and the fade would be over, so this test enters the room
  // itself and clicks after two.
  game.start("rm_icons");
  game.run(2);
  game.click(tab_x(kTabShip), kTabY);
  game.run(2);
  EXPECT_EQ(active_tab(game.g().session), kTabShip);
}

// Each tab's preview: the pictures in drawing order, where and how large.
TEST(GaragePreview, EachTabDrawsItsModeWithTheLayerRuleAtItsAnchor) {
  struct Case {
    int tab;
    std::vector<std::string> pictures;
    double x, y, scale;
  };
  // The layer rule shared by the single-picture modes: c4 at the back, then c2, c1 and c3 on top.
  auto set = [](const char* base) {
    std::string b(base);
    return std::vector<std::string>{b + "_c4", b + "_c2", b + "_c1", b + "_c3"};
  };
  const Case cases[] = {
      {kTabCube, set("spr_cubo"), 960, 249, 0.85},  {kTabBall, set("spr_ball"), 960, 249, 0.85},
      {kTabUfo, set("spr_ufo"), 960, 250, 0.85},    {kTabWave, set("spr_wave"), 930, 254, 1.25},
      {kTabSwing, set("spr_swing"), 960, 252, 0.9}, {kTabVoider, set("spr_voider"), 960, 252, 0.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    Garage g;
    Profile& p = g.g().profile;
    // Four different colours, set after the room was entered, show both that each layer takes the
    // colour of its own number and that the preview picks up changes made during the visit.
    p.pcolor1 = 11, p.pcolor2 = 22, p.pcolor3 = 33, p.pcolor4 = 44;
    g.press(tab_x(c.tab), kTabY, 2);
    std::vector<SpriteCall> drawn = layers(g);
    EXPECT_EQ(names(drawn), c.pictures);
    const Colour tints[4] = {44, 22, 11, 33};
    // A wrong number of layers is reported above without stopping the test, so the loop is bounded
    // by both the calls drawn and the four tints.
    for (std::size_t i = 0; i < drawn.size() && i < 4; ++i) {
      EXPECT_EQ(drawn[i].tint, tints[i]);
      EXPECT_DOUBLE_EQ(drawn[i].x, c.x);
      EXPECT_DOUBLE_EQ(drawn[i].y, c.y);
      EXPECT_DOUBLE_EQ(drawn[i].xscale, c.scale);
      EXPECT_DOUBLE_EQ(drawn[i].yscale, c.scale);
      EXPECT_EQ(drawn[i].angle, 0);
      EXPECT_EQ(drawn[i].alpha, 1);
    }
  }
}

// (The other modes' pictures have one frame each, so their slots show only as frame 0.)
TEST(GaragePreview, EveryCubeItDrawsShowsTheChosenPicture) {
  Garage g;
  int* slot = g.g().profile.iconcube;
  // Slots 1 to 12 get 21 to 32, so a frame number tells which slot it was read from: 21 means slot
  // 1, anything from 22 to 32 another mode's slot.
  for (int i = 1; i <= 12; ++i) slot[i] = 20 + i;
  // The ship: its outline, the rider cube in slot 1's picture, then the rest of the ship.
  g.press(tab_x(kTabShip), kTabY, 2);
  std::vector<SpriteCall> ship = layers(g);
  ASSERT_EQ(names(ship), (std::vector<std::string>{"spr_nave_c4", "spr_cubo_c4", "spr_cubo_c2", "spr_cubo_c1",
                                                   "spr_cubo_c3", "spr_nave_c2", "spr_nave_c1", "spr_nave_c3"}));
  EXPECT_EQ(ship[1].frame, 21);
  // The ship is anchored at (900, 281), and its rider sits 70 to the right and 65 up, at (970,
  // 216).
  EXPECT_DOUBLE_EQ(ship[1].x, 900 + 70);
  EXPECT_DOUBLE_EQ(ship[1].y, 281 - 65);
  EXPECT_DOUBLE_EQ(ship[1].xscale, 0.55);
  EXPECT_DOUBLE_EQ(ship[0].xscale, 0.9);
  // The jetpack, then its cube at the same point.
  g.press(tab_x(kTabJetpack), kTabY, 2);
  std::vector<SpriteCall> jet = layers(g);
  // Calls 0 to 3 are the jetpack's layers and 4 to 7 the cube's, so the cube is drawn over the
  // whole pack rather than between its layers.
  ASSERT_EQ(jet.size(), 8u);
  EXPECT_EQ(jet[0].sprite, "spr_jetpack_c4");
  EXPECT_DOUBLE_EQ(jet[0].xscale, 0.8);
  EXPECT_EQ(jet[4].sprite, "spr_cubo_c4");
  EXPECT_EQ(jet[4].frame, 21);
  EXPECT_DOUBLE_EQ(jet[4].xscale, 0.7);
  EXPECT_DOUBLE_EQ(jet[4].x, 960);
  EXPECT_DOUBLE_EQ(jet[4].y, 253);
}

TEST(GaragePreview, TheModesWithoutAnIconShowThePlaceholderWhereThePreviewStoodLast) {
  for (int tab : {kTabRobot, kTabSpider, kTabLeon, kTabMoush}) {
    SCOPED_TRACE(tab);
    Garage g;
    // The ship tab comes first because its anchor, (900, 281), differs from the cube's (960, 249)
    // on entry. The placeholder appearing there proves that it reuses the last anchor and has none
    // of its own.
    g.press(tab_x(kTabShip), kTabY, 2);
    g.press(tab_x(tab), kTabY, 2);
    EXPECT_TRUE(layers(g).empty());
    std::vector<SpriteCall> sign = g.drawn("signo_xd");
    ASSERT_EQ(sign.size(), 1u);
    EXPECT_EQ(sign[0].x, 900);
    EXPECT_EQ(sign[0].y, 281);
    EXPECT_EQ(sign[0].xscale, 1);
    EXPECT_EQ(sign[0].tint, kWhite);
  }
}

TEST(GaragePreview, TheTotalsAreWholeNumbersBesideTheirPicturesDoubledOnAndroid) {
  for (OsKind os : {OsKind::Windows, OsKind::Android}) {
    Game game(startup_test::on(os));
    // 41.6 must show as 42, so the total is rounded and not cut off. The values are set before the
    // room starts, since the first frame is the one checked.
    game.g().profile.stars = 41.6;
    game.g().profile.orbes = 1250;
    game.start("rm_icons");
    game.run(1);
    std::vector<testing::TextCall> stars = game.recorder->texts_saying("42");
    std::vector<testing::TextCall> orbs = game.recorder->texts_saying("1250");
    ASSERT_EQ(stars.size(), 31u);  // 30 outline copies and the text
    ASSERT_EQ(orbs.size(), 31u);
    // The last matching call is the text itself, drawn over its outline.
    const testing::TextCall& s = stars.back();
    EXPECT_EQ(s.x, 480);
    EXPECT_EQ(s.y, 180);
    EXPECT_EQ(s.style.halign, HAlign::Right);
    EXPECT_EQ(s.style.valign, VAlign::Top);
    EXPECT_EQ(s.style.colour, kWhite);
    EXPECT_DOUBLE_EQ(s.style.xscale, os == OsKind::Android ? 1.2 : 0.6);
    // Right alignment makes each number end 50 left of its picture, 480 against 530 and 1440
    // against 1490, so longer totals grow away from the picture.
    EXPECT_EQ(orbs.back().x, 1440);
    ASSERT_EQ(game.recorder->sprites_named("spr_stars").size(), 1u);
    EXPECT_EQ(game.recorder->sprites_named("spr_stars")[0].x, 530);
    EXPECT_EQ(game.recorder->sprites_named("spr_orbes")[0].x, 1490);
  }
}

}  // namespace
}  // namespace isles::garage_test
