#pragma once
// What stands around the practice checkpoints in a level: the start marker that the level
// start lays, the marker left at each checkpoint, the remover that flies back to take the
// newest marker, and the two on-screen buttons (drawn and touchable on Android only) that ask
// the player to place or remove a checkpoint.
#include "game/kind_table.h"
#include "platform/instance.h"

namespace isles {

// O_SAVE_GAME: no behaviour of its own; it shows (and is touched through) its picture.
class OSaveGame final : public Behaviour<OSaveGame> {
 public:
  void on_create() override;
};

// O_DIAMANTE: the marker of a checkpoint, at half size.
class ODiamante final : public Behaviour<ODiamante> {
 public:
  void on_create() override;
};

// obj_deboradiamante: a tall shape flying against the run direction at 20 pixels a frame;
// the first marker it meets goes with it.
class ObjDeboradiamante final : public Behaviour<ObjDeboradiamante> {
 public:
  static constexpr int kContacts[] = {kinds::O_DIAMANTE};
  void on_create() override;
  void on_contact(int kind, Instance& marker) override;
};

// obj_pone_diamante and obj_quita_diamante, told apart by kind. Both stand at overlay point
// (444, 450); a release of either button over one asks the player (and, for removal, the
// death object) to act one frame later.
class ObjCheckpointButton final : public Behaviour<ObjCheckpointButton> {
 public:
  static constexpr double kOverlayX = 444, kOverlayY = 450;
  int paso = 0;   // bounce phase
  int ahora = 1;  // 1 armed for a press

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_pointer_held(int button) override;
  void on_pointer_left() override;
  void on_draw() override {}  // drawn on the screen overlay only
  void on_draw_gui() override;
  void fields(FieldVisitor& v) override;

 private:
  void released();
};

}  // namespace isles
