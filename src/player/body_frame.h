#pragma once
// What the eleven bodies after the cube share on top of obj_player: the touch tests of
// either button, the ground and orb tests, the view-size easing, the camera objects, the
// orb-lock release, the dash steering and the step-phase dash end that four flyers run.
// Each body is a `Behaviour<ObjX, BodyFrame>`; the parent's answers stay in force.
#include <limits>
#include <string_view>

#include "player/player.h"

namespace isles {

class BodyFrame : public ObjPlayer {
 public:
  // Times the size: how far toward gravity a body looks for its ground.
  static constexpr double kGroundProbe = 15;
  static constexpr double kNoLimit = std::numeric_limits<double>::infinity();

 protected:
  // Button 2 or button 1, on any touch point.
  bool held() const;
  bool pressed() const;
  bool released() const;
  // One button only, for the bodies that act once per button.
  bool held(int button) const;
  bool pressed(int button) const;

  // An orb overlapping (or touching) the body takes the press instead of the body.
  bool touches_orb() const;
  bool touches_pad() const;
  // The place 15 x size toward gravity; both false while dashing (gravity direction 0).
  bool airborne() const { return airborne_at(kGroundProbe * size()); }
  bool grounded() const { return grounded_at(kGroundProbe * size()); }
  // A solid 15 x size below or above, whichever way gravity points.
  bool standing() const;

  int picture(std::string_view name) const;
  void use_mask(std::string_view name) { mask_index = picture(name); }
  // Bodies whose kind row names no picture collide with their own mode picture's shape
  // until a phase of theirs sets another mask.
  void take_own_mask(std::string_view name);

  // The step column for the current step, signed by the running direction.
  double run_speed() const;
  // `angledash` signed by the running direction (the drawn angle of most dashes).
  double dash_angle() const;

  // Vertical speed within `against` (away from gravity) and `toward` (with gravity) on
  // the current gravity side; nothing while dashing.
  void limit_vspeed(double against, double toward);
  // 270 becomes 90 and 90 becomes 270; any other direction stays.
  void flip_gravity();

  // The step-phase pieces, in the order every body runs them.
  void clear_dash_guard_on_release();
  void ease_view_size();
  void ensure_cameras();
  void free_orb_lock_on_press();
  // The ship's, ufo's, wave's and swing's own dash end. It acts on a new press of either
  // button (see docs/player.md): the guard is cleared, a running dash ends with
  // `gravity_after` toward `gravitydash`, and an airborne body frees the orb lock.
  void press_dash_end(double gravity_after);

  // The dash steering shared by every dash: no gravity, and the dash angle's climb.
  void dash_steer();
};

}  // namespace isles
