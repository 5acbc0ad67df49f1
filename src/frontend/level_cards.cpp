#include "frontend/level_cards.h"

#include "frontend/card_face.h"
#include "frontend/island_carousel.h"
#include "frontend/level_table.h"
#include "frontend/menu_rooms.h"
#include "game/fade.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "game/press_bounce.h"
#include "level_play/level_start.h"
#include "player/music.h"
#include "platform/image.h"
#include "platform/math.h"
#include "platform/room_ahead.h"

namespace isles {

namespace {

constexpr std::string_view kCardsRoom = "rm_level_selector";
constexpr std::string_view kIslandsRoom = "rm_islas";
constexpr double kFifthPageDotX = 610;  // the dot position that marks page 5 in the room's row

}  // namespace

bool give_card_row(ObjEntralevel& card, int slot, int isla) {
  if (slot == 5 && isla != 5) {
    card.destroy();
    return false;
  }
  card.is_level = slot;
  card.dificultad = card_difficulty(slot);
  card.estrellas = card_stars(slot);
  card.orbes = card_orbs(slot);
  card.r = slot;
  card.island = isla;
  if (const LevelRow* row = level_row(isla, slot); row && row->has_card()) card.name_level = std::string(row->name);
  return true;
}

void assign_level_cards(World& w) {
  const int isla = globals(w).level.isla;
  int slot = 0;
  for (Instance* i : w.all_of(kinds::obj_entralevel)) {
    if (++slot > kCardsPerIsland) break;  // a room with more cards leaves the rest as made
    if (auto* card = dynamic_cast<ObjEntralevel*>(i)) give_card_row(*card, slot, isla);
  }
  // The room's dots mark four pages; island 5 has a fifth, whose dot joins the row.
  const Instance* dot = w.first(kinds::obj_bolita_niveles);
  if (isla == 5 && dot) w.create(kinds::obj_bolita_niveles, kFifthPageDotX, dot->y);
}

void ObjEntralevel::on_create() {
  ahora = 1;
  paso = 0;
  y = kY;
  globals(world()).level.xpos = world().room_width / 2;
  r = 1;
  alarm[kPlaceAlarm] = kPlaceFrames;
  sp = 0;
  name_level.assign(1, '0');  // (not = "0": GCC 12 warns falsely on that at -O2)
  dificultad = 0;
  estrellas = 0;
  orbes = 0;
  sprite_index = world().sprites().find("spr_back_names_levels");
  image_speed = 0;
  image_xscale = image_yscale = 1;
  make_start_jingle_ahead(world());  // a press plays it
}

double ObjEntralevel::target_x() const { return globals(world()).level.xpos + kPageWidth * (r - 1); }

void ObjEntralevel::on_step() {
  bounce_step(*this, paso, kCardBounce);
  page_spring_step(x, sp, target_x());
}

void ObjEntralevel::on_alarm(int index) {
  switch (index) {
    case kPlaceAlarm:
      x = target_x();  // the speed is kept: it is 0 this early
      break;
    case kEnterAlarm: enter_level(); break;
    case kBackdropAlarm: restart_backdrop(); break;
    default: break;
  }
}

void ObjEntralevel::on_pointer_held(int button) {
  if (button != static_cast<int>(Button::Left)) return;
  // The fifth card never swells on a press; it still bounces on its release.
  if (is_level < 5 && ahora == 1 && overlay_clear(world())) {
    paso = kBounceSwell;
    ahora = 0;
  }
}

bool ObjEntralevel::may_start_entry() const {
  const World& w = world();
  const int below = w.room_name() == kCardsRoom ? 6 : w.room_name() == kIslandsRoom ? 5 : 0;
  return is_level < below && pointer_in_entry_window(w.mouse_x());
}

void ObjEntralevel::on_pointer_released(int button) {
  if (button != static_cast<int>(Button::Left)) return;
  // The overlay changes only at its own step, so both tests below see the same opacity.
  if (!overlay_clear(world())) return;
  paso = kBounceRelease;
  ahora = 1;
  if (may_start_entry()) start_entry();
}

void ObjEntralevel::start_entry() {
  World& w = world();
  Globals& g = globals(w);
  g.session.negrito = 1;
  g.session.audiomenu = 0;  // the badge's music rule stops s_Menu
  play_start_jingle(w);
  alarm[kEnterAlarm] = kEnterFrames;
  if (const LevelRow* row = level_row(g.level.isla, is_level); row && row->has_card()) {
    expect_room(w, row->room);
    make_level_song_ahead(w, row->room);
  }
}

void ObjEntralevel::enter_level() {
  World& w = world();
  Globals& g = globals(w);
  if (g.level.isla >= 1 && g.level.isla <= kIslandCount) {
    g.run.savereal = -1;  // the level start makes it 0
    g.level.practixd[0] = 0;
    g.session.negrito = 0;
    g.level.orbesaqui = orbes;
    g.level.starsaqui = estrellas;
    g.level.estoyaqui = level_id(g.level.isla, is_level);
    g.session.audiomenu = 1;
    if (const LevelRow* row = level_row(g.level.isla, is_level); row && row->has_card())
      w.goto_room(std::string(row->room));
  }
  // The change of room waits for the frame's end, so the selector itself is kept, with the
  // backdrop alarm waiting in it for the return.
  w.set_room_persistent(true);
  w.each(kinds::obj_lluvia, [](Instance& rain) { rain.destroy(); });
  alarm[kBackdropAlarm] = kBackdropFrames;
}

void ObjEntralevel::restart_backdrop() {
  World& w = world();
  w.each(kinds::obj_lluvia, [](Instance& rain) { rain.destroy(); });
  w.create(kinds::obj_lluvia, kRainX, kRainY);
}

void ObjEntralevel::on_room_start() {
  World& w = world();
  // Resumed for another island than the one it was built for (the road from a level through
  // the vault and the islands never passes the back action that clears the persistence): the
  // room is built anew for the island it is opened for.
  if (island != 0 && island != globals(w).level.isla) {
    w.set_room_persistent(false);
    w.restart_room();
    return;
  }
  // Only a completion writes the coin flags, so this drops coins of an unfinished attempt.
  read_coin_flags(w);
}

void ObjEntralevel::on_draw() {
  CardLook look;
  look.x = x;
  look.y = y;
  look.scale = image_xscale;
  look.is_level = is_level;
  look.name_level = name_level;
  look.dificultad = dificultad;
  look.estrellas = estrellas;
  look.orbes = orbes;
  draw_card_face(world(), look);
}

void ObjEntralevel::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("is_level", is_level);
  v.field("r", r);
  v.field("name_level", name_level);
  v.field("dificultad", dificultad);
  v.field("estrellas", estrellas);
  v.field("orbes", orbes);
  v.field("sp", sp);
  v.field("paso", paso);
  v.field("ahora", ahora);
}

}  // namespace isles
