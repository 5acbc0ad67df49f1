#include "editor/controller.h"

#include "editor/bars.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "game/press_bounce.h"
#include "game/touch.h"
#include "level_objects/ground.h"
#include "platform/audio.h"
#include "platform/system.h"
#include "platform/world.h"

namespace isles {

namespace {

constexpr int kAlarmBodyReinit = 11;  // the body's motion starts afresh when it runs out
constexpr int kLeft = static_cast<int>(Button::Left), kRight = static_cast<int>(Button::Right);

// What a placement may not land on. The first five are the pieces and the bottom bar; the
// top bar, the palette and the file controls are added so that pressing a control never
// drops a piece under it.
constexpr int kTakenKinds[] = {
    kinds::obj_negritouwu, kinds::obj_piso_real,   kinds::obj_enemigo,     kinds::obj_exit_2,  kinds::obj_exit,
    kinds::obj_bloques,    kinds::obj_negritouwu2, kinds::obj_negritouwu3, kinds::obj_objects, kinds::obj_saveb,
    kinds::obj_load,       kinds::obj_levels,      kinds::obj_erase};

bool list_open(World& w) { return w.exists(kinds::obj_levels); }

}  // namespace

bool cell_taken(World& w, double px, double py) {
  for (int k : kTakenKinds)
    if (w.instance_position(px, py, k)) return true;
  Instance* cancel = w.instance_position(px, py, kinds::obj_cancel);
  return cancel && cancel->visible;
}

void EditorControl::on_create() { hola = world().system().cursor_sprite(); }

void EditorControl::on_begin_step() { place(); }

// After the pieces' steps, so a piece being dragged already stands at the pointer's cell and
// painting adds nothing beside it.
void EditorControl::on_end_step() { paint(); }

void EditorControl::place() {
  World& w = world();
  Globals& g = globals(w);
  if (!touch_pressed(w, 1) || g.editor.leveleditortest != 1) return;
  if (g.editor.borrar == 0) {
    // canclick is the previous frame's answer; a touch lands without hovering first, so the
    // press point itself is tested too. The new piece lies under the pointer and takes this
    // frame's press, so it is dragged until the release.
    const double px = w.mouse_x(), py = w.mouse_y();
    if (g.editor.canclick == 0 && !cell_taken(w, px, py)) w.create(g.editor.objectalv, grid_cell(px), grid_cell(py));
  } else if (!w.exists(kinds::obj_gomita)) {
    w.create(kinds::obj_gomita, x, y);
  }
}

void EditorControl::paint() {
  World& w = world();
  if (!w.input().key_down[kKeyShift] || !touch_held(w, 1)) return;
  const double px = w.mouse_x(), py = w.mouse_y();
  if (!cell_taken(w, px, py)) w.create(globals(w).editor.objectalv, grid_cell(px), grid_cell(py));
}

void EditorControl::on_alarm(int index) {
  if (index == kAlarmStartTest) start_test();
  if (index == kAlarmStopTest) return_to_editing();
}

void EditorControl::on_key_release(int key) {
  if (key == kKeyEscape) alarm[kAlarmStopTest] = 1;
}

void EditorControl::on_step() {
  ObjControl::on_step();  // stand at the player body
  World& w = world();
  Globals& g = globals(w);
  g.editor.canclick = cell_taken(w, w.mouse_x(), w.mouse_y()) ? 1 : 0;
  if (g.editor.borrar == 0)
    w.system().set_cursor(CursorKind::Default, hola);
  else
    w.system().set_cursor(CursorKind::Hidden, -1);
}

void EditorControl::on_draw() {
  World& w = world();
  if (globals(w).editor.borrar == 1) w.draw_sprite(w.sprites().find("cursor_eraser"), 0, w.mouse_x(), w.mouse_y());
}

void EditorControl::on_draw_gui() { keep_and_draw_bars(world(), x, y); }

void EditorControl::start_test() {
  World& w = world();
  Globals& g = globals(w);
  g.editor.leveleditortest = 0;
  if (g.level.practixd[0] == 1)
    if (Instance* body = w.first(kinds::obj_player)) w.create(kinds::O_SAVE_GAME, body->x, body->y);
  // The run state of a fresh attempt; the glow, the displayed colours and the decoration
  // phase carry on from where they were.
  const RunState now = g.run;
  g.run = RunState{};
  g.run.savereal = 0;
  g.run.blancos = now.blancos;
  g.run.resplaya = now.resplaya;
  g.run.alphares = now.alphares;
  g.run.color1 = now.color1;
  g.run.color2 = now.color2;
  g.run.color3 = now.color3;
  g.run.color4 = now.color4;
  g.run.secuencias = now.secuencias;
  w.audio().stop_all();
  w.create(kinds::obj_negro, w.view.x, w.view.y);
  w.backgrounds[0].blend = kEditorCyan;
  w.backgrounds[1].blend = kEditorCyan;
}

void EditorControl::return_to_editing() {
  World& w = world();
  Instance* body = w.first(kinds::obj_player);
  if (!body) return;
  globals(w).editor.leveleditortest = 1;
  body->alarm[kAlarmBodyReinit] = 1;
  body->x = kEditorParkX;
  body->y = kEditorParkY;
  destroy();  // the cube makes a new controller at its next step
}

void EditorControl::fields(FieldVisitor& v) {
  ObjControl::fields(v);
  v.field("hola", hola);
}

// ---------------------------------------------------------------- eraser and floor

void ObjGomita::on_create() { take_own_picture(*this); }

void ObjGomita::on_step() {
  World& w = world();
  if (touch_released(w, 1)) {
    destroy();
    return;
  }
  if (!touch_held(w, 1)) return;
  x = w.mouse_x();
  y = w.mouse_y();
  for (int k : {kinds::obj_piso_real, kinds::obj_enemigo})
    for (Instance* i = instance_place(x, y, k); i; i = instance_place(x, y, k)) i->destroy();
}

void ObjFloor::on_create() {
  take_own_picture(*this);
  follow = 1;
}

void ObjFloor::on_step() {
  World& w = world();
  if (list_open(w)) {
    follow = 0;
    return;
  }
  if (follow == 1) {
    x = grid_cell(w.mouse_x());
    y = grid_cell(w.mouse_y());
  }
}

void ObjFloor::on_pointer_pressed(int button) {
  if (list_open(world())) return;
  if (button == kLeft) follow = 1;
  if (button == kRight) destroy();
}

void ObjFloor::on_global_release(int button) {
  if (button == kLeft) follow = 0;
}

void ObjFloor::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("follow", follow);
}

}  // namespace isles
