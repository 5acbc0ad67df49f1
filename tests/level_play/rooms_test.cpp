// The stand-in level rooms and the challenge stages: each is beaten by its checked-in input
// script, each gives its triggers and coins the values of its form, they stand in room order
// as the goals expect; and the older loading screen and the test room.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "game/field_access.h"
#include "level_play/loading_screen.h"
#include "player/completion.h"
#include "rooms_harness.h"

namespace isles::level_play_test {
namespace {

fs::path fixtures() { return fs::path(ISLES_SOURCE_DIR) / "tests/fixtures/level_play"; }

// The level id each room is played under: its card's (the first, for a room two cards
// enter), or for a room only the loading screen reaches, its island and place counted as
// the level table counts them.
const std::map<std::string, int>& level_ids() {
  // The map runs one way only: ids repeat, since 6 belongs to rm_Holy, rm_Holy_War and rm_pruebas,
  // and 7, 8 and 9 to two rooms each. A room reached by island and place counts five places to an
  // island: rm_halloween is island 5, place 3, so (5 - 1) * 5 + 3 = 23.
  static const std::map<std::string, int> ids = {
      {"rm_Flower_Bazooka", 1}, {"rm_The_Ice_Pack", 2},  {"rm_Frozen_Heart", 3}, {"rm_My_Universe", 4},
      {"rm_Black_Ice", 5},      {"rm_Holy", 6},          {"rm_Rivals", 7},       {"rm_Sphere", 8},
      {"rm_Dimension", 9},      {"rm_Holy_War", 6},      {"rm_Bass_Knight", 7},  {"rm_Goodbye", 8},
      {"rm_Show_Down", 9},      {"rm_Velocity", 11},     {"rm_Tak_Pae_Ki", 12},  {"rm_Essence", 13},
      {"rm_Epilogue", 14},      {"rm_House_Hill", 15},   {"rm_Omniworld", 16},   {"rm_Florescence", 17},
      {"rm_Bouncing", 18},      {"rm_Stardrive", 19},    {"rm_Quasar", 20},      {"rm_promise", 21},
      {"rm_silence", 22},       {"rm_halloween", 23},    {"rm_back", 24},        {"rm_paradice", 25},
      {"rm_Valkyrie", 26},      {"rm_Virus_Attack", 27}, {"rm_Maledition", 28},  {"rm_Danque", 29},
      {"rm_Pirates", 30},       {"rm_Rotten_Core", 31},  {"rm_Hexennachy", 32},  {"rm_Nine_Circles", 33},
      {"rm_Reanimate", 34},     {"rm_Dark_Dragon", 35},  {"rm_Phantom", 37},     {"rm_Grim_Grinning", 38},
      {"rm_Carnivores", 40},    {"rm_pruebas", 6}};
  return ids;
}

// These rooms must give exactly kPlaceholderForm plus coins 3, 2 and 1. A room that gets triggers
// of its own has to leave this set, or PlaceholdersGiveExactlyThePlaceholderForm fails on it.
const std::set<std::string> kPlaceholderLevels = {
    "rm_Black_Ice",   "rm_Omniworld",    "rm_Florescence", "rm_Bouncing",    "rm_Stardrive", "rm_Quasar",
    "rm_Valkyrie",    "rm_Virus_Attack", "rm_Maledition",  "rm_Danque",      "rm_Pirates",   "rm_Rotten_Core",
    "rm_Hexennachy",  "rm_Nine_Circles", "rm_Reanimate",   "rm_Dark_Dragon", "rm_Phantom",   "rm_Grim_Grinning",
    "rm_Bass_Knight", "rm_Goodbye",      "rm_Show_Down"};

// Searching backward from position 0 can match only at the start, so this is a prefix test. The
// trailing underscore keeps the menu room rm_challenges from counting as a stage.
bool is_stage(const std::string& room) { return room.rfind("rm_challenge_", 0) == 0; }
// The prefix is 13 characters long, so the two digits after it are the challenge:
// rm_challenge_01_10 gives 1 and rm_challenge_00__0 gives 0. Call it only for names that pass
// is_stage; others may make stoi throw.
int challenge_of(const std::string& stage) { return std::stoi(stage.substr(13, 2)); }

std::vector<std::string> scripted_rooms() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(fixtures()))
    if (e.path().extension() == ".input") out.push_back(e.path().stem().string());
  // A directory is listed in no fixed order; sorting keeps the order of the parameterized tests
  // the same from machine to machine.
  std::sort(out.begin(), out.end());
  return out;
}

// The placed instances that carry parameters, in creation (placement) order, as text.
std::vector<std::string> parameters(Play& play) {
  std::vector<std::string> out;
  // %g drops trailing zeros, so 5.0 reads "5" and 0.04 reads "0.04". The expected texts in the
  // tests below must be written the same way.
  auto num = [](Instance& i, const char* f) {
    double v = read_number(i, f, -1);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return std::string(buf);
  };
  for (Instance* i : play.w().everything()) {
    switch (i->kind) {
      case kinds::tri_zoom:
        // Strength and rate come first, then the two distances. In the forms expected below the
        // distances are 192 and 108 times the strength: 8 gives 1536x864.
        out.push_back("zoom " + num(*i, "valor") + "/" + num(*i, "velocidad") + " " + num(*i, "distancia1") + "x" +
                      num(*i, "distancia2"));
        break;
      case kinds::tri_color:
        out.push_back("colour " + num(*i, "r") + "," + num(*i, "g") + "," + num(*i, "b") + " s" + num(*i, "s") +
                      " v" + num(*i, "v"));
        break;
      case kinds::tri_rotacion: out.push_back("rotation " + num(*i, "rota") + "/" + num(*i, "velocidad")); break;
      case kinds::tri_fly: out.push_back("fly " + num(*i, "fly")); break;
      case kinds::obj_coin: out.push_back("coin " + num(*i, "coin")); break;
      // Other kinds are left out, so blocks or decorations can change without touching the
      // expected lists.
      default: break;
    }
  }
  return out;
}

// Lists are compared whole, so order and count matter as much as the values: an extra trigger, or
// the colour placed before the zoom, fails the room.
const std::vector<std::string> kPlaceholderForm = {"zoom 5/10 960x540", "colour 250,0,0 s1 v0.04"};

// Adds nothing to gtest's base; it only ties the room name to the test as its parameter.
class ScriptedRoom : public ::testing::TestWithParam<std::string> {};

// Plays one room from entry to its end. Both kinds of room share the replay and the check against
// dying; after that a stage is judged by the room it leads to, and a level by its end object, the
// profile and the saved file.
TEST_P(ScriptedRoom, IsBeatenByItsInputScript) {
  const std::string room = GetParam();
  Play play;
  bool stage = is_stage(room);
  // at() throws for a scripted room that is missing from level_ids(), so a new level script fails
  // here until the room gets an id. Stages have no level id and use 0.
  int level = stage ? 0 : level_ids().at(room);
  play.enter(room, [&](Globals& g) {
    g.level.estoyaqui = level;
    // rm_challenge_00__0 yields challenge 0, which is raised to 1; level rooms keep 0, meaning no
    // challenge.
    g.level.challengesestoy = stage ? std::max(1, challenge_of(room)) : 0;
    g.level.starsaqui = 5;
    g.level.orbesaqui = 50;
  });
  // The coins' pickups are not the rooms' business: mark the room's coins taken, as they
  // would be, and see that the completion saves them.
  std::vector<int> slots;
  // The slots are gathered before the replay because the room may be gone once it ends. Stages
  // carry no coins, so the list stays empty for them.
  for (Instance* i : play.w().everything())
    if (i->kind == kinds::obj_coin) slots.push_back(static_cast<int>(read_number(*i, "coin")));
  // Each level owns three flags and slots count from 1, so level 1 uses 1 to 3 and level 23 with
  // slot 2 uses 3 * 22 + 2 = 68. The formula needs a level of at least 1; with a stage's 0 it
  // would go negative, so coins must stay out of stages. rm_paradice names slot 3 twice and just
  // sets the same flag again.
  for (int slot : slots) play.g().profile.coins[3 * (level - 1) + slot] = 1;
  play.play_script(fixtures() / (room + ".input"));
  // A win and a death can both remove the player, so this wait alone proves nothing; the
  // obj_muerte count after it tells the two apart. A script that leaves the player stuck fails
  // after 900 frames.
  ASSERT_TRUE(play.run_until([&] { return play.w().room_name() != room || !play.player(); }, 900));
  ASSERT_EQ(play.count_all(kinds::obj_muerte), 0) << room << ": the script dies";

  if (stage) {
    // The wait also ends when the player vanishes inside the room, so the change of room has to be
    // checked on its own.
    ASSERT_NE(play.w().room_name(), room) << "the goal leads on";
    // A positive result is the number of the challenge this stage completes: play returns to
    // rm_challenges and that challenge is marked won. Otherwise the goal leads to the next room by
    // index, as from rm_challenge_01_3 to rm_challenge_01_4, which is why the room order is tested
    // below.
    int n = last_stage_challenge(room);
    if (n > 0) {
      EXPECT_EQ(play.w().room_name(), "rm_challenges");
      EXPECT_EQ(play.g().profile.challenges[n], 1);
    } else {
      EXPECT_EQ(play.rooms.index_of(play.w().room_name()), play.rooms.index_of(room) + 1);
    }
    return;
  }
  ASSERT_TRUE(play.exists(kinds::obj_gg)) << room << ": the level end is touched";
  EXPECT_EQ(play.g().profile.winlevel[level], 1);
  EXPECT_DOUBLE_EQ(play.g().profile.stars, 5);
  // Reading the file back shows that the completion was saved and not just held in memory. The
  // default of 0 makes a missing key fail.
  IniFile ini = play.ini();
  EXPECT_DOUBLE_EQ(ini.read_real("Niveles", "global.winlevel[" + std::to_string(level) + "]", 0), 1);
  for (int slot : slots) {
    int flag = 3 * (level - 1) + slot;
    EXPECT_DOUBLE_EQ(ini.read_real("Coins", "global.coins[" + std::to_string(flag) + "]", 0), 1)
        << room << " coin slot " << slot;
  }
  // The end sequence gets 180 more frames to hand over to the level selector.
  play.frames(180);
  EXPECT_EQ(play.w().room_name(), "rm_level_selector");
}

// The script's file name becomes the test name, and gtest accepts only letters, digits and
// underscores there, so .input files must be named accordingly.
INSTANTIATE_TEST_SUITE_P(Rooms, ScriptedRoom, ::testing::ValuesIn(scripted_rooms()),
                         [](const auto& info) { return info.param; });

// The built levels keep their scripts beside their sources (levels/), the stand-ins here.
std::vector<std::string> built_levels() {
  // Left unsorted, since the one caller puts the names into a set.
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(fs::path(ISLES_SOURCE_DIR) / "levels"))
    if (e.path().extension() == ".py") out.push_back(e.path().stem().string());
  return out;
}

// A room's script must stand in exactly one of the two folders. Built levels are added to the
// fixture scripts, and the joined set is then compared with the full list of rooms.
TEST(Rooms, EveryRoomOfTheLevelTableAndEveryPlaceholderHasAScript) {
  std::vector<std::string> scripted = scripted_rooms();
  std::set<std::string> have(scripted.begin(), scripted.end());
  for (const std::string& room : built_levels()) {
    EXPECT_FALSE(have.contains(room)) << room << " is built: its stand-in script goes";
    EXPECT_TRUE(fs::exists(fs::path(ISLES_SOURCE_DIR) / "levels" / (room + ".input"))) << room;
    have.insert(room);
  }
  for (const auto& [room, id] : level_ids()) EXPECT_TRUE(have.contains(room)) << room;
  // The stages come to 29: this one, the ten of challenge 1, and a first and last for each of
  // challenges 2 to 10 (18).
  EXPECT_TRUE(have.contains("rm_challenge_00__0"));
  for (int stage = 1; stage <= 10; ++stage) EXPECT_TRUE(have.contains("rm_challenge_01_" + std::to_string(stage)));
  for (int n = 2; n <= 10; ++n) {
    char first[32], last[32];
    std::snprintf(first, sizeof first, "rm_challenge_%02d_1", n);
    std::snprintf(last, sizeof last, "rm_challenge_%02d_10", n);
    EXPECT_TRUE(have.contains(first)) << first;
    EXPECT_TRUE(have.contains(last)) << last;
  }
  // The checks above find missing scripts; the size finds surplus ones. With 42 level ids the set
  // must hold 71 names, so a script for an unlisted room fails here.
  EXPECT_EQ(have.size(), level_ids().size() + 29);
}

TEST(Rooms, PlaceholdersGiveExactlyThePlaceholderForm) {
  Play play;
  std::vector<std::string> level_form = kPlaceholderForm;
  // Coins are expected in placement order, which runs from slot 3 down to slot 1.
  for (const char* c : {"coin 3", "coin 2", "coin 1"}) level_form.push_back(c);
  for (const std::string& room : kPlaceholderLevels) {
    play.enter(room);
    EXPECT_EQ(parameters(play), level_form) << room;
  }
  // Challenge 1 is absent because its stages have triggers of their own, counted in
  // ChallengeOneStagesGiveTheirTriggers.
  std::vector<std::string> stages = {"rm_challenge_00__0"};
  for (int n = 2; n <= 10; ++n)
    for (const char* s : {"_1", "_10"}) {
      char name[32];
      std::snprintf(name, sizeof name, "rm_challenge_%02d%s", n, s);
      stages.push_back(name);
    }
  for (const std::string& room : stages) {
    play.enter(room);
    EXPECT_EQ(parameters(play), kPlaceholderForm) << room;
  }
  // The test room has the form without coins, like a stage, although it is played under a level
  // id.
  play.enter("rm_pruebas");
  EXPECT_EQ(parameters(play), kPlaceholderForm);
}

TEST(Rooms, LevelRoomsCarryTheirCoinsInTheirSlotOrder) {
  // rm_Rivals (1, 2, 3) is built: island_two_test.cpp holds its coins.
  const std::map<std::string, std::vector<std::string>> orders = {
      {"rm_halloween", {"coin 2", "coin 1", "coin 3"}},
      {"rm_paradice", {"coin 3", "coin 3", "coin 1", "coin 2"}}};
  Play play;
  for (const auto& [room, coins] : orders) {
    play.enter(room);
    std::vector<std::string> got = parameters(play);
    // A built level holds its triggers too; the coins keep their order among them.
    std::erase_if(got, [](const std::string& p) { return p.rfind("coin ", 0) != 0; });
    EXPECT_EQ(got, coins) << room;
  }
  // This room and the next are compared in full, triggers included, so the place of the coins
  // among the triggers is fixed too.
  play.enter("rm_Carnivores");
  std::vector<std::string> carnivores = {"zoom 8/20 1536x864", "colour 230,115,0 s10 v0.4", "coin 3", "coin 2",
                                         "coin 1"};
  EXPECT_EQ(parameters(play), carnivores);
  play.enter("rm_House_Hill");
  // clang-format off
  std::vector<std::string> house = {"zoom 8/10 1536x864",      "colour 255,150,255 s10 v0.4", "coin 3", "coin 2",
                                    "coin 1",                  "colour 200,200,255 s1 v0.04", "colour 200,200,255 s1 v0.04",
                                    "colour 255,150,255 s1 v0.04", "colour 200,255,200 s1 v0.04", "fly 1"};
  // clang-format on
  EXPECT_EQ(parameters(play), house);
}

// Challenge 1 by stage: how many zoom, colour and rotation triggers, and the summary rules
// (zoom factors 3, 4, 6, 8 at rate 10 but stage 2's last at 2; colours at 0.04 but stage 1's
// last four at 0.12; rotations only in stage 9, at half a degree a frame).
TEST(Rooms, ChallengeOneStagesGiveTheirTriggers) {
  // One row per stage, read as counts[stage - 1]: stage 9 is {1, 7, 6}, one zoom, seven colours
  // and six rotations.
  struct Count {
    int zoom, colour, rotation;
  } counts[] = {{1, 11, 0}, {7, 7, 0},  {1, 4, 0}, {1, 4, 0}, {1, 4, 0},
                {1, 6, 0},  {1, 20, 0}, {1, 3, 0}, {1, 7, 6}, {1, 1, 0}};
  Play play;
  for (int stage = 1; stage <= 10; ++stage) {
    std::string room = "rm_challenge_01_" + std::to_string(stage);
    play.enter(room);
    Count got{0, 0, 0};
    std::vector<double> zoom_rates, colour_rates;
    for (Instance* i : play.w().everything()) {
      if (i->kind == kinds::tri_zoom) {
        ++got.zoom;
        double valor = read_number(*i, "valor");
        EXPECT_TRUE(valor == 3 || valor == 4 || valor == 6 || valor == 8) << room;
        // The width follows from the factor: 3 gives 576 and 8 gives 1536.
        EXPECT_DOUBLE_EQ(read_number(*i, "distancia1"), valor * 192);
        zoom_rates.push_back(read_number(*i, "velocidad"));
      } else if (i->kind == kinds::tri_color) {
        ++got.colour;
        colour_rates.push_back(read_number(*i, "v"));
      } else if (i->kind == kinds::tri_rotacion) {
        ++got.rotation;
        EXPECT_DOUBLE_EQ(read_number(*i, "velocidad"), 0.5);
      } else {
        EXPECT_NE(i->kind, kinds::obj_coin) << room << ": stages have no coins";
      }
    }
    const Count& want = counts[stage - 1];
    EXPECT_EQ(got.zoom, want.zoom) << room;
    EXPECT_EQ(got.colour, want.colour) << room;
    EXPECT_EQ(got.rotation, want.rotation) << room;
    // The rates were gathered in placement order, so k + 1 == size picks the last zoom. Stage 2
    // has seven, so only k = 6 expects 2.
    for (std::size_t k = 0; k < zoom_rates.size(); ++k)
      EXPECT_DOUBLE_EQ(zoom_rates[k], stage == 2 && k + 1 == zoom_rates.size() ? 2 : 10) << room;
    // Stage 1 has eleven colours; k from 7 to 10 are the last four, which expect 0.12.
    for (std::size_t k = 0; k < colour_rates.size(); ++k)
      EXPECT_DOUBLE_EQ(colour_rates[k], stage == 1 && k >= 7 ? 0.12 : 0.04) << room << " colour " << k;
  }
}

// A goal that does not finish a challenge leads to the next room index, so the 29 stages must be
// consecutive. A room inserted between them would send the player to the wrong place.
TEST(Rooms, StagesStandInTheOrderTheirGoalsFollow) {
  Play play;
  std::vector<std::string> order = {"rm_challenge_00__0"};
  for (int s = 1; s <= 10; ++s) order.push_back("rm_challenge_01_" + std::to_string(s));
  for (int n = 2; n <= 10; ++n)
    for (const char* s : {"_1", "_10"}) {
      char name[32];
      std::snprintf(name, sizeof name, "rm_challenge_%02d%s", n, s);
      order.push_back(name);
    }
  int first = play.rooms.index_of(order.front());
  // A negative index means the room was not found; stopping here keeps the loop from looking up
  // names at meaningless indices.
  ASSERT_GE(first, 0);
  for (std::size_t k = 0; k < order.size(); ++k) EXPECT_EQ(play.rooms.name(first + static_cast<int>(k)), order[k]);
  int menu = play.rooms.index_of("rm_menu_principal");
  // The menu room may be absent, and then there is no order to check.
  if (menu >= 0) {
    EXPECT_LT(menu, play.rooms.index_of("rm_Flower_Bazooka")) << "levels come after the menus";
  }
}

TEST(Rooms, TheGeneratorIsInStepWithTheCheckedInRooms) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  // Only standard output is discarded, so what the tool writes to standard error still shows in
  // the test log.
  std::string cmd = "python3 " + (fs::path(ISLES_SOURCE_DIR) / "tools/make_rooms.py").string() +
                    " --check --autoplay " + ISLES_AUTOPLAY_PATH + " >/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/make_rooms.py";
}

// A mode change stops a zoom where it stands: the compiler refuses a zoom laid before its own
// section's portal, or too late in a section to finish before the next one's, and takes both
// once they stand where they run their course.
TEST(Rooms, TheCompilerRefusesAZoomThatAModePortalCutsOff) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  const std::string kit = (fs::path(ISLES_SOURCE_DIR) / "tools/levels").string();
  // The four cases form two pairs, a refused zoom and the same zoom moved by `later`. Errors are
  // matched by their wording, so the refused half also guards the accepted half: if the message
  // were reworded, the accepted cases would still pass but the refused ones would fail.
  const std::string script = "import sys; sys.path.insert(0, '" + kit + "')\n" + R"(
from levelkit import Layout, Level, run, section, zoom
def cut(*sections):
    layout = Layout(Level('rm_t', song='', end='obj_meta_challenge', sections=list(sections)), 120, 8)
    layout.lay()
    return any('is cut off by the obj_portal_nave' in e for e in layout.errors)
ship = section('ship', gap=320)
checks = [cut(section('ship', gap=320, items=[zoom(8, 2)])),
          not cut(section('ship', gap=320, items=[zoom(8, 2, later=1)])),
          cut(section('cube', items=[run(14), zoom(8, 1)]), ship),
          not cut(section('cube', items=[run(14), zoom(8, 1, later=-13)]), ship)]
sys.exit(0 if all(checks) else 1)
)";
  // The script goes in through standard input, so no temporary file is needed.
  FILE* python = popen("python3 -", "w");
  ASSERT_NE(python, nullptr);
  std::fputs(script.c_str(), python);
  // Closing the pipe ends Python's input, waits for it and returns its status. That is 0 only if
  // all four cases hold; an exception, such as a failed import, also gives a nonzero status.
  EXPECT_EQ(pclose(python), 0);
}

// ---------------------------------------------------------------- loading screen and test room

TEST(LoadingScreen, EntersTheRoomOfTheIslandAndPlace) {
  // Covers both fallbacks: places 0, 12 and -1 give the level selector, while islands 0 and 9, and
  // place 7 of island 1, give an empty name. Place 7 is not invalid everywhere, as island 3 has
  // rm_pruebas there.
  struct Case {
    int isla, place;
    const char* room;
    // clang-format off
  } cases[] = {{5, 3, "rm_halloween"},     {3, 7, "rm_pruebas"},         {1, 0, "rm_level_selector"},
               {8, 0, "rm_level_selector"}, {2, 12, "rm_level_selector"}, {2, 1, "rm_Holy_War"},
               {8, 5, "rm_Carnivores"},    {1, 5, "rm_Black_Ice"},       {1, 7, ""},
               {0, 1, ""},                 {9, 2, ""},                   {4, -1, "rm_level_selector"}};
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(loading_room(c.isla, c.place), c.room) << c.isla << "/" << c.place;
}

// Each change is checked on both sides of its frame: 149 and 150 for the darkening, 150 + 29 = 179
// and 180 for the entry. A timer off by one frame either way fails.
TEST(LoadingScreen, DarkensAtFrame150AndEntersAt180) {
  Play play;
  int screen = play.add_room("size 1920 1080\ninst object282 0 0\n", "rm_loading_test");
  play.g().level.isla = 5;
  play.g().level.estoyaqui = 3;
  play.w().start(screen);
  play.frames(149);
  EXPECT_EQ(play.g().session.negrito, 0);
  play.frames(1);
  EXPECT_EQ(play.g().session.negrito, 1);
  play.frames(29);
  EXPECT_EQ(play.w().room_name(), "rm_loading_test");
  play.frames(1);
  EXPECT_EQ(play.w().room_name(), "rm_halloween");
  EXPECT_EQ(play.g().session.negrito, 0);
  EXPECT_EQ(play.g().level.estoyaqui, 3) << "left as the place";

  // An empty room name must leave the loading room in place without darkening; 200 frames run well
  // past the 180 at which a valid place would have been entered.
  play.g().level.isla = 1;
  play.g().level.estoyaqui = 7;
  play.w().start(screen);
  play.frames(200);
  EXPECT_EQ(play.w().room_name(), "rm_loading_test") << "island 1 has no such place";
  EXPECT_EQ(play.g().session.negrito, 0);
}

}  // namespace
}  // namespace isles::level_play_test
