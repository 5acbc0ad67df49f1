// Triggers, chase sequences and the rocking monster.
#include "level_objects/triggers.h"

#include <vector>

#include <gtest/gtest.h>

#include "level_objects/chase.h"
#include "level_objects/level_app.h"

namespace isles {
namespace {

using testing::LevelApp;

TEST(Triggers, TakeTheRoomsValuesAndTheMusicTriggerStandsAtX100) {
  LevelApp a;
  a.start(
      "inst tri_musica 640 300\n"
      "inst tri_zoom 700 300 valor=5 velocidad=10 distancia1=960 distancia2=540\n"
      "inst tri_color 800 300 r=250 g=0 b=3 s=5 v=0.2\n"
      "inst tri_fly 900 300 fly=1\n"
      "inst tri_rotacion 950 300 rota=500 velocidad=2\n"
      "inst tri_temblor 990 300 intensidad=15 tiempo=10\n"
      "inst tri_secuencia 999 300 secuencia=2\n");
  // No frame has run yet, so the values below are the ones in place when the start itself returns.
  Instance* music = a.first(kinds::tri_musica);
  ASSERT_NE(music, nullptr);
  // Placed at x 640 in the room text, it already stands at 100 here; its y keeps the placed 300.
  EXPECT_EQ(music->x, 100);
  EXPECT_EQ(music->y, 300);
  auto* zoom = dynamic_cast<TriZoom*>(a.first(kinds::tri_zoom));
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->valor, 5);
  EXPECT_EQ(zoom->velocidad, 10);
  EXPECT_EQ(zoom->distancia1, 960);
  EXPECT_EQ(zoom->distancia2, 540);
  auto* colour = dynamic_cast<TriColor*>(a.first(kinds::tri_color));
  EXPECT_EQ(colour->r, 250);
  EXPECT_EQ(colour->b, 3);
  EXPECT_DOUBLE_EQ(colour->v, 0.2);
  EXPECT_EQ(dynamic_cast<TriFly*>(a.first(kinds::tri_fly))->fly, 1);
  EXPECT_EQ(dynamic_cast<TriRotacion*>(a.first(kinds::tri_rotacion))->rota, 500);
  EXPECT_EQ(dynamic_cast<TriTemblor*>(a.first(kinds::tri_temblor))->intensidad, 15);
  EXPECT_EQ(dynamic_cast<TriSecuencia*>(a.first(kinds::tri_secuencia))->secuencia, 2);
  // Five frames on, the music trigger must still be at 100 and not have drifted or gone back to
  // 640.
  a.frames(5);
  EXPECT_EQ(music->x, 100);
}

TEST(Triggers, DashEndMarkersRemoveThemselvesOnWindowsOnly) {
  for (OsKind os : {OsKind::Windows, OsKind::Android}) {
    LevelApp a({.os = os});
    a.start("inst tri_dash 100 100\ninst tri_dash 300 100\n");
    // Counted straight after the start with no frame run, so on Windows both markers are gone
    // before play begins.
    EXPECT_EQ(a.count(kinds::tri_dash), os == OsKind::Windows ? 0 : 2);
  }
}

TEST(Triggers, TriggersHaveTheirPicturesToBeTouched) {
  LevelApp a({.content = true});
  a.start("inst tri_zoom 100 100\ninst tri_secuencia 200 100\n");
  EXPECT_NE(a.first(kinds::tri_zoom)->sprite_index, kNoSprite);
  EXPECT_NE(a.first(kinds::tri_secuencia)->sprite_index, kNoSprite);
}

// ---------------------------------------------------------------- chase

struct ChaseCase {
  int sequence;
  // Signs go together: the sequence made at x 1000 puts its monster 520 px to the left (480)
  // moving right, or 520 px to the right (1520) moving left with a negative xscale.
  double monster_x, monster_y, speed, slow_speed, xscale;
  // Frames from the sequence's creation to the one that removes it and both halves.
  int life;
};

TEST(Chase, EachSequenceSendsItsMonsterSlowsItAndEndsIt) {
  for (const ChaseCase& c : {ChaseCase{kinds::sec_1_1, 480, 1250, 13, 8.8, 0.8, 475},
                             ChaseCase{kinds::sec_1_2, 1520, 430, -13, -8.8, -0.8, 600}}) {
    LevelApp a;
    a.start("size 5000 2000\n");
    Instance* seq = a.w().create(c.sequence, 1000, 700);
    // Both halves are looked up before any frame runs, so creating the sequence must have made
    // them.
    Instance* upper = a.first(kinds::obj_monster_01);
    Instance* lower = a.first(kinds::obj_monster_01_b);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(upper->x, c.monster_x);
    EXPECT_EQ(upper->y, c.monster_y);  // whatever the player's height
    EXPECT_EQ(upper->hspeed, c.speed);
    EXPECT_EQ(upper->image_xscale, c.xscale);
    EXPECT_EQ(upper->image_yscale, 0.8);
    EXPECT_EQ(lower->y, c.monster_y + 50);  // made while the upper half was still at scale 1
    EXPECT_EQ(lower->image_xscale, 1);
    a.frames(1);
    EXPECT_EQ(lower->image_xscale, c.xscale);
    // The lower half takes the scale on its first frame, yet its offset stays at 50 px and does
    // not shrink to 40.
    EXPECT_EQ(lower->image_yscale, 0.8);
    EXPECT_EQ(lower->y, c.monster_y + 50);
    a.frames(28);
    EXPECT_EQ(upper->hspeed, c.speed);
    a.frames(1);  // 30 frames after the sequence began
    EXPECT_DOUBLE_EQ(upper->hspeed, c.slow_speed);
    // Thirty frames have run, so this stops one short of the end: for a life of 475, 30 + 444 =
    // 474 and everything still stands.
    a.frames(c.life - 31);
    EXPECT_EQ(a.count(kinds::obj_monster_01), 1);
    EXPECT_TRUE(a.w().exists(c.sequence));
    a.frames(1);
    EXPECT_EQ(a.count(kinds::obj_monster_01), 0);
    EXPECT_EQ(a.count(kinds::obj_monster_01_b), 0);
    EXPECT_EQ(a.count(c.sequence), 0);
    (void)seq;
  }
}

TEST(Chase, TheSequenceFollowsThePlayerAndTheLowerHalfLagsOneFrame) {
  LevelApp a;
  a.start("size 5000 2000\ninst fixture_body 1000 100\n");
  // Without gravity the body stays at the height set below, so the y comparison is exact.
  a.first(kinds::obj_player)->gravity = 0;
  Instance* seq = a.w().create(kinds::sec_1_1, 1000, 100);
  Instance* body = a.first(kinds::obj_player);
  // Moved after the sequence was created, so a match shows that it follows the body and does not
  // just keep its starting place.
  body->x = 1200;
  body->y = 300;
  a.frames(2);
  EXPECT_EQ(seq->x, 1200);
  EXPECT_EQ(seq->y, 300);
  Instance* upper = a.first(kinds::obj_monster_01);
  Instance* lower = a.first(kinds::obj_monster_01_b);
  // After two frames the upper half has moved twice, while the lower holds the place it had after
  // one move: a gap of one frame's speed, 13.
  EXPECT_DOUBLE_EQ(upper->x - lower->x, 13);  // copied before the upper half's motion
}

TEST(Chase, TwoSequencesShareTheirMonstersFate) {
  LevelApp a;
  a.start("size 5000 2000\n");
  a.w().create(kinds::sec_1_1, 1000, 700);
  a.frames(10);
  a.w().create(kinds::sec_1_2, 1000, 700);  // its alarm 0 comes 10 frames later
  // Frame 30 in all: the first sequence slows, the second is 20 frames old.
  a.frames(20);
  std::vector<double> speeds;
  a.w().each(kinds::obj_monster_01, [&](Instance& m) { speeds.push_back(m.hspeed); });
  ASSERT_EQ(speeds.size(), 2u);
  // The second monster was moving at -13, so the slow-down sets a fixed speed and even turns it
  // round.
  EXPECT_DOUBLE_EQ(speeds[0], 8.8);  // the first sequence's slow-down reached both
  EXPECT_DOUBLE_EQ(speeds[1], 8.8);
  // Frame 40: the second sequence's own slow-down now turns both monsters to the left.
  a.frames(10);
  a.w().each(kinds::obj_monster_01, [](Instance& m) { EXPECT_DOUBLE_EQ(m.hspeed, -8.8); });
  // Both lower halves follow the first upper half.
  Instance* first_upper = a.first(kinds::obj_monster_01);
  a.frames(1);
  // The upper halves were made with scales 0.8 and -0.8, so a lower half following its own upper
  // half would differ here.
  a.w().each(kinds::obj_monster_01_b, [&](Instance& l) { EXPECT_EQ(l.image_xscale, first_upper->image_xscale); });
  // Frame 41 + 434 = 475, the first sequence's life. The second, begun at frame 10 with a life of
  // 600, outlives its monster.
  a.frames(475 - 41);  // the first sequence's end removes both monsters
  EXPECT_EQ(a.count(kinds::obj_monster_01), 0);
  EXPECT_EQ(a.count(kinds::obj_monster_01_b), 0);
  EXPECT_EQ(a.count(kinds::sec_1_2), 1);
}

TEST(Chase, TheMonsterRocksTwentyOneFramesASwingInCounterPhase) {
  LevelApp a;
  a.start("size 5000 2000\n");
  a.w().create(kinds::sec_1_1, 1000, 700);
  Instance* upper = a.first(kinds::obj_monster_01);
  Instance* lower = a.first(kinds::obj_monster_01_b);
  std::vector<double> up, down;
  for (int f = 0; f < 42; ++f) {
    a.frames(1);
    up.push_back(upper->image_angle);
    down.push_back(lower->image_angle);
  }
  // Three degrees a frame: ten frames up to 30, ten back to 0, then one more at 0 before the next
  // swing, which goes the same way again. The 42 frames cover two swings, and the slow-down at
  // frame 30 falls inside the second without disturbing it.
  const std::vector<double> swing = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0, 0};
  for (int f = 0; f < 42; ++f) {
    EXPECT_DOUBLE_EQ(up[f], swing[f % 21]) << f;
    EXPECT_DOUBLE_EQ(down[f], -swing[f % 21]) << f;
  }
}

TEST(Chase, AMirroredMonsterRocksTheOtherWay) {
  double angle = 0;
  int paso = 1;
  std::vector<double> seen;
  for (int f = 0; f < 21; ++f) {
    // The caller keeps the angle and the step between calls; the last argument of -1 mirrors the
    // swing.
    rock(angle, paso, -1);
    seen.push_back(angle);
  }
  // The tenth call reaches the peak, 10 x -3, and the eleventh is already on its way back.
  EXPECT_EQ(seen[9], -30);
  EXPECT_EQ(seen[10], -27);
  EXPECT_EQ(seen[19], 0);
  EXPECT_EQ(seen[20], 0);
}

}  // namespace
}  // namespace isles
