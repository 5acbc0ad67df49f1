/*
 * Converts a stored value between number and text, and writes it into a visited field whose name
 * matches the assigner's, in that field's own type.
 */
#include "platform/fields.h"

#include <cmath>
#include <cstdlib>

#include "platform/checked_cast.h"

namespace isles {

double value_as_real(const Value& v) {
  if (const double* d = std::get_if<double>(&v)) return *d;
  const std::string& s = std::get<std::string>(v);
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  // Text that does not start with a number, or whose number is not finite, counts as 0; what
  // follows a number is ignored, so "12abc" gives 12.
  if (end == s.c_str() || !std::isfinite(d)) return 0.0;
  return d;
}

std::string value_as_text(const Value& v) {
  if (const std::string* s = std::get_if<std::string>(&v)) return *s;
  double d = std::get<double>(v);
  // Whole numbers below 1e15 print without a point, 3.0 as "3"; the 17 digits below let other
  // finite doubles read back exactly.
  if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", d);
  return buf;
}

void FieldAssigner::field(std::string_view name, double& v) {
  if (name != name_) return;
  v = value_as_real(value_);
  found_ = true;
}
void FieldAssigner::field(std::string_view name, int& v) {
  if (name != name_) return;
  // Rounded as lround does; a value beyond the int range is held at its end, not wrapped.
  v = saturating_int<int>(std::round(value_as_real(value_)));
  found_ = true;
}
void FieldAssigner::field(std::string_view name, bool& v) {
  if (name != name_) return;
  v = value_as_real(value_) != 0.0;
  found_ = true;
}
void FieldAssigner::field(std::string_view name, std::string& v) {
  if (name != name_) return;
  v = value_as_text(value_);
  found_ = true;
}

}  // namespace isles
