// The view and the pointer: the view following its instance and the backgrounds scrolling
// each frame, the projection from room to drawing surface and back, and the pointer's
// position in room, overlay or raw coordinates (docs/engine.md, "View").
#include <algorithm>

#include "platform/affine.h"
#include "platform/system.h"
#include "platform/world.h"

namespace isles {

void World::update_view() {
  for (auto& bg : backgrounds) {
    bg.x += bg.hspeed;
    bg.y += bg.vspeed;
  }
  Instance* target = view.follow_id ? find_id(view.follow_id) : nullptr;
  if (!target && view.follow_kind >= 0) target = first(view.follow_kind);
  if (!target) return;
  auto follow = [](double pos, double& start, double size, double border) {
    if (border < 0 || border * 2 >= size) {
      start = pos - size / 2;
      return;
    }
    if (pos - start < border) start = pos - border;
    if (start + size - pos < border) start = pos + border - size;
  };
  follow(target->x, view.x, view.w, view.hborder);
  follow(target->y, view.y, view.h, view.vborder);
}

Affine World::projection() const {
  double W = std::max(1, s_.system ? s_.system->surface_width() : 1);
  double H = std::max(1, s_.system ? s_.system->surface_height() : 1);
  return room_to_surface(view.x, view.y, view.w, view.h, view.angle, view.h_factor, W, H);
}

void World::window_to_room(double wx, double wy, double& rx, double& ry) const {
  Affine inverse;
  if (!projection().invert(&inverse)) {
    // A fully squeezed view (mirror passing 0) shows a line: the pointer meets its centre.
    rx = view.x + view.w / 2;
    ry = view.y + view.h / 2;
    return;
  }
  rx = inverse.x(wx, wy);
  ry = inverse.y(wx, wy);
}

void World::room_to_window(double rx, double ry, double& wx, double& wy) const {
  Affine p = projection();
  wx = p.x(rx, ry);
  wy = p.y(rx, ry);
}

Point World::pointer(int device, Coords c) const {
  if (device < 0 || device >= kTouchPoints) return {};
  const PointerDevice& d = input_.devices[device];
  switch (c) {
    case Coords::Raw: return {d.x, d.y};
    case Coords::Overlay: {
      double W = std::max(1, s_.system ? s_.system->surface_width() : 1);
      double H = std::max(1, s_.system ? s_.system->surface_height() : 1);
      return {d.x * overlay_w / W, d.y * overlay_h / H};
    }
    case Coords::Room: break;
  }
  Point room;
  window_to_room(d.x, d.y, room.x, room.y);
  return room;
}

}  // namespace isles
