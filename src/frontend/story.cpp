/*
 * Draws a fixed text, outlined in black, centred on the object's place; a '#' alone leaves an
 * empty line.
 */
#include "frontend/story.h"

#include "game/outlined_text.h"
#include "platform/world.h"

namespace isles {

// The view points at a string literal, so it stays valid throughout.
std::string_view story_text() {
  return "Antes de las islas hubo un solo ritmo.#"
         "Alguien lo escucho, lo dibujo en un cuadro#"
         "y se marcho a buscar el compas siguiente.#"
         "Desde entonces las islas laten solas.#"
         "#"
         "¿Lo encontraras tu algun dia?";
}

void ObjStory::on_draw() {
  World& w = world();
  use_text_face(w, HAlign::Center, VAlign::Middle);
  w.draw.colour = kWhite;
  draw_text_outline(w, x, y, story_text(), 3, kBlack, 30, kScale, kScale, 0);
}

}  // namespace isles
