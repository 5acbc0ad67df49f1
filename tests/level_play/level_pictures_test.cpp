// The pictures a level's code draws, named ahead with its room's: the icon layers of the
// save's chosen icon, the bar and the glow, and what the placed kinds draw and make by code.
#include "level_play/level_pictures.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/room.h"
#include "support/test_world.h"

namespace isles {
namespace {

using Frames = std::vector<std::pair<int, int>>;

// The images are blank 4 by 4 squares, since the tests compare only sprite indices and frame
// numbers; what matters in a strip is its name and its number of frames.
void add_strip(SpriteBank& s, const std::string& name, int frames) {
  Sprite strip;
  strip.name = name;
  strip.width = strip.height = 4;
  strip.frames.assign(frames, Image(4, 4));
  s.add(std::move(strip));
}

// Builds the smallest world that level_code_frames can be tested in. Pink and blue pads share a
// parent and a picture, which lets a test show that their frames are named once per parent, not
// once per kind.
testing::TestWorld level_world() {
  return testing::TestWorld([](KindRegistry& k, SpriteBank& s) {
    // Three frames per layer make wrapping visible: a chosen icon of 5 has to land on frame 2.
    for (int layer = 1; layer <= 4; ++layer) add_strip(s, "spr_cubo_c" + std::to_string(layer), 3);
    // Needs both frames: the expected lists take frame 1 for pads and frame 0 for orbs.
    add_strip(s, "spr_circle", 2);
    add_strip(s, "spr_onda", 2);
    add_strip(s, "SB____S_BARRA_VACIA", 1);
    add_strip(s, "spr_resplandor", 1);
    add_strip(s, "pad", 1);
    add_strip(s, "orb", 1);
    add_strip(s, "speck", 1);
    // Both frames are expected in every level, whereas the single-frame speck adds just one entry.
    add_strip(s, "beam", 2);
    add_strip(s, "pad_particle", 3);
    add_strip(s, "orb_particle", 9);  // a longer strip: its first frame only
    k.define(kinds::par_pads, "par_pads", -1, "", 0, false, true);
    k.define(kinds::par_orbes, "par_orbes", -1, "", 0, false, true);
    k.define(500, "obj_pad_pink", kinds::par_pads, "pad", 0, false, true);
    k.define(501, "obj_pad_blue", kinds::par_pads, "pad", 0, false, true);
    k.define(502, "obj_orb_yellow", kinds::par_orbes, "orb", 0, false, true);
    k.define(kinds::particula_view_xdd, "particula_view_xdd", -1, "speck", 0, false, true);
    k.define(kinds::obj_laser, "obj_laser", -1, "beam", 0, false, true);
    k.define(kinds::obj_particulas_pads, "obj_particulas_pads", -1, "pad_particle", 0, false, true);
    k.define(kinds::obj_particulas_orbes, "obj_particulas_orbes", -1, "orb_particle", 0, false, true);
  });
}

TEST(LevelPictures, TheIconLayersAreTheSavesChosenPictureWrappedAsADrawWraps) {
  testing::TestWorld t = level_world();
  const RoomDef* room = t.rooms.get(t.add_room("", "rm_level"));
  ASSERT_NE(room, nullptr);
  // With three frames, 0 and 2 stay as they are, 5 wraps to 5 - 3 = 2, and -1 wraps upwards to -1
  // + 3 = 2 instead of becoming a negative frame.
  const struct {
    int chosen, frame;
  } cases[] = {{0, 0}, {2, 2}, {5, 2}, {-1, 2}};
  for (const auto& c : cases) {
    Globals g;
    g.profile.iconcube[1] = c.chosen;
    g.profile.iconcube[2] = 1;  // another slot's picture changes nothing
    Frames got = level_code_frames(*room, t.kinds, t.sprites, g);
    // The min keeps the range inside a result shorter than four, so that case fails the comparison
    // instead of reading past the end.
    Frames icon(got.begin(), got.begin() + std::min<std::size_t>(4, got.size()));
    Frames want;
    // The layers are compared in this order, 4, 2, 1, 3, directly after one another at the front
    // of the result.
    for (int layer : {4, 2, 1, 3}) want.emplace_back(t.sprites.find("spr_cubo_c" + std::to_string(layer)), c.frame);
    EXPECT_EQ(icon, want) << "chosen " << c.chosen;
  }
}

TEST(LevelPictures, LevelWideThenWhatThePlacedKindsDrawAndMakeEachOnce) {
  testing::TestWorld t = level_world();
  auto frame = [&](const char* sprite, int k) { return std::make_pair(t.sprites.find(sprite), k); };
  // Expected even in a room with nothing placed, as the first case shows.
  Frames level = {frame("SB____S_BARRA_VACIA", 0), frame("spr_resplandor", 0), frame("speck", 0), frame("beam", 0),
                  frame("beam", 1)};
  Frames pads = {frame("spr_circle", 1), frame("pad_particle", 0), frame("pad_particle", 1), frame("pad_particle", 2)};
  Frames orbs = {frame("spr_circle", 0), frame("orb_particle", 0)};
  const struct {
    const char* room;
    std::vector<Frames> want;
  } cases[] = {
      {"", {level}},
      {"inst obj_pad_pink 0 0\n", {level, pads}},
      // Two kinds of one parent, placed twice each: once.
      {"inst obj_pad_pink 0 0\ninst obj_pad_blue 10 0\ninst obj_pad_pink 20 0\n", {level, pads}},
      {"inst obj_orb_yellow 0 0\ninst obj_pad_blue 10 0\ninst obj_unknown 20 0\n", {level, orbs, pads}},
  };
  Globals g;
  int n = 0;
  for (const auto& c : cases) {
    // A counter gives every case a room name of its own, rm_level_1, rm_level_2 and so on, within
    // the one shared world.
    const RoomDef* room = t.rooms.get(t.add_room(c.room, "rm_level_" + std::to_string(++n)));
    ASSERT_NE(room, nullptr);
    Frames got = level_code_frames(*room, t.kinds, t.sprites, g);
    // Erasing four entries from a shorter vector would be undefined, so the size is asserted
    // first.
    ASSERT_GE(got.size(), 4u);
    got.erase(got.begin(), got.begin() + 4);  // the icon's layers
    Frames want;
    // The parts are joined in order of first placement: with an orb placed before a pad, the orb
    // frames come first. obj_unknown, a kind the world does not define, adds nothing.
    for (const Frames& part : c.want) want.insert(want.end(), part.begin(), part.end());
    EXPECT_EQ(got, want) << c.room;
  }
}

}  // namespace
}  // namespace isles
