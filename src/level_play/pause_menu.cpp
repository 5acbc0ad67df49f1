#include "level_play/pause_menu.h"

#include <array>
#include <unordered_set>

#include "game/globals.h"
#include "game/kind_table.h"
#include "level_play/in_level_button.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/kinds.h"
#include "platform/system.h"
#include "platform/world.h"
#include "player/death.h"

namespace isles {

namespace {

constexpr int kLeft = static_cast<int>(Button::Left);

// What the pause puts to sleep while the player runs, in this order. A pause during a death
// (the player already asleep) takes the death object first and then the rest but the player.
constexpr std::array kPausedWithPlayer = {
    kinds::obj_player, kinds::obj_camara, kinds::O_WAVE_LINE,    kinds::obj_camara_new,   kinds::obj_fail_moush,
    kinds::sec_1_2,    kinds::sec_1_1,    kinds::obj_monster_01, kinds::obj_monster_01_b, kinds::obj_muerte};
constexpr std::array kPausedInDeath = {kinds::obj_muerte,     kinds::obj_camara,     kinds::O_WAVE_LINE,
                                       kinds::obj_camara_new, kinds::obj_fail_moush, kinds::sec_1_2,
                                       kinds::sec_1_1,        kinds::obj_monster_01, kinds::obj_monster_01_b};

// The menu's own pieces, which the resume removes (the resume button last).
constexpr std::array kMenuPieces = {kinds::P_CAPA_XD, kinds::P_PRATICE, kinds::P_RESET, kinds::P_MENU,
                                    kinds::obj_dibuja_players_pause};

bool is_escape_key(int key) { return key == kKeyEscape || key == kKeyBackspace; }

void set_scales(Instance& i, double s) {
  i.image_xscale = s;
  i.image_yscale = s;
}

void draw_at_overlay(Instance& self, const char* sprite, int frame, double ox, double oy) {
  World& w = self.world();
  w.draw_sprite(w.sprites().find(sprite), frame, ox, oy, self.image_xscale, self.image_yscale, 0, kWhite, 1);
}

// Wakes exactly the instances in `ids`; whatever else sleeps (the death's freeze, the
// camera's culling) stays asleep. The engine wakes all or by region only, so everything is
// woken and the rest put back to sleep.
void wake_only(World& w, const std::vector<int>& ids) {
  std::unordered_set<int> wake(ids.begin(), ids.end());
  std::vector<Instance*> keep_asleep;
  for (Instance* i : w.everything())
    if (!i->active() && !i->destroyed() && !wake.contains(i->id)) keep_asleep.push_back(i);
  w.activate_all();
  for (Instance* i : keep_asleep) w.deactivate(*i);
}

}  // namespace

// ---------------------------------------------------------------- O_PAUSE

void ObjPause::on_create() {
  globals(world()).session.pause = 0;  // every level room starts unpaused
  set_scale(kRestScale);
}

void ObjPause::set_scale(double s) { set_scales(*this, s); }

void ObjPause::on_step() {
  level_room_point(world(), 875, 24, x, y);
  keep_practice_buttons();
  Globals& g = globals(world());
  if (g.session.pause_queued) {
    g.session.pause_queued = false;
    request_pause();
  }
}

void ObjPause::keep_practice_buttons() {
  World& w = world();
  if (globals(w).level.practixd[0] != 1) return;
  for (int kind : {kinds::obj_pone_diamante, kinds::obj_quita_diamante})
    if (!w.exists(kind)) w.create(kind, x, y);
}

void ObjPause::on_key_release(int key) {
  if (is_escape_key(key)) request_pause();
}

void ObjPause::on_pointer_pressed(int button) {
  if (button != kLeft) return;
  set_scale(kPressedScale);
  request_pause();
}

void ObjPause::on_pointer_held(int button) {
  if (button == kLeft) set_scale(kPressedScale);
}

void ObjPause::on_pointer_left() { set_scale(kRestScale); }

void ObjPause::on_global_release(int button) {
  if (button == kLeft) set_scale(kRestScale);
}

void ObjPause::on_draw_gui() {
  // Only touch screens show the button; elsewhere it keeps no touch area and the keys serve.
  if (world().system().os() == OsKind::Android)
    draw_at_overlay(*this, "S_PAUSE", 0, 867, 20);
  else
    set_scale(0);
}

std::vector<int> ObjPause::put_to_sleep(bool with_player) {
  World& w = world();
  std::vector<int> slept;
  auto sleep_kind = [&](int kind) {
    for (Instance* i : w.all_of(kind)) {
      slept.push_back(i->id);
      w.deactivate(*i);
    }
  };
  if (with_player)
    for (int kind : kPausedWithPlayer) sleep_kind(kind);
  else
    for (int kind : kPausedInDeath) sleep_kind(kind);
  return slept;
}

void ObjPause::request_pause() {
  World& w = world();
  Globals& g = globals(w);
  if (g.session.pause != 0) return;
  set_scale(kPressedScale);
  if (auto* death = dynamic_cast<ObjMuerte*>(w.first(kinds::obj_muerte)); death && death->ending()) {
    g.session.pause_queued = true;  // the menu would be wiped with the level at the frame's end
    return;
  }
  bool player = w.exists(kinds::obj_player);
  if (!player && !w.exists(kinds::obj_muerte)) return;  // the level is complete: nothing to pause
  if (player) w.create(kinds::obj_dibuja_players_pause, x, y);
  g.session.pause = 1;
  std::vector<int> slept = put_to_sleep(player);
  w.create(kinds::P_CAPA_XD, x, y);
  if (auto* resume = dynamic_cast<PPlay*>(w.create(kinds::P_PLAY, x, y))) resume->asleep = std::move(slept);
  w.create(kinds::P_MENU, x, y);
  w.create(kinds::P_RESET, x, y);
  w.create(kinds::P_PRATICE, x, y);
  w.audio().pause_all();
}

// ---------------------------------------------------------------- P_CAPA_XD

void PCapaXd::on_step() {
  x = world().view.x;
  y = world().view.y;
  world().system().set_cursor(CursorKind::Default, -1);
}

void PCapaXd::on_draw_gui() { draw_at_overlay(*this, "S_CAPA", 0, 0, 0); }

// ---------------------------------------------------------------- the four buttons

template <class Self>
void PauseButton<Self>::on_create() {
  set_scales(*this, kPauseBounce.rest);
}

template <class Self>
void PauseButton<Self>::on_step() {
  level_room_point(this->world(), overlay_x(), overlay_y(), this->x, this->y);
}

template <class Self>
void PauseButton<Self>::on_end_step() {
  bounce_step(*this, bounce.paso, kPauseBounce);
}

template <class Self>
void PauseButton<Self>::on_pointer_held(int button) {
  if (button == kLeft) bounce.held();
}

template <class Self>
void PauseButton<Self>::on_pointer_released(int button) {
  if (button != kLeft) return;
  bounce.released();
  act();
}

template <class Self>
void PauseButton<Self>::on_draw_gui() {
  const char* picture = "";
  switch (this->kind) {
    case kinds::P_PLAY: picture = "S_PLAY2"; break;
    case kinds::P_MENU: picture = "S_MENU_VUELVE"; break;
    case kinds::P_RESET: picture = "S_RESET"; break;
    case kinds::P_PRATICE: picture = "S_PRACTICE"; break;
    default: return;
  }
  draw_at_overlay(*this, picture, frame(), overlay_x(), overlay_y());
}

template <class Self>
void PauseButton<Self>::snap_to_rest() {
  set_scales(*this, kPauseBounce.rest);
}

template <class Self>
void PauseButton<Self>::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("paso", bounce.paso);
  v.field("ahora", bounce.ahora);
}

template class PauseButton<PPlay>;
template class PauseButton<PMenu>;
template class PauseButton<PReset>;
template class PauseButton<PPratice>;

// P_PLAY

void PPlay::on_create() {
  PauseButton::on_create();
  world().system().ad_show();
}

void PPlay::on_step() {
  PauseButton::on_step();
  // The level's scrolling backgrounds stand still while the menu is open.
  for (int layer = 0; layer <= 6; ++layer) world().backgrounds[layer].hspeed = 0;
}

void PPlay::on_pre_draw() {
  // The camera, which applies the mirror, sleeps: keep a mirrored view mirrored.
  world().view.h_factor *= globals(world()).run.xxx;
}

void PPlay::on_key_release(int key) {
  if (key != kKeySpace && key != kKeyEnter) return;
  snap_to_rest();
  alarm[kAlarmResume] = 1;
}

void PPlay::on_alarm(int index) {
  if (index == kAlarmResume) resume();
}

void PPlay::resume() {
  World& w = world();
  Globals& g = globals(w);
  w.system().ad_load();
  if (g.session.pause == 1) {
    g.session.pause = 0;
    // Wake what the pause put to sleep. A death that was under way when the menu opened
    // keeps its body and cameras frozen, so the dead player cannot run on.
    wake_only(w, asleep);
    w.audio().resume_all();
  }
  for (int kind : kMenuPieces) w.each(kind, [](Instance& i) { i.destroy(); });
  destroy();
}

// P_MENU

void PMenu::on_key_release(int key) {
  if (!is_escape_key(key)) return;
  bounce.released();
  leave();
}

void PMenu::leave() {
  snap_to_rest();
  World& w = world();
  w.goto_room(globals(w).level.challengesestoy > 0 ? "rm_challenges" : "rm_level_selector");
}

// P_RESET

void PReset::on_alarm(int index) {
  if (index != kAlarmRestart) return;
  world().audio().stop_all();
  world().restart_room();
}

// P_PRATICE

int PPratice::frame() const { return globals(world()).level.practixd[0] == 1 ? 1 : 0; }

void PPratice::toggle() {
  World& w = world();
  Globals& g = globals(w);
  if (g.level.challengesestoy != 0) return;  // a challenge is played as it is
  if (g.level.practixd[0] == 0)
    g.level.practixd[0] = 1;
  else if (g.level.practixd[0] == 1)
    g.level.practixd[0] = 0;
  g.run.savereal = 0;
  w.restart_room();
}

void register_pause_menu(KindRegistry& kinds) {
  kinds.set_behaviour<ObjPause>(kinds::O_PAUSE);
  kinds.set_behaviour<PCapaXd>(kinds::P_CAPA_XD);
  kinds.set_behaviour<PPlay>(kinds::P_PLAY);
  kinds.set_behaviour<PMenu>(kinds::P_MENU);
  kinds.set_behaviour<PReset>(kinds::P_RESET);
  kinds.set_behaviour<PPratice>(kinds::P_PRATICE);
}

}  // namespace isles
