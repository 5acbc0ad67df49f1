#pragma once
// obj_player, the parent of the twelve mode bodies. Whatever body is alive, the rest of the
// game reaches it as obj_player, and this class holds what they all share: the dash state,
// the zoom targets, the contact answers (floor, hazard, practice start marker, dash-end
// marker, pads and orbs, portals and the hand-over, triggers, coins, key and door), the
// practice keys and checkpoint alarms, the dash end on a button release, the watch for a
// body that has left the room, and the helpers every body's phases are made of.
#include <array>
#include <cstddef>
#include <limits>

#include "game/kind_table.h"
#include "level_objects/effects.h"
#include "platform/instance.h"
#include "player/bodies/body_pictures.h"
#include "player/completion.h"
#include "player/contacts/pads_orbs.h"
#include "player/contacts/pickups.h"
#include "player/contacts/portals.h"
#include "player/contacts/triggers.h"

namespace isles {

struct Globals;

// Two lists of partner kinds as one contact list: a body that answers more partners than
// the parent declares `kContacts = join_kinds(ObjPlayer::kContacts, {...its own...})`.
template <std::size_t N, std::size_t M>
constexpr std::array<int, N + M> join_kinds(const std::array<int, N>& a, const std::array<int, M>& b) {
  std::array<int, N + M> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = a[i];
  for (std::size_t i = 0; i < M; ++i) out[N + i] = b[i];
  return out;
}

template <std::size_t N, std::size_t M>
constexpr std::array<int, N + M> join_kinds(const std::array<int, N>& a, const int (&b)[M]) {
  return join_kinds(a, std::to_array(b));
}

// Lists of partner kinds as one list, in the order given.
template <std::size_t... Ns>
constexpr std::array<int, (Ns + ...)> kind_lists(const int (&... lists)[Ns]) {
  std::array<int, (Ns + ...)> out{};
  std::size_t at = 0;
  auto put = [&](const auto& list) {
    for (int k : list) out[at++] = k;
  };
  (put(lists), ...);
  return out;
}

// What the parent answers for every body beyond the floor, hazards and markers: pads and
// orbs, speed portals and portals, triggers, and the pickups.
inline constexpr auto kInteractableContacts =
    kind_lists(kPadOrbContacts, kPortalContacts, kTriggerContacts, kPickupContacts);

inline constexpr std::array<int, 4> kBodyContacts = {kinds::obj_piso_real, kinds::obj_enemigo, kinds::O_SAVE_GAME,
                                                     kinds::tri_dash};

class ObjPlayer : public Behaviour<ObjPlayer>, public DashHolder {
 public:
  // Every body answers these: the floor, hazards, the practice start marker, the dash-end
  // marker, the level's end and music (answered by the completion code), and the level's
  // interactables (answered by the contacts_* code and the hand-over).
  static constexpr auto kContacts = join_kinds(join_kinds(kBodyContacts, kLevelEndContacts), kInteractableContacts);

  // Alarms of the parent and of every body.
  static constexpr int kAlarmCheckpoint = 2;
  static constexpr int kAlarmRemoveCheckpoint = 3;
  static constexpr int kAlarmDashGuard = 4;
  static constexpr int kAlarmReinit = 10;

  // Times the size: how far toward gravity a body looks for its ground.
  static constexpr double kGroundProbe = 15;
  static constexpr double kNoLimit = std::numeric_limits<double>::infinity();

  int dash = 0;                               // 1 while dashing
  double angledash = 0;                       // dash angle from the dash orb, 0 when not dashing
  double gravitydash = 0;                     // gravity side of the current or last dash (270, 90 or 0)
  int newdash = 0;                            // 1 blocks a new dash until a release, a dash end or alarm 4
  double distancia1 = 889, distancia2 = 500;  // this body's view size targets
  double velocidad = 1;                       // this body's zoom easing step

  void on_alarm(int index) override;
  void on_key_press(int key) override;
  void on_key_release(int key) override;
  void on_global_release(int button) override;
  void on_contact(int kind, Instance& other) override;
  // Runs once a frame after the end step: a body wholly outside the room keeps the camera's
  // vault alarm wound up. A body that overrides it must call this one too.
  void on_pre_draw() override;
  // The icon is drawn by the camera, never by the body.
  void on_draw() override {}
  void fields(FieldVisitor& v) override;
  int dash_state() const override { return dash; }

  double size() const { return image_xscale; }
  // The dash end shared by the marker and the release: dash fields cleared, the mode's
  // gravity after a dash toward `gravedad`, the creation speed, no vertical speed, and the
  // zoom targets taken from the current view size.
  void end_dash();

 protected:
  // The creation steps of the body, run again by alarm 10.
  virtual void creation_steps() {}
  // A floor stops the body's vertical motion; four bodies answer otherwise.
  virtual void on_floor_contact(Instance& /*floor*/) { vspeed = 0; }

  // Whether the mask put `distance` pixels toward gravity (270 down, 90 up) is free, or
  // not. Both are false for any other side, so a dashing body is neither.
  bool airborne_at(double distance) const;
  bool grounded_at(double distance) const;
  // The place 15 x size toward gravity; both false while dashing (gravity direction 0).
  bool airborne() const { return airborne_at(kGroundProbe * size()); }
  bool grounded() const { return grounded_at(kGroundProbe * size()); }
  bool gravity_down() const;
  bool gravity_up() const;
  // Own view targets and easing step from the shared current values.
  void take_view_targets();
  Globals& shared() const;

  // Button 2 or button 1, on any touch point.
  bool held() const;
  bool pressed() const;
  bool released() const;
  // One button only, for the bodies that act once per button.
  bool held(int button) const;
  bool pressed(int button) const;
  // An orb overlapping (or touching) the body takes the press instead of the body.
  bool touches_orb() const;

  // The step column for the current step, signed by the running direction.
  double run_speed() const;
  // Vertical speed within `against` (away from gravity) and `toward` (with gravity) on
  // the current gravity side; nothing while dashing.
  void limit_vspeed(double against, double toward);

  // The dash steering shared by every dash: no gravity, and the dash angle's climb.
  void dash_steer();
  // The icon's turn while dashing, by the side of the dash (the cube's and the ball's).
  void dash_spin();
  // The cube's masks on the current gravity side: the air shape or the ground shape;
  // none is set while dashing.
  void use_cube_mask(bool in_air);

  // The step-phase pieces; each body runs them in the order of its own step.
  void clear_dash_guard_on_release();
  void ease_view_size();
  void ensure_cameras();
  void free_orb_lock_on_press();

  // This body's pictures, found in the sprite bank at the first call.
  const BodyPictures& pictures();

 private:
  BodyPictures pictures_;
  bool pictures_found_ = false;
};

}  // namespace isles
