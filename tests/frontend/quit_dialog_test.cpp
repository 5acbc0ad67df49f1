// The quit dialog: it opens five frames after the quit button's release with the screen
// dimmed, pops in, shows its buttons from phase 2 on, and cancels or ends the game.
#include "frontend/quit_dialog.h"

#include <gtest/gtest.h>

#include "frontend/menu_buttons.h"
#include "game/fade.h"
#include "game/kind_table.h"
#include "startup/game.h"

namespace isles::startup_test {
namespace {

class QuitDialog : public ::testing::Test {
 protected:
  void SetUp() override { game.start_at_menu(); }
  // Releases the quit button and runs until the dialog has popped in and opened.
  ObjQuitgame* open() {
    Instance* quit = game.first(kinds::obj_exit_game);
    game.click(quit->x, quit->y);
    game.run(ObjExitGame::kOpenFrames - 1);
    EXPECT_FALSE(game.w().exists(kinds::obj_quitgame));
    game.run();
    auto* dialog = dynamic_cast<ObjQuitgame*>(game.first(kinds::obj_quitgame));
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }
  Game game;
};

TEST_F(QuitDialog, PopsInDimmedAndShowsItsButtonsFromPhase2) {
  ObjQuitgame* dialog = open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(game.g().session.negrito, 0.5);
  EXPECT_EQ(dialog->x, 960);
  EXPECT_EQ(dialog->y, 540);
  // Made in the alarm stage, it takes its first step in the same frame: from 0.2 to 0.3.
  const double pop_in[] = {0.3,  0.4, 0.5,  0.6, 0.7,  0.8, 0.9,  1.0, 1.1, 1.2,
                           1.15, 1.1, 1.05, 1.0, 0.95, 0.9, 0.95, 1.0, 1.0};
  for (std::size_t f = 0; f < std::size(pop_in); ++f) {
    if (f > 0) game.run();
    EXPECT_NEAR(dialog->image_xscale, pop_in[f], 1e-9) << "frame " << f + 1;
    EXPECT_EQ(game.w().exists(kinds::obj_cancel_exit), f >= 16) << "frame " << f + 1;
  }
  EXPECT_EQ(dialog->go, 3);
  Instance* cancel = game.first(kinds::obj_cancel_exit);
  Instance* exit = game.first(kinds::obj_exit_option);
  EXPECT_EQ(cancel->x, 960 - 132);
  EXPECT_EQ(cancel->y, 540 + 135);
  EXPECT_EQ(exit->x, 960 + 204);
  EXPECT_EQ(exit->y, 540 + 135);
  // The dimmed menu ignores its gated buttons; a second dialog cannot open.
  Instance* quit = game.first(kinds::obj_exit_game);
  game.click(quit->x, quit->y);
  Instance* play = game.first(kinds::obj_play_local_levels);
  game.click(play->x, play->y);
  game.run(30);
  EXPECT_EQ(game.w().count(kinds::obj_quitgame), 1);
  EXPECT_EQ(game.room(), "rm_menu_principal");
}

TEST_F(QuitDialog, CancelShrinksItAwayAndTheMenuBrightensAgain) {
  ObjQuitgame* dialog = open();
  game.run(19);
  Instance* cancel = game.first(kinds::obj_cancel_exit);
  game.click(cancel->x, cancel->y);
  game.run();  // the one-frame countdown: the buttons go, the dialog swells
  EXPECT_FALSE(game.w().exists(kinds::obj_cancel_exit));
  EXPECT_FALSE(game.w().exists(kinds::obj_exit_option));
  EXPECT_EQ(dialog->go, 4);
  EXPECT_NEAR(dialog->image_xscale, 1.05, 1e-9);
  game.run(15);
  EXPECT_TRUE(game.w().exists(kinds::obj_quitgame));
  EXPECT_EQ(game.g().session.negrito, 0.5);
  game.run();  // the 17th frame after the choice
  EXPECT_FALSE(game.w().exists(kinds::obj_quitgame));
  EXPECT_EQ(game.g().session.negrito, 0);
  game.run(9);
  EXPECT_FALSE(overlay_clear(game.w()));
  game.run();
  EXPECT_TRUE(overlay_clear(game.w()));
  EXPECT_FALSE(game.w().ended());
  Instance* play = game.first(kinds::obj_play_local_levels);
  game.click(play->x, play->y);
  EXPECT_EQ(game.g().session.negrito, 1);  // usable again
}

TEST_F(QuitDialog, ExitShrinksItAwayAndEndsTheGame) {
  open();
  game.run(19);
  Instance* exit = game.first(kinds::obj_exit_option);
  game.click(exit->x, exit->y);
  game.run(16);
  EXPECT_FALSE(game.w().ended());
  game.run();
  EXPECT_TRUE(game.w().ended());
}

}  // namespace
}  // namespace isles::startup_test
