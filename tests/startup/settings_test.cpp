// The settings: the texture-pack button and its re-pick, the five settings buttons of the
// main menu, the two single-setting buttons, the menu music rule and the surface size.
#include "startup/settings.h"

#include <gtest/gtest.h>

#include "game/fade.h"
#include "game/kind_table.h"
#include "platform/ini.h"
#include "startup/game.h"
#include "startup/profile.h"

namespace isles::startup_test {
namespace {

// Reads the stored value and not the one in memory, opening the file anew at each call. It looks
// in Perfil alone, and -1 means the key is missing.
double saved(Game& game, const char* key) { return IniFile::open(game.ini_path()).read_real("Perfil", key, -1); }

// Presses and releases over an instance, then runs `after` frames.
void release_over(Game& game, Instance* button, int after) {
  ASSERT_NE(button, nullptr);
  // The click runs two frames, one for the press and one for the release, so the frames in after
  // count from the end of the release frame.
  game.click(button->x, button->y);
  game.run(after);
}

TEST(TexturePackButton, StepsTo12Then11ThenARandomPackAndSavesEachStep) {
  Game game;
  game.start_at_menu();
  game.g().profile.texturepack = 7;
  Instance* button = game.first(kinds::obj_change_texture);
  release_over(game, button, 0);  // the step comes one frame after the release frame
  EXPECT_EQ(game.g().profile.texturepack, 7);
  game.run();
  EXPECT_EQ(game.g().profile.texturepack, 12);
  EXPECT_EQ(saved(game, "global.texturepack"), 12);
  release_over(game, button, 1);
  EXPECT_EQ(game.g().profile.texturepack, 11);
  EXPECT_EQ(saved(game, "global.texturepack"), 11);
  release_over(game, button, 1);
  const int random_pack = game.g().profile.texturepack;
  EXPECT_GE(random_pack, 1);
  EXPECT_LE(random_pack, 10);
  EXPECT_EQ(saved(game, "global.texturepack"), random_pack);
  // Back on the random packs it changes every 120 frames; the file keeps the button's value.
  bool changed = false;
  // These 1200 frames span ten re-picks. A re-pick may draw the same pack again, so the loop asks
  // only whether the value ever changed. The upper bound shows that 11 and 12 are left to the
  // button.
  for (int i = 0; i < 10 * 120; ++i) {
    game.run();
    changed = changed || game.g().profile.texturepack != random_pack;
    ASSERT_LE(game.g().profile.texturepack, 10);
  }
  EXPECT_TRUE(changed);
  EXPECT_EQ(saved(game, "global.texturepack"), random_pack);
}

TEST(TexturePackButton, AReleaseWhileTheOverlayIsDarkStillStepsAndShakesButDoesNotBounce) {
  Game game;
  game.start_at_menu();
  game.g().profile.texturepack = 3;
  game.g().session.negrito = 1;
  game.run(3);  // the overlay darkens
  ASSERT_FALSE(overlay_clear(game.w()));
  auto* button = dynamic_cast<ObjChangeTexture*>(game.first(kinds::obj_change_texture));
  ASSERT_NE(button, nullptr);
  game.click(button->x, button->y);
  // paso still at kBounceRest means no bounce began, while the shake's running alarm and the later
  // step to 12 show that the release itself was taken.
  EXPECT_EQ(button->paso, kBounceRest);
  Instance* shake = game.first(kinds::obj_temblor);
  ASSERT_NE(shake, nullptr);
  EXPECT_GT(shake->alarm[0], 0);
  game.run();
  EXPECT_EQ(game.g().profile.texturepack, 12);
}

TEST(TexturePackButton, TheBackgroundEasesTowardThePacksColourAndArrives) {
  struct Case {
    int pack;
    Colour target;
  };
  // The menu has colours of its own: pack 11 ends at 0, 255, 255 here, while the loading room
  // shows 128, 255, 255 for it.
  for (const Case c :
       {Case{5, make_colour(133, 1, 252)}, Case{11, make_colour(0, 255, 255)}, Case{12, make_colour(0, 0, 255)}}) {
    Game game;
    game.start_at_menu();
    game.g().profile.texturepack = c.pack;
    // Starting from black gives the easing a way to go; after one frame the colour must have left
    // black without having reached the target.
    game.w().backgrounds[0].blend = kBlack;
    game.run();
    EXPECT_NE(game.w().backgrounds[0].blend, kBlack);
    EXPECT_NE(game.w().backgrounds[0].blend, c.target);
    game.run(600);
    EXPECT_EQ(game.w().backgrounds[0].blend, c.target);
    EXPECT_EQ(game.w().backgrounds[1].blend, c.target);
  }
  // A channel that still differs moves by at least 1, or it would stick short of its target. From
  // 0 to 10 at 0.01 the step would be 0.1 but the result is 1; 200 goes to 199 and the equal 100
  // stays. At 0.5 the step from 0 to 200 is 100.
  EXPECT_EQ(ease_colour(make_colour(0, 100, 200), make_colour(10, 100, 190), 0.01), make_colour(1, 100, 199));
  EXPECT_EQ(ease_colour(make_colour(0, 0, 0), make_colour(200, 0, 0), 0.5), make_colour(100, 0, 0));
}

// Sets the settings, releases the settings button `extra`, waits for its action.
struct ExtrasCase {
  int extra;
  int audioreal, detail, particulas, lowdetail, resolucion, screen;
  // Expected afterwards, and the keys written.
  int e_audioreal, e_detail, e_particulas, e_lowdetail, e_resolucion, e_screen;
  std::vector<const char*> keys;
};

TEST(SettingsButtons, EachExtraCyclesItsSettingAndSavesIt) {
  // The empty comment parts the six starting values from the six expected ones, both in the order
  // of the fields. Extra 3 sets three settings together: detail 2 goes to 0 with particulas and
  // lowdetail at 1, 0 goes to 1 with 0 and 1, and 1 goes to 2 with 0 and 0.
  const ExtrasCase cases[] = {
      {1, 0, 2, 0, 0, 0, 0, /**/ 1, 2, 0, 0, 0, 0, {"global.audioreal"}},
      {1, 1, 2, 0, 0, 0, 0, /**/ 0, 2, 0, 0, 0, 0, {"global.audioreal"}},
      {3, 0, 2, 0, 0, 0, 0, /**/ 0, 0, 1, 1, 0, 0, {"global.detail", "global.particulas", "global.lowdetail"}},
      {3, 0, 0, 1, 1, 0, 0, /**/ 0, 1, 0, 1, 0, 0, {"global.detail", "global.particulas", "global.lowdetail"}},
      {3, 0, 1, 0, 1, 0, 0, /**/ 0, 2, 0, 0, 0, 0, {"global.detail", "global.particulas", "global.lowdetail"}},
      {4, 0, 2, 0, 0, 2, 0, /**/ 0, 2, 0, 0, 3, 0, {"global.resolucion"}},
      {4, 0, 2, 0, 0, 3, 0, /**/ 0, 2, 0, 0, 0, 0, {"global.resolucion"}},
      {5, 0, 2, 0, 0, 0, 0, /**/ 0, 2, 0, 0, 0, 1, {"global.screen"}},
      {5, 0, 2, 0, 0, 0, 1, /**/ 0, 2, 0, 0, 0, 0, {"global.screen"}},
      // Outside the cycle nothing changes and nothing is saved.
      {3, 0, 5, 0, 0, 0, 0, /**/ 0, 5, 0, 0, 0, 0, {}},
      {4, 0, 2, 0, 0, 7, 0, /**/ 0, 2, 0, 0, 7, 0, {}},
  };
  for (const ExtrasCase& c : cases) {
    SCOPED_TRACE("extra " + std::to_string(c.extra) + " detail " + std::to_string(c.detail) + " resolucion " +
                 std::to_string(c.resolucion) + " screen " + std::to_string(c.screen));
    Game game;
    game.start_at_menu();
    Globals& g = game.g();
    // Set after start-up, since loading the profile would replace these values, and would repair
    // one such as a detail of 5 before the button could meet it.
    g.profile.audioreal = c.audioreal;
    g.profile.detail = c.detail;
    g.profile.particulas = c.particulas;
    g.profile.lowdetail = c.lowdetail;
    g.profile.resolucion = c.resolucion;
    g.profile.screen = c.screen;
    const std::string before = read_file(game.ini_path());
    release_over(game, game.find_by(kinds::obj_extras, "extra", c.extra), 1);
    // This is the frame after the release frame; only the run that follows may change detail. The
    // check tells something for extra 3 alone, as the other buttons leave detail as it is.
    EXPECT_EQ(g.profile.detail, c.detail) << "acts two frames after the release";
    game.run();
    EXPECT_EQ(g.profile.audioreal, c.e_audioreal);
    EXPECT_EQ(g.profile.detail, c.e_detail);
    EXPECT_EQ(g.profile.particulas, c.e_particulas);
    EXPECT_EQ(g.profile.lowdetail, c.e_lowdetail);
    EXPECT_EQ(g.profile.resolucion, c.e_resolucion);
    EXPECT_EQ(g.profile.screen, c.e_screen);
    // A screen value of 0 means full screen, and 1 means it is off.
    if (c.extra == 5 && !c.keys.empty()) {
      EXPECT_EQ(game.system.fullscreen(), c.e_screen == 0);
    }
    if (c.keys.empty()) {
      EXPECT_EQ(read_file(game.ini_path()), before);
    }
    for (const char* key : c.keys) EXPECT_EQ(saved(game, key), profile_value(g, *find_profile_key(key))) << key;
  }
}

TEST(SettingsButtons, TheExtrasActEvenWhileTheOverlayIsNotClear) {
  Game game;
  game.start();
  // Reaching the menu takes 117 frames, so after 118 its fade-in has barely begun.
  game.run(118);  // the main menu is still fading in
  ASSERT_FALSE(overlay_clear(game.w()));
  Instance* sound = game.find_by(kinds::obj_extras, "extra", 1);
  ASSERT_NE(sound, nullptr);
  game.click(sound->x, sound->y);
  game.run(2);
  // Checked again after the action, because the overlay could have cleared in the meantime and the
  // test would then show nothing.
  ASSERT_FALSE(overlay_clear(game.w()));
  EXPECT_EQ(game.g().profile.audioreal, 1);
  // The store button opens the developer page.
  Instance* store = game.find_by(kinds::obj_extras, "extra", 2);
  game.click(store->x, store->y);
  game.run(2);
  ASSERT_EQ(game.system.urls.size(), 1u);
  EXPECT_EQ(game.system.urls[0], "https://rhythm-isles.example/store/developer");
}

TEST(SettingsButtons, DetailAndResolutionLabelsShowTheValueAboveTheSettingsName) {
  struct Case {
    int extra, value;
    const char* upper;
    // The size of the upper line at full scale; the lower line has 0.5. Low therefore gives a
    // ratio of 0.7 / 0.5 = 1.4.
    double scale;
    const char* lower;
  };
  const Case cases[] = {{3, 0, "Low", 0.7, "Detail"},  {3, 1, "Basic", 0.5, "Detail"}, {3, 2, "High", 0.6, "Detail"},
                        {4, 0, "1080", 0.6, "Pixels"}, {4, 1, "720", 0.6, "Pixels"},   {4, 2, "480", 0.6, "Pixels"},
                        {4, 3, "250", 0.6, "Pixels"}};
  Game game;
  game.start_at_menu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upper);
    (c.extra == 3 ? game.g().profile.detail : game.g().profile.resolucion) = c.value;
    game.run();
    Instance* b = game.find_by(kinds::obj_extras, "extra", c.extra);
    const double s = b->image_xscale;
    const TextCall* upper = nullptr;
    const TextCall* lower = nullptr;
    // Calls with the same text in another colour are passed over, and of several white ones the
    // last counts.
    for (const TextCall& t : game.recorder->texts) {
      if (t.text == c.upper && t.style.colour == kWhite) upper = &t;
      if (t.text == c.lower && t.style.colour == kWhite) lower = &t;
    }
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(upper->x, b->x);
    EXPECT_EQ(lower->x, b->x);
    EXPECT_EQ(upper->style.valign, VAlign::Top);
    EXPECT_LT(upper->y, lower->y);
    // The two lines keep their sizes' ratio, at most their full sizes at the button's scale
    // (the labels bounce with it).
    EXPECT_NEAR(upper->style.xscale / lower->style.xscale, c.scale / 0.5, 1e-9);
    EXPECT_LE(upper->style.xscale, c.scale * s + 1e-12);
  }
}

TEST(SettingsButtons, ParticlesButtonOnlySwitchesOnAndLowDetailToggles) {
  Game game;
  game.start_at_menu();
  Globals& g = game.g();
  Instance* particles = game.first(kinds::boton_particulas);
  Instance* low = game.first(kinds::boton_low_detail);
  g.profile.particulas = 0;
  const std::string before = read_file(game.ini_path());
  // A particulas of 0 is the switched-on state, so this release has nothing to change.
  release_over(game, particles, 1);
  EXPECT_EQ(g.profile.particulas, 0);
  EXPECT_EQ(read_file(game.ini_path()), before);  // nothing changed, nothing saved
  EXPECT_EQ(particles->image_index, 1);
  g.profile.particulas = 1;
  release_over(game, particles, 1);
  EXPECT_EQ(g.profile.particulas, 0);
  EXPECT_EQ(saved(game, "global.particulas"), 0);
  for (int expected : {1, 0}) {
    release_over(game, low, 1);
    EXPECT_EQ(g.profile.lowdetail, expected);
    EXPECT_EQ(saved(game, "global.lowdetail"), expected);
    // The picture is looked at one frame after the value: lowdetail 1 shows image 0, and lowdetail
    // 0 shows image 1.
    game.run();
    EXPECT_EQ(low->image_index, expected == 0 ? 1 : 0);
  }
}

TEST(MenuMusicRule, SoundOffStopsEverythingAudiomenuZeroLeavesItAlone) {
  Game game;
  game.start_at_menu();
  World& w = game.w();
  const int menu = w.sounds().find("s_Menu");
  const int song = w.sounds().find("s_Sphere");
  const int effect = w.sounds().find("s_Play");
  ASSERT_TRUE(w.audio().is_playing(menu));
  w.audio().play(song, false, 0);
  w.audio().play(effect, false, 0);
  // At 0 the rule is idle, so the song keeps playing beside the menu music. At 1 the next frame
  // stops the song and leaves the menu music.
  game.g().session.audiomenu = 0;
  game.run();
  EXPECT_TRUE(w.audio().is_playing(song));
  game.g().session.audiomenu = 1;
  game.run();
  EXPECT_FALSE(w.audio().is_playing(song));
  EXPECT_TRUE(w.audio().is_playing(effect));  // effects are left alone
  EXPECT_TRUE(w.audio().is_playing(menu));
  // An audioreal of 1 is sound off, which stops the effect and the menu music too.
  game.g().profile.audioreal = 1;
  game.run();
  EXPECT_FALSE(w.audio().is_playing(menu));
  EXPECT_FALSE(w.audio().is_playing(effect));
}

TEST(MenuMusicRule, TheSurfaceFollowsTheResolutionAndIgnoresValuesOutsideIt) {
  Game game;
  game.start_at_menu();
  const int sizes[4][2] = {{1920, 1080}, {1280, 720}, {800, 450}, {444, 250}};
  for (int r = 0; r < 4; ++r) {
    game.g().profile.resolucion = r;
    game.run();
    EXPECT_EQ(game.system.surface_width(), sizes[r][0]);
    EXPECT_EQ(game.system.surface_height(), sizes[r][1]);
  }
  // The loop left resolucion at 3, so an ignored 9 shows as a width still at 444.
  game.g().profile.resolucion = 9;
  game.run();
  EXPECT_EQ(game.system.surface_width(), 444);
}

}  // namespace
}  // namespace isles::startup_test
