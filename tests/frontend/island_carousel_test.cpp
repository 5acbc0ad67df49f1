// The island screen: the page spring and the bob, which cards open which island, the page
// arrows with their one-frame delay and bounds, the page dots and the badge.
#include "frontend/island_carousel.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/fade.h"
#include "game/kind_table.h"
#include "game/press_bounce.h"
#include "platform/audio.h"
#include "platform/sound.h"
#include "startup/game.h"

namespace isles::startup_test {
namespace {

constexpr double kRowY = 400;
constexpr double kIslandY = 620;  // on the drawn islands, 200 below the cards
constexpr double kNextArrowX = 1770, kPrevArrowX = 150, kArrowY = 600;

// A fresh island screen with its fade-in done.
class IslandScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    game.start("rm_islas");
    game.run(20);
    ASSERT_TRUE(overlay_clear(game.w()));
  }
  ObjEntraIsla* card(int number) {
    for (Instance* i : game.w().all_of(kinds::obj_entra_isla))
      if (auto* c = dynamic_cast<ObjEntraIsla*>(i); c && c->is_level == number) return c;
    return nullptr;
  }
  // Slides the row to a card as the arrows would, and lets the spring settle.
  void centre(int number) {
    game.g().level.levelstarts = number;
    game.g().level.xxpos = 960 - kPageWidth * (number - 1);
    game.run(90);
  }
  Game game;
};

TEST(IslandSpring, APageChangeCrossesOnFrame10OvershootsBy358_7AndSettlesFromFrame66) {
  double x = 0, sp = 0;
  const double target = kPageWidth;
  int crossed = 0, last_far = 0;
  double overshoot = 0;
  for (int frame = 1; frame <= 200; ++frame) {
    page_spring_step(x, sp, target);
    if (crossed == 0 && x >= target) crossed = frame;
    overshoot = std::max(overshoot, x - target);
    if (std::fabs(x - target) > 1) last_far = frame;
  }
  EXPECT_EQ(crossed, 10);
  EXPECT_NEAR(overshoot, 358.7, 0.05);
  EXPECT_EQ(last_far + 1, 66);
}

TEST(IslandBob, SwingsBetweenMinus15And15InA201FrameCycle) {
  ObjEntraIsla c;
  std::vector<int> tops;
  for (int frame = 1; frame <= 700; ++frame) {
    int before = c.ypaso;
    c.bob();
    ASSERT_GE(c.yy, -15 - 1e-9);
    ASSERT_LE(c.yy, 15 + 1e-9);
    if (before == 1 && c.ypaso == 2) tops.push_back(frame);
  }
  ASSERT_GE(tops.size(), 3u);
  EXPECT_EQ(tops[0], 50);  // from 0 to the top in 50 steps of 0.3
  EXPECT_EQ(tops[1] - tops[0], 201);
  EXPECT_EQ(tops[2] - tops[1], 201);
}

TEST(IslandEntryWindow, OnlyAPointerStrictlyBetween350And1650Enters) {
  const std::pair<double, bool> cases[] = {{350, false}, {351, true}, {960, true}, {1649, true}, {1650, false}};
  for (auto [x, enters] : cases) EXPECT_EQ(pointer_in_entry_window(x), enters) << x;
}

TEST(IslandCards, CardsOneToFourOpenIslandsTwoThreeOneAndFive) {
  const int islands[] = {2, 3, 1, 5};
  for (int number = 1; number <= 4; ++number) {
    SCOPED_TRACE(number);
    Game game;
    game.start("rm_islas");
    game.run(20);
    game.g().level.levelstarts = number;
    game.g().level.xxpos = 960 - kPageWidth * (number - 1);
    game.g().run.savereal = 3;
    game.g().level.practixd[0] = 1;
    game.run(90);
    game.click(960, kIslandY);
    EXPECT_EQ(game.g().session.negrito, 1);
    EXPECT_EQ(game.run_until_room_changes(40), 30);  // the 30th frame after the release
    EXPECT_EQ(game.room(), "rm_level_selector");
    EXPECT_EQ(game.g().level.isla, islands[number - 1]);
    EXPECT_EQ(game.g().run.savereal, -1);
    EXPECT_EQ(game.g().level.practixd[0], 0);
  }
}

TEST_F(IslandScreen, LockedCardsFiveToNineOnlyBounce) {
  for (int number = 5; number <= 9; ++number) {
    SCOPED_TRACE(number);
    centre(number);
    game.pointer_down(960, kIslandY);
    game.run(3);
    EXPECT_EQ(card(number)->ahora, 0);  // pressed: it swells like an open card
    game.pointer_up(960, kIslandY);
    game.run();
    EXPECT_EQ(card(number)->paso, kBounceRelease);
    game.run(40);
    EXPECT_EQ(game.room(), "rm_islas");
    EXPECT_EQ(game.g().session.negrito, 0);
    EXPECT_EQ(game.g().level.isla, 1);
  }
}

TEST_F(IslandScreen, EveryCardTakesItsSlotTwoFramesAfterTheRoomStarts) {
  for (int number = 1; number <= 9; ++number) {
    EXPECT_NEAR(card(number)->x, 960 + kPageWidth * (number - 1), 1e-6) << number;
    EXPECT_EQ(card(number)->y, kRowY);
  }
}

TEST_F(IslandScreen, AnArrowPagesOneFrameAfterTheReleaseIfThePointerStaysNear) {
  game.pointer_down(kNextArrowX, kArrowY);
  game.run();
  game.pointer_up(kNextArrowX, kArrowY);
  game.run();
  EXPECT_EQ(game.g().level.levelstarts, 1);  // the countdown runs out in the next frame
  game.run();
  EXPECT_EQ(game.g().level.levelstarts, 2);
  EXPECT_EQ(game.g().level.xxpos, 960 - kPageWidth);

  // Released, then moved away before the countdown ends: no page.
  game.pointer_down(kNextArrowX, kArrowY);
  game.run();
  game.pointer_up(kNextArrowX, kArrowY);
  game.run();
  game.pointer_move(kNextArrowX - 101, kArrowY);
  game.run(2);
  EXPECT_EQ(game.g().level.levelstarts, 2);
}

TEST_F(IslandScreen, AHiddenArrowDoesNothingAndTheBoundsHold) {
  Instance* prev = game.find_by(kinds::obj_movelevel, "v", 0);
  ASSERT_NE(prev, nullptr);
  EXPECT_EQ(prev->image_alpha, 0);  // page 1: nothing before it
  EXPECT_EQ(prev->image_index, 1);
  game.click(kPrevArrowX, kArrowY);
  game.run(2);
  EXPECT_EQ(game.g().level.levelstarts, 1);
  EXPECT_EQ(game.g().level.xxpos, 960);

  centre(9);
  Instance* next = game.find_by(kinds::obj_movelevel, "v", 1);
  EXPECT_EQ(next->image_alpha, 0);  // page 9 is the last
  game.g().level.xxpos = 960 - 20000;
  game.g().level.levelstarts = -3;
  game.run();
  EXPECT_EQ(game.g().level.xxpos, 960 - 15360);
  EXPECT_EQ(game.g().level.levelstarts, 1);
}

TEST(IslandArrows, PageDuringTheFadeInWithoutBouncing) {
  Game game;
  game.start("rm_islas");
  game.run(3);
  ASSERT_FALSE(overlay_clear(game.w()));
  Instance* next = game.find_by(kinds::obj_movelevel, "v", 1);
  game.click(kNextArrowX, kArrowY);
  game.run();
  EXPECT_EQ(game.g().level.levelstarts, 2);
  EXPECT_EQ(next->image_xscale, kMenuBounce.rest);
}

TEST_F(IslandScreen, QuickReleasesMoveTheRowSeveralCardsAndTheCentredOneEnters) {
  for (int k = 0; k < 3; ++k) game.click(kNextArrowX, kArrowY);
  game.run();
  EXPECT_EQ(game.g().level.levelstarts, 4);
  game.run(90);
  game.click(960, kIslandY);
  game.run_until_room_changes(40);
  EXPECT_EQ(game.g().level.isla, 5);
}

// The pointer meets the island where it is drawn: a release on its lower part enters, one in
// the empty sky above it does not.
TEST_F(IslandScreen, TheIslandAnswersWhereItIsDrawn) {
  struct Case {
    double y;
    bool enters;
  } cases[] = {{760, true}, {480, true}, {250, false}, {380, false}};
  for (const Case& c : cases) {
    SetUp();
    game.click(960, c.y);
    EXPECT_EQ(game.g().session.negrito == 1, c.enters) << c.y;
  }
}

TEST(IslandDots, PositionsNamePages) {
  struct Case {
    double x;
    int page;
    bool islands;
  };
  const Case cases[] = {{880, 1, false}, {1070, 5, false}, {394, 1, false}, {610, 5, false}, {1366, 19, false},
                        {745, 1, true},  {1173, 9, true},  {959, 5, true},  {960, 0, false}, {880.5, 0, false}};
  for (const Case& c : cases) {
    DotPage d = dot_page(c.x);
    EXPECT_EQ(d.page, c.page) << c.x;
    if (c.page) {
      EXPECT_EQ(d.islands, c.islands) << c.x;
    }
  }
}

TEST_F(IslandScreen, TheCurrentPagesDotIsBrightTheOthersDim) {
  centre(2);
  for (Instance* dot : game.w().all_of(kinds::obj_bolita_niveles))
    EXPECT_EQ(dot->image_alpha, dot->x == 799 ? 1 : 0.5) << dot->x;
}

// The frames of the badge drawn in the last frame.
std::vector<int> badge_frames(Game& game) {
  std::vector<int> frames;
  for (const SpriteCall& s : game.recorder->sprites)
    if (s.sprite == "obj_info_level") frames.push_back(s.frame);
  return frames;
}

TEST_F(IslandScreen, TheBadgeFollowsThePageAndShowsCompleteWhenTheIslandsLevelsAreWon) {
  for (int id : {6, 7, 8}) game.g().profile.winlevel[id] = 1;
  game.run();
  EXPECT_EQ(badge_frames(game), std::vector<int>{0});
  game.g().profile.winlevel[9] = 1;
  game.run();
  EXPECT_EQ(badge_frames(game), (std::vector<int>{0, 1}));
  // The page, not the card under the pointer: it changes as soon as the page does.
  game.g().level.levelstarts = 2;
  game.run();
  EXPECT_EQ(badge_frames(game), std::vector<int>{0});
  // Card 9 stands for no island.
  for (int& won : game.g().profile.winlevel) won = 1;
  game.g().level.levelstarts = 9;
  game.run();
  EXPECT_EQ(badge_frames(game), std::vector<int>{0});
}

TEST(IslandBadge, InTheLevelCardsWritesTheCaptionAndTheCentredLevelsState) {
  Game game;
  game.g().level.isla = 3;
  game.g().profile.winlevel[12] = 1;
  game.start("rm_level_selector");
  game.run(2);
  bool caption = false;
  for (const TextCall& t : game.recorder->texts)
    if (t.text == "This is a Stiky City" && t.x == 960 && t.y == 933) caption = true;
  EXPECT_TRUE(caption);
  EXPECT_EQ(badge_frames(game), std::vector<int>{0});  // page 1: id 11, not won
  game.g().level.levelstart = 2;
  game.run();
  EXPECT_EQ(badge_frames(game), std::vector<int>{1});
}

TEST(IslandBadge, KeepsTheMenuMusicAndStopsItWhileALevelStartFadesOut) {
  Game game;
  game.start("rm_islas");
  World& w = game.w();
  const int menu = w.sounds().find("s_Menu"), song = w.sounds().find("s_Sphere");
  w.audio().play(song, true, 0);
  game.run();
  EXPECT_TRUE(w.audio().is_playing(menu));
  EXPECT_FALSE(w.audio().is_playing(song));
  game.g().session.audiomenu = 0;
  game.run();
  EXPECT_FALSE(w.audio().is_playing(menu));
  // With sound off the badge's rule leaves every sound alone (the room's settings object
  // is what silences them then).
  game.g().profile.audioreal = 1;
  w.audio().play(song, true, 0);
  badge_music_rule(w);
  EXPECT_TRUE(w.audio().is_playing(song));
}

}  // namespace
}  // namespace isles::startup_test
