#pragma once
// The game's pictures, sounds and fonts, made once for the whole test binary: making them
// takes long, and no test changes them afterwards.
#include "platform/font.h"
#include "platform/image.h"
#include "platform/sound.h"

namespace isles::testing {

SpriteBank& shared_sprites();
SoundBank& shared_sounds();
// The installed faces; none when the system has none (texts then measure nothing).
FontBank& shared_fonts();

}  // namespace isles::testing
