// A restart puts the view back at its start size: the body placed at the room's entry must
// not keep the last attempt's zoom as its own targets.
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "app/app.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "player/player.h"

namespace isles {
namespace {

TEST(LevelRestart, TheViewStartsAtItsStartSizeWhateverTheLastAttemptZoomedTo) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("isles-restart-view-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  AppOptions o;
  o.save_dir = dir;
  o.seeded = true;
  std::string error;
  auto app = App::create(o, &error);
  ASSERT_NE(app, nullptr) << error;
  RoomParseResult room = parse_room(
      "size 4000 1000\nview 0 500 889 500\nfollow obj_camara_new\n"
      "inst obj_valores_lvls 0 0\ninst obj_piso_real 0 800\ninst obj_cubo 150 760\n",
      "rm_restart_view");
  ASSERT_TRUE(room.room);
  int index = app->rooms().add(std::move(*room.room));
  World& w = app->world();
  Globals& g = globals(w);
  g.editor.leveleditortest = 2;
  // What a zoom trigger left behind in the attempt that just died.
  g.run.distancia1 = 1500;
  g.run.distancia2 = 800;
  w.start(index);
  auto* body = dynamic_cast<ObjPlayer*>(w.first(kinds::obj_player));
  ASSERT_NE(body, nullptr);
  EXPECT_DOUBLE_EQ(body->distancia1, 889);
  EXPECT_DOUBLE_EQ(body->distancia2, 500);
  for (int f = 0; f < 60; ++f) w.run_frame();
  EXPECT_DOUBLE_EQ(g.run.distancia1, 889);
  EXPECT_DOUBLE_EQ(g.run.distancia2, 500);
  app.reset();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace isles
