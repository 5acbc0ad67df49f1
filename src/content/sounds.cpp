// The sound list: the menu, practice and challenge loops, the three effects and the forty
// level songs, each with its own tempo, key and voice. Lengths are known at once; samples
// are made only when a sound's synthesize() is called.
#include <array>

#include "content/content.h"
#include "content/synth.h"

namespace isles {

namespace {

constexpr std::array<std::string_view, 40> kLevelSongs = {
    "s_Flower_Bazooka", "s_The_Ice_Pack",  "s_Frozen_Heart", "s_My_Universe", "s_Black_Ice",       "s_Sphere",
    "s_Holy_War",       "s_Bass_Knight",   "s_Goodbye",      "s_Show_Down",   "s_Velocity",        "s_Tak_Pae_Ki",
    "s_Essence",        "s_Epilogue",      "s_House_Hill",   "s_Omniworld",   "s_Florescence",     "s_Bouncing",
    "s_Stardrive",      "s_Quasar",        "s_Promise",      "s_Silence",     "s_Halloween_Party", "s_Paradice_On_E",
    "s_BackStabber",    "s_Valkyrie",      "s_Virus_Attack", "s_Maledition",  "s_Danque",          "s_Pirates",
    "s_Rotten_Core",    "s_Hexennachy",    "s_Nine_Circles", "s_Reanimate",   "s_Dark_Dragon",     "s_Rivals",
    "s_Phantom",        "s_Grim_Grinning", "s_Dimension",    "s_Carnivores"};

constexpr std::array<std::string_view, 6> kOtherSounds = {"s_Menu", "s_Play",     "s_Muerte",
                                                          "s_GG",   "s_Practica", "Sweet_Dreams"};

constexpr auto all_names() {
  std::array<std::string_view, kOtherSounds.size() + kLevelSongs.size()> out{};
  std::size_t i = 0;
  for (auto n : kOtherSounds) out[i++] = n;
  for (auto n : kLevelSongs) out[i++] = n;
  return out;
}
constexpr auto kSoundNames = all_names();

// A level song's style follows from its place in the list: tempo, key, mode and voice all
// differ from neighbour to neighbour, and later islands drive harder.
synth::Style level_style(int i) {
  synth::Style s;
  s.seed = 1000 + static_cast<std::uint64_t>(i) * 31;
  s.bpm = 118 + (i * 7) % 58;  // 118 .. 175
  s.root = 50 + (i * 5) % 12;
  s.minor = (i % 3) != 0;
  s.lead = static_cast<synth::Lead>(i % 4);
  s.half_time = i % 7 == 3;
  s.swing = (i % 5 == 2) ? 0.2 : 0;
  s.energy = 0.9 + 0.4 * (i / 40.0);
  return s;
}

// Songs whose level is built to them: the song lasts as long as the level's run, in whole
// four-bar phrases, so the level's end comes with the song's.
struct FittedSong {
  std::string_view name;
  int phrases;
};
constexpr std::array<FittedSong, 12> kFittedSongs = {{{"s_Flower_Bazooka", 11},
                                                     {"s_The_Ice_Pack", 11},
                                                     {"s_Frozen_Heart", 10},
                                                     {"s_My_Universe", 12},
                                                     {"s_Velocity", 12},
                                                     {"s_Tak_Pae_Ki", 12},
                                                     {"s_Essence", 12},
                                                     {"s_Epilogue", 13},
                                                     {"s_Holy_War", 14},
                                                     {"s_Rivals", 11},
                                                     {"s_Sphere", 13},
                                                     {"s_Dimension", 13}}};

// Songs of rooms whose start code sets the width (island 5): there the song follows the run,
// lasting the seconds the body takes from the start to the level end at that width.
struct TimedSong {
  std::string_view name;
  double seconds;
};
constexpr std::array<TimedSong, 5> kTimedSongs = {{{"s_Promise", 27.55},
                                                   {"s_Silence", 54.9},
                                                   {"s_Halloween_Party", 57.2},
                                                   {"s_Paradice_On_E", 52.52},
                                                   {"s_BackStabber", 31.59}}};

double level_song_seconds(int i) {
  synth::Style style = level_style(i);
  for (const FittedSong& f : kFittedSongs)
    if (f.name == kLevelSongs[i]) return f.phrases * synth::phrase_length(style, 0.001);
  for (const TimedSong& t : kTimedSongs)
    if (t.name == kLevelSongs[i]) return t.seconds;
  return synth::phrase_length(style, kMinLevelSongSeconds + (i * 13) % 30);
}

SoundDef song_of_length(std::string_view name, synth::Style style, double seconds) {
  return SoundDef{std::string(name), seconds, [style, seconds] { return synth::render_song(style, seconds); },
                  [style, seconds](std::size_t first, std::size_t count) {
                    return synth::render_song_part(style, seconds, first, count);
                  }};
}

SoundDef song(std::string_view name, synth::Style style, double min_seconds) {
  return song_of_length(name, style, synth::phrase_length(style, min_seconds));
}

// The challenge track loops through every stage of a challenge; the stages are built to its
// beat, not to its length.
synth::Style challenge_style() {
  synth::Style s;
  s.seed = 37;
  s.bpm = 140;
  s.root = 56;
  s.minor = true;
  s.lead = synth::Lead::Saw;
  s.loops = true;
  s.energy = 1.1;
  return s;
}
constexpr double kChallengeTrackSeconds = 75;

}  // namespace

std::span<const std::string_view> sound_names() { return kSoundNames; }

void make_sounds(SoundBank& bank) {
  synth::Style menu;
  menu.seed = 11;
  menu.bpm = 124;
  menu.root = 57;
  menu.minor = false;
  menu.lead = synth::Lead::Pluck;
  menu.loops = true;
  bank.add(song("s_Menu", menu, 60));

  bank.add(SoundDef{"s_Play", synth::kStartSeconds, [] { return synth::render_start(); }, {}});
  bank.add(SoundDef{"s_Muerte", synth::kDeathSeconds, [] { return synth::render_death(); }, {}});
  bank.add(SoundDef{"s_GG", synth::kCompleteSeconds, [] { return synth::render_complete(); }, {}});

  synth::Style practice;
  practice.seed = 23;
  practice.bpm = 100;
  practice.root = 53;
  practice.minor = false;
  practice.lead = synth::Lead::Triangle;
  practice.half_time = true;
  practice.loops = true;
  practice.energy = 0.6;
  bank.add(song("s_Practica", practice, 60));

  bank.add(song("Sweet_Dreams", challenge_style(), kChallengeTrackSeconds));

  for (int i = 0; i < static_cast<int>(kLevelSongs.size()); ++i)
    bank.add(song_of_length(kLevelSongs[i], level_style(i), level_song_seconds(i)));
}

std::optional<SongInfo> level_song_info(std::string_view name) {
  for (int i = 0; i < static_cast<int>(kLevelSongs.size()); ++i)
    if (kLevelSongs[i] == name) return SongInfo{level_style(i).bpm, level_song_seconds(i)};
  if (name == "Sweet_Dreams") {
    synth::Style style = challenge_style();
    return SongInfo{style.bpm, synth::phrase_length(style, kChallengeTrackSeconds)};
  }
  return std::nullopt;
}

bool is_fitted_song(std::string_view name) {
  for (const FittedSong& f : kFittedSongs)
    if (f.name == name) return true;
  for (const TimedSong& t : kTimedSongs)
    if (t.name == name) return true;
  return false;
}

}  // namespace isles
