// The link buttons open their pages from the game's link table a frame or two after their
// release, whatever the fade overlay; only some of them bounce while it is dark.
#include "frontend/links.h"

#include <gtest/gtest.h>

#include "game/fade.h"
#include "game/kind_table.h"
#include "startup/game.h"

namespace isles::startup_test {
namespace {

struct LinkCase {
  int kind;
  const char* chooser;  // the field that picks the page, null for none
  int value;
  const char* page;
  int frames;         // from the release to the page
  bool bounces_dark;  // bounces even while the overlay is not clear
};

const LinkCase kLinks[] = {
    {kinds::obj_redes, "red", 1, "https://rhythm-isles.example/social", 2, true},
    {kinds::obj_redes, "red", 2, "https://rhythm-isles.example/microblog", 2, true},
    {kinds::obj_redes, "red", 3, "https://rhythm-isles.example/videos", 2, true},
    {kinds::obj_redes, "red", 4, "https://rhythm-isles.example/live", 2, true},
    {kinds::obj_redes, "red", 6, "https://rhythm-isles.example/team/microblog", 2, true},
    {kinds::obj_redes, "red", 7, "https://rhythm-isles.example/team/videos", 2, true},
    {kinds::obj_redes, "red", 8, "https://rhythm-isles.example/team/live", 2, true},
    {kinds::obj_spam_zorvan, "li", 1, "https://rhythm-isles.example/community", 1, false},
    {kinds::obj_spam_zorvan, "li", 2, "https://rhythm-isles.example/team/microblog", 1, false},
    {kinds::obj_soundtracks, nullptr, 0, "https://rhythm-isles.example/soundtrack", 1, false},
    {kinds::obj_more_games, nullptr, 0, "https://rhythm-isles.example/store/app", 2, true},
    {kinds::obj_channels, nullptr, 0, "https://rhythm-isles.example/looks/default", 1, false},
};

Instance* button_of(Game& game, const LinkCase& c) {
  return c.chooser ? game.find_by(c.kind, c.chooser, c.value) : game.first(c.kind);
}

TEST(LinkButtons, EachOpensItsPageAfterItsCountdownEvenWhileTheScreenIsDark) {
  for (bool dark : {false, true}) {
    Game game;
    game.start_at_menu();
    if (dark) {
      game.g().session.negrito = 0.5;  // as under the quit dialog
      game.run(10);
      ASSERT_FALSE(overlay_clear(game.w()));
    }
    for (const LinkCase& c : kLinks) {
      SCOPED_TRACE(std::string(c.page) + (dark ? " (dark)" : ""));
      auto* b = dynamic_cast<ObjBotonControl*>(button_of(game, c));
      ASSERT_NE(b, nullptr);
      game.system.urls.clear();
      game.click(b->x, b->y);
      EXPECT_EQ(b->paso, !dark || c.bounces_dark ? kBounceRelease : kBounceRest);
      game.run(c.frames - 1);
      EXPECT_TRUE(game.system.urls.empty());
      game.run();
      ASSERT_EQ(game.system.urls.size(), 1u);
      EXPECT_EQ(game.system.urls[0], c.page);
      game.run(20);
    }
    EXPECT_EQ(game.room(), "rm_menu_principal");
  }
}

TEST(LinkButtons, TheChannelFollowsTheTexturePackInPageAndPicture) {
  struct Case {
    int pack;
    const char* page;
    int frame;
  };
  Game game;
  game.start_at_menu();
  Instance* channels = game.first(kinds::obj_channels);
  for (const Case c : {Case{11, "https://rhythm-isles.example/looks/cyan", 1},
                       Case{12, "https://rhythm-isles.example/looks/blue", 2},
                       Case{4, "https://rhythm-isles.example/looks/default", 0}}) {
    game.g().profile.texturepack = c.pack;
    game.system.urls.clear();
    game.click(channels->x, channels->y);
    game.run();
    ASSERT_EQ(game.system.urls.size(), 1u);
    EXPECT_EQ(game.system.urls[0], c.page);
    EXPECT_EQ(channels->image_index, c.frame);
    game.g().profile.texturepack = c.pack;  // the settings object may re-pick a random pack
  }
  // Every release opens the page again.
  game.system.urls.clear();
  game.click(channels->x, channels->y);
  game.click(channels->x, channels->y);
  game.run();
  EXPECT_EQ(game.system.urls.size(), 2u);
}

}  // namespace
}  // namespace isles::startup_test
