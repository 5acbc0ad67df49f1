#include "level_play/progress_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/globals.h"
#include "game/kind_table.h"
#include "game/outlined_text.h"
#include "game/touch.h"
#include "platform/font.h"
#include "platform/ini.h"
#include "platform/system.h"
#include "platform/world.h"
#include "player/completion.h"
#include "startup/profile.h"

namespace isles {

namespace {

// The bar's window in the 889 x 500 overlay.
constexpr double kBarLeft = 282, kBarTop = 13, kBarRight = 600, kBarBottom = 25;

bool level_frozen(const World& w) {
  return w.exists(kinds::obj_muerte) || w.exists(kinds::P_PLAY) || w.exists(kinds::obj_gg);
}

}  // namespace

double progress_percent(double player_x, double room_width) {
  if (!(room_width > 0)) return 0;
  double p = 100 / room_width * player_x;
  if (std::isnan(p)) return 0;
  return std::clamp(p, 0.0, 100.0);
}

double raised_best(double best, double progress) {
  if (approx_ge(best, 100)) return 100;
  return std::min(100.0, std::max(best, progress));
}

void ObjBarraDeProgreso::on_create() {
  world().overlay_w = 889;
  world().overlay_h = 500;
  progreso = 0;
}

void ObjBarraDeProgreso::on_step() {
  world().system().set_cursor(CursorKind::Hidden, -1);
  follow_player();
  if (level_frozen(world())) store_best();
}

void ObjBarraDeProgreso::follow_player() {
  Instance* player = world().first(kinds::obj_player);
  if (!player) return;  // the progress stands at its last value while the level is frozen
  x = player->x;
  progreso = progress_percent(player->x, world().room_width);
}

void ObjBarraDeProgreso::store_best() {
  World& w = world();
  Globals& g = globals(w);
  int level = g.level.estoyaqui;
  if (!is_level_id(level)) return;  // challenge stages and other rooms keep no best
  if (g.level.practixd[0] != 0 && g.level.practixd[0] != 1) return;
  bool practice = g.level.practixd[0] == 1;
  double& best = practice ? g.profile.practlvl[level] : g.profile.progreslvl[level];
  best = raised_best(best, progreso);

  const char* section = practice ? "Practice" : "Porcentajes";
  std::string key =
      std::string("global.") + (practice ? "practlvl" : "progreslvl") + "[" + std::to_string(level) + "]";
  // Once written, the key is the last of its section, so writing the same value again would
  // leave the file as it is: skip opening it at all.
  std::string where = std::string(section) + "/" + key;
  if (cache_->key == where && cache_->value == best) return;
  IniFile ini = IniFile::open(profile_path(w));
  ini.delete_key(section, key);
  ini.write_real(section, key, best);
  if (!close_profile(w, ini)) return;  // not on disk: try again next frame
  cache_->key = where;
  cache_->value = best;
  ++cache_->writes;
}

void ObjBarraDeProgreso::on_draw() {
  // The glow pulse of a portal, over the level in the level's colour.
  World& w = world();
  const Globals& g = globals(w);
  Instance* camera = w.first(kinds::obj_camara);
  if (g.profile.particulas != 0 || !camera) return;
  w.draw_sprite(w.sprites().find("spr_resplandor"), 0, camera->x, camera->y, 20, 20, 0, w.backgrounds[0].blend,
                g.run.alphares);
}

void ObjBarraDeProgreso::on_draw_gui() {
  World& w = world();
  w.draw.font = w.fonts().find("font_pusab");
  w.draw.halign = HAlign::Left;
  w.draw.valign = VAlign::Top;
  w.draw.colour = kWhite;
  // The bar and the text leave the drawing state as they found it, and without a canvas
  // they draw nothing.
  if (!w.canvas().draws()) return;
  draw_bar();
  w.draw.colour = kWhite;
  std::string text = std::to_string(static_cast<long long>(std::round(progreso))) + "%";
  draw_text_outline(w, 610, 5, text, 1, kBlack, 30, 0.25, 0.25, 0);
  w.draw_sprite(w.sprites().find("SB____S_BARRA_VACIA"), 0, 279.8, 8.5, 0.5, 0.5, 0, kWhite, 1);
}

void ObjBarraDeProgreso::draw_bar() {
  World& w = world();
  if (!approx_gt(progreso, 0)) return;
  Colour before = w.draw.colour;
  w.draw.colour = w.backgrounds[0].blend;
  double right = kBarLeft + (kBarRight - kBarLeft) * progreso / 100;
  w.draw_rect(kBarLeft, kBarTop, right, kBarBottom, false);
  w.draw.colour = before;
}

void ObjBarraDeProgreso::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("progreso", progreso);
}

}  // namespace isles
