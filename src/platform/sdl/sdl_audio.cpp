// The SDL_mixer backend. A short sound is synthesized on its first play (on the calling
// thread, never in the mixer's callback), or on a thread of its own when named ahead, and
// kept as a chunk in a bounded cache. A song is played as it is made (SongStream): holding
// songs whole would cost tens of megabytes each and a stall while one is made. Channel state
// is read from the mixer when needed rather than pushed by Mix_ChannelFinished, whose
// callback runs on the audio thread; the song streams are the only state shared with that
// thread.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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

// A song played as it is made. The first piece is made at once, so the song starts on time;
// a worker makes the next few ahead of the mixer, whose effect hook copies them over the
// silence of the channel's looping stand-in chunk. Only a few seconds are ever held. When the
// worker falls behind, the song waits (silence) rather than skipping. A song named ahead of
// its play is made the same way before it is played, its first piece by the worker too.
class SongStream {
 public:
  static constexpr std::size_t kFirstPiece = 4096;  // ~0.1 s, made on the caller's thread
  static constexpr std::size_t kPiece = 22050;      // 0.5 s
  static constexpr std::size_t kAhead = 4;          // pieces made ahead of the mixer

  SongStream(const SoundDef& def, bool loop, bool ahead = false)
      : make_(def.stream), frames_(static_cast<std::size_t>(std::max(0.0, def.seconds) * kAudioRate)), loop_(loop) {
    if (!ahead) push(make_piece(kFirstPiece));
    worker_ = std::thread([this, ahead] {
      if (ahead) push(make_piece(kFirstPiece));
      work();
    });
  }

  ~SongStream() {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
  }

  // A one-shot that has played all its frames.
  bool finished() const { return finished_.load(); }
  bool loops() const { return loop_; }

  // Returns once the first piece is made (made ahead: a play starts with it, as on time as
  // one that makes it itself).
  void wait_first() {
    std::unique_lock lock(mutex_);
    made_.wait(lock, [this] { return !pieces_.empty() || all_made_; });
  }

  // SDL_mixer's effect hook, on the audio thread: the channel's buffer becomes the song.
  static void fill(int, void* stream, int len, void* self) {
    static_cast<SongStream*>(self)->deliver(static_cast<std::int16_t*>(stream), static_cast<std::size_t>(len) / 2);
  }

 private:
  struct Piece {
    Pcm samples;
    std::size_t used = 0;  // samples already given to the mixer
  };

  // The next piece of play-relative frames; a loop goes back to its start at the end.
  Pcm make_piece(std::size_t count) {
    if (next_ >= frames_) {
      if (!loop_ || frames_ == 0) return {};
      next_ = 0;
    }
    Pcm pcm = make_ ? make_(next_, std::min(count, frames_ - next_)) : Pcm{};
    std::size_t made = pcm.size() / 2;
    if (made == 0) {  // a stream that gives nothing plays as silence of its length
      made = std::min(count, frames_ - next_);
      pcm.assign(made * 2, 0);
    }
    pcm.resize(made * 2);
    next_ += made;
    return pcm;
  }

  void push(Pcm pcm) {
    {
      std::lock_guard lock(mutex_);
      if (pcm.empty())
        all_made_ = true;
      else
        pieces_.push_back(Piece{std::move(pcm)});
    }
    made_.notify_all();
  }

  void work() {
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return quit_ || (!all_made_ && pieces_.size() < kAhead); });
        if (quit_) return;
      }
      push(make_piece(kPiece));
    }
  }

  void deliver(std::int16_t* out, std::size_t samples) {
    std::size_t done = 0;
    {
      std::lock_guard lock(mutex_);
      while (done < samples && !pieces_.empty()) {
        Piece& p = pieces_.front();
        std::size_t n = std::min(samples - done, p.samples.size() - p.used);
        std::memcpy(out + done, p.samples.data() + p.used, n * sizeof(std::int16_t));
        done += n;
        p.used += n;
        if (p.used == p.samples.size()) pieces_.pop_front();
      }
      if (pieces_.empty() && all_made_) finished_ = true;
    }
    wake_.notify_one();
    std::memset(out + done, 0, (samples - done) * sizeof(std::int16_t));
  }

  std::function<Pcm(std::size_t, std::size_t)> make_;
  std::size_t frames_;
  bool loop_;
  std::size_t next_ = 0;  // the next frame to make (the caller, then the worker)
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable made_;
  std::deque<Piece> pieces_;
  bool all_made_ = false;
  bool quit_ = false;
  std::atomic<bool> finished_{false};
  std::thread worker_;
};

class SdlAudio final : public Audio {
 public:
  SdlAudio(const SoundBank& bank, const SdlAudioLimits& limits)
      : bank_(bank),
        limits_(limits),
        channels_(limits.channels),
        log_(bank),
        streams_(static_cast<std::size_t>(limits.channels)),
        stand_in_(static_cast<std::size_t>(kMixBufferFrames) * kStereo * 4, 0),
        stand_in_chunk_(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stand_in_.data()),
                                          static_cast<Uint32>(stand_in_.size() * kBytesPerSample))) {}

  ~SdlAudio() override {
    ahead_.clear();       // waits for samples still being made
    stream_ahead_.reset();
    Mix_HaltChannel(-1);  // also removes the streams' hooks
    streams_.clear();
    for (auto& [sound, cached] : cache_) Mix_FreeChunk(cached.chunk);
    if (stand_in_chunk_) Mix_FreeChunk(stand_in_chunk_);
    close_mixer();
  }

  void play(int sound, bool loop, int priority) override {
    const SoundDef* def = bank_.get(sound);
    if (!def) return;
    forget_finished();
    int ch = channels_.pick(priority);
    if (ch < 0) return;  // every channel holds a more important sound
    if (def->stream && stand_in_chunk_) return play_stream(ch, sound, *def, loop, priority);
    Mix_Chunk* chunk = chunk_for(sound, *def);
    if (!chunk) return;
    if (!channels_[ch].free()) halt(ch);
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return;
    channels_.assign(ch, sound, loop, priority);
    log_.started(sound, loop);
    trim_cache();
  }

  void make_ahead(int sound, bool loop) override {
    const SoundDef* def = bank_.get(sound);
    if (def && def->stream && stand_in_chunk_ && !stream_ahead_for(sound, loop)) {
      stream_ahead_ = std::make_unique<SongStream>(*def, loop, true);
      stream_ahead_sound_ = sound;
    }
    if (!def || def->stream || cache_.count(sound) || ahead_.count(sound)) return;
    ahead_.emplace(sound, std::async(std::launch::async,
                                     [def, bytes = limits_.cache_bytes] { return make_samples(*def, bytes); }));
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
      if (channels_[ch].sound == sound && Mix_Playing(ch) && !stream_finished(ch)) return true;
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

  void play_stream(int ch, int sound, const SoundDef& def, bool loop, int priority) {
    if (!channels_[ch].free()) halt(ch);
    std::unique_ptr<SongStream> stream;
    if (stream_ahead_for(sound, loop)) {
      stream = std::move(stream_ahead_);
      stream->wait_first();
    } else {
      stream = std::make_unique<SongStream>(def, loop);
    }
    // Hooked before the channel starts, so its first buffer is already the song.
    if (!Mix_RegisterEffect(ch, &SongStream::fill, nullptr, stream.get())) return;
    if (Mix_PlayChannel(ch, stand_in_chunk_, -1) < 0) {
      Mix_UnregisterAllEffects(ch);
      return;
    }
    streams_[static_cast<std::size_t>(ch)] = std::move(stream);
    channels_.assign(ch, sound, loop, priority);
    log_.started(sound, loop);
  }

  bool stream_ahead_for(int sound, bool loop) const {
    return stream_ahead_ && stream_ahead_sound_ == sound && stream_ahead_->loops() == loop;
  }

  bool stream_finished(int ch) const {
    const auto& stream = streams_[static_cast<std::size_t>(ch)];
    return stream && stream->finished();
  }

  Mix_Chunk* chunk_for(int sound, const SoundDef& def) {
    auto it = cache_.find(sound);
    if (it == cache_.end()) {
      CachedSound fresh{take_ahead(sound, def)};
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

  // The samples made ahead (waiting for them if they are still being made), else made now.
  Pcm take_ahead(int sound, const SoundDef& def) {
    auto found = ahead_.find(sound);
    if (found == ahead_.end()) return make_samples(def, limits_.cache_bytes);
    Pcm pcm = found->second.get();
    ahead_.erase(found);
    return pcm;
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
      if (channels_[ch].free()) continue;
      if (stream_finished(ch))
        halt(ch);
      else if (!Mix_Playing(ch))
        end_copy(ch);
    }
  }

  void halt(int ch) {
    Mix_HaltChannel(ch);
    end_copy(ch);
  }

  // The mixer has let go of the channel (halted or ended), so its stream can go.
  void end_copy(int ch) {
    log_.stopped(channels_[ch].sound);
    channels_.release(ch);
    streams_[static_cast<std::size_t>(ch)].reset();
  }

  const SoundBank& bank_;
  SdlAudioLimits limits_;
  ChannelTable channels_;
  AudioLog log_;
  std::vector<std::unique_ptr<SongStream>> streams_;  // by channel
  std::unique_ptr<SongStream> stream_ahead_;          // named ahead, not yet played
  int stream_ahead_sound_ = -1;
  Pcm stand_in_;                                      // silence the streams write over
  Mix_Chunk* stand_in_chunk_;
  std::unordered_map<int, CachedSound> cache_;  // by sound index
  std::unordered_map<int, std::future<Pcm>> ahead_;  // samples being made ahead, by sound index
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
