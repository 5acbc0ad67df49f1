#pragma once
// The two tables every mode body shares: the twelve modes (what body kind, portal, garage
// tab, gravity and starting speed each has, and which death probe it calls) and the nine
// speed steps (the speeds and probe reach of each value of `velocidadreal`).
#include <span>
#include <string_view>

namespace isles {

// How a body takes its horizontal speed when it is made, re-initialised or leaves a dash.
enum class StartSpeed {
  CreationSigned,    // creation column times `directions`
  CreationUnsigned,  // creation column as it is
  StepSigned,        // step column times `directions`
  LeonSigned,        // leon column times `directions`
  Speedplay,         // the shared `speedplay`, sign included
};

// Which death probe a body calls in its begin step.
enum class Probe {
  Surface,  // colission_bloques: ahead and above the head
  Flying,   // colission_bloques_b: ahead only
};

struct ModeRow {
  int playing;  // the mode code
  std::string_view mode;
  int body_kind;
  int portal_kind;
  int garage_tab;
  std::string_view garage_flag;
  double gravity_at_creation;
  double gravity_after_dash;
  StartSpeed start_speed;
  Probe probe;
};

struct SpeedStep {
  double velocidadreal;
  std::string_view portal_picture;
  double step;      // what the body really moves at
  double creation;  // at creation, re-initialisation and dash end (2.5 instead of 0 at step 0)
  double leon;      // twice the step column
  double reach;     // forward distance of the death probes
};

std::span<const ModeRow> mode_table();
std::span<const SpeedStep> speed_steps();

// Null when no row matches (a code or body kind outside the table).
const ModeRow* mode_by_code(int playing);
const ModeRow* mode_by_body(int body_kind);
// The row of a speed step value (compared with the shared tolerance); null outside the table.
const SpeedStep* speed_step(double velocidadreal);

// Column lookups that give 0 for a value outside the table, so a damaged value stops the
// body instead of throwing it.
double step_speed(double velocidadreal);
double creation_speed(double velocidadreal);
double leon_speed(double velocidadreal);

}  // namespace isles
