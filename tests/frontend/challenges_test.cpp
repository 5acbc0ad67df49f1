// The challenges screen: the buttons' open and locked strips and the grey of button 2, the
// entry into challenge 1 (jingle, fade, 60 frames, normal play, practice off), buttons that
// only bounce, the star and "1000"; and the road from the main menu through challenge 1's
// ten stages, played by their checked-in scripts, back to the screen with the win saved.
#include "frontend/challenges.h"

#include <optional>

#include <gtest/gtest.h>

#include "game/fade.h"
#include "platform/audio.h"
#include "platform/sound.h"
#include "sim/input_script.h"
#include "startup/game.h"

namespace isles::startup_test {
namespace {

const fs::path kScripts = fs::path(ISLES_SOURCE_DIR) / "tests/fixtures/frontend/challenge_01";
// The stages' own scripts, found by the automatic player beside their sources.
const fs::path kStageScripts = fs::path(ISLES_SOURCE_DIR) / "levels";
constexpr int kFadeIn = 20;
constexpr Colour kGrey = make_colour(150, 150, 150);

ObjEntrachallenge* button(Game& game, int s) {
  return dynamic_cast<ObjEntrachallenge*>(game.find_by(kinds::obj_entrachallenge, "s", s));
}

bool playing(Game& game, const char* sound) { return game.w().audio().is_playing(game.w().sounds().find(sound)); }

// The picture, frame and tint each button was drawn with in the last frame, by its number.
struct DrawnButton {
  std::string strip;
  int frame = -1;
  Colour tint = -1;
};
std::vector<DrawnButton> drawn_buttons(Game& game) {
  std::vector<DrawnButton> out(kChallengeCount + 1);
  for (const SpriteCall& c : game.recorder->sprites)
    if (c.sprite.rfind("spr_challenges_buttons", 0) == 0 && c.frame >= 0 && c.frame < kChallengeCount)
      out[static_cast<std::size_t>(c.frame + 1)] = {c.sprite, c.frame, c.tint};
  return out;
}

TEST(ChallengesScreen, EachButtonIsLockedUntilTheChallengeBeforeIsWonAndButtonTwoGreysOnceOneIs) {
  for (const int won_up_to : {0, 1, 4, 9}) {  // challenges 1..won_up_to won
    SCOPED_TRACE(won_up_to);
    Game game;
    for (int n = 1; n <= won_up_to; ++n) game.g().profile.challenges[n] = 1;
    game.start("rm_challenges");
    game.run();
    const std::vector<DrawnButton> drawn = drawn_buttons(game);
    for (int s = 1; s <= kChallengeCount; ++s) {
      SCOPED_TRACE(s);
      const bool open = s == 1 || s - 1 <= won_up_to;
      EXPECT_EQ(drawn[s].strip, open ? "spr_challenges_buttons" : "spr_challenges_buttons_block");
      EXPECT_EQ(drawn[s].frame, s - 1);
      EXPECT_EQ(drawn[s].tint, s == 2 && won_up_to >= 1 ? kGrey : kWhite);
    }
  }
}

TEST(ChallengesScreen, OnlyButtonOneEntersAndOnlyOnceTheOthersBounce) {
  Game game;
  for (int n = 1; n <= 9; ++n) game.g().profile.challenges[n] = 1;  // every button open
  game.g().level.practixd[0] = 1;                                   // practice left on by a level
  game.start("rm_challenges");
  game.run(kFadeIn);
  ASSERT_TRUE(overlay_clear(game.w()));
  for (int s = 2; s <= kChallengeCount; ++s) {
    SCOPED_TRACE(s);
    ObjEntrachallenge* b = button(game, s);
    game.click(b->x, b->y);
    EXPECT_EQ(b->paso, kBounceRelease);
    EXPECT_EQ(b->alarm[ObjBotonControl::kCountdown], -1);
    EXPECT_EQ(game.g().session.negrito, 0);
    game.run(20);
  }
  game.started_sounds();
  ObjEntrachallenge* first = button(game, 1);
  game.click(first->x, first->y);
  EXPECT_EQ(game.g().session.negrito, 1);
  EXPECT_EQ(game.g().session.audiomenu, 0);
  EXPECT_FALSE(playing(game, "s_Menu"));
  EXPECT_EQ(game.started_sounds(), std::vector<std::string>{"s_Play"});
  EXPECT_EQ(first->alarm[ObjBotonControl::kCountdown], ObjEntrachallenge::kEnterFrames);
  // The overlay is darkening: a second release starts nothing.
  game.click(first->x, first->y);
  EXPECT_EQ(first->alarm[ObjBotonControl::kCountdown], ObjEntrachallenge::kEnterFrames - 2);
  EXPECT_EQ(game.run_until_room_changes(ObjEntrachallenge::kEnterFrames), ObjEntrachallenge::kEnterFrames - 2);
  EXPECT_EQ(game.room(), "rm_challenge_01_1");
  EXPECT_EQ(game.g().editor.leveleditortest, 2);
  EXPECT_EQ(game.g().level.practixd[0], 0);
  EXPECT_EQ(game.g().level.challengesestoy, 1);
  EXPECT_EQ(game.g().session.negrito, 0);
}

TEST(ChallengesScreen, ALockedButtonBouncesButNeverEntersAndOnlyChallengeOneHasARoom) {
  Game game;
  game.start("rm_challenges");
  game.run(kFadeIn);
  ObjEntrachallenge* locked = button(game, 3);
  ASSERT_FALSE(locked->shows_open());
  game.click(locked->x, locked->y);
  EXPECT_EQ(locked->paso, kBounceRelease);
  EXPECT_EQ(locked->alarm[ObjBotonControl::kCountdown], -1);
  EXPECT_TRUE(button(game, 1)->shows_open());
  EXPECT_EQ(challenge_table(1), "rm_challenge_01_1");
  for (int n = 2; n <= kChallengeCount; ++n) EXPECT_EQ(challenge_table(n), "");
}

TEST(ChallengesScreen, TheStarAndTheScoreShowOnlyWhileTheLastChallengeIsWon) {
  for (int won : {0, 1}) {
    SCOPED_TRACE(won);
    Game game;
    game.g().profile.challenges[10] = won;
    game.start("rm_challenges");
    game.run(kFadeIn);
    auto stars = game.recorder->sprites_named("spr_stars");
    auto score = game.recorder->texts_saying("1000");
    auto padlock = game.recorder->sprites_named("obj_candado_challenges");
    ASSERT_EQ(stars.size(), won ? 1u : 0u);
    EXPECT_EQ(padlock.size(), won ? 0u : 1u);
    if (won) {
      EXPECT_EQ(stars[0].x, 1850);
      EXPECT_EQ(stars[0].y, 72);
      EXPECT_DOUBLE_EQ(stars[0].xscale, 1.3);
      ASSERT_EQ(score.size(), 31u);  // 30 outline copies and the text
      EXPECT_EQ(score.back().x, 1800);
      EXPECT_EQ(score.back().y, 40);
      EXPECT_EQ(score.back().style.halign, HAlign::Right);
      EXPECT_EQ(score.back().style.valign, VAlign::Top);
      EXPECT_EQ(score.back().style.colour, kWhite);
    } else {
      EXPECT_TRUE(score.empty());
      EXPECT_EQ(padlock[0].frame, 0);
    }
  }
}

// ---------------------------------------------------------------- the road

TEST(ChallengeRoad, FromTheMenuThroughTheTenStagesBackToTheScreenWithButtonTwoGrey) {
  Game game;
  game.start_at_menu();
  auto load = [](const fs::path& path) {
    InputScript s = load_input_script(path);
    for (const std::string& e : s.errors) ADD_FAILURE() << path << ": " << e;
    return ScriptPlayer(std::move(s));
  };
  ScriptPlayer menu = load(kScripts / "enter.input");
  std::optional<ScriptPlayer> stage;  // the script of the stage being played
  std::uint64_t stage_frame = 0;
  std::vector<std::string> rooms{game.room()};
  bool dreams_in_last_stage = false;
  for (int frame = 1; frame <= 20000; ++frame) {
    menu.apply(static_cast<std::uint64_t>(frame), game.w(), &game.system);
    if (stage) stage->apply(++stage_frame, game.w(), &game.system);
    game.run();
    if (game.room() == "rm_challenge_01_10") dreams_in_last_stage |= playing(game, "Sweet_Dreams");
    if (game.room() == rooms.back()) continue;
    rooms.push_back(game.room());
    stage.reset();
    if (game.room().rfind("rm_challenge_", 0) == 0) {
      stage.emplace(load(kStageScripts / (game.room() + ".input")));
      stage_frame = 0;
    }
    if (game.room() == "rm_challenges" && rooms.size() > 3) break;
  }
  std::vector<std::string> expected{"rm_menu_principal", "rm_challenges"};
  for (int n = 1; n <= 10; ++n) expected.push_back("rm_challenge_01_" + std::to_string(n));
  expected.push_back("rm_challenges");
  ASSERT_EQ(rooms, expected);
  EXPECT_TRUE(dreams_in_last_stage);

  // Back on the screen: the challenge is over, its track stopped and the menu music on.
  game.run();
  EXPECT_EQ(game.g().level.challengesestoy, 0);
  EXPECT_FALSE(playing(game, "Sweet_Dreams"));
  EXPECT_TRUE(playing(game, "s_Menu"));
  EXPECT_EQ(game.g().profile.challenges[1], 1);
  EXPECT_NE(read_file(game.ini_path()).find("global.challenges[1] = 1"), std::string::npos);
  const std::vector<DrawnButton> drawn = drawn_buttons(game);
  EXPECT_EQ(drawn[2].strip, "spr_challenges_buttons");
  EXPECT_EQ(drawn[2].tint, kGrey);
  EXPECT_EQ(drawn[3].strip, "spr_challenges_buttons_block");
}

}  // namespace
}  // namespace isles::startup_test
