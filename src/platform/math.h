#pragma once
// Numeric helpers shared by every subsystem. Degrees everywhere, y grows downward,
// angles counter-clockwise on screen (0 right, 90 up), as the game's rules state them.
#include <cmath>
#include <numbers>

namespace isles {

// One tolerance for every comparison of reals, far below the 0.02 steps of bounces and fades.
inline constexpr double kEpsilon = 1e-9;

inline bool approx_eq(double a, double b) { return std::fabs(a - b) <= kEpsilon; }
inline bool approx_lt(double a, double b) { return a < b - kEpsilon; }
inline bool approx_le(double a, double b) { return a <= b + kEpsilon; }
inline bool approx_gt(double a, double b) { return a > b + kEpsilon; }
inline bool approx_ge(double a, double b) { return a >= b - kEpsilon; }

inline double deg_to_rad(double d) { return d * (std::numbers::pi / 180.0); }
inline double rad_to_deg(double r) { return r * (180.0 / std::numbers::pi); }

// Exact values at the right angles, so a direction of 90 gives (0, -len) with no residue.
// fmod(deg, 360) with no call for an angle already in [0, 360), which fmod gives back as is.
inline double turn_remainder(double deg) { return deg >= 0.0 && deg < 360.0 ? deg : std::fmod(deg, 360.0); }
inline double dcos(double deg) {
  double m = turn_remainder(deg);
  if (m < 0) m += 360.0;
  if (m == 0.0) return 1.0;
  if (m == 90.0 || m == 270.0) return 0.0;
  if (m == 180.0) return -1.0;
  return std::cos(deg_to_rad(deg));
}
inline double dsin(double deg) {
  double m = turn_remainder(deg);
  if (m < 0) m += 360.0;
  if (m == 0.0 || m == 180.0) return 0.0;
  if (m == 90.0) return 1.0;
  if (m == 270.0) return -1.0;
  return std::sin(deg_to_rad(deg));
}

inline double lengthdir_x(double len, double dir) { return len * dcos(dir); }
inline double lengthdir_y(double len, double dir) { return -len * dsin(dir); }

inline double point_distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }
// Direction in degrees 0..360 from (x1, y1) to (x2, y2), screen y pointing down.
inline double point_direction(double x1, double y1, double x2, double y2) {
  double d = rad_to_deg(std::atan2(-(y2 - y1), x2 - x1));
  return d < 0 ? d + 360.0 : d;
}

inline double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// Moves `v` toward `target` by at most `step`, stopping exactly on it.
inline double approach(double v, double target, double step) {
  if (v < target) return (v + step >= target - kEpsilon) ? target : v + step;
  if (v > target) return (v - step <= target + kEpsilon) ? target : v - step;
  return v;
}

// Packed colour: blue in the high byte, red in the low byte.
using Colour = int;
inline constexpr Colour make_colour(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
inline constexpr int colour_red(Colour c) { return c & 0xFF; }
inline constexpr int colour_green(Colour c) { return (c >> 8) & 0xFF; }
inline constexpr int colour_blue(Colour c) { return (c >> 16) & 0xFF; }
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlack = 0;

// Mixes colour a toward b by fraction f per channel.
Colour merge_colour(Colour a, Colour b, double f);

}  // namespace isles
