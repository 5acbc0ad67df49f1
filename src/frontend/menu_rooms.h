#pragma once
// What each menu room does when it is entered, before any of its controls act: the level
// identity is cleared, a new fade overlay fades the screen in, the menu music starts, and
// each room adds its own steps (carousel page, background colours, editor mode).
#include "platform/world.h"

namespace isles {

// The steps every menu room shares.
void enter_menu_room(World& w);

// The start jingle s_Play, once, with sound on; one already playing is not doubled.
void play_start_jingle(World& w);
// Names it to the audio ahead of a press that plays it, so the press's frame does not make it.
void make_start_jingle_ahead(World& w);

void enter_main_menu(World& w);       // rm_menu_principal
void enter_islands(World& w);         // rm_islas
void enter_level_selector(World& w);  // rm_level_selector
void enter_challenges(World& w);      // rm_challenges
void enter_vault(World& w);           // rm_vaults
void enter_garage(World& w);          // rm_icons
void enter_story(World& w);           // rm_story

}  // namespace isles
