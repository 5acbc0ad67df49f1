// The save file: what a first run writes, how later runs keep it, and how damaged values are
// repaired without losing the good ones.
#include "startup/profile.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <regex>

#include <gtest/gtest.h>

#include "platform/ini.h"
#include "startup/game.h"

namespace isles::startup_test {
namespace {

// Lists the section headers in file order. A header must fill its whole line, and one that occurs
// twice is listed twice, so comparing the result with a list also catches repeated or misplaced
// sections.
std::vector<std::string> section_names(const std::string& text) {
  std::vector<std::string> out;
  std::regex header(R"(^\[(.*)\]$)");
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, header)) out.push_back(m[1]);
  }
  return out;
}

// Counts lines, not distinct keys: a line with an equals sign between spaces adds one, because the
// bool from the comparison converts to 0 or 1. A line written as key=value would not count.
int key_count(const std::string& text) {
  int n = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) n += line.find(" = ") != std::string::npos;
  return n;
}

// The game's start-up sequence up to its first frame: the profile is loaded and written back.
void start_up(Game& game) { game.start(); }

// Runs the start-up in a fresh save directory once per system. The expected defaults differ in
// three settings: Android starts with lowdetail 1, resolucion 2 and detail 1, Windows with 0, 0
// and 2.
TEST(ProfileFile, FirstRunWritesAllKeysInTheirSectionsWithTheSystemsDefaults) {
  struct Case {
    OsKind os;
    const char* lowdetail;
    const char* resolucion;
    const char* detail;
  };
  for (const Case& c : {Case{OsKind::Windows, "0", "0", "2"}, Case{OsKind::Android, "1", "2", "1"}}) {
    Game game(on(c.os));
    start_up(game);
    const std::string text = read_file(game.ini_path());
    EXPECT_EQ(section_names(text), (std::vector<std::string>{"color", "Challenges", "Niveles", "Porcentajes",
                                                             "Practice", "Coins", "Perfil", "Icons"}));
    EXPECT_EQ(key_count(text), 275);
    EXPECT_EQ(profile_keys().size(), 275u);
    IniFile ini = IniFile::open(game.ini_path());
    EXPECT_EQ(ini.keys("Perfil"),
              (std::vector<std::string>{"global.stars", "global.orbes", "global.audioreal", "global.detail",
                                        "global.screen", "global.resolucion", "global.particulas", "global.lowdetail",
                                        "global.texturepack"}));
    // The fallback is a question mark, which is none of the expected values, so an absent key
    // cannot pass for a default.
    EXPECT_EQ(ini.read_string("Perfil", "global.lowdetail", "?"), c.lowdetail);
    EXPECT_EQ(ini.read_string("Perfil", "global.resolucion", "?"), c.resolucion);
    EXPECT_EQ(ini.read_string("Perfil", "global.detail", "?"), c.detail);
    EXPECT_EQ(ini.read_string("Perfil", "global.texturepack", "?"), "1");
    EXPECT_EQ(ini.read_string("color", "global.pcolor2", "?"), "255");
    EXPECT_EQ(ini.read_string("color", "global.pcolor4", "?"), "65535");
    EXPECT_EQ(ini.keys("Coins").back(), "global.coins[120]");
    EXPECT_EQ(ini.keys("Icons").size(), 12u);
  }
}

TEST(ProfileFile, TwoStartUpsLeaveTheFileByteIdenticalAndKeepUnknownKeys) {
  fs::path dir = fresh_dir("twice");
  write_file(dir / "data.ini", "[Perfil]\nglobal.stars = 12\nglobal.mystery = 3\n\n[Extra]\nnote = kept\n");
  std::string after_first;
  {
    Game game(in_dir(dir));
    start_up(game);
    after_first = read_file(game.ini_path());
    EXPECT_EQ(game.g().profile.stars, 12);
  }
  {
    Game game(in_dir(dir));
    start_up(game);
    EXPECT_EQ(read_file(game.ini_path()), after_first);
  }
  IniFile ini = IniFile::open(dir / "data.ini");
  EXPECT_EQ(ini.read_string("Perfil", "global.mystery", ""), "3");
  EXPECT_EQ(ini.read_string("Extra", "note", ""), "kept");
  // The 275 keys of the profile, with global.stars among them, plus global.mystery and note make
  // 277.
  EXPECT_EQ(key_count(after_first), 277);
  fs::remove_all(dir);
}

TEST(ProfileFile, DamagedValuesTakeTheirDefaultsAndGoodValuesStay) {
  struct Case {
    const char* section;
    const char* key;
    const char* stored;
    // Two columns, because a rejected setting takes the default of the running system: a
    // resolucion of 4 becomes 0 on Windows and 2 on Android. A value that is clamped or kept is
    // the same on both, such as progreslvl 150, which becomes 100.
    double windows, android;  // the value in memory after start-up
  };
  const Case cases[] = {
      // Not numbers.
      {"Perfil", "global.stars", "abc", 0, 0},
      {"Perfil", "global.orbes", "nan", 0, 0},
      {"Niveles", "global.winlevel[3]", "inf", 0, 0},
      {"color", "global.pcolor2", "1e999", 255, 255},
      // Settings outside their cycle take the system's default.
      {"Perfil", "global.texturepack", "13", 1, 1},
      {"Perfil", "global.texturepack", "0", 1, 1},
      {"Perfil", "global.resolucion", "4", 0, 2},
      {"Perfil", "global.detail", "1.5", 2, 1},
      {"Perfil", "global.lowdetail", "2", 0, 1},
      {"Perfil", "global.particulas", "-1", 0, 0},
      {"Perfil", "global.audioreal", "7", 0, 0},
      {"Perfil", "global.screen", "0.5", 0, 0},
      // Percentages are kept within 0..100, colours within 24 bits.
      {"Porcentajes", "global.progreslvl[5]", "150", 100, 100},
      {"Practice", "global.practlvl[5]", "-3", 0, 0},
      {"color", "global.pcolor1", "16777216", 16777215, 16777215},
      {"color", "global.pcolor3", "-1", 16777215, 16777215},
      // Values outside what the profile defines: negative totals, flags other than 0 or 1,
      // icon pictures outside 0..35.
      {"Perfil", "global.stars", "-4", 0, 0},
      {"Perfil", "global.orbes", "-0.5", 0, 0},
      {"Coins", "global.coins[4]", "2", 0, 0},
      {"Coins", "global.coins[5]", "0.5", 0, 0},
      {"Niveles", "global.winlevel[4]", "-1", 0, 0},
      {"Niveles", "global.winlevel[5]", "1.5", 0, 0},
      {"Challenges", "global.challenges[2]", "7", 0, 0},
      {"Icons", "global.iconcube[2]", "36", 0, 0},
      {"Icons", "global.iconcube[3]", "-1", 0, 0},
      {"Icons", "global.iconcube[4]", "1e12", 0, 0},
      // Good values stay as stored.
      {"Perfil", "global.stars", "15", 15, 15},
      {"Perfil", "global.orbes", "2.5", 2.5, 2.5},
      {"Niveles", "global.winlevel[3]", "1", 1, 1},
      {"Challenges", "global.challenges[1]", "1", 1, 1},
      {"Icons", "global.iconcube[5]", "0", 0, 0},
      {"Icons", "global.iconcube[6]", "12.7", 12, 12},
      {"Porcentajes", "global.progreslvl[7]", "37.52", 37.52, 37.52},
      {"Perfil", "global.texturepack", "12", 12, 12},
      {"Perfil", "global.resolucion", "3", 3, 3},
      {"Coins", "global.coins[19]", "1", 1, 1},
      {"Icons", "global.iconcube[1]", "35", 35, 35},
      {"color", "global.pcolor4", "65280", 65280, 65280},
  };
  // Cases with different keys share one file, so each file holds every key at most once.
  std::vector<std::vector<const Case*>> files;
  // First fit: a case goes into the first file that does not hold its key yet, so the n-th case of
  // a key lands in the n-th file. global.stars occurs as abc, -4 and 15 and fills three files; no
  // key occurs more often, so three are enough.
  for (const Case& c : cases) {
    auto fits = [&](const std::vector<const Case*>& f) {
      // One side is made a string, since == on two const char pointers would compare addresses.
      return std::none_of(f.begin(), f.end(), [&](const Case* o) { return std::string(o->key) == c.key; });
    };
    auto it = std::find_if(files.begin(), files.end(), fits);
    if (it != files.end()) {
      it->push_back(&c);
    } else {
      files.push_back({&c});
    }
  }
  for (OsKind os : {OsKind::Windows, OsKind::Android}) {
    for (const auto& file : files) {
      fs::path dir = fresh_dir("damaged");
      std::string text;
      // A header is written for each case, so the Perfil header occurs several times in one file
      // and the reader has to take keys from all its occurrences.
      for (const Case* c : file) text += std::string("[") + c->section + "]\n" + c->key + " = " + c->stored + "\n";
      write_file(dir / "data.ini", text);
      std::string repaired;
      {
        Game game(on(os, dir));
        start_up(game);
        for (const Case* c : file) {
          const ProfileKey* key = find_profile_key(c->key);
          ASSERT_NE(key, nullptr) << c->key;
          EXPECT_DOUBLE_EQ(profile_value(game.g(), *key), os == OsKind::Android ? c->android : c->windows)
              << c->key << " = " << c->stored;
        }
        repaired = read_file(game.ini_path());
      }
      // The write-back mended the file: it reads back the values in memory, and a second
      // start-up changes nothing.
      IniFile ini = IniFile::open(dir / "data.ini");
      // The fallback of -12345 is not an expected value in the table, so a key missing from the
      // file fails.
      for (const Case* c : file)
        EXPECT_DOUBLE_EQ(ini.read_real(c->section, c->key, -12345), os == OsKind::Android ? c->android : c->windows)
            << c->key;
      {
        Game game(on(os, dir));
        start_up(game);
        EXPECT_EQ(read_file(game.ini_path()), repaired);
      }
      fs::remove_all(dir);
    }
  }
}

TEST(ProfileFile, RandomBytesStartTheGameAndLeaveACompleteFile) {
  fs::path dir = fresh_dir("noise");
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 gen(20240601);
  std::string noise(6000, '\0');
  // The cast keeps the low eight bits of each draw, so the noise is not limited to printable text
  // and can hold zero bytes and line breaks.
  for (char& ch : noise) ch = static_cast<char>(gen());
  // One good line inside the noise must survive.
  noise.insert(3000, "\n[Perfil]\nglobal.stars = 9\n");
  write_file(dir / "data.ini", noise);
  Game game(in_dir(dir));
  game.start();
  EXPECT_EQ(game.g().profile.stars, 9);
  game.run(117);
  EXPECT_EQ(game.room(), "rm_menu_principal");
  IniFile ini = IniFile::open(dir / "data.ini");
  for (const ProfileKey& key : profile_keys()) EXPECT_TRUE(ini.key_exists(key.section, key.name)) << key.name;
  EXPECT_EQ(ini.read_real("Perfil", "global.stars", 0), 9);
  fs::remove_all(dir);
}

TEST(ProfileFile, AProfileLongerThanWhatIsReadIsNeverOverwritten) {
  const std::string keys = "[Niveles]\nglobal.winlevel[3] = 1\n[Perfil]\nglobal.stars = 15\n";
  struct Case {
    const char* what;
    std::string text;
    int stars;  // in memory after start-up
  };
  // What counts is whether the keys lie within the part that is read. Behind 200,000 blank lines
  // or a line one byte over kMaxFileBytes they are not seen and stars stays 0; in front of the
  // long tail they are, and stars is 15.
  const Case cases[] = {
      {"blank lines before the keys", std::string(200'000, '\n') + keys, 0},
      {"one long line before the keys", std::string(IniFile::kMaxFileBytes + 1, 'x') + "\n" + keys, 0},
      {"keys before a long tail", keys + std::string(IniFile::kMaxFileBytes, 'x'), 15},
  };
  for (const Case& c : cases) {
    fs::path dir = fresh_dir("long");
    write_file(dir / "data.ini", c.text);
    ::testing::internal::CaptureStderr();
    {
      Game game(in_dir(dir));
      game.start_at_menu();
      EXPECT_EQ(game.g().profile.stars, c.stars) << c.what;
      // A second attempt to write, after the write-back at start-up. Both have to leave the file
      // alone, and together they may print one message only.
      save_profile_keys(game.w(), {"global.stars"});
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(read_file(dir / "data.ini"), c.text) << c.what;
    std::regex message("cannot save [^\\n]*data\\.ini: it was read only up to its first");
    // The distance between the iterators is the number of matches. The pattern cannot run past a
    // line break, so two messages on separate lines count as two.
    EXPECT_EQ(std::distance(std::sregex_iterator(err.begin(), err.end(), message), std::sregex_iterator()), 1)
        << c.what << ": " << err;
    fs::remove_all(dir);
  }
}

TEST(ProfileFile, StartUpRemovesTheTemporaryFilesOfKilledSaves) {
  fs::path dir = fresh_dir("stale");
  // Used when the file cannot be opened: the extraction then leaves the string as it was.
  std::string pid_max = "4194304";
  std::ifstream("/proc/sys/kernel/pid_max") >> pid_max;
  // A process id above the system's maximum belongs to no running process, so the name can only be
  // a leftover. With the fallback it is data.ini.tmp.4194305.4.
  const std::string stale = "data.ini.tmp." + std::to_string(std::stoll(pid_max) + 1) + ".4";
  write_file(dir / stale, "[Perfil]\nglobal.st");
  // The cleanup must go by the temporary name and not by the data.ini prefix, or it would delete
  // this file too.
  write_file(dir / "data.ini.bak", "kept");
  Game game(in_dir(dir));
  game.start();
  EXPECT_FALSE(fs::exists(dir / stale));
  EXPECT_TRUE(fs::exists(dir / "data.ini.bak"));
  EXPECT_TRUE(fs::exists(dir / "data.ini"));
  fs::remove_all(dir);
}

TEST(ProfileFile, AFileFromTheOtherSystemKeepsItsStoredSettings) {
  fs::path dir = fresh_dir("other");
  {
    Game android(on(OsKind::Android, dir));
    android.start();
  }
  Game windows(in_dir(dir));
  windows.start();
  // These are Android's defaults as the first game stored them. Windows would choose 0, 0 and 2,
  // so the stored values were read and not replaced by defaults.
  EXPECT_EQ(windows.g().profile.lowdetail, 1);
  EXPECT_EQ(windows.g().profile.resolucion, 2);
  EXPECT_EQ(windows.g().profile.detail, 1);
  fs::remove_all(dir);
}

TEST(ProfileFile, SavingAKeyDeletesAndRewritesItAtItsSectionsEnd) {
  Game game;
  game.start();
  game.g().profile.audioreal = 1;
  game.g().profile.detail = 0;
  // By default a key is deleted and then appended, in the order of the list, so audioreal ends
  // next to last and detail last. After a first start they stand third and fourth among the nine
  // Perfil keys.
  save_profile_keys(game.w(), {"global.audioreal", "global.detail"});
  IniFile ini = IniFile::open(game.ini_path());
  std::vector<std::string> keys = ini.keys("Perfil");
  ASSERT_GE(keys.size(), 2u);
  EXPECT_EQ(keys[keys.size() - 2], "global.audioreal");
  EXPECT_EQ(keys.back(), "global.detail");
  EXPECT_EQ(ini.read_real("Perfil", "global.audioreal", -1), 1);
  EXPECT_EQ(ini.read_real("Perfil", "global.detail", -1), 0);
  // Written in place, a key keeps its place.
  game.g().profile.iconcube[1] = 4;
  // Icons has twelve keys, so iconcube[1] would move from the front to the back if it were deleted
  // first.
  save_profile_keys(game.w(), {"global.iconcube[1]"}, /*delete_first=*/false);
  EXPECT_EQ(IniFile::open(game.ini_path()).keys("Icons").front(), "global.iconcube[1]");
}

TEST(ProfileFile, AnUnwritableSaveAreaLeavesTheGameRunningWithOneMessage) {
  fs::path dir = fresh_dir("unwritable");
  fs::create_directories(dir / "data.ini");  // the file's place is taken by a directory
  ::testing::internal::CaptureStderr();
  {
    Game game(in_dir(dir));
    game.start_at_menu();
    game.g().profile.stars = 5;
    save_profile_keys(game.w(), {"global.stars"});
    EXPECT_EQ(game.g().profile.stars, 5);  // memory is the truth for the session
    EXPECT_EQ(game.g().profile.detail, 2);
  }
  std::string err = ::testing::internal::GetCapturedStderr();
  std::regex message("cannot save [^\\n]*data\\.ini");
  // The start-up write-back and the explicit save both fail, yet one message is printed for the
  // session.
  EXPECT_EQ(std::distance(std::sregex_iterator(err.begin(), err.end(), message), std::sregex_iterator()), 1) << err;
  EXPECT_NE(err.find("this session only"), std::string::npos);
  fs::remove_all(dir);
}

TEST(ProfileFile, ACheckpointReloadKeepsTheProfileAndSettingsLive) {
  Globals live;
  Globals saved;
  // The snapshot differs from the live values below, such as progreslvl 10 against 55.5, so the
  // checks can tell which side won.
  saved.run.velocidadreal = 3;
  saved.profile.progreslvl[4] = 10;
  saved.profile.audioreal = 0;
  live.profile.progreslvl[4] = 55.5;
  live.profile.winlevel[4] = 1;
  live.profile.coins[10] = 1;
  live.profile.stars = 7;
  live.profile.audioreal = 1;
  live.profile.resolucion = 3;
  live.profile.detail = 0;
  live.session.admob = 5;
  // Of the fields checked, only velocidadreal comes from the snapshot; session is kept live like
  // the profile.
  live.restore_from_snapshot(saved);
  EXPECT_EQ(live.run.velocidadreal, 3);  // the run state comes back
  EXPECT_EQ(live.profile.progreslvl[4], 55.5);
  EXPECT_EQ(live.profile.winlevel[4], 1);
  EXPECT_EQ(live.profile.coins[10], 1);
  EXPECT_EQ(live.profile.stars, 7);
  EXPECT_EQ(live.profile.audioreal, 1);
  EXPECT_EQ(live.profile.resolucion, 3);
  EXPECT_EQ(live.profile.detail, 0);
  EXPECT_EQ(live.session.admob, 5);
}

}  // namespace
}  // namespace isles::startup_test
