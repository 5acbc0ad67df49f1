/*
 * Turns contact with a level trigger into settings on the body, run globals, or calls on the
 * camera objects. The partner kind picks the handler, and the instance is cast to its trigger
 * class first. Handlers that destroy their trigger act once; fly and rotation leave theirs in
 * place and write the same values again.
 */
#include "player/contacts/triggers.h"

#include "game/camera_contract.h"
#include "game/globals.h"
#include "level_objects/triggers.h"
#include "platform/world.h"
#include "player/player.h"

namespace isles {

namespace {

void touch_zoom(ObjPlayer& body, TriZoom& t) {
  // These are targets on the body: the cube's ease_view_size moves the globals of the same names
  // toward them, by velocidad a frame for distancia2 and 1.9 times that for distancia1.
  body.distancia1 = t.distancia1;
  body.distancia2 = t.distancia2;
  body.velocidad = t.velocidad;
  t.destroy();
}

void touch_colour(ObjPlayer& body, TriColor& t) {
  Globals& g = globals(body.world());
  g.run.r = t.r;
  g.run.g = t.g;
  g.run.b = t.b;
  g.run.v = t.v;
  t.destroy();
}

void touch_fly(ObjPlayer& body, TriFly& t) { globals(body.world()).run.freefly = t.fly; }

void touch_rotation(ObjPlayer& body, TriRotacion& t) {
  World& w = body.world();
  globals(w).run.viewanglexd = t.rota;
  // The angle above is stored even without a camera; only the step needs one.
  if (Instance* camera = w.first(kinds::obj_camara)) camera_contract::set_rotation_step(*camera, t.velocidad);
}

// Without the view anchor there is nothing to shake yet: the trigger waits for it.
void touch_shake(ObjPlayer& body, TriTemblor& t) {
  Instance* anchor = body.world().first(kinds::obj_camara_new);
  if (!anchor) return;
  camera_contract::start_shake(*anchor, t.intensidad, t.tiempo);
  t.destroy();
}

// 1 and 2 start a chase at the body, 4 only removes the trigger, any other value does nothing.
void touch_sequence(ObjPlayer& body, TriSecuencia& t) {
  World& w = body.world();
  switch (t.secuencia) {
    case 1: w.create(kinds::sec_1_1, body.x, body.y); break;
    case 2: w.create(kinds::sec_1_2, body.x, body.y); break;
    case 4: break;
    // Returning skips the destroy below, so a trigger with value 3, say, stays in the level.
    default: return;
  }
  t.destroy();
}

template <class T, class F>
void as(Instance& other, F&& answer) {
  // A failed cast skips the handler, yet the contact still counts as answered.
  if (auto* t = dynamic_cast<T*>(&other)) answer(*t);
}

}  // namespace

bool answer_trigger_contact(ObjPlayer& body, int partner, Instance& other) {
  switch (partner) {
    case kinds::tri_zoom: as<TriZoom>(other, [&](TriZoom& t) { touch_zoom(body, t); }); return true;
    case kinds::tri_color: as<TriColor>(other, [&](TriColor& t) { touch_colour(body, t); }); return true;
    case kinds::tri_fly: as<TriFly>(other, [&](TriFly& t) { touch_fly(body, t); }); return true;
    case kinds::tri_rotacion: as<TriRotacion>(other, [&](TriRotacion& t) { touch_rotation(body, t); }); return true;
    case kinds::tri_temblor: as<TriTemblor>(other, [&](TriTemblor& t) { touch_shake(body, t); }); return true;
    case kinds::tri_secuencia:
      as<TriSecuencia>(other, [&](TriSecuencia& t) { touch_sequence(body, t); });
      return true;
    default: return false;
  }
}

}  // namespace isles
