#pragma once
// The whole game for start-up and menu tests: the real kinds, behaviours, room codes and
// room files, pictures and fonts made once for the test binary, a headless system, a canvas
// that records what is drawn, and a fresh save directory per game.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/subsystems.h"
#include "content/content.h"
#include "level_objects/kind_table.h"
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
#include "startup/globals.h"

namespace isles::startup_test {

namespace fs = std::filesystem;

struct TextCall {
  std::string text;
  double x, y;
  TextStyle style;
};
struct SpriteCall {
  std::string sprite;
  int frame;
  double x, y, xscale, yscale;
  Colour tint;
  double alpha;
};

// Keeps the text and sprites of the last frame drawn; draws no pixels.
class RecordingCanvas final : public Canvas {
 public:
  bool draws() const override { return true; }
  void upload(SpriteBank&) override {}
  void begin_frame(const FrameSetup&) override {
    texts.clear();
    sprites.clear();
  }
  void set_space(Space) override {}
  void sprite(const Sprite& s, int frame, double x, double y, double xs, double ys, double, Colour tint,
              double alpha) override {
    sprites.push_back({s.name, frame, x, y, xs, ys, tint, alpha});
  }
  void sprite_stretched(const Sprite&, int, double, double, double, double, Colour, double) override {}
  void sprite_tiled(const Sprite&, int, double, double, double, double, Colour, double) override {}
  void rect(double, double, double, double, Colour, double, bool) override {}
  void round_rect(double, double, double, double, double, Colour, double, bool) override {}
  void line(double, double, double, double, double, Colour, double) override {}
  void circle(double, double, double, Colour, double, bool) override {}
  void text(double x, double y, std::string_view t, const TextStyle& style) override {
    texts.push_back({std::string(t), x, y, style});
  }
  void end_frame() override {}
  bool save_png(const std::string&) override { return false; }
  std::vector<TextCall> texts;
  std::vector<SpriteCall> sprites;
};

inline SpriteBank& shared_sprites() {
  static SpriteBank* bank = [] {
    auto* b = new SpriteBank;
    make_sprites(*b);
    return b;
  }();
  return *bank;
}

inline SoundBank& shared_sounds() {
  static SoundBank* bank = [] {
    auto* b = new SoundBank;
    make_sounds(*b);
    return b;
  }();
  return *bank;
}

inline FontBank& shared_fonts() {
  static FontBank* bank = [] {
    auto* b = new FontBank;
    std::string error;
    load_fonts(*b, &error);
    return b;
  }();
  return *bank;
}

// A new, empty directory under the system's temporary directory.
inline fs::path fresh_dir(const std::string& name) {
  static int counter = 0;
  fs::path d = fs::temp_directory_path() /
               ("isles-startup-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

inline std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

struct GameOptions {
  OsKind os = OsKind::Windows;
  fs::path save_dir;  // empty: a fresh one, removed with the game
  std::uint64_t seed = 7;
};
inline GameOptions on(OsKind os, fs::path save_dir = {}) { return GameOptions{os, std::move(save_dir), 7}; }
inline GameOptions in_dir(fs::path save_dir) { return GameOptions{OsKind::Windows, std::move(save_dir), 7}; }
inline GameOptions seeded(std::uint64_t seed, fs::path save_dir = {}) {
  return GameOptions{OsKind::Windows, std::move(save_dir), seed};
}

class Game {
 public:
  explicit Game(GameOptions o = {}) {
    for (const KindRow& row : kind_table())
      kinds.define(row.number, std::string(row.name), row.parent, std::string(row.sprite), row.depth, row.solid,
                   row.visible);
    register_all_behaviours(kinds);
    kinds.finalize(shared_sprites());
    std::string error;
    EXPECT_TRUE(rooms.open(fs::path(ISLES_SOURCE_DIR) / "rooms", &error)) << error;
    auto rec = std::make_unique<RecordingCanvas>();
    recorder = rec.get();
    canvas = std::move(rec);
    audio = make_recording_audio(shared_sounds());
    system.set_os(o.os);
    owns_save_dir = o.save_dir.empty();
    save_dir = owns_save_dir ? fresh_dir("save") : o.save_dir;
    Services s;
    s.kinds = &kinds;
    s.sprites = &shared_sprites();
    s.sounds = &shared_sounds();
    s.fonts = &shared_fonts();
    s.audio = audio.get();
    s.system = &system;
    s.canvas = canvas.get();
    s.rooms = &rooms;
    s.save_dir = save_dir;
    world = std::make_unique<World>(s);
    world->set_shared(std::make_unique<Globals>());
    register_all_room_codes(*world);
    world->random().seed_with(o.seed);
  }
  ~Game() {
    world.reset();
    std::error_code ec;
    if (owns_save_dir) fs::remove_all(save_dir, ec);
  }

  World& w() { return *world; }
  Globals& g() { return globals(*world); }
  fs::path ini_path() const { return save_dir / "data.ini"; }
  std::string room() { return world->room_name(); }

  void start(const std::string& room_name = "rm_valores") {
    int index = rooms.index_of(room_name);
    ASSERT_GE(index, 0) << room_name;
    world->start(index);
  }
  void run(int frames = 1) {
    for (int i = 0; i < frames && !world->ended(); ++i) world->run_frame();
  }
  // Runs until the room changes (at most `limit` frames); returns the frames run.
  int run_until_room_changes(int limit) {
    std::string before = room();
    for (int i = 1; i <= limit; ++i) {
      world->run_frame();
      if (room() != before) return i;
    }
    return -1;
  }
  // From a fresh start to the main menu with its fade-in done, ready for input.
  void start_at_menu() {
    start();
    run(117 + 20);
    ASSERT_EQ(room(), "rm_menu_principal");
  }

  // The mouse at a room point (the left button, device 0), converted through the view.
  void pointer_down(double rx, double ry) {
    double wx, wy;
    world->room_to_window(rx, ry, wx, wy);
    world->input().button_down(0, Button::Left, wx, wy);
  }
  void pointer_up(double rx, double ry) {
    double wx, wy;
    world->room_to_window(rx, ry, wx, wy);
    world->input().button_up(0, Button::Left, wx, wy);
  }
  void pointer_move(double rx, double ry) {
    double wx, wy;
    world->room_to_window(rx, ry, wx, wy);
    world->input().move(0, wx, wy);
  }
  // Press in one frame, release in the next, over a room point; returns after the release frame.
  void click(double rx, double ry) {
    pointer_down(rx, ry);
    run();
    pointer_up(rx, ry);
    run();
  }
  // Presses and releases a key over two frames; returns after the release frame.
  void tap_key(int key) {
    world->input().press_key(key);
    run();
    world->input().release_key(key);
    run();
  }

  Instance* first(int kind) { return world->first(kind); }
  Instance* find_by(int kind, const char* field, double value) {
    for (Instance* i : world->all_of(kind)) {
      struct Reader final : FieldVisitor {
        std::string_view want;
        double got = -1e300;
        void field(std::string_view n, double& v) override { if (n == want) got = v; }
        void field(std::string_view n, int& v) override { if (n == want) got = v; }
        void field(std::string_view n, bool& v) override { if (n == want) got = v; }
        void field(std::string_view, std::string&) override {}
      } r;
      r.want = field;
      i->fields(r);
      if (r.got == value) return i;
    }
    return nullptr;
  }

  // Sounds started since the last call, by name.
  std::vector<std::string> started_sounds() {
    std::vector<std::string> out;
    for (const AudioEvent& e : audio->take_events())
      if (e.type == AudioEvent::Type::Start) out.push_back(e.name);
    return out;
  }

  KindRegistry kinds;
  RoomLibrary rooms;
  HeadlessSystem system;
  std::unique_ptr<Canvas> canvas;
  RecordingCanvas* recorder = nullptr;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<World> world;
  fs::path save_dir;
  bool owns_save_dir = true;
};

}  // namespace isles::startup_test
