#pragma once
// obj_camara, the camera anchor of a level: it stands at the player with a lead, and runs
// everything the level's view does: rotation and size, the background tint, the icon's
// white flash and glow pulse, the decoration counter, particles, dash flames and beams,
// keeping only the view's neighbourhood awake, the mirror, and the drawing of the icon.
#include "game/camera_contract.h"
#include "platform/instance.h"
#include "platform/math.h"

namespace isles {

class World;

class ObjCamara final : public Behaviour<ObjCamara> {
 public:
  static constexpr int kAlarmSpecks = 3;
  static constexpr int kAlarmTrail = 5;
  static constexpr int kAlarmVault = camera_contract::kVaultAlarm;
  static constexpr int kAlarmBeams = 9;

  static constexpr double kMaxLead = 150;
  static constexpr double kLeadStep = 5;
  // How far behind the view's left edge, and below its bottom, the level stays awake.
  static constexpr double kAwakeMargin = 528;

  double transicion = 0;  // the lead ahead of the player
  double velocidad = 0;   // the view's rotation step, degrees per frame

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_pre_draw() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 private:
  void turn_view();
  void tint_backgrounds();
  void make_dash_effects();
  void ease_displayed_colours();
  void pulse_glow();
  void follow_player();
  void move_lead();
  void keep_neighbourhood_awake();
  void put_outside_body_to_sleep(Instance& body);
  void make_trail_particle();
  void make_speck();
  void send_beam();
};

// The rotation code's effect on the view angle (codes 0, 45, .. 360 set it; 500 and 1000
// turn it by +/- step; 1500 holds; any other value is approached by step).
double turned_view_angle(double angle, double code, double step);

// Where the camera's trail particle goes for a body of `body_kind` at (x, y) with vertical
// scale `ys`, gravity direction `gravity` and running direction `directions`; false when
// none is made (a gravity side other than down or up, for the bodies that read it).
bool trail_particle_place(int body_kind, double x, double y, double ys, double gravity, int directions, double& px,
                          double& py);

// Mixes colour a toward b by f in each channel, rounding toward b, so that a slow mix
// arrives at its target instead of stalling one step short.
Colour mix_toward(Colour a, Colour b, double f);

// Creates a kind that belongs to a later part of the game only once its behaviour exists
// (the progress bar, the pause button); returns whether one was made.
bool create_if_defined(World& w, int kind, double x, double y);

}  // namespace isles
