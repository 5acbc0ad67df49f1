// The kinds and room codes this subsystem adds to the game.
#include "editor/register.h"

#include "editor/bars.h"
#include "editor/controller.h"
#include "editor/file_controls.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/kinds.h"
#include "platform/world.h"

namespace isles {

namespace {

// rm_editorlvls: the first block is chosen, the screen fades in from the black the main menu
// left, every layer turns cyan, and a new visit's first save makes a new level.
void enter_editor(World& w) {
  Globals& g = globals(w);
  g.editor.objectalv = kinds::obj_piso_01;
  w.create(kinds::obj_negro, 0, 0);
  for (auto& layer : w.backgrounds) layer.blend = kEditorCyan;
  g.editor.currentlevel = "-1";
}

}  // namespace

void register_editor(KindRegistry& k) {
  // Replaces the play-side controller the player subsystem registers.
  k.set_behaviour<EditorControl>(kinds::obj_control);
  k.set_behaviour<ObjGomita>(kinds::obj_gomita);
  k.set_behaviour<ObjFloor>(kinds::obj_floor);

  k.set_behaviour<ObjBloques>(kinds::obj_bloques);  // and its thirteen children
  k.set_behaviour<ObjExit2>(kinds::obj_exit_2);
  k.set_behaviour<ObjExit>(kinds::obj_exit);  // and the bottom bar's six buttons
  k.set_behaviour<EditorBand>(kinds::obj_negritouwu);
  k.set_behaviour<EditorBand>(kinds::obj_negritouwu2);
  k.set_behaviour<ObjNegritouwu3>(kinds::obj_negritouwu3);
  k.set_behaviour<ObjObjects>(kinds::obj_objects);

  k.set_behaviour<ObjSaveb>(kinds::obj_saveb);
  k.set_behaviour<ObjLevels>(kinds::obj_levels);
  k.set_behaviour<ObjErase>(kinds::obj_erase);
  k.set_behaviour<ObjCancel>(kinds::obj_cancel);
  k.set_behaviour<ObjLoad>(kinds::obj_load);
  k.set_behaviour<ObjNothing>(kinds::obj_nothing);
}

void register_editor_rooms(World& w) { w.register_room_code("rm_editorlvls", enter_editor); }

}  // namespace isles
