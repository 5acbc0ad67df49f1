/*
 * Constant tables turn the profile's numbers into tints, sizes, labels and song names, and the
 * lookups above the rules hand them out. ObjChangeTexture puts them to work: in its begin step it
 * reads the profile from the globals, eases the backgrounds, then applies the music and resolution
 * rules. A changed profile value therefore takes effect without a call from whoever changed it.
 * The same object changes the texture pack in two ways, by a repeating alarm among the random
 * packs and by a button release that arms a second alarm.
 */
#include "startup/settings.h"

#include <array>
#include <cmath>

#include "game/fade.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "game/link_pages.h"
#include "game/touch.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "startup/profile.h"

namespace isles {

// ---------------------------------------------------------------- tables

namespace {

// With 200 units left in a channel, a merge of 0.01 moves it 2 units in a frame, and 0.05 moves it
// 10.
constexpr TexturePackLook kDefaultLook{make_colour(133, 1, 252), 0.01, 0, "spr_extras"};
constexpr TexturePackLook kPack11Look{make_colour(0, 255, 255), 0.05, 1, "spr_extras_1"};
constexpr TexturePackLook kPack12Look{make_colour(0, 0, 255), 0.05, 2, "spr_extras_2"};

// Loading-room backgrounds of packs 1..12.
constexpr std::array<Colour, 12> kLoadingColours = {
    make_colour(50, 5, 250), make_colour(5, 5, 180),     make_colour(190, 160, 0),   make_colour(0, 190, 190),
    make_colour(0, 130, 0),  make_colour(100, 100, 100), make_colour(140, 0, 140),   make_colour(255, 0, 0),
    make_colour(96, 0, 255), make_colour(255, 128, 0),   make_colour(128, 255, 255), kBlack};

constexpr std::array<Resolution, 4> kResolutions = {Resolution{1920, 1080, "1080"}, Resolution{1280, 720, "720"},
                                                    Resolution{800, 450, "480"}, Resolution{444, 250, "250"}};

// The index is the detail value itself, and `next` runs 0, 1, 2 and back to 0. Reordering the rows
// means renumbering `next`.
constexpr std::array<DetailPreset, 3> kDetailPresets = {DetailPreset{"Low", 1, 1, 1}, DetailPreset{"Basic", 0, 1, 2},
                                                        DetailPreset{"High", 0, 0, 0}};

constexpr std::array<std::string_view, 40> kLevelSongs = {
    "s_Flower_Bazooka", "s_The_Ice_Pack",  "s_Frozen_Heart", "s_My_Universe", "s_Black_Ice",       "s_Sphere",
    "s_Holy_War",       "s_Bass_Knight",   "s_Goodbye",      "s_Show_Down",   "s_Velocity",        "s_Tak_Pae_Ki",
    "s_Essence",        "s_Epilogue",      "s_House_Hill",   "s_Omniworld",   "s_Florescence",     "s_Bouncing",
    "s_Stardrive",      "s_Quasar",        "s_Promise",      "s_Silence",     "s_Halloween_Party", "s_BackStabber",
    "s_Paradice_On_E",  "s_Valkyrie",      "s_Virus_Attack", "s_Maledition",  "s_Danque",          "s_Pirates",
    "s_Rotten_Core",    "s_Hexennachy",    "s_Nine_Circles", "s_Reanimate",   "s_Dark_Dragon",     "s_Rivals",
    "s_Phantom",        "s_Grim_Grinning", "s_Dimension",    "s_Carnivores"};

void stop_sound(World& w, std::string_view name) {
  int s = w.sounds().find(name);
  if (s >= 0) w.audio().stop(s);
}

}  // namespace

const TexturePackLook& texture_pack_look(int texturepack) {
  if (texturepack == 11) return kPack11Look;
  if (texturepack == 12) return kPack12Look;
  return kDefaultLook;
}

// Pack 1 reads entry 0 and pack 12 entry 11. The range test comes before the cast, since a pack of
// 0 would otherwise wrap to a huge index.
Colour loading_room_colour(int texturepack) {
  if (texturepack < 1 || texturepack > 12) return kBlack;
  return kLoadingColours[static_cast<std::size_t>(texturepack - 1)];
}

std::optional<Resolution> resolution_of(int resolucion) {
  if (resolucion < 0 || resolucion > 3) return std::nullopt;
  return kResolutions[static_cast<std::size_t>(resolucion)];
}

std::optional<DetailPreset> detail_preset(int detail) {
  if (detail < 0 || detail > 2) return std::nullopt;
  return kDetailPresets[static_cast<std::size_t>(detail)];
}

std::span<const std::string_view> level_song_names() { return kLevelSongs; }

// ---------------------------------------------------------------- rules

Colour ease_colour(Colour a, Colour b, double f) {
  auto channel = [f](int from, int to) {
    int distance = to - from;
    // Besides saving work, this keeps the clamp below valid: with no distance its upper bound
    // would be 0, under its lower bound of 1.
    if (distance == 0) return from;
    int step = static_cast<int>(std::ceil(std::fabs(distance) * f));
    // The upper bound stops a fraction above 1 from overshooting. From 5 to 1 at 0.01 the raw step
    // is 0.04, rounded up to 1, which gives 4.
    step = std::clamp(step, 1, std::abs(distance));
    return from + (distance > 0 ? step : -step);
  };
  return make_colour(channel(colour_red(a), colour_red(b)), channel(colour_green(a), colour_green(b)),
                     channel(colour_blue(a), colour_blue(b)));
}

void start_menu_music(World& w) {
  if (globals(w).profile.audioreal != 0) return;
  int menu = w.sounds().find("s_Menu");
  // The playing test matters because the menu rule comes here every frame; without it the song
  // would be started over and over.
  if (menu >= 0 && !w.audio().is_playing(menu)) w.audio().play(menu, true, 0);
}

void apply_menu_music_rule(World& w) {
  const Globals& g = globals(w);
  // A nonzero `audioreal` means sound off. This test precedes the `audiomenu` one, so sound off
  // silences a fading level start too.
  if (g.profile.audioreal != 0) {
    w.audio().stop_all();
    return;
  }
  if (g.session.audiomenu != 1) return;  // a level or challenge start is fading out
  stop_sound(w, "s_Practica");
  stop_sound(w, "Sweet_Dreams");
  for (std::string_view song : kLevelSongs) stop_sound(w, song);
  start_menu_music(w);
}

void apply_resolution(World& w) {
  std::optional<Resolution> r = resolution_of(globals(w).profile.resolucion);
  if (!r) return;
  System& s = w.system();
  // Only a change is passed on, so a window is not asked to resize every frame.
  if (s.surface_width() != r->width || s.surface_height() != r->height) s.set_surface_size(r->width, r->height);
}

// ---------------------------------------------------------------- the settings object

void ObjChangeTexture::on_create() {
  ObjBotonControl::on_create();
  world().system().ad_load();
  // One frame instead of the usual 120, so a loaded pack below 11 is replaced by a random one
  // almost at once.
  alarm[kRepick] = 1;
}

void ObjChangeTexture::on_begin_step() {
  World& w = world();
  const TexturePackLook& look = texture_pack_look(globals(w).profile.texturepack);
  // From (5, 5, 200) toward the default tint (133, 1, 252) at 0.01, the first frame gives (7, 4,
  // 201). The second background copies the result, so the two cannot drift apart.
  w.backgrounds[0].blend = ease_colour(w.backgrounds[0].blend, look.menu_tint, look.merge);
  w.backgrounds[1].blend = w.backgrounds[0].blend;
  apply_menu_music_rule(w);
  apply_resolution(w);
}

void ObjChangeTexture::on_alarm(int index) {
  if (index != kRepick) {
    // kPackStep, armed by release(), takes this way to the base class.
    ObjBotonControl::on_alarm(index);
    return;
  }
  Globals& g = globals(world());
  if (g.profile.texturepack >= 11) return;  // the chain stops until the button leaves pack 11
  // This changes the pack in memory without saving; act() is where the key is written.
  g.profile.texturepack = static_cast<int>(world().random().whole_range(1, kRandomPacks));
  alarm[kRepick] = kRepickFrames;
}

void ObjChangeTexture::release() {
  World& w = world();
  if (overlay_clear(w)) bounce_release();
  // The shake comes whatever the fade, as does the step itself.
  w.each(kinds::obj_temblor, [](Instance& t) {
    // The field is set by name through the instance's own fields(), so the class behind the kind
    // need not be known here.
    const Value on{1.0};
    FieldAssigner shake("tiembla", on);
    t.fields(shake);
    t.alarm[0] = 20;
  });
  alarm[kPackStep] = 1;
}

void ObjChangeTexture::act() {
  Globals& g = globals(world());
  // Releases lead from a random pack to 12, then 11, then back to a random one. A value above 12
  // matches no branch and is saved as it stands.
  if (g.profile.texturepack < 11) {
    g.profile.texturepack = 12;
  } else if (g.profile.texturepack == 12) {
    g.profile.texturepack = 11;
  } else if (g.profile.texturepack == 11) {
    g.profile.texturepack = static_cast<int>(world().random().whole_range(1, kRandomPacks));
    alarm[kRepick] = kRepickFrames;  // back on the random packs: the re-pick chain restarts
  }
  save_profile_keys(world(), {"global.texturepack"});
}

void ObjChangeTexture::on_draw() { draw_frame(pack_frame(globals(world()).profile.texturepack)); }

}  // namespace isles
