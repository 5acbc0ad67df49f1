#pragma once
// Reaches a named number field of an instance whose class this code may not know (a kind of
// a higher floor, for instance), through the same names that rooms assign. docs/kinds.md
// says when to use this rather than the kind's own class.
#include <string_view>

namespace isles {

class Instance;

// The field's value, or `fallback` when the instance has no number field of that name.
double read_number(Instance& inst, std::string_view name, double fallback = 0);

// Sets the field as a room assignment would (whole fields take the value rounded); false
// when the instance has no number field of that name.
bool write_number(Instance& inst, std::string_view name, double value);

}  // namespace isles
