#pragma once
// The special portals: gravity, size, mirror, direction and the teleport. All are portals
// (par_portales); eight of them add a coloured flash circle and ring of their own, and the
// teleport exit links itself to the object placed just before it, its entry (or a door).
// The mirror-on and run-left portals and the teleport entry are plain portals.
#include "level_objects/interactables.h"

namespace isles {

// obj_portal_amarillo, _azul (gravity up, down), _rosa, _verde, _rojo, _naranja (sizes 0.5,
// 1, 1.5, 2), obj_portal_flip_b (mirror off) and, below, obj_portal_flip_d (run right).
//
// Every frame of the player's contact sets `alv` 1 (the size portals also `dual` 0, `sp` 1,
// `bru` 0); the first contact sets `ya` 1, `sp` 1, `bru` 0 (and `on` 0 for gravity, mirror
// and direction) and alarm 0. The drawing holds `ya` at 1 while `alv` is 1; alarm 0 clears
// `alv` and arms alarm 2, which clears `ya`.
class ObjPortalEspecial : public Behaviour<ObjPortalEspecial, ParPortales> {
 public:
  Colour color = 0;  // tints the flash circle and the ring
  int dual = 0;      // written by the size portals' contact; nothing reads it
  // Here `on` is the flash circle's scale and opacity, growing while `alv` is 1, and `bru`
  // the ring's scale.

  void on_create() override;
  void on_alarm(int index) override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 protected:
  // Opacity of the portal's own picture: 1 whatever the instance's opacity, but for one.
  virtual double picture_alpha() const { return 1; }
};

// obj_portal_azul draws its picture at its own opacity.
class ObjPortalAzul final : public Behaviour<ObjPortalAzul, ObjPortalEspecial> {
 protected:
  double picture_alpha() const override { return image_alpha; }
};

// obj_portal_flip_d sprays its particles every frame, ahead of itself, seen or not.
class ObjPortalFlipD final : public Behaviour<ObjPortalFlipD, ObjPortalEspecial> {
 protected:
  void emit_particles() override;
};

// obj_portal_tele_b, the teleport exit: always has its halo and its particles; at its
// creation it takes the object created just before it as its entry (`portal1`) and becomes
// that object's `portal2`, whatever its kind.
class ObjPortalTeleB final : public Behaviour<ObjPortalTeleB, ParPortales> {
 public:
  int portal1 = 0;  // instance id of its entry, 0 none

  void on_create() override;
  void fields(FieldVisitor& v) override;

 protected:
  void emit_particles() override;

 private:
  void pair_with_entry();
};

// The colour of a special portal kind with a flash circle (kWhite for any other kind).
Colour special_portal_colour(int kind);

// The teleport exit that an entry or a door leads to: its `portal2` when that names a live
// obj_portal_tele_b (asleep ones too: the exit may lie beyond the culled view); null when it
// names nothing, an instance that is gone, or one that is not an exit.
Instance* paired_exit(Instance& from);

}  // namespace isles
