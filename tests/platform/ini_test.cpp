/*
 * Checks how settings text is parsed, edited in memory and written back, and which file names a
 * save directory accepts, using real files on disk. A typical test puts raw bytes in place, opens
 * them as an IniFile, edits it and calls close, then compares the bytes on disk or opens the file
 * again. Edits reach the disk only through close, so the object that writes must be closed before
 * a second one reads. The later groups turn to damaged or oversized input and to saves that must
 * fail, where the old file has to survive unchanged. The last few tests cover SaveArea, which
 * turns plain names into paths under its root.
 */
#include "platform/ini.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/save_area.h"
#include "support/files.h"

namespace isles {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Each test gets its own empty directory, removed afterwards.
class IniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the directory exists at this point. file_ is just a path until put or a successful
    // close creates it, which the tests about a missing file depend on.
    dir_ = isles::testing::fresh_dir("ini");
    file_ = dir_ / "data.ini";
  }
  void TearDown() override { fs::remove_all(dir_); }

  void put(const std::string& bytes) const { isles::testing::write_file(file_, bytes); }
  std::string bytes() const { return isles::testing::read_file(file_); }
  // directory_iterator gives no promised order, so callers either expect at most one name or sort
  // before comparing.
  std::vector<std::string> dir_entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    return names;
  }
  // An old timestamp, so an unwanted rewrite would show even within one clock tick.
  void age_file() const { fs::last_write_time(file_, fs::file_time_type::clock::now() - std::chrono::hours(24)); }

  fs::path dir_;
  fs::path file_;
};

// The profile as the game keeps it: 275 keys in eight sections, written in a fixed order.
struct ProfileKey {
  std::string section, key;
  double def;
};

// The sizes add up to 4 colours + 10 + 40 + 40 + 40 + 120 + 9 + 12 = 275, which
// StartUpWriteBackIsByteStable asserts. The order matters as well: a new file takes its section
// order from the first key written in each section.
std::vector<ProfileKey> profile_keys() {
  std::vector<ProfileKey> keys;
  // Indices start at 1, so a count of 10 gives [1] to [10].
  const auto array = [&](const char* section, const char* name, int count) {
    for (int i = 1; i <= count; ++i) keys.push_back({section, "global."s + name + "[" + std::to_string(i) + "]", 0});
  };
  // Only the first entry spells out std::pair. The list's element type is deduced from it, and the
  // bare braces after it convert to that type.
  for (const auto& [name, def] :
       {std::pair{"pcolor1", 16777215.0}, {"pcolor2", 255.0}, {"pcolor3", 16777215.0}, {"pcolor4", 65535.0}})
    keys.push_back({"color", "global."s + name, def});
  array("Challenges", "challenges", 10);
  array("Niveles", "winlevel", 40);
  array("Porcentajes", "progreslvl", 40);
  array("Practice", "practlvl", 40);
  array("Coins", "coins", 120);
  for (const char* name :
       {"stars", "orbes", "audioreal", "detail", "screen", "resolucion", "particulas", "lowdetail", "texturepack"})
    keys.push_back({"Perfil", "global."s + name, 0});
  array("Icons", "iconcube", 12);
  return keys;
}

// ---- numbers -------------------------------------------------------------------------

TEST_F(IniTest, RealsRoundTripExactlyInShortestText) {
  // The expected texts are the shortest that still parse back to the same double: 1/3 needs
  // sixteen digits, 37.6 only three. The last two rows are the smallest positive and the largest
  // finite double, and 9007199254740992 is 2^53, which must not slip into exponent form.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      // clang-format off
      {0, "0"},           {-1, "-1"},         {0.1, "0.1"},
      {37.6, "37.6"},     {37.52, "37.52"},   {1e-7, "1e-07"},
      {16777215, "16777215"}, {9007199254740992.0, "9007199254740992"},
      {-0.5, "-0.5"},     {1.0 / 3.0, "0.3333333333333333"}, {5e-324, "5e-324"},
      // clang-format on
      {1.7976931348623157e308, "1.7976931348623157e+308"},
  };
  {
    auto ini = IniFile::open(file_);
    for (std::size_t i = 0; i < std::size(cases); ++i)
      ASSERT_TRUE(ini.write_real("S", "k" + std::to_string(i), cases[i].value));
    ASSERT_TRUE(ini.close());
  }
  const auto ini = IniFile::open(file_);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text);
    const std::string key = "k" + std::to_string(i);
    EXPECT_EQ(ini.read_string("S", key, "?"), cases[i].text);
    // The default of -99 is in no row, so a key that fails to parse cannot pass for a match.
    // Comparing with == is intended, because the round trip has to be exact.
    EXPECT_EQ(ini.read_real("S", key, -99), cases[i].value);
  }
}

TEST_F(IniTest, NonNumericTextReadsAsDefaultAndNumbersInAnyPlainFormRead) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"", -3},       {"abc", -3},     {"nan", -3},   {"inf", -3},   {"-inf", -3},   {"1x", -3},
      {"1 2", -3},    {"0x10", -3},    {"1e999", -3}, {"+5", -3},    {"1,5", -3},    {"12", 12},
      {"  12\t", 12}, {"1e+16", 1e16}, {"5.", 5},     {".25", 0.25}, {"-0.5", -0.5}, {"1E3", 1000},
  };
  std::string text = "[S]\n";
  // Nothing is added after the equals sign, so the row's own blanks reach the parser. "  12\t"
  // therefore shows that blanks around a value are dropped, while "1 2" shows that a blank inside
  // one spoils the number.
  for (std::size_t i = 0; i < std::size(cases); ++i) text += "k" + std::to_string(i) + " =" + cases[i].text + "\n";
  put(text);
  const auto ini = IniFile::open(file_);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE("value \""s + cases[i].text + "\"");
    EXPECT_EQ(ini.read_real("S", "k" + std::to_string(i), -3), cases[i].expected);
  }
  EXPECT_EQ(ini.read_real("S", "absent", 4.5), 4.5);
  // k11 is the row holding 12 in [S]. Getting 4.5 here shows that a missing section gives the
  // default and does not fall back to the same key elsewhere.
  EXPECT_EQ(ini.read_real("Absent", "k11", 4.5), 4.5);
}

TEST_F(IniTest, NonFiniteRealsAreRefused) {
  auto ini = IniFile::open(file_);
  // "nan" and "inf" read back as the default, so storing them would lose the value silently. The
  // refusal must also leave no empty key behind, which the next two checks confirm.
  for (const double v : {NAN, INFINITY, -INFINITY}) EXPECT_FALSE(ini.write_real("S", "k", v));
  EXPECT_FALSE(ini.key_exists("S", "k"));
  EXPECT_FALSE(ini.changed());
}

// ---- names ---------------------------------------------------------------------------

TEST_F(IniTest, NamesThatCouldNotBeReadBackAreRefused) {
  // Strings with an embedded NUL need the s suffix. As a plain literal, "S\0x" would end at the
  // NUL and become the valid name "S", and the write would rightly succeed.
  const struct {
    std::string section, key, value;
  } refused[] = {
      // clang-format off
      {"a\nb", "k", "1"}, {"a\rb", "k", "1"}, {"a[b", "k", "1"},  {"a]b", "k", "1"},
      {"", "k", "1"},     {" S", "k", "1"},   {"S\0x"s, "k", "1"}, {"S\t", "k", "1"},
      {"S", "k\n", "1"},  {"S", "k=1", "1"},  {"S", "[k", "1"},   {"S", ";k", "1"},
      {"S", "#k", "1"},   {"S", "", "1"},     {"S", "k ", "1"},   {"S", "k\0x"s, "1"},
      {"S", "\xEF\xBB\xBFk", "1"},                           {"S", "k", "1\n2"},
      {"S", "k", "1\r"}, {"S", "k", " 1"},   {"S", "k", "1 "},   {"S", "k", "1\0"s},
      // clang-format on
  };
  auto ini = IniFile::open(file_);
  for (const auto& c : refused) {
    SCOPED_TRACE(::testing::PrintToString(c.section) + " " + ::testing::PrintToString(c.key) + " " +
                 ::testing::PrintToString(c.value));
    EXPECT_FALSE(ini.write_string(c.section, c.key, c.value));
    // Rows whose value is "1" have the fault in the section or key, so write_real must refuse them
    // too. In the other rows the fault is in the value, and a number's text cannot carry it.
    if (c.value == "1") {
      EXPECT_FALSE(ini.write_real(c.section, c.key, 1));
    }
  }
  EXPECT_TRUE(ini.sections().empty());
  EXPECT_FALSE(ini.changed());
  // With every write refused there is nothing to save, so close succeeds and does not create the
  // file.
  EXPECT_TRUE(ini.close());
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(IniTest, BracketsInsideKeysAndOddButSafeNamesRoundTrip) {
  // These rows mark where the refusals stop. '[', ';' and '#' are refused at the start of a key
  // but allowed later in it, '=' is allowed in a section name but not in a key, and "a = b"
  // survives as a value because the line splits at its first '='.
  const struct {
    std::string section, key, value;
  } accepted[] = {
      // clang-format off
      {"Coins", "global.coins[7]", "1"}, {"S", "a]b", "x"},     {"S", "k[", "a = b"},
      {"S", "a b", ""},                  {"S;#", "k;#", "; #"}, {"Sé", "ключ", "値"},
      {"S=", "k", "<<<END"},             {"S", "k", "\"q\""},
      // clang-format on
  };
  {
    auto ini = IniFile::open(file_);
    for (const auto& c : accepted) ASSERT_TRUE(ini.write_string(c.section, c.key, c.value));
    ASSERT_TRUE(ini.close());
  }
  const auto ini = IniFile::open(file_);
  for (const auto& c : accepted) {
    SCOPED_TRACE(c.section + " " + c.key);
    // The default "missing" tells an absent key apart from the row whose stored value is empty.
    EXPECT_EQ(ini.read_string(c.section, c.key, "missing"), c.value);
  }
}

TEST_F(IniTest, NamesAreCaseSensitive) {
  put("[color]\nk = 1\n");
  auto ini = IniFile::open(file_);
  EXPECT_FALSE(ini.section_exists("Color"));
  EXPECT_EQ(ini.read_real("color", "K", 0), 0);
  // This makes a second section beside [color] instead of changing the existing one, so the old
  // value 1 must still be there.
  ASSERT_TRUE(ini.write_real("Color", "k", 2));
  EXPECT_EQ(ini.read_real("color", "k", 0), 1);
}

// ---- order and preservation ----------------------------------------------------------

TEST_F(IniTest, EditsFollowTheOrderRules) {
  put("[A]\na1 = 1\na2 = 2\na3 = 3\n\n[B]\nb1 = 1\n");
  auto ini = IniFile::open(file_);
  ASSERT_TRUE(ini.delete_key("A", "a1"));
  ASSERT_TRUE(ini.write_real("A", "a1", 1));   // deleted and rewritten: to its section's end
  ASSERT_TRUE(ini.write_real("A", "a2", 20));  // plain rewrite: stays in place
  ASSERT_TRUE(ini.write_real("A", "a4", 4));   // new key: to its section's end
  ASSERT_TRUE(ini.write_real("C", "c1", 1));   // new section: to the file's end
  // [C] already exists by now, yet b2 must land at the end of [B] and not at the end of the file.
  ASSERT_TRUE(ini.write_real("B", "b2", 2));
  EXPECT_EQ(ini.sections(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(ini.keys("A"), (std::vector<std::string>{"a2", "a3", "a1", "a4"}));
  ASSERT_TRUE(ini.close());
  // The input had one blank line between its sections and the output has two: a rewrite uses the
  // writer's own spacing and does not copy the file's.
  EXPECT_EQ(bytes(),
            "[A]\na2 = 20\na3 = 3\na1 = 1\na4 = 4\n\n\n"
            "[B]\nb1 = 1\nb2 = 2\n\n\n"
            "[C]\nc1 = 1\n");
}

TEST_F(IniTest, DeletingTheLastKeyKeepsTheSectionInPlace) {
  put("[A]\na = 1\n[B]\nb = 1\n");
  auto ini = IniFile::open(file_);
  ASSERT_TRUE(ini.delete_key("A", "a"));
  EXPECT_TRUE(ini.section_exists("A"));
  // The emptied [A] still holds its place, so the key returns ahead of [B]. If the section had
  // vanished with its last key, this write would put it last and the order would be B, A.
  ASSERT_TRUE(ini.write_real("A", "a", 2));
  EXPECT_EQ(ini.sections(), (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(ini.delete_key("A", "absent"));
  EXPECT_FALSE(ini.delete_section("Absent"));
  ASSERT_TRUE(ini.delete_section("B"));
  EXPECT_FALSE(ini.key_exists("B", "b"));
  EXPECT_EQ(ini.sections(), (std::vector<std::string>{"A"}));
}

// Keys before any header are written first with no header; with none left, nothing of that
// nameless section may remain.
TEST_F(IniTest, NamelessSectionLeavesNoTraceWhenEmpty) {
  // "[]" is a header with an empty name and no keys. Writing j is what makes close rewrite the
  // file; without a change the "[]" line would stay on disk.
  put("[]\n[A]\nk = 1\n");
  {
    auto ini = IniFile::open(file_);
    ASSERT_TRUE(ini.write_real("A", "j", 2));
    ASSERT_TRUE(ini.close());
  }
  EXPECT_EQ(bytes(), "[A]\nk = 1\nj = 2\n");
  put("top = 1\n[A]\nk = 1\n");
  auto ini = IniFile::open(file_);
  ASSERT_TRUE(ini.delete_key("", "top"));
  ASSERT_TRUE(ini.close());
  EXPECT_EQ(bytes(), "[A]\nk = 1\n");
}

TEST_F(IniTest, UnknownKeysAndSectionsSurviveAWrite) {
  put("top = level\n[Perfil]\nglobal.stars = 3\nglobal.future = some text\n"
      "[Mods]\nx = 1\n");
  {
    auto ini = IniFile::open(file_);
    ASSERT_TRUE(ini.write_real("Perfil", "global.stars", 4));
    ASSERT_TRUE(ini.close());
  }
  const auto ini = IniFile::open(file_);
  // Keys above the first header belong to a section named "", which is listed first and read like
  // any other.
  EXPECT_EQ(ini.sections(), (std::vector<std::string>{"", "Perfil", "Mods"}));
  EXPECT_EQ(ini.keys("Perfil"), (std::vector<std::string>{"global.stars", "global.future"}));
  EXPECT_EQ(ini.read_string("", "top", ""), "level");
  EXPECT_EQ(ini.read_string("Perfil", "global.future", ""), "some text");
  EXPECT_EQ(ini.read_real("Mods", "x", 0), 1);
  EXPECT_EQ(ini.read_real("Perfil", "global.stars", 0), 4);
}

// ---- change detection and stability --------------------------------------------------

TEST_F(IniTest, ChangedOnlyWhenTheTextToWriteDiffers) {
  put("[S]\nk = 1\nj = 2\n");
  auto ini = IniFile::open(file_);
  EXPECT_TRUE(ini.write_real("S", "k", 1.0));
  EXPECT_FALSE(ini.changed());
  ASSERT_TRUE(ini.write_real("S", "k", 5));
  EXPECT_TRUE(ini.changed());
  // Putting the old value back clears the flag again. changed() reflects whether the result
  // differs, not whether a write took place.
  ASSERT_TRUE(ini.write_real("S", "k", 1));
  EXPECT_FALSE(ini.changed());
  ASSERT_TRUE(ini.delete_key("S", "j"));
  ASSERT_TRUE(ini.write_real("S", "j", 2));  // already last: same place, same text
  EXPECT_FALSE(ini.changed());
  ASSERT_TRUE(ini.delete_key("S", "k"));
  ASSERT_TRUE(ini.write_real("S", "k", 1));  // moves behind "j"
  EXPECT_TRUE(ini.changed());
}

TEST_F(IniTest, CloseWithoutChangeLeavesBytesAndTimeAlone) {
  // Not in the written format, so any rewrite would show.
  const std::string original = "; hand edited\n[S]\nk=1\r\nj   =   x  \n";
  put(original);
  age_file();
  const auto before = fs::last_write_time(file_);
  auto ini = IniFile::open(file_);
  EXPECT_EQ(ini.read_real("S", "k", 0), 1);
  // The stored line is "k=1" with a carriage return, while the writer would produce "k = 1". Since
  // the value is the same, the difference in layout alone must not count as a change.
  ASSERT_TRUE(ini.write_real("S", "k", 1));
  ASSERT_TRUE(ini.write_string("S", "j", "x"));
  ASSERT_TRUE(ini.close());
  EXPECT_EQ(bytes(), original);
  EXPECT_EQ(fs::last_write_time(file_), before);
}

TEST_F(IniTest, MissingFileStaysMissingWhenNothingIsWritten) {
  auto ini = IniFile::open(file_);
  EXPECT_EQ(ini.read_real("S", "k", 7), 7);
  // The write followed by the delete leaves no content, the same as the missing file, so close has
  // nothing to create.
  ASSERT_TRUE(ini.write_real("S", "k", 1));
  ASSERT_TRUE(ini.delete_section("S"));
  ASSERT_TRUE(ini.close());
  EXPECT_FALSE(fs::exists(file_));
}

// The start-up load and write-back, then every writer's delete-and-write, must leave the
// profile byte-identical run after run.
TEST_F(IniTest, StartUpWriteBackIsByteStable) {
  const auto keys = profile_keys();
  ASSERT_EQ(keys.size(), 275u);
  // One pass reads all the values and closes without an edit, and a second open writes them back.
  // On the very first run the file does not exist, so the defaults are what get written.
  const auto start_up = [&](bool delete_first) {
    std::vector<double> values;
    {
      auto ini = IniFile::open(file_);
      for (const auto& k : keys) values.push_back(ini.read_real(k.section, k.key, k.def));
      ASSERT_TRUE(ini.close());
    }
    auto ini = IniFile::open(file_);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // Deleting and rewriting moves a key to the end of its section, yet a full pass in file
      // order restores the order. With keys 1 2 3, the steps give 2 3 1, then 3 1 2, then 1 2 3.
      // Skipping a key or changing the order would leave the file different.
      if (delete_first) ini.delete_key(keys[i].section, keys[i].key);
      ASSERT_TRUE(ini.write_real(keys[i].section, keys[i].key, values[i]));
    }
    ASSERT_TRUE(ini.close());
  };
  start_up(false);
  const std::string first = bytes();
  EXPECT_TRUE(first.starts_with("[color]\nglobal.pcolor1 = 16777215\n"));
  EXPECT_NE(first.find("\n[Coins]\nglobal.coins[1] = 0\nglobal.coins[2] = 0\n"), std::string::npos);
  age_file();
  const auto stamp = fs::last_write_time(file_);
  for (const bool delete_first : {false, true, false, true}) {
    start_up(delete_first);
    EXPECT_EQ(bytes(), first);
    EXPECT_EQ(fs::last_write_time(file_), stamp);
  }
  EXPECT_EQ(IniFile::open(file_).sections(),
            (std::vector<std::string>{"color", "Challenges", "Niveles", "Porcentajes", "Practice", "Coins", "Perfil",
                                      "Icons"}));
}

// ---- damaged files -------------------------------------------------------------------

std::string random_bytes(unsigned seed, std::size_t n) {
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(gen() & 0xFF);
  return s;
}

TEST_F(IniTest, DamagedLinesGiveDefaultsAndSpareTheRest) {
  // The NUL row splits its literal after "\0" because "\05" would be read as a single octal
  // escape. The long value ends in "z", so it is not a number however much of it is read.
  const struct {
    const char* name;
    std::string damage;
  } cases[] = {
      {"random bytes", random_bytes(7, 64 << 10)},
      {"NUL bytes",
       "global.bad = 4\0"
       "5\n"s +
           std::string(300, '\0')},
      {"non-numeric", "global.bad = abc"},
      {"nan", "global.bad = nan"},
      {"line without equals sign", "global.bad"},
      {"unclosed section", "[Perfil\nglobal.bad = oops"},
      {"1 MB line", std::string(1 << 20, 'x')},
      {"1 MB value", "global.bad = 1" + std::string(1 << 20, '7') + "z"},
      {"bare carriage returns", "global.bad = \r\r1\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The damage sits between two good sections and is followed by a newline, so the [Coins]
    // header starts its own line and parsing can recover there, even after an unclosed "[Perfil".
    put("[Perfil]\nglobal.stars = 12\n" + c.damage + "\n[Coins]\nglobal.coins[1] = 1\n");
    auto ini = IniFile::open(file_);
    EXPECT_EQ(ini.read_real("Perfil", "global.stars", 0), 12);
    EXPECT_EQ(ini.read_real("Coins", "global.coins[1]", 0), 1);
    EXPECT_EQ(ini.read_real("Perfil", "global.bad", -1), -1);
    // A save through the damaged file keeps the good values.
    ASSERT_TRUE(ini.write_real("Coins", "global.coins[2]", 1));
    ASSERT_TRUE(ini.close());
    const auto again = IniFile::open(file_);
    EXPECT_EQ(again.read_real("Perfil", "global.stars", 0), 12);
    EXPECT_EQ(again.read_real("Coins", "global.coins[1]", 0), 1);
    EXPECT_EQ(again.read_real("Coins", "global.coins[2]", 0), 1);
  }
}

// As in files that were joined together.
TEST_F(IniTest, ByteOrderMarksBeforeLinesAreSkipped) {
  // The last line mixes blanks with two marks in a row, so skipping a single mark at the very
  // start of a line would not be enough.
  put("\xEF\xBB\xBF[S]\nk = 1\n\xEF\xBB\xBF[T]\n \xEF\xBB\xBF\xEF\xBB\xBF k = 2\n");
  const auto ini = IniFile::open(file_);
  EXPECT_EQ(ini.read_real("S", "k", 0), 1);
  EXPECT_EQ(ini.read_real("T", "k", 0), 2);
}

// Text made of the pieces the parser reacts to, in random order.
std::string noisy_text(unsigned seed, int pieces) {
  // The s suffix keeps the NUL piece from becoming an empty string. "\xC3" is the first byte of a
  // two-byte UTF-8 character without its second, so names and values can hold invalid text.
  static const std::string kPieces[] = {
      "[", "]", "=", ";", "#", "\n", "\r", "\r\n", " ", "\t", "\0"s, "a", "1", "\xEF\xBB\xBF", "<<<", "\"", "\xC3"};
  std::mt19937 gen(seed);
  std::string s;
  for (int i = 0; i < pieces; ++i) s += kPieces[gen() % std::size(kPieces)];
  return s;
}

// Whatever a file held, the text written from it reads back to exactly the same text, so a
// second save never reshapes the file.
TEST_F(IniTest, WrittenTextIsAFixedPointForNoisyInput) {
  for (unsigned seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE(seed);
    // Odd seeds give text dense in syntax, even seeds raw bytes, which rarely form whole headers
    // or pairs.
    put(seed % 2 ? noisy_text(seed, 1000) : random_bytes(seed, 3000));
    {
      auto ini = IniFile::open(file_);
      ASSERT_TRUE(ini.write_real("Zz", "z", 1));
      ASSERT_TRUE(ini.close());
    }
    auto ini = IniFile::open(file_);
    ASSERT_TRUE(ini.write_real("Zy", "y", 1));  // force a full rewrite to compare
    ASSERT_TRUE(ini.delete_section("Zy"));
    // Adding and removing [Zy] leaves the content as it was parsed, so an unchanged result means
    // that writing it again would give exactly the bytes on disk.
    EXPECT_FALSE(ini.changed());
  }
}

TEST_F(IniTest, OversizedFileIsReadOnlyUpToTheLimit) {
  // That many newlines also go past the line limit, so [T] is out of reach under either limit.
  put("[S]\nk = 1\n" + std::string(IniFile::kMaxFileBytes, '\n') + "[T]\nk = 1\n");
  const auto ini = IniFile::open(file_);
  EXPECT_EQ(ini.read_real("S", "k", 0), 1);
  EXPECT_FALSE(ini.section_exists("T"));
}

TEST_F(IniTest, ExcessLinesAreIgnored) {
  std::string text = "[S]\n";
  for (std::size_t i = 0; i < IniFile::kMaxLines; ++i) text += "k" + std::to_string(i) + "=1\n";
  put(text);
  const auto ini = IniFile::open(file_);
  // The header uses up one of the allowed lines. With a limit of 100000, the keys k0 to k99998 are
  // read and the last one is dropped.
  EXPECT_EQ(ini.keys("S").size(), IniFile::kMaxLines - 1);
}

TEST_F(IniTest, AFileCutShortByTheLimitsKeepsWhatWasReadAndIsNeverReplaced) {
  // This text is four lines long, which is where the kMaxLines - 4 in the rows comes from: 4 +
  // 99996 newlines is exactly 100000 lines, and the extra "k = 1" is one too many. Adding a line
  // here means changing those rows.
  const std::string keys = "[Niveles]\nglobal.winlevel[3] = 1\n[Perfil]\nglobal.stars = 15\n";
  struct Case {
    const char* what;
    std::string text;
    bool cut;
    const char* reason;
  };
  const Case cases[] = {
      {"blank lines before the keys", std::string(200'000, '\n') + keys, true, "first 100000 lines"},
      {"junk before the keys", std::string(IniFile::kMaxFileBytes + 10, 'x') + "\n" + keys, true,
       "first 4194304 bytes"},
      {"keys, then junk past the limit", keys + std::string(IniFile::kMaxFileBytes, 'x'), true,
       "first 4194304 bytes"},
      {"keys, then one line too many", keys + std::string(IniFile::kMaxLines - 4, '\n') + "k = 1\n", true,
       "first 100000 lines"},
      {"exactly at the byte limit", keys + std::string(IniFile::kMaxFileBytes - keys.size(), ' '), false, ""},
      {"exactly at the line limit", keys + std::string(IniFile::kMaxLines - 4, '\n'), false, ""},
  };
  for (const Case& c : cases) {
    put(c.text);
    auto ini = IniFile::open(file_);
    const bool keys_read = ini.read_real("Perfil", "global.stars", 0) == 15;
    // The row's name is part of the check: a cut file still yields its keys only if the name
    // starts with "keys". Renaming a row can change what is expected of it.
    EXPECT_EQ(keys_read, std::string(c.what).starts_with("keys") || !c.cut) << c.what;
    // Writing to a cut file works in memory. Only close refuses, since saving would discard
    // whatever lay beyond the limit.
    ASSERT_TRUE(ini.write_real("Perfil", "global.stars", 16));
    std::string error;
    EXPECT_EQ(ini.close(&error), !c.cut) << c.what;
    if (c.cut) {
      EXPECT_EQ(bytes(), c.text) << c.what;
      EXPECT_NE(error.find(file_.string()), std::string::npos) << error;
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
      EXPECT_EQ(dir_entries(), std::vector<std::string>{"data.ini"});
    } else {
      EXPECT_EQ(IniFile::open(file_).read_real("Perfil", "global.stars", 0), 16) << c.what;
    }
  }
}

// ---- failed saves --------------------------------------------------------------------

// Runs `body` with writes past `limit` bytes failing as on a full disk.
template <class F>
void with_file_size_limit(rlim_t limit, F body) {
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit low = old;
  low.rlim_cur = limit;
  auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
  body();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);
}

TEST_F(IniTest, WriteFailingHalfwayLeavesTheOldFileWhole) {
  const std::string original = "[S]\nk = 1\n";
  put(original);
  auto ini = IniFile::open(file_);
  // These keys come to a little over 5000 bytes of text, so a limit of 1024 stops the save partway
  // through and not at its first byte.
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(ini.write_real("S", "k" + std::to_string(i), i));
  bool closed = true;
  std::string error;
  with_file_size_limit(1024, [&] { closed = ini.close(&error); });
  EXPECT_FALSE(closed);
  EXPECT_NE(error.find(file_.string()), std::string::npos) << error;
  EXPECT_EQ(bytes(), original);
  EXPECT_EQ(dir_entries(), std::vector<std::string>{"data.ini"});
  // Nothing was lost in memory: a later close can still save.
  EXPECT_TRUE(ini.changed());
  // The size limit is back to normal here, so the same object can save its edits without repeating
  // them.
  EXPECT_TRUE(ini.close());
  EXPECT_EQ(IniFile::open(file_).read_real("S", "k499", 0), 499);
}

TEST_F(IniTest, SaveKeepsTheFilePermissions) {
  put("[S]\nk = 1\n");
  // Owner-only access differs from what a new file usually gets, such as 0644 under a umask of
  // 022, so a save that used default permissions would show.
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  auto ini = IniFile::open(file_);
  ASSERT_TRUE(ini.write_real("S", "k", 2));
  ASSERT_TRUE(ini.close());
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(IniTest, SaveIntoAMissingDirectoryFailsWithAMessage) {
  const fs::path gone = dir_ / "gone" / "data.ini";
  // Opening under a missing directory works like opening a missing file: the content is empty and
  // edits are accepted. The failure appears only at close, which must not create the directory
  // itself.
  auto ini = IniFile::open(gone);
  ASSERT_TRUE(ini.write_real("S", "k", 1));
  std::string error;
  EXPECT_FALSE(ini.close(&error));
  EXPECT_NE(error.find(gone.string()), std::string::npos) << error;
  EXPECT_TRUE(dir_entries().empty());
}

TEST_F(IniTest, UnreadableFileIsNeverReplaced) {
  fs::create_directory(file_);  // a path that exists but cannot be read as a file
  std::ofstream(file_ / "inside") << "keep";
  auto ini = IniFile::open(file_);
  EXPECT_EQ(ini.read_real("S", "k", 3), 3);
  // Unlike a missing file, which close may create, a path that exists but could not be read must
  // be left alone even though the edit itself is accepted.
  ASSERT_TRUE(ini.write_real("S", "k", 1));
  std::string error;
  EXPECT_FALSE(ini.close(&error));
  EXPECT_NE(error.find(file_.string()), std::string::npos) << error;
  EXPECT_TRUE(fs::is_regular_file(file_ / "inside"));
  EXPECT_EQ(dir_entries(), std::vector<std::string>{"data.ini"});
}

TEST_F(IniTest, StaleTemporariesOfOurOwnNamingAreRemovedAndNothingElse) {
  // A process id that is surely gone: the highest the system hands out, plus one.
  std::string pid_max = "4194304";
  // If this file cannot be opened, the extraction leaves pid_max at its preset text, so stoll
  // still gets a number.
  std::ifstream("/proc/sys/kernel/pid_max") >> pid_max;
  const std::string gone = std::to_string(std::stoll(pid_max) + 1);
  const std::string mine = std::to_string(::getpid());
  const std::string alive = "1";  // init outlives every test
  put("[S]\nk = 1\n");
  // Removable names are the file's own name, ".tmp.", a process id, a dot and a number. The id
  // must belong to a process that is gone or to this one.
  const std::vector<std::string> stale = {"data.ini.tmp." + gone + ".0", "data.ini.tmp." + mine + ".17"};
  // Most of these names break one part of that pattern: a missing or non-numeric number, an id of
  // 0 or -5 that names no single process, text after the end, or a different base name.
  std::vector<std::string> kept = {"data.ini",
                                   "data.ini.tmp." + alive + ".3",  // another game may be saving
                                   "data.ini.tmp.",
                                   "data.ini.tmp." + gone,
                                   "data.ini.tmp." + gone + ".x",
                                   "data.ini.tmp.0.1",
                                   "data.ini.tmp.-5.1",
                                   "data.ini.tmp." + gone + ".1.bak",
                                   "levels.ini.tmp." + gone + ".0",
                                   "xdata.ini.tmp." + gone + ".0",
                                   "notes.txt"};
  for (const auto& name : stale) std::ofstream(dir_ / name) << "half";
  for (const auto& name : kept)
    if (name != "data.ini") std::ofstream(dir_ / name) << "other";
  fs::create_directory(dir_ / ("data.ini.tmp." + gone + ".9"));  // not a file we made
  // Added only after the loop above, which would otherwise try to create an ordinary file under
  // the directory's name.
  kept.push_back("data.ini.tmp." + gone + ".9");
  EXPECT_EQ(IniFile::remove_stale_temporaries(file_), 2);
  std::vector<std::string> left = dir_entries();
  std::sort(left.begin(), left.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(left, kept);
  EXPECT_EQ(bytes(), "[S]\nk = 1\n");
  EXPECT_EQ(IniFile::remove_stale_temporaries(dir_ / "missing" / "data.ini"), 0);
}

// ---- save area -----------------------------------------------------------------------

TEST_F(IniTest, SaveAreaAcceptsOnlyPlainFileNames) {
  // Neither "save" nor "deeper" exists yet, so constructing the area has to create the whole
  // chain.
  const SaveArea area(dir_ / "save" / "deeper");
  ASSERT_TRUE(area.ok()) << area.error();
  EXPECT_TRUE(fs::is_directory(dir_ / "save" / "deeper"));
  for (const std::string name : {"data.ini", "3.ini", ".hidden", "level one.txt", "é.ini"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(area.path(name).has_value());
    EXPECT_EQ(*area.path(name), area.root() / name);
  }
  // "a\x7f" and "b" are separate literals because b is a hex digit and would be taken into the
  // escape. The s suffix keeps "a\0b" from being cut to the valid name "a".
  for (const std::string& name :
       {"../x"s, "/etc/passwd"s, "a/b"s, ""s, ".."s, "."s, "a\\b"s, "x.."s, "a\0b"s, "a\nb"s, "a\tb"s,
        "a\x7f"
        "b"s}) {
    SCOPED_TRACE(::testing::PrintToString(name));
    EXPECT_FALSE(area.path(name).has_value());
    EXPECT_FALSE(area.exists(name));
  }
}

TEST_F(IniTest, SaveAreaRemovesOnlyItsOwnFiles) {
  SaveArea area(dir_ / "save");
  ASSERT_TRUE(area.ok());
  std::ofstream(dir_ / "outside") << "keep";
  std::ofstream(dir_ / "save" / "3.ini") << "x";
  fs::create_directory(dir_ / "save" / "sub");
  EXPECT_TRUE(area.exists("3.ini"));
  EXPECT_FALSE(area.exists("sub"));
  // The target really exists at that relative path, so the false result comes from refusing the
  // name and not from finding nothing to delete.
  EXPECT_FALSE(area.remove("../outside"));
  EXPECT_FALSE(area.remove("sub"));
  EXPECT_FALSE(area.remove("absent.ini"));
  EXPECT_TRUE(area.remove("3.ini"));
  EXPECT_FALSE(area.exists("3.ini"));
  EXPECT_TRUE(fs::exists(dir_ / "outside"));
  EXPECT_TRUE(fs::is_directory(dir_ / "save" / "sub"));
}

TEST_F(IniTest, SaveAreaThatCannotBeMadeReportsWhy) {
  std::ofstream(dir_ / "file") << "x";
  const SaveArea area(dir_ / "file");
  EXPECT_FALSE(area.ok());
  EXPECT_NE(area.error().find((dir_ / "file").string()), std::string::npos) << area.error();
  // A directory cannot be created beneath a regular file, so this fails one level further down
  // than the case above.
  const SaveArea below(dir_ / "file" / "sub");
  EXPECT_FALSE(below.ok());
}

}  // namespace
}  // namespace isles
