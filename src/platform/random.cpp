/*
 * Expands one 64-bit seed into four words of state and derives reals and whole numbers from them.
 * Each draw goes through next(), which advances the state, so the same seed and the same calls
 * give the same results.
 */
#include "platform/random.h"

#include <cstdint>
#include <utility>

namespace isles {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::seed_with(std::uint64_t seed) {
  for (auto& s : s_) s = splitmix(seed);
}

// xoshiro256**
std::uint64_t Random::next() {
  std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

// The top 53 bits fit a double exactly, so the factor applied to n runs from 0 to 1 - 2^-53.
double Random::real(double n) { return static_cast<double>(next() >> 11) * 0x1.0p-53 * n; }

double Random::real_range(double lo, double hi) { return lo + real(hi - lo); }

long long Random::whole(long long n) {
  if (n < 0) return -whole(-n);
  std::uint64_t span = static_cast<std::uint64_t>(n) + 1;
  // Rejection keeps the draw uniform for any span.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t v;
  // limit is a multiple of span. For n = 5, span is 6 and the four highest 64-bit values are
  // redrawn.
  do v = next();
  while (v >= limit);
  return static_cast<long long>(v % span);
}

long long Random::whole_range(long long lo, long long hi) {
  if (hi < lo) std::swap(lo, hi);
  return lo + whole(hi - lo);
}

}  // namespace isles
