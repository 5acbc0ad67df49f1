#pragma once
// Short-lived visual objects made by others: the dash flames, the wave's trail segments,
// the portal flash burst, the menu view shake and the rising bubbles behind the menus.
#include "platform/instance.h"

namespace isles {

// What the dash flames follow of the body, whose class lives on a higher floor: asked each
// frame, so it is read through this rather than by the field's name.
class DashHolder {
 public:
  virtual int dash_state() const = 0;  // 1 while dashing

 protected:
  ~DashHolder() = default;
};

// obj_flama (tinted with the saved first colour) and obj_flama_2 (untinted): stand at the
// dashing body and end with the dash; during the pause they show at the frozen picture.
class ObjFlama final : public Behaviour<ObjFlama> {
 public:
  void on_step() override;
  void on_draw() override;
};

// O_WAVE_LINE: one part of the wave's zigzag, from where the wave was at a press or release
// to where it is until the next one; each part lasts 60 frames.
class OWaveLine final : public Behaviour<OWaveLine> {
 public:
  static constexpr int kAlarmLife = 0;
  int linea = 0;          // 1 once the far end stopped following the wave
  double xx = 0, yy = 0;  // the far end

  void on_create() override;
  void on_alarm(int index) override;
  void on_step() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;
};

// obj_rayito_xd: the flash burst of a portal, a coloured copy fading in while a white copy
// fades, then both fading out. Ends in its 32nd frame.
class ObjRayitoXd final : public Behaviour<ObjRayitoXd> {
 public:
  int xd = 0;        // 0 fading in, 1 fading out
  double alpha = 1;  // opacity of the white copy

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;
};

// obj_temblor: shakes a menu's view for as long as its alarm 0 runs.
class ObjTemblor final : public Behaviour<ObjTemblor> {
 public:
  static constexpr int kAlarmStop = 0;
  double xx = 0, yy = 0;  // the view's place at creation
  int tiembla = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void fields(FieldVisitor& v) override;
};

// obj_lluvia: made at y 1300 it is the emitter (below the menu, unseen) that lets a bubble
// rise every 20 frames; made anywhere else it is a bubble.
class ObjLluvia final : public Behaviour<ObjLluvia> {
 public:
  static constexpr int kAlarmEmit = 0;
  int alv = 1;  // 0 the emitter, 1 a bubble

  void on_create() override;
  void on_alarm(int index) override;
  void on_step() override;
  void fields(FieldVisitor& v) override;
};

}  // namespace isles
