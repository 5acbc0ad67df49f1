// The drawing shortcuts for draw events: pictures by number and frame, shapes and text in
// the world's drawing state (colour, alpha, font, alignment), and text measures.
#include <algorithm>
#include <cmath>

#include "platform/checked_cast.h"
#include "platform/font.h"
#include "platform/world.h"

namespace isles {

namespace {
// The picture's frame for an animation position: whole frames, wrapping both ways. The
// remainder is taken of the real (exact), so a huge position wraps like a small one; a
// non-finite one shows the first frame.
int frame_of(const Sprite& s, double frame) {
  const int n = s.frame_count();
  if (!std::isfinite(frame)) return 0;
  double f = std::fmod(std::floor(frame), n);
  if (f < 0) f += n;
  return std::clamp(saturating_int<int>(f), 0, n - 1);
}
}  // namespace

void World::draw_sprite(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                        Colour tint, double alpha) {
  if (!canvas().draws()) return;
  const Sprite* s = sprites().get(sprite);
  if (!s || s->frame_count() == 0) return;
  canvas().sprite(*s, frame_of(*s, frame), x, y, xscale, yscale, angle, tint, alpha);
}

void World::draw_sprite_stretched(int sprite, double frame, double x, double y, double w, double h, Colour tint,
                                  double alpha) {
  if (!canvas().draws()) return;
  const Sprite* s = sprites().get(sprite);
  if (!s || s->frame_count() == 0) return;
  canvas().sprite_stretched(*s, frame_of(*s, frame), x, y, w, h, tint, alpha);
}

void World::draw_rect(double x1, double y1, double x2, double y2, bool outline) {
  canvas().rect(x1, y1, x2, y2, draw.colour, draw.alpha, outline);
}

void World::draw_round_rect(double x1, double y1, double x2, double y2, double radius, bool outline) {
  canvas().round_rect(x1, y1, x2, y2, radius, draw.colour, draw.alpha, outline);
}

void World::draw_line(double x1, double y1, double x2, double y2, double width) {
  canvas().line(x1, y1, x2, y2, width, draw.colour, draw.alpha);
}

void World::draw_circle(double x, double y, double r, bool outline) {
  canvas().circle(x, y, r, draw.colour, draw.alpha, outline);
}

void World::draw_text(double x, double y, std::string_view text, double xscale, double yscale, double angle) {
  if (!canvas().draws() || draw.font < 0) return;
  TextStyle style;
  style.font = draw.font;
  style.halign = draw.halign;
  style.valign = draw.valign;
  style.colour = draw.colour;
  style.alpha = draw.alpha;
  style.xscale = xscale;
  style.yscale = yscale;
  style.angle = angle;
  canvas().text(x, y, text, style);
}

void Instance::draw_self() {
  world_->draw_sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                      image_alpha);
}

double World::text_width(std::string_view text) const {
  return s_.fonts && draw.font >= 0 ? s_.fonts->width(draw.font, text) : 0;
}

double World::text_height(std::string_view text) const {
  return s_.fonts && draw.font >= 0 ? s_.fonts->height(draw.font, text) : 0;
}

}  // namespace isles
