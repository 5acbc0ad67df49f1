// Ground, blocks and hazards: their own behaviour in play and their drag and delete in the
// editor.
#include "level_objects/ground.h"

#include <gtest/gtest.h>

#include "level_objects/level_app.h"

namespace isles {
namespace {

using testing::LevelApp;

// One of each kind, so a search by kind finds a known object. Six hazards stand here, and the
// editor tests press 10 pixels inside the corners given: 310, 510 for the block and 510, 560 for
// obj_enemigo_06.
const char* kLevel =
    "size 3000 1000\n"
    "inst obj_piso_real 0 600\n"  // the ground strip
    "inst obj_piso_03 300 500\n"  // a block
    "inst obj_enemigo 400 550\n"  // a hazard with the base picture
    "inst obj_enemigo_06 500 550\n"
    "inst obj_enemigo_01 600 550\n"
    "inst obj_enemigo_03 650 550\n"
    "inst obj_enemigo_02 700 550\n"
    "inst ene_desert_01 800 550\n";

// Callers use the result without a null check in most places, so the kind must be in the room's
// text.
Instance* at(LevelApp& a, int kind) { return a.first(kind); }

TEST(Ground, OwnValuesAtCreationAndRoomStart) {
  LevelApp a({.content = true});
  a.start(kLevel, [](Globals& g) { g.level.isla = 3; });
  Instance* ground = at(a, kinds::obj_piso_real);
  ASSERT_NE(ground, nullptr);
  // The room's text gives no size, so 500 by 10 comes from the ground object itself, while the
  // block keeps 1.
  EXPECT_EQ(ground->image_xscale, 500);
  EXPECT_EQ(ground->image_yscale, 10);
  Instance* block = at(a, kinds::obj_piso_03);
  EXPECT_EQ(block->image_xscale, 1);
  // Speed 0 holds a single picture. The hazards below animate at their own rates, and
  // obj_enemigo_06 stays at 1.
  EXPECT_EQ(block->image_speed, 0);
  EXPECT_EQ(ground->image_speed, 0);
  EXPECT_DOUBLE_EQ(at(a, kinds::obj_enemigo_01)->image_speed, 0.3);
  EXPECT_DOUBLE_EQ(at(a, kinds::obj_enemigo_03)->image_speed, 0.3);
  EXPECT_DOUBLE_EQ(at(a, kinds::obj_enemigo_02)->image_speed, 0.3);
  EXPECT_DOUBLE_EQ(at(a, kinds::ene_desert_01)->image_speed, 0.25);
  EXPECT_EQ(at(a, kinds::obj_enemigo_06)->image_speed, 1);
  EXPECT_EQ(at(a, kinds::obj_enemigo_02)->depth, layer::hazard);
  EXPECT_NE(at(a, kinds::ene_desert_01)->sprite_index, kNoSprite);
}

TEST(Ground, HazardTwoIsDrawnInFrontOnIslandFive) {
  LevelApp a;
  // The second hazard is the control: on the same island it keeps the usual hazard depth.
  a.start("inst obj_enemigo_02 100 100\ninst obj_enemigo_01 200 100\n", [](Globals& g) { g.level.isla = 5; });
  EXPECT_EQ(at(a, kinds::obj_enemigo_02)->depth, 0);
  EXPECT_EQ(at(a, kinds::obj_enemigo_01)->depth, layer::hazard);
}

TEST(Ground, EveryHazardButTheDesertOneCastsABeamAtRoomStart) {
  // Six hazards less the desert one leave five beams. Low detail alone, or the menu room alone,
  // brings that to none.
  struct Case {
    const char* room;
    int lowdetail;
    int beams;
  } cases[] = {{"rm_test", 0, 5}, {"rm_test", 1, 0}, {"rm_menu_principal", 0, 0}};
  for (const Case& c : cases) {
    LevelApp a;
    a.start(
        kLevel, [&](Globals& g) { g.profile.lowdetail = c.lowdetail; }, c.room);
    // The count is taken before any frame, so the beams must already exist when start returns.
    EXPECT_EQ(a.count(kinds::obj_laser), c.beams) << c.room << " lowdetail " << c.lowdetail;
  }
}

TEST(Ground, HazardMaskIsABlockWhileEditingAndItsOwnPictureOtherwise) {
  LevelApp a({.content = true});
  a.start(kLevel, [](Globals& g) { g.editor.leveleditortest = 1; });
  // The mask is chosen during a frame, so a frame must pass after each change of mode before it is
  // read.
  a.frames(1);
  auto* spike = dynamic_cast<ObjEnemigo*>(at(a, kinds::obj_enemigo_06));
  ASSERT_NE(spike, nullptr);
  EXPECT_EQ(spike->mask_index, a.w().sprites().find("S_BLOQUE_01"));
  // Only mode 1 is editing, so both other values must bring the hazard's own mask back.
  for (int mode : {0, 2}) {
    a.g().editor.leveleditortest = mode;
    a.frames(1);
    EXPECT_EQ(spike->mask_index, spike->holas) << mode;
    // The hazard's own picture is kept in holas. Editing must leave that field alone, or there
    // would be nothing to return to.
    EXPECT_EQ(spike->holas, a.w().sprites().find("spr_enemigo_06"));
  }
}

TEST(Ground, TheLevelColouredBlockTakesTheFirstLayersBlend) {
  LevelApp a;
  a.start("inst obj_bloque_01 100 100\n");
  // The colour changes after the block was made, so a value copied only at creation would fail
  // here.
  a.w().backgrounds[0].blend = make_colour(10, 20, 30);
  a.frames(1);
  EXPECT_EQ(at(a, kinds::obj_bloque_01)->image_blend, make_colour(10, 20, 30));
}

// ---------------------------------------------------------------- editor

class EditorGrip : public ::testing::Test {
 protected:
  EditorGrip() : a({.content = true}) {
    a.start(kLevel, [](Globals& g) { g.editor.leveleditortest = 1; });
    // One frame in editing mode gives the hazards their block mask before a test presses on them.
    a.frames(1);
  }
  void press_left(double x, double y) {
    // The press is only acted on when a frame runs, and the button stays down until the test
    // releases it.
    a.mouse(Button::Left, true, x, y);
    a.frames(1);
  }
  int follow_of(int kind) {
    Instance* i = at(a, kind);
    if (auto* f = dynamic_cast<ObjPisoReal*>(i)) return f->grip.follow;
    if (auto* h = dynamic_cast<ObjEnemigo*>(i)) return h->grip.follow;
    // Neither class matched, or there was no such object: -1 differs from both values of follow,
    // so a check fails.
    return -1;
  }
  LevelApp a;
};

TEST_F(EditorGrip, AHeldBlockSnapsToThePointersCellAndRestsOnRelease) {
  press_left(310, 510);
  EXPECT_EQ(follow_of(kinds::obj_piso_03), 1);
  // The pointer at -10, 75 lies in the cell whose corner is -50, 50, and the block's corner goes
  // exactly there. The 10 pixels between the press and the block's corner are not kept.
  a.move_mouse(-10, 75);
  a.frames(1);
  Instance* block = at(a, kinds::obj_piso_03);
  EXPECT_DOUBLE_EQ(block->x, -50);
  EXPECT_DOUBLE_EQ(block->y, 50);
  a.mouse(Button::Left, false, 1000, 900);  // released anywhere
  a.frames(1);
  EXPECT_EQ(follow_of(kinds::obj_piso_03), 0);
  // Once released, the block must ignore the pointer, even over two frames.
  a.move_mouse(1234, 777);
  a.frames(2);
  EXPECT_DOUBLE_EQ(block->x, -50);
}

TEST_F(EditorGrip, HazardsFollowAsBlocksDo) {
  press_left(510, 560);
  // 777 falls in the cell from 750 to 800 and 333 in the one from 300 to 350.
  a.move_mouse(777, 333);
  a.frames(1);
  EXPECT_DOUBLE_EQ(at(a, kinds::obj_enemigo_06)->x, 750);
  EXPECT_DOUBLE_EQ(at(a, kinds::obj_enemigo_06)->y, 300);
}

TEST_F(EditorGrip, TheSavedLevelListFreezesDragging) {
  press_left(510, 560);  // held before the list opens
  a.move_mouse(777, 333);
  a.frames(1);
  a.w().create(kinds::obj_levels, -500, -500);
  a.move_mouse(100, 100);
  a.frames(1);
  // Opening the list lets go of a hazard already held, with the button still down.
  EXPECT_EQ(follow_of(kinds::obj_enemigo_06), 0);
  EXPECT_DOUBLE_EQ(at(a, kinds::obj_enemigo_06)->x, 750);  // stays where it was last snapped
  // The button has to come up first, or the next call would not be a new press.
  a.mouse(Button::Left, false, 100, 100);
  a.frames(1);
  press_left(310, 510);  // a press while the list is open leaves the block resting
  EXPECT_EQ(follow_of(kinds::obj_piso_03), 0);
}

TEST_F(EditorGrip, RightButtonHeldRemovesBlocksAndHazardsButNotTheGroundOrTheBaseHazard) {
  a.w().create(kinds::obj_levels, -500, -500);  // removal ignores the open list
  for (auto [kind, x, y] : {std::tuple{kinds::obj_piso_03, 310.0, 510.0},
                            {kinds::obj_enemigo_06, 510.0, 560.0},
                            {kinds::obj_enemigo, 410.0, 560.0},
                            {kinds::obj_piso_real, 1500.0, 700.0}}) {
    // The id is read before the button goes down, because the object itself may be gone
    // afterwards.
    int id = a.w().instance_position(x, y, kind)->id;
    a.mouse(Button::Right, true, x, y);
    a.frames(2);
    a.mouse(Button::Right, false, x, y);
    a.frames(1);
    // The ground and the base hazard share the press and the wait with the other two, but must
    // survive them.
    bool removable = kind == kinds::obj_piso_03 || kind == kinds::obj_enemigo_06;
    EXPECT_EQ(a.w().find_id(id) == nullptr, removable) << kind;
  }
}

TEST_F(EditorGrip, NothingFollowsOutsideEditing) {
  for (int mode : {0, 2}) {
    a.g().editor.leveleditortest = mode;
    press_left(310, 510);
    EXPECT_EQ(follow_of(kinds::obj_piso_03), 0) << mode;
    // Releasing here makes the second mode start from a fresh press and not from a button still
    // held.
    a.mouse(Button::Left, false, 310, 510);
    a.frames(1);
  }
}

TEST(EditorGripCell, FloorsTowardMinusInfinity) {
  // Rounding toward zero would give 0 here and make the cells on either side of 0 act as one. An
  // exact edge such as -50 stays where it is.
  EXPECT_EQ(grid_cell(-10), -50);
  EXPECT_EQ(grid_cell(-50), -50);
  EXPECT_EQ(grid_cell(75), 50);
  EXPECT_EQ(grid_cell(0), 0);
  EXPECT_EQ(grid_cell(49.999), 0);
}

}  // namespace
}  // namespace isles
