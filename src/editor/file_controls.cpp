/*
 * Runs the editor's save, load and delete controls on top of the level and index files. A press
 * and release go through FileControl, whose hooks lead to first_save, write_level_file, load_level
 * or open_level_list. The existence of obj_levels instances is the shared sign that the list is
 * open: the delete and cancel buttons watch it each step, and closing the list just destroys those
 * entries. Results come back through tell, which fills the line that ObjLoad draws. A new level's
 * number depends on the editor globals, the index and the files present, so the level file is
 * written before the counter moves on.
 */
#include "editor/file_controls.h"

#include <algorithm>
#include <cmath>

#include "game/globals.h"
#include "game/kind_table.h"
#include "game/outlined_text.h"
#include "game/press_bounce.h"
#include "platform/font.h"
#include "platform/save_area.h"
#include "platform/system.h"

namespace isles {

namespace {

constexpr int kLeft = static_cast<int>(Button::Left);
constexpr double kPressedScale = 1.1;
constexpr Colour kLoadGreen = 65280;

// The list: two columns of six in the view, clear of the bars, the palette and the save and
// Load controls; the newest levels that fit.
constexpr int kListRows = 6, kListColumns = 2;
constexpr double kListX = 600, kListY = 380, kColumnStep = 480, kRowStep = 75;
constexpr double kEntryScale = 0.6, kEraseGap = 230, kEraseScale = 0.6;
constexpr double kCancelX = 840, kCancelY = 260, kCancelScale = 0.8;

// What the editor writes in place of its own save and load controls.
bool written_as_placeholder(int kind) {
  // These kinds keep their place in the saved list under obj_nothing, so the entry count still
  // matches the room's instances.
  return kind == kinds::obj_save || kind == kinds::obj_load || kind == kinds::obj_exit || kind == kinds::obj_saveas;
}

// Overwrites the shared draw state, so callers copy w.draw first and put it back afterwards.
void use_label_font(World& w) {
  w.draw.font = w.fonts().find("font_pusab");
  w.draw.halign = HAlign::Center;
  w.draw.valign = VAlign::Top;
  w.draw.colour = kWhite;
}

// Problems and results reach the log and the line under the Load picture.
void tell(World& w, const std::string& message) {
  // The log gets the message even when the room has no Load picture; a newer message replaces the
  // one on show and restarts its 240 frames.
  w.warnings().push_back("editor: " + message);
  if (auto* load = dynamic_cast<ObjLoad*>(w.first(kinds::obj_load))) {
    load->report = message;
    load->report_frames = ObjLoad::kReportFrames;
  }
}

std::optional<std::filesystem::path> area_path(World& w, std::string_view name) {
  SaveArea area(w.save_dir());
  if (!area.ok()) return std::nullopt;
  return area.path(name);
}

// Saves killed halfway leave their temporary files beside the file; a save of this game is
// never under way while the next one starts, so they go before each write.
IniFile open_for_writing(const std::filesystem::path& path) {
  IniFile::remove_stale_temporaries(path);
  return IniFile::open(path);
}

// Plain lookups leave temporaries alone; only a caller about to write asks for the cleanup.
// Without a save area the caller still gets an index object, built in memory.
IniFile open_index(World& w, bool for_writing = false) {
  auto path = area_path(w, kLevelIndexFile);
  if (!path) return IniFile::from_bytes("");
  return for_writing ? open_for_writing(*path) : IniFile::open(*path);
}

bool level_file_exists(World& w, long number) {
  SaveArea area(w.save_dir());
  return area.ok() && area.exists(level_file_name(number));
}

// The number of a first save: the counter, moved past any level whose file or name is still
// there, so a damaged or old index never makes a save overwrite another level.
long new_level_number(World& w, const IniFile& index) {
  // The global is a double, so it is checked for range before the cast. The larger of it and the
  // index's counter is the start: with 4 and 6, and a file for level 6 present, the result is 7 if
  // that is free. ObjErase deletes only the file, so the name left in the index keeps an erased
  // number from being given out again.
  const double counter = globals(w).editor.levelnumber;
  long n = std::isfinite(counter) && counter >= 0 && counter <= kMaxLevelNumber ? static_cast<long>(counter) : 0;
  n = std::max(n, read_next_level_number(index));
  for (int tries = 0; tries < 100'000 && n < kMaxLevelNumber; ++tries, ++n) {
    const std::string key = std::to_string(n);
    if (!level_file_exists(w, n) && !index.key_exists("levelnames", key)) break;
  }
  return n;
}

// The level file goes first: if it fails, the index, counter and current level stay as they were.
// For n = 7, currentlevel becomes "7", which makes the next save rewrite that file, and the stored
// counter becomes 8.
void first_save(World& w, const std::string& name) {
  Globals& g = globals(w);
  IniFile index = open_index(w, true);
  const long n = new_level_number(w, index);
  if (!write_level_file(w, n)) return;
  g.editor.currentlevel = std::to_string(n);
  g.editor.levelnumber = static_cast<double>(n + 1);
  index.write_string("levelnames", std::to_string(n), name);
  index.write_real("levels", "levelnumber", g.editor.levelnumber);
  std::string error;
  if (!index.close(&error)) tell(w, "the level list could not be saved: " + error);
}

}  // namespace

long read_level_counter(World& w) { return read_next_level_number(open_index(w)); }

bool write_level_file(World& w, long number) {
  std::vector<LevelEntry> entries;
  // Asleep or awake: a piece the camera put to sleep during a test run is still the level's.
  for (Instance* i : w.everything()) {
    if (i->destroyed()) continue;
    entries.push_back({i->x, i->y, written_as_placeholder(i->kind) ? kinds::obj_nothing : i->kind});
  }
  auto path = area_path(w, level_file_name(number));
  if (!path) {
    tell(w, "no save area for the level");
    return false;
  }
  IniFile file = open_for_writing(*path);
  std::string error;
  // When write_level fails, close is not called and error stays empty, hence the message without a
  // reason below.
  if (!write_level(file, entries) || !file.close(&error)) {
    tell(w, "the level could not be saved" + (error.empty() ? std::string() : ": " + error));
    return false;
  }
  tell(w, "Saved level " + std::to_string(number));
  return true;
}

// The obj_floor instances go before the file is read, so a number that does not parse or a missing
// save area ends with those gone, no new pieces and "Loaded 0 pieces".
LevelRead load_level(World& w, const std::string& lvl) {
  w.each(kinds::obj_floor, [](Instance& f) { f.destroy(); });
  LevelRead read;
  std::optional<long> n = parse_level_number(lvl);
  auto path = n ? area_path(w, level_file_name(*n)) : std::nullopt;
  if (path) read = read_level(IniFile::open(*path));
  for (const LevelEntry& e : read.pieces) w.create(e.kind, e.x, e.y);
  globals(w).editor.current = lvl;
  close_level_list(w);
  tell(w, read.summary());
  // The line under the picture has only the total; the log also gets the count for each cause.
  if (read.damaged())
    w.warnings().push_back("editor: level " + lvl + ": " + std::to_string(read.unknown_kind) + " unknown kinds, " +
                           std::to_string(read.bad_position) + " bad positions, " + std::to_string(read.over_limit) +
                           " entries over the limit");
  return read;
}

void close_level_list(World& w) {
  w.each(kinds::obj_levels, [](Instance& e) { e.destroy(); });
}

void open_level_list(World& w) {
  // Reopening starts from an empty list, so entries never stack on top of older ones.
  close_level_list(w);
  std::vector<SavedLevel> levels = saved_levels(open_index(w), [&](long n) { return level_file_exists(w, n); });
  if (levels.empty()) {
    tell(w, "No saved levels");
    return;
  }
  constexpr std::size_t kShown = kListRows * kListColumns;
  // Drops from the front: of 15 levels the first 3 go and the last 12 stay.
  if (levels.size() > kShown) levels.erase(levels.begin(), levels.end() - kShown);
  const View& v = w.view;
  for (std::size_t j = 0; j < levels.size(); ++j) {
    // Fills a column before starting the next. For j = 7 the column is 1 and the row is 1, so the
    // entry stands at 1080, 455 from the view's corner and its delete button at 1310, 455.
    const double ex = v.x + kListX + static_cast<double>(j / kListRows) * kColumnStep;
    const double ey = v.y + kListY + static_cast<double>(j % kListRows) * kRowStep;
    if (auto* entry = dynamic_cast<ObjLevels*>(w.create(kinds::obj_levels, ex, ey))) {
      // An unnamed level keeps the default caption, "No name".
      if (!levels[j].name.empty()) entry->caption = levels[j].name;
      entry->lvl = std::to_string(levels[j].number);
      entry->image_xscale = entry->image_yscale = kEntryScale;
    }
    if (auto* erase = dynamic_cast<ObjErase*>(w.create(kinds::obj_erase, ex + kEraseGap, ey))) {
      erase->lvl = std::to_string(levels[j].number);
      erase->image_xscale = erase->image_yscale = kEraseScale;
    }
  }
  // One cancel button is reused: closing the list hides it rather than destroying it, so here it
  // is only moved to the current view.
  Instance* cancel = w.first(kinds::obj_cancel);
  if (!cancel) cancel = w.create(kinds::obj_cancel, 0, 0);
  if (cancel) {
    cancel->x = v.x + kCancelX;
    cancel->y = v.y + kCancelY;
    cancel->image_xscale = cancel->image_yscale = kCancelScale;
  }
}

// ---------------------------------------------------------------- shared press

void FileControl::on_create() {
  // A subclass with its own on_create has to call this one, as ObjSaveb does, or it misses the
  // picture setup.
  take_own_picture(*this);
  image_speed = 0;
}

void FileControl::on_pointer_pressed(int button) {
  if (button != kLeft) return;
  image_xscale = image_yscale = kPressedScale;
  pressed();
}

void FileControl::on_pointer_released(int button) {
  if (button != kLeft) return;
  image_xscale = image_yscale = 1;
  act();
}

// Covers a button pressed here but released elsewhere: it shrinks back without acting.
void FileControl::on_global_release(int button) {
  if (button == kLeft) image_xscale = image_yscale = 1;
}

// ---------------------------------------------------------------- save

void ObjSaveb::on_create() {
  FileControl::on_create();
  image_index = 0;
  // Gives new_level_number its starting counter from the index.
  globals(world()).editor.levelnumber = static_cast<double>(read_level_counter(world()));
}

void ObjSaveb::pressed() { close_level_list(world()); }

void ObjSaveb::act() {
  World& w = world();
  if (request != 0) return;  // the name is still being typed
  Globals& g = globals(w);
  // A current level that parses as a number is rewritten without a prompt; otherwise a name is
  // asked for and the save waits for on_dialog.
  if (std::optional<long> n = parse_level_number(g.editor.currentlevel)) {
    write_level_file(w, *n);
    return;
  }
  request = w.ask_text(std::string(kLevelNamePrompt), "");
}

void ObjSaveb::on_dialog(int request_id, bool ok, const std::string& text) {
  // Answers to other prompts are ignored. The request is cleared even on a cancel, since act
  // refuses to run while it is set.
  if (request_id != request) return;
  request = 0;
  if (ok) first_save(world(), clean_level_name(text));  // Escape at the prompt saves nothing
}

void ObjSaveb::fields(FieldVisitor& v) {
  FileControl::fields(v);
  v.field("request", request);
}

// ---------------------------------------------------------------- list

void ObjLevels::act() { load_level(world(), lvl); }

void ObjLevels::on_draw() {
  World& w = world();
  draw_self();
  // The label settings must not leak into whatever draws next.
  const DrawState saved = w.draw;
  use_label_font(w);
  draw_text_outline(w, x, y - 17, caption, 2, kBlack, 15, 0.3, 0.3, 0);
  w.draw = saved;
}

void ObjLevels::fields(FieldVisitor& v) {
  FileControl::fields(v);
  v.field("caption", caption);
  v.field("lvl", lvl);
}

void ObjErase::on_step() {
  if (!world().exists(kinds::obj_levels)) destroy();
}

// The list closes whether the answer is yes or no, so it never shows an entry whose file has just
// gone.
void ObjErase::act() {
  World& w = world();
  // Only a number the game made names a file: nothing else in the area can be deleted here.
  if (std::optional<long> n = parse_level_number(lvl)) {
    if (w.system().ask_yes_no(std::string(kDeleteQuestion))) {
      SaveArea area(w.save_dir());
      if (area.ok()) area.remove(level_file_name(*n));
    }
  }
  close_level_list(w);
}

void ObjErase::fields(FieldVisitor& v) {
  FileControl::fields(v);
  v.field("lvl", lvl);
}

// Visibility also matters to cell_taken, which lets a hidden cancel button's spot take a piece.
void ObjCancel::on_step() { visible = world().exists(kinds::obj_levels); }

void ObjCancel::act() {
  if (world().exists(kinds::obj_levels)) close_level_list(world());
}

// ---------------------------------------------------------------- load picture

void ObjLoad::act() { open_level_list(world()); }

void ObjLoad::on_step() {
  // The first test keeps the counter at 0 once it has run out; the text is cleared on the step
  // that reaches 0.
  if (report_frames > 0 && --report_frames == 0) report.clear();
}

void ObjLoad::on_draw() {
  World& w = world();
  // Two frames of one sprite are stacked, the second tinted green. The label's scale follows the
  // press, from 0.7 to 0.77 at 1.1.
  w.draw_sprite(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, kWhite, image_alpha);
  w.draw_sprite(sprite_index, 1, x, y, image_xscale, image_yscale, image_angle, kLoadGreen, image_alpha);
  const DrawState saved = w.draw;
  use_label_font(w);
  draw_text_outline(w, x, y - 34, "Load", 2, kBlack, 30, 0.7 * image_yscale, 0.7 * image_yscale, 0);
  if (!report.empty()) draw_text_outline(w, x, y + 110, report, 2, kBlack, 15, 0.3, 0.3, 0);
  w.draw = saved;
}

void ObjLoad::fields(FieldVisitor& v) {
  FileControl::fields(v);
  v.field("report", report);
  v.field("report_frames", report_frames);
}

}  // namespace isles
