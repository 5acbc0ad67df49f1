// The pause menu (pause, resume, exit, restart, practice toggle) and the frozen player
// picture that stands in for the sleeping icon on the desktop.
#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

#include "level_play/pause_menu.h"
#include "player/completion.h"
#include "player/death.h"
#include "rooms_harness.h"

namespace isles::level_play_test {
namespace {

class PauseMenu : public ::testing::Test {
 protected:
  void enter(const std::string& room = "rm_Nine_Circles", const std::function<void(Globals&)>& before = {}) {
    play.enter(room, [&](Globals& g) {
      g.level.estoyaqui = 33;
      if (before) before(g);
    });
    play.frames(10);
    ASSERT_TRUE(play.exists(kinds::O_PAUSE));
  }
  // A key tapped: down before one frame, up (the release the menu answers) before the next.
  void tap(int key) {
    play.key_down(key);
    play.frames(1);
    play.key_up(key);
    play.frames(1);
  }
  bool paused() { return play.exists(kinds::P_PLAY); }
  // Releases the left button over a menu button where it stands in the room.
  void click(int kind) {
    Instance* b = play.w().first(kind);
    ASSERT_NE(b, nullptr);
    play.mouse(true, b->x, b->y);
    play.frames(2);
    play.mouse(false, b->x, b->y);
    play.frames(1);
  }
  Play play;
};

TEST_F(PauseMenu, EscapeFreezesTheRunningLevelAndOpensTheMenu) {
  enter();
  tap(kKeyEscape);
  EXPECT_TRUE(paused());
  EXPECT_EQ(play.g().session.pause, 1);
  for (int kind : {kinds::obj_player, kinds::obj_camara, kinds::obj_camara_new}) {
    EXPECT_FALSE(play.exists(kind)) << play.kinds.name(kind) << " sleeps";
    EXPECT_EQ(play.count_all(kind), 1) << play.kinds.name(kind) << " is kept";
  }
  for (int kind : {kinds::P_CAPA_XD, kinds::P_MENU, kinds::P_RESET, kinds::P_PRATICE, kinds::obj_dibuja_players_pause,
                   kinds::obj_barra_de_progreso, kinds::O_PAUSE})
    EXPECT_TRUE(play.exists(kind)) << play.kinds.name(kind);
  EXPECT_EQ(play.system.cursor(), CursorKind::Default);  // the dim layer shows the pointer
  ASSERT_FALSE(play.system.ad_requests().empty());
  EXPECT_EQ(play.system.ad_requests().back().what, "show");
  Instance* body = nullptr;
  for (Instance* i : play.w().everything())
    if (play.kinds.is_a(i->kind, kinds::obj_player)) body = i;
  ASSERT_NE(body, nullptr);
  double x = body->x;
  play.frames(30);
  EXPECT_EQ(play.count_all(kinds::obj_player), 1);
  EXPECT_DOUBLE_EQ(body->x, x);  // it has not moved
}

TEST_F(PauseMenu, SoundsWaitWhilePaused) {
  enter();
  // Nothing in the way, so that the run outlasts the jingle without a death.
  for (Instance* i : play.w().everything())
    if (play.kinds.is_a(i->kind, kinds::obj_enemigo) ||
        (play.kinds.is_a(i->kind, kinds::obj_piso_real) && i->kind != kinds::obj_piso_real))
      play.w().destroy(*i);
  // The level song is playing: while paused its time stands still.
  ASSERT_TRUE(play.playing("s_Nine_Circles"));
  int jingle = shared_sounds().find("s_GG");
  play.audio->play(jingle, false, 2);
  tap(kKeyEscape);
  int frames = static_cast<int>(shared_sounds().get(jingle)->seconds * 60) + 10;
  play.frames(frames);
  EXPECT_TRUE(play.audio->is_playing(jingle)) << "paused, it does not run out";
  tap(kKeySpace);
  play.frames(frames);
  EXPECT_FALSE(play.audio->is_playing(jingle));
  EXPECT_TRUE(play.playing("s_Nine_Circles"));
}

TEST_F(PauseMenu, SpaceResumesOneFrameAfterItsRelease) {
  enter();
  tap(kKeyEscape);
  play.frames(5);
  play.key_down(kKeySpace);
  play.frames(1);
  play.key_up(kKeySpace);
  play.frames(1);
  EXPECT_TRUE(paused()) << "not in the frame of the release";
  EXPECT_EQ(play.w().first(kinds::P_PLAY)->image_xscale, 0.5);  // the key snaps it to rest
  play.frames(1);
  EXPECT_FALSE(paused());
  EXPECT_EQ(play.g().session.pause, 0);
  EXPECT_NE(play.player(), nullptr);
  EXPECT_TRUE(play.exists(kinds::obj_camara));
  for (int kind :
       {kinds::P_CAPA_XD, kinds::P_MENU, kinds::P_RESET, kinds::P_PRATICE, kinds::obj_dibuja_players_pause})
    EXPECT_EQ(play.count_all(kind), 0) << play.kinds.name(kind);
  EXPECT_EQ(play.system.ad_requests().back().what, "load");
  double x = play.player()->x;
  play.frames(1);
  EXPECT_GT(play.player()->x, x) << "runs on";
}

TEST_F(PauseMenu, ASecondEscapeLeavesForTheCardsOrTheChallengesScreen) {
  struct Case {
    const char* room;
    int challenge;
    const char* destination;
  } cases[] = {{"rm_Nine_Circles", 0, "rm_level_selector"}, {"rm_challenge_01_3", 1, "rm_challenges"}};
  for (const Case& c : cases) {
    enter(c.room, [&](Globals& g) { g.level.challengesestoy = c.challenge; });
    tap(kKeyEscape);
    ASSERT_TRUE(paused());
    EXPECT_EQ(play.w().room_name(), c.room) << "the release that opens the menu is not the exit's";
    play.key_down(kKeyBackspace);
    play.frames(1);
    play.key_up(kKeyBackspace);
    play.frames(1);  // the exit takes effect in the frame of the release
    EXPECT_EQ(play.w().room_name(), c.destination);
  }
}

TEST_F(PauseMenu, RestartRebuildsTheRoomAndStopsTheSounds) {
  enter();
  play.frames(30);
  tap(kKeyEscape);
  play.sounds.clear();
  click(kinds::P_RESET);
  // One frame after the release the room is built anew: the cube back at its start.
  play.frames(1);
  ASSERT_NE(play.player(), nullptr);
  EXPECT_LT(play.player()->x, 130);
  EXPECT_FALSE(paused());
  play.frames(3);
  EXPECT_EQ(play.g().session.pause, 0) << "the new pause button starts unpaused";
  bool stopped = false;
  for (const AudioEvent& e : play.sounds) stopped |= e.type == AudioEvent::Type::Stop && e.name == "s_Nine_Circles";
  EXPECT_TRUE(stopped);
  EXPECT_EQ(play.g().level.practixd[0], 0);
}

TEST_F(PauseMenu, PracticeToggleRestartsInTheOtherModeButNotInAChallenge) {
  enter();
  play.g().run.savereal = 4;
  tap(kKeyEscape);
  click(kinds::P_PRATICE);
  EXPECT_EQ(play.g().level.practixd[0], 1);
  play.frames(4);
  ASSERT_NE(play.player(), nullptr);
  EXPECT_LT(play.player()->x, 150) << "restarted";
  EXPECT_TRUE(play.exists(kinds::obj_pone_diamante)) << "practice buttons kept by the pause button";
  tap(kKeyEscape);
  ASSERT_TRUE(paused());
  click(kinds::P_PRATICE);
  EXPECT_EQ(play.g().level.practixd[0], 0);

  enter("rm_challenge_01_3", [](Globals& g) { g.level.challengesestoy = 1; });
  tap(kKeyEscape);
  click(kinds::P_PRATICE);
  play.frames(2);
  EXPECT_EQ(play.g().level.practixd[0], 0);
  EXPECT_TRUE(paused()) << "in a challenge the button only bounces";
}

// A pause during the death's freeze: resuming wakes the death object again, and the dead
// body with it would run on and die a second time; it must stay frozen until the restart.
TEST_F(PauseMenu, ResumingDuringADeathKeepsTheBodyFrozen) {
  enter();
  Instance* body = play.player();
  play.w().create(kinds::obj_muerte, body->x, body->y);
  play.frames(10);
  tap(kKeyEscape);
  ASSERT_TRUE(paused());
  EXPECT_EQ(play.count_all(kinds::obj_dibuja_players_pause), 0) << "no frozen picture during a death";
  EXPECT_FALSE(play.exists(kinds::obj_muerte));
  play.frames(100);  // the death's countdown waits
  EXPECT_EQ(play.w().room_name(), "rm_Nine_Circles");
  EXPECT_EQ(play.count_all(kinds::obj_muerte), 1);
  tap(kKeySpace);
  play.frames(1);
  EXPECT_FALSE(paused());
  EXPECT_TRUE(play.exists(kinds::obj_muerte));
  EXPECT_EQ(play.player(), nullptr) << "the dead body stays asleep";
  EXPECT_FALSE(play.exists(kinds::obj_camara));
  // The death's 60 frames complete (10 before the pause, 2 with the keys) and the room restarts.
  int muerte_id = play.w().first(kinds::obj_muerte)->id;
  ASSERT_TRUE(play.run_until([&] { return play.w().find_id(muerte_id) == nullptr; }, 60));
  EXPECT_EQ(play.count_all(kinds::obj_muerte), 0);
  ASSERT_NE(play.player(), nullptr);
  EXPECT_LT(play.player()->x, 130);
}

// An Esc released in the frame a death replaces the level, or in an attempt's first frames,
// opens the menu in the level as it then stands.
TEST_F(PauseMenu, EscapeIsNotLostWhenTheLevelIsReplacedOrJustBegun) {
  struct Case {
    const char* what;
    int practice;          // 1: the death reloads a checkpoint; 0: it restarts the room
    int frame_of_attempt;  // 0: the frame the death ends; 1 or 2: a frame of the next attempt
  } cases[] = {{"reload frame", 1, 0}, {"restart frame", 0, 0}, {"first frame", 0, 1}, {"second frame", 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter("rm_Nine_Circles", [&](Globals& g) { g.level.practixd[0] = c.practice; });
    if (c.practice) {
      play.frames(20);  // the start marker has saved checkpoint "1"
      ASSERT_TRUE(play.w().has_snapshot("1"));
    }
    Instance* body = play.player();
    auto* death = play.w().create(kinds::obj_muerte, body->x, body->y);
    int alarm = c.practice ? ObjMuerte::kAlarmReload : ObjMuerte::kAlarmRestart;
    ASSERT_TRUE(play.run_until([&] { return death->alarm[alarm] == 1; }, 100));
    play.key_down(kKeyEscape);
    if (c.frame_of_attempt > 0) play.frames(c.frame_of_attempt);  // the death ends first
    play.key_up(kKeyEscape);
    play.frames(3);
    EXPECT_TRUE(paused());
    EXPECT_EQ(play.g().session.pause, 1);
    EXPECT_FALSE(play.exists(kinds::obj_player));
    tap(kKeySpace);
    play.frames(1);
    EXPECT_FALSE(paused());
  }
}

TEST_F(PauseMenu, NothingPausesAfterTheLevelIsComplete) {
  enter();
  play.g().profile.audioreal = 1;
  Instance* body = play.player();
  Instance* gg = play.w().create(kinds::obj_gg, body->x, body->y);
  on_player_touches_gg(*body, *gg);
  play.frames(1);
  tap(kKeyEscape);
  EXPECT_FALSE(paused());
  EXPECT_EQ(play.g().session.pause, 0);
}

TEST_F(PauseMenu, ButtonsStandAtTheirRoomPointsUnderAZoom) {
  enter();
  tap(kKeyEscape);
  play.w().view.w = 1152;
  play.w().view.h = 648;
  play.frames(1);
  struct Case {
    int kind;
    double ox, oy;
  } cases[] = {{kinds::P_PLAY, 333, 350},
               {kinds::P_MENU, 575, 350},
               {kinds::P_RESET, 775, 250},
               {kinds::P_PRATICE, 111, 250},
               {kinds::O_PAUSE, 875, 24}};
  const View& v = play.w().view;
  for (const Case& c : cases) {
    Instance* b = play.w().first(c.kind);
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->x, v.x + c.ox * 1152 / 889) << play.kinds.name(c.kind);
    EXPECT_DOUBLE_EQ(b->y, v.y + c.oy * 648 / 500) << play.kinds.name(c.kind);
  }
}

TEST_F(PauseMenu, ThePauseButtonShowsAndTakesPressesOnTouchScreensOnly) {
  enter();
  play.frames(1);
  EXPECT_DOUBLE_EQ(play.w().first(kinds::O_PAUSE)->image_xscale, 0) << "the desktop has no touch area";

  Play android({OsKind::Android});
  android.enter("rm_Nine_Circles", [](Globals& g) { g.level.estoyaqui = 33; });
  android.frames(10);
  Instance* button = android.w().first(kinds::O_PAUSE);
  ASSERT_NE(button, nullptr);
  EXPECT_DOUBLE_EQ(button->image_xscale, ObjPause::kRestScale);
  android.mouse(true, button->x, button->y);
  android.frames(1);
  EXPECT_TRUE(android.exists(kinds::P_PLAY));
  EXPECT_EQ(android.count_all(kinds::obj_dibuja_players_pause), 1);
}

// Under a mirrored or turned view the buttons answer where they are drawn, not at the spot
// the view's mirror or turn would carry them to.
TEST_F(PauseMenu, UnderAMirroredOrTurnedViewTheDrawnPauseButtonTakesTheTap) {
  struct Case {
    const char* what;
    void (*turn)(Globals&);
  } cases[] = {{"mirrored", [](Globals& g) { g.run.flip = 1; }},
               {"turned", [](Globals& g) { g.run.viewanglexd = 90; }}};
  for (const Case& c : cases)
    for (bool on_the_picture : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (on_the_picture ? " on the picture" : " on the opposite corner"));
      Play android({OsKind::Android});
      android.enter("rm_Nine_Circles", [](Globals& g) { g.level.estoyaqui = 33; });
      android.frames(10);
      c.turn(android.g());
      android.frames(45);  // the mirror completes in 40 frames
      // The picture at overlay (867, 20); the opposite corner is where the mirror or the turn
      // would put its room point.
      double ox = on_the_picture ? 870 : 889 - 870, oy = 22;
      double W = android.w().system().surface_width(), H = android.w().system().surface_height();
      android.w().input().button_down(0, Button::Left, ox * W / 889, oy * H / 500);
      android.frames(1);
      android.w().input().button_up(0, Button::Left, ox * W / 889, oy * H / 500);
      android.frames(1);
      EXPECT_EQ(android.exists(kinds::P_PLAY), on_the_picture);
    }
}

// ---------------------------------------------------------------- frozen player picture

struct Frozen {
  const char* name;
  int playing;
  double gravity, gravitydash, size;
  int directions;
  std::vector<std::string> sprites;  // in drawing order
  double x0, y0, xs0, ys0;           // the first picture, relative to the body
};

void PrintTo(const Frozen& f, std::ostream* os) { *os << f.name; }

class FrozenPicture : public ::testing::TestWithParam<Frozen> {};

TEST_P(FrozenPicture, DrawsThePlainIconOfTheModeWhereThePlayerStood) {
  const Frozen& c = GetParam();
  Play play({OsKind::Windows, true});
  play.enter("rm_Nine_Circles", [](Globals& g) { g.level.estoyaqui = 33; });
  play.frames(10);
  Instance* body = play.player();
  ASSERT_NE(body, nullptr);
  play.g().run.playing = c.playing;
  play.g().run.directions = c.directions;
  play.g().profile.iconcube[1] = 7;
  play.g().run.angleplay = 0;
  body->gravity_direction = c.gravity;
  body->image_xscale = body->image_yscale = c.size;
  Value gravitydash{c.gravitydash};
  FieldAssigner dash("gravitydash", gravitydash);
  body->fields(dash);
  ASSERT_TRUE(dash.found());
  double bx = body->x, by = body->y;
  auto* pause = dynamic_cast<ObjPause*>(play.w().first(kinds::O_PAUSE));
  ASSERT_NE(pause, nullptr);
  pause->request_pause();
  play.frames(1);
  std::vector<std::string> order;
  const SpriteCall* first = nullptr;
  for (const SpriteCall& d : play.recorder->sprites) {
    if (d.space == Space::Overlay || d.sprite.rfind("spr_", 0) != 0) continue;
    if (std::find(c.sprites.begin(), c.sprites.end(), d.sprite) == c.sprites.end()) continue;
    order.push_back(d.sprite);
    if (!first) first = &d;
  }
  EXPECT_EQ(order, c.sprites);
  if (!first) return;
  EXPECT_DOUBLE_EQ(first->x, bx + c.x0);
  EXPECT_DOUBLE_EQ(first->y, by + c.y0);
  EXPECT_DOUBLE_EQ(first->xscale, c.xs0);
  EXPECT_DOUBLE_EQ(first->yscale, c.ys0);
  EXPECT_EQ(first->tint, kWhite);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FrozenPicture,
    ::testing::Values(
        // A cube of size 2 running left: scale (-0.5, 0.5), icon slot 1's frame.
        Frozen{"CubeOfSizeTwoRunningLeft", 0, 270, 0, 2, -1, {"spr_cubo"}, 0, 0, -0.5, 0.5},
        // A ship upside down: mirrored vertically 9 px above, 16 px behind.
        Frozen{"ShipUpsideDown", 5, 90, 0, 1, 1, {"spr_cubo_nave", "spr_nave"}, -16, -9, 0.28, -0.28},
        Frozen{"UfoWithItsRider", 20, 270, 0, 1, 1, {"spr_cubo", "spr_ufo"}, 0, -5, 0.14, 0.14},
        // The robot's side comes from the dash side when the gravity direction is neither.
        Frozen{"RobotSideFromTheDash", 30, 0, 90, 1, 1, {"spr_robot"}, 0, 0, 0.25, -0.25},
        // A jetpack with gravity down and the dash side up is drawn both ways.
        // clang-format off
        Frozen{"JetpackBothWays", 40, 270, 90, 1, 1, {"spr_jetpack", "spr_cubo", "spr_jetpack", "spr_cubo"}, 0, 0, 0.25, 0.25},
        // clang-format on
        Frozen{"Voider", 45, 270, 0, 1, 1, {"spr_voider"}, 0, 0, 0.27, 0.27},
        Frozen{"LeonUpsideDown", 50, 90, 0, 1, 1, {"spr_cubo", "spr_leon"}, 13, 16, 0.12, -0.12},
        Frozen{"MoushRunningLeft", 52, 270, 0, 1, -1, {"spr_moush", "spr_cubo"}, 0, 0, -0.25, 0.25},
        // No side at all: the ship is not drawn.
        Frozen{"ShipWithNoSide", 5, 0, 0, 1, 1, {}, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrozenPictureOnAndroid, CopiesAndDrawsNothing) {
  Play play({OsKind::Android, true});
  play.enter("rm_Nine_Circles", [](Globals& g) { g.level.estoyaqui = 33; });
  play.frames(10);
  dynamic_cast<ObjPause*>(play.w().first(kinds::O_PAUSE))->request_pause();
  play.frames(1);
  Instance* picture = play.w().first(kinds::obj_dibuja_players_pause);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->sprite_index, kNoSprite);
  for (const SpriteCall& d : play.recorder->sprites) EXPECT_NE(d.sprite, "spr_cubo");
}

}  // namespace
}  // namespace isles::level_play_test
