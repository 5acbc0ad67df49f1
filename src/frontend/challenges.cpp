/*
 * Runs the challenge buttons and draws the score in their room. Each button picks its open or
 * blocked strip from the profile on every begin step. A release on button 1 silences the menu
 * music and arms a countdown; act() then sets the globals for play and changes room.
 */
#include "frontend/challenges.h"

#include "frontend/menu_rooms.h"
#include "game/fade.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "game/outlined_text.h"
#include "platform/audio.h"
#include "platform/sound.h"

namespace isles {

std::string_view challenge_table(int challenge) { return challenge == 1 ? "rm_challenge_01_1" : ""; }

bool ObjEntrachallenge::shows_open() const {
  // Button s opens once challenges[s - 1] is 1, so button 2 looks at challenges[1]. Numbers
  // outside 2..kChallengeCount return before the lookup.
  if (s < 2 || s > kChallengeCount) return true;  // button 1 keeps the open strip
  return globals(world()).profile.challenges[s - 1] == 1;
}

void ObjEntrachallenge::on_begin_step() {
  image_index = s - 1;
  sprite_index = world().sprites().find(shows_open() ? "spr_challenges_buttons" : "spr_challenges_buttons_block");
}

void ObjEntrachallenge::on_draw() {
  World& w = world();
  const Colour tint = s == 2 && globals(w).profile.challenges[1] == 1 ? kWonGrey : kWhite;
  w.draw_sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, tint, 1);
}

void ObjEntrachallenge::release() {
  World& w = world();
  if (!overlay_clear(w)) return;
  // Any button bounces once the overlay is clear, but only button 1 goes on to start a challenge.
  bounce_release();
  if (s != 1 || !shows_open()) return;
  Globals& g = globals(w);
  g.session.audiomenu = 0;  // the menu music is no longer wanted
  alarm[kCountdown] = kEnterFrames;
  // negrito stays 1 from the release until act() puts it back to 0.
  g.session.negrito = 1;
  if (int menu = w.sounds().find("s_Menu"); menu >= 0) w.audio().stop(menu);
  play_start_jingle(w);
}

void ObjEntrachallenge::act() {
  World& w = world();
  Globals& g = globals(w);
  g.editor.leveleditortest = 2;  // normal play
  g.session.negrito = 0;
  g.level.practixd[0] = 0;
  w.each(kinds::obj_lluvia, [](Instance& rain) { rain.destroy(); });
  // These globals are set before the room change, so the new room starts with them in place.
  g.level.challengesestoy = s;
  if (std::string_view room = challenge_table(s); !room.empty()) w.goto_room(std::string(room));
}

void ObjEntrachallenge::fields(FieldVisitor& v) {
  ObjBotonControl::fields(v);
  v.field("s", s);
}

void draw_challenges_score(World& w) {
  w.draw_sprite(w.sprites().find("spr_stars"), 0, 1850, 72, 1.3, 1.3, 0, kWhite, 1);
  use_text_face(w, HAlign::Right, VAlign::Top);
  const Colour before = w.draw.colour;
  // The caller's colour is put back at the end, but the font and alignment set by use_text_face
  // stay changed.
  w.draw.colour = kWhite;
  draw_text_outline(w, 1800, 40, "1000", 3, kBlack, 30, 0.7, 0.7, 0);
  w.draw.colour = before;
}

}  // namespace isles
