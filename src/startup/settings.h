#pragma once
// The settings: the tables that give them their meaning, and the settings object that applies
// them every frame (background tint, menu music, drawing-surface size) and doubles as the
// texture-pack button. The other settings buttons are in frontend/settings_buttons.h.
#include <optional>
#include <span>
#include <string_view>

#include "game/press_bounce.h"
#include "platform/math.h"
#include "platform/world.h"

namespace isles {

// ---- tables ----

// What a texture pack changes in the menus.
struct TexturePackLook {
  Colour menu_tint;               // the background's target colour
  double merge;                   // fraction of the remaining distance per frame
  int button_frame;               // frame of the menu buttons' pictures
  std::string_view extras_sheet;  // picture sheet of the settings buttons
};
inline constexpr int kRandomPacks = 10;  // packs 1..10 are the default look, re-picked at random
const TexturePackLook& texture_pack_look(int texturepack);
// Frame 0 for packs below 11, 1 for pack 11, 2 for pack 12.
inline int pack_frame(int texturepack) { return texture_pack_look(texturepack).button_frame; }
// The loading room's background by pack (with sound on).
Colour loading_room_colour(int texturepack);

struct Resolution {
  int width, height;
  std::string_view label;
};
// Nothing for a value outside 0..3.
std::optional<Resolution> resolution_of(int resolucion);

struct DetailPreset {
  std::string_view label;
  int particulas, lowdetail;
  int next;  // the detail a release of the detail button gives
};
std::optional<DetailPreset> detail_preset(int detail);

// The forty level songs, which the menu music rule stops.
std::span<const std::string_view> level_song_names();

// ---- rules used by several screens ----

// Moves colour a toward b by the fraction f of each channel's distance, at least one unit a
// frame, so a small fraction still arrives (truncating would stall short of the target).
Colour ease_colour(Colour a, Colour b, double f);

// With sound on and menu music wanted: stops the practice, challenge and level songs and
// keeps s_Menu looping. Sound on and `audiomenu` 0: nothing. Sound off: stops every sound.
void apply_menu_music_rule(World& w);

// Starts s_Menu looping when sound is on and it is not playing.
void start_menu_music(World& w);

// Sizes the drawing surface by `resolucion` (a value outside 0..3 changes nothing).
void apply_resolution(World& w);

// ---- the settings object (also the texture-pack button) ----

// obj_change_texture.
class ObjChangeTexture final : public Behaviour<ObjChangeTexture, ObjBotonControl> {
 public:
  static constexpr int kPackStep = 0;  // alarm: the pack step after a release
  static constexpr int kRepick = 1;    // alarm: the random re-pick
  static constexpr int kRepickFrames = 120;

  void on_create() override;
  void on_begin_step() override;
  void on_alarm(int index) override;
  void on_draw() override;

 protected:
  void release() override;
  void act() override;  // the pack step, one frame after a release
};

}  // namespace isles
