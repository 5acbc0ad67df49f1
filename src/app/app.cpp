/*
 * Builds a running game from its options and feeds it window events. Construction runs one way:
 * pictures, sounds and fonts, then the kinds that look pictures up by name, then the system,
 * canvas and audio (windowed or headless), then the rooms, and last the world, which is given raw
 * pointers to them. The App must therefore outlive its World. With a window, a room named ahead is
 * held as a number until the next pump prepares its pictures.
 */
#include "app/app.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "app/subsystems.h"
#include "content/content.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "level_play/level_pictures.h"
#include "platform/room_ahead.h"
#include "platform/sdl/sdl_backend.h"

namespace isles {

App::App() : fonts_(open_ttf_face) {}

App::~App() {
  // The handler's lambda holds a raw pointer to this object, so it has to be gone before the
  // members are. Only a windowed app installs it.
  if (window_) set_room_ahead_handler(nullptr);
  // The world goes first: its instances may still point at the banks and backends.
  world_.reset();
  audio_.reset();
  owned_canvas_.reset();
  window_.reset();
}

std::filesystem::path default_rooms_dir() {
  std::filesystem::path beside;
  if (std::filesystem::path base = program_dir(); !base.empty()) beside = base / ".." / "rooms";
  std::error_code ec;
  // order.txt marks a rooms folder: a program in /opt/isles/bin tries /opt/isles/bin/../rooms, and
  // the source tree serves when no order.txt is found there. The error_code keeps a failed lookup
  // from throwing.
  if (!beside.empty() && std::filesystem::exists(beside / "order.txt", ec)) return beside;
  return std::filesystem::path(ISLES_SOURCE_DIR) / "rooms";
}

std::filesystem::path default_picture_cache_dir() {
  // The usual place for files a program can make again: $XDG_CACHE_HOME, else ~/.cache.
  const char* cache = std::getenv("XDG_CACHE_HOME");
  // Unset, empty and relative values are passed over alike: XDG_CACHE_HOME=cache with HOME=/home/u
  // gives /home/u/.cache/RhythmIsles.
  if (cache && *cache && std::filesystem::path(cache).is_absolute())
    return std::filesystem::path(cache) / "RhythmIsles";
  const char* home = std::getenv("HOME");
  if (home && *home && std::filesystem::path(home).is_absolute())
    return std::filesystem::path(home) / ".cache" / "RhythmIsles";
  return {};
}

namespace {

std::filesystem::path game_save_dir() {
  std::filesystem::path pref = user_save_dir("RhythmIsles", "RhythmIsles");
  return pref.empty() ? std::filesystem::current_path() : pref;
}

}  // namespace

void register_kind_table(KindRegistry& kinds, const SpriteBank& sprites) {
  for (const KindRow& row : kind_table()) {
    std::string sprite(row.sprite);
    // The table's own sprite name wins. The fallback needs the bank filled beforehand, or the
    // lookup fails and the kind is defined with an empty sprite name.
    if (sprite.empty() && sprites.find(row.name) >= 0) sprite = row.name;
    kinds.define(row.number, std::string(row.name), row.parent, sprite, row.depth, row.solid, row.visible);
  }
}

std::unique_ptr<App> App::create(const AppOptions& options, std::string* error) {
  std::unique_ptr<App> app(new App());

  if (options.make_content) {
    std::string font_error;
    if (!load_fonts(app->fonts_, &font_error)) std::fprintf(stderr, "isles: %s\n", font_error.c_str());
    make_sprites_cached(app->sprites_, options.picture_cache_dir);
    make_sounds(app->sounds_);
  }

  register_kind_table(app->kinds_, app->sprites_);
  register_all_behaviours(app->kinds_);
  // Extra kinds go in before finalize, which then sees the whole registry together with any
  // sprites they added to the bank.
  if (options.extra_kinds) options.extra_kinds(app->kinds_, app->sprites_);
  app->kinds_.finalize(app->sprites_);

  if (options.headless) {
    auto sys = std::make_unique<HeadlessSystem>();
    sys->set_surface_size(options.surface_w, options.surface_h);
    app->system_ = sys.get();
    app->owned_system_ = std::move(sys);
    if (options.offscreen_pixels)
      app->owned_canvas_ = make_offscreen_canvas(options.surface_w, options.surface_h, app->fonts_);
    // This also catches an offscreen canvas that could not be made, so canvas_ is set on every
    // headless path.
    if (!app->owned_canvas_) app->owned_canvas_ = make_null_canvas();
    app->canvas_ = app->owned_canvas_.get();
    app->audio_ = make_recording_audio(app->sounds_);
  } else {
    std::string win_error;
    app->window_ = open_game_window("Rhythm Isles", options.surface_w, options.surface_h, app->fonts_, &win_error);
    if (!app->window_) {
      if (error) *error = "cannot open the game window: " + win_error;
      return nullptr;
    }
    app->system_ = &app->window_->system();
    app->canvas_ = &app->window_->canvas();
    app->audio_ = make_sdl_audio(app->sounds_);
  }
  app->system_->set_os(options.os);
  // The upload waits for the extra kinds, since their hook may have added sprites.
  app->canvas_->upload(app->sprites_);

  std::string room_error;
  std::filesystem::path rooms_dir = options.rooms_dir.empty() ? default_rooms_dir() : options.rooms_dir;
  // Rooms that cannot be opened are only reported, as fonts are; a window that cannot be opened is
  // what makes create return null.
  if (!app->rooms_.open(rooms_dir, &room_error)) std::fprintf(stderr, "isles: %s\n", room_error.c_str());

  app->save_dir_ = options.save_dir.empty() ? game_save_dir() : options.save_dir;
  std::error_code ec;
  std::filesystem::create_directories(app->save_dir_, ec);

  Services s;
  s.kinds = &app->kinds_;
  s.sprites = &app->sprites_;
  s.sounds = &app->sounds_;
  s.fonts = &app->fonts_;
  s.audio = app->audio_.get();
  s.system = app->system_;
  s.canvas = app->canvas_;
  s.rooms = &app->rooms_;
  s.save_dir = app->save_dir_;
  app->world_ = std::make_unique<World>(s);
  app->world_->set_shared(std::make_unique<Globals>());
  register_all_room_codes(*app->world_);
  if (options.seeded) app->world_->random().seed_with(options.seed);
  // Only the room's number is kept here: its file is read at the next pump, outside the frame.
  if (app->window_) set_room_ahead_handler([raw = app.get()](World&, int room) { raw->room_ahead_ = room; });
  return app;
}

std::vector<std::pair<int, int>> room_frames(const RoomDef& room, const KindRegistry& kinds,
                                             const SpriteBank& sprites) {
  // A longer strip is an animation or a set that code chooses from (the player's icons): its
  // other frames are made as they show.
  constexpr int kAllFramesUpTo = 8;
  std::vector<std::pair<int, int>> out;
  std::vector<bool> seen(static_cast<std::size_t>(sprites.size()), false);
  auto add = [&](int sprite) {
    // A missing picture arrives as a negative index and is dropped here, so callers need not check
    // their lookups. The seen flags keep the order of first appearance.
    if (sprite < 0 || sprite >= sprites.size() || seen[sprite]) return;
    seen[sprite] = true;
    int frames = sprites.get(sprite)->frame_count();
    // A strip of 8 frames gives 8 pairs, one of 9 gives only frame 0, and one with no frames gives
    // none.
    for (int k = 0; k < (frames > kAllFramesUpTo ? 1 : frames); ++k) out.emplace_back(sprite, k);
  };
  for (const BackgroundLayer& layer : room.backgrounds)
    if (layer.visible) add(layer.sprite >= 0 ? layer.sprite : sprites.find(layer.sprite_name));
  for (const PlacedInstance& placed : room.instances) {
    const KindInfo* kind = kinds.get(kinds.find(placed.kind_name));
    if (kind && kind->visible) add(kind->sprite);
  }
  return out;
}

bool App::pump_events() {
  if (!window_) return true;
  if (room_ahead_ >= 0) {
    // The world's warnings get the room's, as when it is entered (its file is read once).
    if (const RoomDef* room = rooms_.get(room_ahead_, &world_->warnings())) {
      std::vector<std::pair<int, int>> frames = room_frames(*room, kinds_, sprites_);
      // Then what the level's code draws (only level cards name rooms ahead).
      for (const auto& frame : level_code_frames(*room, kinds_, sprites_, globals(*world_)))
        if (std::find(frames.begin(), frames.end(), frame) == frames.end()) frames.push_back(frame);
      read_ahead(sprites_, frames);  // the file is read off the frames, the textures made in them
      window_->make_ahead(sprites_, frames);
      window_->make_text_ahead(level_text_lines(*room, kinds_, fonts_));
    }
    // Cleared even when the room could not be read, so a bad room is tried once and not at every
    // pump. A second room named before the pump simply replaces the first.
    room_ahead_ = -1;
  }
  window_->pump(world_->input());
  return !world_->input().quit_requested;
}

}  // namespace isles
