/*
 * Runs the quit question as a state machine kept in the dialog's `go`, advanced once a step while
 * the scale bounces. The dialog makes its two buttons near the end of its way in. A released
 * button waits one countdown, writes the chosen phase into `go` and removes both buttons. From
 * there the dialog finishes alone: it either clears the dimming and destroys itself, or ends the
 * game.
 */
#include "frontend/quit_dialog.h"

#include "game/globals.h"
#include "game/kind_table.h"
#include "game/press_bounce.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/system.h"

namespace isles {

namespace {

constexpr double kDialogX = 960, kDialogY = 540;
constexpr double kCancelDx = -132, kExitDx = 204, kButtonsDy = 135;
constexpr int kGoCancelled = 4, kGoExit = 6;

// Grows (or shrinks) the scale by `step` while it is short of `bound`; true once it is not.
bool grow_until(double& scale, double bound, double step) {
  // The approximate test absorbs the rounding error of repeated additions, which could otherwise
  // cost an extra step past the bound.
  if (!approx_lt(scale, bound)) return true;
  scale += step;
  return false;
}
bool shrink_until(double& scale, double bound, double step) {
  if (!approx_gt(scale, bound)) return true;
  scale -= step;
  return false;
}

}  // namespace

void open_quit_dialog(World& w) {
  globals(w).session.negrito = 0.5;
  w.create(kinds::obj_quitgame, kDialogX, kDialogY);
}

void ObjQuitgame::on_create() {
  take_own_picture(*this);
  go = 0;
  image_xscale = image_yscale = 0.2;
}

void ObjQuitgame::make_buttons() {
  World& w = world();
  // Phase 2 calls this on several steps, so each button is made only while none of its kind
  // exists.
  if (!w.exists(kinds::obj_cancel_exit)) w.create(kinds::obj_cancel_exit, x + kCancelDx, y + kButtonsDy);
  if (!w.exists(kinds::obj_exit_option)) w.create(kinds::obj_exit_option, x + kExitDx, y + kButtonsDy);
}

// Opening takes 19 steps: ten additions lift 0.2 to 1.2, six subtractions bring it to 0.9, two
// additions reach 1, and the next step sets 3.
void ObjQuitgame::on_step() {
  double& s = image_xscale;
  // Each phase hands over to the next within the same step.
  if (go == 0 && grow_until(s, 1.2, 0.1)) go = 1;
  if (go == 1 && shrink_until(s, 0.9, 0.05)) go = 2;
  if (go == 2) {
    make_buttons();
    if (grow_until(s, 1, 0.05)) go = 3;
  }
  if (go == 4 && grow_until(s, 1.2, 0.05)) go = 5;
  if (go == 5 && shrink_until(s, 0, 0.1)) {
    globals(world()).session.negrito = 0;
    destroy();
  }
  if (go == 6 && grow_until(s, 1.2, 0.05)) go = 7;
  if (go == 7 && shrink_until(s, 0, 0.1)) world().system().end_game();
  image_yscale = image_xscale;
}

void ObjQuitgame::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("go", go);
}

void ObjQuitChoice::on_create() { start_menu_button(*this, paso, ahora); }

void ObjQuitChoice::on_step() { bounce_step(*this, paso, kMenuBounce); }

void ObjQuitChoice::on_pointer_held(int button) {
  // `ahora` is 1 while ready and 0 while held, so a long hold starts the swell once.
  if (button != static_cast<int>(Button::Left) || ahora != 1) return;
  paso = kBounceSwell;
  ahora = 0;
}

void ObjQuitChoice::on_pointer_left() {
  if (ahora != 0) return;
  paso = kBounceRelease;
  ahora = 1;
}

void ObjQuitChoice::on_pointer_released(int button) {
  if (button != static_cast<int>(Button::Left)) return;
  paso = kBounceRelease;
  ahora = 1;
  alarm[kCountdown] = 1;
}

void ObjQuitChoice::on_alarm(int index) {
  if (index != kCountdown) return;
  World& w = world();
  // Both choices share this handler, so the kind picks the phase where the dialog resumes: 4 or 6.
  const int go = kind == kinds::obj_cancel_exit ? kGoCancelled : kGoExit;
  w.each(kinds::obj_quitgame, [go](Instance& dialog) {
    if (auto* d = dynamic_cast<ObjQuitgame*>(&dialog)) d->go = go;
  });
  // The dialog removes its two buttons by kind.
  w.each(kinds::obj_cancel_exit, [](Instance& b) { b.destroy(); });
  w.each(kinds::obj_exit_option, [](Instance& b) { b.destroy(); });
}

void ObjQuitChoice::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("paso", paso);
  v.field("ahora", ahora);
}

}  // namespace isles
