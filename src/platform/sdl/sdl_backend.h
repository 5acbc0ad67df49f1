#pragma once
// The SDL backend as the rest of the program sees it. No SDL type crosses this header, so
// code outside src/platform/sdl/ builds without SDL's headers (the build gives them to
// nothing else).
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/frame_loop.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/system.h"

namespace isles {

class SoundBank;

// The game's window: its canvas, the system services tied to it and the event pump.
class GameWindow {
 public:
  virtual ~GameWindow() = default;
  virtual Canvas& canvas() = 0;
  virtual System& system() = 0;
  // Moves every pending event into the input state (edges accumulate until the frame
  // calls InputState::end_frame).
  virtual void pump(InputState& input) = 0;
  // Makes the textures of these frames (sprite, frame) of `bank` (the bank uploaded to the
  // canvas) a few at a time in the coming pumps, in the spare time of those frames, so that
  // a room about to start finds them made. The pictures drawn are the same either way.
  virtual void make_ahead(const SpriteBank& bank, const std::vector<std::pair<int, int>>& frames) = 0;
  // The same for lines of text (font, line) that are about to be drawn, after the frames.
  virtual void make_text_ahead(const std::vector<std::pair<int, std::string>>& lines) = 0;
};

// A resizable window of w × h with a renderer; null (with a message) when there is no
// display or no renderer can be made.
std::unique_ptr<GameWindow> open_game_window(const std::string& title, int w, int h, const FontBank& fonts,
                                             std::string* error);

// Draws into a w × h surface of its own (screenshots without a display); null when SDL
// cannot make one.
std::unique_ptr<Canvas> make_offscreen_canvas(int w, int h, const FontBank& fonts);

// SDL_mixer output; falls back to the recording backend when no audio device opens.
std::unique_ptr<Audio> make_sdl_audio(const SoundBank& bank);

// Opens TrueType/OpenType faces through SDL_ttf: the opener for every bank that measures
// or draws text, headless ones too, so widths never depend on the backend.
std::unique_ptr<FontFace> open_ttf_face(const std::string& path, int pixel_size, std::string* error);

// The directory the running program lives in; empty when the system cannot tell.
std::filesystem::path program_dir();
// The user's save area of this game (made when missing); empty when there is none.
std::filesystem::path user_save_dir(const std::string& organisation, const std::string& game);

// The system's high-resolution monotonic clock and its sleep.
Clock& system_clock();

}  // namespace isles
