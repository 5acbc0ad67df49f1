/*
 * Carries out the main menu's buttons and the button that leads back from other screens: act()
 * changes room or opens the quit dialog, first setting any globals the destination depends on. The
 * releases written here delay that step with the kCountdown alarm. Where a picture depends on the
 * texture pack, its frame is worked out at each draw, so a change of pack shows at once.
 */
#include "frontend/menu_buttons.h"

#include "frontend/challenges.h"
#include "frontend/quit_dialog.h"
#include "game/fade.h"
#include "game/globals.h"
#include "platform/input.h"
#include "platform/system.h"
#include "startup/settings.h"

namespace isles {

template <class Self>
void PackButton<Self>::on_draw() {
  const Globals& g = globals(this->world());
  this->draw_frame(pack_frame(g.profile.texturepack), g.session.alpha);
}

void ObjPlayLocalLevels::act() {
  Globals& g = globals(world());
  g.session.negrito = 0;
  g.editor.leveleditortest = 2;  // normal play
  world().goto_room("rm_islas");
}

void ObjIcons::act() { world().goto_room("rm_icons"); }

void ObjChallenges::act() { world().goto_room("rm_challenges"); }

// While the overlay is not clear the release is dropped whole, with neither bounce nor countdown;
// the padlock's release below still starts its countdown then.
void ObjEditor::release() {
  if (!overlay_clear(world())) return;
  bounce_release();
  alarm[kCountdown] = kLeaveFrames;
}

void ObjEditor::act() {
  Globals& g = globals(world());
  g.editor.leveleditortest = 1;  // editing
  // Level ids start at 1, so 0 matches no row of the level table.
  g.level.estoyaqui = 0;
  world().goto_room("rm_editorlvls");
}

void ObjCandadoChallenges::on_create() {
  ObjBotonControl::on_create();
  world().system().set_cursor(CursorKind::Default, -1);
}

void ObjCandadoChallenges::release() {
  if (overlay_clear(world())) bounce_release();
  alarm[kCountdown] = kLeaveFrames;  // restarts at every release
}

// Leads on only from the main menu and once challenge 10 is won; otherwise the countdown ends
// without effect.
void ObjCandadoChallenges::act() {
  World& w = world();
  if (w.room_name() == "rm_menu_principal" && globals(w).profile.challenges[10] == 1) w.goto_room("rm_vaults");
}

// In the challenges room, winning challenge 10 replaces the padlock with the score; in other rooms
// it only switches the padlock from frame 0 to frame 1.
void ObjCandadoChallenges::on_draw() {
  const bool won = globals(world()).profile.challenges[10] == 1;
  if (world().room_name() != "rm_challenges")
    draw_frame(won ? 1 : 0);
  else if (won)
    draw_challenges_score(world());
  else
    draw_frame(0);
}

void ObjExitGame::release() {
  if (!overlay_clear(world())) return;
  bounce_release();
  alarm[kCountdown] = kOpenFrames;
}

void ObjExitGame::act() { open_quit_dialog(world()); }

void ObjMenuPrincipal::on_create() {
  PackButton<ObjMenuPrincipal>::on_create();
  world().system().ad_load();
}

void ObjMenuPrincipal::on_begin_step() { world().system().set_cursor(CursorKind::Default, -1); }

// Escape leaves whatever the room, while Backspace is ignored in rm_vaults.
void ObjMenuPrincipal::on_key_release(int key) {
  bool back = key == kKeyEscape || (key == kKeyBackspace && world().room_name() != "rm_vaults");
  if (back) leave_through_black();
}

// The current room's name decides where back leads; in a room not named here nothing happens.
void ObjMenuPrincipal::act() {
  World& w = world();
  const std::string& room = w.room_name();
  Globals& g = globals(w);
  if (room == "rm_level_selector") {
    g.session.negrito = 0;
    // Entering a level makes this room persistent, so without this line the next visit would
    // resume the kept room and its old cards.
    w.set_room_persistent(false);  // built anew on the next visit
    w.goto_room("rm_islas");
  } else if (room == "rm_vaults" || room == "rm_icons" || room == "rm_islas" || room == "rm_challenges" ||
             room == "rm_story") {
    g.session.negrito = 0;
    w.goto_room("rm_menu_principal");
  }
}

void ObjMdetail1::on_create() {
  take_own_picture(*this);
  image_speed = 0;
}

void ObjMdetail1::on_draw() {
  const Globals& g = globals(world());
  world().draw_sprite(sprite_index, pack_frame(g.profile.texturepack), x, y, image_xscale, image_yscale, 0, kWhite,
                      g.session.alpha);
}

}  // namespace isles
