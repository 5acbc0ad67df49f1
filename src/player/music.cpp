/*
 * Picks and starts the music when the running body meets the trigger, using a fixed table from
 * room name to song name. The sound setting is tested first, then practixd[0], then
 * challengesestoy. In practice the trigger stays and the contact repeats, so the track is started
 * only when it is not already playing. In a normal run the trigger is destroyed after the song
 * starts, which keeps the next frame of overlap from starting it again. The same table serves to
 * prepare the song beforehand.
 */
#include "player/music.h"

#include <array>

#include "game/globals.h"
#include "platform/audio.h"
#include "platform/sound.h"
#include "platform/world.h"

namespace isles {

namespace {

// Names are compared exactly, case included. A song name cannot be built from its room name:
// rm_Holy plays s_Holy_War and rm_promise plays s_Promise.
constexpr std::array<LevelSong, 41> kSongs{{
    {"rm_Flower_Bazooka", "s_Flower_Bazooka"},
    {"rm_The_Ice_Pack", "s_The_Ice_Pack"},
    {"rm_Frozen_Heart", "s_Frozen_Heart"},
    {"rm_My_Universe", "s_My_Universe"},
    {"rm_Black_Ice", "s_Black_Ice"},
    {"rm_Sphere", "s_Sphere"},
    {"rm_Holy", "s_Holy_War"},
    {"rm_Bass_Knight", "s_Bass_Knight"},
    {"rm_Goodbye", "s_Goodbye"},
    {"rm_Show_Down", "s_Show_Down"},
    {"rm_Velocity", "s_Velocity"},
    {"rm_Tak_Pae_Ki", "s_Tak_Pae_Ki"},
    {"rm_Essence", "s_Essence"},
    {"rm_Epilogue", "s_Epilogue"},
    {"rm_House_Hill", "s_House_Hill"},
    {"rm_Omniworld", "s_Omniworld"},
    {"rm_Florescence", "s_Florescence"},
    {"rm_Bouncing", "s_Bouncing"},
    {"rm_Stardrive", "s_Stardrive"},
    {"rm_Quasar", "s_Quasar"},
    {"rm_promise", "s_Promise"},
    {"rm_silence", "s_Silence"},
    {"rm_halloween", "s_Halloween_Party"},
    {"rm_paradice", "s_Paradice_On_E"},
    {"rm_back", "s_BackStabber"},
    {"rm_Valkyrie", "s_Valkyrie"},
    {"rm_Virus_Attack", "s_Virus_Attack"},
    {"rm_Maledition", "s_Maledition"},
    {"rm_Danque", "s_Danque"},
    {"rm_Pirates", "s_Pirates"},
    {"rm_Rotten_Core", "s_Rotten_Core"},
    {"rm_Hexennachy", "s_Hexennachy"},
    {"rm_Nine_Circles", "s_Nine_Circles"},
    {"rm_Reanimate", "s_Reanimate"},
    {"rm_Dark_Dragon", "s_Dark_Dragon"},
    {"rm_Rivals", "s_Rivals"},
    {"rm_Phantom", "s_Phantom"},
    {"rm_Grim_Grinning", "s_Grim_Grinning"},
    {"rm_Dimension", "s_Dimension"},
    {"rm_Carnivores", "s_Carnivores"},
    {"rm_pruebas", "s_Menu"},
}};

constexpr int kMusicPriority = 1;

// Starts a looping track unless a copy already plays (or stands paused).
void keep_looping(World& w, std::string_view name) {
  // A negative index means the sound bank has no such name, and then nothing is started.
  int s = w.sounds().find(name);
  if (s >= 0 && !w.audio().is_playing(s)) w.audio().play(s, true, kMusicPriority);
}

}  // namespace

std::span<const LevelSong> level_songs() { return kSongs; }

std::string_view level_song(std::string_view room) {
  for (const LevelSong& s : kSongs)
    if (s.room == room) return s.song;
  return {};
}

void make_level_song_ahead(World& w, std::string_view room) {
  // Only the sound setting and the song's presence are tested here; leaving out practice and
  // challenges is up to the caller.
  if (globals(w).profile.audioreal != 0) return;
  if (const int song = w.sounds().find(level_song(room)); song >= 0) w.audio().make_ahead(song, false);
}

void on_player_touches_music(Instance& body, Instance& trigger) {
  World& w = body.world();
  const Globals& g = globals(w);
  if (g.profile.audioreal != 0) return;  // sound off: nothing plays and the trigger stays
  if (g.level.practixd[0] == 1) {
    // The trigger stays, so the practice track is started again should it ever stop.
    keep_looping(w, "s_Practica");
    return;
  }
  // Values other than 0 and 1 start nothing and keep the trigger.
  if (g.level.practixd[0] != 0) return;
  std::string_view song = level_song(w.room_name());
  if (!song.empty()) w.audio().play(w.sounds().find(song), false, kMusicPriority);
  if (g.level.challengesestoy > 0) {
    w.audio().stop(w.sounds().find("s_Menu"));
    keep_looping(w, "Sweet_Dreams");
  }
  // Once per room start, whether or not the room had a song.
  trigger.destroy();
}

}  // namespace isles
