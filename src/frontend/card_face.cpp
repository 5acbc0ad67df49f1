#include "frontend/card_face.h"

#include <algorithm>
#include <cmath>

#include "frontend/level_table.h"
#include "game/globals.h"
#include "game/outlined_text.h"
#include "game/touch.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/math.h"
#include "platform/system.h"

namespace isles {

namespace {

constexpr int kOutlineCopies = 30;
constexpr Colour kNormalGreen = 65280;
constexpr Colour kPracticeCyan = 16776960;
constexpr double kBackdropAlpha = 0.5;

// Places on the card, from its centre before scaling (the card picture is 1100 x 460).
struct Offset {
  double dx, dy;
};
constexpr Offset kStar{455, -150};
constexpr Offset kStarNumber{375, -172};
constexpr Offset kCoins[3] = {{250, 150}, {340, 150}, {430, 150}};
constexpr Offset kOrb{-290, 150};
constexpr Offset kOrbsText{-400, 128};
constexpr double kWideOrbsShift = 20;  // cards 3 to 5 carry three-digit orbs texts
constexpr Offset kDifficulty{-385, -30};
constexpr Offset kName{80, -88};
constexpr double kCard5NameDrop = 2;

// Under the card, unscaled: each mode's caption, percentage and bar follow one another down
// from here, spaced by the texts' real heights (they double on Android).
constexpr double kBarHalf = 300;  // the bar picture is 600 px long, its origin at the left end
constexpr double kBarHalfHeight = 15;
constexpr double kModesTop = 250;
constexpr double kBarGap = 12, kModeGap = 28;
// The island caption below the modes (its top) and the room they keep from it.
constexpr double kCaptionTop = 933, kCaptionGap = 8;
// The widest a name may be drawn: between the difficulty face and the card's right edge on a
// full card, within the card on a name-only one (card units, before scaling).
constexpr double kNameRoom = 720, kNameOnlyRoom = 1000;
constexpr double kModeCaptionScale = 0.55, kModePercentScale = 0.6;

double text_doubling(World& w) { return w.system().os() == OsKind::Android ? 2 : 1; }

// `scale`, or less where the text drawn at it (doubled on Android) would be wider than `room`.
double fitted_scale(World& w, std::string_view text, double scale, double room) {
  const double width = w.text_width(text) * text_doubling(w);
  return width * scale > room && width > 0 ? room / width : scale;
}

// Clamped so a damaged best percentage cannot draw a bar past its backdrop.
double bar_fraction(double percent) { return std::clamp(percent, 0.0, 100.0) / 100; }

void outlined(World& w, double x, double y, std::string_view text, double radius, double scale) {
  draw_text_outline(w, x, y, text, radius, kBlack, kOutlineCopies, scale, scale, 0);
}

struct ModeRow {
  std::string_view caption;
  std::string percent;
  double fraction;
  Colour fill;
  double caption_y = 0, percent_y = 0, bar_y = 0;
};

// Lays a mode's caption, percentage and bar out from `top` down, the texts at `text` times
// their scales; returns where the next may start.
double lay_out(World& w, ModeRow& row, double top, double text) {
  const double doubled = text_doubling(w) * text;
  row.caption_y = top;
  row.percent_y = top + w.text_height(row.caption) * kModeCaptionScale * doubled;
  row.bar_y = row.percent_y + w.text_height(row.percent) * kModePercentScale * doubled + kBarGap + kBarHalfHeight;
  return row.bar_y + kBarHalfHeight + kModeGap;
}

void draw_mode_bars(World& w, const CardLook& c, int id) {
  const Globals& g = globals(w);
  ModeRow rows[2] = {
      {"Normal Mode", percent_text(g.profile.progreslvl[id]), bar_fraction(g.profile.progreslvl[id]), kNormalGreen},
      {"Practice Mode", percent_text(g.profile.practlvl[id]), bar_fraction(g.profile.practlvl[id]), kPracticeCyan}};
  // Doubled text (Android) would run the practice bar under the island caption: the texts
  // shrink until the two modes end above it; the gaps and bars keep their sizes.
  const double top = c.y + kModesTop;
  double text = 1;
  double bottom = lay_out(w, rows[1], lay_out(w, rows[0], top, text), text) - kModeGap;
  if (bottom > kCaptionTop - kCaptionGap) {
    const double fixed = 2 * (kBarGap + 2 * kBarHalfHeight) + kModeGap;
    text = std::max(0.0, (kCaptionTop - kCaptionGap - top - fixed) / (bottom - top - fixed));
    lay_out(w, rows[1], lay_out(w, rows[0], top, text), text);
  }
  const int bar = w.sprites().find("spr_bar_porcent");
  const double left = c.x - kBarHalf;
  for (const ModeRow& r : rows) w.draw_sprite(bar, 0, left, r.bar_y, 1, 1, 0, kBlack, kBackdropAlpha);
  for (const ModeRow& r : rows) w.draw_sprite(bar, 0, left, r.bar_y, r.fraction, 1, 0, r.fill, 1);
  for (const ModeRow& r : rows) outlined(w, c.x, r.percent_y, r.percent, 2, kModePercentScale * text);
  for (const ModeRow& r : rows) outlined(w, c.x, r.caption_y, r.caption, 2, kModeCaptionScale * text);
}

void draw_card_part(World& w, const CardLook& c) {
  const double s = c.scale;
  auto at_x = [&](Offset o) { return c.x + o.dx * s; };
  auto at_y = [&](Offset o) { return c.y + o.dy * s; };
  w.draw_sprite(w.sprites().find("spr_back_names_levels"), 0, c.x, c.y, s, s, 0, kBlack, kBackdropAlpha);
  w.draw_sprite(w.sprites().find("spr_stars"), 0, at_x(kStar), at_y(kStar), s, s);
  outlined(w, at_x(kStarNumber), at_y(kStarNumber), std::to_string(c.estrellas), 3, 0.55 * s);
}

void draw_card_items(World& w, const CardLook& c, int id) {
  const Globals& g = globals(w);
  const double s = c.scale;
  auto at_x = [&](Offset o) { return c.x + o.dx * s; };
  auto at_y = [&](Offset o) { return c.y + o.dy * s; };
  const int coin = w.sprites().find("spr_monedas");
  for (int slot = 3; slot >= 1; --slot) {
    const Offset place = kCoins[slot - 1];
    const int flag = g.profile.coins[coin_key(id, slot)] == 1 ? 1 : 0;
    w.draw_sprite(coin, flag, at_x(place), at_y(place), 0.85 * s, 0.85 * s);
  }
  const double shift = c.is_level >= 3 ? kWideOrbsShift * s : 0;
  w.draw_sprite(w.sprites().find("spr_orbes"), 0, at_x(kOrb) + shift, at_y(kOrb), 0.6 * s, 0.6 * s);
  outlined(w, at_x(kOrbsText) + shift, at_y(kOrbsText), orbs_text(c.orbes, g.profile.winlevel[id]), 3, 0.45 * s);
  w.draw_sprite(w.sprites().find("spr_dificultades"), c.dificultad, at_x(kDifficulty), at_y(kDifficulty), 0.95 * s,
                0.95 * s);
  const bool fifth = c.is_level == 5;
  // Doubled (Android), a long name would cover the difficulty face.
  const double name_scale = fitted_scale(w, c.name_level, (fifth ? 0.96 : 1.05) * s, kNameRoom * s);
  const double name_y = at_y(kName) + (fifth ? kCard5NameDrop * s : 0);
  outlined(w, at_x(kName), name_y, c.name_level, 4, name_scale);
}

void draw_name_only(World& w, const CardLook& c) {
  const double scale = fitted_scale(w, c.name_level, 1.1 * c.scale, kNameOnlyRoom * c.scale);
  const double half_height = w.text_height(c.name_level) * scale / 2;
  outlined(w, c.x, c.y - half_height, c.name_level, 4, scale);
}

}  // namespace

FaceKind face_kind(int isla, int card) {
  if (card >= 1 && card <= 4) return FaceKind::Full;
  if (card == 5) return isla == 5 ? FaceKind::Full : isla == 1 ? FaceKind::NameOnly : FaceKind::Nothing;
  if (card == 6 && isla != 1) return FaceKind::NameOnly;
  return FaceKind::Nothing;
}

bool card_in_window(int isla, double x) {
  const bool wide = isla % 2 == 0;
  const double left = wide ? 200 : 300, right = wide ? 1800 : 1700;
  return approx_gt(x, left) && approx_lt(x, right);
}

void use_card_text_style(World& w) {
  w.draw.font = w.fonts().find("font_pusab");
  w.draw.halign = HAlign::Center;
  w.draw.valign = VAlign::Top;
  w.draw.colour = kWhite;
  w.draw.alpha = 1;
}

std::string percent_text(double percent) {
  if (!std::isfinite(percent)) percent = 0;
  return std::to_string(std::lround(std::clamp(percent, -1e9, 1e9))) + "%";
}

void draw_card_face(World& w, const CardLook& card) {
  const int isla = globals(w).level.isla;
  if (!card_in_window(isla, card.x)) return;
  const FaceKind kind = face_kind(isla, card.is_level);
  if (kind == FaceKind::Nothing) return;
  use_card_text_style(w);
  if (kind == FaceKind::NameOnly) {
    draw_name_only(w, card);
    return;
  }
  const int id = level_id(isla, card.is_level);
  if (id < 1 || id > kLevelCount) return;
  draw_mode_bars(w, card, id);
  draw_card_part(w, card);
  draw_card_items(w, card, id);
}

}  // namespace isles
