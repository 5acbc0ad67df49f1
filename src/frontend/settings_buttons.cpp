/*
 * Changes one saved setting per button and shows its present value. The profile in the globals is
 * the shared state: each begin step picks the button's frame from it, a release arms the countdown
 * that leads to act, and act changes the value and saves just the keys it touched. Because the
 * pictures are read back from the profile, act needs no redraw of its own. Two of the buttons also
 * draw a pair of words, fitted to the space below their icon.
 */
#include "frontend/settings_buttons.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/fade.h"
#include "game/globals.h"
#include "game/link_pages.h"
#include "game/outlined_text.h"
#include "platform/font.h"
#include "platform/system.h"
#include "startup/profile.h"
#include "startup/settings.h"

namespace isles {

namespace {

constexpr Colour kLabelOutline = kBlack;
constexpr double kLabelRadius = 2;
constexpr int kLabelCopies = 30;
// Where the detail and resolution texts stand, in the button's own units from its centre
// (the picture is 150 a side, its small icon above -12): the box they must keep within.
constexpr double kLabelsTop = -12, kLabelsWidth = 112, kLabelsHeight = 72;
// The gap is in button units and is scaled together with the two lines.
constexpr double kLowerScale = 0.5, kLabelGap = 2;

}  // namespace

// ---------------------------------------------------------------- obj_extras

void ObjExtras::on_begin_step() {
  World& w = world();
  const Globals& g = globals(w);
  // Looked up at every begin step, so a change of texture pack shows without remaking the button.
  sprite_index = w.sprites().find(texture_pack_look(g.profile.texturepack).extras_sheet);
  // Sound owns frames 0 (on) and 1 (off); the other buttons use the frame equal to their own
  // number, 2 to 5.
  if (extra == 1)
    image_index = g.profile.audioreal == 0 ? 0 : 1;
  else if (extra >= 2 && extra <= 5)
    image_index = extra;
}

void ObjExtras::release() {
  // Not gated by the overlay: the settings act even during a fade.
  alarm[kCountdown] = kActFrames;
  bounce_release();
}

// A stored value outside the known range makes the sound, detail, resolution and screen cases
// return before anything is changed or saved.
void ObjExtras::act() {
  World& w = world();
  Globals& g = globals(w);
  switch (extra) {
    case 1:
      if (g.profile.audioreal != 0 && g.profile.audioreal != 1) return;
      // Swaps 0 and 1, where 0 means sound on.
      g.profile.audioreal = 1 - g.profile.audioreal;
      save_profile_keys(w, {"global.audioreal"});
      break;
    case 2: w.system().open_url(std::string(link_address(LinkPage::developer_store))); break;
    case 3: {
      std::optional<DetailPreset> now = detail_preset(g.profile.detail);
      if (!now) return;
      g.profile.detail = now->next;
      // Dereferenced without a check, so every preset's `next` must itself be a valid preset
      // number.
      const DetailPreset next = *detail_preset(g.profile.detail);
      g.profile.particulas = next.particulas;
      g.profile.lowdetail = next.lowdetail;
      // Detail drives the other two settings, so all three are saved together to stay in
      // agreement.
      save_profile_keys(w, {"global.particulas", "global.lowdetail", "global.detail"});
      break;
    }
    case 4:
      if (!resolution_of(g.profile.resolucion)) return;
      // Cycles 0, 1, 2, 3 and back to 0; only the number is stored here.
      g.profile.resolucion = (g.profile.resolucion + 1) % 4;
      save_profile_keys(w, {"global.resolucion"});
      break;
    case 5:
      if (g.profile.screen != 0 && g.profile.screen != 1) return;
      // Must run before the flip: a stored 1 means windowed, so it asks for full screen and then
      // becomes 0, the value enter_main_menu reads as full screen.
      w.system().set_fullscreen(g.profile.screen == 1);
      g.profile.screen = 1 - g.profile.screen;
      save_profile_keys(w, {"global.screen"});
      break;
    default: break;
  }
}

void ObjExtras::on_draw() {
  draw_frame(image_index);
  if (extra == 3 || extra == 4) draw_labels();
}

void ObjExtras::draw_labels() {
  World& w = world();
  const Globals& g = globals(w);
  struct Label {
    std::string_view text;
    double scale;
  };
  Label upper{};
  std::string_view lower;
  if (extra == 3) {
    static constexpr std::array<Label, 3> kDetail = {Label{"Low", 0.7}, Label{"Basic", 0.5}, Label{"High", 0.6}};
    // The check must come before the table is indexed by this value.
    if (g.profile.detail < 0 || g.profile.detail > 2) return;
    upper = kDetail[static_cast<std::size_t>(g.profile.detail)];
    lower = "Detail";
  } else {
    std::optional<Resolution> r = resolution_of(g.profile.resolucion);
    if (!r) return;
    upper = Label{r->label, 0.6};
    lower = "Pixels";
  }
  // Set before measuring, since the widths and heights below depend on the current font.
  w.draw.font = w.fonts().find("font_pusab");
  w.draw.halign = HAlign::Center;
  w.draw.valign = VAlign::Top;
  w.draw.colour = kWhite;
  // The two lines fill the button below its small icon (button units, 150 a side), doubled on
  // Android and shrunk, both alike, where they would not fit.
  const double s = image_xscale;  // the labels bounce with the button
  const double doubling = w.system().os() == OsKind::Android ? 2 : 1;
  const double upper_w = w.text_width(upper.text) * upper.scale, lower_w = w.text_width(lower) * kLowerScale;
  const double upper_h = w.text_height(upper.text) * upper.scale, lower_h = w.text_height(lower) * kLowerScale;
  double fit = doubling;
  const double widest = std::max(upper_w, lower_w), tallest = upper_h + lower_h + kLabelGap;
  if (widest > 0) fit = std::min(fit, kLabelsWidth / widest);
  if (tallest > 0) fit = std::min(fit, kLabelsHeight / (tallest));
  const double shrink = fit / doubling;  // draw_text_outline doubles on Android itself
  // Centres the block in its box: 40 tall at fit 1.4 is 56, leaving 8 above, so the top stands 4
  // units above the button's centre.
  const double top = y + (kLabelsTop + (kLabelsHeight - tallest * fit) / 2) * s;
  draw_text_outline(w, x, top, upper.text, kLabelRadius, kLabelOutline, kLabelCopies, upper.scale * shrink * s,
                    upper.scale * shrink * s, 0);
  draw_text_outline(w, x, top + (upper_h + kLabelGap) * fit * s, lower, kLabelRadius, kLabelOutline, kLabelCopies,
                    kLowerScale * shrink * s, kLowerScale * shrink * s, 0);
}

void ObjExtras::fields(FieldVisitor& v) {
  ObjBotonControl::fields(v);
  v.field("extra", extra);
}

// ---------------------------------------------------------------- single-setting buttons

void BotonParticulas::on_begin_step() { image_index = globals(world()).profile.particulas == 0 ? 1 : 0; }

void BotonParticulas::release() {
  // The overlay holds back only the bounce; the countdown is armed either way.
  if (overlay_clear(world())) bounce_release();
  alarm[kCountdown] = 1;
}

void BotonParticulas::act() {
  Globals& g = globals(world());
  if (g.profile.particulas != 1) return;  // this button only switches particles on
  g.profile.particulas = 0;
  save_profile_keys(world(), {"global.particulas"});
}

void BotonLowDetail::on_begin_step() { image_index = globals(world()).profile.lowdetail == 0 ? 1 : 0; }

void BotonLowDetail::release() {
  if (overlay_clear(world())) bounce_release();
  alarm[kCountdown] = 1;
}

void BotonLowDetail::act() {
  Globals& g = globals(world());
  // Values other than 0 and 1 are left alone, and the detail preset's number is not touched.
  if (g.profile.lowdetail != 0 && g.profile.lowdetail != 1) return;
  g.profile.lowdetail = 1 - g.profile.lowdetail;
  save_profile_keys(world(), {"global.lowdetail"});
}

}  // namespace isles
