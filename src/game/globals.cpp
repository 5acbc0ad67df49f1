/*
 * Shows the shared variables to a visitor by name and by reference, so one listing serves both
 * code that reads them and code that sets them. It also builds the state of a fresh attempt from
 * the player's profile. A checkpoint reload overwrites the whole struct from a saved copy, then
 * puts back the few values that must outlive the attempt. A member added to a group can be reached
 * by name only once it is listed here.
 */
#include "game/globals.h"

namespace isles {

// Kept apart from fields() so that a visitor can be shown the attempt's values alone; fields()
// calls it first, so both give these values the same names and order.
void Globals::run_state_fields(FieldVisitor& f) {
  f.field("distancia1", run.distancia1);
  f.field("distancia2", run.distancia2);
  f.field("velocidad", run.velocidad);
  f.field("velocidadreal", run.velocidadreal);
  f.field("playing", run.playing);
  f.field("gravedad", run.gravedad);
  f.field("angleplay", run.angleplay);
  f.field("speedplay", run.speedplay);
  f.field("padya", run.padya);
  f.field("flip", run.flip);
  f.field("directions", run.directions);
  f.field("xxx", run.xxx);
  f.field("duales", run.duales);
  f.field("gravedadwave", run.gravedadwave);
  f.field("viewanglexd", run.viewanglexd);
  f.field("key", run.key);
  f.field("freefly", run.freefly);
  f.field("savereal", run.savereal);
  f.field("blancos", run.blancos);
  f.field("resplaya", run.resplaya);
  f.field("alphares", run.alphares);
  f.field("color1", run.color1);
  f.field("color2", run.color2);
  f.field("color3", run.color3);
  f.field("color4", run.color4);
  f.field("secuencias", run.secuencias);
  f.field("r", run.r);
  f.field("g", run.g);
  f.field("b", run.b);
  f.field("v", run.v);
}

void Globals::fields(FieldVisitor& f) {
  run_state_fields(f);
  // The arrays passed with a 1 are used from index 1, element 0 being spare; practixd and dialogo
  // go without it because their element 0 is in use.
  f.array("challenges", profile.challenges, 1);
  f.array("winlevel", profile.winlevel, 1);
  f.array("progreslvl", profile.progreslvl, 1);
  f.array("practlvl", profile.practlvl, 1);
  f.field("stars", profile.stars);
  f.field("orbes", profile.orbes);
  f.field("screen", profile.screen);
  f.field("resolucion", profile.resolucion);
  f.field("estoyaqui", level.estoyaqui);
  f.field("isla", level.isla);
  f.field("challengesestoy", level.challengesestoy);
  f.array("practixd", level.practixd);
  f.field("levelstarts", level.levelstarts);
  f.field("levelstart", level.levelstart);
  f.field("starsaqui", level.starsaqui);
  f.field("orbesaqui", level.orbesaqui);
  f.field("leveleditortest", editor.leveleditortest);
  f.field("pagina", editor.pagina);
  f.field("borrar", editor.borrar);
  f.field("objectalv", editor.objectalv);
  f.field("canclick", editor.canclick);
  f.field("levelnumber", editor.levelnumber);
  f.field("currentlevel", editor.currentlevel);
  f.field("current", editor.current);
  f.field("intpart", session.intpart);
  f.field("alpha", session.alpha);
  f.field("admob", session.admob);
  f.field("negrito", session.negrito);
  f.field("audiomenu", session.audiomenu);
  f.field("aleatorio", session.aleatorio);
  f.field("colorpage", session.colorpage);
  f.field("cube", session.cube);
  f.field("nave", session.nave);
  f.field("ball", session.ball);
  f.field("ufo", session.ufo);
  f.field("wave", session.wave);
  f.field("robot", session.robot);
  f.field("spider", session.spider);
  f.field("swing", session.swing);
  f.field("voider", session.voider);
  f.field("jetpak", session.jetpak);
  f.field("leon", session.leon);
  f.field("moush", session.moush);
  f.field("pcolor1", profile.pcolor1);
  f.field("pcolor2", profile.pcolor2);
  f.field("pcolor3", profile.pcolor3);
  f.field("pcolor4", profile.pcolor4);
  f.array("coins", profile.coins, 1);
  f.field("particulas", profile.particulas);
  f.field("lowdetail", profile.lowdetail);
  f.field("detail", profile.detail);
  f.field("audioreal", profile.audioreal);
  f.field("texturepack", profile.texturepack);
  f.array("iconcube", profile.iconcube, 1);
  f.field("pause", session.pause);
  f.field("xxpos", level.xxpos);
  f.field("xpos", level.xpos);
  f.field("textyoto", vault.textyoto);
  f.field("queseyo", vault.queseyo);
  f.array("dialogo", vault.dialogo);
}

RunState RunState::at_level_start(const Profile& profile) {
  RunState s;
  // RunState{} holds -1 here, so 0 tells an attempt that has begun without a checkpoint from the
  // start-up state.
  s.savereal = 0;
  s.color1 = profile.pcolor1;
  s.color2 = profile.pcolor2;
  s.color3 = profile.pcolor3;
  s.color4 = profile.pcolor4;
  return s;
}

void Globals::restore_from_snapshot(const SharedState& saved) {
  // A checkpoint reload puts the attempt back; the advertising death count stays live so
  // that "every sixth death" counts every death, and a reload never lowers a stored best
  // nor undoes a setting.
  const int deaths = session.admob;
  // A pause asked for in the frame of the reload must outlast it, or the request would vanish with
  // the old session values.
  const bool pause_queued = session.pause_queued;
  // Copied before the assignment below overwrites it: with a best of 40 at the checkpoint and 62
  // now, 62 survives.
  Profile live = profile;
  *this = static_cast<const Globals&>(saved);
  // The rest of the session, such as the fade target and the garage's tabs, does come back from
  // the snapshot.
  session.admob = deaths;
  session.pause_queued = pause_queued;
  profile = live;
}

}  // namespace isles
