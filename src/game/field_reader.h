#pragma once
// Reads a named number field of an instance whose class this code does not know (an object
// of a later subsystem, for instance), through the same names that rooms assign.
#include <string_view>

namespace isles {

class Instance;

// The field's value, or `fallback` when the instance has no number field of that name.
double read_number(Instance& inst, std::string_view name, double fallback = 0);

}  // namespace isles
