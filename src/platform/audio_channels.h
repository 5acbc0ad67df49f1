#pragma once
// Bookkeeping shared by the two audio backends: which sound holds which mixer channel, the
// rule that gives a channel to a new sound when all are busy, and the log of starts and stops.
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/audio.h"

namespace isles {

// Both backends mix at most this many copies at once, so a headless run loses the same
// sounds to the priority rule as the game does.
inline constexpr int kAudioChannels = 32;

struct ChannelUse {
  int sound = -1;  // -1: the channel is free
  int priority = 0;
  bool loop = false;
  std::uint64_t started = 0;  // order of starts; of equal priorities the oldest gives way

  bool free() const { return sound < 0; }
};

class ChannelTable {
 public:
  explicit ChannelTable(int count);

  int size() const { return static_cast<int>(channels_.size()); }
  const ChannelUse& operator[](int channel) const { return channels_[channel]; }

  // The channel a new sound of this priority takes: a free one, else the one of the
  // lowest-priority, oldest sound unless that priority is higher; -1 when none may be taken.
  int pick(int priority) const;
  void assign(int channel, int sound, bool loop, int priority);
  void release(int channel);

 private:
  std::vector<ChannelUse> channels_;
  std::uint64_t starts_ = 0;
};

// Starts and stops waiting to be taken. Bounded, so a front end that never takes them
// costs nothing over a long session: past the bound the oldest are dropped.
class AudioLog {
 public:
  static constexpr std::size_t kMaxPending = 4096;

  explicit AudioLog(const SoundBank& bank) : bank_(bank) {}

  void started(int sound, bool loop);
  void stopped(int sound);
  std::vector<AudioEvent> take();

 private:
  void push(AudioEvent::Type type, int sound, bool loop);

  const SoundBank& bank_;
  std::deque<AudioEvent> pending_;
};

}  // namespace isles
