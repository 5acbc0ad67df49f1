#pragma once
// The one gameplay random generator: seedable, small state, copied into snapshots.
#include <cstdint>
#include <initializer_list>

namespace isles {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) { seed_with(seed); }
  void seed_with(std::uint64_t seed);
  std::uint64_t next();
  // Uniform real in [0, n).
  double real(double n);
  // Uniform real in [lo, hi).
  double real_range(double lo, double hi);
  // Whole number 0..n, both included (n < 0 gives n..0).
  long long whole(long long n);
  // Whole number lo..hi, both included.
  long long whole_range(long long lo, long long hi);
  template <class T>
  T choose(std::initializer_list<T> values) {
    long long i = whole(static_cast<long long>(values.size()) - 1);
    return *(values.begin() + i);
  }

 private:
  std::uint64_t s_[4];
};

}  // namespace isles
