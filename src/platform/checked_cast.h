#pragma once
// Whole numbers from reals that may come from outside (room files, input scripts, positions
// far off the room). Converting a real beyond the target's range is undefined behaviour, so
// every such conversion goes through one of these.
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace isles {

// The real truncated toward zero, when it is finite and the result fits T; else nothing.
template <std::integral T>
std::optional<T> checked_int(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double t = std::trunc(v);
  // T's lowest value is 0 or a power of two, and its highest plus one is a power of two:
  // both are exact as doubles, so the comparisons are exact too.
  constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double hi_excl = [] {
    double p = 1;
    for (int i = 0; i < std::numeric_limits<T>::digits; ++i) p *= 2;
    return p;
  }();
  if (t < lo || t >= hi_excl) return std::nullopt;
  return static_cast<T>(t);
}

// The real truncated toward zero and held within T's range; NaN gives 0.
template <std::integral T>
T saturating_int(double v) {
  if (std::isnan(v)) return 0;
  if (auto t = checked_int<T>(v)) return *t;
  return v < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace isles
