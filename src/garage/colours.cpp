/*
 * Turns a swatch's position into a palette entry and saves it as one of the icon's colours. The
 * session's colorpage is the shared state: arrows change it, swatches read it for their tint and
 * their choice, and dots read it for their brightness. Swatches and arrows act through an alarm
 * set on release, so the page that counts is the one current when the action runs.
 */
#include "garage/colours.h"

#include "startup/profile.h"

namespace isles {

namespace {

// clang-format off
constexpr Colour kPalette[kColourPages][kPaletteColumns] = {
    {make_colour(125, 255, 0), make_colour(0, 255, 0),     make_colour(0, 255, 125),   make_colour(0, 255, 255),
     make_colour(0, 200, 255), make_colour(0, 125, 255),   make_colour(0, 0, 255),     make_colour(110, 5, 225),
     make_colour(185, 0, 255), make_colour(255, 0, 255),   make_colour(255, 0, 125),   make_colour(255, 0, 0)},
    {make_colour(255, 75, 0),  make_colour(255, 125, 0),   make_colour(255, 185, 0),   make_colour(255, 255, 0),
     make_colour(255, 255, 255), make_colour(175, 175, 175), make_colour(90, 90, 90),  make_colour(0, 0, 0),
     make_colour(125, 125, 0), make_colour(100, 150, 0),   make_colour(75, 175, 0),    make_colour(0, 150, 0)},
    {make_colour(0, 175, 75),  make_colour(0, 150, 100),   make_colour(0, 125, 125),   make_colour(0, 100, 150),
     make_colour(0, 75, 175),  make_colour(0, 0, 150),     make_colour(75, 0, 175),    make_colour(100, 0, 150),
     make_colour(125, 0, 125), make_colour(150, 0, 100),   make_colour(175, 0, 75),    make_colour(150, 0, 0)},
    {make_colour(150, 50, 0),  make_colour(175, 75, 0),    make_colour(150, 100, 0),   make_colour(255, 125, 125),
     make_colour(125, 255, 175), make_colour(125, 125, 255), make_colour(0, 125, 90),  make_colour(110, 255, 100),
     make_colour(75, 0, 60),   make_colour(220, 0, 99),    make_colour(180, 150, 69),  make_colour(50, 150, 33)},
};
// clang-format on

struct DotPlace {
  double x, y;
  int page;
};
constexpr DotPlace kDots[] = {{345, 880, 1}, {345, 1040, 2}, {1580, 880, 3}, {1580, 1040, 4}};

}  // namespace

Colour palette_colour(int page, int column) {
  if (page < 1 || page > kColourPages || column < 1 || column > kPaletteColumns) return -1;
  return kPalette[page - 1][column - 1];
}

int palette_column(double x) {
  // Columns stand 98 apart from 421, so x 617 is column 3 (421 + 98 * 2). The match is exact: a
  // swatch at 618 gets 0 and belongs to no column.
  for (int c = 1; c <= kPaletteColumns; ++c)
    if (x == column_x(c)) return c;
  return 0;
}

// No row stands for layer 3, so the swatches never change pcolor3, though saved_colour can reach
// it.
int row_layer(double y) {
  if (y == kRowFirst) return 1;
  if (y == kRowSecond) return 2;
  if (y == kRowFourth) return 4;
  return 0;
}

Colour* saved_colour(Profile& p, int layer) {
  switch (layer) {
    case 1: return &p.pcolor1;
    case 2: return &p.pcolor2;
    case 3: return &p.pcolor3;
    case 4: return &p.pcolor4;
    default: return nullptr;
  }
}

void save_icon_colours(World& w) {
  save_profile_keys(w, {"global.pcolor1", "global.pcolor2", "global.pcolor3", "global.pcolor4"});
}

// 3 goes to 4, while 4 and any page out of range go to 1.
int next_colour_page(int page) { return page >= 1 && page < kColourPages ? page + 1 : 1; }

// 3 goes to 2, while 1 and any page out of range go to 4.
int previous_colour_page(int page) { return page > 1 && page <= kColourPages ? page - 1 : kColourPages; }

Colour ObjSelectcolor::shown() const {
  if (row_layer(y) == 0) return -1;
  return palette_colour(globals(world()).session.colorpage, palette_column(x));
}

void ObjSelectcolor::on_begin_step() {
  Colour c = shown();
  // -1 means off the grid; the swatch then keeps the blend it had.
  if (c >= 0) image_blend = c;
}

void ObjSelectcolor::act() {
  World& w = world();
  Globals& g = globals(w);
  Colour c = shown();
  Colour* target = saved_colour(g.profile, row_layer(y));
  if (c >= 0 && target) *target = c;
  // Written even off the grid, as every release writes the four keys.
  save_icon_colours(w);
}

void ObjPagecolor::release() {
  if (kind == kinds::obj_bpagecolor) remove_selection_mark(world());
  release_then_act(kTurnFrames);
}

void ObjPagecolor::act() {
  int& page = globals(world()).session.colorpage;
  // The page is a reference into the session, so this assignment is what swatches and dots see
  // next.
  page = kind == kinds::obj_bpagecolor ? previous_colour_page(page) : next_colour_page(page);
}

int ObjBolitacolor::page_at(double x, double y) {
  for (const DotPlace& d : kDots)
    if (x == d.x && y == d.y) return d.page;
  return 0;
}

void ObjBolitacolor::on_create() {
  take_own_picture(*this);
  image_speed = 0;
}

void ObjBolitacolor::on_begin_step() {
  int page = page_at(x, y);
  // A dot at an unlisted place keeps its own alpha.
  if (page != 0) image_alpha = globals(world()).session.colorpage == page ? 1 : 0.5;
}

}  // namespace isles
