// Saved editor levels: the index and level files, the save button and its prompt, the list,
// load and delete, and what a damaged or hostile file may not do.
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "editor/file_controls.h"
#include "editor/level_files.h"
#include "editor_game.h"
#include "level_objects/ground.h"
#include "platform/ini.h"

namespace isles::editor_test {
namespace {

namespace fs = std::filesystem;

// The ASSERT leaves only this helper, not the test that called it: with no save button in the room
// the failure is recorded and the test runs on without a tap.
void save_click(EditorGame& game) {
  Instance* save = game.first(kinds::obj_saveb);
  ASSERT_NE(save, nullptr);
  game.tap(save->x, save->y);
}

// The first save of a visit: the button, then the typed name.
void first_save(EditorGame& game, const std::string& name) {
  // The tap opens the prompt within its own frames, so the prompt must already stand when it
  // returns. Its text starts empty, so the stored name can come only from what is typed here.
  save_click(game);
  ASSERT_TRUE(game.w().prompt_open());
  EXPECT_EQ(game.w().prompt_text(), "");
  game.type_answer(name);
}

// Opens the file by name at each call, so a check made after another save calls this again instead
// of reading an IniFile opened before it.
IniFile open(EditorGame& game, const std::string& name) { return IniFile::open(game.save_dir / name); }

TEST(EditorSave, TheFirstSaveAsksANameAndLaterSavesRewriteTheSameFile) {
  EditorGame game;
  game.enter();
  // Places one obj_piso_01 at exactly 300, 2850; the loop below looks for that position in the
  // saved file.
  game.tap(300, 2850);
  first_save(game, "Mi nivel");
  IniFile index = open(game, "levels.ini");
  EXPECT_EQ(index.read_string("levelnames", "0", "?"), "Mi nivel");
  // levelnumber is the number for the next new level: level 0 has just been saved, so it reads 1.
  EXPECT_EQ(index.read_real("levels", "levelnumber", -1), 1);
  IniFile level = open(game, "0.ini");
  const double n = level.read_real("inst", "inst", 0);
  EXPECT_GT(n, 20) << "every instance of the room is written";
  bool found = false;
  for (int i = 0; i < n; ++i) {
    std::string k = std::to_string(i);
    // An instance is spread over three sections joined by the same index, so kind, x and y must
    // match under one key. Matches from different entries would not prove that the piece was
    // saved.
    found |= level.read_real("ind", k, -1) == kinds::obj_piso_01 && level.read_real("posx", k, 0) == 300 &&
             level.read_real("posy", k, 0) == 2850;
    EXPECT_NE(level.read_real("ind", k, -1), kinds::obj_save) << "the editor's own controls are written as 222";
  }
  EXPECT_TRUE(found);

  game.tap(400, 2850);
  // A second save button (as a room could hold) must not turn the next save into a new level.
  game.w().create(kinds::obj_saveb, 0, 0);
  save_click(game);
  // The visit already has a level, so the save goes straight to 0.ini and neither asks for a name
  // nor takes number 1.
  EXPECT_FALSE(game.w().prompt_open());
  EXPECT_TRUE(fs::exists(game.save_dir / "0.ini"));
  EXPECT_FALSE(fs::exists(game.save_dir / "1.ini"));
  EXPECT_EQ(open(game, "0.ini").read_real("inst", "inst", 0), n + 2);  // the piece and the second button
  EXPECT_EQ(open(game, "levels.ini").read_real("levels", "levelnumber", -1), 1);
}

TEST(EditorSave, EscapeAtThePromptSavesNothing) {
  EditorGame game;
  game.enter();
  save_click(game);
  // The text is typed before Escape, so the save is dropped although a name was there to use.
  game.type_answer("x", false);
  EXPECT_FALSE(fs::exists(game.save_dir / "0.ini"));
  EXPECT_FALSE(fs::exists(game.save_dir / "levels.ini"));
  // "-1" means that this visit has no level of its own yet; after a first save the field holds the
  // level's number.
  EXPECT_EQ(game.g().editor.currentlevel, "-1");
}

// The name is stored as a value in levels.ini, where a line break would let its rest be read as a
// new key or section. Breaks become spaces, outer blanks go and long names are cut, while brackets
// and equals signs inside the one line stay as typed.
TEST(EditorSave, ATypedNameCannotMakeKeysOrSections) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // Stands outside the loop because a Case keeps only the pointer from c_str(), which is valid
  // only as long as this string lives.
  const std::string long_name(300, 'a');
  for (Case c : {Case{"a\nb", "a b"}, Case{"x\n[levels]\nlevelnumber = 0", "x [levels] levelnumber = 0"},
                 Case{"[evil]", "[evil]"}, Case{"k = v", "k = v"}, Case{"\t tab\r", "tab"},
                 Case{long_name.c_str(), "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}, Case{"", ""}}) {
    SCOPED_TRACE(c.stored);
    EditorGame game;
    game.enter();
    first_save(game, c.typed);
    IniFile index = open(game, "levels.ini");
    std::vector<std::string> sections = index.sections();
    // Sorted so that the check depends on which sections exist and not on their order in the file.
    std::sort(sections.begin(), sections.end());
    EXPECT_EQ(sections, (std::vector<std::string>{"levelnames", "levels"}));
    EXPECT_EQ(index.keys("levelnames"), std::vector<std::string>{"0"});
    EXPECT_EQ(index.keys("levels"), std::vector<std::string>{"levelnumber"});
    // The default "?" tells a missing key from an empty name: in the last case the key must exist
    // and read as "".
    EXPECT_EQ(index.read_string("levelnames", "0", "?"), c.stored);
  }
}

TEST(EditorSave, PiecesTheCameraPutToSleepAreSavedToo) {
  EditorGame game;
  game.enter();
  game.tap(300, 2850);
  // The x of 9000 is used by no other piece this test places, so finding it in the file is enough
  // to recognise the sleeping one.
  Instance* far = game.w().create(kinds::obj_piso_03, 9000, 2900);
  game.w().deactivate(*far);  // as the culling of a test run leaves it
  first_save(game, "far");
  IniFile level = open(game, "0.ini");
  bool found = false;
  // If the count is missing it reads as 0, the loop never runs and found stays false, so an empty
  // file fails the test.
  for (int i = 0; i < level.read_real("inst", "inst", 0); ++i)
    found |= level.read_real("posx", std::to_string(i), 0) == 9000;
  EXPECT_TRUE(found);
}

// The stored count is unusable, so a free number must be found from what is there. 0 is taken by
// its file, though the index does not name it; 1 is taken by its name, though it has no file; the
// new level gets 2 and the count becomes 3.
TEST(EditorSave, ADamagedIndexNeverMakesASaveOverwriteAnotherLevel) {
  EditorGame game;
  testing::write_file(game.save_dir / "levels.ini", "[levels]\nlevelnumber = -3e400\n\n[levelnames]\n1 = b\n");
  testing::write_file(game.save_dir / "0.ini", "[inst]\ninst = 1\n");
  game.enter();
  first_save(game, "new");
  EXPECT_EQ(game.g().editor.currentlevel, "2");
  EXPECT_EQ(testing::read_file(game.save_dir / "0.ini"), "[inst]\ninst = 1\n");
  EXPECT_TRUE(fs::exists(game.save_dir / "2.ini"));
  EXPECT_EQ(open(game, "levels.ini").read_real("levels", "levelnumber", -1), 3);
}

// A saved level as the format has it: entry 0 first, then the rest.
std::string level_text(const std::vector<LevelEntry>& entries, double inst) {
  // The count is passed apart from the entries so that a test can state fewer than it writes, as
  // with 11 entries and a count of 10, where the last one is tail.
  std::string posx = "[posx]\n", posy = "[posy]\n", ind = "[ind]\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    posx += std::to_string(i) + " = " + std::to_string(entries[i].x) + "\n";
    posy += std::to_string(i) + " = " + std::to_string(entries[i].y) + "\n";
    ind += std::to_string(i) + " = " + std::to_string(entries[i].kind) + "\n";
  }
  return "[inst]\ninst = " + std::to_string(inst) + "\n" + posx + posy + ind;
}

// A save killed halfway leaves "<file>.tmp.<pid>.<n>" beside the index or the level file; the
// next save of that file takes them away, and leaves another running game's alone.
TEST(EditorSave, ASaveRemovesTheTemporaryFilesOfSavesKilledHalfway) {
  EditorGame game;
  game.enter();
  std::string pid_max = "4194304";
  // If the file cannot be read, the extraction leaves the string as it was and the value above
  // serves as the limit.
  std::ifstream("/proc/sys/kernel/pid_max") >> pid_max;
  // Process numbers stay below the limit, so one past it can belong to no running process.
  const std::string gone = std::to_string(std::stoll(pid_max) + 1);
  const std::vector<std::string> stale = {"levels.ini.tmp." + gone + ".0", "0.ini.tmp." + gone + ".3"};
  const std::string alive = "0.ini.tmp.1.2";  // init outlives every test: another game saving
  for (const std::string& name : stale) std::ofstream(game.save_dir / name) << "half";
  std::ofstream(game.save_dir / alive) << "other";
  // One first save writes both the index and 0.ini, so it must clear the leftovers of both.
  first_save(game, "Nivel");
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(game.save_dir / name)) << name;
  EXPECT_TRUE(fs::exists(game.save_dir / alive));
  EXPECT_TRUE(fs::exists(game.save_dir / "0.ini"));
}

TEST(EditorLoad, OnlyPaletteKindsFromEntryOneOnAreCreated) {
  // clang-format off
  const std::vector<LevelEntry> entries = {
      {300, 2850, kinds::obj_piso_01},     // entry 0: never re-created
      {350, 2850, kinds::obj_piso_02},
      {400, 2850, kinds::obj_enemigo_12},
      {0, 0, kinds::obj_control},          // the editor's own
      {0, 0, kinds::obj_saveb},
      {0, 0, kinds::obj_gg},               // a completion: rewards and data.ini
      {0, 0, 84},                          // a challenge goal
      {0, 0, kinds::obj_nothing},
      {0, 0, 999},                         // no such kind
      {1e300, 0, kinds::obj_piso_01},      // absurd position
      {450, 2850, kinds::obj_piso_04},     // past "inst": the file's old tail
  };
  // clang-format on
  EditorGame game;
  testing::write_file(game.save_dir / "0.ini", level_text(entries, 10));
  game.enter();
  // With a count of 10 the entries 1 to 9 are considered. Of these only 999 counts as an unknown
  // kind and only 1e300 as a bad position; the known kinds outside the palette are left out
  // without adding to either count.
  const LevelRead read = load_level(game.w(), "0");
  EXPECT_EQ(game.pieces(), (std::vector<Piece>{{kinds::obj_piso_02, 350, 2850}, {kinds::obj_enemigo_12, 400, 2850}}));
  EXPECT_EQ(read.unknown_kind, 1);
  EXPECT_EQ(read.bad_position, 1);
  EXPECT_EQ(game.count_all(kinds::obj_gg), 0);
  // One control and one save button are the room's own, so a second of either would have come from
  // the file.
  EXPECT_EQ(game.count_all(kinds::obj_control), 1);
  EXPECT_EQ(game.count_all(kinds::obj_saveb), 1);
  EXPECT_FALSE(game.w().warnings().empty());
}

TEST(EditorLoad, AHugeCountIsBoundedAndMissingEntriesLoadAsNothing) {
  EditorGame game;
  // Only entry 1 has keys. The other indexes the count claims have none and must give no piece,
  // not one at 0, 0.
  testing::write_file(game.save_dir / "0.ini",
                      "[inst]\ninst = 1e15\n[posx]\n1 = 50\n[posy]\n1 = 50\n[ind]\n1 = 56\n");
  game.enter();
  const LevelRead read = load_level(game.w(), "0");
  EXPECT_EQ(game.pieces(), (std::vector<Piece>{{kinds::obj_piso_01, 50, 50}}));
  EXPECT_GT(read.over_limit, 0);
}

TEST(EditorLoad, ARewriteWithFewerPiecesKeepsTheOldTailWhichTheLoadIgnores) {
  EditorGame game;
  game.enter();
  game.tap(300, 2850);
  game.tap(350, 2850);
  first_save(game, "two");
  const double n = open(game, "0.ini").read_real("inst", "inst", 0);
  // The point is the middle of the 50-wide cell at 350, 2850, so the second block goes and the
  // first stays.
  game.right_hold(375, 2875, 2);
  save_click(game);
  IniFile level = open(game, "0.ini");
  EXPECT_EQ(level.read_real("inst", "inst", 0), n - 1);
  // With n instances the first save wrote keys 0 to n - 1. The second counts n - 1 and rewrites
  // keys 0 to n - 2, so key n - 1 is left from before.
  EXPECT_TRUE(level.key_exists("posx", std::to_string(static_cast<int>(n) - 1)));

  // Clears the remaining block too, so whatever stands after the load came from the file.
  game.right_hold(325, 2875, 2);
  ASSERT_TRUE(game.pieces().empty());
  load_level(game.w(), "0");
  EXPECT_EQ(game.pieces(), (std::vector<Piece>{{kinds::obj_piso_01, 300, 2850}}));
}

TEST(EditorList, LoadListsTheSavedLevelsAndAnEntryLoadsItsLevel) {
  EditorGame game;
  // Four names, two of them listable: 1 has no file and ../x is no level number. 2 has an empty
  // name and an empty file, and is still listed, as "No name".
  testing::write_file(game.save_dir / "levels.ini",
                      "[levels]\nlevelnumber = 3\n\n[levelnames]\n0 = uno\n1 = gone\n2 =\n../x = bad\n");
  testing::write_file(game.save_dir / "0.ini", level_text({{0, 0, 0}, {300, 2850, kinds::obj_piso_05}}, 2));
  testing::write_file(game.save_dir / "2.ini", "");
  game.enter();
  Instance* load = game.first(kinds::obj_load);
  game.tap(load->x, load->y);
  std::vector<std::pair<std::string, std::string>> listed;
  for (Instance* i : game.w().all_of(kinds::obj_levels)) {
    auto* e = dynamic_cast<ObjLevels*>(i);
    listed.push_back({e->lvl, e->caption});
  }
  EXPECT_EQ(listed, (std::vector<std::pair<std::string, std::string>>{{"0", "uno"}, {"2", "No name"}}));
  EXPECT_EQ(game.count_all(kinds::obj_erase), 2);
  EXPECT_TRUE(game.first(kinds::obj_cancel)->visible);

  // While the list is open a press on a free cell still places, but nothing follows.
  game.press(game.vx() + 1000, game.vy() + 150);
  // A drag of 200 across free cells with the button held; the single piece counted below shows
  // that it laid no trail.
  game.pointer_move(game.vx() + 1200, game.vy() + 150);
  game.run(2);
  game.release(game.vx() + 1200, game.vy() + 150);
  ASSERT_EQ(game.pieces().size(), 1u);
  EXPECT_EQ(game.pieces()[0].x, grid_cell(game.vx() + 1000));
  // Removes the piece again so that the comparison after the load sees only the level's own.
  game.right_hold(game.pieces()[0].x + 10, game.pieces()[0].y + 10, 2);

  Instance* entry = game.w().all_of(kinds::obj_levels)[0];
  game.tap(entry->x, entry->y);
  EXPECT_EQ(game.pieces(), (std::vector<Piece>{{kinds::obj_piso_05, 300, 2850}}));
  EXPECT_EQ(game.count_all(kinds::obj_levels), 0);
  // The entries are gone as soon as the tap ends, but the erase buttons and the cancel button need
  // one more frame to follow.
  game.run();
  EXPECT_EQ(game.count_all(kinds::obj_erase), 0);
  EXPECT_FALSE(game.first(kinds::obj_cancel)->visible);
  EXPECT_EQ(game.g().editor.current, "0");
}

TEST(EditorList, CancelAndTheSaveButtonCloseTheList) {
  EditorGame game;
  // There is no levelnumber here: the list is built from the names and the files, not from the
  // count.
  testing::write_file(game.save_dir / "levels.ini", "[levelnames]\n0 = a\n");
  testing::write_file(game.save_dir / "0.ini", "");
  game.enter();
  Instance* load = game.first(kinds::obj_load);
  game.tap(load->x, load->y);
  ASSERT_EQ(game.count_all(kinds::obj_levels), 1);
  Instance* cancel = game.first(kinds::obj_cancel);
  game.tap(cancel->x, cancel->y);
  EXPECT_EQ(game.count_all(kinds::obj_levels), 0);

  game.tap(load->x, load->y);
  ASSERT_EQ(game.count_all(kinds::obj_levels), 1);
  Instance* save = game.first(kinds::obj_saveb);
  // Only the press is sent, because the list must close on it without waiting for the release.
  game.press(save->x, save->y);
  EXPECT_EQ(game.count_all(kinds::obj_levels), 0) << "a press on the save button closes the list";
}

TEST(EditorDelete, YesDeletesTheLevelsFileNoKeepsItAndTheIndexStays) {
  for (bool yes : {true, false}) {
    EditorGame game;
    testing::write_file(game.save_dir / "levels.ini", "[levels]\nlevelnumber = 1\n\n[levelnames]\n0 = a\n");
    testing::write_file(game.save_dir / "0.ini", "[inst]\ninst = 1\n");
    game.enter();
    Instance* load = game.first(kinds::obj_load);
    game.tap(load->x, load->y);
    // Queued before the tap, since the question is asked and answered while the tap runs.
    game.system.answers.push_back(yes);
    Instance* erase = game.first(kinds::obj_erase);
    ASSERT_NE(erase, nullptr);
    game.tap(erase->x, erase->y);
    EXPECT_EQ(game.system.questions, std::vector<std::string>{"Seguro que quieres eliminar el nivel?"});
    EXPECT_EQ(fs::exists(game.save_dir / "0.ini"), !yes);
    // The name outlives its file. The list skips names without a file, so a deleted level does not
    // come back there.
    EXPECT_EQ(open(game, "levels.ini").read_string("levelnames", "0", "?"), "a");
    EXPECT_EQ(game.count_all(kinds::obj_levels), 0);
  }
}

TEST(EditorDelete, OnlyANumberTheGameMadeNamesAFile) {
  for (const char* lvl : {"../x", "data", "levels", "", "-1", "01", "1e3", "0/../../data", " 0"}) {
    SCOPED_TRACE(lvl);
    // The save area is a folder inside the root, so that "../x" would reach a real file, x.ini,
    // whose loss can be seen. Likewise ".ini" is what an empty number would name.
    testing::ScopedDir root("editor-delete");
    const fs::path area = root.path / "area";
    fs::create_directories(area);
    testing::write_file(root.path / "x.ini", "outside");
    EditorGame game(startup_test::in_dir(area));
    testing::write_file(area / "data.ini", "[Perfil]\nglobal.stars = 3\n");
    testing::write_file(area / "levels.ini", "[levelnames]\n0 = a\n");
    testing::write_file(area / ".ini", "x");
    testing::write_file(area / "0.ini", "");
    game.enter();
    game.w().create(kinds::obj_levels, 0, 0);  // the list is open
    auto* erase = dynamic_cast<ObjErase*>(game.w().create(kinds::obj_erase, game.vx() + 600, game.vy() + 500));
    erase->lvl = lvl;
    // The answer is yes, so a file that survives was not spared by a refusal.
    game.system.answers.push_back(true);
    game.tap(erase->x, erase->y);
    for (const char* kept : {"data.ini", "levels.ini", ".ini", "0.ini"}) EXPECT_TRUE(fs::exists(area / kept)) << kept;
    EXPECT_TRUE(fs::exists(root.path / "x.ini"));
  }
}

}  // namespace
}  // namespace isles::editor_test
