/*
 * Binds the progress bar's behaviour to its kind, lets the pause menu, frozen player and loading
 * screen bind theirs, and gives each room in the width table a start code that overwrites the
 * world's room width.
 */
#include "level_play/level_rooms.h"

#include <array>
#include <string>

#include "game/kind_table.h"
#include "level_play/frozen_player.h"
#include "level_play/loading_screen.h"
#include "level_play/pause_menu.h"
#include "level_play/progress_bar.h"
#include "platform/kinds.h"
#include "platform/world.h"

namespace isles {

namespace {

constexpr std::array<RoomWidth, 5> kWidths{{
    {"rm_promise", 14150},
    {"rm_silence", 28100},
    {"rm_halloween", 30750},
    {"rm_back", 20000},
    {"rm_paradice", 40200},
}};

}  // namespace

std::span<const RoomWidth> room_widths() { return kWidths; }

void register_level_run(KindRegistry& kinds) {
  kinds.set_behaviour<ObjBarraDeProgreso>(kinds::obj_barra_de_progreso);
  register_pause_menu(kinds);
  register_frozen_player(kinds);
  register_loading_screen(kinds);
}

void register_level_run_rooms(World& world) {
  for (const RoomWidth& r : kWidths) {
    // Copied so that the registered code captures a plain number and keeps no reference to the
    // loop variable.
    double width = r.width;
    world.register_room_code(std::string(r.room), [width](World& w) { w.room_width = width; });
  }
}

}  // namespace isles
