#pragma once
// obj_exhibicion: the menu's demonstration icon. It runs sideways at 10 pixels a frame in the
// saved colours and pictures; every turn marker (a tri_fly with its `v`) it passes gives it a
// new look at random and may turn it around. It leaves the player's trail while particles
// are on.
#include "game/kind_table.h"
#include "platform/instance.h"

namespace isles {

// The looks `aleatorio` picks from.
enum ExhibitionLook : int { kLookCube = 1, kLookShip, kLookUfo, kLookSwing, kLookJetpack };

class ObjExhibicion final : public Behaviour<ObjExhibicion> {
 public:
  static constexpr double kSpeed = 10;
  static constexpr int kContacts[] = {kinds::tri_fly};

  void on_create() override;
  void on_step() override;
  void on_contact(int kind, Instance& other) override;
  void on_draw() override;
};

}  // namespace isles
