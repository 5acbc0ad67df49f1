#pragma once
// A small sequencer and synthesizer: songs are described by a style (tempo, key, mode, seed,
// sound choices) and rendered on demand into 44.1 kHz stereo PCM. Everything is computed from
// the style with our own random generator, so a song is the same on every machine.
#include <cstdint>
#include <string>

#include "platform/sound.h"

namespace isles::synth {

enum class Lead { Square, Saw, Triangle, Pluck };

struct Style {
  std::uint64_t seed = 1;
  double bpm = 128;
  int root = 57;  // MIDI note of the key's root (57 = A3)
  bool minor = true;
  Lead lead = Lead::Square;
  bool half_time = false;  // kick on 1 and 3 only
  double swing = 0;        // 0..0.3 of a sixteenth
  bool loops = false;      // tails wrap to the start so the loop is seamless
  double energy = 1;       // 0.5 calm .. 1.3 driving
};

// Seconds of a song of at least `min_seconds`, rounded up to whole four-bar phrases.
double phrase_length(const Style& s, double min_seconds);

// The song's samples: `seconds` long, interleaved stereo.
Pcm render_song(const Style& s, double seconds);
// Frames [first, first + count) of the same samples (cut at the song's end), so a song can
// be played as it is made; the pieces join into the whole render exactly.
Pcm render_song_part(const Style& s, double seconds, std::size_t first, std::size_t count);
// Frames in a song of `seconds`.
std::size_t song_frames(double seconds);

// Short effects.
Pcm render_death();     // a crunch and a falling tone
Pcm render_complete();  // a bright rising fanfare
Pcm render_start();     // a whoosh into a chord
inline constexpr double kDeathSeconds = 0.9;
inline constexpr double kCompleteSeconds = 3.0;
inline constexpr double kStartSeconds = 1.4;

}  // namespace isles::synth
