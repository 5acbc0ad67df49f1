#pragma once
// The editor's two bars and its palette. The bars are drawn in the 1600 x 900 overlay by the
// controller; what the pointer meets are their hit areas, room instances that keep a fixed
// offset from the view's top-left corner. The palette panel and its slots are room instances
// at fixed view offsets too, and the slots draw themselves.
#include <string_view>

#include "game/press_bounce.h"
#include "platform/instance.h"
#include "platform/world.h"

namespace isles {

// Where a bar instance stands and how the overlay draws it.
struct BarPiece {
  int kind;
  std::string_view label;  // empty: not drawn as a button
  double hit_x, hit_y;     // offset from the view's top-left corner, room units
  double draw_x, draw_y;   // overlay point
  double label_x, label_y, label_scale;
};

// A bar button or palette slot: the editor bounce, left button only, no fade gate.
class EditorButton : public Behaviour<EditorButton> {
 public:
  static constexpr int kCountdown = 0;  // alarm
  int paso = kBounceRest;
  int ahora = 1;

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_pointer_held(int button) override;
  void on_pointer_left() override;
  void on_pointer_released(int button) override;
  void fields(FieldVisitor& v) override;

 protected:
  virtual void follow_view();  // the bar buttons keep their offset from the view
  virtual void release() {}
  virtual void act() {}  // when the countdown ends
};

// The category and arrow buttons (obj_bloques and its children): each shows a palette page.
class ObjBloques final : public Behaviour<ObjBloques, EditorButton> {
 protected:
  void release() override;
  void act() override;
};

// Exit: back to the main menu two frames after the release, without a fade-out.
class ObjExit2 final : public Behaviour<ObjExit2, EditorButton> {
 protected:
  void release() override;
  void act() override;
};

// The bottom bar's buttons (obj_exit and its children). Only Play/Stop acts; "Save" reads the
// level counter when it is made.
class ObjExit final : public Behaviour<ObjExit, EditorButton> {
 public:
  void on_create() override;

 protected:
  void release() override;
  void act() override;
};

// The two bands: hit areas at the view that take no input.
class EditorBand final : public Behaviour<EditorBand> {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override {}
};

// The palette panel: makes the slots of the current page when its countdown ends.
class ObjNegritouwu3 final : public Behaviour<ObjNegritouwu3> {
 public:
  static constexpr int kMakeSlots = 0;  // alarm
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
};

// A palette slot: `object` its item (0 none), `pos` its place 1..15.
class ObjObjects final : public Behaviour<ObjObjects, EditorButton> {
 public:
  int object = 0;
  int pos = 1;

  void on_draw() override;
  void fields(FieldVisitor& v) override;

 protected:
  void follow_view() override;
  void release() override;
};

// Removes every palette slot and has the panel make the current page's set after `frames`.
void refill_palette(World& w, int frames);

// The controller's overlay draw: keep both bars and the panel in being and draw the bars.
void keep_and_draw_bars(World& w, double at_x, double at_y);

}  // namespace isles
