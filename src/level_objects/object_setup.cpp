/*
 * Answers what objects ask while setting themselves up: a picture name, the graphics settings and
 * a halo. Settings are read from the globals at each call, so a change shows at the next one.
 * Halos are handed out as instance ids, and fit_halo looks the id up again through halo_of before
 * it writes.
 */
#include "level_objects/object_setup.h"

#include <algorithm>

#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/world.h"

namespace isles {

std::string_view picture_name(const Instance& inst) {
  const World& w = inst.world();
  if (const Sprite* s = w.sprites().get(inst.sprite_index)) return s->name;
  if (const KindInfo* k = w.kinds().get(inst.kind)) return k->sprite_name;
  return {};
}

bool detail_low(World& w) { return globals(w).profile.detail == 0; }
bool detail_high(World& w) { return globals(w).profile.detail == 2; }
bool particles_on(World& w) { return globals(w).profile.particulas == 0; }
bool low_detail_on(World& w) { return globals(w).profile.lowdetail == 1; }
int particle_interval(World& w) { return std::max(1, globals(w).session.intpart); }

int make_halo(World& w, double x, double y, double xscale, double yscale, Colour tint) {
  Instance* halo = w.create(kinds::deco_normal_00, x, y);
  if (!halo) return 0;
  halo->image_xscale = xscale;
  halo->image_yscale = yscale;
  halo->image_blend = tint;
  return halo->id;
}

Instance* halo_of(World& w, int id) {
  if (id == 0) return nullptr;
  Instance* halo = w.find_id(id);
  // The kind test keeps fit_halo from resizing an unrelated instance when the id names something
  // other than a halo.
  return halo && halo->kind == kinds::deco_normal_00 ? halo : nullptr;
}

void fit_halo(World& w, int id, double x, double y, double xscale, double yscale) {
  Instance* halo = halo_of(w, id);
  if (!halo) return;
  halo->x = x;
  halo->y = y;
  halo->image_xscale = xscale;
  halo->image_yscale = yscale;
}

}  // namespace isles
