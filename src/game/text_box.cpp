/*
 * Edits, hit-tests and draws numbered input boxes kept in the shared globals. Each public box
 * function looks its number up through text_box and does nothing, or returns an empty or zero
 * result, when there is no such box. A key goes from the input state through the filter and length
 * limit into textshow; drawing turns that into text, whose measured size feeds the one rectangle
 * used by both click test and background.
 */
#include "game/text_box.h"

#include <algorithm>

#include "game/globals.h"
#include "game/outlined_text.h"
#include "platform/input.h"
#include "platform/world.h"

namespace isles {

namespace {

// The top two bits of a UTF-8 continuation byte are 10: in "ñ" (C3 B1), B1 & C0 gives 80, while C3
// & C0 gives C0 and so starts the character.
bool continues_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Removes the last whole character (a lone stray continuation byte counts as one).
void drop_last_character(std::string& s) {
  if (s.empty()) return;
  // For "añ" (61 C3 B1) n starts at 2, steps back to C3 at 1, and the erase leaves "a".
  std::size_t n = s.size() - 1;
  while (n > 0 && continues_character(s[n])) --n;
  s.erase(n);
}

bool is_letter(std::string_view c) {
  return c.size() == 1 && ((c[0] >= 'A' && c[0] <= 'Z') || (c[0] >= 'a' && c[0] <= 'z'));
}
bool is_digit(std::string_view c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

// A rejected character becomes an empty string, so appending it later changes nothing.
std::string filtered(std::string_view c, int input_type) {
  if (input_type == 1 && !is_letter(c)) return {};
  if (input_type == 2 && !is_digit(c)) return {};
  return std::string(c);
}

void consume_key(InputState& in) {
  in.last_key = kKeyNone;
  in.last_char.clear();
}

// The x range of the click area and the background, by alignment.
TextBoxRect area_of(const TextBox& b, double m) {
  const double w = b.textWidth, h = b.textHeight;
  TextBoxRect r;
  // The margin is a total, half on each side. With xx 100, width 200 and margin 20 the area spans
  // 90 to 310 left-aligned, -110 to 110 right-aligned and -10 to 210 centred.
  switch (b.textAlign) {
    case 0:
      r.x1 = b.xx - m / 2;
      r.x2 = b.xx + w + m / 2;
      break;
    case 1:
      r.x1 = b.xx - w - m / 2;
      r.x2 = b.xx + m / 2;
      break;
    default:
      r.x1 = b.xx - w / 2 - m / 2;
      r.x2 = b.xx + w / 2 + m / 2;
      break;
  }
  r.y1 = b.yy - h / 2 - m / 2;
  r.y2 = b.yy + h / 2 + m / 2;
  return r;
}

// What a draw shows: the placeholder, one star per character, or the content.
std::string shown_text(const TextBox& b) {
  if (b.textshow.empty()) return b.textdef;
  if (b.pass == 1) return std::string(utf8_length(b.textshow), '*');
  return b.textshow;
}

}  // namespace

std::size_t utf8_length(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !continues_character(c); }));
}

TextBox* text_box(World& w, int box) {
  if (box < 0 || box >= kTextBoxCount) return nullptr;
  return &globals(w).text_boxes.box[static_cast<std::size_t>(box)];
}

// Starts the box over: content, focus, limit and alignment return to their defaults, so the other
// setters must be called after this.
void TextBox_Create(World& w, int box, double x, double y, int input_type, std::string_view placeholder) {
  TextBox* b = text_box(w, box);
  if (!b) return;
  *b = TextBox{};
  b->xx = x;
  b->yy = y;
  b->InputType = input_type;
  b->textdef = std::string(placeholder);
}

void TextBox_Step(World& w, int box) {
  TextBox* b = text_box(w, box);
  if (!b || b->Selected != 1) return;  // the keyboard's last key waits for a focused box
  InputState& in = w.input();
  // Keys typed into the system prompt are the prompt's, not the box's.
  if (w.prompt_open()) {
    consume_key(in);
    return;
  }
  int key = in.last_key;
  std::string c = filtered(in.last_char, b->InputType);
  // A character typed on a key the keyboard layer does not name (an "ñ", a "¿") arrives
  // without a key code; it is a key all the same.
  if (key == kKeyNone && in.last_char.empty()) return;
  // Without a key code the space would reach the last branch and skip the SpaceAllow and
  // repeated-space checks.
  if (key == kKeyNone && in.last_char == " ") key = kKeySpace;

  bool no_key = false;
  if (b->MaxChar >= 0 && utf8_length(b->textshow) >= static_cast<std::size_t>(b->MaxChar)) {
    // At the limit Space and Enter fall to the last branch, which appends the emptied c and so
    // adds nothing. Backspace is exempt, or a full box could not be shortened.
    no_key = key == kKeySpace || key == kKeyEnter;
    c.clear();
  }
  std::string& t = b->textshow;
  if (!no_key && key == kKeyBackspace) {
    // One press undoes an escaped pair: "a\#" loses '#' here and the backslash in the next call.
    // This relies on each stored '#' having its backslash.
    if (!t.empty() && t.back() == '#') t.pop_back();
    drop_last_character(t);
  } else if (!no_key && key == kKeySpace) {
    if (b->SpaceAllow == 1 && (t.empty() || t.back() != ' ')) t += ' ';
  } else if (!no_key && key == kKeyEnter) {
    if (b->EnterAllow == 1) t += c;
  } else {  // any other key, or a key that counts as none
    t += c == "#" ? std::string("\\#") : c;
  }
  consume_key(in);
}

void TextBox_Click(World& w, int box, double margin, double /*min_width*/, double /*min_height*/) {
  TextBox* b = text_box(w, box);
  if (!b || !w.input().devices[0].buttons[static_cast<int>(Button::Left)].pressed) return;
  const TextBoxRect r = area_of(*b, margin);
  const double px = w.mouse_x(), py = w.mouse_y();
  // A press outside takes the focus away, and the edges count as outside. The size is the one last
  // measured by the background draw, with its minimums already applied.
  b->Selected = px > r.x1 && px < r.x2 && py > r.y1 && py < r.y2 ? 1 : 0;
}

void TextBox_Draw(World& w, int box) {
  TextBox* b = text_box(w, box);
  if (!b) return;
  b->text = shown_text(*b);
  draw_text_outline(w, b->xx, b->yy, b->text, 2, kBlack, 30, 0.65, 0.65, 0);
}

void TextBox_DrawBackground(World& w, int box, double margin, double min_width, double min_height, double radius,
                            Colour focus_colour, Colour idle_colour, bool idle) {
  TextBox* b = text_box(w, box);
  // A new box has no text until its first TextBox_Draw, so its background appears, and its size is
  // measured, from the next draw on.
  if (!b || b->text.empty()) return;
  b->textWidth = std::max(min_width, w.text_width(b->text));
  b->textHeight = std::max(min_height, w.text_height(b->text));
  const TextBoxRect r = TextBox_backalign(w, box, margin);
  // The colour is put back afterwards, but the alignment set by TextBox_backalign stays for the
  // text draw.
  const Colour before = w.draw.colour;
  w.draw.colour = !idle || b->Selected == 1 ? focus_colour : idle_colour;
  w.draw_round_rect(r.x1, r.y1, r.x2, r.y2, radius, false);
  w.draw.colour = before;
}

TextBoxRect TextBox_backalign(World& w, int box, double margin) {
  TextBox* b = text_box(w, box);
  if (!b) return {};
  w.draw.valign = VAlign::Middle;
  w.draw.halign = b->textAlign == 0 ? HAlign::Left : b->textAlign == 1 ? HAlign::Right : HAlign::Center;
  return area_of(*b, margin);
}

std::string TextBox_GetText(World& w, int box, bool clear) {
  TextBox* b = text_box(w, box);
  if (!b) return {};
  // Copied first because the reset empties the content; it also drops the focus.
  std::string out = b->textshow;
  if (clear) TextBox_ResetText(w, box);
  return out;
}

// Stores the text as given: InputType and MaxChar act on typed keys only.
void TextBox_SetText(World& w, int box, std::string_view text) {
  if (TextBox* b = text_box(w, box)) b->textshow = std::string(text);
}

void TextBox_ResetText(World& w, int box) {
  if (TextBox* b = text_box(w, box)) {
    b->textshow.clear();
    b->Selected = 0;
  }
}

void TextBox_Select(World& w, int box, int on) {
  if (TextBox* b = text_box(w, box)) b->Selected = on;
}

// A limit below the present length cuts nothing; it only stops further typing.
void TextBox_MaxChar(World& w, int box, int count) {
  if (TextBox* b = text_box(w, box)) b->MaxChar = count;
}

void TextBox_Pass(World& w, int box, int on) {
  if (TextBox* b = text_box(w, box)) b->pass = on;
}

void TextBox_AllowChar(World& w, int box, int enter, int space) {
  if (TextBox* b = text_box(w, box)) {
    b->EnterAllow = enter;
    b->SpaceAllow = space;
  }
}

void TextBox_TextAlign(World& w, int box, int align) {
  if (TextBox* b = text_box(w, box)) b->textAlign = align;
}

double TextBox_GetX(World& w, int box) {
  TextBox* b = text_box(w, box);
  return b ? b->xx : 0;
}

double TextBox_GetY(World& w, int box) {
  TextBox* b = text_box(w, box);
  return b ? b->yy : 0;
}

// Gives a coordinate, the anchor plus the text width: xx 100 with text 40 wide returns 140.
double TextBox_GetWidth(World& w, int box) {
  TextBox* b = text_box(w, box);
  return b ? b->xx + w.text_width(b->text) : 0;
}

double TextBox_GetHeight(World& w, int box) {
  TextBox* b = text_box(w, box);
  return b ? b->yy + w.text_height(b->text) : 0;
}

int TextBox_GetSelect(World& w, int box) {
  TextBox* b = text_box(w, box);
  return b && b->Selected == 1 ? 1 : 0;
}

}  // namespace isles
