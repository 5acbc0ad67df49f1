// The headless audio backend: plays nothing and never synthesizes; it keeps which sounds
// play, counts their time in frames of 1/60 s and logs every start and stop.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_channels.h"
#include "platform/sound.h"

namespace isles {
namespace {

constexpr double kFramesPerSecond = 60;
// A length that is a whole number of frames in decimal (1.1 s) must not gain a frame from
// rounding in the multiplication.
constexpr double kFrameSlack = 1e-6;
// About eight months of play: lengths beyond it are damaged values, not songs.
constexpr double kMaxFrames = 1e9;

// One play lasts the sound's length rounded up to whole frames, and at least one frame, so
// even an empty sound is seen playing in the frame it starts.
std::int64_t frames_of_play(double seconds) {
  double frames = std::ceil(seconds * kFramesPerSecond - kFrameSlack);
  if (!(frames >= 1)) return 1;  // also NaN
  if (frames > kMaxFrames) return static_cast<std::int64_t>(kMaxFrames);
  return static_cast<std::int64_t>(frames);
}

class RecordingAudio final : public Audio {
 public:
  explicit RecordingAudio(const SoundBank& bank)
      : bank_(bank), channels_(kAudioChannels), copies_(channels_.size()), log_(bank) {}

  void play(int sound, bool loop, int priority) override {
    const SoundDef* def = bank_.get(sound);
    if (!def) return;
    int ch = channels_.pick(priority);
    if (ch < 0) return;  // every channel holds a more important sound
    if (!channels_[ch].free()) end_copy(ch);
    channels_.assign(ch, sound, loop, priority);
    copies_[ch] = {frames_of_play(def->seconds), false};
    log_.started(sound, loop);
  }

  void stop(int sound) override {
    for (int ch = 0; ch < channels_.size(); ++ch) {
      if (!channels_[ch].free() && channels_[ch].sound == sound) end_copy(ch);
    }
  }

  void stop_all() override {
    for (int ch = 0; ch < channels_.size(); ++ch) {
      if (!channels_[ch].free()) end_copy(ch);
    }
  }

  // Pauses the copies playing now; a sound started later plays.
  void pause_all() override {
    for (Copy& copy : copies_) copy.paused = true;
  }

  void resume_all() override {
    for (Copy& copy : copies_) copy.paused = false;
  }

  bool is_playing(int sound) const override {
    if (sound < 0) return false;
    for (int ch = 0; ch < channels_.size(); ++ch) {
      if (channels_[ch].sound == sound) return true;
    }
    return false;
  }

  // A one-shot that has played its last frame ends here, and its stop is logged with it.
  void end_frame() override {
    for (int ch = 0; ch < channels_.size(); ++ch) {
      if (channels_[ch].free() || channels_[ch].loop || copies_[ch].paused) continue;
      if (--copies_[ch].frames_left <= 0) end_copy(ch);
    }
  }

  std::vector<AudioEvent> take_events() override { return log_.take(); }

 private:
  struct Copy {
    std::int64_t frames_left = 0;
    bool paused = false;
  };

  void end_copy(int ch) {
    log_.stopped(channels_[ch].sound);
    channels_.release(ch);
    copies_[ch] = Copy{};
  }

  const SoundBank& bank_;
  ChannelTable channels_;
  std::vector<Copy> copies_;  // by channel
  AudioLog log_;
};

}  // namespace

std::unique_ptr<Audio> make_recording_audio(const SoundBank& bank) { return std::make_unique<RecordingAudio>(bank); }

}  // namespace isles
