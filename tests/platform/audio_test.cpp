#include "platform/audio.h"

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio_channels.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sound.h"

namespace isles {
namespace {

// A sound list whose synthesizers count their calls and note the thread they ran on.
class CountingBank {
 public:
  void add(const std::string& name, double seconds) {
    bank.add({name,
              seconds,
              [this, name, seconds] {
                ++calls[name];
                thread = std::this_thread::get_id();
                return Pcm(static_cast<std::size_t>(seconds * kAudioRate) * 2, 0);
              },
              {}});
  }
  int total_calls() const {
    int n = 0;
    for (const auto& [name, count] : calls) n += count;
    return n;
  }

  SoundBank bank;
  std::map<std::string, int> calls;
  std::thread::id thread;
};

// "+name" a one-shot start, "+~name" a looped start, "-name" a stop; space-separated.
std::string describe(const std::vector<AudioEvent>& events) {
  std::string out;
  for (const AudioEvent& e : events) {
    if (!out.empty()) out += ' ';
    out += e.type == AudioEvent::Type::Start ? (e.loop ? "+~" : "+") : "-";
    out += e.name;
  }
  return out;
}

// Runs a script of steps separated by '|' the way the runner drives the backend: events
// are taken after every end of frame. Steps: "play S", "loop S", "stop S", "stopall",
// "pause", "resume", "wait N" (N frames end), "on S" / "off S" (S is / is not playing).
// S is a sound's name or "#N" for a raw index. Returns the log as "FRAME:EVENT ...", where
// FRAME is the frame in which the event happened.
std::string run_script(Audio& audio, const SoundBank& bank, const std::string& script) {
  std::string log;
  int frame = 0;
  auto collect = [&] {
    for (const AudioEvent& e : audio.take_events()) {
      log += (log.empty() ? "" : " ") + std::to_string(frame) + ":" + describe({e});
    }
  };
  auto sound_of = [&](const std::string& s) {
    if (s.starts_with("#")) return std::stoi(s.substr(1));
    int sound = bank.find(s);
    if (sound < 0) ADD_FAILURE() << "no sound \"" << s << "\" in the fixture";
    return sound;
  };
  std::istringstream steps(script);
  std::string step;
  while (std::getline(steps, step, '|')) {
    std::istringstream words(step);
    std::string op, arg;
    words >> op >> arg;
    SCOPED_TRACE("step \"" + step + "\"");
    // clang-format off
    if (op == "play" || op == "loop") audio.play(sound_of(arg), op == "loop", 0);
    else if (op == "stop") audio.stop(sound_of(arg));
    else if (op == "stopall") audio.stop_all();
    else if (op == "pause") audio.pause_all();
    else if (op == "resume") audio.resume_all();
    else if (op == "on") EXPECT_TRUE(audio.is_playing(sound_of(arg)));
    else if (op == "off") EXPECT_FALSE(audio.is_playing(sound_of(arg)));
    // clang-format on
    else if (op == "wait") {
      for (int i = std::stoi(arg); i > 0; --i, ++frame) {
        audio.end_frame();
        collect();
      }
    } else
      ADD_FAILURE() << "unknown step";
  }
  collect();
  return log;
}

struct ScriptCase {
  const char* name;
  const char* script;
  const char* log;
};

class AudioRecording : public testing::TestWithParam<ScriptCase> {
 protected:
  AudioRecording() {
    sounds.add("half", 0.5);
    sounds.add("song", 2.0);
    sounds.add("blip", 1.0 / 60);
    sounds.add("odd", 1.1);  // 66 frames; 1.1 * 60 is a hair above 66 in binary
    sounds.add("zero", 0);
  }
  CountingBank sounds;
};

TEST_P(AudioRecording, FollowsScript) {
  auto audio = make_recording_audio(sounds.bank);
  EXPECT_EQ(run_script(*audio, sounds.bank, GetParam().script), GetParam().log);
  EXPECT_EQ(sounds.total_calls(), 0) << "the recording backend must never synthesize";
}

INSTANTIATE_TEST_SUITE_P(
    AudioScripts, AudioRecording,
    testing::Values(
        ScriptCase{"OneShotLastsItsLength", "play half | wait 29 | on half | wait 1 | off half", "0:+half 29:-half"},
        ScriptCase{"LengthsRoundUpToWholeFramesAtLeastOne",
                   "play odd | play zero | play blip | on zero | wait 1 | off zero | off blip"
                   " | wait 64 | on odd | wait 1 | off odd",
                   "0:+odd 0:+zero 0:+blip 0:-zero 0:-blip 65:-odd"},
        ScriptCase{"LoopPlaysUntilStopped", "loop half | wait 600 | on half | stop half | off half",
                   "0:+~half 600:-half"},
        ScriptCase{"PauseFreezesTime",
                   "play half | wait 10 | pause | wait 100 | on half | resume | wait 19 | on half"
                   " | wait 1 | off half",
                   "0:+half 129:-half"},
        ScriptCase{"StoppedSoundEndsWhilePaused",
                   "play half | loop song | pause | stop half | off half | on song | resume"
                   " | wait 40 | on song",
                   "0:+half 0:+~song 0:-half"},
        ScriptCase{"StopEndsEveryCopyPausedOrNot",
                   "play half | wait 10 | pause | play half | stop half | off half | resume | wait 40",
                   "0:+half 10:+half 10:-half 10:-half"},
        ScriptCase{"CopiesKeepTheirOwnTime",
                   "play half | wait 10 | play half | wait 20 | on half | wait 10 | off half",
                   "0:+half 10:+half 29:-half 39:-half"},
        ScriptCase{"StopAllEndsEverythingPausedToo",
                   "play half | loop song | wait 3 | pause | stopall | off half | off song | resume"
                   " | wait 1",
                   "0:+half 0:+~song 3:-half 3:-song"},
        ScriptCase{"SoundStartedWhilePausedPlays",
                   "loop song | pause | play blip | wait 1 | off blip | on song | wait 1000 | on song",
                   "0:+~song 0:+blip 0:-blip"},
        ScriptCase{"RepeatedPauseNeedsOneResume",
                   "play half | resume | pause | pause | wait 5 | resume | wait 29 | on half | wait 1"
                   " | off half",
                   "0:+half 34:-half"},
        ScriptCase{"StoppingSilentSoundsLogsNothing",
                   "stop half | stopall | play blip | wait 1 | stop blip | stopall | wait 1", "0:+blip 0:-blip"},
        ScriptCase{"UnknownSoundsAreIgnored",
                   "play #-1 | loop #99 | off #99 | off #-1 | stop #99 | stop #-1 | wait 1", ""}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// Sets SDL's audio driver for one test and puts the old value back.
class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* driver) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~ScopedAudioDriver() {
    if (old_)
      setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

 private:
  std::optional<std::string> old_;
};

// ---- the priority rule, the same in both backends ----

struct PriorityCase {
  const char* name;
  std::function<int(int)> priority_of;  // of the looping sound on each channel, s0 first
  int stopped;                          // a sound stopped before the newcomer, or -1
  int newcomer_priority;
  const char* log;  // what the newcomer's play logs
};

using AudioFactory = std::function<std::unique_ptr<Audio>(const SoundBank&)>;

void check_priority_rule(const AudioFactory& make) {
  const PriorityCase cases[] = {
      {"equal priorities: the oldest gives way", [](int) { return 1; }, -1, 1, "-s0 +~new"},
      {"the lowest priority gives way though younger", [](int s) { return s == 7 ? 0 : 1; }, -1, 1, "-s7 +~new"},
      {"of the lowest, the oldest", [](int s) { return s == 3 || s == 9 ? 0 : 1; }, -1, 0, "-s3 +~new"},
      {"higher priorities everywhere: the newcomer is dropped", [](int) { return 2; }, -1, 1, ""},
      {"a freed channel is taken first", [](int) { return 0; }, 4, 0, "+~new"},
  };
  for (const PriorityCase& c : cases) {
    SCOPED_TRACE(c.name);
    CountingBank sounds;
    for (int s = 0; s < kAudioChannels; ++s) sounds.add("s" + std::to_string(s), 0.01);
    sounds.add("new", 0.01);
    auto audio = make(sounds.bank);
    for (int s = 0; s < kAudioChannels; ++s) audio->play(s, true, c.priority_of(s));
    if (c.stopped >= 0) audio->stop(c.stopped);
    audio->take_events();
    int newcomer = sounds.bank.find("new");
    audio->play(newcomer, true, c.newcomer_priority);
    std::string log = describe(audio->take_events());
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(audio->is_playing(newcomer), !log.empty());
  }
}

TEST(AudioChannels, RecordingBackendGivesChannelsByPriority) { check_priority_rule(make_recording_audio); }

TEST(AudioChannels, SdlBackendGivesChannelsByPriority) {
  ScopedAudioDriver dummy("dummy");
  check_priority_rule([](const SoundBank& bank) { return make_sdl_audio(bank); });
}

// ---- the SDL_mixer backend, on SDL's dummy driver ----

class AudioSdl : public testing::Test {
 protected:
  AudioSdl() {
    sounds.add("song", 2.0);
    sounds.add("a", 0.1);
    sounds.add("b", 0.1);
    sounds.add("c", 0.1);
  }
  int index(const char* name) const { return sounds.bank.find(name); }
  static constexpr std::size_t kShortSoundBytes = 4410 * 2 * 2;  // "a", "b" and "c"

  ScopedAudioDriver dummy{"dummy"};
  CountingBank sounds;
};

TEST_F(AudioSdl, PlaysPausesAndStops) {
  auto audio = make_sdl_audio(sounds.bank);
  int song = index("song");
  audio->play(song, true, 0);
  EXPECT_TRUE(audio->is_playing(song));
  EXPECT_EQ(sounds.thread, std::this_thread::get_id()) << "synthesis belongs to the caller's thread";
  audio->pause_all();
  EXPECT_TRUE(audio->is_playing(song)) << "a paused sound is still playing";
  EXPECT_EQ(Mix_Paused(-1), 1);
  audio->play(song, false, 0);
  EXPECT_EQ(Mix_Paused(-1), 1) << "a sound started while paused plays";
  EXPECT_EQ(sounds.calls["song"], 1) << "the second play uses the cached chunk";
  audio->stop(song);
  EXPECT_FALSE(audio->is_playing(song));
  audio->end_frame();
  EXPECT_EQ(describe(audio->take_events()), "+~song +song -song -song");
}

// A sound named ahead is made once, off the caller's thread, and its first play takes those
// samples; one already made is not made again.
TEST_F(AudioSdl, ASoundNamedAheadIsMadeOnceOffTheCallersThread) {
  auto audio = make_sdl_audio(sounds.bank);
  const int a = index("a"), b = index("b");
  audio->make_ahead(a, false);
  audio->make_ahead(a, false);
  audio->play(a, false, 0);
  EXPECT_EQ(sounds.calls["a"], 1);
  EXPECT_NE(sounds.thread, std::this_thread::get_id());
  audio->make_ahead(a, false);  // cached
  audio->play(a, false, 0);
  EXPECT_EQ(sounds.calls["a"], 1);
  audio->play(b, false, 0);
  audio->make_ahead(b, false);
  audio->make_ahead(-1, false);
  audio->end_frame();
  EXPECT_EQ(sounds.calls["b"], 1);
  EXPECT_EQ(describe(audio->take_events()), "+a +a +b") << "nothing heard when named ahead";
}

TEST_F(AudioSdl, CacheFreesLeastRecentlyUsedFirst) {
  auto audio = make_sdl_audio(sounds.bank, {.channels = 4, .cache_bytes = kShortSoundBytes * 5 / 2});
  for (const char* name : {"a", "b", "a", "c"}) {
    audio->play(index(name), false, 0);
    audio->stop(index(name));
  }
  audio->play(index("a"), false, 0);  // still cached: "b" was used least recently
  audio->play(index("b"), false, 0);
  EXPECT_EQ(sounds.calls["a"], 1);
  EXPECT_EQ(sounds.calls["b"], 2);
}

TEST_F(AudioSdl, CacheNeverFreesPlayingSounds) {
  auto audio = make_sdl_audio(sounds.bank, {.channels = 4, .cache_bytes = kShortSoundBytes * 3 / 2});
  audio->play(index("a"), true, 0);
  audio->play(index("b"), false, 0);
  audio->stop(index("b"));
  audio->play(index("c"), false, 0);  // frees "b", the one not playing
  audio->play(index("a"), false, 0);
  audio->play(index("b"), false, 0);
  EXPECT_EQ(sounds.calls["a"], 1);
  EXPECT_EQ(sounds.calls["b"], 2);
  EXPECT_EQ(sounds.calls["c"], 1);
}

// Songs are played as they are made: never made whole, their pieces asked for in order and
// each frame once per play, a one-shot ending by itself after its length and a loop going
// round until stopped.
class AudioSdlStream : public testing::Test {
 protected:
  static constexpr double kSeconds = 0.3;
  static constexpr std::size_t kFrames = static_cast<std::size_t>(kSeconds * kAudioRate);

  AudioSdlStream() {
    bank.add({"song", kSeconds,
              [this] {
                ++whole;
                return Pcm();
              },
              [this](std::size_t first, std::size_t count) {
                std::lock_guard lock(mutex);
                asked.push_back({first, count});
                return Pcm(std::min(count, kFrames - first) * 2, 100);
              }});
  }
  std::vector<std::pair<std::size_t, std::size_t>> pieces() {
    std::lock_guard lock(mutex);
    return asked;
  }
  // Runs frames until `done` or a few seconds have passed (the dummy driver plays in real time).
  void run_until(Audio& audio, const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      audio.end_frame();
    }
  }

  ScopedAudioDriver dummy{"dummy"};
  SoundBank bank;
  std::atomic<int> whole{0};
  std::mutex mutex;
  std::vector<std::pair<std::size_t, std::size_t>> asked;
};

// Named ahead, a song's pieces are made before it plays, and it plays as one that is not.
TEST_F(AudioSdlStream, OneShotPlaysItsPiecesInOrderAndEnds) {
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "named ahead" : "not named ahead");
    auto audio = make_sdl_audio(bank);
    int song = bank.find("song");
    asked.clear();
    if (ahead) {
      audio->make_ahead(song, false);
      run_until(*audio, [&] { return pieces().size() >= 2; });
      EXPECT_EQ(pieces().size(), 2u) << "made before its play, each piece once";
      EXPECT_FALSE(audio->is_playing(song));
    }
    audio->play(song, false, 0);
    EXPECT_TRUE(audio->is_playing(song));
    ASSERT_FALSE(pieces().empty()) << "the first piece is made before play returns";
    run_until(*audio, [&] { return !audio->is_playing(song); });
    EXPECT_FALSE(audio->is_playing(song));
    audio->end_frame();
    EXPECT_EQ(describe(audio->take_events()), "+song -song");
    EXPECT_EQ(whole.load(), 0);
    std::size_t next = 0;
    for (auto [first, count] : pieces()) {
      EXPECT_EQ(first, next);
      next += std::min(count, kFrames - first);
    }
    EXPECT_EQ(next, kFrames);
  }
}

TEST_F(AudioSdlStream, LoopGoesRoundUntilStopped) {
  auto audio = make_sdl_audio(bank);
  int song = bank.find("song");
  audio->make_ahead(song, true);
  audio->play(song, true, 0);
  auto rounds = [&] {
    int starts = 0;
    for (auto [first, count] : pieces()) starts += first == 0;
    return starts;
  };
  run_until(*audio, [&] { return rounds() >= 3; });
  EXPECT_GE(rounds(), 3);
  EXPECT_TRUE(audio->is_playing(song));
  audio->pause_all();
  EXPECT_TRUE(audio->is_playing(song)) << "a paused song is still playing";
  audio->stop(song);
  EXPECT_FALSE(audio->is_playing(song));
  audio->end_frame();
  EXPECT_EQ(describe(audio->take_events()), "+~song -song");
  EXPECT_EQ(whole.load(), 0);
}

// Without a device (or with the device taken) the game goes on with the recording backend,
// which counts frames and never synthesizes.
void expect_recording_backend(Audio& audio, CountingBank& sounds) {
  int a = sounds.bank.find("a");
  audio.play(a, false, 0);
  for (int frame = 0; frame < 6; ++frame) audio.end_frame();
  EXPECT_FALSE(audio.is_playing(a));
  EXPECT_EQ(sounds.calls["a"], 0);
}

TEST_F(AudioSdl, FallsBackWithOneLineWhenNoDeviceOpens) {
  ScopedAudioDriver missing("no_such_driver");
  testing::internal::CaptureStderr();
  auto audio = make_sdl_audio(sounds.bank);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(said.starts_with("audio: ")) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  expect_recording_backend(*audio, sounds);
}

TEST_F(AudioSdl, SecondBackendFallsBackWhileFirstHoldsTheDevice) {
  auto first = make_sdl_audio(sounds.bank);
  testing::internal::CaptureStderr();
  auto second = make_sdl_audio(sounds.bank);
  testing::internal::GetCapturedStderr();
  expect_recording_backend(*second, sounds);
  first->play(index("song"), true, 0);
  EXPECT_TRUE(first->is_playing(index("song")));
}

}  // namespace
}  // namespace isles
