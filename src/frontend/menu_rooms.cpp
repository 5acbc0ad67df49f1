#include "frontend/menu_rooms.h"

#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/audio.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "startup/settings.h"

namespace isles {

namespace {

constexpr Colour kGarageGrey = make_colour(180, 180, 180);
constexpr Colour kStoryRed = make_colour(90, 0, 10);

void blacken_backgrounds(World& w) {
  w.backgrounds[0].blend = kBlack;
  w.backgrounds[1].blend = kBlack;
}

// The rooms that keep their layers open in the pack's colour, which the start-up room has
// already reached, rather than in the room's own pale one, from which the pack's slow ease
// would take seconds.
void open_in_pack_colour(World& w) {
  const Colour tint = texture_pack_look(globals(w).profile.texturepack).menu_tint;
  w.backgrounds[0].blend = tint;
  w.backgrounds[1].blend = tint;
}

}  // namespace

void enter_menu_room(World& w) {
  Globals& g = globals(w);
  g.level.estoyaqui = 0;
  g.level.challengesestoy = 0;
  g.session.negrito = 0;
  w.create(kinds::obj_negro, 0, 0);
  start_menu_music(w);
}

void play_start_jingle(World& w) {
  const int start = w.sounds().find("s_Play");
  if (globals(w).profile.audioreal == 0 && start >= 0 && !w.audio().is_playing(start))
    w.audio().play(start, false, 0);
}

void make_start_jingle_ahead(World& w) {
  const int start = w.sounds().find("s_Play");
  if (globals(w).profile.audioreal == 0 && start >= 0) w.audio().make_ahead(start, false);
}

void enter_main_menu(World& w) {
  Globals& g = globals(w);
  // Applied at every entry, so the setting holds even if the window was changed meanwhile.
  if (g.profile.screen == 0)
    w.system().set_fullscreen(true);
  else if (g.profile.screen == 1)
    w.system().set_fullscreen(false);
  g.editor.leveleditortest = 0;
  g.session.audiomenu = 1;
  open_in_pack_colour(w);
  enter_menu_room(w);
}

void enter_islands(World& w) {
  globals(w).level.levelstarts = 1;
  blacken_backgrounds(w);
  enter_menu_room(w);
}

void enter_level_selector(World& w) {
  globals(w).level.levelstart = 1;
  blacken_backgrounds(w);
  enter_menu_room(w);
}

void enter_challenges(World& w) {
  Globals& g = globals(w);
  g.level.levelstart = 1;
  g.session.audiomenu = 1;
  // Before the menu music starts, so the two never overlap.
  int dreams = w.sounds().find("Sweet_Dreams");
  if (dreams >= 0) w.audio().stop(dreams);
  open_in_pack_colour(w);
  enter_menu_room(w);
  w.create(kinds::obj_lluvia, 0, 1300);
}

void enter_vault(World& w) {
  globals(w).level.levelstart = 1;
  blacken_backgrounds(w);
  enter_menu_room(w);
}

void enter_story(World& w) {
  // The vault's red, darker, with the menus' rising bubbles over it.
  globals(w).level.levelstart = 1;
  w.backgrounds[0].blend = kStoryRed;
  w.backgrounds[1].blend = kStoryRed;
  enter_menu_room(w);
  w.create(kinds::obj_lluvia, 0, 1300);
}

void enter_garage(World& w) {
  Globals& g = globals(w);
  g.level.levelstart = 1;
  g.session.audiomenu = 1;
  w.backgrounds[0].blend = kGarageGrey;
  enter_menu_room(w);
}

}  // namespace isles
