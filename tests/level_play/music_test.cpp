// The music trigger: the room's song once, the practice track looped, the challenge track kept
// looping across stages, and silence with the sound off.
#include "player/music.h"

#include <set>

#include <gtest/gtest.h>

#include "rooms_harness.h"

namespace isles::level_play_test {
namespace {

// Checks the song table against the real rooms and sounds, so a misspelt room or song fails here
// instead of leaving a level silent.
TEST(LevelSongs, EveryRoomOfTheTableExistsAndNamesARealSong) {
  // The songs that do not follow "s_" and the room's name without "rm_".
  const std::set<std::pair<std::string, std::string>> irregular = {
      {"rm_Holy", "s_Holy_War"},    {"rm_promise", "s_Promise"},
      {"rm_silence", "s_Silence"},  {"rm_halloween", "s_Halloween_Party"},
      {"rm_back", "s_BackStabber"}, {"rm_paradice", "s_Paradice_On_E"},
      {"rm_pruebas", "s_Menu"}};
  RoomLibrary rooms;
  std::string error;
  ASSERT_TRUE(rooms.open(fs::path(ISLES_SOURCE_DIR) / "rooms", &error)) << error;
  std::set<std::string> songs;
  for (const LevelSong& s : level_songs()) {
    std::string room(s.room), song(s.song);
    // substr(3) drops "rm_", so rm_Nine_Circles must play s_Nine_Circles. The comparison is
    // case-sensitive, which is why rm_promise with s_Promise needs its place among the exceptions.
    EXPECT_TRUE(song == "s_" + room.substr(3) || irregular.contains({room, song})) << room << " plays " << song;
    EXPECT_GE(shared_sounds().find(song), 0) << song;
    EXPECT_GE(rooms.index_of(room), 0) << room;
    EXPECT_NE(rooms.get(rooms.index_of(room)), nullptr) << room;
    songs.insert(song);
  }
  EXPECT_EQ(level_songs().size(), 41u);
  // As many different songs as entries means that no two rooms share one.
  EXPECT_EQ(songs.size(), 41u) << "forty level songs and the menu song, each once";
  // A room outside the table gives an empty name, not an error.
  EXPECT_EQ(level_song("rm_challenge_01_1"), "");
}

class MusicTrigger : public ::testing::Test {
 protected:
  // Three frames give the body time to meet the trigger before a test looks. The record of started
  // sounds covers the time since the latest entry, as the second stage of the challenge test
  // relies on.
  void enter(const std::string& room, const std::function<void(Globals&)>& before = {}) {
    play.enter(room, before);
    play.frames(3);
  }
  int triggers() { return play.count_all(kinds::tri_musica); }
  Play play;
};

TEST_F(MusicTrigger, PlaysTheRoomsSongOnceAndGoes) {
  struct Case {
    const char* room;
    const char* song;
  } cases[] = {{"rm_Holy", "s_Holy_War"}, {"rm_Nine_Circles", "s_Nine_Circles"}, {"rm_pruebas", "s_Menu"}};
  for (const Case& c : cases) {
    enter(c.room);
    // started() lists every sound begun, started(true) only the looped ones; the pair shows one
    // song, played once through.
    EXPECT_EQ(play.started(), std::vector<std::string>{c.song}) << c.room;
    EXPECT_TRUE(play.started(true).empty()) << c.room << ": not looped";
    EXPECT_EQ(triggers(), 0) << c.room;
  }
}

TEST_F(MusicTrigger, ARestartPlaysTheSongAgainFromItsStart) {
  enter("rm_Holy");
  // Restarting does not clear the record as entering does, so both plays of the song are seen.
  play.w().restart_room();
  play.frames(3);
  std::vector<std::string> twice{"s_Holy_War", "s_Holy_War"};
  EXPECT_EQ(play.started(), twice);
}

TEST_F(MusicTrigger, PracticeLoopsThePracticeTrackAndTheTriggerStays) {
  enter("rm_Holy", [](Globals& g) { g.level.practixd[0] = 1; });
  EXPECT_EQ(play.started(true), std::vector<std::string>{"s_Practica"});
  EXPECT_EQ(play.started().size(), 1u) << "no level song";
  // Unlike in normal play, the trigger has to survive, since it is what starts the track again
  // after it stops.
  EXPECT_EQ(triggers(), 1);
  play.frames(1);
  EXPECT_EQ(play.started().size(), 1u) << "started again only when it has stopped";
  // Stops the track by hand to stand in for its end; the next frame must then bring a second
  // looped start.
  play.audio->stop(shared_sounds().find("s_Practica"));
  play.frames(1);  // the body still stands in the trigger
  EXPECT_EQ(play.started(true).size(), 2u);
}

TEST_F(MusicTrigger, SoundOffPlaysNothingAndKeepsTheTrigger) {
  for (int practice : {0, 1}) {
    enter("rm_Holy", [&](Globals& g) {
      // An audioreal of 1 means sound off. Both modes are tried because each takes its own way
      // through the trigger.
      g.profile.audioreal = 1;
      g.level.practixd[0] = practice;
    });
    EXPECT_TRUE(play.started().empty());
    EXPECT_EQ(triggers(), 1);
  }
}

TEST_F(MusicTrigger, AChallengeKeepsItsTrackLoopingFromStageToStage) {
  // The menu song is started first so that the test can show the challenge silencing it.
  play.audio->play(shared_sounds().find("s_Menu"), true, 1);
  enter("rm_challenge_01_1", [](Globals& g) { g.level.challengesestoy = 1; });
  EXPECT_FALSE(play.playing("s_Menu"));
  EXPECT_EQ(play.started(true), std::vector<std::string>{"Sweet_Dreams"});
  // The trigger goes even though the track loops, in contrast to practice, where it stays.
  EXPECT_EQ(triggers(), 0);
  enter("rm_challenge_01_2", [](Globals& g) { g.level.challengesestoy = 1; });
  EXPECT_TRUE(play.started().empty()) << "found playing, not started again";
  EXPECT_TRUE(play.playing("Sweet_Dreams"));
}

TEST_F(MusicTrigger, PracticeInAChallengeLoopsThePracticeTrack) {
  // With both flags set practice wins: its own track loops and the challenge's is not started.
  enter("rm_challenge_01_1", [](Globals& g) {
    g.level.challengesestoy = 1;
    g.level.practixd[0] = 1;
  });
  EXPECT_EQ(play.started(true), std::vector<std::string>{"s_Practica"});
  EXPECT_FALSE(play.playing("Sweet_Dreams"));
}

}  // namespace
}  // namespace isles::level_play_test
