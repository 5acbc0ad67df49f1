// The kinds and room codes this subsystem adds to the game.
#include "frontend/register.h"

#include "frontend/challenges.h"
#include "frontend/island_carousel.h"
#include "frontend/level_cards.h"
#include "frontend/links.h"
#include "frontend/menu_buttons.h"
#include "frontend/menu_rooms.h"
#include "frontend/quit_dialog.h"
#include "frontend/settings_buttons.h"
#include "frontend/story.h"
#include "frontend/vault.h"
#include "game/fade.h"
#include "game/kind_table.h"
#include "game/press_bounce.h"
#include "platform/kinds.h"
#include "platform/world.h"

namespace isles {

// Ties each kind to the class that runs it. A kind created by number, such as obj_negro in
// enter_menu_room or obj_quitgame in open_quit_dialog, gets its behaviour from this table, so a
// new control needs its line here as well as its class.
void register_frontend(KindRegistry& k) {
  k.set_behaviour<ObjNegro>(kinds::obj_negro);
  k.set_behaviour<ObjBotonControl>(kinds::obj_boton_control);
  k.set_behaviour<ObjPlayLocalLevels>(kinds::obj_play_local_levels);
  k.set_behaviour<ObjIcons>(kinds::obj_icons);
  k.set_behaviour<ObjChallenges>(kinds::obj_challenges);
  k.set_behaviour<ObjEditor>(kinds::obj_editor);
  k.set_behaviour<ObjCandadoChallenges>(kinds::obj_candado_challenges);
  k.set_behaviour<ObjExitGame>(kinds::obj_exit_game);
  k.set_behaviour<ObjMenuPrincipal>(kinds::obj_menu_principal);
  k.set_behaviour<ObjMdetail1>(kinds::obj_mdetail_1);
  k.set_behaviour<ObjQuitgame>(kinds::obj_quitgame);
  // One kind covers five settings buttons; the instance's `extra` field tells them apart, not the
  // kind.
  k.set_behaviour<ObjExtras>(kinds::obj_extras);
  k.set_behaviour<BotonParticulas>(kinds::boton_particulas);
  k.set_behaviour<BotonLowDetail>(kinds::boton_low_detail);
  // Both answers of the quit dialog use one class, which reads its own kind to know which was
  // chosen.
  k.set_behaviour<ObjQuitChoice>(kinds::obj_cancel_exit);
  k.set_behaviour<ObjQuitChoice>(kinds::obj_exit_option);
  k.set_behaviour<ObjRedes>(kinds::obj_redes);
  k.set_behaviour<ObjSpamZorvan>(kinds::obj_spam_zorvan);
  k.set_behaviour<ObjChannels>(kinds::obj_channels);
  k.set_behaviour<ObjSoundtracks>(kinds::obj_soundtracks);
  k.set_behaviour<ObjMoreGames>(kinds::obj_more_games);
  k.set_behaviour<ObjEntraIsla>(kinds::obj_entra_isla);
  k.set_behaviour<ObjMovelevel>(kinds::obj_movelevel);
  k.set_behaviour<ObjBolitaNiveles>(kinds::obj_bolita_niveles);
  k.set_behaviour<ObjInfoLevel>(kinds::obj_info_level);
  k.set_behaviour<ObjEntralevel>(kinds::obj_entralevel);
  k.set_behaviour<ObjEntrachallenge>(kinds::obj_entrachallenge);
  // These three work as a set: the submit button looks up the code box by its kind, and the reply
  // line shows what the submit button chose.
  k.set_behaviour<OVault01>(kinds::O_VAULT_01);
  k.set_behaviour<OVault02>(kinds::O_VAULT_02);
  k.set_behaviour<OVault03>(kinds::O_VAULT_03);
  k.set_behaviour<ObjStory>(kinds::obj_story);
}

// The names are matched as text, so they must equal the room names used elsewhere: the vault's
// goto_room("rm_story") relies on the same spelling to reach enter_story.
void register_frontend_rooms(World& w) {
  w.register_room_code("rm_menu_principal", enter_main_menu);
  w.register_room_code("rm_islas", enter_islands);
  w.register_room_code("rm_level_selector", enter_level_selector);
  w.register_room_code("rm_challenges", enter_challenges);
  w.register_room_code("rm_vaults", enter_vault);
  w.register_room_code("rm_icons", enter_garage);
  w.register_room_code("rm_story", enter_story);
  // Registered under a plain name rather than a room's rm_ name.
  w.register_room_code("level_cards", assign_level_cards);
}

}  // namespace isles
