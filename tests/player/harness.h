#pragma once
// A game world for the player's tests: the real kind table and pictures (made once for the
// whole test binary), the player's behaviours alone or the whole game's, rooms from text or
// from tests/fixtures/player/, and an optional canvas that records sprite drawing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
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
#include "player/player.h"
#include "startup/globals.h"

namespace isles::player_test {

struct DrawCall {
  std::string sprite;
  int frame;
  double x, y, xscale, yscale, angle;
  Colour tint;
  double alpha;
};

// Keeps every sprite drawn in room space; draws no pixels.
class RecordingCanvas final : public Canvas {
 public:
  bool draws() const override { return true; }
  void upload(SpriteBank&) override {}
  void begin_frame(const FrameSetup&) override { calls.clear(); }
  void set_space(Space) override {}
  void sprite(const Sprite& s, int frame, double x, double y, double xs, double ys, double angle, Colour tint,
              double alpha) override {
    calls.push_back({s.name, frame, x, y, xs, ys, angle, tint, alpha});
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
  std::vector<DrawCall> calls;
};

// The game's pictures and sounds, made once: they are read-only afterwards.
inline SpriteBank& content_sprites() {
  static SpriteBank* bank = [] {
    auto* b = new SpriteBank;
    make_sprites(*b);
    return b;
  }();
  return *bank;
}

inline SoundBank& content_sounds() {
  static SoundBank* bank = [] {
    auto* b = new SoundBank;
    make_sounds(*b);
    return b;
  }();
  return *bank;
}

struct Options {
  bool all_behaviours = false;  // the whole game's classes, or the player's alone
  OsKind os = OsKind::Windows;
  bool record_drawing = false;
  // Test kinds or classes, set after the game's behaviours and before finalising.
  std::function<void(KindRegistry&)> extra;
  // Pictures of the test's own in place of the game's (tiny ones named as the real ones).
  std::function<void(SpriteBank&)> pictures;
};

inline Options on_system(OsKind os) {
  Options o;
  o.os = os;
  return o;
}

// The whole game's behaviours: the level objects and level play around the player.
inline Options whole_game(OsKind os = OsKind::Windows) {
  Options o = on_system(os);
  o.all_behaviours = true;
  return o;
}

class Harness {
 public:
  explicit Harness(Options o = {}) {
    for (const KindRow& row : kind_table())
      kinds.define(row.number, std::string(row.name), row.parent, std::string(row.sprite), row.depth, row.solid,
                   row.visible);
    if (o.all_behaviours) {
      register_all_behaviours(kinds);
    } else {
      register_player(kinds);
    }
    if (o.extra) o.extra(kinds);
    if (o.pictures) {
      own_sprites = std::make_unique<SpriteBank>();
      o.pictures(*own_sprites);
      sprites = own_sprites.get();
    } else {
      sprites = &content_sprites();
    }
    kinds.finalize(*sprites);
    if (o.record_drawing) {
      auto rec = std::make_unique<RecordingCanvas>();
      recorder = rec.get();
      canvas = std::move(rec);
    } else {
      canvas = make_null_canvas();
    }
    audio = make_recording_audio(content_sounds());
    system.set_surface_size(889, 500);
    system.set_os(o.os);
    save_dir = std::filesystem::temp_directory_path() /
               ("isles_player_" + std::to_string(::getpid()) + "_" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(save_dir);
    Services s;
    s.kinds = &kinds;
    s.sprites = sprites;
    s.sounds = &content_sounds();
    s.fonts = &fonts;
    s.audio = audio.get();
    s.system = &system;
    s.canvas = canvas.get();
    s.rooms = &rooms;
    s.save_dir = save_dir;
    world = std::make_unique<World>(s);
    world->set_shared(std::make_unique<Globals>());
    if (o.all_behaviours) register_all_room_codes(*world);
    g().leveleditortest = 2;
  }
  ~Harness() {
    world.reset();
    std::error_code ec;
    std::filesystem::remove_all(save_dir, ec);
  }

  World& w() { return *world; }
  Globals& g() { return globals(*world); }

  int add_room(const std::string& text, const std::string& name = "rm_player_test") {
    RoomParseResult r = parse_room(text, name);
    EXPECT_TRUE(r.room.has_value());
    r.room->name = name;
    return rooms.add(std::move(*r.room));
  }
  int add_fixture(const std::string& name) {
    std::vector<std::string> warnings;
    int index = rooms.add_file(std::filesystem::path(ISLES_SOURCE_DIR) / "tests/fixtures/player" / (name + ".room"),
                               &warnings);
    EXPECT_GE(index, 0) << name;
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    return index;
  }
  // Enters a room from text and runs no frame yet.
  void start(const std::string& text) { world->start(add_room(text)); }
  void run(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->run_frame();
  }

  Instance* player() { return world->first(kinds::obj_player); }
  ObjPlayer* body() { return dynamic_cast<ObjPlayer*>(player()); }
  int count(int kind) { return world->count(kind); }
  // Every instance of a kind, asleep ones too.
  int count_all(int kind) {
    int n = 0;
    for (Instance* i : world->everything()) n += kinds.is_a(i->kind, kind);
    return n;
  }

  void hold() { world->input().button_down(0, Button::Left, 400, 250); }
  void let_go() { world->input().button_up(0, Button::Left, 400, 250); }

  // Sounds started since the last call, by name.
  std::vector<std::string> started_sounds() {
    std::vector<std::string> out;
    for (const AudioEvent& e : audio->take_events())
      if (e.type == AudioEvent::Type::Start) out.push_back(e.name);
    return out;
  }

  KindRegistry kinds;
  std::unique_ptr<SpriteBank> own_sprites;
  SpriteBank* sprites = nullptr;
  RoomLibrary rooms;
  FontBank fonts;
  HeadlessSystem system;
  std::unique_ptr<Canvas> canvas;
  RecordingCanvas* recorder = nullptr;
  std::unique_ptr<Audio> audio;
  std::filesystem::path save_dir;
  std::unique_ptr<World> world;
};

}  // namespace isles::player_test
