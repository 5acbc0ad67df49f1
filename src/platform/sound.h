#pragma once
// The game's sound list: every sound by name and index, with its length known up front and
// its samples made on demand by the content code (so nothing big is held until played).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace isles {

inline constexpr int kAudioRate = 44100;

// Interleaved stereo 16-bit PCM at kAudioRate.
using Pcm = std::vector<std::int16_t>;

struct SoundDef {
  std::string name;
  double seconds = 0;               // length of one play
  std::function<Pcm()> synthesize;  // makes the samples; may take a while for songs
  // For long sounds: makes frames [first, first + count) of one play (fewer at its end),
  // the same samples as synthesize(), so they can be played while they are made.
  std::function<Pcm(std::size_t first, std::size_t count)> stream;
};

class SoundBank {
 public:
  int add(SoundDef def);                  // adds or replaces; returns the index in the sound list
  int find(std::string_view name) const;  // -1 when there is none
  const SoundDef* get(int index) const;
  int size() const { return static_cast<int>(sounds_.size()); }

 private:
  std::vector<SoundDef> sounds_;
  std::unordered_map<std::string, int> by_name_;
};

}  // namespace isles
