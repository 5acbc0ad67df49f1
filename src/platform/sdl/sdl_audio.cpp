// The SDL_mixer backend. Every sound is synthesized on its first play (on the calling
// thread, never in the mixer's callback) and kept as a chunk in a bounded cache. Channel
// state is read from the mixer when needed rather than pushed by Mix_ChannelFinished,
// whose callback runs on the audio thread: nothing here is shared with that thread.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound.h"

namespace isles {
namespace {

constexpr int kStereo = 2;
constexpr int kMixBufferFrames = 1024;  // about 23 ms: short enough for a rhythm game
constexpr std::size_t kBytesPerSample = sizeof(Pcm::value_type);
// Mix_QuickLoad_RAW takes a 32-bit length; whole stereo frames only.
constexpr std::size_t kMaxChunkSamples = (UINT32_MAX / kBytesPerSample) & ~std::size_t{kStereo - 1};

bool g_mixer_in_use = false;  // SDL_mixer's device is one per process

// Opens the mixer with exactly the format the content code synthesizes; SDL converts for
// the device, so raw chunks need no conversion of their own. Returns the reason on failure.
std::string open_mixer(int channels) {
  if (g_mixer_in_use) return "the audio output is already in use";
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  if (Mix_OpenAudioDevice(kAudioRate, AUDIO_S16SYS, kStereo, kMixBufferFrames, nullptr, 0) != 0) {
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return why;
  }
  if (Mix_AllocateChannels(channels) != channels) {
    std::string why = "cannot allocate " + std::to_string(channels) + " mixer channels";
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return why;
  }
  g_mixer_in_use = true;
  return {};
}

void close_mixer() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_mixer_in_use = false;
}

// Silence as long as the sound says, within the cache and chunk limits.
Pcm silence(double seconds, std::size_t cache_bytes) {
  constexpr std::size_t kBytesPerFrame = kBytesPerSample * kStereo;
  double frames = std::isfinite(seconds) ? std::ceil(seconds * kAudioRate) : 0;
  double most = static_cast<double>(std::min(cache_bytes / kBytesPerFrame, kMaxChunkSamples / kStereo));
  return Pcm(static_cast<std::size_t>(std::clamp(frames, 1.0, std::max(most, 1.0))) * kStereo, 0);
}

// The samples of one play, in whole stereo frames. A sound that makes none sounds as
// silence of its length, so it is still seen playing as long as the recording backend says.
Pcm make_samples(const SoundDef& def, std::size_t cache_bytes) {
  Pcm pcm;
  if (def.synthesize) pcm = def.synthesize();
  pcm.resize(std::min(pcm.size() & ~std::size_t{kStereo - 1}, kMaxChunkSamples));
  return pcm.empty() ? silence(def.seconds, cache_bytes) : pcm;
}

class SdlAudio final : public Audio {
 public:
  SdlAudio(const SoundBank& bank, const SdlAudioLimits& limits)
      : bank_(bank), limits_(limits), channels_(limits.channels), log_(bank) {}

  ~SdlAudio() override {
    Mix_HaltChannel(-1);
    for (auto& [sound, cached] : cache_) Mix_FreeChunk(cached.chunk);
    close_mixer();
  }

  void play(int sound, bool loop, int priority) override {
    const SoundDef* def = bank_.get(sound);
    if (!def) return;
    forget_finished();
    int ch = channels_.pick(priority);
    if (ch < 0) return;  // every channel holds a more important sound
    Mix_Chunk* chunk = chunk_for(sound, *def);
    if (!chunk) return;
    if (!channels_[ch].free()) halt(ch);
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return;
    channels_.assign(ch, sound, loop, priority);
    log_.started(sound, loop);
    trim_cache();
  }

  void stop(int sound) override {
    for (int ch = 0; ch < channels_.size(); ++ch) {
      if (!channels_[ch].free() && channels_[ch].sound == sound) halt(ch);
    }
  }

  void stop_all() override {
    Mix_HaltChannel(-1);
    for (int ch = 0; ch < channels_.size(); ++ch) {
      if (!channels_[ch].free()) end_copy(ch);
    }
  }

  // Pauses the channels playing now; Mix_PlayChannel unpauses the channel it starts, so a
  // sound started later plays.
  void pause_all() override {
    // SDL_mixer marks a pause with the tick count, and a mark of 0 means "not paused".
    if (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(-1);
  }

  void resume_all() override { Mix_Resume(-1); }

  // Mix_Playing is true for a paused channel too.
  bool is_playing(int sound) const override {
    if (sound < 0) return false;
    for (int ch = 0; ch < channels_.size(); ++ch) {
      if (channels_[ch].sound == sound && Mix_Playing(ch)) return true;
    }
    return false;
  }

  // Logs the one-shots that have ended by themselves.
  void end_frame() override { forget_finished(); }

  std::vector<AudioEvent> take_events() override { return log_.take(); }

 private:
  struct CachedSound {
    Pcm samples;  // owned here: Mix_QuickLoad_RAW only points at them
    Mix_Chunk* chunk = nullptr;
    std::uint64_t last_used = 0;
  };

  Mix_Chunk* chunk_for(int sound, const SoundDef& def) {
    auto it = cache_.find(sound);
    if (it == cache_.end()) {
      CachedSound fresh{make_samples(def, limits_.cache_bytes)};
      auto* bytes = reinterpret_cast<Uint8*>(fresh.samples.data());
      fresh.chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(fresh.samples.size() * kBytesPerSample));
      if (!fresh.chunk) return nullptr;
      cached_bytes_ += fresh.samples.size() * kBytesPerSample;
      // Moving the vector keeps its buffer, so the chunk still points at the samples.
      it = cache_.emplace(sound, std::move(fresh)).first;
    }
    it->second.last_used = ++use_clock_;
    return it->second.chunk;
  }

  // Frees the least recently used sounds that are not playing until the cache fits.
  void trim_cache() {
    while (cached_bytes_ > limits_.cache_bytes) {
      auto victim = cache_.end();
      for (auto it = cache_.begin(); it != cache_.end(); ++it) {
        if (is_playing(it->first)) continue;
        if (victim == cache_.end() || it->second.last_used < victim->second.last_used) victim = it;
      }
      if (victim == cache_.end()) return;
      Mix_FreeChunk(victim->second.chunk);
      cached_bytes_ -= victim->second.samples.size() * kBytesPerSample;
      cache_.erase(victim);
    }
  }

  void forget_finished() {
    for (int ch = 0; ch < channels_.size(); ++ch) {
      if (!channels_[ch].free() && !Mix_Playing(ch)) end_copy(ch);
    }
  }

  void halt(int ch) {
    Mix_HaltChannel(ch);
    end_copy(ch);
  }

  void end_copy(int ch) {
    log_.stopped(channels_[ch].sound);
    channels_.release(ch);
  }

  const SoundBank& bank_;
  SdlAudioLimits limits_;
  ChannelTable channels_;
  AudioLog log_;
  std::unordered_map<int, CachedSound> cache_;  // by sound index
  std::size_t cached_bytes_ = 0;
  std::uint64_t use_clock_ = 0;
};

}  // namespace

std::unique_ptr<Audio> make_sdl_audio(const SoundBank& bank, const SdlAudioLimits& limits) {
  SdlAudioLimits checked = limits;
  checked.channels = std::max(checked.channels, 1);
  std::string why = open_mixer(checked.channels);
  if (!why.empty()) {
    std::fprintf(stderr, "audio: no output (%s); sounds are tracked but not heard\n", why.c_str());
    return make_recording_audio(bank);
  }
  return std::make_unique<SdlAudio>(bank, checked);
}

std::unique_ptr<Audio> make_sdl_audio(const SoundBank& bank) { return make_sdl_audio(bank, SdlAudioLimits{}); }

}  // namespace isles
