#pragma once
// The pictures a level's first frames draw that its placed kinds' own pictures do not name:
// drawn by code (the player's icon, the progress bar, the glow, the rings of pads, orbs and
// portals) or worn by instances that code makes (particles, beams, halo rings), and the lines
// of text its signs show. A level card names them with its room's, so the game's window makes
// their textures while the card fades and the level's first frame finds them made.
#include <string>
#include <utility>
#include <vector>

namespace isles {

struct Globals;
struct RoomDef;
class FontBank;
class KindRegistry;
class SpriteBank;

// (sprite, frame) pairs, each once: the level-wide ones first, then those of the room's
// placed kinds in the order they are placed. The icon is the cube's (every level starts as
// the cube) in the save's chosen picture. A kind made by code shows all the frames of a
// sprite of up to eight, the first of a longer one, as a placed kind does.
std::vector<std::pair<int, int>> level_code_frames(const RoomDef& room, const KindRegistry& kinds,
                                                   const SpriteBank& sprites, const Globals& g);

// (font, line) pairs of the text a level draws from its first frame, each once: the progress
// bar's starting figure, then the room's placed signs' room-given texts in the order placed,
// line by line as a text draw splits them.
std::vector<std::pair<int, std::string>> level_text_lines(const RoomDef& room, const KindRegistry& kinds,
                                                          const FontBank& fonts);

}  // namespace isles
