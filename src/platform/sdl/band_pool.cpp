/*
 * Shares the numbered bands of one task among helper threads and the calling thread; run() returns
 * when all bands are finished. Threads claim bands through ticket_, which holds the run's
 * generation in its high 32 bits and the next band in its low 32.
 */
#include "platform/sdl/band_pool.h"

namespace isles {

BandPool::BandPool(int threads) {
  // Counting starts at 1 because the caller works too: 4 threads means three helpers.
  for (int i = 1; i < threads; ++i) helpers_.emplace_back([this] { help(); });
}

BandPool::~BandPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  start_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

bool BandPool::take_band(std::uint32_t generation, int bands, const std::function<void(int)>& task) {
  std::uint64_t ticket = ticket_.load();
  for (;;) {
    if (static_cast<std::uint32_t>(ticket >> 32) != generation) return false;
    int band = static_cast<int>(ticket & 0xffffffffu);
    if (band >= bands) return false;
    // A failed exchange reloads ticket, so generation and band are checked again before the next
    // try.
    if (ticket_.compare_exchange_weak(ticket, ticket + 1)) {
      task(band);
      if (finished_.fetch_add(1) + 1 == bands) {
        // Holding the mutex keeps this signal from falling between run()'s check and its wait.
        std::lock_guard<std::mutex> lock(mutex_);
        done_.notify_one();
      }
      return true;
    }
  }
}

void BandPool::run(int bands, const std::function<void(int)>& task) {
  if (bands <= 0) return;
  if (helpers_.empty() || bands == 1) {
    for (int i = 0; i < bands; ++i) task(i);
    return;
  }
  std::uint32_t generation;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    generation = ++generation_;
    task_ = &task;
    bands_ = bands;
    finished_.store(0);
    ticket_.store(static_cast<std::uint64_t>(generation) << 32);
  }
  start_.notify_all();
  while (take_band(generation, bands, task)) {
  }
  std::unique_lock<std::mutex> lock(mutex_);
  // Helpers may still be inside the task, which is held by pointer, so returning earlier could
  // leave them a dead object.
  done_.wait(lock, [&] { return finished_.load() == bands; });
  task_ = nullptr;
}

void BandPool::help() {
  std::uint32_t seen = 0;
  for (;;) {
    const std::function<void(int)>* task;
    int bands;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      start_.wait(lock, [&] { return stop_ || generation_ != seen; });
      if (stop_) return;
      seen = generation_;
      task = task_;
      bands = bands_;
    }
    // The run may be over already (the other threads took every band): then the ticket
    // names another generation and nothing is taken.
    if (task)
      while (take_band(seen, bands, *task)) {
      }
  }
}

}  // namespace isles
