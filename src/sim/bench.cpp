/*
 * Builds a synthetic level, runs a headless game in it, and reads this process's memory and age
 * from /proc. BenchGame::create() makes a temporary save directory, starts the App, adds the
 * generated room and enters it through restart(). After that frame() drives the run and calls
 * restart() again when the player is gone or near the room's end.
 */
#include "sim/bench.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/random.h"
#include "sim/fixture_kinds.h"

namespace isles {

namespace {

// The cube runs on the ground at y 800 (its lane is 760..800); the ceiling's underside is
// at 600, so the spikes hanging from it (600..650) and the pads on top of it stay out of reach.
constexpr double kGround = 800;
constexpr double kLane = 760;
constexpr double kCeiling = 550;
constexpr double kStart = 150;
// The level starts again this far before the room's end, so the cube never leaves the room.
constexpr double kEndMargin = 600;

void add(RoomDef& room, const char* kind, double x, double y,
         std::vector<std::pair<std::string, Value>> values = {}) {
  room.instances.push_back({kind, x, y, std::move(values), 0});
}

}  // namespace

RoomDef make_dense_level(double length, unsigned seed) {
  RoomDef room;
  room.name = "bench_dense_" + std::to_string(static_cast<long long>(length));
  room.width = length;
  room.height = 1000;
  room.view_x = 0;
  room.view_y = 525;
  room.follow = "obj_camara_new";
  room.colour = 1641480;
  room.backgrounds[0].sprite_name = "bg_level";
  room.backgrounds[0].visible = true;
  room.backgrounds[0].tiled = true;

  add(room, "obj_valores_lvls", 0, 0);
  add(room, "obj_piso_real", 0, kGround);
  add(room, "obj_cubo", kStart, kLane);
  add(room, "tri_musica", 400, kLane);

  // Per 1,000 px: 20 floor blocks, 20 ceiling blocks, 5 spikes, 2 pads, 3 orbs, 2 portals,
  // 2 triggers and 6 decorations.
  static const char* const kPads[] = {"pad_look_amarillo", "pad_look_rosa", "pad_look_azul"};
  static const char* const kOrbs[] = {"orb_look_amarillo", "orb_look_rosa", "orb_look_azul", "orb_look_verde"};
  static const char* const kSpeeds[] = {"speed_look_x1", "speed_look_x2"};
  Random rng(seed);
  // Whole-pixel offsets from the one generator: adding, removing or moving a call that draws from
  // it shifts the random placements after it, so the same seed then gives another level.
  auto jitter = [&](double span) { return std::floor(rng.real(span)); };
  // Only full 1,000 px segments are filled: a length of 2,500 gets two, and the last 500 px get no
  // placements.
  for (double x0 = 0; x0 + 1000 <= length; x0 += 1000) {
    for (int i = 0; i < 20; ++i) add(room, "obj_piso_02", x0 + i * 50, kGround);
    for (int i = 0; i < 20; ++i) add(room, "obj_piso_02", x0 + i * 50, kCeiling);
    for (int i = 0; i < 5; ++i) add(room, "obj_enemigo_07", x0 + 100 + i * 200, kCeiling + 50);
    for (int i = 0; i < 2; ++i) add(room, kPads[rng.whole(2)], x0 + 250 + i * 500 + jitter(100), kCeiling - 50);
    for (int i = 0; i < 3; ++i) add(room, kOrbs[rng.whole(3)], x0 + 150 + i * 300 + jitter(50), kLane - 60);
    add(room, "obj_portal_cubo", x0 + 500, kLane - 40);
    add(room, kSpeeds[0], x0 + 850, kLane - 40);
    add(room, "tri_color", x0 + 300, kLane, {{"r", 60.0}, {"g", 20.0}, {"b", 160.0}, {"s", 10.0}, {"v", 0.4}});
    add(room, "tri_zoom", x0 + 700, kLane,
        {{"valor", 5.0}, {"velocidad", 10.0}, {"distancia1", 960.0}, {"distancia2", 540.0}});
    add(room, "deco_normal_00", x0 + 120 + jitter(300), 640, {{"image_blend", 65535.0}, {"fake", 1.0}});
    add(room, "deco_normal_00", x0 + 520 + jitter(300), 700, {{"image_blend", 16776960.0}, {"fake", 1.0}});
    add(room, "obj_deco_retro_02", x0 + 200 + jitter(600), 520);
    add(room, "obj_bloque_01", x0 + jitter(900), 450);
    add(room, "dec_desert_01", x0 + jitter(900), 470);
    add(room, "deco_normal_03", x0 + jitter(900), 420);
  }
  return room;
}

std::unique_ptr<BenchGame> BenchGame::create(double length, bool drawn, std::string* error) {
  std::unique_ptr<BenchGame> game(new BenchGame());
  AppOptions ao;
  ao.headless = true;
  ao.offscreen_pixels = drawn;
  ao.surface_w = 889;
  ao.surface_h = 500;
  ao.seeded = true;
  ao.extra_kinds = fixture::fixture_kinds(kinds::obj_player);
  std::string pattern = (std::filesystem::temp_directory_path() / "isles-bench-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real directory name from here on.
  if (!mkdtemp(pattern.data())) {
    if (error) *error = "cannot make a temporary save directory";
    return nullptr;
  }
  // Stored before the App is created, so the destructor removes the directory even when creation
  // fails.
  game->save_dir_ = pattern;
  ao.save_dir = pattern;
  game->app_ = App::create(ao, error);
  if (!game->app_) return nullptr;
  game->length_ = length;
  game->room_ = game->app_->rooms().add(make_dense_level(length));
  game->restart();
  // Counted after restart() has run one frame, so this is not simply the size of the placement
  // list.
  game->instances_ = game->world().everything().size();
  return game;
}

BenchGame::~BenchGame() {
  // The App must go before its save directory is deleted; as a member it would otherwise outlive
  // this body. The error code keeps a failed removal from throwing.
  app_.reset();
  std::error_code ec;
  if (!save_dir_.empty()) std::filesystem::remove_all(save_dir_, ec);
}

void BenchGame::restart() {
  World& w = world();
  globals(w).editor.leveleditortest = 2;
  if (w.room() < 0)
    w.start(room_);
  else
    w.goto_room(room_);
  // This frame is extra: a frame() call that restarts advances the world by two.
  w.run_frame();
}

void BenchGame::frame() {
  World& w = world();
  Instance* p = w.first(kinds::obj_player);
  // In a 20,000 px level the run starts again once the player is past 19,400.
  if (!p || p->x > length_ - kEndMargin) restart();
  w.run_frame();
}

std::uint64_t resident_bytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  // The value is in kilobytes: a line with 2048 kB returns 2,097,152.
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtoull(line.c_str() + 6, nullptr, 10) * 1024;
  return 0;
}

double seconds_since_exec() {
  std::ifstream stat_file("/proc/self/stat"), uptime_file("/proc/uptime");
  std::string stat((std::istreambuf_iterator<char>(stat_file)), {});
  double uptime = 0;
  uptime_file >> uptime;
  // The start time is field 22, counted after the command name's closing parenthesis.
  auto close = stat.rfind(')');
  if (close == std::string::npos || uptime <= 0) return 0;
  // The command name may itself hold spaces or parentheses, hence the search from the end.
  // Skipping the parenthesis and the space leaves field 3 first.
  std::istringstream rest(stat.substr(close + 2));
  std::string field;
  // Reads fields 3 to 21 and leaves the stream in front of field 22.
  for (int i = 3; i < 22 && rest >> field;) ++i;
  unsigned long long start_ticks = 0;
  if (!(rest >> start_ticks)) return 0;
  // Both times count from boot: 250,000 ticks at 100 per second are 2,500 s, so an uptime of
  // 2,512.5 s gives 12.5.
  return uptime - static_cast<double>(start_ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace isles
