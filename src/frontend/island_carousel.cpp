/*
 * Runs the island screen: cards slide on a spring towards slots measured from the shared
 * level.xxpos, bob up and down, and lead to their island's level cards when released near the
 * centre. The table is indexed by card number, not island number, and its row supplies the island,
 * opacity, padlock and the levels that count for completion. Entry takes two stages: the release
 * sets session.negrito and an alarm, then the alarm writes level.isla and changes room, where the
 * level cards read it. Presses and releases act only while the overlay is clear.
 */
#include "frontend/island_carousel.h"

#include <algorithm>
#include <array>

#include "frontend/card_face.h"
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

constexpr std::array<int, 4> kIsland2Levels = {6, 7, 8, 9};
constexpr std::array<int, 4> kIsland3Levels = {11, 12, 13, 14};
constexpr std::array<int, 4> kIsland1Levels = {1, 2, 3, 4};
constexpr std::array<int, 5> kIsland5Levels = {21, 22, 23, 24, 25};
constexpr std::array<int, 4> kIsland4Levels = {16, 17, 18, 19};
constexpr std::array<int, 4> kIsland6Levels = {26, 27, 28, 29};
constexpr std::array<int, 4> kIsland7Levels = {31, 32, 33, 34};
constexpr std::array<int, 4> kIsland8Levels = {36, 37, 38, 39};

constexpr std::string_view kCardsRoom = "rm_level_selector";

constexpr double kLocked = 0.5;
// Rows are in card order, which differs from island order: card 1 opens island 2 and card 3 opens
// island 1. Locked rows hold island 0 yet may still list levels, so card 5 can count as complete
// through ids 16 to 19. The spans only point into the arrays above, which must live as long as the
// table.
const std::array<IslandCardInfo, kIslandCards> kIslandCardTable = {{
    {2, 1, 0, kIsland2Levels},
    {3, 1, 0, kIsland3Levels},
    {1, 1, 0, kIsland1Levels},
    {5, 1, 0, kIsland5Levels},
    {0, kLocked, 250, kIsland4Levels},
    {0, kLocked, 250, kIsland6Levels},
    {0, kLocked, 270, kIsland7Levels},
    {0, kLocked, 270, kIsland8Levels},
    {0, kLocked, 270, {}},
}};

constexpr std::array<std::string_view, kIslandCount> kCaptions = {
    "This is a Frozen Route", "This is a Dry desert",    "This is a Stiky City", "This is a Colorful Skies",
    "This is a Creepy Land",  "This is a Lunatic Space", "This is a Lava Ruins", "This is a Dangerous Mines"};


}  // namespace

// ---------------------------------------------------------------- shared rules

bool pointer_in_entry_window(double pointer_x) {
  return approx_gt(pointer_x, kEntryLeft) && approx_lt(pointer_x, kEntryRight);
}

const IslandCardInfo* island_card_info(int card) {
  if (card < 1 || card > kIslandCards) return nullptr;
  return &kIslandCardTable[static_cast<std::size_t>(card - 1)];
}

bool island_card_complete(const Globals& g, int card) {
  const IslandCardInfo* info = island_card_info(card);
  // std::all_of is true for an empty range, so without the empty test card 9, which lists no
  // levels, would count as complete.
  if (!info || info->levels.empty()) return false;
  return std::all_of(info->levels.begin(), info->levels.end(), [&g](int id) { return g.profile.winlevel[id] == 1; });
}

std::string_view island_caption(int isla) {
  if (isla < 1 || isla > kIslandCount) return {};
  return kCaptions[static_cast<std::size_t>(isla - 1)];
}

// ---------------------------------------------------------------- island card

void ObjEntraIsla::on_create() {
  y = kY;
  // The cards share xxpos, and creating one sets it to the middle of the room, so the row starts
  // with slot 1 centred.
  globals(world()).level.xxpos = world().room_width / 2;
  sp = 0;
  yy = 0;
  ypaso = 1;
  paso = kBounceRest;
  ahora = 1;
  image_xscale = image_yscale = kCardBounce.start;
  if (sprite_index == kNoSprite) sprite_index = world().sprites().find("spr_islas");
  image_speed = 0;
  alarm[kPlaceAlarm] = kPlaceFrames;
}

// Changing xxpos by one page moves the targets of the whole row together. With xxpos at 960, slot
// 3 lies at 960 + 1920 * 2 = 4800.
double ObjEntraIsla::slot_x() const { return globals(world()).level.xxpos + kPageWidth * (r - 1); }

void ObjEntraIsla::bob() {
  // The turn at the top happens in the frame that reaches it, the one at the bottom a frame
  // later: one cycle takes 201 frames.
  if (ypaso == 1) {
    if (approx_lt(yy, kBobTop)) yy += kBobStep;
    if (!approx_lt(yy, kBobTop)) ypaso = 2;
  } else if (ypaso == 2) {
    if (approx_gt(yy, -kBobTop))
      yy -= kBobStep;
    else
      ypaso = 1;
  }
}

void ObjEntraIsla::on_step() {
  bounce_step(*this, paso, kCardBounce);
  page_spring_step(x, sp, slot_x());
  bob();
}

void ObjEntraIsla::on_alarm(int index) {
  if (index == kPlaceAlarm) {
    x = slot_x();  // the first placement jumps; later page changes slide
    return;
  }
  if (index != kEnterAlarm) return;
  const IslandCardInfo* info = island_card_info(is_level);
  if (!info || !info->open()) return;
  Globals& g = globals(world());
  g.run.savereal = -1;
  g.level.practixd[0] = 0;
  g.session.negrito = 0;
  // Must be in place before the new room assigns its cards, because assign_level_cards picks their
  // rows by this value.
  g.level.isla = info->island;
  world().goto_room(std::string(kCardsRoom));  // the menu music plays on
}

void ObjEntraIsla::on_pointer_held(int button) {
  if (button != static_cast<int>(Button::Left)) return;
  // ahora is 1 while the card awaits a press. Clearing it lets a held button start the swell just
  // once, and lets on_pointer_left tell a pressed card from an untouched one.
  if (ahora == 1 && overlay_clear(world())) {
    paso = kBounceSwell;
    ahora = 0;
  }
}

void ObjEntraIsla::on_pointer_left() {
  if (ahora == 0 && overlay_clear(world())) {
    paso = kBounceRelease;
    ahora = 1;
  }
}

void ObjEntraIsla::on_pointer_released(int button) {
  if (button != static_cast<int>(Button::Left)) return;
  World& w = world();
  // The overlay darkens only at its own step, so both tests see the same opacity.
  if (!overlay_clear(w)) return;
  // The bounce comes before the entry tests, so a locked card, or a release outside the window,
  // still springs back.
  paso = kBounceRelease;
  ahora = 1;
  const IslandCardInfo* info = island_card_info(is_level);
  if (!info || !info->open() || !pointer_in_entry_window(w.mouse_x())) return;
  globals(w).session.negrito = 1;
  alarm[kEnterAlarm] = kEnterFrames;
}

void ObjEntraIsla::on_draw() {
  if (!(approx_gt(x, kDrawLeft) && approx_lt(x, kDrawRight))) return;
  const IslandCardInfo* info = island_card_info(is_level);
  if (!info) return;
  World& w = world();
  const double frame = is_level - 1;
  const double s = 0.9 * image_xscale;
  // With y at 400 the picture is drawn at 600 and the padlock at 650 or 670, both shifted by the
  // bob, while the name stays at 200.
  w.draw_sprite(sprite_index, frame, x, y + 200 + yy, s, s, 0, kWhite, info->alpha);
  if (!info->open()) w.draw_sprite(w.sprites().find("spr_candado_grande"), 0, x, y + info->padlock_dy + yy, s, s);
  w.draw_sprite(w.sprites().find("spr_nameislas"), frame, x, y - 200);  // the name does not bob
}

void ObjEntraIsla::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("r", r);
  v.field("is_level", is_level);
  v.field("sp", sp);
  v.field("yy", yy);
  v.field("ypaso", ypaso);
  v.field("paso", paso);
  v.field("ahora", ahora);
}

}  // namespace isles
