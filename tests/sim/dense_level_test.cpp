// The benchmark's dense level: its rooms must be alike along their whole length (the ratio
// of a long room's frame cost to a short one's compares like with like), and the cube must
// run through them without input and without dying, start again and keep running.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "game/kind_table.h"
#include "platform/world.h"
#include "sim/bench.h"

namespace isles {
namespace {

TEST(DenseLevel, EveryThousandPixelsHoldTheSameInstances) {
  for (double length : {4000.0, 40000.0}) {
    RoomDef room = make_dense_level(length);
    std::map<int, int> per_section;
    for (const auto& placed : room.instances)
      if (placed.kind_name.rfind("obj_valores", 0) != 0 && placed.kind_name != "obj_piso_real" && placed.kind_name != "obj_cubo" &&
          placed.kind_name != "tri_musica")
        ++per_section[static_cast<int>(placed.x / 1000)];
    ASSERT_EQ(per_section.size(), static_cast<std::size_t>(length / 1000)) << length;
    for (const auto& [section, count] : per_section)
      EXPECT_EQ(count, kDenseLevelDensity) << "room " << length << ", section " << section;
  }
}

TEST(DenseLevel, TheCubeRunsThroughAndStartsAgainWithoutDying) {
  std::string error;
  auto game = BenchGame::create(4000, false, &error);
  ASSERT_TRUE(game) << error;
  World& w = game->world();
  double furthest = 0;
  int restarts = 0;
  double last_x = 0;
  for (int frame = 0; frame < 1200; ++frame) {
    game->frame();
    ASSERT_FALSE(w.exists(kinds::obj_muerte)) << "frame " << frame;
    Instance* cube = w.first(kinds::obj_player);
    ASSERT_NE(cube, nullptr) << "frame " << frame;
    if (cube->x < last_x - 1000) ++restarts;
    last_x = cube->x;
    furthest = std::max(furthest, cube->x);
  }
  EXPECT_GT(furthest, 3000);
  EXPECT_GE(restarts, 1);
}

}  // namespace
}  // namespace isles
