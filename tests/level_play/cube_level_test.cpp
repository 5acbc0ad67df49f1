// The cube in the fixture level, end to end: the camera objects it makes, the lead, the zoom
// the camera applies, the culling around the real view, the fall out of the room, and a
// screenshot that shows the icon, its trail, halos, floors and hazards.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "level_objects/level_app.h"
#include "level_play/camera.h"
#include "player/player.h"

namespace isles {
namespace {

using testing::LevelApp;

const std::filesystem::path kFixture =
    std::filesystem::path(ISLES_SOURCE_DIR) / "tests/fixtures/level/cube_level.room";

struct CubeLevel {
  CubeLevel() : a({.content = true}) {
    std::vector<std::string> warnings;
    int index = a.app().rooms().add_file(kFixture, &warnings);
    EXPECT_GE(index, 0);
    for (const std::string& w : warnings) ADD_FAILURE() << w;
    a.g().editor.leveleditortest = 2;
    a.w().start(index);
  }
  ObjCamara* camera() { return dynamic_cast<ObjCamara*>(a.first(kinds::obj_camara)); }
  LevelApp a;
};

TEST(CubeLevel, TheCubeMakesTheCamerasInItsFirstFrameAndTheLeadReaches150In30) {
  CubeLevel l;
  l.a.frames(1);
  ASSERT_NE(l.camera(), nullptr);
  EXPECT_EQ(l.a.count(kinds::obj_camara), 1);
  EXPECT_EQ(l.a.count(kinds::obj_camara_new), 1);
  l.a.frames(29);
  EXPECT_DOUBLE_EQ(l.camera()->transicion, 145);  // its first step came in frame 2
  l.a.frames(1);
  EXPECT_DOUBLE_EQ(l.camera()->transicion, 150);
  l.a.frames(20);
  EXPECT_DOUBLE_EQ(l.camera()->transicion, 150);
  Instance* cube = l.a.first(kinds::obj_player);
  EXPECT_DOUBLE_EQ(l.camera()->x, cube->xprevious + 150);
  EXPECT_EQ(l.a.count(kinds::obj_camara), 1);
}

TEST(CubeLevel, AZoomTowardSizeFiveAtRateTenRestsAt946By540) {
  CubeLevel l;
  l.a.frames(2);
  auto* cube = dynamic_cast<ObjPlayer*>(l.a.first(kinds::obj_player));
  ASSERT_NE(cube, nullptr);
  // What a zoom trigger made with size 5 and rate 10 gives the body.
  cube->distancia1 = 5 * 192;
  cube->distancia2 = 5 * 108;
  cube->velocidad = 10;
  l.a.frames(10);
  for (int f = 0; f < 5; ++f) {
    l.a.frames(1);
    EXPECT_NEAR(l.a.w().view.w, 946, 1e-9);
    EXPECT_NEAR(l.a.w().view.h, 540, 1e-9);
  }
}

TEST(CubeLevel, CullingAroundTheRunningView) {
  CubeLevel l;
  l.a.frames(60);
  const View v = l.a.w().view;
  // Maskless markers stand as points. The camera culls in its step, against the view as the
  // previous frame left it; the view follows the cube on after that.
  int kept = l.a.w().create(kinds::O_DIAMANTE, v.x - 527, 760)->id;
  int dropped = l.a.w().create(kinds::O_DIAMANTE, v.x - 529, 760)->id;
  for (Instance* i : l.a.w().all_of(kinds::O_DIAMANTE)) i->sprite_index = kNoSprite;
  l.a.frames(1);
  EXPECT_DOUBLE_EQ(l.a.w().view.x, v.x + 8.5);
  EXPECT_NE(l.a.w().find_id(kept), nullptr);
  EXPECT_EQ(l.a.w().find_id(dropped), nullptr);
}

TEST(CubeLevel, FallingOutOfTheRoomLeadsToTheVault) {
  CubeLevel l;
  l.a.add_room("", "rm_vaults");
  l.a.frames(5);
  // The ground is gone: the cube falls below the room, the view hangs after it, the cube
  // drops out of the region kept awake, and no player is found when the camera's alarm ends.
  for (Instance* f : l.a.w().all_of(kinds::obj_piso_real)) f->destroy();
  for (int f = 0; f < 400 && l.a.w().room_name() != "rm_vaults"; ++f) {
    l.a.frames(1);
    int pause_buttons = 0;  // never made anew while the view hangs below the room
    for (Instance* i : l.a.w().everything()) pause_buttons += i->kind == kinds::O_PAUSE;
    EXPECT_LE(pause_buttons, 1);
    if (Instance* cube = l.a.first(kinds::obj_player); cube && cube->y > l.a.w().room_height) {
      auto* camera = l.camera();
      if (camera) camera->alarm[ObjCamara::kAlarmVault] = 60;  // as the body does while outside
    }
  }
  EXPECT_EQ(l.a.w().room_name(), "rm_vaults");
}

// ---------------------------------------------------------------- screenshot

struct Png {
  explicit Png(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return;
    s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
  }
  ~Png() {
    if (s) SDL_FreeSurface(s);
  }
  const Uint8* at(int x, int y) const { return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4; }
  // Pixels in the rectangle for which `match(r, g, b)` holds.
  template <class F>
  int count(int x0, int y0, int x1, int y1, F match) const {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(s->h, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(s->w, x1); ++x) {
        const Uint8* p = at(x, y);
        n += match(p[0], p[1], p[2]);
      }
    return n;
  }
  SDL_Surface* s = nullptr;
};

TEST(CubeLevel, AScreenshotShowsTheIconTrailHalosFloorsAndHazards) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("isles-cube-shot-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string png = (dir / "cube.png").string();
  std::string cmd = std::string(ISLES_SIM_PATH) + " --room-file " + kFixture.string() +
                    " --frames 100 --seed 1 --size 889x500 --set leveleditortest=2 --save-dir " + dir.string() +
                    " --screenshot 100:" + png + " 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  Png shot(png);
  ASSERT_NE(shot.s, nullptr) << IMG_GetError();
  const double k = shot.s->w / 889.0;  // window pixels per view pixel at the default view size
  // At frame 100 the cube stands at (1000, 778.75) and the view's corner at (697, 528.75).
  auto sx = [&](double room_x) { return static_cast<int>((room_x - 697) * k); };
  auto sy = [&](double room_y) { return static_cast<int>((room_y - 528.75) * k); };
  auto red = [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; };
  auto yellow = [](int r, int g, int b) { return r > 200 && g > 200 && b < 80; };
  auto cyan = [](int r, int g, int b) { return r < 80 && g > 200 && b > 200; };
  auto white = [](int r, int g, int b) { return r > 220 && g > 220 && b > 220; };
  auto light = [](int r, int g, int b) { return r + g + b > 150; };
  auto hazard_red = [](int r, int g, int b) { return r > 150 && g < 90 && b < 110; };
  int cx = sx(1000), cy = sy(778.75), half = static_cast<int>(25 * k);
  // The icon in the player's colours: red (c2) and yellow (c4) layers at the cube.
  EXPECT_GT(shot.count(cx - half, cy - half, cx + half, cy + half, red), 20);
  EXPECT_GT(shot.count(cx - half - 3, cy - half - 3, cx + half + 3, cy + half + 3, yellow), 20);
  // Its trail: light specks behind it, above the ground.
  EXPECT_GT(shot.count(sx(820), sy(700), sx(970), sy(798), light), 5);
  // The floor: the ground strip's bright top edge across the view.
  EXPECT_GT(shot.count(0, sy(801), shot.s->w, sy(803), white), shot.s->w);
  // The hazards: the hanging spikes and the ground spikes.
  EXPECT_GT(shot.count(sx(950), sy(600), sx(1200), sy(640), hazard_red), 100);
  EXPECT_GT(shot.count(sx(1500), sy(755), sx(1580), sy(798), hazard_red), 100);
  // The halos: the yellow one with its ring, the cyan one by the spikes.
  EXPECT_GT(shot.count(sx(1150), sy(540), sx(1350), sy(740), yellow), 200);
  EXPECT_GT(shot.count(sx(1425), sy(640), sx(1625), sy(790), cyan), 200);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace isles
