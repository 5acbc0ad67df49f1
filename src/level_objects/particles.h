#pragma once
// The short-lived particles of the level: those of orbs, speed portals, pads and portals,
// the player's trail and the ambient specks of the view. None touches the player; only the
// portal particle has contacts of its own.
#include "game/kind_table.h"
#include "platform/instance.h"

namespace isles {

// obj_particulas_orbes. A new orb particle changes the orb that made it (a random size and
// angle for that frame), so orbs make theirs through spawn_orb_particle.
class ObjParticulasOrbes final : public Behaviour<ObjParticulasOrbes> {
 public:
  void on_create() override;
  void on_step() override;
};

// Makes an orb particle at (x, y) for `orb` and gives the orb its new size and angle (a dash
// orb, whose angle aims its dash, keeps its angle). Returns the particle, for the orb to tint.
Instance* spawn_orb_particle(Instance& orb, double x, double y, bool keeps_angle = false);

// obj_particulas_velocidades: a random size, fading 0.03 a frame.
class ObjParticulasVelocidades final : public Behaviour<ObjParticulasVelocidades> {
 public:
  void on_create() override;
  void on_step() override;
};

// obj_particulas_pads: smaller ones fly faster; the pad gives the direction.
class ObjParticulasPads final : public Behaviour<ObjParticulasPads> {
 public:
  void on_create() override;
  void on_step() override;
};

// obj_particulas_portales: still and white until it overlaps a portal, then drawn toward
// that portal's centre in the portal's colour. Lives 20 frames.
class ObjParticulasPortales final : public Behaviour<ObjParticulasPortales> {
 public:
  static constexpr int kContacts[] = {
      kinds::obj_portal_cubo,     kinds::obj_portal_nave,    kinds::obj_portal_ufo,    kinds::obj_portal_ball,
      kinds::obj_portal_wave,     kinds::obj_portal_robot,   kinds::obj_portal_spider, kinds::obj_portal_swing,
      kinds::obj_portal_voider,   kinds::obj_portal_jetpack, kinds::obj_portal_leon,   kinds::obj_portal_moush,
      kinds::obj_portal_amarillo, kinds::obj_portal_azul,    kinds::obj_portal_rosa,   kinds::obj_portal_verde,
      kinds::obj_portal_rojo,     kinds::obj_portal_naranja, kinds::obj_portal_flip_a, kinds::obj_portal_flip_b,
      kinds::obj_portal_flip_c,   kinds::obj_portal_flip_d,  kinds::obj_portal_tele_a, kinds::obj_portal_tele_b,
  };
  static constexpr int kAlarmLife = 0;

  void on_create() override;
  void on_alarm(int index) override;
  void on_contact(int kind, Instance& portal) override;
};

// The colour a portal particle takes from a portal of that kind (white for any other).
Colour portal_particle_tint(int portal_kind);

// particula_view_xdd: turns clockwise in the level colour until its maker's alarm 0 ends it.
class ParticulaViewXdd final : public Behaviour<ParticulaViewXdd> {
 public:
  static constexpr int kAlarmLife = 0;
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
};

// obj_particula_player: the player's trail, a random size, tint, opacity and drift.
class ObjParticulaPlayer final : public Behaviour<ObjParticulaPlayer> {
 public:
  void on_create() override;
  void on_step() override;
};

}  // namespace isles
