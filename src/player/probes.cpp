#include "player/probes.h"

#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/math.h"
#include "platform/world.h"
#include "player/modes.h"

namespace isles {

namespace {

// Beyond the head by this much a ceiling (or, upside down, a floor) is deadly.
constexpr double kHeadProbe = 9;

bool blocked(const Instance& body, double px, double py) { return !body.place_free(px, py); }

void die_at(Instance& body) { body.world().create(kinds::obj_muerte, body.x, body.y); }

// The forward point, or false when the step or the gravity side is outside the rules.
bool forward_point(Instance& body, double& fx) {
  const Globals& g = globals(body.world());
  const SpeedStep* step = speed_step(g.run.velocidadreal);
  double dir = body.gravity_direction;
  bool known_side = approx_eq(dir, 270) || approx_eq(dir, 90) || approx_eq(dir, 0);
  if (!step || !known_side) return false;
  fx = body.x + g.run.directions * step->reach;
  return true;
}

}  // namespace

void colission_bloques(Instance& body) {
  double fx = 0;
  if (!forward_point(body, fx)) return;
  double head = 0;  // dashing (gravity 0): the body's own place
  if (approx_eq(body.gravity_direction, 270)) head = -kHeadProbe;
  if (approx_eq(body.gravity_direction, 90)) head = kHeadProbe;
  if (blocked(body, fx, body.y) || blocked(body, body.x, body.y + head)) die_at(body);
}

void colission_bloques_b(Instance& body) {
  double fx = 0;
  if (!forward_point(body, fx)) return;
  if (blocked(body, fx, body.y)) die_at(body);
}

}  // namespace isles
