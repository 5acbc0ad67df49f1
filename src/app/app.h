#pragma once
// Puts the game together: content, kinds, rooms, backends and the world. The game and the
// headless runner both start here and differ only in the backends they ask for.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/kinds.h"
#include "platform/room.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/world.h"

namespace isles {

class GameWindow;

struct AppOptions {
  bool headless = true;
  bool offscreen_pixels = false;  // headless with a software surface (screenshots)
  int surface_w = 1280, surface_h = 720;
  OsKind os = OsKind::Windows;
  std::uint64_t seed = 0;
  bool seeded = false;
  std::filesystem::path save_dir;   // empty: the system's save area for the game
  std::filesystem::path rooms_dir;  // empty: the installed rooms
  bool make_content = true;         // pictures, sounds and fonts (tests may skip them)
  // Where the pictures are kept between launches (default_picture_cache_dir() for the game);
  // empty: they are made at every start, as the runner and the tests do.
  std::filesystem::path picture_cache_dir;
  // Extra kinds (tools and tests) registered after the game's own.
  std::function<void(KindRegistry&, SpriteBank&)> extra_kinds;
};

class App {
 public:
  // Builds everything; returns null with a message when the game cannot run at all.
  static std::unique_ptr<App> create(const AppOptions& options, std::string* error);
  ~App();

  World& world() { return *world_; }
  KindRegistry& kinds() { return kinds_; }
  SpriteBank& sprites() { return sprites_; }
  SoundBank& sounds() { return sounds_; }
  FontBank& fonts() { return fonts_; }
  RoomLibrary& rooms() { return rooms_; }
  System& system() { return *system_; }
  Audio& audio() { return *audio_; }
  Canvas& canvas() { return *canvas_; }
  const std::filesystem::path& save_dir() const { return save_dir_; }
  // The game window (null headless): pumps events into the world's input, and has the
  // pictures of a room named ahead (platform/room_ahead.h) made in the spare time of frames.
  bool pump_events();

 private:
  App();

  KindRegistry kinds_;
  SpriteBank sprites_;
  SoundBank sounds_;
  FontBank fonts_;
  RoomLibrary rooms_;
  std::unique_ptr<GameWindow> window_;
  std::unique_ptr<System> owned_system_;
  System* system_ = nullptr;
  std::unique_ptr<Canvas> owned_canvas_;
  Canvas* canvas_ = nullptr;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<World> world_;
  std::filesystem::path save_dir_;
  int room_ahead_ = -1;  // named ahead, its pictures not yet handed to the window
};

// The frames (sprite, frame) a room shows when it starts: of its visible backgrounds' and its
// placed instances' visible kinds' sprites, in that order, each sprite once; all the frames of
// a sprite of up to eight, the first of a longer one.
std::vector<std::pair<int, int>> room_frames(const RoomDef& room, const KindRegistry& kinds,
                                             const SpriteBank& sprites);

// The game's kinds from the kind table; a kind whose picture no rule names takes the picture
// made under its own name, if any.
void register_kind_table(KindRegistry& kinds, const SpriteBank& sprites);

// The user's cache folder for the game's pictures; empty when the system names none.
std::filesystem::path default_picture_cache_dir();

// Where rooms/ lives: next to the installed program, else in the source tree.
std::filesystem::path default_rooms_dir();

}  // namespace isles
