// Level and challenge completion: the level end, obj_gg's banner and return, what is saved,
// and the challenge goal's way through the stage rooms.
#include "player/completion.h"

#include <gtest/gtest.h>

#include "rooms_harness.h"

namespace isles::level_play_test {
namespace {

// A built room's script stands beside its source, a stand-in's among the fixtures.
fs::path script_of(const std::string& room) {
  // The built level's script wins when both exist. The fixture path is returned unchecked, so a
  // room with no script at all shows up only when the script is played.
  fs::path built = fs::path(ISLES_SOURCE_DIR) / "levels" / (room + ".input");
  if (fs::exists(built)) return built;
  return fs::path(ISLES_SOURCE_DIR) / "tests/fixtures/level_play" / (room + ".input");
}

std::string coin_key(int i) { return "global.coins[" + std::to_string(i) + "]"; }

// Each test gets its own Play, so profile and ini file start fresh per test but carry over between
// several runs inside one test.
class Completion : public ::testing::Test {
 protected:
  // Plays rm_Nine_Circles as level 33 with its script until the body touches the level end.
  void play_to_the_end(int practice = 0, int level = 33, bool take_coins = false) {
    // The level id is set apart from the room, so the same room and script can be played under an
    // id that has no profile entry.
    play.enter("rm_Nine_Circles", [&](Globals& g) {
      g.level.estoyaqui = level;
      g.level.starsaqui = 15;
      g.level.orbesaqui = 100;
      g.level.practixd[0] = practice;
    });
    // Set after enter, since starting an attempt can read the flags back from the ini file. 98 is
    // left out because the script's own run collects it.
    if (take_coins) {
      // As the coins' pickups leave them: set in memory during the attempt.
      play.g().profile.coins[97] = 1;
      play.g().profile.coins[99] = 1;
    }
    play.play_script(script_of("rm_Nine_Circles"));
    // The level has ended once obj_gg stands and the player's body is gone; both are required, so
    // the tests start from the finished state.
    ASSERT_TRUE(play.run_until([&] { return play.exists(kinds::obj_gg) && !play.player(); }, 600))
        << "the script beats the level";
  }
  // Null when no obj_gg stands. The instance belongs to the room, so the pointer must not be used
  // after the room changes.
  ObjGg* gg() { return dynamic_cast<ObjGg*>(play.w().first(kinds::obj_gg)); }
  Play play;
};

TEST_F(Completion, AFirstWinSavesTheLevelItsRewardsAndItsCoins) {
  play_to_the_end(0, 33, true);
  Globals& g = play.g();
  EXPECT_EQ(g.profile.winlevel[33], 1);
  EXPECT_DOUBLE_EQ(g.profile.stars, 15);
  EXPECT_DOUBLE_EQ(g.profile.orbes, 100);
  EXPECT_DOUBLE_EQ(g.profile.progreslvl[33], 100);
  IniFile ini = play.ini();
  EXPECT_DOUBLE_EQ(ini.read_real("Niveles", "global.winlevel[33]", 0), 1);
  EXPECT_DOUBLE_EQ(ini.read_real("Perfil", "global.stars", 0), 15);
  EXPECT_DOUBLE_EQ(ini.read_real("Perfil", "global.orbes", 0), 100);
  ASSERT_EQ(ini.keys("Coins").size(), 120u);
  EXPECT_EQ(ini.keys("Coins").front(), coin_key(1));
  // All 120 flags are written, zeros included. The default of -1 tells a missing key from a stored
  // 0.
  for (int i = 1; i <= 120; ++i) {
    // 97 and 99 were set in memory above; the script's run picks up coin 98 on its way.
    double expected = (i >= 97 && i <= 99) ? 1 : 0;
    EXPECT_DOUBLE_EQ(ini.read_real("Coins", coin_key(i), -1), expected) << i;
  }
  EXPECT_NE(std::find(play.started().begin(), play.started().end(), "s_GG"), play.started().end());
  EXPECT_TRUE(play.playing("s_Nine_Circles")) << "the song plays on under the jingle";
  for (int kind : {kinds::obj_camara, kinds::obj_camara_new})
    EXPECT_EQ(play.count_all(kind), 0) << play.kinds.name(kind);
  // The percentage reaches the ini file one frame later than the win and the rewards, hence the
  // extra frame before reading it.
  play.frames(1);
  EXPECT_DOUBLE_EQ(play.ini().read_real("Porcentajes", "global.progreslvl[33]", 0), 100) << "stored by the bar";
}

// Both runs share one profile, so winlevel[33] is already 1 when the second ends. Rewards paid
// twice would give 30 stars and 200 orbes.
TEST_F(Completion, ASecondWinAddsNoRewards) {
  play_to_the_end();
  play_to_the_end();
  EXPECT_DOUBLE_EQ(play.g().profile.stars, 15);
  EXPECT_DOUBLE_EQ(play.g().profile.orbes, 100);
  EXPECT_DOUBLE_EQ(play.ini().read_real("Perfil", "global.stars", 0), 15);
}

TEST_F(Completion, TheBannerShowsAndTheCardsReturn180FramesAfterTheTouch) {
  play_to_the_end();
  ObjGg* done = gg();
  ASSERT_NE(done, nullptr);
  EXPECT_DOUBLE_EQ(done->image_alpha, 1);
  double largest = 0;
  // -1 stands for not seen yet. The first frame with a positive escala is kept, while the last is
  // overwritten as long as the banner shows.
  int first_banner = -1, last_banner = -1;
  // Stops at frame 179, with the room checked on each frame; the single frame after the loop is
  // the 180th and must change the room.
  for (int f = 1; f < 180; ++f) {
    play.frames(1);
    ASSERT_EQ(play.w().room_name(), "rm_Nine_Circles") << "frame " << f;
    if (done->escala > 0) {
      if (first_banner < 0) first_banner = f;
      last_banner = f;
    }
    largest = std::max(largest, done->escala);
  }
  // The fade comes close to 0 without being required to reach it, so the check is a bound and not
  // an equality.
  EXPECT_LT(done->image_alpha, 0.0001);
  EXPECT_EQ(first_banner, 3);
  EXPECT_GT(largest, 0.6);
  EXPECT_LT(largest, 0.61);
  EXPECT_GT(last_banner, 130);
  EXPECT_LT(last_banner, 150);
  play.frames(1);
  EXPECT_EQ(play.w().room_name(), "rm_level_selector");
  EXPECT_EQ(play.g().session.negrito, 0);
}

TEST_F(Completion, PracticeSavesOnlyThePracticeBestAndTheCoinFlags) {
  play_to_the_end(1, 33, true);
  Globals& g = play.g();
  EXPECT_EQ(g.profile.winlevel[33], 0);
  EXPECT_DOUBLE_EQ(g.profile.stars, 0);
  EXPECT_DOUBLE_EQ(g.profile.practlvl[33], 100);
  EXPECT_DOUBLE_EQ(g.profile.progreslvl[33], 0);
  play.frames(1);
  IniFile ini = play.ini();
  // Asks for the section itself, because reading a value with default 0 could not tell nothing
  // written from a written 0.
  EXPECT_FALSE(ini.section_exists("Niveles"));
  EXPECT_FALSE(ini.section_exists("Perfil"));
  EXPECT_DOUBLE_EQ(ini.read_real("Practice", "global.practlvl[33]", 0), 100);
  EXPECT_EQ(ini.keys("Coins").size(), 120u);
  EXPECT_DOUBLE_EQ(ini.read_real("Coins", coin_key(97), -1), 1) << "the flags in memory, whatever set them";
  // The pickup along the script's way leaves no flag in practice, unlike in the normal run, where
  // coin 98 is saved as 1.
  EXPECT_DOUBLE_EQ(ini.read_real("Coins", coin_key(98), -1), 0);
}

// Level ids without profile entries: the level is played to its end, nothing is earned and
// nothing is written (not even the coin flags).
TEST_F(Completion, ALevelIdOutsideTheTableWritesNothing) {
  for (int level : {0, 41}) {
    play_to_the_end(0, level);
    EXPECT_DOUBLE_EQ(play.g().profile.stars, 0) << level;
    // The percentage is stored a frame after the touch, so a few frames must pass before a missing
    // file proves anything.
    play.frames(5);
    EXPECT_FALSE(fs::exists(play.ini_path())) << level;
    EXPECT_TRUE(play.exists(kinds::obj_gg)) << "the banner and the return still come";
  }
}

TEST_F(Completion, SoundOffCompletesSilently) {
  // The setting is inverted: 1 turns the sound off. It is made before the level is entered and has
  // to survive that.
  play.g().profile.audioreal = 1;
  play_to_the_end();
  EXPECT_TRUE(play.started().empty());
  EXPECT_EQ(play.g().profile.winlevel[33], 1);
}

TEST_F(Completion, CoinsTakenBeforeADeathAreNotSaved) {
  play.enter("rm_Nine_Circles", [](Globals& g) { g.level.estoyaqui = 33; });
  play.frames(20);
  play.g().profile.coins[99] = 1;
  // Good only until the restart replaces the body, which is why the wait below asks for the player
  // anew each time.
  Instance* body = play.player();
  play.w().create(kinds::obj_muerte, body->x, body->y);
  // An x below 150 shows that the body is back near the start. Nothing was saved before the death,
  // so the flags are read back as 0.
  ASSERT_TRUE(play.run_until([&] { return play.player() && play.player()->x < 150; }, 80));
  EXPECT_EQ(play.g().profile.coins[99], 0) << "the restart reads the flags back";
  EXPECT_FALSE(play.ini().section_exists("Coins"));
}

// The name must match exactly: a two-digit number from 01 to 10, then _10. Anything else gives 0,
// be it 11, 00, an unpadded 1, a letter among the digits or another stage.
TEST(LastStage, IsTheTenthRoomOfChallengesOneToTen) {
  struct Case {
    const char* room;
    int challenge;
    // clang-format off
  } cases[] = {{"rm_challenge_01_10", 1}, {"rm_challenge_07_10", 7}, {"rm_challenge_10_10", 10},
               {"rm_challenge_11_10", 0}, {"rm_challenge_00_10", 0}, {"rm_challenge_01_1", 0},
               {"rm_challenge_00__0", 0}, {"rm_challenge_1_10", 0},  {"rm_challenge_0a_10", 0},
               {"rm_Nine_Circles", 0},    {"", 0}};
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(last_stage_challenge(c.room), c.challenge) << c.room;
}

class ChallengeGoal : public ::testing::Test {
 protected:
  // Returns as soon as the room is no longer the one entered, so the caller finds the goal's
  // destination in room_name(). The limit is 1500 frames.
  void play_stage(const std::string& room, int challenge, int practice = 0) {
    play.enter(room, [&](Globals& g) {
      g.level.challengesestoy = challenge;
      g.level.practixd[0] = practice;
    });
    play.play_script(script_of(room));
    ASSERT_TRUE(play.run_until([&] { return play.w().room_name() != room; }, 25 * 60)) << room << " is beaten";
  }
  Play play;
};

TEST_F(ChallengeGoal, LeadsToTheNextStageAndSavesNothing) {
  play_stage("rm_challenge_01_3", 1);
  EXPECT_EQ(play.w().room_name(), "rm_challenge_01_4");
  EXPECT_FALSE(fs::exists(play.ini_path()));
  // The next stage need not be the number plus one: from 05_1 the goal leads straight to 05_10.
  play_stage("rm_challenge_05_1", 5);
  EXPECT_EQ(play.w().room_name(), "rm_challenge_05_10");
}

TEST_F(ChallengeGoal, TheTenthStageRecordsTheChallengeEvenInPractice) {
  // The last argument turns practice on. A level's win would not be recorded then, but a
  // challenge's is.
  play_stage("rm_challenge_01_10", 1, 1);
  EXPECT_EQ(play.w().room_name(), "rm_challenges");
  EXPECT_EQ(play.g().profile.challenges[1], 1);
  EXPECT_DOUBLE_EQ(play.ini().read_real("Challenges", "global.challenges[1]", 0), 1);
  // Only the challenge just won is written, in contrast to the coins, whose flags are all stored
  // together.
  EXPECT_EQ(play.ini().keys("Challenges").size(), 1u);
}

}  // namespace
}  // namespace isles::level_play_test
