#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/math.h"
#include "platform/world.h"
#include "player/bodies/bodies.h"
#include "player/modes.h"
#include "player/probes.h"

namespace isles {

namespace {

constexpr double kGravity = 0;  // at creation and after every dash end
constexpr double kTiltPerSpeed = 4;

struct SizeFactor {
  double size, factor;
};
// Small waves zigzag steeply, large ones flatly.
constexpr SizeFactor kSizeFactors[] = {{0.5, 2}, {1, 1}, {1.5, 0.75}, {2, 0.5}};

}  // namespace

double ObjWave::zigzag_speed(double velocidadreal, double size) {
  double factor = 1;  // a size outside the portals' four zigzags like size 1
  for (const SizeFactor& s : kSizeFactors)
    if (approx_eq(s.size, size)) factor = s.factor;
  return creation_speed(velocidadreal) * factor;
}

// The wave portal gives no gravity side: the wave keeps a new instance's 270, and its climb
// or descent lives in the shared `gravedad` and `gravedadwave`.
void ObjWave::creation_steps() {
  gravity = kGravity;
  hspeed = run_speed();
  take_view_targets();
}

void ObjWave::on_create() { creation_steps(); }

void ObjWave::on_begin_step() {
  Globals& g = shared();
  if (dash == 1) dash_steer_tilted();
  image_yscale = image_xscale;
  if (dash == 0) {
    // Caught between an orb and a pad at once the icon is drawn level.
    bool between = touches_orb() && touches_pad();
    g.run.angleplay = between ? 0 : -kTiltPerSpeed * vspeed * g.run.directions;
  }
  colission_bloques_b(*this);
}

void ObjWave::on_step() {
  Globals& g = shared();
  clear_dash_guard_on_release();
  ease_view_size();
  g.run.speedplay = hspeed;  // the last horizontal speed, before this frame's
  if (dash == 0) zigzag();
  hspeed = run_speed();
  press_dash_end(kGravity);
  free_orb_lock_on_press();
}

// Descends toward the `gravedadwave` side while released (`gravedad` 270), climbs while
// pressed (90); a flipped wave does the opposite.
void ObjWave::zigzag() {
  const Globals& g = shared();
  double speed = zigzag_speed(g.run.velocidadreal, size());
  bool released_side = approx_eq(g.run.gravedad, 270), pressed_side = approx_eq(g.run.gravedad, 90);
  bool known_side = g.run.gravedadwave == 1 || g.run.gravedadwave == -1;
  if ((!released_side && !pressed_side) || !known_side) return;
  bool descend = (g.run.gravedadwave == 1) == released_side;
  vspeed = descend ? speed : -speed;
}

// Dashing or not, every press and every release starts a trail segment; only the input
// side waits for the dash to end.
void ObjWave::on_end_step() {
  Globals& g = shared();
  World& w = world();
  if (pressed()) {
    if (dash == 0) g.run.gravedad = 90;
    w.create(kinds::O_WAVE_LINE, x, y);
  }
  if (released()) {
    if (dash == 0) g.run.gravedad = 270;
    w.create(kinds::O_WAVE_LINE, x, y);
  }
}

}  // namespace isles
