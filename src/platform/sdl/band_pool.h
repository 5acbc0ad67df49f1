#pragma once
// A few persistent threads that run one task over numbered bands and return when every band
// is done. The calling thread takes bands too, so a pool of n threads starts n − 1 helpers;
// bands go to whichever thread asks next, so a helper the system has put aside costs little.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace isles {

class BandPool {
 public:
  explicit BandPool(int threads);
  ~BandPool();
  BandPool(const BandPool&) = delete;
  BandPool& operator=(const BandPool&) = delete;

  int threads() const { return static_cast<int>(helpers_.size()) + 1; }
  // task(i) for every i in [0, bands), each once, on any of the pool's threads.
  void run(int bands, const std::function<void(int)>& task);

 private:
  void help();
  bool take_band(std::uint32_t generation, int bands, const std::function<void(int)>& task);

  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable start_, done_;
  const std::function<void(int)>* task_ = nullptr;
  int bands_ = 0;
  std::uint32_t generation_ = 0;
  bool stop_ = false;
  // The generation in the high half and the next band in the low: a helper that wakes late
  // cannot take a band of a later run with the task of an earlier one.
  std::atomic<std::uint64_t> ticket_{0};
  std::atomic<int> finished_{0};
};

}  // namespace isles
