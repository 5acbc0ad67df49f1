#pragma once
// The game's look and sound, made by our own code: every picture with its frames, origin and
// collision mask, every song and effect (synthesized on demand), and the text face.
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/sound.h"

namespace isles {

// Every picture; the whole set takes a fraction of a second (shapes are shared between
// frames and sprites are drawn on several threads, in a fixed order, so results never vary).
void make_sprites(SpriteBank& bank);

// The same pictures from a file in `dir` that an earlier launch of this same build wrote
// (made, and the file written anew, when it is missing, stale or damaged). The bank then
// holds every sprite's size, origin and mask, and reads a frame's pixels from the file when
// they are asked for (SpriteBank::pixels). An empty `dir` only makes them, all held.
void make_sprites_cached(SpriteBank& bank, const std::filesystem::path& dir);
// The file's two halves. Load fills an empty bank from the file's index, and adds nothing
// unless the index is sound and of this build; a frame whose pixels then prove damaged
// makes the set anew with `remake`, which serves every frame from then on.
using PictureMaker = std::function<void(SpriteBank&)>;
bool load_sprites(SpriteBank& bank, const std::filesystem::path& file, PictureMaker remake = make_sprites);
bool save_sprites(const SpriteBank& bank, const std::filesystem::path& file);
// Reads these frames (sprite, frame) of a bank loaded from the pictures' file on a thread of
// its own, ahead of their being asked for: SpriteBank::pixels then hands them over at once.
// What is read ahead is checked as any read is, and a frame asked for first is read as ever.
// Nothing happens for a bank whose pictures are held in memory.
void read_ahead(const SpriteBank& bank, const std::vector<std::pair<int, int>>& frames);

// Every sound, with its length known at once; samples are made only when synthesize() runs.
void make_sounds(SoundBank& bank);

// Loads `font_pusab` from the installed text face (a fallback face when it is missing).
// False, with a message naming the files tried, when neither can be loaded.
bool load_fonts(FontBank& fonts, std::string* error);
// The same from explicit candidate paths, tried in order (for tests and odd installs).
bool load_fonts_from(FontBank& fonts, std::span<const std::string> paths, std::string* error);

// Every sprite's frames on a grid, each cell labelled with the sprite's name, for looking
// at the whole set at once.
Image contact_sheet(const SpriteBank& bank, int columns);

// Mock scenes built from the bank, for judging the look at play scale: a level at its
// 889 x 500 overlay size, and the main menu at half of 1920 x 1080.
Image level_preview(const SpriteBank& bank);
Image menu_preview(const SpriteBank& bank);

// A picture the game needs and the fewest frames it must have.
struct PictureNeed {
  std::string_view name;
  int min_frames;
};
std::span<const PictureNeed> picture_needs();
std::span<const std::string_view> picture_names();
std::span<const std::string_view> sound_names();

// Lengths in seconds used by the sound list: a level song outlasts its level, unless the
// level is built to the song (then the two end together).
inline constexpr double kMinLevelSongSeconds = 120;

// A level song's tempo and length (or the challenge track's, which the stages follow): the
// one source the level tools fit a level to.
struct SongInfo {
  double bpm;
  double seconds;
};
std::optional<SongInfo> level_song_info(std::string_view name);
bool is_fitted_song(std::string_view name);

}  // namespace isles
