// What a level card draws: the percentages, bars, coins and orbs text of its level, the
// press bounce of the card part only, and the island's drawing window.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/card_face.h"
#include "frontend/level_cards.h"
#include "frontend/level_table.h"
#include "game/kind_table.h"
#include "platform/ini.h"
#include "startup/game.h"

namespace isles::startup_test {
namespace {

// In hex these are 0x00FF00 and 0xFFFF00. The second is cyan because blue sits in the top byte and
// red in the lowest.
constexpr Colour kGreen = 65280, kCyan = 16776960;

// The selector of `isla` after `before` set up the profile, one frame drawn after the fade.
class CardFace : public ::testing::Test {
 protected:
  // Set up the profile and call save_coin before this: starting the selector reads the coin flags
  // from the ini again, so a flag set only in the profile would be lost.
  void open(int isla) {
    game.g().level.isla = isla;
    game.start("rm_level_selector");
    game.run(21);
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const TextCall& t : game.recorder->texts) out.push_back(t.text);
    return out;
  }
  // The main copy of a text (the outline copies come first, at offsets).
  const TextCall* text(const std::string& s) const {
    // Each match replaces the one before, so the last copy drawn is returned, or null if the text
    // was not drawn. The pointer refers to the recorder's own list, so copy any value needed after
    // further frames.
    const TextCall* found = nullptr;
    for (const TextCall& t : game.recorder->texts)
      if (t.text == s) found = &t;
    return found;
  }
  std::vector<SpriteCall> sprites(const std::string& name) const { return game.recorder->sprites_named(name); }
  // The fill bars (the backdrops are black).
  const SpriteCall* bar(Colour tint) const {
    // The tint tells the two bars apart: green is the normal mode's, cyan the practice mode's.
    // With one card inside the window, the first match is that card's.
    for (const SpriteCall& s : game.recorder->sprites)
      if (s.sprite == "spr_bar_porcent" && s.tint == tint) return &s;
    return nullptr;
  }
  // Keys run three to a level id, as 3 * (id - 1) + coin: coin 2 of id 7 is 18 + 2 = 20, and coin
  // 1 of id 25 is 72 + 1 = 73.
  void save_coin(int key) {
    IniFile ini = IniFile::open(game.ini_path());
    ini.write_real("Coins", "global.coins[" + std::to_string(key) + "]", 1);
    ASSERT_TRUE(ini.close());
  }
  Game game;
};

TEST_F(CardFace, ALevelNeverPlayedShowsZeroEmptyBarsAndNoCoins) {
  open(1);
  ASSERT_NE(text("Normal Mode"), nullptr);
  ASSERT_NE(text("Practice Mode"), nullptr);
  const std::vector<std::string> all = texts();
  EXPECT_EQ(std::count(all.begin(), all.end(), "0%"), 2 * 31);  // two texts with 30 outline copies each
  EXPECT_NE(text("0/50"), nullptr);
  EXPECT_NE(text("Flower Bazooka"), nullptr);
  // An empty bar is still drawn, at scale 0, so the lookup finds it.
  EXPECT_EQ(bar(kGreen)->xscale, 0);
  EXPECT_EQ(bar(kCyan)->xscale, 0);
  std::vector<SpriteCall> coins = sprites("spr_monedas");
  ASSERT_EQ(coins.size(), 3u);  // only the centred card lies inside the window
  for (const SpriteCall& c : coins) EXPECT_EQ(c.frame, 0);
  // Coin 3 is drawn first and is the rightmost.
  EXPECT_GT(coins[0].x, coins[1].x);
  EXPECT_GT(coins[1].x, coins[2].x);
  EXPECT_EQ(sprites("spr_dificultades")[0].frame, 1);
}

TEST_F(CardFace, BestPercentagesShowRoundedWithBarsOfTheirLength) {
  game.g().profile.progreslvl[1] = 100;
  game.g().profile.practlvl[1] = 37.6;
  open(1);
  EXPECT_NE(text("100%"), nullptr);
  EXPECT_NE(text("38%"), nullptr);
  EXPECT_DOUBLE_EQ(bar(kGreen)->xscale, 1);
  // The bar's length is the unrounded 37.6 / 100, although the text beside it reads 38%.
  EXPECT_DOUBLE_EQ(bar(kCyan)->xscale, 0.376);
  EXPECT_EQ(text("0/50")->text, "0/50");  // the percentages do not win the level
}

TEST_F(CardFace, TheFirstWinTurnsTheOrbsTextFull) {
  game.g().profile.winlevel[2] = 1;
  open(1);
  // The page and the row's target must agree: with 960 - 1920 as target, card 2, one page width to
  // the right, comes to rest at 960. The 90 frames outlast the spring, which is within a pixel
  // from frame 66.
  game.g().level.levelstart = 2;
  game.g().level.xpos = 960 - 1920;
  game.run(90);
  EXPECT_NE(text("75/75"), nullptr);
}

// The card's name and its room differ here, so the id decides which entries count. Card 2 of
// island 2 has id 5 * 1 + 2 = 7, and each value below is stored under it.
TEST_F(CardFace, SphereOnIslandTwoReadsTheEntriesOfIdSeven) {
  save_coin(20);  // id 7, coin 2
  game.g().profile.winlevel[7] = 1;
  game.g().profile.progreslvl[7] = 50;
  open(2);
  game.g().level.levelstart = 2;
  game.g().level.xpos = 960 - 1920;
  game.run(90);
  EXPECT_NE(text("Sphere"), nullptr);
  EXPECT_NE(text("75/75"), nullptr);
  EXPECT_NE(text("50%"), nullptr);
  std::vector<SpriteCall> coins = sprites("spr_monedas");
  ASSERT_EQ(coins.size(), 3u);
  EXPECT_EQ(coins[0].frame, 0);  // coin 3
  EXPECT_EQ(coins[1].frame, 1);  // coin 2
  EXPECT_EQ(coins[2].frame, 0);  // coin 1
}

TEST_F(CardFace, IslandFivesFifthCardShowsItsRewards) {
  save_coin(73);
  open(5);
  game.g().level.levelstart = 5;
  // Four page widths bring the fifth card to the middle. Its orbs are 25 * 5 + 25 = 150 and its
  // stars 5 * 5 = 25.
  game.g().level.xpos = 960 - 4 * 1920;
  game.run(90);
  EXPECT_NE(text("Paradice On E"), nullptr);
  EXPECT_NE(text("0/150"), nullptr);
  EXPECT_NE(text("25"), nullptr);
  EXPECT_EQ(sprites("spr_dificultades")[0].frame, 5);
  EXPECT_EQ(sprites("spr_monedas")[2].frame, 1);  // coin 1 of id 25
}

TEST_F(CardFace, APressGrowsTheCardPartButNotWhatIsUnderIt) {
  open(1);
  const double caption_y = text("Normal Mode")->y;
  // The pointer is held and never released, so the card stays swollen while it is measured and no
  // entry starts.
  game.pointer_down(960, 338);
  game.run(6);
  const SpriteCall backdrop = sprites("spr_back_names_levels").at(0);
  EXPECT_NEAR(backdrop.xscale, 1.12, 1e-9);
  EXPECT_EQ(backdrop.tint, 0);
  EXPECT_DOUBLE_EQ(backdrop.alpha, 0.5);
  EXPECT_NEAR(sprites("spr_stars").at(0).xscale, 1.12, 1e-9);
  // The name has its own scale of 1.05, which the bounce multiplies to 1.176. The mode caption
  // keeps its plain 0.55.
  EXPECT_NEAR(text("Flower Bazooka")->style.xscale, 1.05 * 1.12, 1e-9);
  EXPECT_DOUBLE_EQ(text("Normal Mode")->style.xscale, 0.55);
  EXPECT_DOUBLE_EQ(text("Normal Mode")->y, caption_y);
  EXPECT_DOUBLE_EQ(bar(kGreen)->yscale, 1);
}

TEST_F(CardFace, TheTextsAreOutlinedInBlackInTheCardStyle) {
  open(1);
  int copies = 0;
  for (const TextCall& t : game.recorder->texts)
    if (t.text == "Flower Bazooka") {
      EXPECT_EQ(t.style.halign, HAlign::Center);
      EXPECT_EQ(t.style.valign, VAlign::Top);
      // Adds 1 for a black copy and 0 for the white main one, so 31 draws count as 30.
      copies += t.style.colour == 0;
    }
  EXPECT_EQ(copies, 30);
  // The lookup returns the last copy, so white here also shows that the main text is drawn over
  // its outline.
  EXPECT_EQ(text("Flower Bazooka")->style.colour, kWhite);
}

TEST(CardFaceWindow, ACardAtX250IsDrawnOnEvenIslandsOnly) {
  struct Case {
    int isla;
    double x;
    bool drawn;
  };
  // Both edges are exclusive. Odd islands draw between 300 and 1700, even ones between 200 and
  // 1800, so 250 tells them apart.
  const Case cases[] = {{1, 250, false}, {2, 250, true},  {3, 250, false}, {8, 250, true},
                        {1, 300, false}, {1, 301, true},  {1, 1699, true}, {1, 1700, false},
                        {2, 200, false}, {2, 1799, true}, {2, 1800, false}};
  for (const Case& c : cases) EXPECT_EQ(card_in_window(c.isla, c.x), c.drawn) << c.isla << " " << c.x;
}

TEST(CardFaceKind, FullFaceNameOnlyOrNothingByIslandAndCard) {
  struct Case {
    int isla, card;
    FaceKind kind;
  };
  // The slot with just a name varies: 5 on island 1, 6 on islands 2 and 5. On island 2 the empty
  // slot 5 comes before it, so a higher card number does not mean less is drawn.
  const Case cases[] = {{1, 1, FaceKind::Full},     {3, 4, FaceKind::Full},     {5, 5, FaceKind::Full},
                        {1, 5, FaceKind::NameOnly}, {2, 6, FaceKind::NameOnly}, {5, 6, FaceKind::NameOnly},
                        {2, 5, FaceKind::Nothing},  {1, 6, FaceKind::Nothing},  {1, 0, FaceKind::Nothing}};
  for (const Case& c : cases) EXPECT_EQ(face_kind(c.isla, c.card), c.kind) << c.isla << " " << c.card;
}

TEST(CardFacePercent, RoundsToTheNearestWholeNumber) {
  // A half rounds up, so 99.5 already reads 100%.
  const std::pair<double, const char*> cases[] = {
      {0, "0%"}, {37.6, "38%"}, {37.4, "37%"}, {99.5, "100%"}, {100, "100%"}};
  for (auto [value, shown] : cases) EXPECT_EQ(percent_text(value), shown) << value;
}

// Doubled on Android, the texts still fit: the practice bar ends above the island caption and
// the name stays clear of the difficulty face, on every island's first card.
TEST(CardFaceAndroid, DoubledTextsKeepClearOfTheBarsAndTheFace) {
  for (int isla : {1, 2, 3, 5}) {
    SCOPED_TRACE(isla);
    Game game(on(OsKind::Android));
    game.g().level.isla = isla;
    game.start("rm_level_selector");
    game.run(21);
    const TextCall* caption = nullptr;
    const TextCall* name = nullptr;
    const std::string card_name(level_row(isla, 1)->name);
    for (const TextCall& t : game.recorder->texts) {
      if (t.text.starts_with("This is a")) caption = &t;
      if (t.text == card_name && !name) name = &t;  // the card in the middle is drawn first
    }
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(name, nullptr);
    const Sprite* bar = game.w().sprites().get(game.w().sprites().find("spr_bar_porcent"));
    // y grows downwards, so the largest bottom edge is the lowest. The part of the sprite below
    // its origin is scaled before it is added to the draw position.
    double lowest_bar = 0;
    for (const SpriteCall& b : game.recorder->sprites_named("spr_bar_porcent"))
      lowest_bar = std::max(lowest_bar, b.y + (bar->height - bar->yorigin) * b.yscale);
    EXPECT_LT(lowest_bar, caption->y);
    std::vector<SpriteCall> faces = game.recorder->sprites_named("spr_dificultades");
    ASSERT_FALSE(faces.empty());
    const Sprite* face = game.w().sprites().get(game.w().sprites().find("spr_dificultades"));
    const SpriteCall& f = faces.front();
    double face_right = f.x + (face->width - face->xorigin) * f.xscale;
    // The name is centred on its x, so its left edge lies half its width away. text_width gives
    // the unscaled width, hence the factor from the style.
    double name_left = name->x - game.w().text_width(card_name) * name->style.xscale / 2;
    EXPECT_GT(name_left, face_right);
  }
}

}  // namespace
}  // namespace isles::startup_test
