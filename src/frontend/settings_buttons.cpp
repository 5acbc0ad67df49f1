#include "frontend/settings_buttons.h"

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

}  // namespace

// ---------------------------------------------------------------- obj_extras

void ObjExtras::on_begin_step() {
  World& w = world();
  const Globals& g = globals(w);
  sprite_index = w.sprites().find(texture_pack_look(g.profile.texturepack).extras_sheet);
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

void ObjExtras::act() {
  World& w = world();
  Globals& g = globals(w);
  switch (extra) {
    case 1:
      if (g.profile.audioreal != 0 && g.profile.audioreal != 1) return;
      g.profile.audioreal = 1 - g.profile.audioreal;
      save_profile_keys(w, {"global.audioreal"});
      break;
    case 2: w.system().open_url(std::string(link_address(LinkPage::developer_store))); break;
    case 3: {
      std::optional<DetailPreset> now = detail_preset(g.profile.detail);
      if (!now) return;
      g.profile.detail = now->next;
      const DetailPreset next = *detail_preset(g.profile.detail);
      g.profile.particulas = next.particulas;
      g.profile.lowdetail = next.lowdetail;
      save_profile_keys(w, {"global.particulas", "global.lowdetail", "global.detail"});
      break;
    }
    case 4:
      if (!resolution_of(g.profile.resolucion)) return;
      g.profile.resolucion = (g.profile.resolucion + 1) % 4;
      save_profile_keys(w, {"global.resolucion"});
      break;
    case 5:
      if (g.profile.screen != 0 && g.profile.screen != 1) return;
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
    double dy, scale;
  };
  Label upper{};
  std::string_view lower;
  if (extra == 3) {
    static constexpr std::array<Label, 3> kDetail = {Label{"Low", -58, 0.7}, Label{"Basic", -50, 0.5},
                                                     Label{"High", -55, 0.6}};
    if (g.profile.detail < 0 || g.profile.detail > 2) return;
    upper = kDetail[static_cast<std::size_t>(g.profile.detail)];
    lower = "Detail";
  } else {
    static constexpr std::array<double, 4> kOffsets = {-58, -50, -55, -55};
    std::optional<Resolution> r = resolution_of(g.profile.resolucion);
    if (!r) return;
    upper = Label{r->label, kOffsets[static_cast<std::size_t>(g.profile.resolucion)], 0.6};
    lower = "Pixels";
  }
  const double s = image_xscale;  // the labels bounce with the button
  w.draw.font = w.fonts().find("font_pusab");
  w.draw.halign = HAlign::Center;
  w.draw.valign = VAlign::Top;
  w.draw.colour = kWhite;
  draw_text_outline(w, x, y + upper.dy, upper.text, kLabelRadius, kLabelOutline, kLabelCopies, upper.scale * s,
                    upper.scale * s, 0);
  draw_text_outline(w, x, y - 8, lower, kLabelRadius, kLabelOutline, kLabelCopies, 0.5 * s, 0.5 * s, 0);
}

void ObjExtras::fields(FieldVisitor& v) {
  ObjBotonControl::fields(v);
  v.field("extra", extra);
}

// ---------------------------------------------------------------- single-setting buttons

void BotonParticulas::on_begin_step() { image_index = globals(world()).profile.particulas == 0 ? 1 : 0; }

void BotonParticulas::release() {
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
  if (g.profile.lowdetail != 0 && g.profile.lowdetail != 1) return;
  g.profile.lowdetail = 1 - g.profile.lowdetail;
  save_profile_keys(world(), {"global.lowdetail"});
}

}  // namespace isles
