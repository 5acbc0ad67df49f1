// The garage's two choices: the colour swatches with their pages, and the icon buttons, with
// the selection mark and the shop button; each save is read back from "data.ini".
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "garage/colours.h"
#include "garage/garage_harness.h"
#include "garage/icons.h"
#include "garage/tabs.h"
#include "support/files.h"

namespace isles::garage_test {
namespace {

// The order counts, since it is compared with the keys as they are read from the file.
const std::vector<std::string> kColourKeys{"global.pcolor1", "global.pcolor2", "global.pcolor3", "global.pcolor4"};

// Null when no control is marked; the tests rely on that to see the mark removed.
Instance* mark(Game& g) { return g.first(kinds::obj_selectoralv); }

TEST(GarageSwatches, TheSwatchOnPageTwoSetsTheSecondColourAndTheFileHoldsItAtOnce) {
  Garage g;
  g.press(kNextX, kArrowY, 1);
  ASSERT_EQ(g.g().session.colorpage, 2);
  g.click(519, 960);
  EXPECT_EQ(g.g().profile.pcolor2, 255);  // the countdown has not run out yet
  // This one frame ends the countdown, and the profile, the file and the preview all change within
  // it.
  g.run(1);
  EXPECT_EQ(g.g().profile.pcolor2, make_colour(255, 125, 0));
  EXPECT_EQ(saved(g, "color", "global.pcolor2"), make_colour(255, 125, 0));
  EXPECT_EQ(saved_keys(g, "color"), kColourKeys);
  // The preview wears it in the same frame.
  EXPECT_EQ(g.drawn("spr_cubo_c2").at(0).tint, make_colour(255, 125, 0));
}

// Goes through each page, row and column, comparing the colour on show with the palette, the
// profile and the file after each press.
TEST(GarageSwatches, OnEveryPageEachSwatchSetsItsRowToTheColourItShowsAndNeverTheThird) {
  Garage g;
  Profile& p = g.g().profile;
  // A value that no press may replace. It also has to reach the file, because choosing any swatch
  // writes all four colours from the profile.
  p.pcolor3 = 777;
  for (int page = 1; page <= kColourPages; ++page) {
    for (double y : {kRowFirst, kRowSecond, kRowFourth}) {
      for (int column = 1; column <= kPaletteColumns; ++column) {
        SCOPED_TRACE("page " + std::to_string(page) + " row " + std::to_string(y) + " column " +
                     std::to_string(column));
        Instance* swatch = placed_at(g, kinds::obj_selectcolor, column_x(column), y);
        ASSERT_NE(swatch, nullptr);
        const Colour shown = swatch->image_blend;
        EXPECT_EQ(shown, palette_colour(page, column));
        g.press(column_x(column), y, 1);
        // The rows map to colours 1, 2 and 4; the third colour has no row in this grid.
        const Colour* row = y == kRowFirst ? &p.pcolor1 : y == kRowSecond ? &p.pcolor2 : &p.pcolor4;
        EXPECT_EQ(*row, shown);
        EXPECT_EQ(p.pcolor3, 777);
        const char* key = y == kRowFirst ? "global.pcolor1" : y == kRowSecond ? "global.pcolor2" : "global.pcolor4";
        EXPECT_EQ(saved(g, "color", key), shown);
        EXPECT_EQ(saved(g, "color", "global.pcolor3"), 777);
      }
    }
    g.press(kNextX, kArrowY, 2);  // the swatches follow the page in the next begin step
  }
  // The arrow is pressed once per page, so the last press wraps from the final page to the first.
  EXPECT_EQ(g.g().session.colorpage, 1);
}

// White is 255 in all three channels and black is plain 0, so -1 can mark a page or column outside
// the palette without being mistaken for a colour. Pages 0 and 5 and column 13 are the nearest
// ones outside.
TEST(GarageSwatches, PageTwoOffersPureWhiteAndPureBlack) {
  EXPECT_EQ(palette_colour(2, 5), 16777215);
  EXPECT_EQ(palette_colour(2, 8), 0);
  EXPECT_EQ(palette_colour(0, 1), -1);
  EXPECT_EQ(palette_colour(5, 1), -1);
  EXPECT_EQ(palette_colour(1, 13), -1);
}

TEST(GarageSwatches, ASwatchOffTheGridShowsAndSetsNothingButStillRewritesTheFourKeys) {
  Garage g;
  Instance* stray = g.w().create(kinds::obj_selectcolor, 700, 800);
  // A colour set by hand: it would be overwritten if the swatch took its colour from the palette
  // as those on the grid do.
  stray->image_blend = 12345;
  // A copy, not a reference, so that the checks compare the old values with the new ones.
  Profile before = g.g().profile;
  g.press(700, 800, 1);
  EXPECT_EQ(stray->image_blend, 12345);
  const Profile& p = g.g().profile;
  EXPECT_EQ(p.pcolor1, before.pcolor1);
  EXPECT_EQ(p.pcolor2, before.pcolor2);
  EXPECT_EQ(p.pcolor4, before.pcolor4);
  EXPECT_EQ(saved_keys(g, "color"), kColourKeys);
  EXPECT_EQ(saved(g, "color", "global.pcolor4"), 65535);
}

// Each case gets a new garage, so neither page nor mark carries over. Going back from page 1 leads
// to 4, and forward from 4 to 1.
TEST(GaragePages, TheArrowsWrapAroundAndOnlyThePreviousArrowTakesTheMarkAway) {
  struct Case {
    double arrow_x;
    int from, to;
    bool mark_stays;
  };
  const Case cases[] = {{kPrevX, 1, 4, false}, {kPrevX, 2, 1, false}, {kPrevX, 4, 3, false},
                        {kNextX, 4, 1, true},  {kNextX, 1, 2, true},  {kNextX, 3, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.arrow_x) + " from " + std::to_string(c.from));
    Garage g;
    g.g().session.colorpage = c.from;
    // Without a mark to begin with, the cases that expect it gone would pass whatever the arrow
    // did.
    g.press(column_x(3), kRowFirst);  // puts the mark on a swatch
    ASSERT_NE(mark(g), nullptr);
    g.press(c.arrow_x, kArrowY, 1);
    EXPECT_EQ(g.g().session.colorpage, c.to);
    EXPECT_EQ(mark(g) != nullptr, c.mark_stays);
    g.run(1);
    // The swatches and the dots follow the page.
    EXPECT_EQ(placed_at(g, kinds::obj_selectcolor, column_x(3), kRowFirst)->image_blend, palette_colour(c.to, 3));
    // A dot's page is worked out from its position; the current page's dot is opaque and the
    // others are at half alpha.
    for (Instance* dot : g.w().all_of(kinds::obj_bolitacolor))
      EXPECT_EQ(dot->image_alpha, ObjBolitacolor::page_at(dot->x, dot->y) == c.to ? 1 : 0.5);
  }
}

// There is at most one mark: holding a control adds no more, and pressing another control leaves a
// single mark at the new place. Its scale comes from the control, 0.8 for a swatch and 1 for an
// icon.
TEST(GarageMark, ItFollowsTheHeldControlAndTakesItsSize) {
  Garage g;
  g.pointer_down(column_x(5), kRowSecond);
  g.run();
  ASSERT_EQ(g.w().count(kinds::obj_selectoralv), 1);
  EXPECT_EQ(mark(g)->x, column_x(5));
  EXPECT_DOUBLE_EQ(mark(g)->image_xscale, 0.8);
  g.run(3);  // held on: one mark, still there
  EXPECT_EQ(g.w().count(kinds::obj_selectoralv), 1);
  g.pointer_up(column_x(5), kRowSecond);
  g.run(2);
  ASSERT_NE(mark(g), nullptr);  // stays after the release
  g.press(icon_x(14), icon_y(14));
  ASSERT_EQ(g.w().count(kinds::obj_selectoralv), 1);
  EXPECT_EQ(mark(g)->y, icon_y(14));
  EXPECT_DOUBLE_EQ(mark(g)->image_xscale, 1);
  EXPECT_EQ(mark(g)->image_angle, 0);
  // A tab takes it away, the one already active too.
  g.press(tab_x(kTabCube), kTabY);
  EXPECT_EQ(mark(g), nullptr);
}

// Buttons count from 1 and pictures from 0, so button 36 chooses picture 35. The cube's choice is
// slot 1, and the other slots must come through the save unchanged.
TEST(GarageIcons, TheFirstButtonChoosesPictureZeroAndTheLastPicture35AndAllTwelveSlotsAreWritten) {
  for (int pos : {1, 36, 17}) {
    SCOPED_TRACE(pos);
    testing::ScopedDir scoped("garage_icons");
    const std::filesystem::path& dir = scoped.path;
    // A save file whose other slots hold numbers of their own.
    testing::write_file(dir / "data.ini",
                        "[Icons]\nglobal.iconcube[1] = 9\nglobal.iconcube[2] = 4\n"
                        "global.iconcube[12] = 7\n");
    // Starts the whole game on a prepared directory, because the save file has to exist before the
    // start-up room reads it.
    Game game(startup_test::in_dir(dir));
    game.start();  // the start-up room loads the file
    game.run(1);
    game.w().goto_room("rm_icons");
    game.run(25);
    ASSERT_EQ(game.room(), "rm_icons");
    game.click(icon_x(pos), icon_y(pos));
    game.run(1);
    // The 9 shows both that the file was loaded and that the choice has not been made yet.
    EXPECT_EQ(game.g().profile.iconcube[1], 9);  // two frames after the release, not one
    game.run(1);
    EXPECT_EQ(game.g().profile.iconcube[1], pos - 1);
    EXPECT_EQ(saved(game, "Icons", "global.iconcube[1]"), pos - 1);
    EXPECT_EQ(saved(game, "Icons", "global.iconcube[2]"), 4);
    EXPECT_EQ(saved(game, "Icons", "global.iconcube[12]"), 7);
    std::vector<std::string> keys = saved_keys(game, "Icons");
    // The file began with three of these keys; the save adds the other nine.
    ASSERT_EQ(keys.size(), 12u);
    EXPECT_EQ(keys[0], "global.iconcube[1]");  // written in place, not moved to the end
    EXPECT_EQ(game.recorder->sprites_named("spr_cubo_c1").at(0).frame, pos - 1);
  }
}

// Button 1 chooses picture 0, which slot 1 already holds, so the save cannot depend on the value
// having changed.
TEST(GarageIcons, ChoosingThePictureAlreadyChosenStillWritesTheKeys) {
  Garage g;
  g.press(icon_x(1), icon_y(1), 2);
  EXPECT_EQ(saved_keys(g, "Icons").size(), 12u);
  EXPECT_EQ(saved(g, "Icons", "global.iconcube[1]"), 0);
}

TEST(GarageIcons, OnTheOtherTabsTheButtonsShowTheModeBounceAndMarkButChooseAndSaveNothing) {
  for (int tab = kTabShip; tab <= kTabMoush; ++tab) {
    SCOPED_TRACE(tab);
    Garage g;
    g.press(tab_x(tab), kTabY, 3);
    Instance* button = g.find_by(kinds::obj_selecticon, "pos", 30);
    EXPECT_EQ(g.w().sprites().get(button->sprite_index)->name, "spr_select_icon");
    // On these tabs the picture depends on the tab and not on the button, so button 30 shows the
    // same frame as its neighbours would.
    EXPECT_EQ(button->image_index, tab - 1);
    g.pointer_down(icon_x(30), icon_y(30));
    g.run(3);
    EXPECT_GT(button->image_xscale, 0.85);  // grown
    g.pointer_up(icon_x(30), icon_y(30));
    // Four frames outlast the two-frame countdown, so a choice would have shown by now.
    g.run(4);
    EXPECT_EQ(g.g().profile.iconcube[1], 0);
    EXPECT_FALSE(std::filesystem::exists(g.ini_path()));
    ASSERT_NE(mark(g), nullptr);
    EXPECT_EQ(mark(g)->x, icon_x(30));
  }
}

TEST(GarageIcons, OnTheCubeTabEachButtonShowsThePictureItChooses) {
  Garage g;
  for (int pos : {1, 2, 36}) {
    Instance* button = g.find_by(kinds::obj_selecticon, "pos", pos);
    EXPECT_EQ(g.w().sprites().get(button->sprite_index)->name, "spr_select_cube");
    EXPECT_EQ(button->image_index, pos - 1);
  }
}

// A button looks at the active tab when its countdown ends, not at the release. With to_cube false
// the release happens on the ship tab and the cube tab is active at the end, so button 5 sets
// picture 4; with true the tabs are the other way round and slot 1 stays 0.
TEST(GarageIcons, TheTabCountsAsItStandsWhenTheCountdownEnds) {
  for (bool to_cube : {false, true}) {
    SCOPED_TRACE(to_cube);
    Garage g;
    if (!to_cube) g.press(tab_x(kTabShip), kTabY, 2);
    g.click(icon_x(5), icon_y(5));
    // A tab's countdown ends between the release and the button's own.
    choose_tab(g.g().session, to_cube ? kTabShip : kTabCube);
    g.run(2);
    EXPECT_EQ(g.g().profile.iconcube[1], to_cube ? 0 : 4);
  }
}

// The button reacts to the pointer like the others, but the room, the dimming, the save file and
// the list of opened addresses must all stay as they were.
TEST(GarageShop, ItIsDrawnGreyedAndBouncesButChangesNothing) {
  Garage g;
  Instance* shop = g.first(kinds::obj_shop);
  ASSERT_NE(shop, nullptr);
  std::vector<SpriteCall> drawn = g.drawn("obj_shop");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].tint, make_colour(150, 150, 150));
  EXPECT_EQ(drawn[0].alpha, 1);
  g.pointer_down(shop->x, shop->y);
  g.run(3);
  EXPECT_GT(shop->image_xscale, 0.85);
  g.pointer_up(shop->x, shop->y);
  // Long enough for the bounce to settle back to its resting scale of 0.85.
  g.run(30);
  EXPECT_NEAR(shop->image_xscale, 0.85, 1e-9);
  EXPECT_EQ(g.room(), "rm_icons");
  EXPECT_EQ(g.g().session.negrito, 0);
  EXPECT_FALSE(std::filesystem::exists(g.ini_path()));
  EXPECT_TRUE(g.system.urls.empty());
}

}  // namespace
}  // namespace isles::garage_test
