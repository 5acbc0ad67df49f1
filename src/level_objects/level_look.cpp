/*
 * Reads the level's tint from background layer 0, and sets or tests an instance's picture through
 * the sprite and kind tables of its own world.
 */
#include "level_objects/level_look.h"

#include "platform/world.h"

namespace isles {

Colour level_colour(const World& w) { return w.backgrounds[0].blend; }

void take_kind_picture(Instance& inst) {
  if (inst.sprite_index != kNoSprite) return;
  World& w = inst.world();
  inst.sprite_index = w.sprites().find(w.kinds().name(inst.kind));
}

bool shows_picture(const Instance& inst, std::string_view name) {
  const Sprite* s = inst.world().sprites().get(inst.sprite_index);
  return s != nullptr && s->name == name;
}

}  // namespace isles
