/*
 * Hands the shared variables by name to a FieldVisitor, so that code such as the trace and the
 * state hash can go through them without knowing the struct. The variables form two layers:
 * run_state_fields gives those of one attempt, and fields gives these first and then the rest.
 * Restoring a snapshot takes neither path but assigns the whole struct.
 */
#include "startup/globals.h"

namespace isles {

// The trace shows exactly this list, under these names and in this order, so a renamed or moved
// entry changes both the trace lines and the state hash.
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

// A variable belongs in one of the two lists only; one named in both would be visited twice here.
void Globals::fields(FieldVisitor& f) {
  run_state_fields(f);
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
}

// The cast is unchecked, so `saved` must really be a Globals, such as one made by clone().
void Globals::restore_from_snapshot(const SharedState& saved) {
  // A checkpoint reload puts the attempt back; the advertising death count stays live so
  // that "every sixth death" counts every death.
  int deaths = admob;
  *this = static_cast<const Globals&>(saved);
  // The count is read before the assignment because that overwrites every member: with 3 in the
  // snapshot and 5 live, admob ends as 5.
  admob = deaths;
}

}  // namespace isles
