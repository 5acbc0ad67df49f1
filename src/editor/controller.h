#pragma once
// obj_control in the editor room: it places the chosen kind on the 50-unit grid, paints with
// Shift held, starts and ends a test run, sets the cursor, and keeps and draws the bars.
// The part that play relies on (standing at the player) is its base in player/.
#include "platform/instance.h"
#include "platform/math.h"
#include "player/control.h"

namespace isles {

// The editor room's background, in editing and after a test run.
inline constexpr Colour kEditorCyan = 16776960;

class EditorControl final : public Behaviour<EditorControl, ObjControl> {
 public:
  static constexpr int kAlarmStartTest = 0;
  static constexpr int kAlarmStopTest = ObjControl::kAlarmEndTest;
  int hola = -1;  // the cursor picture in force when the controller was made

  void on_create() override;
  void on_begin_step() override;
  void on_end_step() override;
  void on_alarm(int index) override;
  void on_key_release(int key) override;
  void on_step() override;
  void on_draw() override;
  void on_draw_gui() override;
  void fields(FieldVisitor& v) override;

 private:
  void place();
  void paint();
  void start_test();
  void return_to_editing();
};

// The point where a return to editing puts the player body.
inline constexpr double kEditorParkX = -50, kEditorParkY = 2950;

// Whether a placement at this room point is refused: the point lies over a piece, a bar, the
// palette or a file control.
bool cell_taken(World& w, double px, double py);

// obj_gomita: while the button is held it follows the pointer and removes the floors and
// hazards it touches; the release removes it.
class ObjGomita final : public Behaviour<ObjGomita> {
 public:
  void on_create() override;
  void on_step() override;
};

// obj_floor: a grid square that follows the pointer until released, and can be picked up
// again or removed while the saved-level list is closed.
class ObjFloor final : public Behaviour<ObjFloor> {
 public:
  int follow = 1;

  void on_create() override;
  void on_step() override;
  void on_pointer_pressed(int button) override;
  void on_global_release(int button) override;
  void fields(FieldVisitor& v) override;
};

}  // namespace isles
