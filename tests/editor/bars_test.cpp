// The editor's bars and palette: the pages, the slots, the buttons' bounce and actions.
#include "editor/bars.h"

#include <gtest/gtest.h>

#include "editor_game.h"

namespace isles::editor_test {
namespace {

// Finds the palette slot by its position, counted from 1, and gives null when no slot has it, as
// happens while the palette is being refilled.
ObjObjects* slot(EditorGame& game, int pos) {
  for (Instance* i : game.w().all_of(kinds::obj_objects))
    if (auto* s = dynamic_cast<ObjObjects*>(i); s && s->pos == pos) return s;
  return nullptr;
}

std::vector<int> items(EditorGame& game) {
  std::vector<int> out;
  for (int pos = 1; pos <= 15; ++pos) {
    ObjObjects* s = slot(game, pos);
    // A missing slot reads as -1, which keeps it apart from an existing slot that holds nothing,
    // 0.
    out.push_back(s ? s->object : -1);
  }
  return out;
}

// Read in rows of three, five rows in all: position 5 is the middle of the second row. The last
// row is empty on both pages.
const std::vector<int> kBlockPage = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0};
const std::vector<int> kEnemyPage = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 0, 0, 0};

TEST(EditorPalette, EntryShowsTheBlockPageAndTheSlotsStandAtTheirViewOffsets) {
  EditorGame game;
  game.enter();
  EXPECT_EQ(items(game), kBlockPage);
  ObjObjects* s = slot(game, 5);  // column 2, row 2
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->x, game.vx() + 1575);
  EXPECT_EQ(s->y, game.vy() + 375);
}

TEST(EditorPalette, EnemieShowsTheHazardsEveryOtherCategoryTheBlocks) {
  struct Case {
    const char* label;
    double dx, dy;
    const std::vector<int>* page;
  };
  for (Case c :
       {Case{"Enemie", 230, 70, &kEnemyPage}, Case{"Decor", 390, 70, &kBlockPage},
        Case{"Songs", 1480, 70, &kBlockPage}, Case{"<", 1610, 40, &kBlockPage}, Case{"+", 1710, 110, &kBlockPage}}) {
    SCOPED_TRACE(c.label);
    EditorGame game;
    game.g().editor.pagina = 2;  // so that every case changes something
    game.enter();
    game.tap_view(c.dx, c.dy);
    // The old slots go in the same tap and the new ones need a few frames, so an immediate look
    // must find none and the page is read only after running on.
    EXPECT_EQ(game.count_all(kinds::obj_objects), 0) << "the palette empties at once";
    game.run(3);
    EXPECT_EQ(items(game), *c.page);
  }
}

TEST(EditorPalette, ASlotSetsTheKindAndTheRowOfPagesChangesNothing) {
  EditorGame game;
  game.enter();
  game.tap_view(230, 70);  // Enemie
  game.run(3);
  // Row 1, column 2 is position 2, which holds item 14 on this page, the second hazard.
  game.tap_view(1575, 250);  // row 1, column 2
  EXPECT_EQ(game.g().editor.objectalv, kinds::obj_enemigo_02);
  // Column 3 of row 5 is position 15, an empty slot, so the chosen kind must stay as it was.
  game.tap_view(1700, 750);  // row 5
  EXPECT_EQ(game.g().editor.objectalv, kinds::obj_enemigo_02);
  // The next placement is that hazard.
  game.tap(300, 2850);
  ASSERT_EQ(game.pieces().size(), 1u);
  EXPECT_EQ(game.pieces()[0].kind, kinds::obj_enemigo_02);
}

// The page and the kind live in the game's shared state, which survives a room change. Entering
// the editor resets the kind but leaves the page alone, so the palette can show hazards while a
// block is what gets placed.
TEST(EditorPalette, ThePageOutlivesTheRoomButTheKindStartsAgainAtTheFirstBlock) {
  EditorGame game;
  game.enter();
  game.tap_view(230, 70);
  game.run(3);
  game.tap_view(1450, 250);
  ASSERT_EQ(game.g().editor.objectalv, kinds::obj_enemigo_01);
  game.tap_view(1470, 945);  // Exit
  game.run(3);
  ASSERT_EQ(game.room(), "rm_menu_principal");
  game.start("rm_editorlvls");
  game.run(4);
  EXPECT_EQ(game.g().editor.pagina, 2);
  EXPECT_EQ(game.g().editor.objectalv, kinds::obj_piso_01);
  EXPECT_EQ(items(game), kEnemyPage);
}

TEST(EditorBars, AButtonDraggedOffShrinksBackAndDoesNothing) {
  EditorGame game;
  game.enter();
  // Page 2 is set so that the blocks button, had it acted, would show as a change of page.
  game.g().editor.pagina = 2;
  Instance* block = game.first(kinds::obj_bloques);
  game.press(game.vx() + 70, game.vy() + 70);
  game.run(5);
  EXPECT_GT(block->image_xscale, 1.05);
  game.pointer_move(game.vx() + 600, game.vy() + 500);
  // The pointer is already off the button, and these frames let it shrink back before the release,
  // which must then count for nothing.
  game.run(12);
  game.release(game.vx() + 600, game.vy() + 500);
  game.run(3);
  EXPECT_DOUBLE_EQ(block->image_xscale, 1);
  EXPECT_EQ(game.g().editor.pagina, 2);
}

TEST(EditorBars, FileButtonsOfTheBarOnlyBounce) {
  EditorGame game;
  game.enter();
  for (double dx : {120.0, 410.0, 700.0, 980.0, 1250.0}) {
    game.tap_view(dx, 945);
    game.run(3);
  }
  // Any action would show in one of these: a change of room, leaving editing (mode 1), an open
  // prompt or a placed piece.
  EXPECT_EQ(game.room(), "rm_editorlvls");
  EXPECT_EQ(game.mode(), 1);
  EXPECT_FALSE(game.w().prompt_open());
  EXPECT_TRUE(game.pieces().empty());
}

TEST(EditorBars, AMissingBarIsMadeAnewWhole) {
  EditorGame game;
  game.enter();
  // Removing a single button is enough to have the bar rebuilt. Exactly one of each afterwards
  // shows that the surviving buttons were not doubled.
  game.first(kinds::obj_clear)->destroy();
  game.run(3);
  for (int k : {kinds::obj_saven, kinds::obj_save, kinds::obj_clear, kinds::obj_play_editor, kinds::obj_negritouwu})
    EXPECT_EQ(game.count_all(k), 1) << game.w().kinds().name(k);
  Instance* clear = game.first(kinds::obj_clear);
  EXPECT_EQ(clear->x, game.vx() + 700);
}

TEST(EditorBars, ExitLeavesForTheMainMenu) {
  EditorGame game;
  game.enter();
  game.tap_view(1470, 945);
  EXPECT_EQ(game.run_until_room_changes(5), 2);
  EXPECT_EQ(game.room(), "rm_menu_principal");
}

TEST(EditorPalette, ASlotReleasedInTestPlayChangesTheKindThoughItIsNotDrawn) {
  EditorGame game;
  game.enter();
  game.play_or_stop();
  ASSERT_EQ(game.mode(), 0);
  game.run(3);
  // Position 3 of the block page. The slots still answer in test play, mode 0, so a tap there
  // changes what is placed next.
  game.tap_view(1700, 250);  // item 3
  EXPECT_EQ(game.g().editor.objectalv, kinds::obj_piso_03);
}

}  // namespace
}  // namespace isles::editor_test
