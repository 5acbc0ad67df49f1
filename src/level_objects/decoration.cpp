/*
 * Builds and animates scenery from a table keyed by kind. Creation looks up the piece's row, may
 * destroy it at once for the graphics settings, then settles its scale and makes its halo; derived
 * classes call this base creation and add their own state around it. Room start settles again,
 * refits the halo to the placed values and casts the beam. The steps after that change only the
 * piece itself, so a halo keeps the size and place it got at room start.
 */
#include "level_objects/decoration.h"

#include <algorithm>
#include <cmath>

#include "game/globals.h"
#include "game/outlined_text.h"
#include "game/touch.h"
#include "level_objects/level_look.h"
#include "level_objects/object_setup.h"
#include "platform/font.h"
#include "platform/world.h"

namespace isles {

namespace {

constexpr Colour rgb(int r, int g, int b) { return make_colour(r, g, b); }
constexpr double kKeep = -1;  // a halo alpha the maker does not set

using G = DecoGone;
using D = HaloDepth;

// The halo values are fillers: with `halo` false they are not read.
constexpr DecoRow no_halo(int kind, DecoGone gone, bool beam = false) {
  return {kind, gone, false, 0, kKeep, D::Own, kWhite, 0, beam};
}
constexpr DecoRow with_halo(int kind, DecoGone gone, double scale, double alpha, HaloDepth depth, Colour tint,
                            bool beam = false, double below = 0) {
  return {kind, gone, true, scale, alpha, depth, tint, below, beam};
}

// Searched by kind, so the order of rows is free. A kind without a row still gets its picture, but
// no removal, halo or beam.
constexpr DecoRow kRows[] = {
    no_halo(kinds::dec_desert_01, G::Never),
    with_halo(kinds::dec_desert_03, G::Never, 0.8, 0.5, D::Behind, rgb(255, 0, 0)),
    with_halo(kinds::dec_desert_07, G::Never, 2, 0.5, D::Behind, rgb(255, 255, 0)),
    no_halo(kinds::dec_stiky_03, G::BelowHigh),
    with_halo(kinds::dec_stiky_04, G::Never, 1, 0.8, D::BehindMaker, rgb(255, 255, 255)),
    no_halo(kinds::dec_stiky_07, G::BelowHigh),
    with_halo(kinds::dec_stiky_08, G::Never, 1.5, 0.5, D::Own, rgb(255, 100, 255), true),
    with_halo(kinds::dec_stiky_09, G::Never, 0.8, 0.5, D::Behind, rgb(215, 245, 249), true),
    with_halo(kinds::dec_stiky_10, G::BelowHigh, 1.5, 0.5, D::Own, rgb(255, 211, 170)),
    with_halo(kinds::dec_frozen_03, G::Never, 0.5, kKeep, D::Own, rgb(0, 255, 255)),
    no_halo(kinds::dec_frozen_04, G::AtLow),
    no_halo(kinds::dec_frozen_05, G::Never),
    with_halo(kinds::dec_frozen_06, G::AtLow, 1, kKeep, D::Own, rgb(255, 255, 255)),
    with_halo(kinds::dec_frozen_08, G::BelowHigh, 1.5, kKeep, D::Own, rgb(255, 0, 0), false, 50),
    no_halo(kinds::dec_frozen_10, G::BelowHigh),
    no_halo(kinds::dec_terror_04, G::LowDetail),
    no_halo(kinds::deco_normal_02, G::Never),
    no_halo(kinds::deco_normal_03, G::Never),
    no_halo(kinds::deco_normal_04, G::Never),
    no_halo(kinds::deco_normal_05, G::Never),
    no_halo(kinds::deco_normal_07, G::AtLow, true),
    no_halo(kinds::par_efecto_zoom, G::AtLow),
    no_halo(kinds::obj_deco_retro_01, G::LowDetail),
};

constexpr int kHaloBehindDepth = 99;
constexpr double kSmallLow = 0.2, kSmallHigh = 0.25, kSmallRate = 0.005;
constexpr double kLargeLow = 0.8, kLargeHigh = 1, kLargeRate = 0.02;
constexpr double kIsland2BeamScale = 0.6;
constexpr int kLitFrame = 1;

// The y scale takes the x scale's size and keeps its own sign.
void match_y_size(Instance& i) { i.image_yscale = std::copysign(std::fabs(i.image_xscale), i.image_yscale); }

double speed_step(World& w) { return globals(w).run.velocidadreal; }

}  // namespace

std::span<const DecoRow> decoration_rows() { return kRows; }

const DecoRow* decoration_row(int kind) {
  auto it = std::find_if(std::begin(kRows), std::end(kRows), [&](const DecoRow& r) { return r.kind == kind; });
  // Points into the constant table, so the row stays valid for the whole run; null means the kind
  // has none.
  return it == std::end(kRows) ? nullptr : &*it;
}

bool decoration_gone(DecoGone gone, int detail, int lowdetail) {
  switch (gone) {
    case DecoGone::Never: return false;
    case DecoGone::BelowHigh: return detail < 2;
    case DecoGone::AtLow: return detail == 0;
    case DecoGone::LowDetail: return lowdetail == 1;
  }
  // Reached only by a value outside the enumerators; such a piece stays.
  return false;
}

// The bound is tested before the move and the size is not clamped, so it can pass a bound by less
// than one step. With bounds 0.2 and 0.25 and a step of 0.03, 0.25 goes to 0.22, then 0.19, and
// the next frame only turns the phase.
void pulse_step(int& efecto, double& size, double low, double high, double step) {
  if (efecto == 0) {
    if (approx_gt(size, low))
      size -= step;
    else
      efecto = 1;
  } else {
    if (approx_lt(size, high))
      size += step;
    else
      efecto = 0;
  }
}

// ---------------------------------------------------------------- the base

void Decoracion::on_create() {
  take_kind_picture(*this);
  World& w = world();
  const DecoRow* row = decoration_row(kind);
  if (!row) return;
  Globals& g = globals(w);
  // Gone before its first frame: the rest of its creation would show nothing.
  if (decoration_gone(row->gone, g.profile.detail, g.profile.lowdetail)) {
    // The return leaves only this base part; a derived on_create still runs its remaining lines.
    destroy();
    return;
  }
  if (kind == kinds::dec_stiky_04) image_alpha = 0.8;
  if (kind == kinds::dec_stiky_07) image_speed = 0.25;
  // Comes before the halo, whose size is taken from the scales that settle may change.
  settle();
  if (!row->halo || detail_low(w)) return;
  // Made at scale 1 in the maker's place; the fit that follows gives it its real size and drop.
  halo_ = make_halo(w, x, y, 1, 1, row->halo_tint);
  fit_halo_to_maker();
  if (Instance* halo = halo_of(w, halo_)) {
    if (row->halo_alpha != kKeep) halo->image_alpha = row->halo_alpha;
    if (row->halo_depth == HaloDepth::Behind) halo->depth = kHaloBehindDepth;
    if (row->halo_depth == HaloDepth::BehindMaker) halo->depth = depth + 1;
  }
}

void Decoracion::fit_halo_to_maker() {
  const DecoRow* row = decoration_row(kind);
  if (!row || !row->halo) return;
  // The drop follows the maker's y scale: for dec_frozen_08 at y scale 0.5 the halo sits 50 * 0.5
  // = 25 lower and is 1.5 * 0.5 = 0.75 high. A negative y scale puts it above instead.
  fit_halo(world(), halo_, x, y + row->halo_below * image_yscale, row->halo_scale * image_xscale,
           row->halo_scale * image_yscale);
}

void Decoracion::on_room_start() {
  World& w = world();
  // Settling must precede the fit, or the halo would take the placed scale instead of the settled
  // one. Both run before the beam's conditions, which would otherwise skip them for pieces without
  // a beam.
  settle();
  fit_halo_to_maker();
  const DecoRow* row = decoration_row(kind);
  if (!row || !row->beam || low_detail_on(w) || w.room_name() == "rm_menu_principal") return;
  if (Instance* beam = w.create(kinds::obj_laser, x, y)) beam->image_xscale = beam->image_yscale = beam_scale();
}

// ---------------------------------------------------------------- motion of their own

void DecoGiraPaso::on_step() { image_angle += 1; }

void DecoGiraInicio::on_begin_step() { image_angle += 1; }

void DecDesert01::on_create() {
  Decoracion::on_create();
  // The counter alone chooses the frame.
  image_speed = 0;
}

void DecDesert01::on_end_step() { image_index = globals(world()).run.secuencias; }

void DecStiky09::on_create() {
  Decoracion::on_create();
  xd = 0;
}

// From angle 0 it takes 20 steps up to 10, one step to turn, then 60 down to -20. A piece placed
// beyond 10, say at 90, turns at once and comes down to -20 before it sways in the normal range.
void DecStiky09::on_step() {
  if (xd == 0) {
    if (approx_lt(image_angle, 10))
      image_angle += 0.5;
    else
      xd = 1;
  } else {
    if (approx_gt(image_angle, -20))
      image_angle -= 0.5;
    else
      xd = 0;
  }
}

void DecStiky09::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("xd", xd);
}

void DecFrozen05::on_create() {
  Decoracion::on_create();
  // Starts empty; the room's text is assigned after creation.
  hola.clear();
}

void DecFrozen05::on_draw() {
  draw_self();
  World& w = world();
  // The whole draw state is saved and put back, so the sign's font, alignment and colour do not
  // leak into whatever is drawn next.
  DrawState before = w.draw;
  w.draw.font = w.fonts().find("font_pusab");
  w.draw.halign = HAlign::Center;
  w.draw.valign = VAlign::Top;
  w.draw.colour = kWhite;
  draw_text_outline(w, x, y - 20, hola, 2, kBlack, 30, 0.32, 0.32, 0);
  w.draw = before;
}

void DecFrozen05::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("hola", hola);
}

void DecoNormal02::on_step() { image_blend = level_colour(world()); }

void ObjDecoRetro01::on_step() {
  image_blend = level_colour(world());
  image_angle -= 1;
}

// ---------------------------------------------------------------- pulses

void ParEfectoZoom::on_create() {
  efecto = 0;
  Decoracion::on_create();  // sets the pulse's starting size; par_efecto_zoom goes at "Low"
}

// Sets only x, and always positive, so a mirrored placement is lost here. The y scale follows in
// the first step through match_y_size, which keeps a vertical flip.
void ParEfectoZoom::settle() { image_xscale = kSmallHigh; }

void ParEfectoZoom::on_step() {
  // At a speed step of 1 the way from one bound to the other takes about ten frames, at 2 about
  // five.
  pulse_step(efecto, image_xscale, kSmallLow, kSmallHigh, kSmallRate * speed_step(world()));
  match_y_size(*this);
}

void ParEfectoZoom::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("efecto", efecto);
}

void DecoNormal03::on_create() {
  ParEfectoZoom::on_create();
  // Set after the base creation, which takes the kind's own picture. Speed 0 holds frame 0, the
  // unlit one, until a contact changes it.
  sprite_index = world().sprites().find("spr_normal_03_b");
  image_index = 0;
  image_speed = 0;
}

void DecoNormal03::on_contact(int, Instance&) { image_index = kLitFrame; }

void DecoNormal04::on_create() {
  efecto = 0;
  Decoracion::on_create();
  sprite_index = world().sprites().find("spr_normal_04_b");
  image_index = 0;
  image_speed = 0;
}

// Reads the sign before overwriting the scale and then keeps that sign, so a second run gives the
// same result unless the room has assigned a new scale in between.
void DecoNormal04::settle() {
  // Mirrored placement pulses between -0.25 and -0.2 on both axes.
  oki = image_xscale < 0 ? 1 : 0;
  image_xscale = oki == 1 ? -kSmallHigh : kSmallHigh;
}

// The pulse runs on the positive size because its bounds are positive; a raw -0.25 would count as
// below the low bound and grow through zero. With oki 1 and a speed step of 1, -0.25 becomes size
// 0.25, then 0.245, and is stored as -0.245 on both axes.
void DecoNormal04::on_step() {
  double size = std::fabs(image_xscale);
  pulse_step(efecto, size, kSmallLow, kSmallHigh, kSmallRate * speed_step(world()));
  image_xscale = oki == 1 ? -size : size;
  image_yscale = image_xscale;
}

void DecoNormal04::on_contact(int, Instance&) { image_index = kLitFrame; }

void DecoNormal04::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("efecto", efecto);
  v.field("oki", oki);
}

void DecoNormal07::on_create() {
  Decoracion::on_create();
  image_index = 0;
  image_speed = 0;
  efecto = 0;
}

// There is no settle here, so the pulse starts from the placed x scale. One of 0.5 is already
// under the low bound: the first frame turns the phase and the piece then grows to 1.
void DecoNormal07::on_step() {
  pulse_step(efecto, image_xscale, kLargeLow, kLargeHigh, kLargeRate * speed_step(world()));
  match_y_size(*this);
}

void DecoNormal07::on_contact(int, Instance&) { image_index = kLitFrame; }

// Asked by the base at room start, when the beam is made.
double DecoNormal07::beam_scale() const { return globals(world()).level.isla == 2 ? kIsland2BeamScale : 1; }

void DecoNormal07::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("efecto", efecto);
}

}  // namespace isles
