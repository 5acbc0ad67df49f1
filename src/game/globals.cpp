#include "game/globals.h"

#include <algorithm>
#include <iterator>

namespace isles {

void Globals::run_state_fields(FieldVisitor& f) {
  f.field("distancia1", distancia1);
  f.field("distancia2", distancia2);
  f.field("velocidad", velocidad);
  f.field("velocidadreal", velocidadreal);
  f.field("playing", playing);
  f.field("gravedad", gravedad);
  f.field("angleplay", angleplay);
  f.field("speedplay", speedplay);
  f.field("padya", padya);
  f.field("flip", flip);
  f.field("directions", directions);
  f.field("xxx", xxx);
  f.field("duales", duales);
  f.field("gravedadwave", gravedadwave);
  f.field("viewanglexd", viewanglexd);
  f.field("key", key);
  f.field("freefly", freefly);
  f.field("savereal", savereal);
  f.field("blancos", blancos);
  f.field("resplaya", resplaya);
  f.field("alphares", alphares);
  f.field("color1", color1);
  f.field("color2", color2);
  f.field("color3", color3);
  f.field("color4", color4);
  f.field("secuencias", secuencias);
  f.field("r", r);
  f.field("g", g);
  f.field("b", b);
  f.field("v", v);
}

void Globals::fields(FieldVisitor& f) {
  run_state_fields(f);
  f.array("challenges", challenges, 1);
  f.array("winlevel", winlevel, 1);
  f.array("progreslvl", progreslvl, 1);
  f.array("practlvl", practlvl, 1);
  f.field("stars", stars);
  f.field("orbes", orbes);
  f.field("screen", screen);
  f.field("resolucion", resolucion);
  f.field("estoyaqui", estoyaqui);
  f.field("isla", isla);
  f.field("challengesestoy", challengesestoy);
  f.array("practixd", practixd);
  f.field("levelstarts", levelstarts);
  f.field("levelstart", levelstart);
  f.field("starsaqui", starsaqui);
  f.field("orbesaqui", orbesaqui);
  f.field("leveleditortest", leveleditortest);
  f.field("pagina", pagina);
  f.field("borrar", borrar);
  f.field("intpart", intpart);
  f.field("alpha", alpha);
  f.field("admob", admob);
  f.field("negrito", negrito);
  f.field("audiomenu", audiomenu);
  f.field("aleatorio", aleatorio);
  f.field("colorpage", colorpage);
  f.field("cube", cube);
  f.field("nave", nave);
  f.field("ball", ball);
  f.field("ufo", ufo);
  f.field("wave", wave);
  f.field("robot", robot);
  f.field("spider", spider);
  f.field("swing", swing);
  f.field("voider", voider);
  f.field("jetpak", jetpak);
  f.field("leon", leon);
  f.field("moush", moush);
  // level objects / level play
  f.field("pcolor1", pcolor1);
  f.field("pcolor2", pcolor2);
  f.field("pcolor3", pcolor3);
  f.field("pcolor4", pcolor4);
  f.array("coins", coins, 1);
  f.field("particulas", particulas);
  f.field("lowdetail", lowdetail);
  f.field("detail", detail);
  // player
  f.field("audioreal", audioreal);
  f.field("texturepack", texturepack);
  f.array("iconcube", iconcube, 1);
  // level play: pause menu
  f.field("pause", pause);
  // front end: carousels
  f.field("xxpos", xxpos);
  f.field("xpos", xpos);
}

// The profile (what data.ini holds) and the settings, copied from `live` into `to`.
void keep_profile_and_settings(const Globals& live, Globals& to) {
  auto keep = [](const auto& from, auto& into) { std::copy(std::begin(from), std::end(from), std::begin(into)); };
  to.pcolor1 = live.pcolor1;
  to.pcolor2 = live.pcolor2;
  to.pcolor3 = live.pcolor3;
  to.pcolor4 = live.pcolor4;
  keep(live.coins, to.coins);
  keep(live.challenges, to.challenges);
  keep(live.winlevel, to.winlevel);
  keep(live.progreslvl, to.progreslvl);
  keep(live.practlvl, to.practlvl);
  keep(live.iconcube, to.iconcube);
  to.stars = live.stars;
  to.orbes = live.orbes;
  to.audioreal = live.audioreal;
  to.texturepack = live.texturepack;
  to.screen = live.screen;
  to.resolucion = live.resolucion;
  to.detail = live.detail;
  to.particulas = live.particulas;
  to.lowdetail = live.lowdetail;
  to.save_failure_reported = live.save_failure_reported;
}

void Globals::restore_from_snapshot(const SharedState& saved) {
  // A checkpoint reload puts the attempt back; the advertising death count stays live so
  // that "every sixth death" counts every death.
  int deaths = admob;
  const Globals live_player = *this;
  *this = static_cast<const Globals&>(saved);
  admob = deaths;
  // profile and settings: a reload never lowers a stored best nor undoes a setting.
  keep_profile_and_settings(live_player, *this);
}

void reset_run_state(Globals& g) {
  g.distancia1 = 889;
  g.distancia2 = 500;
  g.velocidad = 1;
  g.velocidadreal = 1;
  g.playing = 0;
  g.gravedad = 270;
  g.angleplay = 0;
  g.speedplay = 8.5;
  g.padya = 0;
  g.flip = 0;
  g.directions = 1;
  g.xxx = 1;
  g.duales = 0;
  g.gravedadwave = 1;
  g.viewanglexd = 0;
  g.key = 0;
  g.freefly = 0;
}

}  // namespace isles
