// The in-game text prompt: opening it, taking typed text until Enter or Escape, and drawing
// it over everything (docs/engine.md, "Text prompt").
#include "platform/font.h"
#include "platform/world.h"

namespace isles {

int World::ask_text(const std::string& question, const std::string& initial) {
  prompt_ = {true, next_prompt_id_++, question, initial};
  return prompt_.id;
}

// Typed text is added before keys are handled, so characters arriving in the same frame as Enter
// are part of the answer.
void World::run_prompt() {
  // Typed characters append; Backspace takes the last whole UTF-8 character.
  prompt_.text += input_.typed;
  for (int key : input_.keys_pressed) {
    if (key == kKeyBackspace && !prompt_.text.empty()) {
      // Steps back over continuation bytes (10xxxxxx) to the lead byte: for 61 C3 A9, n goes from
      // 2 to 1 and only 61 is left.
      std::size_t n = prompt_.text.size() - 1;
      while (n > 0 && (static_cast<unsigned char>(prompt_.text[n]) & 0xC0) == 0x80) --n;
      prompt_.text.erase(n);
    } else if (key == kKeyEnter || key == kKeyEscape) {
      answers_.push_back({prompt_.id, key == kKeyEnter, prompt_.text});
      prompt_.open = false;
      // Later keys are ignored, so one prompt gives one answer.
      break;
    }
  }
  constexpr std::size_t kMaxPromptBytes = 1024;
  if (prompt_.text.size() > kMaxPromptBytes) prompt_.text.resize(kMaxPromptBytes);
}

void World::draw_prompt() {
  if (!prompt_.open || !canvas().draws()) return;
  double w = overlay_w, h = overlay_h;
  canvas().rect(0, 0, w, h, kBlack, 0.6, false);
  canvas().round_rect(w * 0.15, h * 0.35, w * 0.85, h * 0.65, h * 0.03, make_colour(30, 20, 60), 0.95, false);
  canvas().round_rect(w * 0.15, h * 0.35, w * 0.85, h * 0.65, h * 0.03, kWhite, 1, true);
  // Falls back to the bank's first font; with no font at all, the box stays without text.
  int font = draw.font >= 0 ? draw.font : (s_.fonts && s_.fonts->size() > 0 ? 0 : -1);
  if (font < 0) return;
  TextStyle style;
  style.font = font;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  // Ties text size to the overlay's height: 500 gives about 0.357.
  double scale = h / 1400.0;
  style.xscale = style.yscale = scale;
  canvas().text(w / 2, h * 0.43, prompt_.question, style);
  style.colour = make_colour(255, 230, 90);
  // The underscore is a drawn caret and never enters the answer.
  canvas().text(w / 2, h * 0.55, prompt_.text + "_", style);
}

}  // namespace isles
