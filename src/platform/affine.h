#pragma once
// A 2D affine map, the one tool the canvas needs to put room, overlay, sprite and text
// coordinates on the surface: x' = a·x + b·y + tx, y' = c·x + d·y + ty.
#include <cmath>

#include "platform/math.h"

namespace isles {

struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Counter-clockwise on screen (y grows downward), exact at right angles.
  static Affine rotate(double degrees) {
    double cs = dcos(degrees);
    double sn = dsin(degrees);
    return {cs, sn, -sn, cs, 0, 0};
  }

  double x(double px, double py) const { return a * px + b * py + tx; }
  double y(double px, double py) const { return c * px + d * py + ty; }

  // This map applied after `inner`.
  Affine after(const Affine& inner) const {
    return {a * inner.a + b * inner.c, a * inner.b + b * inner.d,        c * inner.a + d * inner.c,
            c * inner.b + d * inner.d, a * inner.tx + b * inner.ty + tx, c * inner.tx + d * inner.ty + ty};
  }

  double determinant() const { return a * d - b * c; }

  // No rotation or shear: rectangles stay axis-aligned rectangles.
  bool axis_aligned() const { return b == 0 && c == 0; }

  // Turns, uniform or not-uniform scales and mirrors, but no shear: the picture's axes stay
  // perpendicular, so a rectangle maps to a (possibly turned) rectangle.
  bool keeps_right_angles() const {
    double dot = a * b + c * d;
    double size = a * a + b * b + c * c + d * d;
    return std::fabs(dot) <= 1e-9 * size;
  }

  // False when the map squashes the plane to a line or a point.
  bool invert(Affine* out) const {
    double det = determinant();
    if (!std::isfinite(det) || std::fabs(det) < 1e-12) return false;
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    *out = {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
    return true;
  }
};

// The view's projection: the view rectangle onto the whole w x h surface, then turned about
// the surface centre and squeezed (or mirrored) horizontally about it. The canvas draws with
// it and the world undoes it for the pointer, so a tap lands on what is drawn.
inline Affine room_to_surface(double view_x, double view_y, double view_w, double view_h, double angle,
                              double h_factor, double w, double h) {
  Affine centre_view = Affine::translate(-(view_x + view_w / 2), -(view_y + view_h / 2));
  Affine fill = Affine::scale(w / view_w, h / view_h);
  return Affine::translate(w / 2.0, h / 2.0)
      .after(Affine::scale(h_factor, 1))
      .after(Affine::rotate(angle))
      .after(fill)
      .after(centre_view);
}

}  // namespace isles
