// The text box by number: one key a step, the filters, the maximum counted in characters
// with the '#' escape, Backspace, Space and Enter, the click area by alignment, the drawn
// text (placeholder, stars, content) and its background.
#include "game/text_box.h"

#include <gtest/gtest.h>

#include "support/headless_game.h"

namespace isles::testing {
namespace {

// One slot of the box table serves all the tests; gtest builds a new fixture for each test, so the
// constructor creates the box anew each time.
constexpr int kBox = 14;
// Stands for text that arrives with no key code beside it; the step then has the character alone
// to go by.
constexpr int kNoKey = kKeyNone;

// Runs the TextBox functions on a started world without a garage, menu or other controls around
// them. Input is placed straight into the world's input state, and results are read from the box's
// fields or from the recorded drawing.
class TextBoxTest : public ::testing::Test {
 protected:
  // The room must be running before the box is made and used. View and surface are both 1000 x
  // 600, so the numbers in the tests need no scaling.
  TextBoxTest() : game(options()) {
    game.world->start(game.add_room("size 1000 600\nview 0 0 1000 600\n", "rm_box"));
    TextBox_Create(w(), kBox, 500, 300, 0, "...");
  }
  // Static because the constructor's initializer list calls it before the fixture's members exist.
  static HeadlessGameOptions options() {
    HeadlessGameOptions o;
    o.purpose = "text-box";
    o.fonts = true;
    o.record_drawing = true;
    o.surface_w = 1000;
    o.surface_h = 600;
    return o;
  }
  World& w() { return game.w(); }
  // Dereferences without a check, which holds only because the constructor has already created
  // kBox. Tests use it for fields such as textshow, textWidth and Selected state that a step or a
  // draw leaves behind.
  TextBox& box() { return *text_box(w(), kBox); }
  // The keyboard's last key and character, as a key press and typed text leave them.
  void type(int key, const std::string& c) {
    // Key and character are set independently, so a case can pair Enter with "x" or give a
    // character without any key.
    w().input().last_key = key;
    w().input().last_char = c;
  }
  // A press of the left button at a room point, this frame.
  void press_at(double x, double y) {
    // The release and the frame end come first so that the press is a fresh one even if the
    // previous case left the button down; otherwise it would count as holding, which does not move
    // the focus.
    mouse_button_at(w(), Button::Left, false, x, y);
    w().input().end_frame();
    mouse_button_at(w(), Button::Left, true, x, y);
  }

  HeadlessGame game;
};

// Each row runs a single step on a newly created box. Input type 0 takes any character, 1 letters
// and 2 digits; a maximum of -1 means no limit. The limit is checked before adding: with "ab" and
// a maximum of 3 there is room, so "#" goes in as two characters and the text ends at four.
TEST_F(TextBoxTest, EachStepTakesOneKeyByTheRulesOfItsKind) {
  struct Case {
    const char* name;
    std::string before;
    int input_type, max_char, enter_allow, space_allow;
    int key;
    std::string c;
    std::string after;
  };
  // Backspace treats a final "#" as half of an escaped pair and removes two characters whatever
  // stands before it: "ab\#" becomes "ab", and a bare "ab#" becomes "a".
  const Case cases[] = {
      {"a letter", "ab", 0, -1, 0, 1, 'C', "c", "abc"},
      {"a letter typed without a key code", "a", 0, -1, 0, 1, kNoKey, "ñ", "añ"},
      {"a character typed with Shift as the last key", "", 0, -1, 0, 1, kKeyShift, "¿", "¿"},
      {"a key without a character", "ab", 0, -1, 0, 1, kKeyShift, "", "ab"},
      {"a typed # is stored escaped", "ab", 0, -1, 0, 1, '3', "#", "ab\\#"},
      {"a leading space", "", 0, -1, 0, 1, kKeySpace, " ", " "},
      {"a space after a space", "a ", 0, -1, 0, 1, kKeySpace, " ", "a "},
      {"a typed space without a key code", "a ", 0, -1, 0, 1, kNoKey, " ", "a "},
      {"spaces not allowed", "a", 0, -1, 0, 0, kKeySpace, " ", "a"},
      {"Enter not allowed", "a", 0, -1, 0, 1, kKeyEnter, "x", "a"},
      {"Enter allowed appends the character", "a", 0, -1, 1, 1, kKeyEnter, "x", "ax"},
      {"Backspace takes a whole character", "abñ", 0, -1, 0, 1, kKeyBackspace, "", "ab"},
      {"Backspace takes an escaped # at once", "ab\\#", 0, -1, 0, 1, kKeyBackspace, "", "ab"},
      {"Backspace takes a bare # and the character before it", "ab#", 0, -1, 0, 1, kKeyBackspace, "", "a"},
      {"Backspace on nothing", "", 0, -1, 0, 1, kKeyBackspace, "", ""},
      {"at the maximum a letter adds nothing", "abc", 0, 3, 0, 1, 'D', "d", "abc"},
      {"at the maximum Space adds nothing", "abc", 0, 3, 0, 1, kKeySpace, " ", "abc"},
      {"at the maximum Enter adds nothing", "abc", 0, 3, 1, 1, kKeyEnter, "x", "abc"},
      {"at the maximum Backspace still acts", "abc", 0, 3, 0, 1, kKeyBackspace, "", "ab"},
      {"the maximum counts characters, not bytes", "ññ", 0, 3, 0, 1, kNoKey, "¿", "ññ¿"},
      {"three characters of two bytes fill a maximum of 3", "ñññ", 0, 3, 0, 1, 'A', "a", "ñññ"},
      {"a # one short of the maximum goes one past it", "ab", 0, 3, 0, 1, '3', "#", "ab\\#"},
      {"letters only: a digit is dropped", "a", 1, -1, 0, 1, '1', "1", "a"},
      {"letters only: an ñ is no letter", "a", 1, -1, 0, 1, kNoKey, "ñ", "a"},
      {"letters only: a letter", "a", 1, -1, 0, 1, 'Z', "Z", "aZ"},
      {"digits only: a letter is dropped", "1", 2, -1, 0, 1, 'A', "a", "1"},
      {"digits only: a digit", "1", 2, -1, 0, 1, '7', "7", "17"},
      {"digits only: Backspace still acts", "12", 2, -1, 0, 1, kKeyBackspace, "", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Create comes first because it carries the input type; text, limits and focus then apply to
    // that box. SetText bypasses filter and limit, so a row may start full.
    TextBox_Create(w(), kBox, 500, 300, c.input_type, "...");
    TextBox_SetText(w(), kBox, c.before);
    TextBox_MaxChar(w(), kBox, c.max_char);
    TextBox_AllowChar(w(), kBox, c.enter_allow, c.space_allow);
    TextBox_Select(w(), kBox, 1);
    type(c.key, c.c);
    TextBox_Step(w(), kBox);
    EXPECT_EQ(TextBox_GetText(w(), kBox, false), c.after);
    // The key is consumed, whether or not it added anything.
    EXPECT_EQ(w().input().last_key, kKeyNone);
    // Both halves must be cleared, or the following step would add the same character again.
    EXPECT_EQ(w().input().last_char, "");
  }
}

// The input state holds one last key and one last character, not a queue. The test follows that
// pair through an unfocused box, a focused one, two quick presses and an open prompt.
TEST_F(TextBoxTest, OnlyAFocusedBoxTakesTheLastKeyAndOnlyTheLastOne) {
  w().input().press_key('A');
  w().input().last_char = "a";
  TextBox_Step(w(), kBox);  // no focus: the key stays for later
  EXPECT_EQ(box().textshow, "");
  EXPECT_EQ(w().input().last_key, 'A');
  TextBox_Select(w(), kBox, 1);
  TextBox_Step(w(), kBox);
  EXPECT_EQ(box().textshow, "a");
  TextBox_Step(w(), kBox);  // nothing pressed since
  EXPECT_EQ(box().textshow, "a");
  // Two keys between two steps: the last one.
  w().input().press_key('B');
  // Overwrites 'B' before any step has seen it, so only "c" reaches the text.
  w().input().press_key('C');
  w().input().last_char = "c";
  TextBox_Step(w(), kBox);
  EXPECT_EQ(box().textshow, "ac");
  // Keys typed into the system prompt are not the box's.
  w().ask_text("Inserta Codigo", "");
  type('D', "d");
  TextBox_Step(w(), kBox);
  EXPECT_EQ(box().textshow, "ac");
  // A key pressed while the prompt is open is discarded, not kept as it is for an unfocused box,
  // so it cannot turn up in the text after the prompt closes.
  EXPECT_EQ(w().input().last_key, kKeyNone);
}

TEST_F(TextBoxTest, SetTextIsNeitherFilteredNorShortenedAndGetTextCanClear) {
  TextBox_Create(w(), kBox, 500, 300, 2, "...");
  TextBox_MaxChar(w(), kBox, 3);
  TextBox_SetText(w(), kBox, "letters beyond three");
  TextBox_Select(w(), kBox, 1);
  EXPECT_EQ(TextBox_GetText(w(), kBox, false), "letters beyond three");
  EXPECT_EQ(TextBox_GetSelect(w(), kBox), 1);
  // With true the call returns the old content, then empties the box and drops its focus; the two
  // checks below see the state after that.
  EXPECT_EQ(TextBox_GetText(w(), kBox, true), "letters beyond three");
  EXPECT_EQ(TextBox_GetText(w(), kBox, false), "");
  EXPECT_EQ(TextBox_GetSelect(w(), kBox), 0);
  // Box numbers outside the table are ignored.
  TextBox_SetText(w(), -1, "x");
  // The count itself is the first number past the end of the table, as -1 is the last one before
  // its start.
  TextBox_SetText(w(), kTextBoxCount, "x");
  EXPECT_EQ(TextBox_GetText(w(), kTextBoxCount, false), "");
}

// The margin of 20 is shared between two sides, 10 each. Left-aligned text covers 500 to 600,
// which gives 490 to 610; vertically 300 ± 20 grows to 270 to 330. The points lie one unit to
// either side of these edges.
TEST_F(TextBoxTest, APressGivesTheFocusStrictlyInsideTheAreaOfItsAlignment) {
  // Measured 100 x 40 around the anchor (500, 300), margin 20.
  struct Case {
    int align;
    double x, y;
    int focus;
  };
  const Case cases[] = {
      {0, 491, 300, 1}, {0, 609, 300, 1}, {0, 489, 300, 0}, {0, 611, 300, 0},  // left: 490..610
      {1, 391, 300, 1}, {1, 509, 300, 1}, {1, 389, 300, 0}, {1, 511, 300, 0},  // right: 390..510
      {2, 441, 300, 1}, {2, 559, 300, 1}, {2, 439, 300, 0}, {2, 561, 300, 0},  // centred: 440..560
      {2, 500, 271, 1}, {2, 500, 329, 1}, {2, 500, 269, 0}, {2, 500, 331, 0},  // y: 270..330
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "align " << c.align << " at " << c.x << ", " << c.y);
    TextBox_TextAlign(w(), kBox, c.align);
    // Sizes are normally measured while drawing. Nothing is drawn here, so they are set by hand,
    // which also keeps the edges independent of any font.
    box().textWidth = 100;
    box().textHeight = 40;
    // Starts from the opposite of the expected focus, so each press has to change it and a click
    // that did nothing would fail.
    TextBox_Select(w(), kBox, 1 - c.focus);
    press_at(c.x, c.y);
    TextBox_Click(w(), kBox, 20, 0, 0);
    EXPECT_EQ(TextBox_GetSelect(w(), kBox), c.focus);
  }
  // Holding the button is no press: the focus stays.
  TextBox_Select(w(), kBox, 1);
  // Ends the frame without a release, so the button stays down from the last case. That point, y
  // 331, is outside the area: if holding counted as a press, the focus would be lost.
  w().input().end_frame();
  TextBox_Click(w(), kBox, 20, 0, 0);
  EXPECT_EQ(TextBox_GetSelect(w(), kBox), 1);
}

TEST_F(TextBoxTest, DrawsThePlaceholderStarsOrContentOverItsBackground) {
  w().draw.font = w().fonts().find("font_pusab");
  ASSERT_GE(w().draw.font, 0) << "no text face installed";
  RecordingCanvas& rec = *game.recorder;
  const Colour focus = make_colour(1, 2, 3), idle = make_colour(4, 5, 6);
  // Begins a new recording each time, so rects[0] belongs to the current draw. The background goes
  // first to lie under the text, and therefore works from the text that the previous TextBox_Draw
  // stored.
  auto draw = [&] {
    rec.begin_frame({});
    TextBox_DrawBackground(w(), kBox, 30, 200, 0, 22, focus, idle, true);
    TextBox_Draw(w(), kBox);
  };
  w().draw.colour = kWhite;
  draw();  // a new box has shown nothing yet, so it has no background
  EXPECT_TRUE(rec.rects.empty());
  EXPECT_EQ(box().text, "...");
  draw();
  ASSERT_EQ(rec.rects.size(), 1u);
  EXPECT_EQ(rec.rects[0].colour, idle);
  EXPECT_EQ(rec.rects[0].radius, 22);
  EXPECT_DOUBLE_EQ(box().textWidth, 200);  // the minimum: "..." is narrower
  // The padding of 30 is split into 15 a side around the centred width of 200, giving 385 to 615;
  // the height gets the same 30 in total.
  EXPECT_DOUBLE_EQ(rec.rects[0].x1, 500 - 100 - 15);
  EXPECT_DOUBLE_EQ(rec.rects[0].x2, 500 + 100 + 15);
  EXPECT_DOUBLE_EQ(rec.rects[0].y2 - rec.rects[0].y1, w().text_height("...") + 30);
  EXPECT_EQ(w().draw.colour, kWhite);  // the background leaves the text colour alone
  EXPECT_EQ(w().draw.halign, HAlign::Center);
  EXPECT_EQ(w().draw.valign, VAlign::Middle);
  ASSERT_FALSE(rec.texts_saying("...").empty());
  EXPECT_EQ(rec.texts_saying("...").back().style.colour, kWhite);

  TextBox_SetText(w(), kBox, "añ\\#");
  TextBox_Select(w(), kBox, 1);
  draw();
  EXPECT_EQ(rec.rects[0].colour, focus);
  EXPECT_EQ(box().text, "añ\\#");
  EXPECT_FALSE(rec.texts_saying("añ\\#").empty());
  // The result is the anchor's x of 500 plus the text's width, not a width alone.
  EXPECT_DOUBLE_EQ(TextBox_GetWidth(w(), kBox), 500 + w().text_width("añ\\#"));
  // The stored text is a, ñ, a backslash and #, so the escape gets a star too, while the two bytes
  // of ñ share one.
  TextBox_Pass(w(), kBox, 1);
  draw();
  EXPECT_EQ(box().text, "****");  // one star per character
}

}  // namespace
}  // namespace isles::testing
