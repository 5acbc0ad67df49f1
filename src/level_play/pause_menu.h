#pragma once
// The pause menu of a level in normal play. O_PAUSE lives for the whole room, takes the pause
// request (a press on it, Esc or Backspace), puts the running level to sleep and builds the
// menu: the dim layer P_CAPA_XD and four buttons, resume P_PLAY, exit P_MENU, restart P_RESET
// and the practice toggle P_PRATICE. The menu is open exactly while P_PLAY exists.
#include <vector>

#include "platform/instance.h"

namespace isles {

class KindRegistry;
class World;

// The menu buttons' press state: the bounce phase and whether a new press is taken.
struct PauseBounce {
  int paso = 0;   // 0 resting, 1 swelling, 2 dipping, 3 holding, 4 swelling after a release
  int ahora = 1;  // 1 armed for a new press

  void held() {
    if (ahora == 1) {
      paso = 1;
      ahora = 0;
    }
  }
  void left() {
    if (ahora == 0) {
      paso = 4;
      ahora = 1;
    }
  }
  void released() {
    paso = 4;
    ahora = 1;
  }
};

class ObjPause final : public Behaviour<ObjPause> {
 public:
  static constexpr double kRestScale = 0.19, kPressedScale = 0.22;

  void on_create() override;
  void on_step() override;
  void on_key_release(int key) override;
  void on_pointer_pressed(int button) override;
  void on_pointer_held(int button) override;
  void on_pointer_left() override;
  void on_global_release(int button) override;
  void on_draw() override {}
  void on_draw_gui() override;

  // Puts the level to sleep and opens the menu; ignored while paused, after the level's
  // completion and before any player exists.
  void request_pause();

 private:
  void set_scale(double s);
  std::vector<int> put_to_sleep(bool with_player);
  void keep_practice_buttons();
};

class PCapaXd final : public Behaviour<PCapaXd> {
 public:
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

// What the four menu buttons share: the room point rule, the bounce and their overlay picture.
template <class Self>
class PauseButton : public Behaviour<Self> {
 public:
  PauseBounce bounce;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_pointer_held(int button) override;
  void on_pointer_left() override { bounce.left(); }
  void on_pointer_released(int button) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void fields(FieldVisitor& v) override;

 protected:
  // The button's place in the overlay and the frame of its picture.
  virtual double overlay_x() const = 0;
  virtual double overlay_y() const = 0;
  virtual int frame() const { return 0; }
  virtual void act() = 0;  // a release over the button
  void snap_to_rest();
};

class PPlay final : public PauseButton<PPlay> {
 public:
  static constexpr int kAlarmResume = 0;

  // What the pause put to sleep, so that resuming wakes exactly that.
  std::vector<int> asleep;

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_key_release(int key) override;
  void on_pre_draw() override;

  void resume();

 protected:
  double overlay_x() const override { return 333; }
  double overlay_y() const override { return 350; }
  void act() override { this->alarm[kAlarmResume] = 1; }
};

class PMenu final : public PauseButton<PMenu> {
 public:
  void on_key_release(int key) override;
  void leave();

 protected:
  double overlay_x() const override { return 575; }
  double overlay_y() const override { return 350; }
  void act() override { leave(); }
};

class PReset final : public PauseButton<PReset> {
 public:
  static constexpr int kAlarmRestart = 0;
  void on_alarm(int index) override;

 protected:
  double overlay_x() const override { return 775; }
  double overlay_y() const override { return 250; }
  void act() override { this->alarm[kAlarmRestart] = 1; }
};

class PPratice final : public PauseButton<PPratice> {
 public:
  void toggle();

 protected:
  double overlay_x() const override { return 111; }
  double overlay_y() const override { return 250; }
  int frame() const override;
  void act() override { toggle(); }
};

void register_pause_menu(KindRegistry& kinds);

}  // namespace isles
