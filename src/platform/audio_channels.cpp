/*
 * Tracks which sound holds each channel and queues starts and stops for a reader. A caller asks
 * pick for a channel, then records the use with assign; pick itself changes nothing. The log is
 * separate and must be told of each start and stop.
 */
#include "platform/audio_channels.h"

#include <utility>

#include "platform/sound.h"

namespace isles {

// At least one channel exists even for a count of 0, so pick always has a weakest one to index.
ChannelTable::ChannelTable(int count) : channels_(count > 0 ? count : 1) {}

int ChannelTable::pick(int priority) const {
  int weakest = -1;
  for (int ch = 0; ch < size(); ++ch) {
    const ChannelUse& use = channels_[ch];
    if (use.free()) return ch;
    if (weakest < 0) {
      weakest = ch;
      continue;
    }
    const ChannelUse& best = channels_[weakest];
    if (use.priority < best.priority || (use.priority == best.priority && use.started < best.started)) {
      weakest = ch;
    }
  }
  // With busy priorities 5, 3, 3, a new 3 takes the older 3, while a new 2 gets -1.
  return channels_[weakest].priority <= priority ? weakest : -1;
}

void ChannelTable::assign(int channel, int sound, bool loop, int priority) {
  channels_[channel] = {sound, priority, loop, starts_++};
}

void ChannelTable::release(int channel) { channels_[channel] = ChannelUse{}; }

void AudioLog::started(int sound, bool loop) { push(AudioEvent::Type::Start, sound, loop); }

void AudioLog::stopped(int sound) { push(AudioEvent::Type::Stop, sound, false); }

std::vector<AudioEvent> AudioLog::take() {
  std::vector<AudioEvent> out(std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
  pending_.clear();
  return out;
}

void AudioLog::push(AudioEvent::Type type, int sound, bool loop) {
  const SoundDef* def = bank_.get(sound);
  if (pending_.size() >= kMaxPending) pending_.pop_front();
  pending_.push_back({type, def ? def->name : std::string(), loop});
}

}  // namespace isles
