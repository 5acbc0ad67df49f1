/*
 * Opens web pages from the menu's link buttons. A release sets the kCountdown alarm and starts the
 * bounce, which some buttons allow only while the overlay is clear; act() then chooses the page
 * and hands it to open(), which passes its address to the system. Two of the choosers can return
 * no page, and that case ends quietly in open().
 */
#include "frontend/links.h"

#include <array>
#include <string>

#include "game/fade.h"
#include "game/globals.h"
#include "platform/system.h"
#include "startup/settings.h"

namespace isles {

namespace {

// One frame for the channel, second-page and soundtrack buttons, two for the others.
constexpr int kQuickOpen = 1;
constexpr int kSlowOpen = 2;

// The single place where a missing page is dropped, so the act() methods pass on a chooser's
// result untested. A plain LinkPage converts to a filled optional and is opened.
void open(World& w, std::optional<LinkPage> page) {
  if (page) w.system().open_url(std::string(link_address(*page)));
}

}  // namespace

// Numbers 5 and 6 share a page, so the eight buttons lead to seven different pages.
std::optional<LinkPage> redes_page(int red) {
  static constexpr std::array<LinkPage, 8> kPages = {
      LinkPage::social,           LinkPage::microblog,        LinkPage::video_channel, LinkPage::live_channel,
      LinkPage::person_microblog, LinkPage::person_microblog, LinkPage::person_video,  LinkPage::person_live};
  if (red < 1 || red > 8) return std::nullopt;
  return kPages[static_cast<std::size_t>(red - 1)];
}

std::optional<LinkPage> spam_page(int li) {
  if (li == 1) return LinkPage::social_second;
  if (li == 2) return LinkPage::person_microblog;
  return std::nullopt;
}

// Packs 11 and 12 have their own page and any other value falls back to the default, so this
// button has a page to open whatever the profile holds.
LinkPage channel_page(int texturepack) {
  if (texturepack == 11) return LinkPage::pack_11;
  if (texturepack == 12) return LinkPage::pack_12;
  return LinkPage::pack_default;
}

// ---- obj_redes: acts whatever the overlay

void ObjRedes::on_begin_step() { image_index = red - 1; }
void ObjRedes::on_draw() { draw_frame(image_index); }
void ObjRedes::release() {
  alarm[kCountdown] = kSlowOpen;
  bounce_release();
}
void ObjRedes::act() { open(world(), redes_page(red)); }
void ObjRedes::fields(FieldVisitor& v) {
  ObjBotonControl::fields(v);
  v.field("red", red);
}

// ---- obj_spam_zorvan: bounces only while clear, opens always

void ObjSpamZorvan::on_begin_step() { image_index = li == 2 ? 1 : 0; }
void ObjSpamZorvan::on_draw() { draw_frame(image_index); }
void ObjSpamZorvan::release() {
  if (overlay_clear(world())) bounce_release();
  alarm[kCountdown] = kQuickOpen;
}
void ObjSpamZorvan::act() { open(world(), spam_page(li)); }
void ObjSpamZorvan::fields(FieldVisitor& v) {
  ObjBotonControl::fields(v);
  v.field("li", li);
}

// ---- obj_channels: the page is chosen by the pack when the countdown ends

void ObjChannels::on_begin_step() { image_index = pack_frame(globals(world()).profile.texturepack); }
void ObjChannels::on_draw() {
  World& w = world();
  draw_frame(image_index);
  // The second sprite keeps a fixed offset of 80 px right and up while its size follows the
  // button's scale, so during a bounce it grows and shrinks in place.
  w.draw_sprite(w.sprites().find("sprite151"), 0, x + 80, y - 80, image_xscale, image_yscale, 0, kWhite, 1);
}
void ObjChannels::release() {
  if (overlay_clear(world())) bounce_release();
  alarm[kCountdown] = kQuickOpen;
}
void ObjChannels::act() { open(world(), channel_page(globals(world()).profile.texturepack)); }

// ---- obj_soundtracks and obj_more_games

void ObjSoundtracks::on_draw() { draw_frame(image_index); }
// The countdown stands outside the overlay test: a release while the overlay is not clear gives no
// bounce but still opens the page.
void ObjSoundtracks::release() {
  if (overlay_clear(world())) bounce_release();
  alarm[kCountdown] = kQuickOpen;
}
void ObjSoundtracks::act() { open(world(), LinkPage::soundtrack); }

void ObjMoreGames::on_draw() { draw_frame(image_index); }
// Unlike the soundtrack button, this one bounces whatever the overlay and waits two frames instead
// of one.
void ObjMoreGames::release() {
  alarm[kCountdown] = kSlowOpen;
  bounce_release();
}
void ObjMoreGames::act() { open(world(), LinkPage::store_app); }

}  // namespace isles
