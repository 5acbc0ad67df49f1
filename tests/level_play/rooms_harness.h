#pragma once
// A headless game for the tests of a level's run from start to end: the real kinds, pictures,
// sounds and rooms, a temporary save directory, and helpers to enter a room with a level
// identity, press keys and buttons, play an input script and read "data.ini". Pictures and
// sounds are made once for the whole test binary.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/audio.h"
#include "platform/ini.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/world.h"
#include "sim/input_script.h"
#include "support/headless_game.h"
#include "support/recording_canvas.h"
#include "support/shared_content.h"

namespace isles::level_play_test {

namespace fs = std::filesystem;

using testing::shared_sounds;
using testing::SpriteCall;

struct PlayOptions {
  OsKind os = OsKind::Windows;
  bool record_drawing = false;
  bool fonts = false;
};

class Play : public testing::HeadlessGame {
 public:
  explicit Play(PlayOptions o = {}) : HeadlessGame(options_for(o)) {
    // The menu rooms a level leads back to, should the front end not have them yet.
    for (const char* menu : {"rm_level_selector", "rm_challenges", "rm_vaults"})
      if (rooms.index_of(menu) < 0) add_room("size 1920 1080\n", menu);
  }

  IniFile ini() const { return IniFile::open(ini_path()); }

  // Enters a room in normal play with the level identity `before` sets.
  void enter(const std::string& room, const std::function<void(Globals&)>& before = {}) {
    int index = rooms.index_of(room);
    ASSERT_GE(index, 0) << room;
    g().editor.leveleditortest = 2;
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

  // Plays the input script in the room the game has just gone on to (a challenge's next
  // stage), counting frames from that room's entry.
  void play_script_in_this_room(const fs::path& path) {
    play_script(path);
    frame_in_room_ = 0;
  }

  // A key goes down before the next frame and up before the one after.
  void key_down(int key) { world->input().press_key(key); }
  void key_up(int key) { world->input().release_key(key); }
  // The left mouse button at a room point (through the view as it stands now).
  void mouse(bool down, double rx, double ry) { testing::mouse_button_at(*world, Button::Left, down, rx, ry); }

  Instance* player() { return world->first(kinds::obj_player); }
  bool exists(int kind) { return world->exists(kind); }
  std::vector<std::string> started(bool only_loops = false) const {
    std::vector<std::string> out;
    for (const AudioEvent& e : sounds)
      if (e.type == AudioEvent::Type::Start && (!only_loops || e.loop)) out.push_back(e.name);
    return out;
  }
  bool playing(const char* name) { return audio->is_playing(shared_sounds().find(name)); }

  std::vector<AudioEvent> sounds;  // every start and stop since the room was entered

 private:
  static testing::HeadlessGameOptions options_for(const PlayOptions& o) {
    testing::HeadlessGameOptions h;
    h.purpose = "level-play";
    h.room_files = true;
    h.record_drawing = o.record_drawing;
    h.fonts = o.fonts;
    h.os = o.os;
    return h;
  }

  std::uint64_t frame_in_room_ = 0;
  std::optional<ScriptPlayer> script_;
};

}  // namespace isles::level_play_test
