#pragma once
// The garage's colour swatches: four pages of twelve colours, three rows that set the icon's
// first, second and fourth colour, the page arrows and the page dots. A swatch knows its row
// and column only by where the room put it.
#include "game/globals.h"
#include "garage/garage_button.h"

namespace isles {

inline constexpr int kColourPages = 4;
inline constexpr int kPaletteColumns = 12;

// The x of palette column 1..12 and the y of the three rows.
inline constexpr double column_x(int column) { return 421 + 98 * (column - 1); }
inline constexpr double kRowFirst = 879, kRowSecond = 960, kRowFourth = 1040;

// The colour of a column on a page (both from 1); -1 when either is out of range.
Colour palette_colour(int page, int column);
// The column (1..12) whose x is exactly `x`, or 0.
int palette_column(double x);
// The icon layer whose saved colour a row at `y` sets (1, 2 or 4), or 0 off the rows.
int row_layer(double y);
// The saved colour of icon layer 1..4, or null.
Colour* saved_colour(Profile& p, int layer);

// Writes the four icon colours to "data.ini": the four keys of "color" deleted and written.
void save_icon_colours(World& w);

// The next and previous page, wrapping 1..4; a page outside 1..4 goes to 1.
int next_colour_page(int page);
int previous_colour_page(int page);

// obj_selectcolor: shows its column's colour on the current page and sets its row's colour.
class ObjSelectcolor final : public Behaviour<ObjSelectcolor, GarageButton> {
 public:
  static constexpr int kSetFrames = 1;
  void on_begin_step() override;
  void on_pointer_held(int button) override { hold_and_mark(button); }

 protected:
  void release() override { release_then_act(kSetFrames); }
  void act() override;

 private:
  // The palette colour this swatch shows now, or -1 off the grid.
  Colour shown() const;
};

// obj_bpagecolor and obj_npagecolor: one class, told apart by kind. The previous-page arrow
// also takes the mark away, the next-page arrow leaves it.
class ObjPagecolor final : public Behaviour<ObjPagecolor, GarageButton> {
 public:
  static constexpr int kTurnFrames = 1;

 protected:
  void release() override;
  void act() override;
};

// obj_bolitacolor: a page dot, lit while its page shows; its page is where it stands.
class ObjBolitacolor final : public Behaviour<ObjBolitacolor> {
 public:
  void on_create() override;
  void on_begin_step() override;
  // The page of a dot standing at (x, y), or 0.
  static int page_at(double x, double y);
};

}  // namespace isles
