// The player's road through the editor: from the main menu build a level, test it, save it,
// leave, come back, load it and play it again; the pieces after the load are those saved.
#include <gtest/gtest.h>

#include "editor_game.h"

namespace isles::editor_test {
namespace {

TEST(EditorRoad, BuildTestSaveLeaveComeBackLoadAndPlayAgain) {
  EditorGame game;
  game.start_at_menu();
  Instance* editor = game.first(kinds::obj_editor);
  ASSERT_NE(editor, nullptr);
  game.click(editor->x, editor->y);
  game.run_until_room_changes(40);
  ASSERT_EQ(game.room(), "rm_editorlvls");
  game.run(25);  // the fade-in

  // Two blocks on the ground and a hazard from the second page.
  game.tap(500, 2950);
  game.tap(700, 2900);
  game.tap_view(230, 70);  // Enemie
  game.run(3);
  game.tap_view(1450, 375);  // row 2, column 1: item 16
  game.tap(900, 2950);
  const std::vector<Piece> built = game.pieces();
  ASSERT_EQ(built, (std::vector<Piece>{{kinds::obj_piso_01, 500, 2950},
                                       {kinds::obj_piso_01, 700, 2900},
                                       {kinds::obj_enemigo_04, 900, 2950}}));

  // A test run ends on the first block and brings the editor back.
  game.play_or_stop();
  ASSERT_EQ(game.mode(), 0);
  for (int i = 0; i < 300 && game.mode() == 0; ++i) game.run();
  ASSERT_EQ(game.mode(), 1);
  game.run(3);

  Instance* save = game.first(kinds::obj_saveb);
  game.tap(save->x, save->y);
  ASSERT_TRUE(game.w().prompt_open());
  game.type_answer("Camino");

  game.tap_view(1470, 945);  // Exit
  game.run_until_room_changes(5);
  ASSERT_EQ(game.room(), "rm_menu_principal");
  game.run(25);
  editor = game.first(kinds::obj_editor);
  game.click(editor->x, editor->y);
  game.run_until_room_changes(40);
  ASSERT_EQ(game.room(), "rm_editorlvls");
  game.run(25);
  EXPECT_TRUE(game.pieces().empty());

  Instance* load = game.first(kinds::obj_load);
  game.tap(load->x, load->y);
  ASSERT_EQ(game.count_all(kinds::obj_levels), 1);
  Instance* entry = game.first(kinds::obj_levels);
  game.tap(entry->x, entry->y);
  EXPECT_EQ(game.pieces(), built);

  game.play_or_stop();
  ASSERT_EQ(game.mode(), 0);
  for (int i = 0; i < 300 && game.mode() == 0; ++i) game.run();
  EXPECT_EQ(game.mode(), 1) << "the loaded level plays and its block ends the run again";
  EXPECT_EQ(game.pieces(), built);
}

}  // namespace
}  // namespace isles::editor_test
