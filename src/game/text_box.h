#pragma once
// Text boxes by number, for any object that wants typed input: each box keeps its anchor,
// filter, placeholder, content and focus in the shared state, takes at most one key a step
// from the keyboard's last key and character, and draws itself as outlined text over a
// rounded background. Content is counted, shortened and masked in characters (UTF-8), so a
// typed "ñ" is one character.
//
// Calling order for a box: TextBox_Step then TextBox_Click in the owner's step;
// TextBox_DrawBackground then TextBox_Draw in its draw (the background measures the text the
// previous draw showed and sets the alignment the text draw then uses).
#include <array>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace isles {

class World;

// One box. The names are the game's own.
struct TextBox {
  double xx = 0, yy = 0;  // anchor of the text, room coordinates
  int InputType = 0;      // 0 any character, 1 letters A-Z a-z only, 2 digits only
  std::string textdef;    // placeholder shown while the content is empty
  int textAlign = 2;      // 0 left (starts at the anchor), 1 right (ends there), 2 centred
  std::string textshow;   // the content; a typed '#' is stored as backslash-'#'
  std::string text;       // what the last draw showed: placeholder, stars or content
  int MaxChar = -1;       // maximum content length in characters, -1 none
  int pass = 0;           // 1 draws the content as stars
  int Selected = 0;       // 1 while the box has the focus and takes keys
  int EnterAllow = 0;     // 1 lets the Enter key append its character
  int SpaceAllow = 1;     // 1 lets the Space key append a space
  // Measured by the background draw; until the first measure a box is 0 x 0, so its click
  // area is only the margin around the anchor.
  double textWidth = 0, textHeight = 0;
};

inline constexpr int kTextBoxCount = 32;  // box numbers 0..31; others are ignored

struct TextBoxes {
  std::array<TextBox, kTextBoxCount> box;
};

// The corners of a box's background.
struct TextBoxRect {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The box of a number, null outside 0..kTextBoxCount - 1.
TextBox* text_box(World& w, int box);

void TextBox_Create(World& w, int box, double x, double y, int input_type, std::string_view placeholder);
void TextBox_Step(World& w, int box);
void TextBox_Click(World& w, int box, double margin, double min_width, double min_height);
void TextBox_Draw(World& w, int box);
void TextBox_DrawBackground(World& w, int box, double margin, double min_width, double min_height, double radius,
                            Colour focus_colour, Colour idle_colour, bool idle);
TextBoxRect TextBox_backalign(World& w, int box, double margin);
std::string TextBox_GetText(World& w, int box, bool clear);
void TextBox_SetText(World& w, int box, std::string_view text);
void TextBox_ResetText(World& w, int box);
void TextBox_Select(World& w, int box, int on);
void TextBox_MaxChar(World& w, int box, int count);
void TextBox_Pass(World& w, int box, int on);
void TextBox_AllowChar(World& w, int box, int enter, int space);
void TextBox_TextAlign(World& w, int box, int align);
double TextBox_GetX(World& w, int box);
double TextBox_GetY(World& w, int box);
double TextBox_GetWidth(World& w, int box);
double TextBox_GetHeight(World& w, int box);
int TextBox_GetSelect(World& w, int box);

// Characters of UTF-8 text (bytes that do not continue a character).
std::size_t utf8_length(std::string_view text);

}  // namespace isles
