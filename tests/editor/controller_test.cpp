// The editor's controller: placing on the grid, dragging, deleting, painting with Shift, and
// test runs that start and end.
#include "editor/controller.h"

#include <gtest/gtest.h>

#include "editor/file_controls.h"
#include "editor_game.h"
#include "level_objects/ground.h"
#include "platform/audio.h"
#include "platform/system.h"

namespace isles::editor_test {
namespace {

// A free stretch of the editor's view: above the ground, clear of the bars and the palette.
constexpr double kFreeX = 300, kFreeY = 2850;

// Cells are 50 wide and rounding goes toward minus infinity: -30 / 50 is -0.6, which floors to -1
// and gives -50. Plain truncation would give 0 and make the cells on either side of zero share a
// number. Exact multiples such as -50 and 50 stay put.
TEST(EditorGrid, CellsRoundDownAlsoBelowZero) {
  struct Case {
    double v, cell;
  };
  for (Case c : {Case{-30, -50}, Case{-1, -50}, Case{-50, -50}, Case{-50.5, -100}, Case{0, 0}, Case{49.9, 0},
                 Case{50, 50}, Case{2999, 2950}})
    EXPECT_EQ(grid_cell(c.v), c.cell) << c.v;
}

// The piece snaps to the cell under the pointer: the press at (310, 2860) gives (300, 2850), and
// the move to (430, 2790) gives (400, 2750).
TEST(EditorPlacement, AFreePressPlacesTheFirstBlockWhichFollowsUntilTheRelease) {
  EditorGame game;
  game.enter();
  EXPECT_EQ(game.g().editor.objectalv, kinds::obj_piso_01);
  game.press(kFreeX + 10, kFreeY + 10);
  ASSERT_EQ(game.pieces(), (std::vector<Piece>{{kinds::obj_piso_01, 300, 2850}}));
  game.pointer_move(kFreeX + 130, kFreeY - 60);
  game.run(2);
  game.release(kFreeX + 130, kFreeY - 60);
  EXPECT_EQ(game.pieces(), (std::vector<Piece>{{kinds::obj_piso_01, 400, 2750}}));
  // Moving on after the release shows that the piece no longer follows.
  game.pointer_move(kFreeX + 300, kFreeY);
  game.run(2);
  EXPECT_EQ(game.pieces(), (std::vector<Piece>{{kinds::obj_piso_01, 400, 2750}})) << "rests after the release";
}

TEST(EditorPlacement, APressOnAPieceDragsItAndPlacesNothingNew) {
  EditorGame game;
  game.enter();
  game.tap(kFreeX, kFreeY);
  // The press lands 20 inside the piece made by the tap. Had it counted as a free cell, a second
  // piece would appear, and the single expected entry would not match.
  game.press(kFreeX + 20, kFreeY + 20);
  game.pointer_move(kFreeX + 220, kFreeY + 20);
  game.run(2);
  game.release(kFreeX + 220, kFreeY + 20);
  // The pointer ends at (520, 2870), whose cell is (500, 2850), so where the piece was grabbed
  // does not shift the result.
  EXPECT_EQ(game.pieces(), (std::vector<Piece>{{kinds::obj_piso_01, 500, 2850}}));
}

TEST(EditorPlacement, PressesOnTheBarsThePaletteAndTheFileControlsPlaceNothing) {
  struct Case {
    const char* what;
    double dx, dy;  // from the view
  };
  // Each place is tried in a fresh game, so a piece wrongly placed by one case cannot show up in
  // the next.
  for (Case c : {Case{"bottom band", 60, 880}, Case{"Clean", 700, 945}, Case{"Exit", 1470, 945},
                 Case{"top bar", 70, 70}, Case{"palette slot", 1575, 500}, Case{"palette panel", 1390, 160}}) {
    SCOPED_TRACE(c.what);
    EditorGame game;
    game.enter();
    game.tap_view(c.dx, c.dy);
    EXPECT_TRUE(game.pieces().empty());
  }
  EditorGame game;
  game.enter();
  Instance* load = game.first(kinds::obj_load);
  ASSERT_NE(load, nullptr);
  // The Load picture is tapped at its own room position rather than at an offset from the view.
  game.tap(load->x, load->y);
  EXPECT_TRUE(game.pieces().empty()) << "the Load picture";
}

// A mouse hovers before it presses, but a touch can land anywhere without a move first. The
// controller must therefore look at what lies under the press itself and not reuse its answer from
// the frame before.
TEST(EditorPlacement, ATouchThatLandsOnAControlWithoutHoveringPlacesNothing) {
  EditorGame game;
  game.enter();
  game.pointer_move(kFreeX, kFreeY);
  game.run();  // the last answer: a free cell
  game.pointer_down(game.vx() + 700, game.vy() + 945);
  game.run();
  EXPECT_TRUE(game.pieces().empty());
}

TEST(EditorPlacement, TheRightButtonRemovesPiecesWhileEditingButNeverTheGround) {
  EditorGame game;
  game.enter();
  game.tap(kFreeX, kFreeY);
  game.right_hold(kFreeX + 25, kFreeY + 25, 2);
  EXPECT_TRUE(game.pieces().empty());
  const int grounds = game.count_all(kinds::obj_piso_real);
  // This point lies in the ground, below the play area. The ground is counted before and after,
  // because it is not among the placed pieces.
  game.right_hold(kFreeX, 3010, 2);
  EXPECT_EQ(game.count_all(kinds::obj_piso_real), grounds);

  game.tap(600, kFreeY);
  game.play_or_stop();
  ASSERT_EQ(game.mode(), 0);
  // The same press that removed a piece in editing is made on a piece in test play, where it must
  // survive.
  game.right_hold(625, kFreeY + 25, 2);
  EXPECT_EQ(game.pieces().size(), 1u) << "test play removes nothing";
}

TEST(EditorPainting, ShiftWhileEditingDragsTheOnePieceItPlaces) {
  EditorGame game;
  game.enter();
  game.w().input().press_key(kKeyShift);
  game.press(kFreeX, kFreeY);
  // Four steps of 50 carry the one piece from 300 to 500, so while editing, Shift leaves no trail
  // in the cells passed.
  for (int i = 1; i <= 4; ++i) {
    game.pointer_move(kFreeX + 50 * i, kFreeY);
    game.run();
  }
  game.release(kFreeX + 200, kFreeY);
  EXPECT_EQ(game.pieces(), (std::vector<Piece>{{kinds::obj_piso_01, 500, 2850}}));
}

TEST(EditorPainting, ShiftInTestPlayLeavesOnePieceInEveryCellCrossed) {
  EditorGame game;
  game.enter();
  game.play_or_stop();
  ASSERT_EQ(game.mode(), 0);
  // The positions are taken from the view, which may move during test play. The row is fixed once
  // at the start, while x is read from the view again at each step.
  const double y = game.vy() + 300;
  game.w().input().press_key(kKeyShift);
  game.press(game.vx() + 300, y);
  for (int i = 1; i <= 3; ++i) {
    game.pointer_move(game.vx() + 300 + 50 * i, y);
    game.run();
  }
  game.release(game.vx() + 450, y);
  // The pointer goes through about four cells. A lower bound is used because a moving view changes
  // exactly which cells are crossed, while the row must be the same for all of them.
  EXPECT_GE(game.pieces().size(), 3u);
  for (const Piece& p : game.pieces()) EXPECT_EQ(p.y, grid_cell(y));
}

TEST(EditorTestRun, PlayResetsTheRunSilencesAndFadesInThenEscReturnsTheBody) {
  EditorGame game;
  game.g().level.practixd[0] = 1;  // left on by an earlier level
  game.enter();
  // A speed and a direction left over from an earlier run. Starting the test run must put both
  // back to 1.
  game.g().run.velocidadreal = 4;
  game.g().run.directions = -1;
  game.w().audio().play(game.w().sounds().find("s_Menu"), true, 0);
  // Counted beforehand, since a fade may still be around from entering the room; play must add
  // exactly one.
  const int fades = game.count_all(kinds::obj_negro);
  game.play_or_stop();
  EXPECT_EQ(game.mode(), 0);
  EXPECT_EQ(game.g().run.velocidadreal, 1);
  EXPECT_EQ(game.g().run.directions, 1);
  EXPECT_FALSE(game.w().audio().is_playing(game.w().sounds().find("s_Menu")));
  EXPECT_EQ(game.count_all(kinds::obj_negro), fades + 1);
  game.run(30);
  // The start marker made at the body is taken at once: the first checkpoint.
  EXPECT_EQ(game.g().run.savereal, 1);
  ASSERT_NE(game.body(), nullptr);
  EXPECT_GT(game.body()->x, kEditorParkX) << "the cube runs";
  EXPECT_TRUE(game.w().exists(kinds::obj_camara));

  game.tap_key(kKeyEscape);
  // Escape does not switch back within its own frame, so one more is needed before the mode and
  // the body's place can be checked.
  game.run();  // the controller's alarm
  EXPECT_EQ(game.mode(), 1);
  EXPECT_EQ(game.body()->x, kEditorParkX);
  game.run(20);
  EXPECT_EQ(game.body()->x, kEditorParkX) << "editing holds the body still";
  // Returning to editing must not leave a second controller behind, or each press would be handled
  // twice.
  EXPECT_EQ(game.count_all(kinds::obj_control), 1);
}

TEST(EditorTestRun, EscWhileEditingPutsTheBodyBackAndStaysEditing) {
  EditorGame game;
  game.enter();
  // The body is moved by hand, since in editing nothing else would take it away from its parking
  // place.
  game.body()->x = 120;
  game.tap_key(kKeyEscape);
  game.run();
  EXPECT_EQ(game.mode(), 1);
  EXPECT_EQ(game.body()->x, kEditorParkX);
  EXPECT_NEAR(game.body()->y, kEditorParkY, 10) << "put there, then a frame of falling";
}

// The two lower pieces stack into a wall 100 high in the body's path, and the third floats out of
// the way to show that untouched pieces are kept too.
TEST(EditorTestRun, ADeathReturnsToEditingWithEveryPieceWhereItWas) {
  EditorGame game;
  game.enter();
  game.tap(350, 2950);  // a wall on the ground in the cube's way
  game.tap(350, 2900);
  game.tap(200, 2700);
  const std::vector<Piece> before = game.pieces();
  ASSERT_EQ(before.size(), 3u);
  game.play_or_stop();
  ASSERT_EQ(game.mode(), 0);
  int frames = 0;
  // The limit of 200 frames keeps a run that never dies from hanging the suite; the mode check
  // that follows then fails.
  while (game.mode() == 0 && frames < 200) {
    game.run();
    ++frames;
  }
  EXPECT_EQ(game.mode(), 1) << "the wall ends the run";
  EXPECT_EQ(game.body()->x, kEditorParkX);
  // The full list is compared, so kinds, positions and order must all come through the death
  // unchanged.
  EXPECT_EQ(game.pieces(), before);
  game.run(2);
  EXPECT_EQ(game.count_all(kinds::obj_control), 1);
}

TEST(EditorTestRun, StopOnTheBarEndsTheRunAndThePaletteHoldsFifteenSlots) {
  EditorGame game;
  game.enter();
  game.play_or_stop();
  game.run(300);  // far along: the camera's culling has put the start of the room to sleep
  ASSERT_EQ(game.mode(), 0);
  game.play_or_stop();
  EXPECT_EQ(game.mode(), 1);
  game.run(3);
  // Exactly fifteen: fewer would mean slots still asleep, more would mean a second palette made
  // over the first.
  EXPECT_EQ(game.count_all(kinds::obj_objects), 15);
  for (int k : {kinds::obj_clear, kinds::obj_izq, kinds::obj_exit_2, kinds::obj_negritouwu3, kinds::obj_saveb})
    EXPECT_EQ(game.count_all(k), 1) << game.w().kinds().name(k);
  EXPECT_TRUE(game.first(kinds::obj_saveb)) << "awake again at the start";
}

TEST(EditorEraser, WhileHeldItFollowsThePointerAndRemovesWhatItTouchesThenGoesOnRelease) {
  EditorGame game;
  game.enter();
  game.tap(kFreeX, kFreeY);
  game.tap(kFreeX + 100, kFreeY);
  // Erasing mode is switched on after the two pieces are down, because from here on a press makes
  // the eraser and not a piece.
  game.g().editor.borrar = 1;
  game.run();
  EXPECT_EQ(game.w().system().cursor(), CursorKind::Hidden);
  game.press(kFreeX - 100, kFreeY - 100);
  ASSERT_EQ(game.count_all(kinds::obj_gomita), 1);
  EXPECT_EQ(game.pieces().size(), 2u) << "erasing mode places nothing";
  // This moves the eraser to the middle of the first piece, which covers 300 to 350. The second
  // starts at 400 and must stay.
  game.pointer_move(kFreeX + 25, kFreeY + 25);
  game.run(2);
  EXPECT_EQ(game.pieces(), (std::vector<Piece>{{kinds::obj_piso_01, 400, 2850}}));
  game.release(kFreeX + 25, kFreeY + 25);
  EXPECT_EQ(game.count_all(kinds::obj_gomita), 0);
}

TEST(EditorFloor, ItFollowsUntilReleasedIsPickedUpAgainAndAListOrALoadStopsIt) {
  EditorGame game;
  game.enter();
  game.pointer_move(kFreeX + 10, kFreeY + 10);
  // It is created at (0, 0), far from the pointer, so finding it at (300, 2850) after one frame
  // shows that it follows and snaps to the grid.
  Instance* floor = game.w().create(kinds::obj_floor, 0, 0);
  game.run();
  EXPECT_EQ(floor->x, 300);
  EXPECT_EQ(floor->y, 2850);
  game.tap(kFreeX + 10, kFreeY + 10);  // a press keeps it, the release lets it go
  game.pointer_move(kFreeX + 200, kFreeY);
  game.run();
  EXPECT_EQ(floor->x, 300) << "released, it rests";
  game.right_hold(kFreeX + 10, kFreeY + 10, 1);
  EXPECT_EQ(game.count_all(kinds::obj_floor), 0) << "a right press removes it";
  // Two fresh floors, both still following the pointer, so the load has to clear every one of them
  // and not just the first it finds.
  game.w().create(kinds::obj_floor, 0, 0);
  game.w().create(kinds::obj_floor, 0, 0);
  load_level(game.w(), "7");  // no such level: the floors go all the same
  EXPECT_EQ(game.count_all(kinds::obj_floor), 0);
}

}  // namespace
}  // namespace isles::editor_test
