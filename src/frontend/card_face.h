#pragma once
// What a level card draws: on the card its name, difficulty, star reward, coins and orbs
// text, all following the press bounce; under it the best normal and practice percentages
// as captions, numbers and bars, at a fixed size. The face only reads.
#include <string>

#include "platform/world.h"

namespace isles {

struct CardLook {
  double x = 0, y = 0;
  double scale = 1;  // the bounce scale of the card part
  int is_level = 0;
  std::string name_level;
  int dificultad = 0;
  int estrellas = 0;
  int orbes = 0;
};

enum class FaceKind { Nothing, NameOnly, Full };
// Cards 1..4 everywhere and card 5 on island 5 show the whole face; card 5 on island 1 and
// card 6 elsewhere only their name (no placed card has such a number).
FaceKind face_kind(int isla, int card);
// A card draws only while its x lies strictly inside its island's window: islands 2, 4, 6
// and 8 are wider.
bool card_in_window(int isla, double x);

// font_pusab, centred, top-aligned, white: the style of every card text and of the caption.
void use_card_text_style(World& w);

// Draws the face of `card` for the current island and profile.
void draw_card_face(World& w, const CardLook& card);

// "37.6" -> "38%".
std::string percent_text(double percent);

}  // namespace isles
