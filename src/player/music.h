#pragma once
// The music trigger: the contact of the running body with tri_musica starts the level's song
// once, or in practice loops the practice track, or in a challenge keeps the challenge track
// looping. The sound setting gates all of it.
#include <span>
#include <string_view>

namespace isles {

class Instance;
class World;

struct LevelSong {
  std::string_view room;
  std::string_view song;
};

// Every room with a song of its own, the forty level rooms and the test room.
std::span<const LevelSong> level_songs();
// The song the trigger plays once in that room; empty when the room has none.
std::string_view level_song(std::string_view room);

// Names the room's song to the audio ahead of a normal play of the room (not practice, not a
// challenge), whose first frame starts it, with sound on.
void make_level_song_ahead(World& w, std::string_view room);

// Runs in every frame in which `body` overlaps the trigger.
void on_player_touches_music(Instance& body, Instance& trigger);

}  // namespace isles
