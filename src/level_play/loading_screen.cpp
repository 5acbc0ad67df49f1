/*
 * Runs two alarms from creation while drawing one fixed line of text. The earlier alarm raises the
 * session flag negrito; the later one turns isla and estoyaqui into a room name, goes there if the
 * name is not empty, and lowers the flag.
 */
#include "level_play/loading_screen.h"

#include <array>
#include <string>

#include "game/globals.h"
#include "game/kind_table.h"
#include "game/outlined_text.h"
#include "game/touch.h"
#include "platform/kinds.h"
#include "platform/world.h"

namespace isles {

namespace {

// Places 1 to 5 of islands 1 to 8.
constexpr std::array<std::array<std::string_view, 5>, 8> kIslandRooms{{
    {"rm_Flower_Bazooka", "rm_The_Ice_Pack", "rm_Frozen_Heart", "rm_My_Universe", "rm_Black_Ice"},
    {"rm_Holy_War", "rm_Bass_Knight", "rm_Goodbye", "rm_Show_Down", "rm_Sphere"},
    {"rm_Velocity", "rm_Tak_Pae_Ki", "rm_Essence", "rm_Epilogue", "rm_House_Hill"},
    {"rm_Omniworld", "rm_Florescence", "rm_Bouncing", "rm_Stardrive", "rm_Quasar"},
    {"rm_promise", "rm_silence", "rm_halloween", "rm_back", "rm_paradice"},
    {"rm_Valkyrie", "rm_Virus_Attack", "rm_Maledition", "rm_Danque", "rm_Pirates"},
    {"rm_Rotten_Core", "rm_Hexennachy", "rm_Nine_Circles", "rm_Reanimate", "rm_Dark_Dragon"},
    {"rm_Rivals", "rm_Phantom", "rm_Grim_Grinning", "rm_Dimension", "rm_Carnivores"},
}};

}  // namespace

std::string_view loading_room(int isla, int place) {
  // Checked before the place, so a wrong island gives an empty name even for place 0.
  if (isla < 1 || isla > 8) return {};
  if (place == 0) return "rm_level_selector";
  // Both count from 1 and the table from 0: island 3, place 2 reads [2][1], rm_Tak_Pae_Ki.
  if (place >= 1 && place <= 5) return kIslandRooms[isla - 1][place - 1];
  // Island 1 sends no other place anywhere; the others send 6..9 to the test room.
  if (isla == 1) return {};
  // On islands 2 to 8, a negative place or one above 9 falls through to the level selector.
  if (place >= 6 && place <= 9) return "rm_pruebas";
  return "rm_level_selector";
}

void Object282::on_create() {
  alarm[kAlarmEnter] = 180;
  // Fires 180 - 150 = 30 frames before the room change.
  alarm[kAlarmDarken] = 150;
}

void Object282::on_alarm(int index) {
  World& w = world();
  Globals& g = globals(w);
  if (index == kAlarmDarken) {
    g.session.negrito = 1;
  } else if (index == kAlarmEnter) {
    // The level id holds the place on the island here, and is left so.
    std::string_view room = loading_room(g.level.isla, g.level.estoyaqui);
    if (!room.empty()) w.goto_room(std::string(room));
    // Lowered even when no room was found, so the flag does not stay raised.
    g.session.negrito = 0;
  }
}

void Object282::on_draw() { draw_text_outline(world(), 960, 540, "Esta cargando we :v", 2, kBlack, 30, 1, 1, 0); }

void register_loading_screen(KindRegistry& kinds) { kinds.set_behaviour<Object282>(kinds::object282); }

}  // namespace isles
