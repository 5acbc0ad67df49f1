// The level-card carousel: the slots' rows, the page spring in the room, the entry with its
// pointer window and delay, the rooms the cards enter, the persistence of the selector and
// the coin flags re-read at every room start.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/island_carousel.h"
#include "frontend/level_cards.h"
#include "frontend/level_table.h"
#include "game/fade.h"
#include "game/kind_table.h"
#include "game/press_bounce.h"
#include "platform/audio.h"
#include "platform/ini.h"
#include "platform/sound.h"
#include "startup/game.h"

namespace isles::startup_test {
namespace {

constexpr double kCardY = 338;
constexpr double kNextArrowX = 1770;

std::vector<ObjEntralevel*> cards(Game& game) {
  std::vector<ObjEntralevel*> out;
  for (Instance* i : game.w().all_of(kinds::obj_entralevel))
    if (auto* c = dynamic_cast<ObjEntralevel*>(i)) out.push_back(c);
  return out;
}

ObjEntralevel* card(Game& game, int number) {
  for (ObjEntralevel* c : cards(game))
    if (c->is_level == number) return c;
  return nullptr;
}

// The level cards of `isla`, with the fade-in done.
void open_selector(Game& game, int isla) {
  game.g().level.isla = isla;
  game.g().editor.leveleditortest = 2;
  game.start("rm_level_selector");
  game.run(20);
  ASSERT_TRUE(overlay_clear(game.w()));
}

// Centres a card as the arrows would and lets the spring settle.
void centre(Game& game, int number) {
  game.g().level.levelstart = number;
  game.g().level.xpos = 960 - kPageWidth * (number - 1);
  game.run(90);
}

TEST(LevelCardSlots, TakeTheirIslandsRowsAndOnlyIslandFiveKeepsAFifth) {
  struct Case {
    int isla;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {1, {"Flower Bazooka", "The Ice Pack", "Frozen Heart", "My Universe"}},
      {2, {"Holy War", "Sphere", "Rivals", "Dimension"}},
      {5, {"Promise", "Silence", "Halloween", "BackStabber", "Paradice On E"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isla);
    Game game;
    open_selector(game, c.isla);
    std::vector<ObjEntralevel*> placed = cards(game);
    ASSERT_EQ(placed.size(), c.names.size());
    for (std::size_t k = 0; k < placed.size(); ++k) {
      const int n = static_cast<int>(k) + 1;
      EXPECT_EQ(placed[k]->is_level, n);
      EXPECT_EQ(placed[k]->r, n);
      EXPECT_EQ(placed[k]->dificultad, n);
      EXPECT_EQ(placed[k]->estrellas, 5 * n);
      EXPECT_EQ(placed[k]->orbes, 25 * n + 25);
      EXPECT_EQ(placed[k]->name_level, c.names[k]);
      EXPECT_NEAR(placed[k]->x, 960 + kPageWidth * (n - 1), 1e-6);  // placed by the first alarm
      EXPECT_EQ(placed[k]->y, kCardY);
    }
    // One page dot per page.
    EXPECT_EQ(game.w().count(kinds::obj_bolita_niveles), static_cast<int>(c.names.size()));
  }
}

TEST(LevelCardSpring, APageChangeCrossesOnFrame10OvershootsBy358_7AndSettlesFromFrame66) {
  Game game;
  open_selector(game, 1);
  ObjEntralevel* second = card(game, 2);
  const double target = 960;
  game.click(kNextArrowX, kCardY);  // the page changes in the next frame's alarms
  int crossed = 0, last_far = 0;
  double overshoot = 0;
  for (int frame = 1; frame <= 120; ++frame) {
    game.run();
    if (crossed == 0 && second->x <= target) crossed = frame;
    overshoot = std::max(overshoot, target - second->x);
    if (std::fabs(second->x - target) > 1) last_far = frame;
  }
  EXPECT_EQ(game.g().level.levelstart, 2);
  EXPECT_EQ(crossed, 10);
  EXPECT_NEAR(overshoot, 358.7, 0.05);
  EXPECT_EQ(last_far + 1, 66);
}

TEST(LevelCardArrows, StopAtTheLastPageOfTheIsland) {
  for (auto [isla, last] : {std::pair{1, 4}, std::pair{5, 5}}) {
    SCOPED_TRACE(isla);
    Game game;
    open_selector(game, isla);
    for (int k = 0; k < 7; ++k) game.click(kNextArrowX, kCardY);
    game.run();
    EXPECT_EQ(game.g().level.levelstart, last);
    EXPECT_EQ(game.g().level.xpos, 960 - kPageWidth * (last - 1));
  }
}

TEST(LevelCardEntry, OnlyAReleaseStrictlyInsideThePointerWindowStartsTheEntry) {
  struct Case {
    int number;
    double card_x, pointer_x;
    bool enters;
  };
  // Held off the centre, a card's hit area reaches the window's edges (the arrows keep page 1
  // from sliding right, so the right edge is met with the second card).
  const Case cases[] = {{1, 800, 350, false}, {1, 800, 351, true}, {2, 1120, 1649, true}, {2, 1120, 1650, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer_x);
    Game game;
    open_selector(game, 1);
    game.g().level.xpos = c.card_x - kPageWidth * (c.number - 1);
    game.run(90);
    ObjEntralevel* released = card(game, c.number);
    ASSERT_NEAR(released->x, c.card_x, 1);
    game.click(c.pointer_x, kCardY);
    EXPECT_EQ(released->paso, kBounceRelease);  // it bounces either way
    EXPECT_EQ(game.g().session.negrito, c.enters ? 1 : 0);
    EXPECT_EQ(released->alarm[ObjEntralevel::kEnterAlarm], c.enters ? 60 : -1);
  }
}

TEST(LevelCardEntry, SetsTheLevelIdentityAndEntersTheRowsRoom60FramesLater) {
  struct Case {
    int isla, number;
    const char* room;
    int id, stars, orbs;
  };
  const Case cases[] = {{1, 1, "rm_Flower_Bazooka", 1, 5, 50},
                        {1, 4, "rm_My_Universe", 4, 20, 125},
                        {2, 2, "rm_Rivals", 7, 10, 75},   // the card "Sphere"
                        {2, 3, "rm_Sphere", 8, 15, 100},  // the card "Rivals"
                        {5, 5, "rm_paradice", 25, 25, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    Game game;
    open_selector(game, c.isla);
    centre(game, c.number);
    game.audio->take_events();
    game.click(960, kCardY);
    EXPECT_EQ(game.g().session.audiomenu, 0);
    EXPECT_EQ(game.started_sounds(), std::vector<std::string>{"s_Play"});
    EXPECT_EQ(game.run_until_room_changes(70), 60);
    EXPECT_EQ(game.room(), c.room);
    EXPECT_EQ(game.g().level.estoyaqui, c.id);
    EXPECT_EQ(game.g().level.starsaqui, c.stars);
    EXPECT_EQ(game.g().level.orbesaqui, c.orbs);
    EXPECT_EQ(game.g().level.practixd[0], 0);
    EXPECT_EQ(game.g().session.audiomenu, 1);
    EXPECT_EQ(game.g().editor.leveleditortest, 2);  // untouched
  }
}

// The cards stay dark in the last frame before the level: the entry clears the fade target
// for the level, and the selector's layer must not lighten in the frame it is left.
TEST(LevelCardEntry, TheCardsDoNotShowAgainInTheFrameTheLevelStarts) {
  Game game;
  open_selector(game, 1);
  game.click(960, kCardY);
  ASSERT_EQ(game.run_until_room_changes(70), 60);
  ASSERT_EQ(game.room(), "rm_Flower_Bazooka");
  // What the selector's last frame drew: its black layer, fully opaque.
  std::vector<SpriteCall> layers = game.recorder->sprites_named("obj_negro");
  ASSERT_FALSE(layers.empty());
  EXPECT_DOUBLE_EQ(layers.back().alpha, 1);
}

TEST(LevelCardEntry, NothingReactsUntilTheOverlayIsClearAndTheFifthCardNeverSwells) {
  Game game;
  game.g().level.isla = 5;
  game.start("rm_level_selector");
  game.run(5);
  game.click(960, kCardY);
  EXPECT_EQ(game.g().session.negrito, 0);
  EXPECT_EQ(card(game, 1)->paso, kBounceRest);

  game.run(20);
  centre(game, 5);
  ObjEntralevel* fifth = card(game, 5);
  game.pointer_down(960, kCardY);
  game.run(5);
  EXPECT_EQ(fifth->image_xscale, 1);
  EXPECT_EQ(fifth->ahora, 1);
  game.pointer_up(960, kCardY);
  game.run();
  EXPECT_EQ(fifth->paso, kBounceRelease);
  EXPECT_EQ(game.g().session.negrito, 1);
}

TEST(LevelCardEntry, AfterAnAcceptedReleaseOtherReleasesWaitButArrowsStillPage) {
  Game game;
  open_selector(game, 1);
  game.click(960, kCardY);
  game.run(21);  // the overlay is dark now
  game.click(kNextArrowX, kCardY);
  game.run();
  EXPECT_EQ(game.g().level.levelstart, 2);
  Instance* back = game.first(kinds::obj_menu_principal);
  game.click(back->x, back->y);
  game.run_until_room_changes(60);
  EXPECT_EQ(game.room(), "rm_Flower_Bazooka");  // the released card's level, not the page's
  EXPECT_EQ(game.g().level.estoyaqui, 1);
}

// A data.ini holding these coin flags.
void save_coins(const fs::path& ini_path, std::initializer_list<std::pair<int, int>> flags) {
  IniFile ini = IniFile::open(ini_path);
  for (auto [key, value] : flags) ini.write_real("Coins", "global.coins[" + std::to_string(key) + "]", value);
  ASSERT_TRUE(ini.close());
}

TEST(LevelCardPersistence, TheSelectorIsResumedAsItWasLeftAndReReadsTheCoins) {
  Game game;
  open_selector(game, 2);
  centre(game, 3);
  game.click(960, kCardY);
  ASSERT_EQ(game.run_until_room_changes(70), 60);
  ASSERT_EQ(game.room(), "rm_Sphere");
  // Meanwhile a completion saved coin 1 of id 8; a coin taken in the attempt stays unsaved.
  save_coins(game.ini_path(), {{22, 1}});
  game.g().profile.coins[23] = 1;
  game.w().goto_room("rm_level_selector");
  game.run();
  ASSERT_EQ(game.room(), "rm_level_selector");
  EXPECT_EQ(game.g().level.levelstart, 3);
  EXPECT_EQ(game.g().level.estoyaqui, 8);
  EXPECT_EQ(card(game, 3)->name_level, "Rivals");
  EXPECT_NEAR(card(game, 3)->x, 960, 1);
  EXPECT_NEAR(overlay_opacity(game.w()), 1, 1e-9);  // left black, without a lighter last frame
  EXPECT_EQ(game.g().profile.coins[22], 1);
  EXPECT_EQ(game.g().profile.coins[23], 0);
  // Ten frames after the return the rising backdrop starts again.
  EXPECT_EQ(game.w().count(kinds::obj_lluvia), 0);
  game.run(10);
  EXPECT_GE(game.w().count(kinds::obj_lluvia), 1);
}

// The road from a level through the vault and the islands never passes the back action: the
// selector, resumed for another island, is built anew for it.
TEST(LevelCardPersistence, ResumedForAnotherIslandTheSelectorIsBuiltForIt) {
  for (int next : {3, 5}) {
    Game game;
    open_selector(game, 1);
    game.click(960, kCardY);
    game.run_until_room_changes(70);
    ASSERT_EQ(game.room(), "rm_Flower_Bazooka");
    game.g().level.isla = next;  // as that island's card sets it
    game.w().goto_room("rm_level_selector");
    game.run(3);
    ASSERT_EQ(game.room(), "rm_level_selector");
    for (int slot = 1; slot <= 5; ++slot) {
      const LevelRow* row = level_row(next, slot);
      ObjEntralevel* c = card(game, slot);
      if (!has_card(next, slot)) {
        EXPECT_EQ(c, nullptr) << next << " " << slot;
        continue;
      }
      ASSERT_NE(c, nullptr) << next << " " << slot;
      if (row && row->has_card()) {
        EXPECT_EQ(c->name_level, std::string(row->name)) << next << " " << slot;
      }
    }
  }
}

TEST(LevelCardPersistence, TheBackActionClearsItAndTheNextVisitIsFresh) {
  Game game;
  open_selector(game, 1);
  centre(game, 2);
  game.click(960, kCardY);
  game.run_until_room_changes(70);
  game.w().goto_room("rm_level_selector");
  game.run(21);
  ASSERT_TRUE(overlay_clear(game.w()));
  Instance* back = game.first(kinds::obj_menu_principal);
  game.click(back->x, back->y);
  game.run_until_room_changes(30);
  ASSERT_EQ(game.room(), "rm_islas");
  game.g().level.isla = 2;
  game.w().goto_room("rm_level_selector");
  game.run();
  EXPECT_EQ(game.g().level.levelstart, 1);
  EXPECT_EQ(card(game, 1)->name_level, "Holy War");
  EXPECT_NEAR(card(game, 1)->x, 960, 1e-6);
  EXPECT_EQ(game.w().count(kinds::obj_lluvia), 0);
}

TEST(LevelCardPersistence, AMissingOrDamagedCoinReadsAsNotTaken) {
  Game game;
  write_file(game.ini_path(), "[Coins]\nglobal.coins[1]=1\nglobal.coins[2]=banana\nglobal.coins[3\n");
  game.g().profile.coins[2] = 1;
  game.g().profile.coins[3] = 1;
  open_selector(game, 1);
  EXPECT_EQ(game.g().profile.coins[1], 1);
  EXPECT_EQ(game.g().profile.coins[2], 0);
  EXPECT_EQ(game.g().profile.coins[3], 0);
  EXPECT_EQ(read_file(game.ini_path()), "[Coins]\nglobal.coins[1]=1\nglobal.coins[2]=banana\nglobal.coins[3\n");
}

}  // namespace
}  // namespace isles::startup_test
