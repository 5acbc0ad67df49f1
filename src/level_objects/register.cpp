// The kinds and room codes this subsystem adds to the game.
#include "level_objects/register.h"

#include "game/kind_table.h"
#include "level_objects/chase.h"
#include "level_objects/decoration.h"
#include "level_objects/effects.h"
#include "level_objects/ground.h"
#include "level_objects/halo.h"
#include "level_objects/interactables.h"
#include "level_objects/particles.h"
#include "level_objects/pickups.h"
#include "level_objects/portals.h"
#include "level_objects/triggers.h"
#include "platform/kinds.h"
#include "platform/world.h"

namespace isles {

// Binds kind ids to the classes that run their instances. One class may serve several kinds and
// can tell them apart through `kind`, as ObjPortalEspecial does for its colour. Some kinds are
// left out on purpose and take their parent's class, so dropping a line can change behaviour
// without a build error.
void register_level_objects(KindRegistry& k) {
  // Ground, blocks and hazards; the block kinds 56..67 and the hazards without a class of
  // their own take their parent's.
  k.set_behaviour<ObjPisoReal>(kinds::obj_piso_real);
  k.set_behaviour<ObjBloque01>(kinds::obj_bloque_01);
  k.set_behaviour<ObjEnemigo>(kinds::obj_enemigo);
  // Three hazard kinds share this class, so a change to ObjEnemigoAnimado reaches obj_enemigo_01,
  // _02 and _03 alike.
  k.set_behaviour<ObjEnemigoAnimado>(kinds::obj_enemigo_01);
  k.set_behaviour<ObjEnemigoAnimado>(kinds::obj_enemigo_03);
  k.set_behaviour<ObjEnemigoAnimado>(kinds::obj_enemigo_02);
  k.set_behaviour<EneDesert01>(kinds::ene_desert_01);

  // Triggers, chase sequences and the monster.
  k.set_behaviour<TriMusica>(kinds::tri_musica);
  k.set_behaviour<TriZoom>(kinds::tri_zoom);
  k.set_behaviour<TriColor>(kinds::tri_color);
  k.set_behaviour<TriFly>(kinds::tri_fly);
  k.set_behaviour<TriRotacion>(kinds::tri_rotacion);
  k.set_behaviour<TriTemblor>(kinds::tri_temblor);
  k.set_behaviour<TriSecuencia>(kinds::tri_secuencia);
  k.set_behaviour<TriDash>(kinds::tri_dash);
  k.set_behaviour<ObjSecuencia>(kinds::sec_1_1);
  k.set_behaviour<ObjSecuencia>(kinds::sec_1_2);
  k.set_behaviour<ObjMonster01>(kinds::obj_monster_01);
  k.set_behaviour<ObjMonster01B>(kinds::obj_monster_01_b);

  // Halo, ring and light beam.
  k.set_behaviour<DecoNormal00>(kinds::deco_normal_00);
  k.set_behaviour<ObjDecoRetro02>(kinds::obj_deco_retro_02);
  k.set_behaviour<ObjLaser>(kinds::obj_laser);

  // Effects.
  k.set_behaviour<ObjParticulasOrbes>(kinds::obj_particulas_orbes);
  k.set_behaviour<ObjParticulasVelocidades>(kinds::obj_particulas_velocidades);
  k.set_behaviour<ObjParticulasPads>(kinds::obj_particulas_pads);
  // The portal kinds this one reacts to are listed in its class's kContacts, so a further portal
  // kind is added there.
  k.set_behaviour<ObjParticulasPortales>(kinds::obj_particulas_portales);
  k.set_behaviour<ParticulaViewXdd>(kinds::particula_view_xdd);
  k.set_behaviour<ObjParticulaPlayer>(kinds::obj_particula_player);
  k.set_behaviour<ObjFlama>(kinds::obj_flama);
  k.set_behaviour<ObjFlama>(kinds::obj_flama_2);
  k.set_behaviour<OWaveLine>(kinds::O_WAVE_LINE);
  k.set_behaviour<ObjRayitoXd>(kinds::obj_rayito_xd);
  k.set_behaviour<ObjTemblor>(kinds::obj_temblor);
  k.set_behaviour<ObjLluvia>(kinds::obj_lluvia);

  // Interactables: the look kinds take their parent's class; the plain portals (mode
  // portals, mirror on, run left, teleport entry) take par_portales'.
  k.set_behaviour<ParVelocidades>(kinds::par_velocidades);
  k.set_behaviour<ParPads>(kinds::par_pads);
  k.set_behaviour<ParOrbes>(kinds::par_orbes);
  k.set_behaviour<ParPortales>(kinds::par_portales);
  // Six kinds run this class directly. At creation it looks its colour up by kind in
  // kSpecialColours, so another kind bound here without a row there gets a white flash circle and
  // ring.
  k.set_behaviour<ObjPortalEspecial>(kinds::obj_portal_amarillo);
  // Needs its own class because its picture is drawn at `image_alpha`, where the other special
  // portals draw theirs at 1.
  k.set_behaviour<ObjPortalAzul>(kinds::obj_portal_azul);
  k.set_behaviour<ObjPortalEspecial>(kinds::obj_portal_rosa);
  k.set_behaviour<ObjPortalEspecial>(kinds::obj_portal_verde);
  k.set_behaviour<ObjPortalEspecial>(kinds::obj_portal_rojo);
  k.set_behaviour<ObjPortalEspecial>(kinds::obj_portal_naranja);
  k.set_behaviour<ObjPortalEspecial>(kinds::obj_portal_flip_b);
  k.set_behaviour<ObjPortalFlipD>(kinds::obj_portal_flip_d);
  // The exit needs this class: its creation sets its own `portal1` and the `portal2` of the object
  // before it, which paired_exit later follows.
  k.set_behaviour<ObjPortalTeleB>(kinds::obj_portal_tele_b);

  // Coins, key and door.
  k.set_behaviour<ObjCoin>(kinds::obj_coin);
  k.set_behaviour<ObjLlave>(kinds::obj_llave);
  k.set_behaviour<ObjPuerta>(kinds::obj_puerta);

  // Decoration; deco_normal_05 takes par_efecto_zoom's class.
  k.set_behaviour<DecDesert01>(kinds::dec_desert_01);
  k.set_behaviour<Decoracion>(kinds::dec_desert_03);
  // Kinds with similar names are split across classes: dec_frozen_04 and _10 use this one,
  // dec_frozen_03 uses DecoGiraInicio, and dec_frozen_06 and _08 use Decoracion.
  k.set_behaviour<DecoGiraPaso>(kinds::dec_desert_07);
  k.set_behaviour<Decoracion>(kinds::dec_stiky_03);
  k.set_behaviour<Decoracion>(kinds::dec_stiky_04);
  k.set_behaviour<Decoracion>(kinds::dec_stiky_07);
  k.set_behaviour<DecoGiraInicio>(kinds::dec_stiky_08);
  k.set_behaviour<DecStiky09>(kinds::dec_stiky_09);
  k.set_behaviour<Decoracion>(kinds::dec_stiky_10);
  k.set_behaviour<DecoGiraInicio>(kinds::dec_frozen_03);
  k.set_behaviour<DecoGiraPaso>(kinds::dec_frozen_04);
  k.set_behaviour<DecFrozen05>(kinds::dec_frozen_05);
  k.set_behaviour<Decoracion>(kinds::dec_frozen_06);
  k.set_behaviour<Decoracion>(kinds::dec_frozen_08);
  k.set_behaviour<DecoGiraPaso>(kinds::dec_frozen_10);
  k.set_behaviour<Decoracion>(kinds::dec_terror_04);
  k.set_behaviour<DecoNormal02>(kinds::deco_normal_02);
  // deco_normal_05 inherits this binding, so another class here would change it too.
  k.set_behaviour<ParEfectoZoom>(kinds::par_efecto_zoom);
  k.set_behaviour<DecoNormal03>(kinds::deco_normal_03);
  k.set_behaviour<DecoNormal04>(kinds::deco_normal_04);
  k.set_behaviour<DecoNormal07>(kinds::deco_normal_07);
  k.set_behaviour<ObjDecoRetro01>(kinds::obj_deco_retro_01);
}

// Adds no room codes, so calling it leaves the world as it was.
void register_level_objects_rooms(World&) {}

}  // namespace isles
