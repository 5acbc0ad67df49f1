// The loading room's background by texture pack and sound, and the picture walker.
#include <gtest/gtest.h>

#include "game/kind_table.h"
#include "platform/audio.h"
#include "startup/game.h"
#include "startup/settings.h"

namespace isles::startup_test {
namespace {

TEST(LoadingRoom, BackgroundFollowsTheRedrawnPackWithSoundOnAndStaysBlackOtherwise) {
  struct Case {
    int audioreal, pack;
    bool redrawn;
    bool black;
  };
  // An audioreal of 0 means sound on. Then pack 4 is drawn anew from 1 to 10, while 11 and 12 are
  // kept, and 12 is black even so. With audioreal at 1 the stored pack stays and the background is
  // black.
  for (const Case c : {Case{0, 4, true, false}, Case{0, 11, false, false}, Case{0, 12, false, true},
                       Case{1, 4, false, true}, Case{1, 11, false, true}}) {
    SCOPED_TRACE("sound " + std::to_string(c.audioreal) + " pack " + std::to_string(c.pack));
    Game game(seeded(3));
    game.g().profile.audioreal = c.audioreal;
    game.g().profile.texturepack = c.pack;
    game.start("rm_carga");
    const World& w = game.w();
    // Read after start, because entering the room may have changed the pack, and the expected
    // colour has to follow the new one.
    const int pack = game.g().profile.texturepack;
    if (c.redrawn) {
      EXPECT_GE(pack, 1);
      EXPECT_LE(pack, 10);
    } else {
      EXPECT_EQ(pack, c.pack);
    }
    EXPECT_EQ(w.backgrounds[0].blend, c.black ? kBlack : loading_room_colour(pack));
    EXPECT_EQ(w.backgrounds[1].blend, kBlack);
    EXPECT_TRUE(w.exists(kinds::obj_negro));
  }
  // The loop takes its expected colour from loading_room_colour itself, so these fixed values are
  // what pins the function down.
  EXPECT_EQ(loading_room_colour(4), make_colour(0, 190, 190));
  EXPECT_EQ(loading_room_colour(11), make_colour(128, 255, 255));
}

TEST(LoadingRoom, TheMenuSongStopsOnEntryWithSoundOn) {
  Game game;
  game.g().profile.audioreal = 0;
  game.w().audio().play(game.w().sounds().find("s_Menu"), true, 0);
  game.start("rm_carga");
  EXPECT_FALSE(game.w().audio().is_playing(game.w().sounds().find("s_Menu")));
}

TEST(LoadingRoom, ThePictureWalkerMovesToTheNextPictureAtEachAnimationEnd) {
  Game game;
  game.start("rm_carga");
  Instance* walker = game.first(kinds::obj_carga_especial);
  ASSERT_NE(walker, nullptr);
  const int first = walker->sprite_index;
  // The walker needs as many frames as its picture has, so the count is taken from the sprite
  // before running.
  const int frames = game.w().sprites().get(first)->frame_count();
  game.run(frames);
  EXPECT_EQ(walker->sprite_index, first + 1);
  walker->sprite_index = game.w().sprites().size() - 1;
  // Back to the first image, so that running the last picture's full frame_count is what brings
  // the animation end.
  walker->image_index = 0;
  game.run(game.w().sprites().get(walker->sprite_index)->frame_count());
  EXPECT_EQ(walker->sprite_index, 0);  // after the last picture, the first again
}

}  // namespace
}  // namespace isles::startup_test
