#pragma once
// The parents of what the player's icon touches in a level: speed portals (par_velocidades),
// pads (par_pads), orbs (par_orbes) and portals (par_portales). The placed kinds are their
// looks: each differs only by its picture, and the picture tells the tints here and the
// effect in the player's contacts.
//
// The split of the work: the player's contact writes the hit state (the public fields
// below) and arms the alarms named here; the instance's own alarms re-arm it, its draw
// event animates the flash, rings and glows, and its creation makes its halo and starts its
// particle timer as the graphics settings allow.
#include <span>
#include <string_view>

#include "platform/instance.h"

namespace isles {

// ---------------------------------------------------------------- look tables

// How a look tints the particles it makes.
enum class ParticleTint {
  Untinted,      // the particle keeps its own colour
  Fixed,         // always `colour`
  MostlyColour,  // `colour` two times in three, black otherwise
  MostlyBlack,   // black two times in three, `colour` otherwise
};

struct TintRule {
  ParticleTint rule;
  Colour colour;
};

struct SpeedLook {
  std::string_view picture;
  double step;  // the speed step the portal sets
  Colour halo;  // also kept as `colorfake`, the ring's tint
  TintRule particle;
};

struct PadLook {
  std::string_view picture;
  bool black;  // the black variant also swaps the running direction
  Colour halo;
  Colour color;  // glow tint
  TintRule particle;
};

struct OrbLook {
  std::string_view picture;
  bool black;       // the black variant also reverses the running direction
  bool dash;        // the four dash orbs
  int lock_frames;  // how long the contact locks the orb (alarm 4); 0: it never locks
  Colour halo;
  Colour color;  // glow tint
  TintRule particle;
};

struct PortalHalo {
  std::string_view picture;
  Colour halo;
};

std::span<const SpeedLook> speed_looks();
std::span<const PadLook> pad_looks();
std::span<const OrbLook> orb_looks();
std::span<const PortalHalo> portal_halos();

// The row of a picture, null for a picture the table does not know.
const SpeedLook* speed_look(std::string_view picture);
const PadLook* pad_look(std::string_view picture);
const OrbLook* orb_look(std::string_view picture);
const PortalHalo* portal_halo(std::string_view picture);

// ---------------------------------------------------------------- parents

// par_velocidades: a speed portal. The contact acts while `ya` is 0, then sets `ya` 1,
// `sp` 1, `on` 0 and alarm 0 to kRearmFrames.
class ParVelocidades final : public Behaviour<ParVelocidades> {
 public:
  static constexpr int kAlarmRearm = 0;
  static constexpr int kAlarmParticles = 2;
  static constexpr int kRearmFrames = 30;

  int ya = 0;            // used
  double sp = 0;         // opacity of the used-frame flash
  double on = 0;         // scale of the ring
  Colour colorfake = 0;  // the halo's tint, kept to tint the ring

  void on_create() override;
  void on_alarm(int index) override;
  void on_room_start() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 private:
  void emit_particle();
  int halo_ = 0;
};

// par_pads: a pad. The contact lights it (`alv` 1, alarm 0 at kRearmFrames) when unlit, sets
// the black pads' direction latch `ya` (same alarm) and zeroes the glow `on` on every frame
// of overlap.
class ParPads final : public Behaviour<ParPads> {
 public:
  static constexpr int kAlarmRearm = 0;
  static constexpr int kAlarmParticles = 1;
  static constexpr int kRearmFrames = 15;

  int alv = 0;       // lit
  int ya = 0;        // the black pads' direction-swap latch
  double on = 0;     // glow level: scale and opacity of the glow circle
  Colour color = 0;  // glow tint of the look

  void on_create() override;
  void on_alarm(int index) override;
  void on_room_start() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 private:
  void emit_particle();
  double halo_y() const;  // the halo and glow sit below an upright pad, above a flipped one
  int halo_ = 0;
};

// par_orbes: an orb. While its own lock `padya` is 1 the orb contact does nothing; the
// contact locks it with alarm 4 (kLockFrames or kLongLockFrames), starts the glow
// (`bolaya2` 1, `off` 0) from idle, and a dash start arms alarm 7 (kFlashFrames), which
// sets the shared `blancos` back to 1. The orb turns all the time; a dash takes its angle
// from it, which stays within 0..360.
class ParOrbes final : public Behaviour<ParOrbes> {
 public:
  static constexpr int kAlarmScale = 1;
  static constexpr int kAlarmParticles = 2;
  static constexpr int kAlarmLock = 4;
  static constexpr int kAlarmFlash = 7;
  static constexpr int kLockFrames = 15;       // plain blue and green orbs
  static constexpr int kLongLockFrames = 120;  // black variants and dash orbs
  static constexpr int kFlashFrames = 15;
  static constexpr double kTurnPerFrame = 5;

  int padya = 0;     // this orb's own lock
  int bolaya2 = 0;   // glow phase: 0 idle, 1 growing, 2 shrinking
  double off = 0;    // glow level: the glow circle's scale (its opacity is half of it)
  Colour color = 0;  // glow tint of the look

  void on_create() override;
  void on_alarm(int index) override;
  void on_step() override;
  void on_room_start() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 private:
  void emit_particle();
  void animate_glow();
  int halo_ = 0;
};

// par_portales: every portal. The contacts set `ya` 1, `sp` 1, `on` 0 and alarm 0 (15 or 30
// frames); alarm 0 arms alarm 2 (kSecondRearmFrames), which sets `ya` back to 0. Portals
// that flash arm alarm 7 (kFlashFrames), which sets the shared `blancos` back to 1. The
// special portals derive from this class and replace some of its events.
class ParPortales : public Behaviour<ParPortales> {
 public:
  static constexpr int kAlarmRearm = 0;
  static constexpr int kAlarmParticles = 1;
  static constexpr int kAlarmSecondRearm = 2;
  static constexpr int kAlarmFlash = 7;
  static constexpr int kShortRearmFrames = 15;  // gravity, size and teleport portals
  static constexpr int kLongRearmFrames = 30;   // mode, mirror and direction portals
  static constexpr int kSecondRearmFrames = 30;
  static constexpr int kFlashFrames = 15;

  int ya = 0;       // used
  double sp = 0;    // opacity of the used-frame flash
  double on = 0;    // scale of the ring
  int alv = 0;      // set by the contacts; read by the special portals
  double bru = 0;   // the special portals' ring scale; the contacts reset it on every portal
  int portal2 = 0;  // a teleport entry's exit (instance id, 0 none), set by that exit

  void on_create() override;
  void on_alarm(int index) override;
  void on_room_start() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 protected:
  // One particle behind the portal and the next one armed, while the portal is seen.
  virtual void emit_particles();
  // The halo at the portal with half its scales, in the tint of its picture's row, at the
  // portal's opacity of this moment when `take_alpha`.
  void make_portal_halo(bool take_alpha);
  int halo_ = 0;
};

}  // namespace isles
