/*
 * Turns the running body's level-end contacts into stored progress and a change of room. In a
 * level the marker gives way to an ObjGg, and meeting that runs save_completion() first, then
 * take_over_from(), which arms the two alarms that start the banner and leave the room. In a
 * challenge the goal leads straight on to the next room, and only a last stage stores something
 * before leaving. Wins and challenges are set in the globals and written to the ini file in the
 * same call.
 */
#include "player/completion.h"

#include <string>

#include "game/globals.h"
#include "game/kind_table.h"
#include "level_objects/level_look.h"
#include "platform/audio.h"
#include "platform/ini.h"
#include "platform/kinds.h"
#include "platform/math.h"
#include "platform/sound.h"
#include "platform/world.h"
#include "player/music.h"
#include "startup/profile.h"

namespace isles {

namespace {

// For "winlevel" and 3 this gives global.winlevel[3], the form of the indexed entries stored here.
std::string indexed_key(std::string_view name, int index) {
  return "global." + std::string(name) + "[" + std::to_string(index) + "]";
}

void rewrite(IniFile& ini, std::string_view section, const std::string& key, double value) {
  ini.delete_key(section, key);
  ini.write_real(section, key, value);
}

// Normal mode: the won flag and the rewards, which count only at the first win.
void record_win(Globals& g, IniFile& ini, int level) {
  // The flag must still hold its old value here: set to 1 any earlier, it would make a first win
  // look like a repeat, and its stars and orbs would not be added.
  if (g.profile.winlevel[level] == 0) {
    g.profile.stars += g.level.starsaqui;
    g.profile.orbes += g.level.orbesaqui;
  }
  g.profile.progreslvl[level] = 100;
  g.profile.winlevel[level] = 1;
  rewrite(ini, "Niveles", indexed_key("winlevel", level), 1);
  rewrite(ini, "Perfil", "global.stars", g.profile.stars);
  rewrite(ini, "Perfil", "global.orbes", g.profile.orbes);
}

// Coins taken in this attempt become permanent only here; every flag is written again.
void record_coins(const Globals& g, IniFile& ini) {
  for (int i = 1; i <= 120; ++i) ini.delete_key("Coins", indexed_key("coins", i));
  for (int i = 1; i <= 120; ++i) ini.write_real("Coins", indexed_key("coins", i), g.profile.coins[i]);
}

// A level id without profile entries earns nothing and touches neither memory nor file.
void save_completion(World& w) {
  Globals& g = globals(w);
  int level = g.level.estoyaqui;
  if (!is_level_id(level)) return;
  IniFile ini = IniFile::open(profile_path(w));
  if (g.level.practixd[0] == 0)
    record_win(g, ini, level);
  else if (g.level.practixd[0] == 1)
    g.profile.practlvl[level] = 100;  // the progress bar writes it while the completion object stands
  record_coins(g, ini);
  close_profile(w, ini);
}

void destroy_all(World& w, int kind) {
  w.each(kind, [](Instance& i) { i.destroy(); });
}

// A negative result from the lookup plays nothing.
void play_once(World& w, std::string_view sound, int priority) {
  int s = w.sounds().find(sound);
  if (s >= 0) w.audio().play(s, false, priority);
}

}  // namespace

// ---------------------------------------------------------------- obj_gg

void ObjGg::on_create() {
  image_alpha = 0;
  escala = 0;
  alv = 0;
  alpha = 0;
  // The completion object is met through the level-end marker's shape; it shows no
  // picture of its own, so only the banner marks the end.
  mask_index = world().sprites().find("obj_meta");
}

// The banner waits for this call: until kAlarmBanner fires, alv stays 0 and on_step() grows
// nothing.
void ObjGg::take_over_from(const Instance& body) {
  image_alpha = 1;
  x = body.x;
  y = body.y;
  alarm[kAlarmReturn] = kReturnFrames;
  alarm[kAlarmBanner] = kBannerDelay;
}

void ObjGg::on_alarm(int index) {
  if (index == kAlarmBanner) {
    alv = 1;
  } else if (index == kAlarmReturn) {
    world().goto_room("rm_level_selector");
    globals(world()).session.negrito = 0;
  }
}

// At 0.005 a step, escala needs about 80 steps to reach 0.4, then about 34 at 0.006 to pass 0.6;
// the next step moves alv to 2. With the 3-frame delay and about 25 steps of shrinking, the banner
// is done near frame 143, ahead of the return at 180.
void ObjGg::grow_banner() {
  if (approx_lt(alpha, 1)) alpha += 0.1;
  if (approx_lt(escala, 0.4))
    escala += 0.005;
  else if (approx_lt(escala, 0.6))
    escala += 0.006;
  else
    alv = 2;
}

// Opacity stays as it is while the scale falls, and drops to 0 only once escala is at or below 0.
void ObjGg::shrink_banner() {
  if (approx_gt(escala, 0))
    escala -= 0.025;
  else
    alpha = 0;
}

void ObjGg::on_step() {
  World& w = world();
  if (w.exists(kinds::obj_player)) {
    w.view.follow_kind = kinds::obj_player;
    w.view.follow_id = 0;
  }
  if (approx_gt(image_alpha, 0)) image_alpha -= 0.03;
  if (alv == 1)
    grow_banner();
  else if (alv == 2)
    shrink_banner();
}

void ObjGg::on_draw_gui() {
  // From about 0.604 the shrinking ends a little below 0; this test keeps that negative scale from
  // being drawn.
  if (!approx_gt(escala, 0)) return;
  World& w = world();
  double s = escala / 1.1;
  w.draw_sprite(w.sprites().find("spr_level_completed"), 0, 444, 250, s, s, 0, kWhite, alpha);
}

void ObjGg::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("escala", escala);
  v.field("alv", alv);
  v.field("alpha", alpha);
}

// ---------------------------------------------------------------- contacts

void LevelEndMarker::on_create() { take_kind_picture(*this); }

void on_player_touches_meta(Instance& /*body*/, Instance& marker) {
  World& w = marker.world();
  Instance* gg = w.create(kinds::obj_gg, marker.x, marker.y);
  if (gg) {
    // The marker's shape carries over, so the body that stands in it meets the completion.
    gg->image_xscale = marker.image_xscale;
    gg->image_yscale = marker.image_yscale;
  }
  marker.destroy();
}

void on_player_touches_gg(Instance& body, Instance& gg) {
  World& w = body.world();
  save_completion(w);
  // Has to come before body.destroy(), since it copies the body's position.
  if (auto* done = dynamic_cast<ObjGg*>(&gg)) done->take_over_from(body);
  if (globals(w).profile.audioreal == 0) play_once(w, "s_GG", 2);  // the level's song plays on
  // The body goes along with the cameras; a BodyFrame body left running would create them again in
  // ensure_cameras().
  destroy_all(w, kinds::obj_camara);
  destroy_all(w, kinds::obj_camara_new);
  destroy_all(w, kinds::obj_fail_moush);
  destroy_all(w, kinds::P_PLAY);
  body.destroy();
}

int last_stage_challenge(std::string_view room) {
  // rm_challenge_NN_10 with NN from 01 to 10.
  constexpr std::string_view prefix = "rm_challenge_", suffix = "_10";
  // The exact length keeps the substr() calls and the two digit reads below in range.
  if (room.size() != prefix.size() + 2 + suffix.size()) return 0;
  if (room.substr(0, prefix.size()) != prefix || room.substr(prefix.size() + 2) != suffix) return 0;
  char tens = room[prefix.size()], ones = room[prefix.size() + 1];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return 0;
  // The room rm_challenge_07_10 gives 7, while 00 or 11 in the digits falls outside 1 to 10 and
  // gives 0.
  int n = (tens - '0') * 10 + (ones - '0');
  return n >= 1 && n <= 10 ? n : 0;
}

void on_player_touches_goal(Instance& body, Instance& /*goal*/) {
  World& w = body.world();
  int challenge = last_stage_challenge(w.room_name());
  if (challenge == 0) {
    w.goto_next_room();
    return;
  }
  Globals& g = globals(w);
  g.profile.challenges[challenge] = 1;
  IniFile ini = IniFile::open(profile_path(w));
  rewrite(ini, "Challenges", indexed_key("challenges", challenge), 1);
  close_profile(w, ini);
  w.goto_room("rm_challenges");
}

bool answer_level_end_contact(Instance& body, int partner, Instance& other) {
  switch (partner) {
    case kinds::obj_meta: on_player_touches_meta(body, other); return true;
    case kinds::obj_gg: on_player_touches_gg(body, other); return true;
    case kinds::obj_meta_challenge: on_player_touches_goal(body, other); return true;
    case kinds::tri_musica: on_player_touches_music(body, other); return true;
    default: return false;
  }
}

// Both markers share one behaviour; which ending follows is decided by the partner kind in
// answer_level_end_contact().
void register_completion(KindRegistry& kinds) {
  kinds.set_behaviour<ObjGg>(kinds::obj_gg);
  kinds.set_behaviour<LevelEndMarker>(kinds::obj_meta);
  kinds.set_behaviour<LevelEndMarker>(kinds::obj_meta_challenge);
}

}  // namespace isles
