#pragma once
// What the island screen and the level-card room share: the spring that slides cards one
// page (1920 px) at a time, the page arrows, the page dots, and the badge that tells whether
// the centred island (or level) is complete and keeps the menu music right in both rooms.
#include "platform/instance.h"
#include "platform/world.h"

namespace isles {

inline constexpr double kPageWidth = 1920;

// One frame of the damped spring that slides a card toward its page slot. From rest, a
// 1920-pixel page change crosses the slot in the 10th frame, overshoots it by about 359 px
// and stays within 1 px from the 66th frame on.
inline constexpr double kSpringPull = 0.05;
inline constexpr double kSpringDamping = 0.2;
void page_spring_step(double& x, double& sp, double target);

// obj_movelevel: `v` 0 pages back, 1 forward. Pages one frame after a release over it.
class ObjMovelevel final : public Behaviour<ObjMovelevel> {
 public:
  static constexpr int kPageAlarm = 0;
  static constexpr double kReachX = 100, kReachY = 200;  // the pointer must still be this near

  int v = 1;
  int paso = 0, ahora = 1;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_alarm(int index) override;
  void on_pointer_left() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 private:
  void show_state();
  void keep_in_bounds();
  void turn_page();
};

// Which page a dot at `x` marks, 0 for a position no table names. Exact comparison: dots sit
// on whole pixels.
struct DotPage {
  int page = 0;
  bool islands = false;  // counts `levelstarts` rather than `levelstart`
};
DotPage dot_page(double x);

// obj_bolita_niveles: bright on the current page, dim otherwise.
class ObjBolitaNiveles final : public Behaviour<ObjBolitaNiveles> {
 public:
  void on_create() override;
  void on_begin_step() override;
};

// obj_info_level: the completion badge and, in the level-card room, the island's caption.
class ObjInfoLevel final : public Behaviour<ObjInfoLevel> {
 public:
  static constexpr double kCaptionX = 960, kCaptionY = 933;

  void on_create() override;
  void on_begin_step() override;
  void on_draw() override;
};

// The badge's menu music rule: with sound on, stops the practice, challenge and level songs,
// and keeps s_Menu looping while menu music is wanted (`audiomenu` 1) or stops it too while
// a level start fades out. With sound off it does nothing.
void badge_music_rule(World& w);

}  // namespace isles
