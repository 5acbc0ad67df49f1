#include "level_play/level_start.h"

#include <string>

#include "game/globals.h"
#include "game/kind_table.h"
#include "level_play/camera.h"
#include "platform/audio.h"
#include "platform/ini.h"
#include "platform/system.h"
#include "platform/world.h"
#include "player/player.h"

namespace isles {

void read_coin_flags(World& w) {
  Globals& g = globals(w);
  IniFile ini = IniFile::open(w.save_dir() / "data.ini");
  for (int i = 1; i <= 120; ++i) {
    double flag = ini.read_real("Coins", "global.coins[" + std::to_string(i) + "]", 0);
    g.profile.coins[i] = approx_eq(flag, 1) ? 1 : 0;  // anything but a set flag counts as not taken
  }
  ini.close();
}

void ObjValoresLvls::on_room_start() {
  World& w = world();
  Globals& g = globals(w);
  w.system().ad_load();  // does nothing where no advertising service exists
  if (g.level.practixd[0] == 1) {
    // Touching it saves checkpoint "1" at the level's beginning.
    if (Instance* body = w.first(kinds::obj_player)) w.create(kinds::O_SAVE_GAME, body->x, body->y);
  }
  g.run = RunState::at_level_start(g.profile);
  // The body was placed before this reset and took the last attempt's view size as its
  // zoom targets; it starts this attempt from the start size too.
  if (auto* body = dynamic_cast<ObjPlayer*>(w.first(kinds::obj_player))) {
    body->distancia1 = g.run.distancia1;
    body->distancia2 = g.run.distancia2;
    body->velocidad = g.run.velocidad;
  }
  // A challenge's music runs on across its stage rooms.
  if (!(g.level.challengesestoy > 0)) w.audio().stop_all();
  w.create(kinds::obj_negro, w.view.x, w.view.y);
  // The pause button stands from the attempt's first frame, before the camera would make it
  // in its first step, so an Esc in the first frames is not lost.
  if (g.editor.leveleditortest == 2 && !w.exists(kinds::O_PAUSE))
    create_if_defined(w, kinds::O_PAUSE, w.view.x, w.view.y);
  w.backgrounds[0].blend = kBlack;
  w.backgrounds[1].blend = kBlack;
  destroy();
  read_coin_flags(w);
}

}  // namespace isles
