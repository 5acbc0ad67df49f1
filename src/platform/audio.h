#pragma once
// Playing sounds from the sound list. The game's rules are stated in frames, so the backend
// is told when a frame ends; the recording backend counts play time in frames.
#include <memory>
#include <string>
#include <vector>

namespace isles {

class SoundBank;

struct AudioEvent {
  enum class Type { Start, Stop } type;
  std::string name;
  bool loop = false;
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Starts a sound (index into the bank); a higher priority wins a channel when all are busy.
  virtual void play(int sound, bool loop, int priority) = 0;
  // A sound about to be played (`loop` as it will be): a backend that makes its samples may
  // start making them now, off the game's thread, so that its play does not. What is heard,
  // and when, is the same.
  virtual void make_ahead(int /*sound*/, bool /*loop*/) {}
  virtual void stop(int sound) = 0;  // every playing copy of it, paused ones too
  virtual void stop_all() = 0;
  virtual void pause_all() = 0;
  virtual void resume_all() = 0;
  // True while a copy of the sound is playing or paused.
  virtual bool is_playing(int sound) const = 0;
  virtual void end_frame() = 0;
  // The starts and stops since the last call (for the trace), then forgets them.
  virtual std::vector<AudioEvent> take_events() = 0;
};

// No output: keeps what plays, for how long (one play lasts the sound's length), and logs.
std::unique_ptr<Audio> make_recording_audio(const SoundBank& bank);

}  // namespace isles
