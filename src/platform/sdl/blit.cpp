#include "platform/sdl/blit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace isles::blit {

namespace {

// SDL's per-pixel alpha loop between pictures of the same order (its MMX one): each channel
// weighed by alpha and by 255 − alpha, each product cut by >> 8; alpha weighs 255 there, so
// opaque and clear pixels are taken and left whole.
inline std::uint32_t blend_same(std::uint32_t s, std::uint32_t d) {
  std::uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  std::uint32_t na = 255 - a, out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    std::uint32_t sc = (s >> shift) & 0xffu, dc = (d >> shift) & 0xffu;
    out |= (((sc * a) >> 8) + ((dc * na) >> 8)) << shift;
  }
  return out | ((((a * 255) >> 8) + (((d >> 24) * na) >> 8)) << 24);
}

// SDL's RGB-to-BGR per-pixel alpha loop: two channels at once in one word, which lets a
// borrow from one reach the other, exactly as there.
inline std::uint32_t blend_swapped(std::uint32_t s, std::uint32_t d) {
  std::uint32_t alpha = s >> 24;
  if (alpha == 0) return d;
  std::uint32_t s1 = s & 0xff00ffu;
  s1 = (s1 >> 16) | (s1 << 16);
  s &= 0xff00u;
  if (alpha == 255) return 0xff000000u | s | s1;
  std::uint32_t d1 = d & 0xff00ffu;
  d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ffu;
  std::uint32_t dg = d & 0xff00u;
  dg = (dg + ((s - dg) * alpha >> 8)) & 0xff00u;
  std::uint32_t dalpha = alpha + ((d >> 24) * (alpha ^ 0xffu) >> 8);
  return d1 | dg | (dalpha << 24);
}

// SDL's compiled modulate-and-blend loop: tint and fade by / 255, premultiply by / 255,
// then d = s + (255 − a) · d / 255 in every channel, alpha too. (A tint of 255 and an alpha
// of 255 change nothing in it, so one formula serves every flag SDL sets.)
inline std::uint32_t modulated_pixel(std::uint32_t s, std::uint32_t d, Mod m) {
  std::uint32_t sr = (s >> 16) & 0xffu, sg = (s >> 8) & 0xffu, sb = s & 0xffu, sa = s >> 24;
  std::uint32_t dr = (d >> 16) & 0xffu, dg = (d >> 8) & 0xffu, db = d & 0xffu, da = d >> 24;
  sr = sr * m.r / 255;
  sg = sg * m.g / 255;
  sb = sb * m.b / 255;
  sa = sa * m.a / 255;
  sr = sr * sa / 255;
  sg = sg * sa / 255;
  sb = sb * sa / 255;
  std::uint32_t na = 255 - sa;
  dr = sr + na * dr / 255;
  dg = sg + na * dg / 255;
  db = sb + na * db / 255;
  da = sa + na * da / 255;
  return (da << 24) | (dr << 16) | (dg << 8) | db;
}

template <typename Pixel>
void rows(std::uint32_t* dst, int dst_pitch, const std::uint32_t* src, int src_pitch, int w, int h, Pixel pixel) {
  for (int y = 0; y < h; ++y) {
    std::uint32_t* d = dst + static_cast<std::ptrdiff_t>(y) * dst_pitch;
    const std::uint32_t* s = src + static_cast<std::ptrdiff_t>(y) * src_pitch;
    for (int x = 0; x < w; ++x) d[x] = pixel(s[x], d[x]);
  }
}

#if defined(__SSE2__)

// x / 255 for 0 <= x <= 255 · 255 in 16-bit lanes, exactly: (x + 1 + (x >> 8)) >> 8.
inline __m128i div255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha lane (the fourth of its four 16-bit lanes) in all four.
inline __m128i spread_alpha(__m128i v) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels in 16-bit lanes, blended as blend_same does (the caller takes clear and opaque
// pixels whole).
inline __m128i same_lanes(__m128i s, __m128i d) {
  const __m128i alpha_lane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i ff = _mm_set1_epi16(255);
  __m128i a = spread_alpha(s);
  __m128i sw = _mm_or_si128(a, alpha_lane);  // alpha weighs 255 in its own lane
  __m128i dw = _mm_xor_si128(a, ff);
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, sw), 8), _mm_srli_epi16(_mm_mullo_epi16(d, dw), 8));
}

void rows_same(std::uint32_t* dst, int dst_pitch, const std::uint32_t* src, int src_pitch, int w, int h) {
  const __m128i zero = _mm_setzero_si128();
  for (int y = 0; y < h; ++y) {
    std::uint32_t* d = dst + static_cast<std::ptrdiff_t>(y) * dst_pitch;
    const std::uint32_t* s = src + static_cast<std::ptrdiff_t>(y) * src_pitch;
    int x = 0;
    for (; x + 4 <= w; x += 4) {
      __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      __m128i alpha = _mm_srli_epi32(sv, 24);
      __m128i clear = _mm_cmpeq_epi32(alpha, zero);
      if (_mm_movemask_epi8(clear) == 0xffff) continue;
      __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
      if (_mm_movemask_epi8(opaque) == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), sv);
        continue;
      }
      __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
      __m128i lo = same_lanes(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
      __m128i hi = same_lanes(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
      __m128i mixed = _mm_packus_epi16(lo, hi);
      // Opaque pixels are the source's, clear ones stay.
      mixed = _mm_or_si128(_mm_and_si128(opaque, sv), _mm_andnot_si128(opaque, mixed));
      mixed = _mm_or_si128(_mm_and_si128(clear, dv), _mm_andnot_si128(clear, mixed));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), mixed);
    }
    for (; x < w; ++x) d[x] = blend_same(s[x], d[x]);
  }
}

// Two pixels in 16-bit lanes, blended as modulated_pixel does; `mod` holds the tint and the
// alpha in each pixel's lanes.
inline __m128i modulated_lanes(__m128i s, __m128i d, __m128i mod) {
  const __m128i alpha_lane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i ff = _mm_set1_epi16(255);
  s = div255(_mm_mullo_epi16(s, mod));
  __m128i a = spread_alpha(s);
  s = div255(_mm_mullo_epi16(s, _mm_or_si128(a, alpha_lane)));  // premultiplied; alpha kept
  return _mm_add_epi16(s, div255(_mm_mullo_epi16(_mm_xor_si128(a, ff), d)));
}

void rows_modulated(std::uint32_t* dst, int dst_pitch, const std::uint32_t* src, int src_pitch, int w, int h,
                    bool swapped, Mod m) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i mod = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* d = dst + static_cast<std::ptrdiff_t>(y) * dst_pitch;
    const std::uint32_t* s = src + static_cast<std::ptrdiff_t>(y) * src_pitch;
    int x = 0;
    for (; x + 4 <= w; x += 4) {
      __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      // A clear pixel leaves the surface as it was (0 + 255 · d / 255 = d).
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(sv, 24), zero)) == 0xffff) continue;
      if (swapped) {
        const __m128i rb = _mm_set1_epi32(0x00ff00ff);
        __m128i ga = _mm_andnot_si128(rb, sv);
        __m128i both = _mm_and_si128(sv, rb);
        sv = _mm_or_si128(ga, _mm_or_si128(_mm_srli_epi32(both, 16), _mm_and_si128(_mm_slli_epi32(both, 16), rb)));
      }
      __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
      __m128i lo = modulated_lanes(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero), mod);
      __m128i hi = modulated_lanes(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero), mod);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
    }
    for (; x < w; ++x) d[x] = modulated_pixel(swapped ? swap_order(s[x]) : s[x], d[x], m);
  }
}

#endif

}  // namespace

void blend_reference(std::uint32_t* dst, int dst_pitch, const std::uint32_t* src, int src_pitch, int w, int h,
                     bool swapped, Mod mod) {
  if (!mod.none()) {
    rows(dst, dst_pitch, src, src_pitch, w, h,
         [&](std::uint32_t s, std::uint32_t d) { return modulated_pixel(swapped ? swap_order(s) : s, d, mod); });
  } else if (swapped) {
    rows(dst, dst_pitch, src, src_pitch, w, h, blend_swapped);
  } else {
    rows(dst, dst_pitch, src, src_pitch, w, h, blend_same);
  }
}

void blend_modulated(std::uint32_t* dst, int dst_pitch, const std::uint32_t* src, int src_pitch, int w, int h,
                     bool swapped, Mod mod) {
#if defined(__SSE2__)
  rows_modulated(dst, dst_pitch, src, src_pitch, w, h, swapped, mod);
#else
  rows(dst, dst_pitch, src, src_pitch, w, h,
       [&](std::uint32_t s, std::uint32_t d) { return modulated_pixel(swapped ? swap_order(s) : s, d, mod); });
#endif
}

void blend(std::uint32_t* dst, int dst_pitch, const std::uint32_t* src, int src_pitch, int w, int h, bool swapped,
           Mod mod) {
#if defined(__SSE2__)
  if (!mod.none()) return rows_modulated(dst, dst_pitch, src, src_pitch, w, h, swapped, mod);
  if (!swapped) return rows_same(dst, dst_pitch, src, src_pitch, w, h);
#endif
  blend_reference(dst, dst_pitch, src, src_pitch, w, h, swapped, mod);
}

void modulate(std::uint32_t* dst, int dst_pitch, const std::uint32_t* src, int src_pitch, int w, int h, bool swapped,
              Mod mod) {
  // Bytes from the lowest: blue, green, red, alpha (red and blue trade places when swapped).
  const std::uint32_t m[4] = {swapped ? mod.r : mod.b, mod.g, swapped ? mod.b : mod.r, mod.a};
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i lanes = _mm_set_epi16(static_cast<short>(m[3]), static_cast<short>(m[2]), static_cast<short>(m[1]),
                                      static_cast<short>(m[0]), static_cast<short>(m[3]), static_cast<short>(m[2]),
                                      static_cast<short>(m[1]), static_cast<short>(m[0]));
#endif
  for (int y = 0; y < h; ++y) {
    std::uint32_t* d = dst + static_cast<std::ptrdiff_t>(y) * dst_pitch;
    const std::uint32_t* s = src + static_cast<std::ptrdiff_t>(y) * src_pitch;
    int x = 0;
#if defined(__SSE2__)
    // c · m ≤ 255 · 255, where div255 is exact.
    for (; x + 4 <= w; x += 4) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), lanes));
      __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), lanes));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < w; ++x) {
      std::uint32_t p = s[x], out = 0;
      for (int c = 0; c < 4; ++c) out |= (((p >> (8 * c)) & 0xffu) * m[c] / 255) << (8 * c);
      d[x] = out;
    }
  }
}

void copy(std::uint32_t* dst, int dst_pitch, const std::uint32_t* src, int src_pitch, int w, int h) {
  for (int y = 0; y < h; ++y)
    std::memcpy(dst + static_cast<std::ptrdiff_t>(y) * dst_pitch, src + static_cast<std::ptrdiff_t>(y) * src_pitch,
                static_cast<std::size_t>(w) * 4);
}

namespace {

// SDL's edge function: the cross product of b − a and (cx, cy) − a.
std::int64_t cross(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx,
                   std::int64_t cy) {
  return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// SDL's top-left rule for the edge from a to b.
bool top_left(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, bool clockwise) {
  if (clockwise) return (ay == by && ax < bx) || by < ay;
  return (ay == by && bx < ax) || ay < by;
}

// Rounded down, whatever the signs (area > 0).
void floor_divide(std::int64_t n, std::int64_t area, std::int64_t& q, std::int64_t& r) {
  q = n / area;
  r = n % area;
  if (r < 0) {
    r += area;
    --q;
  }
}

}  // namespace

bool triangle_setup(const int dst_x[3], const int dst_y[3], const int src_x[3], const int src_y[3], int surface_w,
                    int surface_h, Triangle* out) {
  *out = Triangle{};
  // Within these bounds every product SDL forms in 32 bits fits in them.
  constexpr int kReach = 1 << 12;
  std::int64_t x[3], y[3];  // SDL's fixed point: one bit below the pixel
  for (int i = 0; i < 3; ++i) {
    if (std::abs(dst_x[i]) >= kReach || std::abs(dst_y[i]) >= kReach || src_x[i] < 0 || src_y[i] < 0 ||
        src_x[i] >= kReach * 4 || src_y[i] >= kReach * 4)
      return false;
    x[i] = std::int64_t(dst_x[i]) * 2;
    y[i] = std::int64_t(dst_y[i]) * 2;
  }
  std::int64_t area = cross(x[0], y[0], x[1], y[1], x[2], y[2]);
  if (area == 0) return true;  // flat: SDL draws nothing
  out->turn = area > 0 ? 1 : -1;
  // The box of the corners, shifted back to pixels (its width and height too).
  std::int64_t min_x = std::min({x[0], x[1], x[2]}), max_x = std::max({x[0], x[1], x[2]});
  std::int64_t min_y = std::min({y[0], y[1], y[2]}), max_y = std::max({y[0], y[1], y[2]});
  std::int64_t bx = min_x >> 1, by = min_y >> 1, bw = (max_x - min_x) >> 1, bh = (max_y - min_y) >> 1;
  if (bw <= 0 || bh <= 0) return true;
  std::int64_t x0 = std::max<std::int64_t>(bx, 0), x1 = std::min<std::int64_t>(bx + bw, surface_w);
  std::int64_t y0 = std::max<std::int64_t>(by, 0), y1 = std::min<std::int64_t>(by + bh, surface_h);
  if (x1 <= x0 || y1 <= y0) return true;
  // Texel corners at the far edge come one texel in: the division reaches them included.
  std::int64_t sx[3] = {src_x[0], src_x[1], src_x[2]}, sy[3] = {src_y[0], src_y[1], src_y[2]};
  std::int64_t far_x = std::max({sx[0], sx[1], sx[2]}), far_y = std::max({sy[0], sy[1], sy[2]});
  bool wide = far_x > std::min({sx[0], sx[1], sx[2]}), high = far_y > std::min({sy[0], sy[1], sy[2]});
  if (!wide || !high) return false;  // SDL would read past the picture's last row or column
  for (int i = 0; i < 3; ++i) {
    if (wide && sx[i] == far_x) --sx[i];
    if (high && sy[i] == far_y) --sy[i];
  }
  bool clockwise = area > 0;
  std::int64_t sign = clockwise ? 1 : -1;
  area *= sign;
  if (std::max(sx[2], sy[2]) * area >= (std::int64_t(1) << 31)) return false;
  const int a[3] = {1, 2, 0}, b[3] = {2, 0, 1};   // edge i runs from corner a[i] to b[i]
  std::int64_t px = x0 * 2 + 1, py = y0 * 2 + 1;  // the first pixel's centre
  Triangle& t = *out;
  t.turn = static_cast<int>(sign);
  for (int i = 0; i < 3; ++i) {
    t.dx[i] = sign * (y[a[i]] - y[b[i]]) * 2;
    t.dy[i] = sign * (x[b[i]] - x[a[i]]) * 2;
    t.row[i] = sign * cross(x[a[i]], y[a[i]], x[b[i]], y[b[i]], px, py);
    t.bias[i] = top_left(x[a[i]], y[a[i]], x[b[i]], y[b[i]], clockwise) ? 0 : -1;
    t.sx[i] = sx[i];
    t.sy[i] = sy[i];
  }
  t.area = area;
  t.x = static_cast<int>(x0);
  t.y = static_cast<int>(y0);
  t.w = static_cast<int>(x1 - x0);
  t.h = static_cast<int>(y1 - y0);
  return true;
}

void triangle_rows(const Triangle& t, int first, int last, std::uint32_t* dst, int dst_pitch,
                   const std::uint32_t* texels, int texel_pitch, bool swapped, Mod mod) {
  const int y0 = std::max(first, t.y), y1 = std::min(last, t.y + t.h);
  if (y0 >= y1 || t.w <= 0 || t.area <= 0) return;
  // Texel coordinates, (w0 · (s0 − s2) + w1 · (s1 − s2) + s2 · area) / area as SDL has them,
  // step by step along a row: never negative inside, so its division rounds down.
  const std::int64_t ux0 = t.sx[0] - t.sx[2], ux1 = t.sx[1] - t.sx[2];
  const std::int64_t uy0 = t.sy[0] - t.sy[2], uy1 = t.sy[1] - t.sy[2];
  std::int64_t qx_step, rx_step, qy_step, ry_step;
  floor_divide(t.dx[0] * ux0 + t.dx[1] * ux1, t.area, qx_step, rx_step);
  floor_divide(t.dx[0] * uy0 + t.dx[1] * uy1, t.area, qy_step, ry_step);
  constexpr int kChunk = 256;
  std::uint32_t run[kChunk];
  for (int yy = y0; yy < y1; ++yy) {
    const std::int64_t j = yy - t.y;
    std::int64_t lo = 0, hi = t.w;  // the pixels where every edge function passes
    for (int i = 0; i < 3 && lo < hi; ++i) {
      std::int64_t v = t.row[i] + j * t.dy[i] + t.bias[i], step = t.dx[i];
      if (step == 0) {
        if (v < 0) hi = lo;
      } else if (step > 0) {
        if (v < 0) lo = std::max(lo, (-v + step - 1) / step);
      } else if (v < 0) {
        hi = lo;
      } else {
        hi = std::min(hi, v / -step + 1);
      }
    }
    if (lo >= hi) continue;
    const std::int64_t w0 = t.row[0] + j * t.dy[0] + lo * t.dx[0], w1 = t.row[1] + j * t.dy[1] + lo * t.dx[1];
    std::int64_t qx, rx, qy, ry;
    floor_divide(w0 * ux0 + w1 * ux1 + t.sx[2] * t.area, t.area, qx, rx);
    floor_divide(w0 * uy0 + w1 * uy1 + t.sy[2] * t.area, t.area, qy, ry);
    std::uint32_t* to = dst + static_cast<std::ptrdiff_t>(yy) * dst_pitch + t.x;
    for (std::int64_t x = lo; x < hi;) {
      const int n = static_cast<int>(std::min<std::int64_t>(kChunk, hi - x));
      for (int k = 0; k < n; ++k) {
        run[k] = texels[static_cast<std::ptrdiff_t>(qy) * texel_pitch + qx];
        qx += qx_step;
        rx += rx_step;
        if (rx >= t.area) {
          rx -= t.area;
          ++qx;
        }
        qy += qy_step;
        ry += ry_step;
        if (ry >= t.area) {
          ry -= t.area;
          ++qy;
        }
      }
      blend_modulated(to + x, dst_pitch, run, kChunk, n, 1, swapped, mod);
      x += n;
    }
  }
}

namespace {

// SDL's start, step and padding of one axis of its linear stretch.
void stretch_axis(int src_n, int dst_n, int& start, int& step, int& left, int& right) {
  step = static_cast<int>((static_cast<std::uint32_t>(src_n) << 16) / static_cast<std::uint32_t>(dst_n));
  // Half a step, rounded as SDL rounds it, less half a pixel.
  std::int64_t half = (std::int64_t(step) * 0x8000 + 0x8000) >> 16;
  start = static_cast<int>(half) - 0x8000;
  left = right = 0;
  int sum = start;
  for (int i = 0; i < dst_n; ++i) {
    if (sum < 0)
      ++left;
    else if (static_cast<int>(static_cast<std::uint32_t>(sum) >> 16) > src_n - 2)
      ++right;
    sum += step;
  }
}

}  // namespace

bool stretch_setup(int src_w, int src_h, int dst_w, int dst_h, Stretch* out) {
  // SDL refuses sizes past 65,535; past 16,384 its 16.16 sums could overflow.
  if (src_w <= 0 || src_h <= 0 || dst_w <= 0 || dst_h <= 0 || src_w > 16384 || src_h > 16384 || dst_w > 65535 ||
      dst_h > 65535)
    return false;
  Stretch& s = *out;
  s.src_w = src_w;
  s.src_h = src_h;
  s.dst_w = dst_w;
  s.dst_h = dst_h;
  stretch_axis(src_w, dst_w, s.start_w, s.step_w, s.left_w, s.right_w);
  stretch_axis(src_h, dst_h, s.start_h, s.step_h, s.left_h, s.right_h);
  return true;
}

void stretch_row(const Stretch& s, const std::uint32_t* src, int src_pitch, int y, int x0, int x1,
                 std::uint32_t* out) {
  // The two source rows and their weights (of 128), as SDL picks them.
  int row = 0, fh0 = 0;
  bool padded = y < s.left_h || y > s.dst_h - 1 - s.right_h;
  if (padded) {
    row = y < s.left_h ? 0 : s.src_h - 1;
  } else {
    const int sum = s.start_h + y * s.step_h;
    row = static_cast<int>(static_cast<std::uint32_t>(sum) >> 16);
    fh0 = (sum >> 9) & 127;
  }
  const int fh1 = 128 - fh0;
  const std::uint32_t* r0 = src + static_cast<std::ptrdiff_t>(row) * src_pitch;
  const std::uint32_t* r1 = padded ? r0 : r0 + src_pitch;
  const int middle_end = s.dst_w - s.right_w;
#if defined(__SSE2__)
  // Enlarging, fewer source columns than pixels are read: each column is blended down once,
  // then every pixel takes its two columns from there (the same sums as below).
  auto column = [&](int x) {
    return x < s.left_w ? 0 : x >= middle_end ? s.src_w - 1 : int(std::uint32_t(s.start_w + x * s.step_w) >> 16);
  };
  constexpr int kColumns = 256;
  const int c0 = x0 < x1 ? column(x0) : 0, c1 = x0 < x1 ? std::min(s.src_w - 1, column(x1 - 1) + 1) : 0;
  if (x0 < x1 && c1 - c0 + 1 <= std::min(kColumns, x1 - x0)) {
    alignas(16) std::uint64_t down[kColumns];
    const __m128i zero = _mm_setzero_si128();
    const __m128i w1 = _mm_set1_epi16(static_cast<short>(fh1)), w0 = _mm_set1_epi16(static_cast<short>(fh0));
    for (int c = c0; c <= c1; ++c) {
      __m128i v = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(r0[c])), zero), w1),
                                _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(r1[c])), zero), w0));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(down + (c - c0)), v);
    }
    // One pixel from its two blended-down columns and the second's weight: across in 32
    // bits, cut by 14 at the end.
    auto across = [&](int i0, int i1, int fw) {
      const __m128i pairs = _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(down + (i0 - c0))),
                                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(down + (i1 - c0))));
      return _mm_srli_epi32(_mm_madd_epi16(pairs, _mm_set1_epi32((fw << 16) | (128 - fw))), 14);
    };
    auto word = [](__m128i sum) {
      sum = _mm_packs_epi32(sum, sum);
      return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
    };
    int x = x0;
    // The padding at either end takes its edge column whole: one pixel, repeated.
    const int left_end = std::min(x1, s.left_w);
    if (x < left_end) {
      const std::uint32_t p = word(across(0, 0, 0));
      for (; x < left_end; ++x) out[x - x0] = p;
    }
    // The middle two pixels at a time, as SDL's SSE2 loop goes, packed and stored together.
    const int run_end = std::min(x1, middle_end);
    int sum = s.start_w + x * s.step_w;
    for (; x + 1 < run_end; x += 2) {
      const int ia = static_cast<int>(static_cast<std::uint32_t>(sum) >> 16), fa = (sum >> 9) & 127;
      sum += s.step_w;
      const int ib = static_cast<int>(static_cast<std::uint32_t>(sum) >> 16), fb = (sum >> 9) & 127;
      sum += s.step_w;
      const __m128i two = _mm_packs_epi32(across(ia, ia + 1, fa), across(ib, ib + 1, fb));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + (x - x0)), _mm_packus_epi16(two, two));
    }
    if (x < run_end) {
      const int ia = static_cast<int>(static_cast<std::uint32_t>(sum) >> 16);
      out[x++ - x0] = word(across(ia, ia + 1, (sum >> 9) & 127));
    }
    if (x < x1) {
      const std::uint32_t p = word(across(s.src_w - 1, s.src_w - 1, 128));
      for (; x < x1; ++x) out[x - x0] = p;
    }
    return;
  }
#endif
  for (int x = x0; x < x1; ++x) {
    int i0, i1, fw;  // two source columns and the second's weight
    if (x < s.left_w) {
      i0 = i1 = 0;
      fw = 0;
    } else if (x >= middle_end) {
      i0 = i1 = s.src_w - 1;
      fw = 128;
    } else {
      const int sum = s.start_w + x * s.step_w;
      i0 = static_cast<int>(static_cast<std::uint32_t>(sum) >> 16);
      i1 = i0 + 1;
      fw = (sum >> 9) & 127;
    }
    // Each channel down the column in 16 bits, then across in 32, cut by 14 bits at the end
    // (SDL's SSE2 loop keeps the column's fraction).
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i top =
        _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(r0[i0])), _mm_cvtsi32_si128(int(r0[i1]))), zero);
    const __m128i bottom =
        _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(r1[i0])), _mm_cvtsi32_si128(int(r1[i1]))), zero);
    // Down: both columns' four channels at once.
    __m128i down = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(fh1))),
                                 _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(fh0))));
    // Across: each channel's two columns side by side, weighed and summed.
    __m128i pairs = _mm_unpacklo_epi16(down, _mm_srli_si128(down, 8));
    __m128i weights = _mm_set_epi16(short(fw), short(128 - fw), short(fw), short(128 - fw), short(fw),
                                    short(128 - fw), short(fw), short(128 - fw));
    __m128i sum = _mm_srli_epi32(_mm_madd_epi16(pairs, weights), 14);
    sum = _mm_packs_epi32(sum, sum);
    out[x - x0] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
    const std::uint32_t a0 = r0[i0], b0 = r1[i0], a1 = r0[i1], b1 = r1[i1];
    std::uint32_t p = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const int v0 = int((a0 >> shift) & 255) * fh1 + int((b0 >> shift) & 255) * fh0;
      const int v1 = int((a1 >> shift) & 255) * fh1 + int((b1 >> shift) & 255) * fh0;
      p |= static_cast<std::uint32_t>((v0 * (128 - fw) + v1 * fw) >> 14) << shift;
    }
    out[x - x0] = p;
#endif
  }
}

TurnBox turn(const std::uint32_t* src, int w, int h, int pitch, double angle, bool flip_x, bool flip_y,
             std::vector<std::uint32_t>& out) {
  // The box: the picture's corner pixels' centres turned about its centre (a float point,
  // as SDL keeps it), floored and ceiled.
  const double cx = static_cast<float>(w / 2.0f), cy = static_cast<float>(h / 2.0f);
  double radians = angle * (M_PI / 180.0);
  double sine = std::sin(radians), cosine = std::cos(radians);
  double xs[4], ys[4];
  const double corners[4][2] = {{0.5, 0.5}, {w - 0.5, 0.5}, {0.5, h - 0.5}, {w - 0.5, h - 0.5}};
  for (int i = 0; i < 4; ++i) {
    double sx = corners[i][0] - cx, sy = corners[i][1] - cy;
    xs[i] = cosine * sx - sine * sy + cx;
    ys[i] = sine * sx + cosine * sy + cy;
  }
  TurnBox box;
  box.x = static_cast<int>(std::floor(std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]))));
  int max_x = static_cast<int>(std::ceil(std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]))));
  box.y = static_cast<int>(std::floor(std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]))));
  int max_y = static_cast<int>(std::ceil(std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]))));
  box.w = max_x - box.x;
  box.h = max_y - box.y;
  double sangle = -sine, cangle = cosine;  // the turn is clockwise
  int quarter = static_cast<int>(angle / 90);
  bool right = quarter == angle / 90;
  if (right) {
    quarter %= 4;
    if (quarter < 0) quarter += 4;
    if (quarter & 1) {
      box.w = h;
      box.h = w;
    } else {
      box.w = w;
      box.h = h;
    }
  }
  out.assign(static_cast<std::size_t>(std::max(box.w, 0)) * std::max(box.h, 0), 0u);
  if (box.w <= 0 || box.h <= 0) return box;
  std::uint32_t* dp = out.data();

  if (right) {
    // Whole quarter turns: every pixel moved, none sampled.
    int step = flip_x ? -1 : 1, row = flip_y ? -pitch : pitch;
    std::ptrdiff_t incx = 0, incy = 0;
    int signx = 1, signy = 1;
    switch (quarter) {
      case 0:
        incx = step;
        incy = row - static_cast<std::ptrdiff_t>(w) * incx;
        break;
      case 1:
        incx = -row;
        incy = step - incx * h;
        signy = -1;
        break;
      case 2:
        incx = -step;
        incy = -static_cast<std::ptrdiff_t>(w) * incx - row;
        signx = signy = -1;
        break;
      default:
        incx = row;
        incy = -incx * h - step;
        signx = -1;
        break;
    }
    if (flip_x) signx = -signx;
    if (flip_y) signy = -signy;
    const std::uint32_t* sp = src;
    if (signx < 0) sp += w - 1;
    if (signy < 0) sp += static_cast<std::ptrdiff_t>(h - 1) * pitch;
    for (int y = 0; y < box.h; ++y, sp += incy)
      for (int x = 0; x < box.w; ++x, sp += incx) *dp++ = *sp;
    return box;
  }

  // SDL's rotozoomer, unfiltered: 16.16 fixed-point steps from each row's start.
  int isin = static_cast<int>(sangle * 65536.0), icos = static_cast<int>(cangle * 65536.0);
  int fx = static_cast<int>(cx * 65536.0), fy = static_cast<int>(cy * 65536.0);
  const int half = 1 << 15;
  for (int y = 0; y < box.h; ++y) {
    double src_x = box.x + 0 + 0.5 - cx;
    double src_y = box.y + y + 0.5 - cy;
    int sdx = static_cast<int>((icos * src_x - isin * src_y) + fx - half);
    int sdy = static_cast<int>((isin * src_x + icos * src_y) + fy - half);
    for (int x = 0; x < box.w; ++x, sdx += icos, sdy += isin, ++dp) {
      int dx = sdx >> 16, dy = sdy >> 16;
      if (static_cast<unsigned>(dx) < static_cast<unsigned>(w) &&
          static_cast<unsigned>(dy) < static_cast<unsigned>(h)) {
        if (flip_x) dx = w - 1 - dx;
        if (flip_y) dy = h - 1 - dy;
        *dp = src[static_cast<std::ptrdiff_t>(dy) * pitch + dx];
      }
    }
  }
  return box;
}

}  // namespace isles::blit
