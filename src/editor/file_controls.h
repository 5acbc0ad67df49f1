#pragma once
// The editor's file controls: the save button, the Load picture that opens the list of saved
// levels, the list entries that load a level, their delete buttons and the list's cancel
// button. They stand where they are put in the room and do not follow the view.
#include <string>

#include "editor/level_files.h"
#include "platform/instance.h"
#include "platform/world.h"

namespace isles {

// The next new level's number as "levels.ini" holds it.
long read_level_counter(World& w);

// Shared press behaviour: a press over it grows it to 1.1, any release shrinks it back, and a
// release over it acts.
class FileControl : public Behaviour<FileControl> {
 public:
  void on_create() override;
  void on_pointer_pressed(int button) override;
  void on_pointer_released(int button) override;
  void on_global_release(int button) override;

 protected:
  virtual void pressed() {}
  virtual void act() {}
};

// obj_saveb: the first save of a visit asks a name and makes a new level; later saves of the
// same visit rewrite that level's file.
class ObjSaveb final : public Behaviour<ObjSaveb, FileControl> {
 public:
  int request = 0;  // the name prompt being answered, 0 for none

  void on_create() override;
  void on_dialog(int request_id, bool ok, const std::string& text) override;
  void fields(FieldVisitor& v) override;

 protected:
  void pressed() override;
  void act() override;
};

// obj_levels: one saved level of the list; a release loads it.
class ObjLevels final : public Behaviour<ObjLevels, FileControl> {
 public:
  std::string caption = "No name";
  std::string lvl = "0";

  void on_draw() override;
  void fields(FieldVisitor& v) override;

 protected:
  void act() override;
};

// obj_erase: deletes its level's file after a yes; goes when the list closes.
class ObjErase final : public Behaviour<ObjErase, FileControl> {
 public:
  std::string lvl;

  void on_step() override;
  void fields(FieldVisitor& v) override;

 protected:
  void act() override;
};

// obj_cancel: shown while the list is open; a release closes it.
class ObjCancel final : public Behaviour<ObjCancel, FileControl> {
 public:
  void on_step() override;

 protected:
  void act() override;
};

// obj_load: the Load picture; a release opens the list of saved levels. It also shows what
// the last load took from its file.
class ObjLoad final : public Behaviour<ObjLoad, FileControl> {
 public:
  static constexpr int kReportFrames = 240;
  std::string report;
  int report_frames = 0;

  void on_step() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 protected:
  void act() override;
};

// obj_nothing: what a save writes for the editor's own kinds; it removes itself at once.
class ObjNothing final : public Behaviour<ObjNothing> {
 public:
  void on_create() override { destroy(); }
};

// The actions, for the controls and for tests.
// Writes the room's instance list into the level's file; false (with a warning) on failure.
bool write_level_file(World& w, long number);
// Loads a level's pieces into the room and closes the list; returns what was read.
LevelRead load_level(World& w, const std::string& lvl);
// Opens the list of saved levels (the newest ones that fit) around the view.
void open_level_list(World& w);
void close_level_list(World& w);

}  // namespace isles
