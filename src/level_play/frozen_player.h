#pragma once
// obj_dibuja_players_pause: while the pause menu is open the body and the camera that draws
// the icon sleep, so on the desktop this stands in for the icon: it copies the body once at
// the pause and draws a plain, untinted icon of the current mode at that place. On touch
// screens it copies and draws nothing.
#include "platform/instance.h"

namespace isles {

class KindRegistry;

class ObjDibujaPlayersPause final : public Behaviour<ObjDibujaPlayersPause> {
 public:
  double gravitydash = 0;  // gravity side to restore after a dash (270, 90 or 0)
  double angledash = 0;    // dash angle, read by the dash flames
  int voider = 0;          // the voider is drawn only while 0
  int spider = 0;          // the spider is drawn only while 0 (1 during its gravity flip)

  void on_create() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 private:
  void copy_body(Instance& body);
  // The copied gravity sides: "down" when gravity or the dash side is 270, else "up" when
  // one of them is 90.
  bool down() const;
  bool up() const;
  void draw_mode(int playing);
  void draw_ship(double d, double a);
  void draw_ufo(double d, double a);
  void draw_robot(double d);
  void draw_jetpack(double d, double a);
  void draw_leon(double d, double a);
  void draw_moush(double d, double a);
  void put(const char* sprite, double frame, double px, double py, double xs, double ys, double angle);
  int slot(int k) const;
};

void register_frozen_player(KindRegistry& kinds);

}  // namespace isles
