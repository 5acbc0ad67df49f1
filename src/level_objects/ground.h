#pragma once
// What a level is built from: the floors the player runs and lands on (the ground strip and
// the twelve editor blocks), the block that takes the level colour, and the hazards. Floors
// and hazards also carry the editor's drag and delete, which live in these objects.
#include "platform/instance.h"

namespace isles {

// The editor's hold on a floor or hazard: pressed while editing it follows the pointer on the
// 50-pixel grid, released anywhere it rests, right button held over it removes it.
struct EditorGrip {
  int follow = 0;  // 1 while held by the pointer

  void press(Instance& self);  // left button pressed over the object
  void step(Instance& self);
  void right_held(Instance& self);
  void release() { follow = 0; }  // left button released anywhere, in every editor mode
};

// The cell of the editor's grid that holds a coordinate (floor, also below zero).
double grid_cell(double v);

// obj_piso_real and, through it, the block kinds 56 to 67.
class ObjPisoReal : public Behaviour<ObjPisoReal> {
 public:
  EditorGrip grip;

  void on_create() override;
  void on_step() override;
  void on_pointer_pressed(int button) override;
  void on_pointer_held(int button) override;
  void on_global_release(int button) override;
  void fields(FieldVisitor& v) override;

  // The ground strip is the floor with the ground picture; it takes no part in editing.
  bool is_ground_strip() const;
};

// obj_bloque_01: a block that shows the level colour.
class ObjBloque01 final : public Behaviour<ObjBloque01> {
 public:
  void on_create() override;
  void on_begin_step() override;
};

// obj_enemigo and, through it, the hazard kinds 204 to 216.
class ObjEnemigo : public Behaviour<ObjEnemigo> {
 public:
  EditorGrip grip;
  int holas = kNoSprite;  // the hazard's own picture, its mask outside editing

  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_end_step() override;
  void on_pointer_pressed(int button) override;
  void on_pointer_held(int button) override;
  void on_global_release(int button) override;
  void fields(FieldVisitor& v) override;

  // The base hazard picture takes no part in editing.
  bool has_base_picture() const;

 private:
  int block_mask_ = kNoSprite;  // the first block picture, the mask while editing
};

// obj_enemigo_01, _03 and _02: animated hazards; the second is drawn in front on island 5.
class ObjEnemigoAnimado final : public Behaviour<ObjEnemigoAnimado, ObjEnemigo> {
 public:
  void on_create() override;
};

// ene_desert_01: animated from room start, and casts no light beam.
class EneDesert01 final : public Behaviour<EneDesert01, ObjEnemigo> {
 public:
  void on_room_start() override;
};

}  // namespace isles
