#pragma once
// A headless game for the tests of a level's run from start to end: the real kinds, pictures,
// sounds and rooms, a temporary save directory, and helpers to enter a room with a level
// identity, press keys and buttons, play an input script and read "data.ini". Pictures and
// sounds are made once for the whole test binary.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/subsystems.h"
#include "content/content.h"
#include "level_objects/kind_table.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/headless/input_script.h"
#include "platform/image.h"
#include "platform/ini.h"
#include "platform/input.h"
#include "platform/kinds.h"
#include "platform/room.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/world.h"
#include "startup/globals.h"

namespace isles::level_play_test {

namespace fs = std::filesystem;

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

struct Drawn {
  std::string sprite;
  int frame;
  double x, y, xscale, yscale, angle;
  Colour tint;
  bool overlay;
};

// Keeps the sprites of the last frame drawn; draws no pixels.
class RecordingCanvas final : public Canvas {
 public:
  bool draws() const override { return true; }
  void upload(SpriteBank&) override {}
  void begin_frame(const FrameSetup&) override { drawn.clear(); }
  void set_space(Space s) override { overlay_ = s == Space::Overlay; }
  void sprite(const Sprite& s, int frame, double x, double y, double xs, double ys, double angle, Colour tint,
              double) override {
    drawn.push_back({s.name, frame, x, y, xs, ys, angle, tint, overlay_});
  }
  void sprite_stretched(const Sprite&, int, double, double, double, double, Colour, double) override {}
  void sprite_tiled(const Sprite&, int, double, double, double, double, Colour, double) override {}
  void rect(double, double, double, double, Colour, double, bool) override {}
  void round_rect(double, double, double, double, double, Colour, double, bool) override {}
  void line(double, double, double, double, double, Colour, double) override {}
  void circle(double, double, double, Colour, double, bool) override {}
  void text(double, double, std::string_view, const TextStyle&) override {}
  void end_frame() override {}
  bool save_png(const std::string&) override { return false; }

  std::vector<const Drawn*> named(const std::string& sprite) const {
    std::vector<const Drawn*> out;
    for (const Drawn& d : drawn)
      if (d.sprite == sprite) out.push_back(&d);
    return out;
  }
  std::vector<Drawn> drawn;

 private:
  bool overlay_ = false;
};

struct PlayOptions {
  OsKind os = OsKind::Windows;
  bool record_drawing = false;
};

class Play {
 public:
  explicit Play(PlayOptions o = {}) {
    for (const KindRow& row : kind_table())
      kinds.define(row.number, std::string(row.name), row.parent, std::string(row.sprite), row.depth, row.solid,
                   row.visible);
    register_all_behaviours(kinds);
    kinds.finalize(shared_sprites());
    if (o.record_drawing) {
      auto rec = std::make_unique<RecordingCanvas>();
      recorder = rec.get();
      canvas = std::move(rec);
    } else {
      canvas = make_null_canvas();
    }
    audio = make_recording_audio(shared_sounds());
    system.set_surface_size(889, 500);
    system.set_os(o.os);
    static int serial = 0;
    save_dir = fs::temp_directory_path() /
               ("isles-level-play-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(save_dir);
    fs::create_directories(save_dir);
    std::string error;
    EXPECT_TRUE(rooms.open(fs::path(ISLES_SOURCE_DIR) / "rooms", &error)) << error;
    // The menu rooms a level leads back to, should the front end not have them yet.
    for (const char* menu : {"rm_level_selector", "rm_challenges", "rm_vaults"})
      if (rooms.index_of(menu) < 0) add_room("size 1920 1080\n", menu);
    Services s;
    s.kinds = &kinds;
    s.sprites = &shared_sprites();
    s.sounds = &shared_sounds();
    s.fonts = &fonts;
    s.audio = audio.get();
    s.system = &system;
    s.canvas = canvas.get();
    s.rooms = &rooms;
    s.save_dir = save_dir;
    world = std::make_unique<World>(s);
    world->set_shared(std::make_unique<Globals>());
    register_all_room_codes(*world);
  }
  ~Play() {
    world.reset();
    std::error_code ec;
    fs::remove_all(save_dir, ec);
  }

  World& w() { return *world; }
  Globals& g() { return globals(*world); }
  fs::path ini_path() const { return save_dir / "data.ini"; }
  IniFile ini() const { return IniFile::open(ini_path()); }

  int add_room(const std::string& text, const std::string& name) {
    RoomParseResult r = parse_room(text, name);
    EXPECT_TRUE(r.room.has_value());
    r.room->name = name;
    return rooms.add(std::move(*r.room));
  }

  // Enters a room in normal play with the level identity `before` sets.
  void enter(const std::string& room, const std::function<void(Globals&)>& before = {}) {
    int index = rooms.index_of(room);
    ASSERT_GE(index, 0) << room;
    g().leveleditortest = 2;
    if (before) before(g());
    world->start(index);
    audio->take_events();
    sounds.clear();
    frame_in_room_ = 0;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  void step() {
    ++frame_in_room_;
    if (script_) script_->apply(frame_in_room_, *world, &system);
    world->run_frame();
    for (AudioEvent& e : audio->take_events()) sounds.push_back(std::move(e));
  }
  // Runs until `done` holds (true) or `limit` frames have passed (false).
  bool run_until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }
  // Plays the input script from the next frame on, counting frames from the room's entry.
  void play_script(const fs::path& path) {
    InputScript s = load_input_script(path);
    for (const std::string& e : s.errors) ADD_FAILURE() << path << ": " << e;
    script_.emplace(std::move(s));
  }

  // A key goes down before the next frame and up before the one after.
  void key_down(int key) { world->input().press_key(key); }
  void key_up(int key) { world->input().release_key(key); }
  // The left mouse button at a room point (through the view as it stands now).
  void mouse(bool down, double rx, double ry) {
    double wx = 0, wy = 0;
    world->room_to_window(rx, ry, wx, wy);
    if (down)
      world->input().button_down(0, Button::Left, wx, wy);
    else
      world->input().button_up(0, Button::Left, wx, wy);
  }

  Instance* player() { return world->first(kinds::obj_player); }
  bool exists(int kind) { return world->exists(kind); }
  // Every instance of a kind, asleep ones too.
  int count_all(int kind) {
    int n = 0;
    for (Instance* i : world->everything()) n += kinds.is_a(i->kind, kind);
    return n;
  }
  std::vector<std::string> started(bool only_loops = false) const {
    std::vector<std::string> out;
    for (const AudioEvent& e : sounds)
      if (e.type == AudioEvent::Type::Start && (!only_loops || e.loop)) out.push_back(e.name);
    return out;
  }
  bool playing(const char* name) { return audio->is_playing(shared_sounds().find(name)); }

  KindRegistry kinds;
  RoomLibrary rooms;
  FontBank fonts;
  HeadlessSystem system;
  std::unique_ptr<Canvas> canvas;
  RecordingCanvas* recorder = nullptr;
  std::unique_ptr<Audio> audio;
  fs::path save_dir;
  std::unique_ptr<World> world;
  std::vector<AudioEvent> sounds;  // every start and stop since the room was entered

 private:
  std::uint64_t frame_in_room_ = 0;
  std::optional<ScriptPlayer> script_;
};

}  // namespace isles::level_play_test
