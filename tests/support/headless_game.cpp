/*
 * Builds a complete game without a window from a set of options and takes it down again. The
 * constructor fills the kind registry, chooses real or substitute banks and backends, and only
 * then creates the world, which receives pointers to them. The helpers turn room points into
 * window input, add rooms from text and report instances and started sounds.
 */
#include "support/headless_game.h"

#include <system_error>

#include <gtest/gtest.h>

#include "game/kind_table.h"
#include "support/shared_content.h"

namespace isles::testing {

namespace fs = std::filesystem;

void mouse_button_at(World& w, Button button, bool down, double rx, double ry) {
  double wx = 0, wy = 0;
  w.room_to_window(rx, ry, wx, wy);
  if (down)
    w.input().button_down(0, button, wx, wy);
  else
    w.input().button_up(0, button, wx, wy);
}

void mouse_move_to(World& w, double rx, double ry) {
  double wx = 0, wy = 0;
  w.room_to_window(rx, ry, wx, wy);
  w.input().move(0, wx, wy);
}

namespace {

// Every row's picture as the table names it.
void define_kind_table(KindRegistry& kinds) {
  // Rows come before the behaviours and the test's extras, so those find the kinds already
  // defined.
  for (const KindRow& row : kind_table())
    kinds.define(row.number, std::string(row.name), row.parent, std::string(row.sprite), row.depth, row.solid,
                 row.visible);
}

}  // namespace

HeadlessGame::HeadlessGame(const HeadlessGameOptions& o) {
  define_kind_table(kinds);
  if (o.behaviours) o.behaviours(kinds);
  if (o.extra) o.extra(kinds);
  if (o.pictures) {
    own_sprites = std::make_unique<SpriteBank>();
    o.pictures(*own_sprites);
    sprites = own_sprites.get();
  } else {
    sprites = &shared_sprites();
  }
  // Finalising takes the sprite bank, so it waits until the kinds are complete and the pictures
  // chosen.
  kinds.finalize(*sprites);

  if (o.room_files) {
    std::string error;
    EXPECT_TRUE(rooms.open(fs::path(ISLES_SOURCE_DIR) / "rooms", &error)) << error;
  }
  if (o.record_drawing) {
    auto rec = std::make_unique<RecordingCanvas>();
    // The canvas keeps ownership; `recorder` is a second, typed view of it and stays null when
    // drawing is not recorded.
    recorder = rec.get();
    canvas = std::move(rec);
  } else {
    canvas = make_null_canvas();
  }
  audio = make_recording_audio(shared_sounds());
  system.set_surface_size(o.surface_w, o.surface_h);
  system.set_os(o.os);
  // Only a directory made here is removed by the destructor; one passed in by the test stays, so a
  // later game can open the same save.
  owns_save_dir = o.save_dir.empty();
  save_dir = owns_save_dir ? fresh_dir(o.purpose) : o.save_dir;

  world = std::make_unique<World>(Services{.kinds = &kinds,
                                           .sprites = sprites,
                                           .sounds = &shared_sounds(),
                                           .fonts = o.fonts ? &shared_fonts() : &no_fonts_,
                                           .audio = audio.get(),
                                           .system = &system,
                                           .canvas = canvas.get(),
                                           .rooms = &rooms,
                                           .save_dir = save_dir});
  world->set_shared(std::make_unique<Globals>());
  if (o.room_codes) register_all_room_codes(*world);
  // Seeding comes last, so numbers drawn during the set-up cannot shift the test's sequence.
  if (o.seed) world->random().seed_with(*o.seed);
}

HeadlessGame::~HeadlessGame() {
  // The world goes first: its instances may still point at the banks and backends.
  world.reset();
  // With an error code a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ec;
  if (owns_save_dir) fs::remove_all(save_dir, ec);
}

int HeadlessGame::add_room(const std::string& text, const std::string& name) {
  RoomParseResult r = parse_room(text, name);
  // A text that does not parse fails the test but lets it go on, with -1 as the index.
  EXPECT_TRUE(r.room.has_value()) << name;
  if (!r.room) return -1;
  r.room->name = name;
  return rooms.add(std::move(*r.room));
}

int HeadlessGame::count_all(int kind) {
  int n = 0;
  // is_a also accepts kinds descended from `kind`, and each match adds 1.
  for (Instance* i : world->everything()) n += kinds.is_a(i->kind, kind);
  return n;
}

std::vector<std::string> HeadlessGame::started_sounds() {
  std::vector<std::string> out;
  // Taking the events empties the list, so a sound is reported by one call only.
  for (const AudioEvent& e : audio->take_events())
    if (e.type == AudioEvent::Type::Start) out.push_back(e.name);
  return out;
}

}  // namespace isles::testing
