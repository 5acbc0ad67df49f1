#pragma once
// The whole game put together for a test, the way the game's own start-up does it but over
// the shared content: the kind table, behaviours and room codes, optionally the room files,
// a headless system, recording audio, a null or recording canvas and a save directory.
// Each test subsystem's harness builds on it and adds the helpers of its own tests; the
// mouse helpers below serve every game-level harness, the App-based ones too.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/subsystems.h"
#include "game/globals.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/kinds.h"
#include "platform/room.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/world.h"
#include "support/files.h"
#include "support/recording_canvas.h"

namespace isles::testing {

// The mouse (device 0) at a room point, converted through the view as it stands now.
void mouse_button_at(World& w, Button button, bool down, double rx, double ry);
void mouse_move_to(World& w, double rx, double ry);

struct HeadlessGameOptions {
  std::string purpose = "game";  // names the fresh save directory
  // The behaviour classes: the whole game's, or fewer for a subsystem's own tests.
  std::function<void(KindRegistry&)> behaviours = register_all_behaviours;
  bool room_codes = true;
  // Test kinds or classes, set after the behaviours and before finalising.
  std::function<void(KindRegistry&)> extra;
  // Pictures of the test's own in place of the shared ones.
  std::function<void(SpriteBank&)> pictures;
  bool room_files = false;  // the game's rooms/ directory
  bool fonts = false;       // the shared fonts; without them texts measure nothing
  bool record_drawing = false;
  OsKind os = OsKind::Windows;
  int surface_w = 889, surface_h = 500;
  std::optional<std::uint64_t> seed;  // none: the world's own start seed
  std::filesystem::path save_dir;     // empty: a fresh one, removed with the game
};

class HeadlessGame {
 public:
  explicit HeadlessGame(const HeadlessGameOptions& o);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  World& w() { return *world; }
  Globals& g() { return globals(*world); }
  std::filesystem::path ini_path() const { return save_dir / "data.ini"; }

  // Adds a room from text under `name`; returns its index.
  int add_room(const std::string& text, const std::string& name);
  // Every instance of a kind, asleep ones too.
  int count_all(int kind);
  // Sounds started since the last call, by name.
  std::vector<std::string> started_sounds();

  KindRegistry kinds;
  std::unique_ptr<SpriteBank> own_sprites;
  SpriteBank* sprites = nullptr;  // the shared pictures or `own_sprites`
  RoomLibrary rooms;
  HeadlessSystem system;
  std::unique_ptr<Canvas> canvas;
  RecordingCanvas* recorder = nullptr;  // the canvas, when it records
  std::unique_ptr<Audio> audio;
  std::filesystem::path save_dir;
  bool owns_save_dir = true;
  std::unique_ptr<World> world;

 private:
  FontBank no_fonts_;
};

}  // namespace isles::testing
