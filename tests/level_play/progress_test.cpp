// The progress bar: the percentage of the room's width the player has reached, and the best
// percentages it stores while a death, the pause menu or the completion is on screen.
#include <gtest/gtest.h>

#include "level_play/level_rooms.h"
#include "level_play/pause_menu.h"
#include "level_play/progress_bar.h"
#include "rooms_harness.h"
#include "support/files.h"

namespace isles::level_play_test {
namespace {

using testing::read_file;

TEST(ProgressPercent, IsTheShareOfTheRoomWidthWithinZeroToHundred) {
  struct Case {
    double x, width, percent;
  } cases[] = {
      {7075, 14150, 50}, {14150, 14150, 100}, {20000, 14150, 100}, {-40, 14150, 0},
      {0, 14150, 0},     {1000, 0, 0},        {1000, -5, 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(progress_percent(c.x, c.width), c.percent) << c.x << " of " << c.width;
}

TEST(ProgressPercent, BestIsTheLargerNeverAboveHundred) {
  struct Case {
    double best, progress, raised;
  } cases[] = {{20, 37.6, 37.6}, {37.6, 30, 37.6}, {0, 0, 0}, {150, 10, 100}, {100, 40, 100}, {99.5, 100, 100}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(raised_best(c.best, c.progress), c.raised) << c.best << ", " << c.progress;
}

class ProgressBar : public ::testing::Test {
 protected:
  // rm_promise as level 21: its start code measures the bar against 14150 pixels.
  void enter(int practice = 0, int level = 21) {
    play.enter("rm_promise", [&](Globals& g) {
      g.level.estoyaqui = level;
      g.level.practixd[0] = practice;
    });
    play.frames(2);  // the cube makes the camera, the camera the bar
    ASSERT_NE(bar(), nullptr);
  }
  ObjBarraDeProgreso* bar() {
    return dynamic_cast<ObjBarraDeProgreso*>(play.w().first(kinds::obj_barra_de_progreso));
  }
  // Puts the player at `percent` of the room and lets the bar see it.
  void run_to(double percent) {
    play.player()->x = play.w().room_width * percent / 100;
    play.frames(1);
  }
  void die() {
    Instance* p = play.player();
    play.w().create(kinds::obj_muerte, p->x, p->y);
  }
  double stored(const char* section, int level, const char* name) {
    return play.ini().read_real(section, "global." + std::string(name) + "[" + std::to_string(level) + "]", -1);
  }
  Play play;
};

TEST_F(ProgressBar, IslandFiveRoomsMeasureAgainstTheWidthTheirStartCodeSets) {
  for (const RoomWidth& r : room_widths()) {
    play.enter(std::string(r.room));
    EXPECT_DOUBLE_EQ(play.w().room_width, r.width) << r.room;
  }
  enter();
  run_to(50);
  EXPECT_DOUBLE_EQ(bar()->progreso, 50);
  EXPECT_DOUBLE_EQ(bar()->x, 7075);  // the bar keeps itself awake beside the player
  play.player()->x = 14150;
  play.frames(1);
  EXPECT_DOUBLE_EQ(bar()->progreso, 100);
  play.player()->x = 30000;
  play.frames(1);
  EXPECT_DOUBLE_EQ(bar()->progreso, 100);
}

TEST_F(ProgressBar, PlayStoresNothingAndHidesThePointer) {
  enter();
  run_to(60);
  EXPECT_FALSE(fs::exists(play.ini_path()));
  EXPECT_EQ(play.system.cursor(), CursorKind::Hidden);
}

TEST_F(ProgressBar, ABestSurvivesALaterWorseDeath) {
  enter();
  play.g().profile.progreslvl[21] = 20;
  run_to(37.6);
  die();
  play.frames(3);
  EXPECT_DOUBLE_EQ(play.g().profile.progreslvl[21], 37.6);
  EXPECT_DOUBLE_EQ(stored("Porcentajes", 21, "progreslvl"), 37.6);
  EXPECT_DOUBLE_EQ(bar()->progreso, 37.6);  // stands still while the player is frozen

  ASSERT_TRUE(play.run_until([&] { return bar() && bar()->progreso < 1; }, 80)) << "the death restarts the room";
  play.frames(2);
  run_to(30);
  die();
  play.frames(3);
  EXPECT_DOUBLE_EQ(play.g().profile.progreslvl[21], 37.6);
  EXPECT_DOUBLE_EQ(stored("Porcentajes", 21, "progreslvl"), 37.6);
}

TEST_F(ProgressBar, PausingStoresTheBestToo) {
  enter();
  run_to(60);
  dynamic_cast<ObjPause*>(play.w().first(kinds::O_PAUSE))->request_pause();
  play.frames(1);
  ASSERT_TRUE(play.exists(kinds::P_PLAY));
  EXPECT_DOUBLE_EQ(stored("Porcentajes", 21, "progreslvl"), 60);
}

TEST_F(ProgressBar, PracticeWritesOnlyPractice) {
  enter(1);
  play.g().profile.progreslvl[21] = 12;
  run_to(45);
  die();
  play.frames(3);
  EXPECT_DOUBLE_EQ(play.g().profile.practlvl[21], 45);
  EXPECT_DOUBLE_EQ(play.g().profile.progreslvl[21], 12);
  EXPECT_DOUBLE_EQ(stored("Practice", 21, "practlvl"), 45);
  EXPECT_FALSE(play.ini().section_exists("Porcentajes"));
}

TEST_F(ProgressBar, ABestAboveHundredFromTheFileComesDownAtTheFirstStore) {
  enter();
  play.g().profile.progreslvl[21] = 250;
  run_to(10);
  die();
  play.frames(2);
  EXPECT_DOUBLE_EQ(stored("Porcentajes", 21, "progreslvl"), 100);
}

// Challenge stages have level id 0; other ids outside 1..40 have no best either.
TEST_F(ProgressBar, LevelIdsWithoutABestNeverOpenTheFile) {
  for (int level : {0, 41, -3}) {
    play.enter("rm_challenge_01_1", [&](Globals& g) {
      g.level.estoyaqui = level;
      g.level.challengesestoy = 1;
    });
    play.frames(3);
    ASSERT_NE(bar(), nullptr);
    play.player()->x = 300;
    die();
    play.frames(5);
    EXPECT_FALSE(fs::exists(play.ini_path())) << "level " << level;
  }
}

// The bar stores in every frame while frozen; only the first store of a value reaches the
// disk, and the file ends up as it would with a store in every frame.
TEST_F(ProgressBar, FrozenFramesWriteOnceAndLeaveTheSameFile) {
  {
    IniFile f = IniFile::open(play.ini_path());
    f.write_real("Porcentajes", "global.progreslvl[21]", 5);
    f.write_real("Porcentajes", "global.progreslvl[22]", 7);
    f.write_real("Perfil", "global.stars", 3);
    ASSERT_TRUE(f.close());
  }
  fs::path reference = play.save_dir / "reference.ini";
  fs::copy_file(play.ini_path(), reference);
  enter();
  play.g().profile.progreslvl[21] = 5;
  run_to(40);
  die();
  play.frames(40);
  EXPECT_EQ(bar()->written().writes, 1);

  // The same stores, done in full every frame.
  for (int i = 0; i < 40; ++i) {
    IniFile f = IniFile::open(reference);
    f.delete_key("Porcentajes", "global.progreslvl[21]");
    f.write_real("Porcentajes", "global.progreslvl[21]", 40);
    ASSERT_TRUE(f.close());
  }
  EXPECT_EQ(read_file(play.ini_path()), read_file(reference));
}

TEST_F(ProgressBar, ARisingBestIsWrittenEachTimeItChanges) {
  enter();
  run_to(20);
  play.key_down(kKeyEscape);
  play.frames(1);
  play.key_up(kKeyEscape);
  play.frames(3);
  EXPECT_EQ(bar()->written().writes, 1);
  // The menu is open; a best raised in memory (as the completion raises it) is stored next frame.
  play.g().profile.progreslvl[21] = 80;
  play.frames(1);
  EXPECT_EQ(bar()->written().writes, 2);
  EXPECT_DOUBLE_EQ(stored("Porcentajes", 21, "progreslvl"), 80);
}

}  // namespace
}  // namespace isles::level_play_test
