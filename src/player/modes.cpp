/*
 * Holds the mode and speed tables as compile-time constants and searches them from the top, so the
 * first matching row wins. Modes are matched by exact integer, either the mode code or the body
 * kind, while speed steps are matched by approximate comparison of a floating-point value. The
 * three column lookups go through speed_step and turn a missing row into 0. Nothing here changes
 * at run time, so the returned spans and row pointers stay valid for the whole program.
 */
#include "player/modes.h"

#include <array>

#include "game/kind_table.h"
#include "platform/math.h"

namespace isles {

namespace {

using S = StartSpeed;
using P = Probe;

// The ship is the only row whose two gravities differ: 0.3 when made, 0.5 once a dash has ended.
// The size is fixed at 12, so a row removed without lowering it still compiles and leaves a
// zero-filled row at the end.
constexpr std::array<ModeRow, 12> kModes{{
    {0, "cube", kinds::obj_cubo, kinds::obj_portal_cubo, 1, "cube", 1.25, 1.25, S::CreationSigned, P::Surface},
    {5, "ship", kinds::obj_nave, kinds::obj_portal_nave, 2, "nave", 0.3, 0.5, S::Speedplay, P::Flying},
    {15, "ball", kinds::obj_ball, kinds::obj_portal_ball, 3, "ball", 1.25, 1.25, S::Speedplay, P::Flying},
    {20, "ufo", kinds::obj_ufo, kinds::obj_portal_ufo, 4, "ufo", 0.67, 0.67, S::Speedplay, P::Flying},
    {25, "wave", kinds::obj_wave, kinds::obj_portal_wave, 5, "wave", 0, 0, S::StepSigned, P::Flying},
    {30, "robot", kinds::obj_robot, kinds::obj_portal_robot, 6, "robot", 1.25, 1.25, S::CreationUnsigned, P::Surface},
    {33, "spider", kinds::obj_spider, kinds::obj_portal_spider, 7, "spider", 1.25, 1.25, S::Speedplay, P::Surface},
    {35, "swing", kinds::obj_swing, kinds::obj_portal_swing, 8, "swing", 0.4, 0.4, S::Speedplay, P::Flying},
    {40, "jetpack", kinds::obj_jetpack, kinds::obj_portal_jetpack, 9, "jetpak", 0.8, 0.8, S::CreationSigned,
     P::Flying},
    {45, "voider", kinds::obj_voider, kinds::obj_portal_voider, 10, "voider", 1.25, 1.25, S::CreationSigned,
     P::Surface},
    {50, "leon", kinds::obj_leon, kinds::obj_portal_leon, 11, "leon", 1.25, 1.25, S::LeonSigned, P::Surface},
    {52, "moush", kinds::obj_moush, kinds::obj_portal_moush, 12, "moush", 0, 0, S::StepSigned, P::Flying},
}};

constexpr std::array<SpeedStep, 9> kSteps{{
    {0, "spr_x0", 0, 2.5, 0, 0},
    {0.25, "spr_x025", 4.5, 4.5, 9, 5},
    {0.5, "spr_x05", 6.5, 6.5, 13, 10},
    {1, "spr_x1", 8.5, 8.5, 17, 15},
    {2, "spr_x2", 10.5, 10.5, 21, 20},
    {3, "spr_x3", 12.5, 12.5, 25, 25},
    {4, "spr_x4", 14.5, 14.5, 29, 30},
    {5, "spr_x5", 16.5, 16.5, 33, 35},
    {6, "spr_x6", 18.5, 18.5, 37, 40},
}};

}  // namespace

std::span<const ModeRow> mode_table() { return kModes; }
std::span<const SpeedStep> speed_steps() { return kSteps; }

const ModeRow* mode_by_code(int playing) {
  for (const ModeRow& m : kModes)
    if (m.playing == playing) return &m;
  return nullptr;
}

const ModeRow* mode_by_body(int body_kind) {
  for (const ModeRow& m : kModes)
    if (m.body_kind == body_kind) return &m;
  return nullptr;
}

const SpeedStep* speed_step(double velocidadreal) {
  for (const SpeedStep& s : kSteps)
    if (approx_eq(s.velocidadreal, velocidadreal)) return &s;
  return nullptr;
}

double step_speed(double velocidadreal) {
  const SpeedStep* s = speed_step(velocidadreal);
  return s ? s->step : 0;
}

// At step 0 the row exists and gives 2.5, whereas 1.5 matches no row and gives 0. The result
// carries no sign, so end_dash multiplies it by the running direction.
double creation_speed(double velocidadreal) {
  const SpeedStep* s = speed_step(velocidadreal);
  return s ? s->creation : 0;
}

double leon_speed(double velocidadreal) {
  const SpeedStep* s = speed_step(velocidadreal);
  return s ? s->leon : 0;
}

}  // namespace isles
