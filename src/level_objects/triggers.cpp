/*
 * Gives level triggers their picture at creation and exposes their settings by name through a
 * FieldVisitor. Each fields override hands the visitor to the base first, then adds its own
 * members by reference. The two creation overrides also run the shared step first, then move or
 * remove the instance.
 */
#include "level_objects/triggers.h"

#include "level_objects/level_look.h"
#include "platform/system.h"
#include "platform/world.h"

namespace isles {

template <class Self>
void Trigger<Self>::on_create() {
  take_kind_picture(*this);
}

// The template's body is visible only in this source file, so a new trigger type needs its own
// line here to link.
template class Trigger<TriMusica>;
template class Trigger<TriZoom>;
template class Trigger<TriColor>;
template class Trigger<TriFly>;
template class Trigger<TriRotacion>;
template class Trigger<TriTemblor>;
template class Trigger<TriSecuencia>;
template class Trigger<TriDash>;

namespace {
constexpr double kMusicTriggerX = 100;
}

void TriMusica::on_create() {
  Trigger::on_create();
  // Replaces the placed x after the shared creation step; y is not touched here.
  x = kMusicTriggerX;
}

void TriZoom::fields(FieldVisitor& f) {
  Trigger::fields(f);
  f.field("valor", valor);
  f.field("velocidad", velocidad);
  f.field("distancia1", distancia1);
  f.field("distancia2", distancia2);
}

void TriColor::fields(FieldVisitor& f) {
  Trigger::fields(f);
  f.field("r", r);
  f.field("g", g);
  f.field("b", b);
  f.field("s", s);
  f.field("v", v);
}

void TriFly::fields(FieldVisitor& f) {
  Trigger::fields(f);
  f.field("fly", fly);
  f.field("v", v);
}

void TriRotacion::fields(FieldVisitor& f) {
  Trigger::fields(f);
  f.field("rota", rota);
  f.field("velocidad", velocidad);
}

void TriTemblor::fields(FieldVisitor& f) {
  Trigger::fields(f);
  f.field("intensidad", intensidad);
  f.field("tiempo", tiempo);
}

void TriSecuencia::fields(FieldVisitor& f) {
  Trigger::fields(f);
  f.field("secuencia", secuencia);
}

void TriDash::on_create() {
  Trigger::on_create();
  if (world().system().os() == OsKind::Windows) destroy();
}

}  // namespace isles
