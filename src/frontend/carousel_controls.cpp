/*
 * Turns releases on the page arrows into page changes and shows the current page through dots, a
 * badge and a caption. Two pairs in Globals carry the state: levelstart with xpos in the card
 * room, levelstarts with xxpos in the island room. An arrow moves both halves of a pair together
 * and clamps them on its step; the dots and the badge only read the page counters. The room's name
 * decides which pair an arrow or the badge uses, while a dot's x decides it for the dot.
 */
#include "frontend/carousel_controls.h"

#include <algorithm>
#include <array>

#include "frontend/card_face.h"
#include "frontend/island_carousel.h"
#include "frontend/level_table.h"
#include "game/fade.h"
#include "game/globals.h"
#include "game/outlined_text.h"
#include "game/press_bounce.h"
#include "game/touch.h"
#include "platform/audio.h"
#include "platform/math.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "startup/settings.h"

namespace isles {

namespace {

constexpr std::string_view kIslandsRoom = "rm_islas";
constexpr std::string_view kCardsRoom = "rm_level_selector";

bool in_room(const World& w, std::string_view name) { return w.room_name() == name; }

// Page dots by x: level-card pages first, then island pages.
struct DotPlace {
  double x;
  int page;
};
// clang-format off
constexpr std::array<DotPlace, 19> kCardDots = {{{880, 1},  {930, 2},  {985, 3},  {1040, 4}, {1070, 5},
                                                {1095, 6}, {394, 1},  {447, 2},  {502, 3},  {556, 4},
                                                {610, 5},  {663, 6},  {718, 7},  {772, 8},  {1150, 15},
                                                {1204, 16}, {1258, 17}, {1312, 18}, {1366, 19}}};
// clang-format on
constexpr std::array<DotPlace, 9> kIslandDots = {
    {{745, 1}, {799, 2}, {852, 3}, {906, 4}, {959, 5}, {1013, 6}, {1066, 7}, {1120, 8}, {1173, 9}}};

constexpr double kDimDot = 0.5;

// Either button of any touch point, over the asker, in room coordinates.
bool any_held_over(const Instance& i) { return touch_held_over(i, 1, 0) || touch_held_over(i, 2, 0); }
bool any_released_over(const Instance& i) { return touch_released_over(i, 1, 0) || touch_released_over(i, 2, 0); }

// A name the sound table lacks gives a negative index and is skipped.
void stop_named(World& w, std::string_view name) {
  int sound = w.sounds().find(name);
  if (sound >= 0) w.audio().stop(sound);
}

}  // namespace

// ---------------------------------------------------------------- spring

void page_spring_step(double& x, double& sp, double target) {
  // The speed is updated first and the new speed moves x in the same frame, so swapping the two
  // lines changes the slide. From rest with 1920 px to go, sp becomes 96 and x moves 96; the next
  // frame sp is 96 + 91.2 - 19.2 = 168 and x stands at 264.
  sp = sp + kSpringPull * (target - x) - kSpringDamping * sp;
  x += sp;
}

// ---------------------------------------------------------------- arrows

void ObjMovelevel::on_create() {
  take_own_picture(*this);
  image_speed = 0;
  paso = kBounceRest;
  ahora = 1;
  image_xscale = image_yscale = kMenuBounce.start;
  v = 1;
}

void ObjMovelevel::on_step() {
  bounce_step(*this, paso, kMenuBounce);
  show_state();
  keep_in_bounds();
}

// The back arrow hides on page 1, the forward arrow on the last page: 4 for cards, 5 on island 5,
// and 9 for islands. The alpha is more than looks, since turn_page() refuses to page unless it is
// 1. In other rooms the alpha stays as it was.
void ObjMovelevel::show_state() {
  World& w = world();
  const Globals& g = globals(w);
  image_index = v == 0 ? 1 : 0;
  bool hidden = false;
  if (in_room(w, kCardsRoom))
    hidden = v == 0 ? g.level.levelstart < 2 : g.level.levelstart > (g.level.isla == 5 ? 4 : 3);
  else if (in_room(w, kIslandsRoom))
    hidden = v == 0 ? g.level.levelstarts < 2 : g.level.levelstarts > 8;
  else
    return;
  image_alpha = hidden ? 0 : 1;
}

void ObjMovelevel::keep_in_bounds() {
  World& w = world();
  Globals& g = globals(w);
  // Page 1 rests at the room's centre and each later page lies kPageWidth further left, so page 4
  // puts xpos at centre - 5760.
  const double centre = w.room_width / 2;
  if (in_room(w, kCardsRoom)) {
    const int last_page = g.level.isla == 5 ? 5 : 4;
    g.level.xpos = std::clamp(g.level.xpos, centre - kPageWidth * (last_page - 1), centre);
    g.level.levelstart = std::clamp(g.level.levelstart, 1, 5);
  } else if (in_room(w, kIslandsRoom)) {
    g.level.xxpos = std::clamp(g.level.xxpos, centre - kPageWidth * (kIslandCards - 1), centre);
    g.level.levelstarts = std::max(g.level.levelstarts, 1);
  }
}

void ObjMovelevel::on_end_step() {
  const bool clear = overlay_clear(world());
  // ahora is 1 while the arrow waits for a press and 0 while it is swollen. Without that test a
  // held pointer would restart the swell every frame.
  if (any_held_over(*this) && clear && ahora == 1) {
    paso = kBounceSwell;
    ahora = 0;
  }
  if (any_released_over(*this)) {
    if (clear) {
      paso = kBounceRelease;
      ahora = 1;
    }
    alarm[kPageAlarm] = 1;  // pages even during a fade; only the bounce waits for clear
  }
}

// A pointer that slides off ends the swell without setting the alarm, so no page is turned.
void ObjMovelevel::on_pointer_left() {
  if (ahora == 0 && overlay_clear(world())) {
    paso = kBounceRelease;
    ahora = 1;
  }
}

void ObjMovelevel::on_alarm(int index) {
  if (index == kPageAlarm) turn_page();
}

void ObjMovelevel::turn_page() {
  World& w = world();
  // A hidden arrow still gets its alarm from a release; this test is what stops it from paging
  // past either end.
  if (!approx_eq(image_alpha, 1)) return;
  const double mx = w.mouse_x(), my = w.mouse_y();
  // The pointer is tested again because the alarm comes after the release. The edges count as
  // inside: with x at 100, the pointer may be anywhere from 0 to 200 across.
  if (!(approx_ge(mx, x - kReachX) && approx_le(mx, x + kReachX) && approx_ge(my, y - kReachY) &&
        approx_le(my, y + kReachY)))
    return;
  Globals& g = globals(w);
  const int step = v == 0 ? -1 : 1;
  if (in_room(w, kCardsRoom)) {
    // Counter and position must change together, or the dots would mark another page than the one
    // xpos points at. Going forward adds 1 to the page and takes 1920 from xpos, as the pages lie
    // to the right.
    g.level.levelstart += step;
    g.level.xpos -= step * kPageWidth;
  } else if (in_room(w, kIslandsRoom)) {
    g.level.levelstarts += step;
    g.level.xxpos -= step * kPageWidth;
  }
}

void ObjMovelevel::on_draw() {
  world().draw_sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, kWhite, image_alpha);
}

void ObjMovelevel::fields(FieldVisitor& f) {
  Instance::fields(f);
  f.field("v", v);
  f.field("paso", paso);
  f.field("ahora", ahora);
}

// ---------------------------------------------------------------- page dots

DotPage dot_page(double x) {
  // No x occurs in both tables, so the order of the searches does not matter. A dot at 852 gives
  // island page 3, one at 985 card page 3. A position added to both would always count as a card
  // page.
  for (const DotPlace& d : kCardDots)
    if (x == d.x) return {d.page, false};
  for (const DotPlace& d : kIslandDots)
    if (x == d.x) return {d.page, true};
  return {};
}

void ObjBolitaNiveles::on_create() {
  take_own_picture(*this);
  image_speed = 0;
}

void ObjBolitaNiveles::on_begin_step() {
  const DotPage d = dot_page(x);
  if (d.page == 0) {
    // A dot at a position neither table names stays fully bright.
    image_alpha = 1;
    return;
  }
  const Globals& g = globals(world());
  const int current = d.islands ? g.level.levelstarts : g.level.levelstart;
  image_alpha = current == d.page ? 1 : kDimDot;
}

// ---------------------------------------------------------------- badge

void badge_music_rule(World& w) {
  const Globals& g = globals(w);
  // audioreal 0 is sound on. ObjInfoLevel runs this rule on every begin step, so a song started
  // elsewhere is stopped again while the badge exists. Values of audiomenu other than 0 and 1
  // leave s_Menu as it is.
  if (g.profile.audioreal != 0) return;
  stop_named(w, "s_Practica");
  stop_named(w, "Sweet_Dreams");
  for (std::string_view song : level_song_names()) stop_named(w, song);
  if (g.session.audiomenu == 1)
    start_menu_music(w);
  else if (g.session.audiomenu == 0)
    stop_named(w, "s_Menu");
}

void ObjInfoLevel::on_create() {
  take_own_picture(*this);
  image_speed = 0;
}

void ObjInfoLevel::on_begin_step() {
  world().system().set_cursor(CursorKind::Default, kNoSprite);
  badge_music_rule(world());
}

void ObjInfoLevel::on_draw() {
  World& w = world();
  const Globals& g = globals(w);
  auto draw_frame = [&](double frame) {
    w.draw_sprite(sprite_index, frame, x, y, image_xscale, image_yscale, 0, kWhite, image_alpha);
  };
  if (in_room(w, kCardsRoom)) {
    use_card_text_style(w);
    draw_text_outline(w, kCaptionX, kCaptionY, island_caption(g.level.isla), 2, kBlack, 30, 0.55, 0.55, 0);
    const int id = level_id(g.level.isla, g.level.levelstart);
    // The range test comes before the lookup, so an island and page without a level draw the plain
    // frame instead of reading outside winlevel.
    draw_frame(id >= 1 && id <= kLevelCount && g.profile.winlevel[id] == 1 ? 1 : 0);
    return;
  }
  draw_frame(0);
  // On the island screen the completion frame goes over the plain one, so this order matters; in
  // the card room one frame replaces the other.
  if (island_card_complete(g, g.level.levelstarts)) draw_frame(1);
}

}  // namespace isles
