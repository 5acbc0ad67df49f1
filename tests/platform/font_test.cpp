/*
 * Loads a real font through the SDL_ttf opener and checks how a bank splits text into lines,
 * measures it and numbers its fonts. Most tests share a fixture whose bank already holds one
 * 24-size font at index 0, so counts and new indices start from there. The splitting test needs no
 * bank, and the last two build their own to cover a missing opener and the lifetime of the
 * library.
 */
#include "platform/font.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/sdl/sdl_backend.h"

namespace isles {
namespace {

// An absolute path: without this file on the machine, each fixture test fails in its setup, and so
// does the test of two banks.
constexpr const char* kFontPath = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";

class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    font_ = fonts_.add("body", kFontPath, 24, &error);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use index 0
    // unchecked.
    ASSERT_EQ(font_, 0) << error;
  }
  FontBank fonts_{open_ttf_face};
  int font_ = -1;
};

TEST(FontSplit, HashBreaksLinesAndEscapedHashStaysLiteral) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // The literals are C++ escaped: "\\##" is backslash, hash, hash. The first hash is kept as text
  // and the second breaks, giving "#" and an empty last line.
  const Case cases[] = {
      {"", {""}},
      {"plain", {"plain"}},
      {"a#b", {"a", "b"}},
      {"#", {"", ""}},
      {"a##b", {"a", "", "b"}},
      {"a\\#b", {"a#b"}},
      {"\\##", {"#", ""}},
      {"a\\b", {"a\\b"}},  // a backslash before anything else is kept
      {"end\\", {"end\\"}},
      {"\xC2\xBFQu\xC3\xA9?#a\xC3\xB1o", {"\xC2\xBFQu\xC3\xA9?", "a\xC3\xB1o"}},  // ¿Qué?#año
  };
  for (const Case& c : cases) EXPECT_EQ(FontBank::split_lines(c.text), c.lines) << c.text;
}

TEST_F(FontTest, HashDoublesTheHeightAndEscapedHashDoesNot) {
  double one = fonts_.height(font_, "Level");
  EXPECT_GT(one, 0);
  EXPECT_DOUBLE_EQ(one, fonts_.line_height(font_));
  EXPECT_DOUBLE_EQ(fonts_.height(font_, "Level#Two"), 2 * one);
  EXPECT_DOUBLE_EQ(fonts_.height(font_, "Level\\#Two"), one);
  EXPECT_DOUBLE_EQ(fonts_.height(font_, ""), one);  // an empty text still takes a line
}

TEST_F(FontTest, WidthGrowsWithTextAndIsTheWidestLine) {
  double short_w = fonts_.width(font_, "Play");
  double long_w = fonts_.width(font_, "Play again");
  EXPECT_GT(short_w, 0);
  EXPECT_GT(long_w, short_w);
  // Both orders are tried, so measuring just the first or just the last line would fail one of
  // them.
  EXPECT_DOUBLE_EQ(fonts_.width(font_, "Play#Play again"), long_w);
  EXPECT_DOUBLE_EQ(fonts_.width(font_, "Play again#Play"), long_w);
  // The escaped hash is drawn, so it takes room.
  EXPECT_GT(fonts_.width(font_, "Play\\#again"), fonts_.width(font_, "Playagain"));
  EXPECT_EQ(fonts_.width(font_, ""), 0);
}

TEST_F(FontTest, SpanishLettersAreInTheFace) {
  // The cast is unchecked and holds because the fixture's bank opens its faces with open_ttf_face.
  auto* face = static_cast<TTF_Font*>(fonts_.native(font_));
  ASSERT_NE(face, nullptr);
  // These are code points, not UTF-8 bytes: ñ is 0xF1 here but C3 B1 in the strings below.
  for (Uint32 letter : {0xBFu, 0xA1u, 0xF1u, 0xD1u, 0xE1u, 0xE9u, 0xEDu, 0xF3u, 0xFAu, 0xFCu})
    EXPECT_TRUE(TTF_GlyphIsProvided32(face, letter)) << std::hex << letter;
  // Measured as characters, not as bytes: "ñ" is one glyph of two bytes.
  EXPECT_GT(fonts_.width(font_,
                         "\xC2\xBF"
                         "A\xC3\xB1o?"),
            fonts_.width(font_, "A\xC3\xB1o?"));
  EXPECT_LT(fonts_.width(font_, "\xC3\xB1"), 2 * fonts_.width(font_, "n"));
}

TEST_F(FontTest, FindsByNameAndReplacingANameKeepsItsIndex) {
  std::string error;
  int small = fonts_.add("small", kFontPath, 12, &error);
  EXPECT_EQ(small, 1);
  EXPECT_EQ(fonts_.find("small"), 1);
  EXPECT_EQ(fonts_.find("none"), -1);
  // Read before the replacement, since the same index then measures the 48-size face.
  double before = fonts_.line_height(font_);
  EXPECT_EQ(fonts_.add("body", kFontPath, 48, &error), font_);
  EXPECT_EQ(fonts_.size(), 2);
  EXPECT_GT(fonts_.line_height(font_), before);
}

TEST_F(FontTest, BadFilesGiveMinusOneAndAMessage) {
  std::filesystem::path junk = std::filesystem::temp_directory_path() / "isles_font_test_junk.otf";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // bank opens the file.
  std::ofstream(junk) << "not a font at all";
  struct Case {
    std::string path;
    int size;
  };
  const Case cases[] = {
      {"/nonexistent/dir/missing.otf", 24},
      {junk.string(), 24},
      {std::filesystem::temp_directory_path().string(), 24},  // a directory
      {kFontPath, 0},
      {kFontPath, -5},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(fonts_.add("broken", c.path, c.size, &error), -1) << c.path;
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
  }
  std::filesystem::remove(junk);
  // Only the fixture's font remains: five failed adds took no slot.
  EXPECT_EQ(fonts_.size(), 1);
  EXPECT_EQ(fonts_.add("broken", "/nonexistent.otf", 24, nullptr), -1);  // no error sink
}

TEST_F(FontTest, UnknownFontIndicesMeasureNothing) {
  // With one font loaded, 1 is the first index past the end.
  for (int bad : {-1, 1, 99}) {
    EXPECT_EQ(fonts_.width(bad, "text"), 0);
    EXPECT_EQ(fonts_.height(bad, "text"), 0);
    EXPECT_EQ(fonts_.line_height(bad), 0);
    EXPECT_EQ(fonts_.native(bad), nullptr);
  }
}

TEST(FontLibrary, ABankWithoutABackendLoadsNothingAndMeasuresNothing) {
  FontBank bare;
  std::string error;
  // The path and size are the ones the fixture loads, so the failure comes from the missing
  // opener.
  EXPECT_EQ(bare.add("body", kFontPath, 24, &error), -1);
  EXPECT_NE(error.find(kFontPath), std::string::npos) << error;
  EXPECT_EQ(bare.size(), 0);
  EXPECT_EQ(bare.width(0, "text"), 0);
  EXPECT_EQ(bare.line_height(0), 0);
}

TEST(FontLibrary, BanksShareTheLibraryAndOutliveEachOther) {
  auto first = std::make_unique<FontBank>(open_ttf_face);
  {
    FontBank second{open_ttf_face};
    std::string error;
    EXPECT_EQ(second.add("a", kFontPath, 16, &error), 0) << error;
  }
  // The second bank's end must not stop the library under the first.
  std::string error;
  // The first bank opens its first face only now, after the second is gone, so the library must
  // still accept new fonts.
  EXPECT_EQ(first->add("a", kFontPath, 16, &error), 0) << error;
  EXPECT_GT(first->width(0, "still measures"), 0);
}

}  // namespace
}  // namespace isles
