#pragma once
// The press bounce every button shares: it swells when pressed, dips and settles while held,
// swells again and shrinks back to rest on release or when the pointer slides off. Four size
// sets, all moving 0.02 a frame; and obj_boton_control, the menu buttons' shared kind, which
// adds the overlay gate and the fade-to-black release.
#include "platform/instance.h"
#include "platform/world.h"

namespace isles {

struct BounceSet {
  double rest, peak, dip, hold, release_peak;
  double start;  // the scale a button is created with
};

inline constexpr double kBounceStep = 0.02;
inline constexpr BounceSet kMenuBounce{0.85, 1.03, 0.96, 1.0, 1.03, 0.85};
inline constexpr BounceSet kCardBounce{1.0, 1.12, 1.06, 1.08, 1.12, 1.0};
inline constexpr BounceSet kPauseBounce{0.5, 0.57, 0.53, 0.54, 0.57, 0.5};  // run in the end step
// Its release peak lies below the hold size, so a released editor button shrinks at once.
inline constexpr BounceSet kEditorBounce{1.0, 1.15, 1.07, 1.1, 1.07, 1.0};

// The bounce phases (`paso`).
enum BouncePhase : int { kBounceRest = 0, kBounceSwell = 1, kBounceDip = 2, kBounceHold = 3, kBounceRelease = 4 };

// One frame of the bounce. Phases are tested in the order 0..4, so 1 -> 2 and 2 -> 3 act in
// the same frame and 4 -> 0 in the next.
void bounce_step(int& paso, double& scale, const BounceSet& set);
// The same on an instance: its x scale moves and its y scale follows.
void bounce_step(Instance& button, int& paso, const BounceSet& set);

// Gives an instance the picture named after its kind when its kind names none.
void take_own_picture(Instance& inst);

// A button of the menu size set as it is created: its own picture, frames chosen by itself,
// armed, at rest and at the set's starting scale.
void start_menu_button(Instance& button, int& paso, int& ahora);

// obj_boton_control: the menu size set; press and leave only while the fade overlay is clear;
// a release over it fades to black and starts a 20-frame countdown (alarm 0), after which the
// particular button acts. Kinds with their own release override release().
class ObjBotonControl : public Behaviour<ObjBotonControl> {
 public:
  static constexpr int kCountdown = 0;  // alarm
  static constexpr int kLeaveFrames = 20;
  int paso = kBounceRest;
  int ahora = 1;  // 1 armed for a new press, 0 pressed

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_pointer_held(int button) override;
  void on_pointer_left() override;
  void on_pointer_released(int button) override;
  void fields(FieldVisitor& v) override;

 protected:
  // What a left release over the button does.
  virtual void release();
  // What the button does when its countdown ends.
  virtual void act() {}
  // Swell and shrink back, ready for a new press.
  void bounce_release() {
    paso = kBounceRelease;
    ahora = 1;
  }
  // The shared release: darken, then act after the countdown.
  void leave_through_black();
  // Draws the picture in `frame` at the bounce scale, untinted.
  void draw_frame(double frame, double alpha = 1);
};

}  // namespace isles
