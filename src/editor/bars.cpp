/*
 * Runs the level editor's two button bars and its palette. Two tables give each bar button a hit
 * place relative to the view and a separate place in the overlay, where keep_and_draw_bars paints
 * it at the size of its unseen instance. Those instances follow the view, bounce under the pointer
 * and, when released, set a countdown alarm that calls act. Palette slots are made by an alarm of
 * their panel, and releasing one picks the object kind for the editor.
 */
#include "editor/bars.h"

#include <algorithm>

#include "editor/file_controls.h"
#include "editor/palette.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "game/outlined_text.h"
#include "platform/font.h"

namespace isles {

namespace {

constexpr double kOverlayW = 1600, kOverlayH = 900;
constexpr int kLeft = static_cast<int>(Button::Left);
constexpr Colour kPlayGreen = 65280, kStopBlue = 16711680;
constexpr Colour kCategoryTint = make_colour(0, 180, 255);
constexpr Colour kArrowTint = make_colour(255, 170, 0);
constexpr Colour kExitTint = make_colour(255, 60, 90);
constexpr Colour kFileTint = make_colour(133, 1, 252);
constexpr double kPanelX = 1375, kPanelY = 150;

// clang-format off
constexpr BarPiece kTopBar[] = {
    {kinds::obj_bloques, "Block", 70, 70, 70, 70, 70, 55, 0.3},
    {kinds::obj_enemies, "Enemie", 230, 70, 210, 70, 210, 55, 0.3},
    {kinds::obj_decor, "Decor", 390, 70, 350, 70, 350, 55, 0.3},
    {kinds::obj_pads, "Pads", 550, 70, 490, 70, 490, 55, 0.3},
    {kinds::obj_speed, "Speed", 700, 70, 630, 70, 630, 55, 0.3},
    {kinds::obj_orbs, "Orbs", 855, 70, 770, 70, 770, 55, 0.3},
    {kinds::obj_portals, "Portal", 1010, 70, 910, 70, 910, 55, 0.3},
    {kinds::obj_players, "Player", 1170, 70, 1050, 70, 1050, 55, 0.3},
    {kinds::obj_triggers, "Trigger", 1320, 70, 1190, 70, 1190, 55, 0.3},
    {kinds::obj_songs, "Songs", 1480, 70, 1330, 70, 1330, 55, 0.3},
    {kinds::obj_izq, "<", 1610, 40, 1450, 40, 1450, 11, 0.5},
    {kinds::obj_der, ">", 1710, 40, 1540, 40, 1540, 11, 0.5},
    {kinds::obj_men, "-", 1610, 110, 1450, 100, 1450, 72, 0.5},
    {kinds::obj_mas, "+", 1710, 110, 1540, 100, 1540, 72, 0.5},
    {kinds::obj_exit_2, "Exit", 1470, 945, 1335, 850, 1335, 820, 0.5},
    {kinds::obj_negritouwu2, "", 0, 0, 0, 0, 0, 0, 0},
};
// Hit places are offsets from the view while drawn places are in the 1600 by 900 overlay, so the
// two differ; move a button by changing both. Rows with an empty label exist as instances but are
// not drawn as buttons.
constexpr BarPiece kBottomBar[] = {
    {kinds::obj_saven, "Save", 120, 945, 125, 850, 125, 815, 0.6},
    {kinds::obj_save, "Save As", 410, 945, 385, 850, 385, 825, 0.4},
    {kinds::obj_clear, "Clean", 700, 945, 635, 850, 635, 815, 0.6},
    {kinds::obj_visible_editor, "Visible", 980, 945, 885, 850, 885, 820, 0.5},
    {kinds::obj_settings_editor, "Setting", 1250, 945, 1135, 850, 1135, 820, 0.5},
    {kinds::obj_play_editor, "Play", 1690, 945, 1505, 850, 1505, 820, 0.5},
    {kinds::obj_exit, "", 1470, 945, 0, 0, 0, 0, 0},
    {kinds::obj_negritouwu, "", 0, 850, 0, 0, 0, 0, 0},
};
// clang-format on

const BarPiece* bar_piece(int kind) {
  for (const BarPiece& p : kTopBar)
    if (p.kind == kind) return &p;
  for (const BarPiece& p : kBottomBar)
    if (p.kind == kind) return &p;
  return nullptr;
}

void keep_offset(Instance& inst, double dx, double dy) {
  const View& v = inst.world().view;
  inst.x = v.x + dx;
  inst.y = v.y + dy;
}

bool editing(World& w) { return globals(w).editor.leveleditortest == 1; }

// Instances of exactly this kind, not of its children: every bar kind must stand on its own.
Instance* exact(World& w, int kind) {
  for (Instance* i : w.all_of(kind))
    if (i->kind == kind) return i;
  return nullptr;
}

// Every kind of the bar present, or the whole bar is made anew where the controller stands.
bool keep_bar(World& w, std::span<const BarPiece> bar, double at_x, double at_y) {
  // One missing kind is enough to rebuild the bar. The false result makes the caller leave the bar
  // undrawn for that pass.
  bool whole = std::all_of(bar.begin(), bar.end(), [&](const BarPiece& p) { return exact(w, p.kind) != nullptr; });
  if (whole) return true;
  // The survivors go first, otherwise each would be left with a duplicate.
  for (const BarPiece& p : bar)
    for (Instance* i : w.all_of(p.kind))
      if (i->kind == p.kind) i->destroy();
  for (const BarPiece& p : bar) w.create(p.kind, at_x, at_y);
  return false;
}

Colour tint_of(World& w, int kind) {
  if (kind == kinds::obj_play_editor) return editing(w) ? kPlayGreen : kStopBlue;
  if (kind == kinds::obj_exit_2) return kExitTint;
  if (kind == kinds::obj_izq || kind == kinds::obj_der || kind == kinds::obj_men || kind == kinds::obj_mas)
    return kArrowTint;
  return w.kinds().is_a(kind, kinds::obj_exit) ? kFileTint : kCategoryTint;
}

void draw_buttons(World& w, std::span<const BarPiece> bar) {
  for (const BarPiece& p : bar) {
    if (p.label.empty()) continue;
    Instance* hit = exact(w, p.kind);
    if (!hit) continue;
    // The unseen instance carries the bounce, so picture and label swell with it.
    const double s = hit->image_yscale;
    w.draw_sprite(hit->sprite_index, 2, p.draw_x, p.draw_y, s, s);
    w.draw_sprite(hit->sprite_index, 3, p.draw_x, p.draw_y, s, s, 0, tint_of(w, p.kind));
    std::string_view label = p.label;
    if (p.kind == kinds::obj_play_editor && !editing(w)) label = "Stop";
    const double ls = p.label_scale * s;
    draw_text_outline(w, p.label_x, p.label_y, label, 2, kBlack, 30, ls, ls, 0);
  }
}

void draw_band(World& w, double y, double yscale) {
  w.draw_sprite(w.sprites().find("spr_negrito_uwu"), 0, 0, y, 40, yscale, 0, kWhite, 0.5);
}

}  // namespace

// ---------------------------------------------------------------- buttons

void EditorButton::on_create() {
  take_own_picture(*this);
  if (sprite_index == kNoSprite && kind == kinds::obj_exit)
    sprite_index = world().sprites().find("ed_boton_2");  // it lies under Exit, as large
  image_speed = 0;
  image_xscale = image_yscale = kEditorBounce.start;
  paso = kBounceRest;
  ahora = 1;
  if (bar_piece(kind)) visible = false;  // only the overlay shows the bars
}

void EditorButton::on_step() {
  // Positions are in the level, so each step must place the instance again or it would fall behind
  // a moving view.
  follow_view();
  bounce_step(*this, paso, kEditorBounce);
}

void EditorButton::follow_view() {
  if (const BarPiece* p = bar_piece(kind)) keep_offset(*this, p->hit_x, p->hit_y);
}

void EditorButton::on_alarm(int index) {
  if (index == kCountdown) act();
}

void EditorButton::on_pointer_held(int button) {
  // ahora is 1 while the button waits and 0 while it is held, so later held events do not start
  // the swell again.
  if (button == kLeft && ahora == 1) {
    paso = kBounceSwell;
    ahora = 0;
  }
}

void EditorButton::on_pointer_left() {
  // Leaving a held button lets it shrink back without calling release, so the press has no effect.
  if (ahora == 0) {
    paso = kBounceRelease;
    ahora = 1;
  }
}

void EditorButton::on_pointer_released(int button) {
  if (button != kLeft) return;
  paso = kBounceRelease;
  ahora = 1;
  release();
}

void EditorButton::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("paso", paso);
  v.field("ahora", ahora);
}

void ObjBloques::release() {
  // The page is set by act after 1 frame and the panel fills its slots after 2, so the new slots
  // read the new page. Equal counts would leave this to the order in which alarms run.
  alarm[kCountdown] = 1;
  refill_palette(world(), 2);
}

void ObjBloques::act() { globals(world()).editor.pagina = kind == kinds::obj_enemies ? 2 : 1; }

void ObjExit2::release() { alarm[kCountdown] = 2; }

void ObjExit2::act() { world().goto_room("rm_menu_principal"); }

void ObjExit::on_create() {
  EditorButton::on_create();
  // Done for one kind only, so the other buttons of the bar do not repeat it. Rebuilding the bar
  // also comes through here and sets current back to "-1".
  if (kind == kinds::obj_saven) {
    Globals& g = globals(world());
    g.editor.levelnumber = static_cast<double>(read_level_counter(world()));
    g.editor.current = "-1";
  }
}

void ObjExit::release() { alarm[kCountdown] = 2; }

void ObjExit::act() {
  if (kind != kinds::obj_play_editor) return;
  World& w = world();
  refill_palette(w, 1);
  // Mode 1 is editing and starts alarm 0 of each control; mode 0 is test play and puts an
  // obj_muerte where each player stands. Any other mode just refills the palette.
  const int mode = globals(w).editor.leveleditortest;
  if (mode == 1) {
    w.each(kinds::obj_control, [](Instance& c) { c.alarm[0] = 1; });
  } else if (mode == 0) {
    for (Instance* body : w.all_of(kinds::obj_player)) w.create(kinds::obj_muerte, body->x, body->y);
  }
}

// ---------------------------------------------------------------- bands and palette

void EditorBand::on_create() {
  image_speed = 0;
  image_xscale = 40;
  image_yscale = kind == kinds::obj_negritouwu ? 5 : 3;
  visible = false;
}

void EditorBand::on_step() {
  if (const BarPiece* p = bar_piece(kind)) keep_offset(*this, p->hit_x, p->hit_y);
}

void ObjNegritouwu3::on_create() {
  take_own_picture(*this);
  image_speed = 0;
  image_alpha = 0.4;
  image_xscale = 10;
  image_yscale = 14;
  alarm[kMakeSlots] = 2;
}

void ObjNegritouwu3::on_step() { keep_offset(*this, kPanelX, kPanelY); }

void ObjNegritouwu3::on_alarm(int index) {
  if (index != kMakeSlots) return;
  World& w = world();
  const int page = globals(w).editor.pagina;
  if (page != 1 && page != 2) return;
  for (int pos = 1; pos <= kPaletteSlots; ++pos) {
    auto* slot = dynamic_cast<ObjObjects*>(w.create(kinds::obj_objects, x, y));
    if (!slot) continue;
    slot->pos = pos;
    // Items are numbered on from page to page: slot 3 is object 3 on page 1 and 3 + kItemSlots on
    // page 2. Slots past kItemSlots get 0, which on_draw shows as page pictures.
    slot->object = pos <= kItemSlots ? pos + (page - 1) * kItemSlots : 0;
  }
}

void ObjObjects::follow_view() { keep_offset(*this, slot_offset_x(pos), slot_offset_y(pos)); }

void ObjObjects::release() {
  // Works at once, with no countdown; a slot without an item leaves the chosen kind as it was.
  if (const PaletteItem* item = palette_item(object)) globals(world()).editor.objectalv = item->kind;
}

void ObjObjects::on_draw() {
  World& w = world();
  const Globals& g = globals(w);
  if (g.editor.leveleditortest == 0) return;  // test play shows the level, not the palette
  w.draw_sprite(w.sprites().find("ed_boton_5"), 2, x, y, image_xscale, image_yscale);
  if (const PaletteItem* item = palette_item(object)) {
    if (item->page != g.editor.pagina) return;
    // The item's own scale times the bounce, so the picture swells with its button; dx and dy stay
    // fixed.
    const double s = item->scale * image_xscale;
    w.draw_sprite(w.sprites().find(item->picture), 0, x + item->dx, y + item->dy, s, s);
  } else if (object == 0 && pos > kItemSlots) {
    w.draw_sprite(w.sprites().find("ed_paginas"), pos - kItemSlots - 1, x, y, image_xscale, image_yscale);
  }
}

void ObjObjects::fields(FieldVisitor& v) {
  EditorButton::fields(v);
  v.field("object", object);
  v.field("pos", pos);
}

void refill_palette(World& w, int frames) {
  // The slots go at once, and the panel makes new ones when its alarm runs out. Without a panel
  // nothing is refilled until keep_and_draw_bars makes one, which sets its own alarm.
  w.each(kinds::obj_objects, [](Instance& slot) { slot.destroy(); });
  w.each(kinds::obj_negritouwu3, [frames](Instance& panel) { panel.alarm[ObjNegritouwu3::kMakeSlots] = frames; });
}

// ---------------------------------------------------------------- overlay

void keep_and_draw_bars(World& w, double at_x, double at_y) {
  w.overlay_w = kOverlayW;
  w.overlay_h = kOverlayH;
  // Font, alignment and colour change below, so the whole state is kept here and put back for
  // whatever is drawn next.
  const DrawState saved = w.draw;
  // A bar rebuilt in this pass is skipped and drawn in a later one, once all its kinds are found.
  if (keep_bar(w, kBottomBar, at_x, at_y)) {
    draw_band(w, 765, 4);
    w.draw.font = w.fonts().find("font_pusab");
    w.draw.halign = HAlign::Center;
    w.draw.colour = kWhite;
    draw_buttons(w, kBottomBar);
  }
  if (keep_bar(w, kTopBar, at_x, at_y)) {
    draw_band(w, 0, 2.7);
    w.draw.font = w.fonts().find("font_pusab");
    w.draw.halign = HAlign::Center;
    w.draw.colour = kWhite;
    draw_buttons(w, kTopBar);
  }
  w.draw = saved;
  // The panel is in neither table, so it is checked by itself; its slots follow through its alarm.
  if (!w.exists(kinds::obj_negritouwu3)) w.create(kinds::obj_negritouwu3, at_x, at_y);
}

}  // namespace isles
