#include "level_objects/ground.h"

#include <cmath>

#include "game/globals.h"
#include "game/kind_table.h"
#include "level_objects/level_look.h"
#include "platform/world.h"

namespace isles {

namespace {

constexpr double kGridStep = 50;
// The ground strip's picture is one tile, stretched along the whole level.
constexpr double kGroundXScale = 500, kGroundYScale = 10;
constexpr int kLeftButton = 0, kRightButton = 1;

bool editing(World& w) { return globals(w).editor.leveleditortest == 1; }
bool level_list_open(World& w) { return w.exists(kinds::obj_levels); }

}  // namespace

double grid_cell(double v) { return std::floor(v / kGridStep) * kGridStep; }

// ---------------------------------------------------------------- editor grip

void EditorGrip::press(Instance& self) {
  World& w = self.world();
  if (editing(w) && !level_list_open(w)) follow = 1;
}

void EditorGrip::step(Instance& self) {
  World& w = self.world();
  if (!editing(w)) return;
  if (level_list_open(w)) {
    follow = 0;  // a held object is dropped where it was last snapped
    return;
  }
  if (follow == 1) {
    self.x = grid_cell(w.pointer_x(0, World::Coords::Room));
    self.y = grid_cell(w.pointer_y(0, World::Coords::Room));
  }
}

void EditorGrip::right_held(Instance& self) {
  // Removal does not wait for the saved-level list to close.
  if (editing(self.world())) self.destroy();
}

// ---------------------------------------------------------------- floors

void ObjPisoReal::on_create() {
  image_speed = 0;  // a floor shows one fixed frame
  if (is_ground_strip()) {
    image_xscale = kGroundXScale;
    image_yscale = kGroundYScale;
  }
}

bool ObjPisoReal::is_ground_strip() const { return shows_picture(*this, "spr_piso_01"); }

// The grip does nothing outside the editor, so the editor's mode is asked before the picture's
// name: in play every floor steps and most are pressed and held under the pointer.
void ObjPisoReal::on_step() {
  if (editing(world()) && !is_ground_strip()) grip.step(*this);
}

void ObjPisoReal::on_pointer_pressed(int button) {
  if (button == kLeftButton && editing(world()) && !is_ground_strip()) grip.press(*this);
}

void ObjPisoReal::on_pointer_held(int button) {
  if (button == kRightButton && editing(world()) && !is_ground_strip()) grip.right_held(*this);
}

void ObjPisoReal::on_global_release(int button) {
  if (button == kLeftButton) grip.release();
}

void ObjPisoReal::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("follow", grip.follow);
}

void ObjBloque01::on_create() { take_kind_picture(*this); }

void ObjBloque01::on_begin_step() { image_blend = level_colour(world()); }

// ---------------------------------------------------------------- hazards

void ObjEnemigo::on_create() {
  take_kind_picture(*this);
  holas = sprite_index;
  block_mask_ = world().sprites().find("S_BLOQUE_01");
}

bool ObjEnemigo::has_base_picture() const { return shows_picture(*this, "spr_enemigo"); }

void ObjEnemigo::on_room_start() {
  World& w = world();
  if (w.room_name() == "rm_menu_principal" || globals(w).profile.lowdetail == 1) return;
  w.create(kinds::obj_laser, x, y);
}

void ObjEnemigo::on_step() {
  if (editing(world()) && !has_base_picture()) grip.step(*this);
}

void ObjEnemigo::on_end_step() {
  // While editing every hazard is picked, erased and tested by a full block shape.
  mask_index = editing(world()) ? block_mask_ : holas;
}

void ObjEnemigo::on_pointer_pressed(int button) {
  if (button == kLeftButton && editing(world()) && !has_base_picture()) grip.press(*this);
}

void ObjEnemigo::on_pointer_held(int button) {
  if (button == kRightButton && editing(world()) && !has_base_picture()) grip.right_held(*this);
}

void ObjEnemigo::on_global_release(int button) {
  if (button == kLeftButton) grip.release();
}

void ObjEnemigo::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("follow", grip.follow);
  v.field("holas", holas);
}

void ObjEnemigoAnimado::on_create() {
  ObjEnemigo::on_create();
  image_speed = 0.3;
  // On island 5 this hazard stands in front of the floors.
  if (kind == kinds::obj_enemigo_02 && globals(world()).level.isla == 5) depth = 0;
}

void EneDesert01::on_room_start() { image_speed = 0.25; }

}  // namespace isles
