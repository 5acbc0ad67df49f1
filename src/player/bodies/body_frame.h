#pragma once
// What the eleven bodies after the cube share on top of obj_player: the pad and standing
// tests, their own masks, the creation's motion, the signed dash angle, the gravity flip,
// the step most of them run, and the step-phase dash end that four flyers run. The helpers the cube uses too
// (touch tests, ground and orb tests, view-size easing, cameras, orb lock, dash steering)
// are obj_player's. Each body is a `Behaviour<ObjX, BodyFrame>`; the parent's answers stay
// in force.
#include <string_view>

#include "player/player.h"

namespace isles {

class BodyFrame : public ObjPlayer {
 protected:
  bool touches_pad() const;
  // A solid 15 x size below or above, whichever way gravity points.
  bool standing() const;

  // Bodies whose kind row names no picture collide with their own mode picture's shape
  // until a phase of theirs sets another mask.
  void take_own_mask(std::string_view name);

  // The motion a creation starts with: gravity `strength`, `horizontal` speed, no
  // vertical speed, and the body's own view targets.
  void start_motion(double strength, double horizontal);

  // The dash steering with the icon drawn at `angledash` signed by the running direction
  // (the drawn angle of most dashes).
  void dash_steer_tilted();
  // 270 becomes 90 and 90 becomes 270; any other direction stays.
  void flip_gravity();

  // The step of the bodies that run at the step column: the dash guard cleared on a
  // release, the view-size easing, the cameras, the speed and the orb-lock release.
  void run_step();
  // The same with the flyers' dash end between the speed and the orb-lock release.
  void run_step_ending_dash(double gravity_after);

  // The ship's, ufo's, wave's and swing's own dash end. It acts on a new press of either
  // button (see docs/player.md): the guard is cleared, a running dash ends with
  // `gravity_after` toward `gravitydash`, and an airborne body frees the orb lock.
  void press_dash_end(double gravity_after);

 private:
  void step_to_run_speed();
};

}  // namespace isles
