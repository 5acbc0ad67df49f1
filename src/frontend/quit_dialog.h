#pragma once
// The quit dialog: it pops in over the dimmed main menu with a cancel and an exit button;
// cancel shrinks it away and brightens the screen again, exit shrinks it away and ends the
// game. Its buttons bounce like menu buttons but ignore the fade overlay.
#include "platform/instance.h"
#include "platform/world.h"

namespace isles {

// Dims the screen and makes the dialog at the centre of the menu.
void open_quit_dialog(World& w);

class ObjQuitgame final : public Behaviour<ObjQuitgame> {
 public:
  // `go`: 0..2 popping in (the buttons appear in 2), 3 open, 4..5 cancelled, 6..7 exit chosen.
  int go = 0;

  void on_create() override;
  void on_step() override;
  void fields(FieldVisitor& v) override;

 private:
  void make_buttons();
};

// obj_cancel_exit and obj_exit_option: one class, told apart by kind.
class ObjQuitChoice final : public Behaviour<ObjQuitChoice> {
 public:
  static constexpr int kCountdown = 0;  // alarm
  int paso = 0;
  int ahora = 1;

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_pointer_held(int button) override;
  void on_pointer_left() override;
  void on_pointer_released(int button) override;
  void fields(FieldVisitor& v) override;
};

}  // namespace isles
