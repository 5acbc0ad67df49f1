// The camera anchor: follow and lead, view rotation and size, tint, flash and glow, the
// decoration counter, particles, beams, culling and the mirror.
#include "level_play/camera.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "level_objects/level_app.h"
#include "level_play/in_level_button.h"
#include "level_play/view_anchor.h"
#include "player/player.h"

namespace isles {
namespace {

using testing::LevelApp;
using testing::LevelAppOptions;

// A stand-in for the pause button of a later part: it stands at its point of the view, as
// every in-level button does.
class StandInPause final : public Behaviour<StandInPause> {
 public:
  // Recomputed on each step, because the point is given in view units while x and y are room
  // coordinates: a button placed once would stay behind as the view moves on.
  void on_step() override { level_room_point(world(), 850, 30, x, y); }
};

// Takes the options by value so a caller can preset other fields; extra_kinds is overwritten, so a
// hook already set there is lost.
LevelAppOptions with_pause_button(LevelAppOptions o = {}) {
  o.extra_kinds = [](KindRegistry& k, SpriteBank&) { k.set_behaviour<StandInPause>(kinds::O_PAUSE); };
  return o;
}

// A level with a still stand-in body and the two camera objects, as the body makes them.
struct CameraLevel {
  // The room argument is a prefix to which the view, follow and instance lines are appended, so it
  // has to end in a newline.
  explicit CameraLevel(LevelAppOptions o = {}, const char* room = "size 20000 1000\n",
                       const std::function<void(Globals&)>& before = {})
      : a(o) {
    // The room's first view holds the body, as a level's does: the culling of the first
    // frame uses it, before the view has caught up with the anchor.
    a.start(std::string(room) + "view 556 150 889 500\nfollow obj_camara_new\ninst fixture_body 1000 400\n",
            [&](Globals& g) {
              // 2 selects normal play and 0 the editor's test play. It is set ahead of the before
              // hook so that a test can still override it.
              g.editor.leveleditortest = 2;
              if (before) before(g);
            });
    body = a.first(kinds::obj_player);
    // Without gravity the body keeps its height of 400, which lets the tests compare heights
    // exactly.
    body->gravity = 0;
    camera = dynamic_cast<ObjCamara*>(a.w().create(kinds::obj_camara, body->x, body->y));
    anchor = dynamic_cast<ObjCamaraNew*>(a.w().create(kinds::obj_camara_new, body->x, body->y));
  }
  // The three pointers below refer to instances in this world and own nothing. A test that
  // destroys the body must not use the pointer afterwards.
  LevelApp a;
  Instance* body = nullptr;
  ObjCamara* camera = nullptr;
  ObjCamaraNew* anchor = nullptr;
};

// The lead moves 5 a frame toward 150 times the direction: 150 / 5 = 30 frames from rest, and 300
// / 5 = 60 frames from one side to the other.
TEST(Camera, TheLeadReaches150In30FramesAndSwingsToMinus150In60) {
  CameraLevel c;
  c.body->hspeed = 8.5;
  for (int f = 1; f <= 30; ++f) {
    c.a.frames(1);
    EXPECT_DOUBLE_EQ(c.camera->transicion, 5.0 * f);
  }
  // Five frames past the limit show the clamp; an unclamped lead would stand at 175.
  c.a.frames(5);
  EXPECT_DOUBLE_EQ(c.camera->transicion, 150);
  EXPECT_DOUBLE_EQ(c.camera->x, c.body->xprevious + 150);  // placed before the body's motion
  c.a.g().run.directions = -1;
  // One frame short of the full swing: 150 - 59 * 5 = -145.
  c.a.frames(59);
  EXPECT_DOUBLE_EQ(c.camera->transicion, -145);
  c.a.frames(1);
  EXPECT_DOUBLE_EQ(c.camera->transicion, -150);
  c.a.frames(3);
  EXPECT_DOUBLE_EQ(c.camera->transicion, -150);
}

// The body is moved off the camera's height, then one condition at a time is switched on. freefly
// goes back to 0 before the robot comes in, so the last check rests on the mode alone.
TEST(Camera, FollowsTheHeightOnlyInTheCubeRobotAndLeonModesOrWhileFreeFlying) {
  CameraLevel c;
  c.body->y = 300;
  c.a.frames(1);
  EXPECT_EQ(c.camera->y, 400);  // the stand-in body is no cube
  c.a.g().run.freefly = 1;
  c.a.frames(1);
  EXPECT_EQ(c.camera->y, 300);
  c.a.g().run.freefly = 0;
  Instance* cube = c.a.w().create(kinds::obj_robot, 1000, 200);
  c.a.w().destroy(*c.body);
  cube->gravity = 0;
  c.a.frames(1);
  EXPECT_EQ(c.camera->y, 200);
}

// Rotation code 500 keeps turning by velocidad on each frame, so 3 frames at 2 give 6 degrees. In
// the editor's test play the new width and the still pending rotation must both be ignored.
TEST(Camera, SetsTheViewSizeAndAngleInNormalPlayOnly) {
  CameraLevel c;
  c.a.g().run.distancia1 = 960;
  c.a.g().run.distancia2 = 540;
  c.a.g().run.viewanglexd = 500;
  c.camera->velocidad = 2;
  c.a.frames(3);
  EXPECT_EQ(c.a.w().view.w, 960);
  EXPECT_EQ(c.a.w().view.h, 540);
  EXPECT_EQ(c.a.w().view.angle, 6);
  c.a.g().editor.leveleditortest = 0;  // test play in the editor
  c.a.g().run.distancia1 = 1200;
  c.a.frames(2);
  EXPECT_EQ(c.a.w().view.w, 960);
  EXPECT_EQ(c.a.w().view.angle, 6);
}

// Codes 0, 45 and 360 set the angle at once, 500 adds the step without wrapping (359 + 2 = 361),
// 1000 subtracts it and 1500 holds the angle. The remaining codes are angles to turn toward one
// step at a time, with no clamp at the target: from 19 toward 20 by 3 gives 22.
TEST(Camera, RotationCodes) {
  struct Case {
    double angle, code, step, result;
  } cases[] = {
      {123, 0, 2, 0},  {10, 45, 2, 45}, {10, 360, 2, 360}, {359, 500, 2, 361}, {0, 1000, 3, -3}, {77, 1500, 2, 77},
      {10, 20, 3, 13}, {20, 10, 3, 17}, {20, 20, 3, 20},   {19, 20, 3, 22},    {5, 30, 0, 5},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(turned_view_angle(c.angle, c.code, c.step), c.result) << c.angle << " " << c.code;
}

// One frame from black at rate 0.04 gives 250 * 0.04 = 10 for red, and 10 * 0.04 = 0.4, rounded up
// to 1, for green. Rounding toward the target moves an unfinished channel by at least 1 a frame,
// so a slow rate still arrives.
TEST(Camera, EasesTheLevelColourAndDerivesTheOtherLayers) {
  for (int isla : {1, 2}) {
    CameraLevel c({}, "size 20000 1000\n", [&](Globals& g) {
      g.level.isla = isla;
      g.run.r = 250;
      g.run.g = 10;
      g.run.b = 0;
      g.run.v = 0.04;  // the slowest rate a colour trigger gives
    });
    c.a.w().backgrounds[0].blend = kBlack;
    c.a.frames(1);
    EXPECT_EQ(c.a.w().backgrounds[0].blend, make_colour(10, 1, 0));
    c.a.frames(400);
    Colour level = c.a.w().backgrounds[0].blend;
    EXPECT_EQ(level, make_colour(250, 10, 0));  // arrives instead of stalling short
    // Background 1 is the one that depends on isla: white when it is 2, the level colour when it
    // is 1.
    EXPECT_EQ(c.a.w().backgrounds[1].blend, isla == 2 ? kWhite : level);
    for (int layer = 2; layer <= 6; ++layer) EXPECT_EQ(c.a.w().backgrounds[layer].blend, level);
    EXPECT_EQ(c.a.w().backgrounds[7].blend, kWhite);  // untouched
  }
}

TEST(Camera, ColourMixRoundsTowardItsTarget) {
  EXPECT_EQ(mix_toward(make_colour(253, 0, 100), kWhite, 0.3), make_colour(254, 77, 147));
  EXPECT_EQ(mix_toward(make_colour(2, 200, 0), kBlack, 0.3), make_colour(1, 140, 0));
  EXPECT_EQ(mix_toward(make_colour(40, 50, 60), kWhite, 0), make_colour(40, 50, 60));
  EXPECT_EQ(mix_toward(make_colour(40, 50, 60), kWhite, 1), kWhite);
}

TEST(Camera, TheWhiteFlashAndTheGlowPulseRunOnlyWithParticlesOn) {
  for (int particulas : {0, 1}) {
    CameraLevel c({}, "size 20000 1000\n", [&](Globals& g) {
      g.profile.particulas = particulas;
      g.profile.pcolor1 = 255;
      g.run.color1 = 255;
    });
    Globals& g = c.a.g();
    // The setting is inverted: particulas 0 means particles on. With 1, the request in resplaya
    // stays pending and neither alphares nor color1 moves.
    const bool on = particulas == 0;
    g.run.blancos = 0;
    g.run.resplaya = 1;
    c.a.frames(6);  // six frames of rise
    // Six frames to 0.3 are 0.05 a frame. The comparison allows a tiny error because such steps do
    // not add up exactly in binary.
    EXPECT_NEAR(g.run.alphares, on ? 0.3 : 0, 1e-9);
    EXPECT_EQ(g.run.resplaya, 1);
    c.a.frames(1);  // one frame at the top clears the request
    EXPECT_EQ(g.run.resplaya, on ? 0 : 1);
    EXPECT_NEAR(g.run.alphares, on ? 0.3 : 0, 1e-9);
    c.a.frames(6);  // six frames of fall
    EXPECT_NEAR(g.run.alphares, 0, 1e-9);
    c.a.frames(20);
    // blancos has been 0 for 33 frames by now, long enough for color1 to reach white; setting it
    // to 1 below brings back the profile's pcolor1.
    EXPECT_EQ(g.run.color1, on ? kWhite : 255);
    g.run.blancos = 1;
    c.a.frames(60);
    EXPECT_EQ(g.run.color1, 255);
  }
}

// The counter takes the values 0 to 60, which makes a period of 61 frames and not 60.
TEST(Camera, TheDecorationCounterRepeatsEvery61Frames) {
  CameraLevel c;
  c.a.frames(60);
  EXPECT_EQ(c.a.g().run.secuencias, 60);
  c.a.frames(1);
  EXPECT_EQ(c.a.g().run.secuencias, 0);
  c.a.frames(61);
  EXPECT_EQ(c.a.g().run.secuencias, 0);
}

// The factor goes from 1 to -1, a distance of 2 in 40 frames, or 0.05 a frame on average. It must
// then hold at -1 until flip is cleared, and take as long to return.
TEST(Camera, TheMirrorFactorCrossesZeroAtTwentyPreDrawsAndReachesMinusOneAtForty) {
  CameraLevel c;
  c.a.g().run.flip = 1;
  c.a.frames(19);
  EXPECT_GT(c.a.g().run.xxx, 0);
  c.a.frames(1);
  EXPECT_NEAR(c.a.g().run.xxx, 0, 1e-9);
  c.a.frames(1);
  EXPECT_LT(c.a.g().run.xxx, 0);
  c.a.frames(19);
  EXPECT_NEAR(c.a.g().run.xxx, -1, 1e-9);
  EXPECT_NEAR(c.a.w().view.h_factor, -1, 1e-9);
  c.a.frames(5);
  EXPECT_NEAR(c.a.g().run.xxx, -1, 1e-9);
  c.a.g().run.flip = 0;
  c.a.frames(40);
  EXPECT_NEAR(c.a.g().run.xxx, 1, 1e-9);
}

// ---------------------------------------------------------------- culling

TEST(Camera, KeepsTheNeighbourhoodOfTheViewAwake) {
  // The awake area reaches 528 to the left of the view but ends at its right edge. Vertically it
  // is measured from the room and not from the view: from -528 to 1000, the height of this room.
  // Each pair of cases straddles one of these edges by a unit.
  CameraLevel c;
  c.a.frames(40);  // lead complete, view settled
  const View v = c.a.w().view;
  struct Case {
    double x, y;
    bool awake;
  } cases[] = {
      {v.x - 527, 300, true}, {v.x - 529, 300, false}, {v.x + v.w - 1, 300, true}, {v.x + v.w + 1, 300, false},
      {v.x + 10, -527, true}, {v.x + 10, -529, false}, {v.x + 10, 999, true},      {v.x + 10, 1001, false},
  };
  // Ids are kept because find_id returns null for a sleeping instance, which is what the loop
  // below tests.
  std::vector<int> ids;
  for (const Case& k : cases) ids.push_back(c.a.w().create(kinds::O_DIAMANTE, k.x, k.y)->id);
  c.a.frames(1);
  // The cases were placed against the earlier view, so a view that moved in this frame would make
  // the one-unit margins meaningless.
  ASSERT_EQ(c.a.w().view.x, v.x);
  for (std::size_t i = 0; i < ids.size(); ++i)
    EXPECT_EQ(c.a.w().find_id(ids[i]) != nullptr, cases[i].awake) << cases[i].x - v.x << ", " << cases[i].y;
  // Asleep instances wake when the view comes back to them.
  c.body->x -= 600;
  c.a.frames(2);
  // This one lay a single unit beyond the left margin, so shifting the view 600 to the left takes
  // it in.
  EXPECT_NE(c.a.w().find_id(ids[1]), nullptr);
}

TEST(Camera, LeavesTheActivationAloneWhileThePlayerIsFarFromTheView) {
  CameraLevel c;
  c.a.frames(40);
  int far_behind = c.a.w().create(kinds::O_DIAMANTE, c.a.w().view.x - 2000, 300)->id;
  c.body->y = c.a.w().view.y - 50;  // above the view's top edge
  c.a.frames(1);
  EXPECT_NE(c.a.w().find_id(far_behind), nullptr);
}

TEST(Camera, ButtonsAndTheAnchorStayAwakeWhileTheViewHangsBelowTheRoom) {
  // Zoomed out to a view three times the room's height: the view hangs far below the room.
  CameraLevel c(with_pause_button(), "size 20000 500\n", [](Globals& g) {
    g.run.freefly = 1;
    g.run.distancia1 = 2667;
    g.run.distancia2 = 1500;
  });
  c.a.frames(120);
  // Checks the setup first: the bottom of the view must lie more than 528 below the room, or the
  // rest would prove little.
  ASSERT_GT(c.a.w().view.y + c.a.w().view.h, 500 + 528);
  EXPECT_EQ(c.a.count(kinds::O_PAUSE), 1);
  int pause_buttons = 0;
  // everything() also lists sleeping instances, so a second button made while the first slept
  // would show up here.
  for (Instance* i : c.a.w().everything()) pause_buttons += i->kind == kinds::O_PAUSE;
  EXPECT_EQ(pause_buttons, 1);  // never made anew
  EXPECT_TRUE(c.anchor->active());
  Instance* button = c.a.w().create(kinds::obj_pone_diamante, 0, 0);
  c.a.frames(5);
  EXPECT_TRUE(button->active());
}

// ---------------------------------------------------------------- particles and beams

TEST(Camera, TrailParticlePlaces) {
  // With the body at 100, 200, the nave's particle is made 20 behind the direction of travel, and
  // 20 below for gravity 270 or 10 above for 90. The cubo's lies 50 toward the side gravity pulls
  // to, and the wave and spider use the body's own point.
  struct Case {
    int kind;
    double gravity;
    int directions;
    bool made;
    double px, py;
  } cases[] = {
      {kinds::obj_nave, 270, 1, true, 80, 220},  {kinds::obj_nave, 270, -1, true, 120, 220},
      {kinds::obj_nave, 90, 1, true, 80, 190},   {kinds::obj_nave, 0, 1, false, 0, 0},
      {kinds::obj_wave, 0, 1, true, 100, 200},   {kinds::obj_spider, 90, -1, true, 100, 200},
      {kinds::obj_cubo, 270, 1, true, 100, 250}, {kinds::obj_cubo, 90, 1, true, 100, 150},
      {kinds::obj_ball, 0, 1, false, 0, 0},
  };
  for (const Case& k : cases) {
    double px = 0, py = 0;
    bool made = trail_particle_place(k.kind, 100, 200, 2, k.gravity, k.directions, px, py);
    EXPECT_EQ(made, k.made) << k.kind << " " << k.gravity;
    if (!made) continue;
    EXPECT_EQ(px, k.px) << k.kind;
    EXPECT_EQ(py, k.py) << k.kind;
  }
}

// A frame counts when more particles stand after it than before. One that appears as another goes
// is not seen, so the totals are net rises and can be lower than the number made.
TEST(Camera, MakesTrailAndSpecksByTheParticleInterval) {
  struct Case {
    int particulas, intpart, frames, trail, specks;
  } cases[] = {{0, 1, 30, 26, 6}, {0, 10, 30, 3, 1}, {1, 1, 30, 0, 0}};
  for (const Case& k : cases) {
    CameraLevel c({}, "size 20000 1000\n", [&](Globals& g) {
      g.profile.particulas = k.particulas;
      g.session.intpart = k.intpart;
    });
    int trail = 0, specks = 0;
    for (int f = 0; f < k.frames; ++f) {
      int before_trail = c.a.count(kinds::obj_particula_player), before_specks = c.a.count(kinds::particula_view_xdd);
      c.a.frames(1);
      trail += c.a.count(kinds::obj_particula_player) > before_trail;
      specks += c.a.count(kinds::particula_view_xdd) > before_specks;
    }
    EXPECT_EQ(trail, k.trail) << k.particulas << " " << k.intpart;
    EXPECT_EQ(specks, k.specks) << k.particulas << " " << k.intpart;
  }
}

TEST(Camera, SpecksAppearInsideTheViewWithTheirSizeAndLife) {
  CameraLevel c;
  c.a.frames(5);
  Instance* s = c.a.first(kinds::particula_view_xdd);
  ASSERT_NE(s, nullptr);
  const View& v = c.a.w().view;
  double scale = s->image_xscale;
  EXPECT_TRUE(scale == 1.5 || scale == 0.9 || scale == 0.8 || scale == 0.7) << scale;
  EXPECT_EQ(s->image_yscale, scale);
  // The alarm still holds its full 40, so this speck was made in the last of the five frames.
  EXPECT_EQ(s->alarm[0], 40);
  EXPECT_GE(s->x, v.x - 50);
  EXPECT_LE(s->x, v.x + v.w);
}

TEST(Camera, ADashMakesATrailParticleEveryFrameAndBothFlamesWithParticlesOff) {
  CameraLevel c({}, "size 20000 1000\n", [](Globals& g) { g.profile.particulas = 1; });
  auto* body = dynamic_cast<ObjPlayer*>(c.a.w().create(kinds::obj_player, 1000, 400));
  c.a.w().destroy(*c.body);
  body->gravity = 0;
  body->dash = 1;
  for (int f = 1; f <= 10; ++f) {
    c.a.frames(1);
    EXPECT_EQ(c.a.count(kinds::obj_particula_player), f);
  }
  // Still one of each after ten frames: the flames are made once per dash, unlike the trail.
  EXPECT_EQ(c.a.count(kinds::obj_flama), 1);
  EXPECT_EQ(c.a.count(kinds::obj_flama_2), 1);
  Instance* newest = c.a.w().all_of(kinds::obj_particula_player).back();
  EXPECT_GE(newest->y - 400, -25 - 2);  // within the spread, plus one frame of its own drift
  EXPECT_LE(newest->y - 400, 25 + 2);
}

TEST(Camera, SendsABeamFromThePauseButtonEvery90FramesAfter45) {
  CameraLevel c(with_pause_button());
  std::map<int, int> first_seen;  // beam id -> frame
  for (int f = 1; f <= 225; ++f) {
    c.a.frames(1);
    // emplace leaves an existing entry alone, so each id keeps the frame in which its beam was
    // first seen.
    for (Instance* i : c.a.w().everything())
      if (i->kind == kinds::obj_laser) first_seen.emplace(i->id, f);
  }
  std::vector<int> frames;
  for (auto [id, f] : first_seen) frames.push_back(f);
  EXPECT_EQ(frames, (std::vector<int>{45, 135, 225}));
  Instance* newest = c.a.w().find_id(first_seen.rbegin()->first);
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->hspeed, -40);
  // The newest beam appeared in frame 225, the last one run, so it has made a single move of -40
  // from the button.
  EXPECT_EQ(newest->x, c.a.first(kinds::O_PAUSE)->x - 40);  // moved once since
}

// A beam that has crossed the view goes, so a long level does not gather them asleep.
TEST(Camera, BeamsThatHaveCrossedTheViewAreRemoved) {
  // Launches at 45, 135 and so on up to 2925 make 33 beams in 3000 frames. They would pile up in
  // everything(), asleep or not, if they were not removed.
  CameraLevel c(with_pause_button(LevelAppOptions{.content = true}));
  c.body->hspeed = 8.5;  // the view runs along
  int most = 0;
  for (int f = 1; f <= 3000; ++f) {
    c.a.frames(1);
    int beams = 0;
    for (Instance* i : c.a.w().everything()) beams += i->kind == kinds::obj_laser;
    most = std::max(most, beams);
  }
  EXPECT_LE(most, 1);  // each crosses the view in under 90 frames
}

TEST(Camera, NoBeamsWithLowDetailOrOutsideNormalPlay) {
  // The unary plus turns each lambda into a plain function pointer; the list needs one common type
  // and every lambda has its own.
  for (auto setup :
       {+[](Globals& g) { g.profile.lowdetail = 1; }, +[](Globals& g) { g.editor.leveleditortest = 0; }}) {
    CameraLevel c(with_pause_button(), "size 20000 1000\n", setup);
    // Long enough to pass two launch frames, 45 and 135.
    c.a.frames(200);
    EXPECT_EQ(c.a.count(kinds::obj_laser), 0);
  }
}

TEST(Camera, CreatesThePauseButtonOnlyInNormalPlay) {
  for (int mode : {2, 0}) {
    CameraLevel c(with_pause_button(), "size 20000 1000\n", [&](Globals& g) { g.editor.leveleditortest = mode; });
    c.a.frames(3);
    EXPECT_EQ(c.a.count(kinds::O_PAUSE), mode == 2 ? 1 : 0);
  }
}

TEST(Camera, GoesToTheVaultWhenItsAlarmFindsNoPlayer) {
  CameraLevel c;
  // The destination must be registered before the alarm can lead to it.
  c.a.add_room("", "rm_vaults");
  c.camera->alarm[ObjCamara::kAlarmVault] = 2;
  c.a.frames(2);
  EXPECT_EQ(c.a.w().room_name(), "rm_test");  // the player is there
  // The alarm has run out by now and is armed again. Putting the body to sleep is enough for the
  // second run to find no player, though the instance still exists.
  c.camera->alarm[ObjCamara::kAlarmVault] = 2;
  c.a.w().deactivate(*c.body);
  c.a.frames(2);
  EXPECT_EQ(c.a.w().room_name(), "rm_vaults");
}

}  // namespace
}  // namespace isles
