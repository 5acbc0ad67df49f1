// The view anchor: the view follows it; it takes the camera's x, glides to its height, and
// jitters rightward while a shake runs.
#include "level_play/view_anchor.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "level_objects/level_app.h"
#include "level_play/camera.h"

namespace isles {
namespace {

using testing::LevelApp;

struct AnchorLevel {
  AnchorLevel() {
    a.start("size 20000 5000\n", [](Globals& g) { g.editor.leveleditortest = 2; });
    camera = a.w().create(kinds::obj_camara, 1000, 2000);
    anchor = dynamic_cast<ObjCamaraNew*>(a.w().create(kinds::obj_camara_new, 1000, 1000));
  }
  LevelApp a;
  Instance* camera = nullptr;
  ObjCamaraNew* anchor = nullptr;
};

TEST(ViewAnchor, GlidesFastWhileFarThenByATenth) {
  AnchorLevel l;  // no player: the camera stays where it was made
  std::vector<double> moves;
  double last = l.anchor->y;
  for (int f = 0; f < 6; ++f) {
    l.a.frames(1);
    moves.push_back(l.anchor->y - last);
    last = l.anchor->y;
  }
  const double expected[] = {200, 200, 200, 40, 36, 32.4};
  for (int f = 0; f < 6; ++f) EXPECT_NEAR(moves[f], expected[f], 1e-9) << f;
  EXPECT_EQ(l.a.w().view.follow_id, l.anchor->id);
  EXPECT_DOUBLE_EQ(l.a.w().view.y + l.a.w().view.h / 2, l.anchor->y);  // the view keeps it centred
}

TEST(ViewAnchor, ANearGapClosesByATenthAndNeverOvershoots) {
  AnchorLevel l;
  l.anchor->y = 2100;  // below the camera: it rises
  double gap = 100;
  for (int f = 0; f < 40; ++f) {
    l.a.frames(1);
    double now = l.anchor->y - 2000;
    EXPECT_NEAR(now, gap * 0.9, 1e-9);
    EXPECT_GT(now, 0);
    gap = now;
  }
}

TEST(ViewAnchor, AShakeOf15For10FramesOffsetsTheAnchorByWholePixels) {
  AnchorLevel l;
  l.a.frames(2);
  camera_contract::start_shake(*l.anchor, 15, 10);  // as the shake trigger's contact does
  int shaking_frames = 0, offsets_seen = 0;
  for (int f = 0; f < 12; ++f) {
    bool shaking = l.anchor->tiembla == 1;
    l.a.frames(1);
    double offset = l.anchor->x - l.camera->x;
    if (shaking) ++shaking_frames;
    if (l.anchor->tiembla == 1) {
      EXPECT_GE(offset, 0);
      EXPECT_LE(offset, 15);
      EXPECT_EQ(offset, std::floor(offset));
      offsets_seen += offset > 0;
    } else {
      EXPECT_EQ(offset, 0) << f;  // the step after the end uses the camera's x again
      EXPECT_EQ(l.anchor->intensidad, 0);
    }
  }
  EXPECT_EQ(shaking_frames, 10);
  EXPECT_GT(offsets_seen, 4);
  EXPECT_EQ(l.a.w().view.x + l.a.w().view.w / 2, l.anchor->x);
}

TEST(ViewAnchor, ASecondShakeReplacesTheFirst) {
  AnchorLevel l;
  camera_contract::start_shake(*l.anchor, 15, 10);
  l.a.frames(8);
  camera_contract::start_shake(*l.anchor, 10, 10);
  l.a.frames(9);
  EXPECT_EQ(l.anchor->tiembla, 1);
  EXPECT_LE(l.anchor->x - l.camera->x, 10);
  l.a.frames(1);
  EXPECT_EQ(l.anchor->tiembla, 0);
}

TEST(ViewAnchor, StandsStillWhileAsleep) {
  AnchorLevel l;
  l.a.frames(1);
  l.a.w().deactivate(*l.anchor);
  double y = l.anchor->y, view_y = l.a.w().view.y;
  l.a.frames(5);
  EXPECT_EQ(l.anchor->y, y);
  EXPECT_EQ(l.a.w().view.y, view_y);
}

}  // namespace
}  // namespace isles
