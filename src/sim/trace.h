#pragma once
// The per-frame trace of the headless runner: one JSON object a line (docs/trace.md).
#include <string>
#include <vector>

#include "platform/audio.h"

namespace isles {

class World;

// The frame that just ran. The first active instance of `player_kind` (or of a kind below
// it) is the trace's player; none when the kind is not defined.
std::string trace_frame(World& world, int player_kind, const std::vector<AudioEvent>& sounds);
std::string json_escape(std::string_view s);
std::string json_number(double v);

}  // namespace isles
