#pragma once
// The per-frame trace of the headless runner: one JSON object a line (docs/trace.md).
#include <string>
#include <vector>

#include "platform/audio.h"

namespace isles {

class World;

std::string trace_frame(World& world, const std::vector<AudioEvent>& sounds);
std::string json_escape(std::string_view s);
std::string json_number(double v);

}  // namespace isles
