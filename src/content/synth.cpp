/*
 * Turns a Style into sound: each instrument function computes one note frame by frame and adds it
 * into a Mix, which sums the notes and finally squashes them into 16-bit stereo. A song draws its
 * chords, motifs, bass rhythm and drum noise from one Rng in a fixed order. Rendering a piece
 * therefore goes through all bars again, and drums outside the piece skip their random draws so
 * that later ones stay the same. The short effects use the same Mix with fixed numbers.
 */
#include "content/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace isles::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kRate = kAudioRate;

// splitmix64: small, fast and the same everywhere.
struct Rng {
  std::uint64_t s;
  std::uint64_t next() {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double real() { return (next() >> 11) * (1.0 / 9007199254740992.0); }
  // As if next() had been called n times: the state only counts up.
  void skip(std::size_t n) { s += 0x9E3779B97F4A7C15ull * n; }
  // Gives 0 to n - 1; n must be above zero, since a modulo by zero is undefined.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A stereo float mix that notes are added into; loops wrap their tails to the start. It
// keeps only the frames [from, to) of the sound, so a song can be made a piece at a time:
// every note adds into each frame in the same order as in a whole render, so the pieces
// are the whole render's samples exactly.
class Mix {
 public:
  Mix(std::size_t frames, bool wrap) : Mix(frames, wrap, 0, frames) {}
  // from must not exceed to: the sizes are unsigned, so the difference would wrap to a huge
  // allocation. render_song_part clamps both ends first.
  Mix(std::size_t frames, bool wrap, std::size_t from, std::size_t to)
      : frames_(frames), from_(from), to_(to), l_(to - from, 0.f), r_(to - from, 0.f), wrap_(wrap) {}
  // i counts frames of the whole sound, not of the kept piece. With 1000 frames, frame 1005 lands
  // on 5 when wrapping and is dropped otherwise.
  void add(std::size_t i, float v, float pan) {  // pan -1 left .. +1 right
    if (i >= frames_) {
      if (!wrap_ || frames_ == 0) return;
      i %= frames_;
    }
    // Tested after the wrap, so a tail folded past the end reaches the piece that holds the song's
    // start.
    if (i < from_ || i >= to_) return;
    l_[i - from_] += v * (1 - pan) * 0.5f * 1.41f;
    r_[i - from_] += v * (1 + pan) * 0.5f * 1.41f;
  }
  // True when none of the frames [i, end) of a note lands in the kept frames.
  bool misses(std::size_t i, std::size_t end) const {
    auto meets = [&](std::size_t lo, std::size_t hi) { return std::max(i, lo) < std::min(end, hi); };
    if (meets(from_, std::min(to_, frames_))) return false;
    // A wrapped frame frames_ + k sounds at k, so the piece is also looked for one song length
    // later. With 1000 frames and the piece [0, 100), a note over [950, 1050) misses it directly
    // but meets [1000, 1100).
    return !(wrap_ && meets(frames_ + from_, frames_ + to_));
  }
  Pcm finish(float gain) const {
    Pcm out(l_.size() * 2);
    for (std::size_t i = 0; i < l_.size(); ++i) {
      // tanh keeps the sum within -1 to 1 however many notes pile up, so the result stays within
      // 30000 and fits 16 bits.
      out[2 * i] = static_cast<std::int16_t>(std::tanh(l_[i] * gain) * 30000);
      out[2 * i + 1] = static_cast<std::int16_t>(std::tanh(r_[i] * gain) * 30000);
    }
    return out;
  }

 private:
  std::size_t frames_, from_, to_;
  std::vector<float> l_, r_;
  bool wrap_;
};

double wave(Lead kind, double phase) {
  double p = phase - std::floor(phase);
  switch (kind) {
    case Lead::Square: return p < 0.5 ? 0.7 : -0.7;
    case Lead::Saw: return 2 * p - 1;
    case Lead::Triangle: return 4 * std::abs(p - 0.5) - 1;
    case Lead::Pluck: return std::sin(kTwoPi * p) + 0.3 * std::sin(2 * kTwoPi * p);
  }
  return 0;
}

// --- instruments: each renders one hit or note into the mix from a start frame.

void kick(Mix& m, std::size_t at, float vol) {
  std::size_t n = static_cast<std::size_t>(0.32 * kRate);
  double phase = 0;
  // The check covers the rest of the note, so frames before the piece are still computed: their
  // phase decides the waveform later on. The loop ends once nothing more can be heard in the
  // piece.
  for (std::size_t i = 0; i < n && !m.misses(at + i, at + n); ++i) {
    double t = i / kRate;
    double f = 48 + 110 * std::exp(-t * 35);
    // The pitch falls from 158 Hz towards 48 Hz, so phase is summed frame by frame; multiplying
    // the current f by t would bend the pitch wrongly.
    phase += f / kRate;
    float v = static_cast<float>(std::sin(kTwoPi * phase) * std::exp(-t * 9) * vol);
    m.add(at + i, v, 0);
  }
}

void snare(Mix& m, std::size_t at, float vol, Rng& rng) {
  std::size_t n = static_cast<std::size_t>(0.2 * kRate);
  double lp = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Skipping the remaining n - i draws leaves rng where a full render would, so the following
    // drums get the same noise. At 44.1 kHz a whole snare outside the piece skips 8820.
    if (m.misses(at + i, at + n)) return rng.skip(n - i);  // one draw per frame
    double t = i / kRate;
    double noise = rng.real() * 2 - 1;
    lp += (noise - lp) * 0.5;
    double tone = std::sin(kTwoPi * 185 * t) * std::exp(-t * 30);
    float v = static_cast<float>((lp * 0.8 * std::exp(-t * 18) + tone * 0.5) * vol);
    m.add(at + i, v, 0.05f);
  }
}

void hat(Mix& m, std::size_t at, float vol, bool open, Rng& rng) {
  std::size_t n = static_cast<std::size_t>((open ? 0.16 : 0.05) * kRate);
  double prev = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (m.misses(at + i, at + n)) return rng.skip(n - i);  // one draw per frame
    double t = i / kRate;
    double noise = rng.real() * 2 - 1;
    double hp = noise - prev;  // a first difference keeps the hiss bright
    prev = noise;
    float v = static_cast<float>(hp * 0.24 * std::exp(-t * (open ? 22 : 70)) * vol);
    m.add(at + i, v, 0.3f);
  }
}

void bass(Mix& m, std::size_t at, double seconds, double note, float vol) {
  std::size_t n = static_cast<std::size_t>(seconds * kRate);
  double f = midi_hz(note), phase = 0, lp = 0;
  for (std::size_t i = 0; i < n && !m.misses(at + i, at + n); ++i) {
    double t = i / kRate;
    phase += f / kRate;
    double p = phase - std::floor(phase);
    double raw = (2 * p - 1) * 0.6 + std::sin(kTwoPi * phase) * 0.6;
    // The filter starts open at 0.30 and closes towards 0.05, which gives each note a bright
    // attack. The factor applies per frame, so its sound depends on kRate.
    double cutoff = 0.05 + 0.25 * std::exp(-t * 12);
    lp += (raw - lp) * cutoff;
    // Ramps up over 2.5 ms and down over the last 17 ms, since a note cut off at full level would
    // click.
    double env = std::min(1.0, t * 400) * std::min(1.0, (seconds - t) * 60);
    m.add(at + i, static_cast<float>(lp * env * vol), 0);
  }
}

void pad(Mix& m, std::size_t at, double seconds, const std::array<double, 3>& notes, float vol) {
  std::size_t n = static_cast<std::size_t>(seconds * kRate);
  std::array<double, 6> phase{};
  std::array<double, 6> freq{};
  for (int k = 0; k < 3; ++k) {
    // Each chord note gets two saws, detuned by 0.3 percent either way; even indexes go to the
    // left filter and odd ones to the right, which spreads the pad in stereo.
    freq[2 * k] = midi_hz(notes[k]) * 1.003;
    freq[2 * k + 1] = midi_hz(notes[k]) * 0.997;
  }
  double lp_l = 0, lp_r = 0;
  for (std::size_t i = 0; i < n && !m.misses(at + i, at + n); ++i) {
    double t = i / kRate;
    double l = 0, r = 0;
    for (int k = 0; k < 6; ++k) {
      phase[k] += freq[k] / kRate;
      double p = phase[k] - std::floor(phase[k]);
      (k % 2 ? r : l) += 2 * p - 1;
    }
    lp_l += (l - lp_l) * 0.06;
    lp_r += (r - lp_r) * 0.06;
    double env = std::min(1.0, t * 6) * std::min(1.0, (seconds - t) * 8);
    m.add(at + i, static_cast<float>(lp_l * env * vol * 0.2), -0.6f);
    m.add(at + i, static_cast<float>(lp_r * env * vol * 0.2), 0.6f);
  }
}

void lead(Mix& m, std::size_t at, double seconds, double note, Lead kind, float vol, float pan) {
  // The sound runs on past seconds: a pluck keeps decaying for 0.25 s, the other kinds fade to
  // zero in 0.06 s.
  double tail = kind == Lead::Pluck ? 0.25 : 0.06;
  std::size_t n = static_cast<std::size_t>((seconds + tail) * kRate);
  double f = midi_hz(note), phase = 0, lp = 0;
  for (std::size_t i = 0; i < n && !m.misses(at + i, at + n); ++i) {
    double t = i / kRate;
    phase += f * (1 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t * 4)) / kRate;
    double raw = wave(kind, phase);
    lp += (raw - lp) * 0.35;
    double env;
    if (kind == Lead::Pluck)
      env = std::min(1.0, t * 300) * std::exp(-t * 7);
    else
      env = std::min(1.0, t * 200) * (t < seconds ? 1.0 : std::max(0.0, 1 - (t - seconds) / tail));
    m.add(at + i, static_cast<float>(lp * env * vol), pan);
  }
}

// --- harmony.

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

int scale_note(const Style& s, int degree) {
  const auto& sc = s.minor ? kMinor : kMajor;
  // Rounds down for negative degrees too, so d stays within 0 to 6. Degree -1 gives oct -1 and d
  // 6; plain division would give oct 0 and a negative index.
  int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  int d = degree - oct * 7;
  return s.root + oct * 12 + sc[d];
}

// Common progressions, as scale degrees of the chord roots.
constexpr std::array<std::array<int, 4>, 6> kProgressions = {{
    // clang-format off
    {0, 5, 3, 4}, {0, 3, 4, 3}, {0, 4, 5, 3}, {5, 3, 0, 4}, {0, 6, 5, 4}, {0, 2, 3, 4},
    // clang-format on
}};

}  // namespace

double phrase_length(const Style& s, double min_seconds) {
  double phrase = 16 * 60.0 / s.bpm;  // four bars of four beats
  // At 128 bpm a phrase is 7.5 s, so a request for 20 s returns 22.5.
  return std::ceil(min_seconds / phrase) * phrase;
}

std::size_t song_frames(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

Pcm render_song(const Style& s, double seconds) { return render_song_part(s, seconds, 0, song_frames(seconds)); }

Pcm render_song_part(const Style& s, double seconds, std::size_t first, std::size_t count) {
  // Each call starts from the seed again, because a piece can only reach the right generator state
  // by repeating the same draws in the same order.
  Rng rng{s.seed * 7919 + 17};
  std::size_t frames = song_frames(seconds);
  first = std::min(first, frames);
  // Limiting count to the frames left before adding keeps first + count from overflowing; a start
  // at or past the end gives empty samples.
  Mix mix(frames, s.loops, first, first + std::min(count, frames - first));
  double beat = 60.0 / s.bpm, sixteenth = beat / 4;
  int bars = static_cast<int>(std::ceil(seconds / (4 * beat)));
  const auto& prog = kProgressions[rng.below(static_cast<int>(kProgressions.size()))];
  // Two melodic motifs (sixteenth steps: degree or rest), varied each phrase.
  std::array<std::array<int, 16>, 2> motif{};
  // A rest takes one draw and a note two, so energy shifts the random sequence after it. At energy
  // 1 about 62 percent of the steps are notes, on degrees 0 to 7.
  for (auto& mo : motif)
    for (int i = 0; i < 16; ++i) mo[i] = rng.real() < 0.62 * s.energy ? rng.below(8) : -1;
  std::array<int, 8> bass_rhythm{};
  for (int i = 0; i < 8; ++i) bass_rhythm[i] = (i % 2 == 0) || rng.real() < 0.4 ? 1 : 0;
  auto frame_at = [&](double t) { return static_cast<std::size_t>(std::max(0.0, t) * kRate); };

  for (int bar = 0; bar < bars; ++bar) {
    double t0 = bar * 4 * beat;
    int section = (bar / 8) % 4;  // 0 intro-ish, 1 and 2 full, 3 break
    bool intro = bar < 4;
    int chord_degree = prog[bar % 4];
    int chord_root = scale_note(s, chord_degree);
    // Every other scale degree forms the triad; in minor, degree 5 gives 8, 12 and 15 semitones
    // above s.root.
    std::array<double, 3> chord = {static_cast<double>(scale_note(s, chord_degree)),
                                   static_cast<double>(scale_note(s, chord_degree + 2)),
                                   static_cast<double>(scale_note(s, chord_degree + 4))};
    pad(mix, frame_at(t0), 4 * beat, chord, section == 3 ? 0.5f : 0.32f);
    // Drums: a steady beat in every bar (the break keeps kick and hats).
    for (int b = 0; b < 4; ++b) {
      double tb = t0 + b * beat;
      if (!s.half_time || b % 2 == 0) kick(mix, frame_at(tb), 0.95f);
      // This choice depends on the style and the bar, never on the piece, or the draws would
      // differ between pieces.
      if (!intro && section != 3 && (b == 1 || b == 3)) snare(mix, frame_at(tb), 0.55f, rng);
      for (int h = 0; h < 2; ++h) {
        double th = tb + h * beat / 2 + (h ? s.swing * sixteenth : 0);
        hat(mix, frame_at(th), h ? 0.7f : 0.45f, h == 1 && b == 3 && bar % 2 == 1, rng);
      }
      if (s.energy > 1 && !intro)
        for (int h = 0; h < 4; h += 2) hat(mix, frame_at(tb + (h + 1) * sixteenth), 0.25f, false, rng);
    }
    // Bass on eighths, the root with an octave hop.
    if (!intro || bar >= 2)
      for (int e = 0; e < 8; ++e)
        if (bass_rhythm[e]) {
          double note = chord_root - 24 + (e % 4 == 3 ? 12 : 0);
          bass(mix, frame_at(t0 + e * beat / 2), beat / 2 * 0.9, note, 0.5f);
        }
    // Lead: the motif over the chord, silent in the intro, quieter in the break.
    if (!intro) {
      const auto& mo = motif[(bar / 2) % 2];
      int shift = (bar / 16) % 2 ? 2 : 0;
      for (int i = 0; i < 16; ++i) {
        if (mo[i] < 0) continue;
        double ts = t0 + i * sixteenth + (i % 2 ? s.swing * sixteenth : 0);
        // A note holds through up to two following rests but never past the bar: one followed by
        // three rests gets len 3.
        int len = 1;
        while (i + len < 16 && mo[i + len] < 0 && len < 3) ++len;
        double note = scale_note(s, chord_degree + mo[i] + shift) + 12;
        float vol = section == 3 ? 0.12f : 0.2f;
        lead(mix, frame_at(ts), len * sixteenth * 0.9, note, s.lead, vol, (i % 4 - 1.5f) * 0.15f);
      }
    }
  }
  return mix.finish(0.55f);
}

Pcm render_death() {
  std::size_t n = static_cast<std::size_t>(kDeathSeconds * kRate);
  Mix m(n, false);
  Rng rng{99};
  double phase = 0, lp = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = i / kRate;
    double noise = rng.real() * 2 - 1;
    // The factor shrinks from 0.52 towards 0.02, so the noise grows duller while it fades.
    lp += (noise - lp) * (0.5 * std::exp(-t * 3) + 0.02);
    phase += (320 * std::exp(-t * 4) + 40) / kRate;
    double v = lp * std::exp(-t * 5) * 0.9 + wave(Lead::Square, phase) * std::exp(-t * 4) * 0.35;
    m.add(i, static_cast<float>(v), 0);
  }
  return m.finish(1.f);
}

Pcm render_complete() {
  std::size_t n = static_cast<std::size_t>(kCompleteSeconds * kRate);
  Mix m(n, false);
  Style s;
  s.root = 60;
  s.minor = false;
  const int steps[] = {0, 2, 4, 7, 9, 11, 14};
  for (int i = 0; i < 7; ++i)
    lead(m, static_cast<std::size_t>(i * 0.11 * kRate), 0.12, scale_note(s, steps[i]), Lead::Square, 0.25f,
         (i - 3) * 0.1f);
  std::array<double, 3> chord = {72, 76, 79};
  // 0.77 s is the next step after the seven notes, 7 * 0.11, so chord, top note and kick land
  // together. The pad ends at 2.87 s, within the 3 s of the buffer.
  pad(m, static_cast<std::size_t>(0.77 * kRate), 2.1, chord, 1.2f);
  lead(m, static_cast<std::size_t>(0.77 * kRate), 1.6, 84, Lead::Triangle, 0.3f, 0);
  kick(m, static_cast<std::size_t>(0.77 * kRate), 0.9f);
  return m.finish(0.8f);
}

Pcm render_start() {
  std::size_t n = static_cast<std::size_t>(kStartSeconds * kRate);
  Mix m(n, false);
  Rng rng{7};
  double lp = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(0.6 * kRate); ++i) {
    double t = i / kRate;
    double noise = rng.real() * 2 - 1;
    lp += (noise - lp) * (0.02 + t * 0.5);
    m.add(i, static_cast<float>(lp * t * 1.4), static_cast<float>(std::sin(t * 10) * 0.5));
  }
  std::array<double, 3> chord = {64, 68, 71};
  // Enters 0.05 s before the noise stops, so the chord covers its abrupt end, and finishes at 1.35
  // of 1.4 s.
  pad(m, static_cast<std::size_t>(0.55 * kRate), 0.8, chord, 1.4f);
  lead(m, static_cast<std::size_t>(0.55 * kRate), 0.5, 76, Lead::Pluck, 0.4f, 0);
  kick(m, static_cast<std::size_t>(0.55 * kRate), 1.f);
  return m.finish(0.9f);
}

}  // namespace isles::synth
