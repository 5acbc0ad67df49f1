#pragma once
// What the placed interactables, pickups and decorations share when they set themselves up:
// the name of the picture that tells their kind, the graphics settings they obey, and the
// halo they put behind themselves.
#include <string_view>

#include "platform/instance.h"

namespace isles {

// The picture the instance shows, by name; the kind's default picture name when the picture
// is not loaded (a game without content still tells its looks apart). Empty when none.
std::string_view picture_name(const Instance& inst);

// The graphics settings, as the objects read them.
bool detail_low(World& w);        // `detail` 0: no halos
bool detail_high(World& w);       // `detail` 2: everything exists
bool particles_on(World& w);      // `particulas` 0
bool low_detail_on(World& w);     // `lowdetail` 1
int particle_interval(World& w);  // `intpart`, at least 1 frame

// A halo (deco_normal_00) at (x, y) with these scales and tint. Returns its id, 0 when none
// could be made.
int make_halo(World& w, double x, double y, double xscale, double yscale, Colour tint);
// The halo behind `id`, null when it is gone.
Instance* halo_of(World& w, int id);

// Rooms assign a placed instance's scales and angle after its create event, so a halo that
// follows its maker's size is put right again once the room has placed everything.
void fit_halo(World& w, int id, double x, double y, double xscale, double yscale);

}  // namespace isles
