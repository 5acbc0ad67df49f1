/*
 * Holds the garage's mode choice as one int per tab in the session, 1 marking the chosen one.
 * Reading, choosing and the buttons' pictures all go through flag_of, the one mapping from tab
 * number to field. Each button rereads its flag at begin step.
 */
#include "garage/tabs.h"

namespace isles {

namespace {

template <class Session>
auto* flag_of(Session& s, int tab) {
  switch (tab) {
    case kTabCube: return &s.cube;
    case kTabShip: return &s.nave;
    case kTabBall: return &s.ball;
    case kTabUfo: return &s.ufo;
    case kTabWave: return &s.wave;
    case kTabRobot: return &s.robot;
    case kTabSpider: return &s.spider;
    case kTabSwing: return &s.swing;
    case kTabJetpack: return &s.jetpak;
    case kTabVoider: return &s.voider;
    case kTabLeon: return &s.leon;
    case kTabMoush: return &s.moush;
    // The cast gives this null the same pointer type as the cases, const or not, as the deduced
    // return type requires.
    default: return static_cast<decltype(&s.cube)>(nullptr);
  }
}

}  // namespace

int* tab_flag(SessionState& s, int tab) { return flag_of(s, tab); }

int active_tab(const SessionState& s) {
  // The flags are read without a null check, so every number up to kTabCount needs its case in
  // flag_of.
  for (int tab = 1; tab <= kTabCount; ++tab)
    if (*flag_of(s, tab) == 1) return tab;
  return 0;
}

void choose_tab(SessionState& s, int tab) {
  if (!tab_flag(s, tab)) return;  // a room with a bad tab number must not leave no tab active
  for (int t = 1; t <= kTabCount; ++t) *tab_flag(s, t) = 0;
  *tab_flag(s, tab) = 1;
}

void enter_garage_state(World& w) {
  SessionState& s = globals(w).session;
  s.colorpage = 1;
  choose_tab(s, kTabCube);
}

void ObjSelectplayer::on_begin_step() {
  int* flag = tab_flag(globals(world()).session, mrd);
  if (flag) image_index = 2 * (mrd - 1) + (*flag == 1 ? 1 : 0);
}

void ObjSelectplayer::release() {
  remove_selection_mark(world());
  release_then_act(kChooseFrames);
}

void ObjSelectplayer::act() { choose_tab(globals(world()).session, mrd); }

void ObjSelectplayer::fields(FieldVisitor& v) {
  ObjBotonControl::fields(v);
  v.field("mrd", mrd);
}

}  // namespace isles
