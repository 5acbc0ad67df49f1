// Challenge 1's ten stages: each room gives exactly its list of zoom, colour and rotation
// triggers in placement order and nothing else parameterised, starts with the music trigger
// and ends at the challenge goal; and the whole chain, played as challenge 1 by the automatic
// player's checked-in scripts, runs from the first stage to the challenges screen with the
// win saved.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "built_rooms.h"

namespace isles::level_play_test {
namespace {

std::string stage(int n) { return "rm_challenge_01_" + std::to_string(n); }

// A trigger as the tables write it: "zoom 6/10", "colour 213,2,150" (with " s3" where s is
// not 1), "rotation 500/0.5".
std::string trigger_text(const Placed& p) {
  char buf[64];
  if (p.kind == "tri_zoom") {
    EXPECT_EQ(p.num("distancia1"), p.num("valor") * 192);
    EXPECT_EQ(p.num("distancia2"), p.num("valor") * 108);
    std::snprintf(buf, sizeof buf, "zoom %g/%g", p.num("valor"), p.num("velocidad"));
  } else if (p.kind == "tri_color") {
    EXPECT_DOUBLE_EQ(p.num("v"), p.num("s") / 25);
    std::snprintf(buf, sizeof buf, "colour %g,%g,%g", p.num("r"), p.num("g"), p.num("b"));
    if (p.num("s") != 1) return std::string(buf) + " s" + std::to_string(static_cast<int>(p.num("s")));
  } else {
    std::snprintf(buf, sizeof buf, "rotation %g/%g", p.num("rota"), p.num("velocidad"));
  }
  return buf;
}

// clang-format off
const std::vector<std::vector<std::string>> kTriggers = {
    {"zoom 6/10", "colour 213,2,150", "colour 0,86,215", "colour 64,202,13", "colour 205,4,210", "colour 211,3,3",
     "colour 0,215,134", "colour 16,0,215", "colour 211,102,2 s3", "colour 98,80,135 s3", "colour 191,23,133 s3",
     "colour 80,80,80 s3"},
    {"zoom 4/10", "colour 146,104,223", "colour 158,80,101", "colour 82,72,255", "colour 255,72,72",
     "colour 247,81,205", "zoom 6/10", "zoom 8/10", "zoom 6/10", "zoom 8/10", "zoom 6/10", "colour 20,10,70",
     "colour 0,185,0", "zoom 3/2"},
    {"zoom 6/10", "colour 0,150,120", "colour 170,0,170", "colour 120,120,0", "colour 0,0,200"},
    {"zoom 6/10", "colour 74,26,134", "colour 44,89,116", "colour 100,100,100", "colour 21,158,1"},
    {"zoom 6/10", "colour 120,30,80", "colour 0,0,0", "colour 87,170,85", "colour 100,100,100"},
    {"zoom 6/10", "colour 120,30,80", "colour 44,4,147", "colour 129,4,147", "colour 255,128,0", "colour 80,80,80",
     "colour 200,200,0"},
    {"zoom 6/10", "colour 106,119,149", "colour 255,128,0", "colour 0,255,0", "colour 0,255,255",
     "colour 106,119,149", "colour 0,0,0", "colour 0,255,255", "colour 255,128,0", "colour 100,100,100",
     "colour 0,255,0", "colour 0,0,0", "colour 100,100,100", "colour 100,100,100", "colour 0,0,0",
     "colour 0,255,255", "colour 255,255,0", "colour 70,70,70", "colour 0,0,0", "colour 255,0,128",
     "colour 255,0,128"},
    {"zoom 8/10", "colour 118,5,146", "colour 0,0,0", "colour 38,92,113"},
    {"zoom 6/10", "colour 202,53,90", "colour 0,200,200", "colour 0,0,0", "colour 200,0,0", "colour 0,0,0",
     "colour 200,100,0", "rotation 500/0.5", "colour 0,200,200", "rotation 1000/0.5", "rotation 0/0.5",
     "rotation 1000/0.5", "rotation 500/0.5", "rotation 0/0.5"},
    {"zoom 6/10", "colour 120,30,80"},
};
// clang-format on

TEST(ChallengeOne, EachStageGivesExactlyItsTriggersAndEndsAtTheGoal) {
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(stage(n));
    ASSERT_TRUE(built(stage(n)));
    std::vector<Placed> all = room_instances(stage(n));
    std::vector<std::string> triggers;
    double last_hazard = 0;
    for (const Placed& p : all) {
      if (p.kind == "tri_zoom" || p.kind == "tri_color" || p.kind == "tri_rotacion")
        triggers.push_back(trigger_text(p));
      for (const char* none : {"obj_coin", "dec_frozen_05", "obj_llave", "tri_fly", "tri_temblor", "tri_secuencia"})
        EXPECT_NE(p.kind, none) << "at x " << p.x;
      if (p.kind.rfind("obj_enemigo", 0) == 0) last_hazard = std::max(last_hazard, p.x);
    }
    EXPECT_EQ(triggers, kTriggers[n - 1]);
    auto music = of_kind(all, "tri_musica"), goals = of_kind(all, "obj_meta_challenge");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_LE(music[0]->x, 100);
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_GT(goals[0]->x, last_hazard) << "the goal is the stage's end";
    EXPECT_TRUE(of_kind(all, "obj_meta").empty());
    // A stage opens on its colour: its first colour trigger stands at the start.
    auto colours = of_kind(all, "tri_color");
    ASSERT_FALSE(colours.empty());
    EXPECT_LE(colours[0]->x, 150);
  }
}

// The chain as a player meets it: one game from the first stage on, the challenge number set,
// each stage's script started as its room is entered; each goal is met at the frame its script
// records, the stage is short, the track keeps looping, and the last goal saves the win.
TEST(ChallengeOne, TheChainIsPlayedEndToEndAndTheLastGoalSavesTheWin) {
  Play play;
  play.enter(stage(1), [](Globals& g) {
    g.level.estoyaqui = 0;
    g.level.challengesestoy = 1;
  });
  int dreams_started = 0;
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(stage(n));
    ASSERT_EQ(play.w().room_name(), stage(n));
    fs::path script = source_dir() / "levels" / (stage(n) + ".input");
    const int frame = recorded_end(script).first;
    ASSERT_GT(frame, 0) << script << " records no end";
    EXPECT_GE(frame, 10 * 60) << "about 10 to 25 seconds";
    EXPECT_LE(frame, 25 * 60) << "about 10 to 25 seconds";
    play.play_script_in_this_room(script);
    int done = 0;
    for (int f = 1; f <= frame + 60 && done == 0; ++f) {
      play.step();
      ASSERT_EQ(play.count_all(kinds::obj_muerte), 0) << "dies at frame " << f;
      if (play.w().room_name() != stage(n)) done = f;
    }
    EXPECT_EQ(done, frame);
    for (const AudioEvent& e : play.sounds)
      dreams_started += e.type == AudioEvent::Type::Start && e.name == "Sweet_Dreams";
    play.sounds.clear();
    if (n < 10) {
      EXPECT_TRUE(play.playing("Sweet_Dreams"));
      EXPECT_EQ(play.g().profile.challenges[1], 0);
      EXPECT_FALSE(fs::exists(play.ini_path())) << "the stages before the last save nothing";
    }
  }
  EXPECT_EQ(dreams_started, 1) << "the track starts once and loops through the stages";
  EXPECT_EQ(play.w().room_name(), "rm_challenges");
  EXPECT_EQ(play.g().profile.challenges[1], 1);
  EXPECT_DOUBLE_EQ(play.ini().read_real("Challenges", "global.challenges[1]", 0), 1);
}

}  // namespace
}  // namespace isles::level_play_test
