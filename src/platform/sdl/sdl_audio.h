#pragma once
// The SDL_mixer backend's limits, open to tests that need them small.
#include <cstddef>
#include <memory>

#include "platform/audio.h"
#include "platform/audio_channels.h"
#include "platform/sdl/sdl_backend.h"

namespace isles {

struct SdlAudioLimits {
  int channels = kAudioChannels;
  // Synthesized samples kept for replay; past it the least recently used sounds that are
  // not playing are freed (a playing sound is never freed, so the bound may be passed
  // while many long sounds play at once).
  std::size_t cache_bytes = std::size_t{256} << 20;
};

// As make_sdl_audio(bank), with other limits.
std::unique_ptr<Audio> make_sdl_audio(const SoundBank& bank, const SdlAudioLimits& limits);

}  // namespace isles
