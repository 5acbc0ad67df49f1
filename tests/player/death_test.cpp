// Death, restart and practice checkpoints: the freeze, the restart 60 frames later with the
// death sound, the checkpoints of practice and their reload 30 frames after a death, the
// advertising count, and a death in the editor.
#include "player/death.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "player/harness.h"

namespace isles {
namespace {

using player_test::Harness;

// Runs until the death object appears (at most `limit` frames); the frame count it took.
int run_until_death(Harness& h, int limit = 400) {
  for (int f = 1; f <= limit; ++f) {
    h.run();
    if (h.count_all(kinds::obj_muerte) > 0) return f;
  }
  ADD_FAILURE() << "no death in " << limit << " frames";
  return -1;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(DeathObject, ANormalDeathFreezesAndRestartsTheRoomSixtyFramesLater) {
  Harness h;
  h.w().start(h.add_fixture("spike"));
  int song = h.w().sounds().find("s_Flower_Bazooka");
  h.audio->play(song, true, 0);
  h.started_sounds();
  run_until_death(h);
  EXPECT_TRUE(contains(h.started_sounds(), "s_Muerte"));
  EXPECT_FALSE(h.audio->is_playing(song));
  // The run sleeps: the body and the cameras are asleep, not gone.
  EXPECT_EQ(h.count(kinds::obj_player), 0);
  EXPECT_EQ(h.count_all(kinds::obj_player), 1);
  EXPECT_EQ(h.count(kinds::obj_camara), 0);
  EXPECT_EQ(h.count_all(kinds::obj_camara), 1);
  h.run(59);
  EXPECT_EQ(h.count(kinds::obj_muerte), 1);
  h.run();
  EXPECT_EQ(h.count(kinds::obj_muerte), 0);
  ASSERT_NE(h.player(), nullptr);
  EXPECT_DOUBLE_EQ(h.player()->x, 100);  // the room was built anew
}

TEST(DeathObject, TheSoundSettingAndAChallengeDecideWhatIsHeard) {
  struct Case {
    int audioreal, challenge;
    bool death_sound, music_stops;
  };
  for (Case c : {Case{0, 0, true, true}, Case{1, 0, false, true}, Case{0, 1, true, false}}) {
    Harness h;
    h.g().profile.audioreal = c.audioreal;
    h.g().level.challengesestoy = c.challenge;
    h.w().start(h.add_fixture("spike"));
    int track = h.w().sounds().find("Sweet_Dreams");
    h.audio->play(track, true, 0);
    h.started_sounds();
    run_until_death(h);
    EXPECT_EQ(contains(h.started_sounds(), "s_Muerte"), c.death_sound) << c.audioreal << c.challenge;
    EXPECT_EQ(h.audio->is_playing(track), !c.music_stops) << c.audioreal << c.challenge;
  }
}

TEST(DeathObject, TheDeathPicturePlaysOnceAndTheFreezeKeepsTheMirrorAndTheDecorationPhase) {
  Harness h;
  h.w().start(h.add_fixture("spike"));
  run_until_death(h);
  h.g().run.xxx = -0.5;
  h.g().run.secuencias = 29;
  h.run();
  EXPECT_DOUBLE_EQ(h.w().view.h_factor, -0.5);
  EXPECT_DOUBLE_EQ(h.g().run.secuencias, 29.5);
  h.run(2);
  EXPECT_DOUBLE_EQ(h.g().run.secuencias, 0);
  h.run(50);
  Instance* death = h.w().first(kinds::obj_muerte);
  ASSERT_NE(death, nullptr);
  EXPECT_DOUBLE_EQ(death->image_speed, 0);
  EXPECT_DOUBLE_EQ(death->image_index, h.w().sprites().get(death->sprite_index)->frame_count() - 1);
}

TEST(DeathObject, EverySixthDeathShowsAnInterstitialOnAndroid) {
  for (OsKind os : {OsKind::Android, OsKind::Windows}) {
    Harness h(player_test::on_system(os));
    h.start("inst obj_cubo 100 100\n");
    for (int death = 0; death < 12; ++death) h.w().destroy(*h.w().create(kinds::obj_muerte, 0, 0));
    int loads = 0;
    std::vector<std::size_t> shows;
    const auto& ads = h.system.ad_requests();
    for (std::size_t i = 0; i < ads.size(); ++i) {
      loads += ads[i].what == "load";
      if (ads[i].what == "show") shows.push_back(i);
    }
    if (os == OsKind::Android) {
      EXPECT_EQ(loads, 12);
      // Each death asks for a load first; the sixth and the twelfth then show.
      EXPECT_EQ(shows, (std::vector<std::size_t>{6, 13}));
      EXPECT_EQ(h.g().session.admob, 0);
    } else {
      EXPECT_TRUE(ads.empty());
    }
  }
}

TEST(DeathObject, InTheEditorTheDeathEndsTheTestAtOnce) {
  Harness h;
  h.g().editor.leveleditortest = 0;
  h.w().start(h.add_fixture("spike"));
  h.started_sounds();
  int frame = 0;
  for (; frame < 60 && h.g().editor.leveleditortest == 0; ++frame) {
    h.run();
    EXPECT_EQ(h.count_all(kinds::obj_muerte), 0);
  }
  ASSERT_EQ(h.g().editor.leveleditortest, 1);
  EXPECT_TRUE(h.started_sounds().empty());
  ObjPlayer* cube = h.body();
  ASSERT_NE(cube, nullptr);
  EXPECT_DOUBLE_EQ(cube->x, -50);
  EXPECT_EQ(cube->alarm[11], 1);
  h.run(5);
  EXPECT_DOUBLE_EQ(cube->x, -50);  // editing: the cube stands still
}

// ---- practice ----

// The practice fixture entered in practice, as the level start leaves it.
void start_practice(Harness& h) {
  h.g().level.practixd[0] = 1;
  h.g().run.savereal = 0;
  h.w().start(h.add_fixture("practice"));
}

void press_z(Harness& h) {
  h.w().input().press_key('Z');
  h.run();
  h.w().input().release_key('Z');
  h.run();
}

void release_x(Harness& h) {
  h.w().input().press_key('X');
  h.run();
  h.w().input().release_key('X');
  h.run();
}

// Newest marker's x: where the body stood when the newest checkpoint was taken.
double newest_marker_x(Harness& h) {
  double x = -1;
  for (Instance* m : h.w().all_of(kinds::O_DIAMANTE)) x = std::max(x, m->x);
  return x;
}

TEST(PracticeCheckpoints, TheFirstCheckpointIsSavedOneFrameAfterTheStartMarkerIsTouched) {
  Harness h(player_test::whole_game());
  start_practice(h);
  h.run();
  EXPECT_EQ(h.count(kinds::O_SAVE_GAME), 0);
  EXPECT_FALSE(h.w().has_snapshot("1"));
  h.run();
  EXPECT_TRUE(h.w().has_snapshot("1"));
  EXPECT_EQ(h.g().run.savereal, 1);
  EXPECT_EQ(h.count(kinds::O_DIAMANTE), 1);
}

TEST(PracticeCheckpoints, ZSavesCheckpointsAndADeathReloadsTheNewestThirtyFramesLater) {
  Harness h(player_test::whole_game());
  start_practice(h);
  h.run(2);
  for (int i = 0; i < 3; ++i) {
    h.run(5);
    press_z(h);
  }
  EXPECT_EQ(h.g().run.savereal, 4);
  EXPECT_TRUE(h.w().has_snapshot("4"));
  double at_checkpoint = newest_marker_x(h);
  int song = h.w().sounds().find("s_Practica");
  h.audio->play(song, true, 0);
  run_until_death(h);
  h.run(29);
  EXPECT_EQ(h.count(kinds::obj_muerte), 1);
  h.run();
  EXPECT_EQ(h.count_all(kinds::obj_muerte), 0);
  ASSERT_NE(h.player(), nullptr);
  EXPECT_DOUBLE_EQ(h.player()->x, at_checkpoint);
  EXPECT_EQ(h.g().run.savereal, 4);
  EXPECT_EQ(h.count(kinds::O_DIAMANTE), 4);
  EXPECT_TRUE(h.audio->is_playing(song));  // the music goes on through a reload
}

TEST(PracticeCheckpoints, XRemovesNewestFirstAndTheFirstCheckpointStays) {
  Harness h(player_test::whole_game());
  start_practice(h);
  h.run(2);
  for (int i = 0; i < 3; ++i) {
    h.run(5);
    press_z(h);
  }
  release_x(h);
  release_x(h);
  EXPECT_EQ(h.g().run.savereal, 2);
  EXPECT_TRUE(h.w().has_snapshot("4"));  // a removal keeps the snapshot
  // Each removal sent a remover back from the body, which took the newest marker behind.
  h.run(10);
  EXPECT_EQ(h.count(kinds::O_DIAMANTE), 2);
  EXPECT_EQ(h.count(kinds::obj_deboradiamante), 0);
  run_until_death(h);
  h.run(30);
  // Checkpoint 2 is back, with the markers of checkpoints 1 and 2 only.
  EXPECT_EQ(h.g().run.savereal, 2);
  EXPECT_EQ(h.count(kinds::O_DIAMANTE), 2);
  double second = newest_marker_x(h);
  EXPECT_DOUBLE_EQ(h.player()->x, second);
  // The next checkpoint saves over "3".
  h.run(5);
  press_z(h);
  EXPECT_EQ(h.g().run.savereal, 3);
  double third = newest_marker_x(h);
  run_until_death(h);
  h.run(30);
  EXPECT_DOUBLE_EQ(h.player()->x, third);

  release_x(h);
  release_x(h);
  release_x(h);
  EXPECT_EQ(h.g().run.savereal, 1);  // the first cannot be removed
}

TEST(PracticeCheckpoints, XDuringTheDeathMakesTheReloadTakeThePreviousCheckpoint) {
  Harness h(player_test::whole_game());
  start_practice(h);
  h.run(2);
  h.run(5);
  press_z(h);
  double first = h.w().first(kinds::O_DIAMANTE)->x;
  run_until_death(h);
  release_x(h);
  EXPECT_EQ(h.g().run.savereal, 1);
  Instance* remover = h.w().first(kinds::obj_deboradiamante);
  ASSERT_NE(remover, nullptr);
  // Sent from the place of death, it has flown back once since.
  EXPECT_DOUBLE_EQ(remover->x, h.w().first(kinds::obj_muerte)->x - 20);
  h.run(28);
  EXPECT_DOUBLE_EQ(h.player()->x, first);
}

TEST(PracticeCheckpoints, TheRemoveButtonsAlarmWorksOnTheDeathObjectToo) {
  Harness h(player_test::whole_game());
  start_practice(h);
  h.run(2);
  press_z(h);
  run_until_death(h);
  h.w().first(kinds::obj_muerte)->alarm[ObjMuerte::kAlarmRemoveCheckpoint] = 1;
  h.run();
  EXPECT_EQ(h.g().run.savereal, 1);
}

TEST(PracticeCheckpoints, ZAndXDoNothingOutsidePractice) {
  Harness h;
  h.w().start(h.add_fixture("practice"));
  h.g().run.savereal = 3;
  h.run(2);
  press_z(h);
  release_x(h);
  EXPECT_EQ(h.g().run.savereal, 3);
  EXPECT_EQ(h.count(kinds::O_SAVE_GAME), 1);  // the start marker means nothing outside practice
  EXPECT_FALSE(h.w().has_snapshot("4"));
}

TEST(PracticeCheckpoints, ADeathBeforeTheFirstCheckpointRestartsTheRoomInPractice) {
  Harness h;
  h.g().level.practixd[0] = 1;
  h.g().run.savereal = 0;
  h.w().start(h.add_fixture("spike"));  // no start marker: no checkpoint is ever saved
  run_until_death(h);
  h.run(30);
  EXPECT_EQ(h.count_all(kinds::obj_muerte), 0);
  ASSERT_NE(h.player(), nullptr);
  EXPECT_DOUBLE_EQ(h.player()->x, 100);
  EXPECT_EQ(h.g().level.practixd[0], 1);
}

TEST(PracticeCheckpoints, AReloadKeepsTheProfileSettingsAndDeathCount) {
  Harness h(player_test::whole_game(OsKind::Android));
  start_practice(h);
  h.run(2);
  h.g().profile.audioreal = 1;
  h.g().profile.iconcube[1] = 7;
  h.g().profile.texturepack = 11;
  h.g().profile.progreslvl[3] = 40;  // a best raised after the checkpoint
  h.g().profile.winlevel[3] = 1;
  run_until_death(h);
  h.run(30);
  EXPECT_EQ(h.g().profile.progreslvl[3], 40);
  EXPECT_EQ(h.g().profile.winlevel[3], 1);
  EXPECT_EQ(h.g().session.admob, 1);
  EXPECT_EQ(h.g().profile.audioreal, 1);
  EXPECT_EQ(h.g().profile.iconcube[1], 7);
  EXPECT_EQ(h.g().profile.texturepack, 11);
  EXPECT_EQ(h.g().run.savereal, 1);  // while the run state is the checkpoint's
}

}  // namespace
}  // namespace isles
