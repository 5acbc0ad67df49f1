#pragma once
// Blits of 32-bit pictures onto a 32-bit surface, and the nearest-neighbour turn, with the
// very arithmetic of SDL's software blitter and its turning (SDL 2.26), so that the canvas
// can do the work that dominates a software frame itself and still give SDL's pixels.
// Every pixel is one word with alpha in the top byte; the other three bytes are the
// surface's channel order or that order with the lowest and the third byte swapped
// (ARGB8888 pictures on an ARGB8888 surface, ABGR8888 ones across).
#include <cstdint>
#include <vector>

namespace isles::blit {

// A word in the other channel order: the lowest and the third byte swapped.
inline std::uint32_t swap_order(std::uint32_t p) {
  return (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
}

struct Mod {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool none() const { return (r & g & b & a) == 255; }
};

// A straight-alpha blend of a w × h block, as SDL_BlitSurface blends it: without a tint or
// fade, its per-pixel alpha loops (same order: the MMX one, across: its RGB-to-BGR one);
// with one, its compiled modulate-and-blend loop. Pitches are in pixels.
void blend(std::uint32_t* dst, int dst_pitch, const std::uint32_t* src, int src_pitch, int w, int h, bool swapped,
           Mod mod);
// SDL's modulate-and-blend loop whatever the tint (also its loop for textured triangles),
// where an untinted blend would take its per-pixel alpha loops.
void blend_modulated(std::uint32_t* dst, int dst_pitch, const std::uint32_t* src, int src_pitch, int w, int h,
                     bool swapped, Mod mod);
// The block copied without blending but tinted and faded, as SDL_BlitSurface does it between
// two surfaces of the same order with blend mode none: every channel c · m / 255. `swapped`:
// the words are in the other order (red in the lowest byte), the tint still by channel.
void modulate(std::uint32_t* dst, int dst_pitch, const std::uint32_t* src, int src_pitch, int w, int h, bool swapped,
              Mod mod);
// The same block copied without blending (SDL's blend mode none, same order).
void copy(std::uint32_t* dst, int dst_pitch, const std::uint32_t* src, int src_pitch, int w, int h);

// Where SDL's software renderer puts a w × h picture turned by `angle` degrees clockwise
// about its centre: the box relative to the destination rectangle's corner.
struct TurnBox {
  int x = 0, y = 0, w = 0, h = 0;
};
// The picture (w × h, pitch in pixels) turned and mirrored as SDL's software renderer turns
// it unfiltered (its rotozoomer, or its exact path for multiples of 90°), into a zeroed
// box.w × box.h buffer; returns the box.
TurnBox turn(const std::uint32_t* src, int w, int h, int pitch, double angle, bool flip_x, bool flip_y,
             std::vector<std::uint32_t>& out);

// A textured triangle as SDL's software renderer rasterises it when it copies texels
// unblended (SDL_SW_BlitTriangle's copying loop): corners cut to whole pixels, edge
// functions at pixel centres with its top-left rule, texel coordinates by its integer
// division; here each row's run of pixels is found by solving the edge functions instead
// of testing every pixel of the box, with the same result.
struct Triangle {
  int x = 0, y = 0, w = 0, h = 0;  // the box SDL walks, cut to the surface (empty: nothing)
  int turn = 0;                    // 1 clockwise, -1 the other way, 0 flat
  std::int64_t area = 0;
  std::int64_t row[3] = {};             // edge functions at the box's first pixel
  std::int64_t dx[3] = {}, dy[3] = {};  // their steps by a pixel right and a row down
  std::int64_t bias[3] = {};
  std::int64_t sx[3] = {}, sy[3] = {};  // texel corners, as SDL lowers the far ones
};
// Sets `out` up for the triangle with corners at (dst_x[i], dst_y[i]) (SDL's whole-pixel
// corners) and texels (src_x[i], src_y[i]) on a surface_w × surface_h surface. False where
// SDL's 32-bit arithmetic could overflow: then only SDL itself gives its pixels.
bool triangle_setup(const int dst_x[3], const int dst_y[3], const int src_x[3], const int src_y[3], int surface_w,
                    int surface_h, Triangle* out);
// The rows [first, last) of the triangle: each pixel it covers takes its texel, blended onto
// the surface by SDL's modulate-and-blend loop (as blend_modulated).
void triangle_rows(const Triangle& t, int first, int last, std::uint32_t* dst, int dst_pitch,
                   const std::uint32_t* texels, int texel_pitch, bool swapped, Mod mod);

// SDL's linear stretch (SDL_SoftStretchLinear with its SSE2 loop) of a src_w × src_h block
// to dst_w × dst_h, any block of the result at a time: each pixel of it depends on its own
// row and column alone.
struct Stretch {
  int src_w = 0, src_h = 0, dst_w = 0, dst_h = 0;
  // Per axis: the first pixel's source position and the step (16.16), and how many pixels
  // at either end take the edge texel whole.
  int start_w = 0, step_w = 0, left_w = 0, right_w = 0;
  int start_h = 0, step_h = 0, left_h = 0, right_h = 0;
};
// False for empty sizes and those SDL refuses or could overflow in.
bool stretch_setup(int src_w, int src_h, int dst_w, int dst_h, Stretch* out);
// Columns [x0, x1) of row y of the stretched block into `out` (x1 − x0 words).
void stretch_row(const Stretch& s, const std::uint32_t* src, int src_pitch, int y, int x0, int x1,
                 std::uint32_t* out);

// Plain per-pixel versions, the reference the fast loops are checked against.
void blend_reference(std::uint32_t* dst, int dst_pitch, const std::uint32_t* src, int src_pitch, int w, int h,
                     bool swapped, Mod mod);

}  // namespace isles::blit
