#include "level_play/level_pictures.h"

#include <set>
#include <string>

#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/fields.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/kinds.h"
#include "platform/room.h"

namespace isles {

namespace {

// A picture drawn by code at a fixed frame.
struct Drawn {
  const char* sprite;
  int frame;
};

// Drawn in every level: the progress bar's frame (progress_bar.cpp) and the portal glow over
// the level (its draw event).
constexpr Drawn kLevelDrawn[] = {{"SB____S_BARRA_VACIA", 0}, {"spr_resplandor", 0}};
// Made in every level: the black that fades in at its start (level_start.cpp), the camera's
// specks and beams (camera.cpp).
constexpr int kLevelMade[] = {kinds::obj_negro, kinds::particula_view_xdd, kinds::obj_laser};

// What instances of a kind, or of its children, draw besides their own picture, the kinds
// whose instances they make (interactables.cpp, portals.cpp, halo.cpp, ground.cpp), and
// whether code picks any frame of their own picture (decoration.cpp: with the beat).
struct KindExtras {
  int kind;
  Drawn drawn[2];
  int made;
  bool every_own_frame;
};
constexpr KindExtras kKindExtras[] = {
    {kinds::par_pads, {{"spr_circle", 1}, {}}, kinds::obj_particulas_pads, false},
    {kinds::par_orbes, {{"spr_circle", 0}, {}}, kinds::obj_particulas_orbes, false},
    {kinds::par_portales, {{"spr_onda", 1}, {"spr_circle", 1}}, kinds::obj_particulas_portales, false},
    {kinds::par_velocidades, {{"spr_onda", 0}, {}}, kinds::obj_particulas_velocidades, false},
    {kinds::deco_normal_00, {{}, {}}, kinds::obj_deco_retro_02, false},
    {kinds::obj_enemigo, {{}, {}}, kinds::obj_laser, false},
    {kinds::dec_desert_01, {{}, {}}, kNoKind, true},
};

// The icon's colour layers in the order they are put down (icon.cpp).
constexpr int kIconLayers[] = {4, 2, 1, 3};
constexpr int kCubeSlot = 1;
// As room_frames: a longer strip is an animation or a set that code chooses from.
constexpr int kAllFramesUpTo = 8;

class FrameList {
 public:
  FrameList(const KindRegistry& kinds, const SpriteBank& sprites) : kinds_(kinds), sprites_(sprites) {}

  // A frame number wraps around the frame count as a draw's does.
  void add(int sprite, int frame) {
    const Sprite* s = sprites_.get(sprite);
    if (!s || s->frame_count() == 0) return;
    const int n = s->frame_count();
    frame %= n;
    if (frame < 0) frame += n;
    if (seen_.insert({sprite, frame}).second) out_.emplace_back(sprite, frame);
  }
  void add(const Drawn& d) {
    if (d.sprite) add(sprites_.find(d.sprite), d.frame);
  }
  void add_kind(int kind, bool every_frame = false) {
    const KindInfo* info = kind >= 0 ? kinds_.get(kind) : nullptr;
    if (!info || !info->visible) return;
    const Sprite* s = sprites_.get(info->sprite);
    if (!s) return;
    const int n = s->frame_count();
    for (int k = 0; k < (n > kAllFramesUpTo && !every_frame ? 1 : n); ++k) add(info->sprite, k);
  }
  std::vector<std::pair<int, int>> take() { return std::move(out_); }

 private:
  const KindRegistry& kinds_;
  const SpriteBank& sprites_;
  std::set<std::pair<int, int>> seen_;
  std::vector<std::pair<int, int>> out_;
};

// The signs that draw a room-given text above their picture (decoration.cpp), in the font it
// draws with; the outline's copies are the same line, tinted.
struct SignText {
  int kind;
  const char* field;
  const char* font;
};
constexpr SignText kSignTexts[] = {{kinds::dec_frozen_05, "hola", "font_pusab"}};
// The progress bar's figure as the level starts (progress_bar.cpp); later ones are made as
// they show.
constexpr const char* kBarFont = "font_pusab";
constexpr const char* kBarAtStart = "0%";

}  // namespace

std::vector<std::pair<int, std::string>> level_text_lines(const RoomDef& room, const KindRegistry& kinds,
                                                          const FontBank& fonts) {
  std::set<std::pair<int, std::string>> seen;
  std::vector<std::pair<int, std::string>> out;
  if (const int bar = fonts.find(kBarFont); bar >= 0 && seen.insert({bar, kBarAtStart}).second)
    out.emplace_back(bar, kBarAtStart);
  for (const PlacedInstance& p : room.instances) {
    const int kind = kinds.find(p.kind_name);
    for (const SignText& sign : kSignTexts) {
      if (kind < 0 || !kinds.is_a(kind, sign.kind)) continue;
      const int font = fonts.find(sign.font);
      if (font < 0) continue;
      // The room's last assignment is the one the sign keeps.
      const Value* text = nullptr;
      for (const auto& [name, value] : p.values)
        if (name == sign.field) text = &value;
      if (!text) continue;
      for (std::string& line : FontBank::split_lines(value_as_text(*text)))
        if (!line.empty() && seen.insert({font, line}).second) out.emplace_back(font, std::move(line));
    }
  }
  return out;
}

std::vector<std::pair<int, int>> level_code_frames(const RoomDef& room, const KindRegistry& kinds,
                                                   const SpriteBank& sprites, const Globals& g) {
  FrameList list(kinds, sprites);
  for (int layer : kIconLayers)
    list.add(sprites.find("spr_cubo_c" + std::to_string(layer)), g.profile.iconcube[kCubeSlot]);
  for (const Drawn& d : kLevelDrawn) list.add(d);
  for (int kind : kLevelMade) list.add_kind(kind);
  std::set<int> placed;
  for (const PlacedInstance& p : room.instances) {
    const int kind = kinds.find(p.kind_name);
    if (kind < 0 || !placed.insert(kind).second) continue;
    for (const KindExtras& extras : kKindExtras) {
      if (!kinds.is_a(kind, extras.kind)) continue;
      for (const Drawn& d : extras.drawn) list.add(d);
      list.add_kind(extras.made);
      if (extras.every_own_frame) list.add_kind(kind, true);
    }
  }
  return list.take();
}

}  // namespace isles
