/*
 * Draws the garage's large icon and the two totals beside it. The active tab selects the anchor,
 * the sprite family and the saved slot, and the shared icon helpers paint the layers in the saved
 * colours. Nothing is cached: tab, slots, colours and totals are read again at each draw, so a
 * change shows at the next one.
 */
#include "garage/preview.h"

#include <cmath>

#include "game/globals.h"
#include "game/outlined_text.h"
#include "garage/tabs.h"
#include "platform/font.h"
#include "platform/world.h"
#include "player/icon.h"

namespace isles {

namespace {

IconColours saved_colours(const Profile& p) { return {p.pcolor1, p.pcolor2, p.pcolor3, p.pcolor4}; }

IconPose upright(double x, double y, double scale) { return {x, y, scale, scale, 0}; }

// The totals as whole numbers; no "-0" for a tiny negative.
double whole(double v) { return std::round(v) + 0.0; }

}  // namespace

void ObjPreviewcustom::on_create() {
  image_speed = 0;
  World& w = world();
  w.draw.font = w.fonts().find("font_pusab");
  w.draw.colour = kWhite;
}

void ObjPreviewcustom::on_draw() {
  draw_icon();
  draw_totals();
}

void ObjPreviewcustom::draw_icon() {
  World& w = world();
  const Globals& g = globals(w);
  const IconColours c = saved_colours(g.profile);
  const int* slot = g.profile.iconcube;
  // Moves to the mode's anchor and draws there; the placeholder keeps the last anchor.
  auto at = [&](double ax, double ay) {
    // The anchor is written to the instance's own position, which is why it outlasts this draw.
    x = ax;
    y = ay;
  };
  switch (active_tab(g.session)) {
    case kTabCube:
      at(960, 249);
      draw_icon_layers(w, "spr_cubo", slot[1], upright(x, y, 0.85), c);
      break;
    case kTabShip:
      at(900, 281);
      // The rider sits between the ship's outline and the rest of the ship.
      draw_icon_layer(w, "spr_nave", 4, slot[2], upright(x, y, 0.9), c);
      // With the ship at (900, 281) the rider stands at (970, 216). Drawing it after layer 4 but
      // before layers 2, 1 and 3 lets the hull cover it where they overlap.
      draw_icon_layers(w, "spr_cubo", slot[1], upright(x + 70, y - 65, 0.55), c);
      for (int layer : {2, 1, 3}) draw_icon_layer(w, "spr_nave", layer, slot[2], upright(x, y, 0.9), c);
      break;
    case kTabBall:
      at(960, 249);
      draw_icon_layers(w, "spr_ball", slot[3], upright(x, y, 0.85), c);
      break;
    case kTabUfo:
      at(960, 250);
      draw_icon_layers(w, "spr_ufo", slot[4], upright(x, y, 0.85), c);
      break;
    case kTabWave:
      at(930, 254);
      draw_icon_layers(w, "spr_wave", slot[5], upright(x, y, 1.25), c);
      break;
    case kTabSwing:
      at(960, 252);
      draw_icon_layers(w, "spr_swing", slot[8], upright(x, y, 0.9), c);
      break;
    case kTabJetpack:
      at(960, 253);
      draw_icon_layers(w, "spr_jetpack", slot[9], upright(x, y, 0.8), c);
      draw_icon_layers(w, "spr_cubo", slot[1], upright(x, y, 0.7), c);
      break;
    case kTabVoider:
      at(960, 252);
      draw_icon_layers(w, "spr_voider", slot[10], upright(x, y, 0.9), c);
      break;
    case kTabRobot:
    case kTabSpider:
    case kTabLeon:
    case kTabMoush: w.draw_sprite(w.sprites().find("signo_xd"), 0, x, y); break;
    // With no known tab there is no icon, but the totals are still drawn.
    default: break;
  }
}

void ObjPreviewcustom::draw_totals() {
  World& w = world();
  const Globals& g = globals(w);
  w.draw_sprite(w.sprites().find("spr_stars"), 0, 530, 208, 1.1, 1.1);
  w.draw_sprite(w.sprites().find("spr_orbes"), 0, 1490, 208, 0.7, 0.7);
  // Font, colour and alignment belong to the world's shared draw state, so they are set again here
  // instead of relying on what on_create left.
  w.draw.font = w.fonts().find("font_pusab");
  w.draw.colour = kWhite;
  // Right alignment pins the end of each number at x 480 or 1440, so longer totals grow to the
  // left, away from their pictures at 530 and 1490.
  w.draw.halign = HAlign::Right;
  w.draw.valign = VAlign::Top;
  // whole turns 1234.6 into 1235; -0.3 rounds to negative zero, and adding 0.0 makes that plain
  // zero.
  draw_text_outline(w, 480, 180, whole(g.profile.stars), 2, kBlack, 30, 0.6, 0.6, 0);
  draw_text_outline(w, 1440, 180, whole(g.profile.orbes), 2, kBlack, 30, 0.6, 0.6, 0);
}

}  // namespace isles
