/*
 * Sets up the loading room and runs its picture show. Entering picks the background colour from
 * the profile's texture pack, and the object then moves on one sprite each time an animation ends.
 */
#include "startup/loading_room.h"

#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/sound.h"
#include "startup/settings.h"

namespace isles {

void ObjCargaEspecial::on_create() {
  if (sprite_index == kNoSprite && world().sprites().size() > 0) sprite_index = 0;
  image_speed = 1;
}

void ObjCargaEspecial::on_animation_end() {
  int count = world().sprites().size();
  // Also keeps the modulo below from dividing by zero. With 3 pictures, index 2 goes to (2 + 1) %
  // 3 = 0.
  if (count == 0) return;
  sprite_index = (sprite_index + 1) % count;
  image_index = 0;
}

void enter_loading_room(World& w) {
  Globals& g = globals(w);
  w.create(kinds::obj_negro, 0, 0);  // follows the fade target as it stands
  w.backgrounds[0].blend = kBlack;
  w.backgrounds[1].blend = kBlack;
  if (g.profile.audioreal != 0) return;  // sound off: the pack stays and both layers stay black
  int menu = w.sounds().find("s_Menu");
  if (menu >= 0) w.audio().stop(menu);
  // Packs 1 to 10 are replaced by a new draw on each entry, 11 keeps its own colour, and 12
  // matches neither branch, so its layers stay black.
  if (g.profile.texturepack < 11) {
    g.profile.texturepack = static_cast<int>(w.random().whole_range(1, kRandomPacks));  // not saved
    w.backgrounds[0].blend = loading_room_colour(g.profile.texturepack);
  } else if (g.profile.texturepack == 11) {
    w.backgrounds[0].blend = loading_room_colour(11);
  }
}

}  // namespace isles
