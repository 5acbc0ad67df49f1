/*
 * Blends packed colours one channel at a time, so nothing carries into a neighbouring channel.
 */
#include "platform/math.h"

#include <algorithm>

namespace isles {

Colour merge_colour(Colour a, Colour b, double f) {
  auto mix = [f](int ca, int cb) {
    double v = ca + (cb - ca) * f;
    // The cast drops the fraction: 0 toward 255 at 0.5 gives 127. The clamp covers f outside 0..1.
    return std::clamp(static_cast<int>(v), 0, 255);
  };
  return make_colour(mix(colour_red(a), colour_red(b)), mix(colour_green(a), colour_green(b)),
                     mix(colour_blue(a), colour_blue(b)));
}

}  // namespace isles
