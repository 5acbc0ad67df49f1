// The canvas's own blits and turn against SDL itself: the same input through SDL's software
// blitter and renderer and through ours must give the same words.
#include "platform/sdl/blit.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace isles::blit {
namespace {

constexpr Uint32 kSurface = SDL_PIXELFORMAT_ARGB8888;

std::vector<std::uint32_t> random_words(std::mt19937& rng, int n) {
  std::vector<std::uint32_t> words(static_cast<std::size_t>(n));
  for (auto& w : words) {
    w = static_cast<std::uint32_t>(rng());
    // Clear and opaque pixels take their own branches in SDL's loops: plenty of both.
    switch (rng() % 4) {
      case 0: w &= 0x00ffffffu; break;
      case 1: w |= 0xff000000u; break;
      default: break;
    }
  }
  return words;
}

// SDL_BlitSurface of `src` (w × h, in `format`) onto `dst` (w × h, ARGB8888).
void sdl_blend(std::vector<std::uint32_t>& dst, std::vector<std::uint32_t>& src, int w, int h, Uint32 format, Mod mod,
               SDL_BlendMode mode) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(src.data(), w, h, 32, w * 4, format);
  SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(dst.data(), w, h, 32, w * 4, kSurface);
  ASSERT_TRUE(s && d) << SDL_GetError();
  SDL_SetSurfaceBlendMode(s, mode);
  SDL_SetSurfaceColorMod(s, mod.r, mod.g, mod.b);
  SDL_SetSurfaceAlphaMod(s, mod.a);
  ASSERT_EQ(SDL_BlitSurface(s, nullptr, d, nullptr), 0) << SDL_GetError();
  SDL_FreeSurface(s);
  SDL_FreeSurface(d);
}

std::size_t first_difference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return i;
  return a.size();
}

TEST(Blit, BlendsAsSdlDoesForEveryOrderTintAndAlpha) {
  std::mt19937 rng(7);
  const Mod mods[] = {{},           {255, 255, 255, 128}, {255, 0, 90, 255}, {17, 200, 255, 3},
                      {0, 0, 0, 0}, {254, 1, 255, 254}};
  // Widths that leave every remainder past the four-pixel steps.
  for (int w : {1, 3, 4, 37, 64}) {
    for (bool swapped : {false, true}) {
      for (const Mod& mod : mods) {
        int h = 5;
        auto src = random_words(rng, w * h);
        auto dst = random_words(rng, w * h);
        auto expected = dst, fast = dst, plain = dst;
        sdl_blend(expected, src, w, h, swapped ? Uint32(SDL_PIXELFORMAT_ABGR8888) : kSurface, mod,
                  SDL_BLENDMODE_BLEND);
        blend(fast.data(), w, src.data(), w, w, h, swapped, mod);
        blend_reference(plain.data(), w, src.data(), w, w, h, swapped, mod);
        std::size_t at = first_difference(expected, fast);
        ASSERT_EQ(at, expected.size()) << "w " << w << " swapped " << swapped << " mod " << int(mod.r) << ","
                                       << int(mod.g) << "," << int(mod.b) << "," << int(mod.a) << ": src " << std::hex
                                       << src[at] << " dst " << dst[at] << " sdl " << expected[at] << " ours "
                                       << fast[at];
        EXPECT_EQ(first_difference(expected, plain), expected.size());
      }
    }
  }
}

// Every colour against every alpha, onto several grounds: the rounding of each product.
TEST(Blit, EveryChannelAndAlphaPairRoundsAsSdl) {
  std::vector<std::uint32_t> src(256 * 256);
  for (int a = 0; a < 256; ++a)
    for (int c = 0; c < 256; ++c)
      src[a * 256 + c] =
          std::uint32_t(a) << 24 | std::uint32_t(c) << 16 | std::uint32_t(255 - c) << 8 | (c * 7 & 255);
  for (std::uint32_t ground : {0xff000000u, 0xffffffffu, 0x80402010u, 0x00000000u}) {
    for (Mod mod : {Mod{}, Mod{255, 255, 255, 200}, Mod{100, 255, 7, 255}}) {
      for (bool swapped : {false, true}) {
        std::vector<std::uint32_t> expected(src.size(), ground), ours(src.size(), ground);
        sdl_blend(expected, src, 256, 256, swapped ? Uint32(SDL_PIXELFORMAT_ABGR8888) : kSurface, mod,
                  SDL_BLENDMODE_BLEND);
        blend(ours.data(), 256, src.data(), 256, 256, 256, swapped, mod);
        std::size_t at = first_difference(expected, ours);
        ASSERT_EQ(at, expected.size()) << "ground " << std::hex << ground << " src " << src[at] << " sdl "
                                       << expected[at] << " ours " << ours[at];
      }
    }
  }
}

TEST(Blit, CopyReplacesTheBlock) {
  std::mt19937 rng(3);
  auto src = random_words(rng, 9 * 4);
  auto dst = random_words(rng, 12 * 6);
  auto expected = dst;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 9; ++x) expected[(y + 1) * 12 + x + 2] = src[y * 9 + x];
  copy(dst.data() + 12 + 2, 12, src.data(), 9, 9, 4);
  EXPECT_EQ(dst, expected);
}

// Tinted copies: SDL's unblended tinted blit between surfaces of one order, both orders.
TEST(Blit, ModulatesAsSdlsUnblendedTintedBlit) {
  std::mt19937 rng(11);
  const Mod mods[] = {{},           {255, 255, 255, 128}, {255, 0, 90, 255}, {17, 200, 255, 3},
                      {0, 0, 0, 0}, {254, 1, 255, 254}};
  const int w = 37, h = 5;
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
    for (const Mod& mod : mods) {
      SCOPED_TRACE(testing::Message() << "format " << format << " mod " << int(mod.r) << "," << int(mod.g) << ","
                                      << int(mod.b) << "," << int(mod.a));
      auto src = random_words(rng, w * h);
      std::vector<std::uint32_t> expected(src.size()), ours(src.size());
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(src.data(), w, h, 32, w * 4, format);
      SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(expected.data(), w, h, 32, w * 4, format);
      ASSERT_TRUE(s && d) << SDL_GetError();
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_SetSurfaceColorMod(s, mod.r, mod.g, mod.b);
      SDL_SetSurfaceAlphaMod(s, mod.a);
      ASSERT_EQ(SDL_BlitSurface(s, nullptr, d, nullptr), 0) << SDL_GetError();
      SDL_FreeSurface(s);
      SDL_FreeSurface(d);
      modulate(ours.data(), w, src.data(), w, w, h, format == SDL_PIXELFORMAT_ABGR8888, mod);
      std::size_t at = first_difference(ours, expected);
      ASSERT_EQ(at, ours.size()) << std::hex << "src " << src[at] << " sdl " << expected[at] << " ours " << ours[at];
    }
  }
}

// SDL's software renderer turning a picture unblended into a cleared target, as the canvas
// makes its turned copies, against our turn placed at the box it reports.
TEST(Blit, TurnsAsSdlsSoftwareRendererDoes) {
  std::mt19937 rng(11);
  const int kSide = 160;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, kSurface);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_TRUE(target && renderer) << SDL_GetError();
  const double angles[] = {0, 90, 180, 270, -90, 450, 45, -30, 12.5, 359.99, 0.01, 1e-9, 89.999, 135, 200.7, -721.3};
  int cases = 0;
  for (double angle : angles) {
    for (int flip = 0; flip < 4; ++flip) {
      int w = 1 + static_cast<int>(rng() % 50), h = 1 + static_cast<int>(rng() % 50);
      if (cases % 5 == 0) w = h;  // square pictures too
      ++cases;
      auto pixels = random_words(rng, w * h);
      SDL_Texture* texture = SDL_CreateTexture(renderer, kSurface, SDL_TEXTUREACCESS_STATIC, w, h);
      ASSERT_TRUE(texture);
      SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
      SDL_RenderClear(renderer);
      const int pad = 40;
      SDL_FRect at{float(pad), float(pad), float(w), float(h)};
      SDL_Rect whole{0, 0, w, h};
      ASSERT_EQ(
          SDL_RenderCopyExF(renderer, texture, &whole, &at, angle, nullptr, static_cast<SDL_RendererFlip>(flip)), 0);
      SDL_DestroyTexture(texture);

      std::vector<std::uint32_t> turned;
      TurnBox box = turn(pixels.data(), w, h, w, angle, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL, turned);
      std::vector<std::uint32_t> ours(kSide * kSide, 0);
      for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x) ours[(pad + box.y + y) * kSide + pad + box.x + x] = turned[y * box.w + x];
      const auto* theirs = static_cast<const std::uint32_t*>(target->pixels);
      int differing = 0;
      for (int i = 0; i < kSide * kSide; ++i) differing += theirs[i] != ours[i];
      EXPECT_EQ(differing, 0) << w << "x" << h << " turned " << angle << " flip " << flip;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// Textured triangles, tinted and faded, through SDL's renderer and through triangle_setup and
// triangle_rows run in bands of rows: the same words everywhere on the surface, for turns
// either way, corners off the surface (cut toward zero there), flat and thin ones, edges
// along rows and columns (the top-left rule), and pictures in either channel order.
TEST(Blit, RasterisesTrianglesAsSdlsRendererDoes) {
  std::mt19937 rng(5);
  const int kW = 97, kH = 83;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, kSurface);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_TRUE(target && renderer) << SDL_GetError();
  struct Case {
    float x[3], y[3], u[3], v[3];
  };
  // clang-format off
  std::vector<Case> cases = {
      {{10, 80, 30}, {5, 20, 70}, {0, 1, 0}, {0, 0, 1}},            // clockwise on screen
      {{10, 30, 80}, {5, 70, 20}, {0, 0, 1}, {0, 1, 0}},            // the other way
      {{-20.7f, 120.2f, 40}, {-9.5f, 30, 95.9f}, {0, 1, 1}, {0, 0, 1}},  // past every edge
      {{5, 90, 5}, {10, 10, 60}, {0, 1, 0}, {0, 0, 1}},              // an edge along a row and a column
      {{5, 90, 90}, {60, 10, 60}, {1, 0, 0}, {1, 0, 1}},
      {{3, 94, 50}, {40, 41.5f, 42}, {0, 1, 0.5f}, {0, 1, 1}},       // thin
      {{10, 20, 30}, {10, 20, 30}, {0, 1, 0}, {0, 0, 1}},           // flat
      {{12.9f, 13.1f, 60.5f}, {70.99f, 2.01f, 33.3f}, {1, 0, 0}, {0, 1, 0}},
  };
  // clang-format on
  for (int i = 0; i < 40; ++i) {
    Case c;
    for (int k = 0; k < 3; ++k) {
      c.x[k] = static_cast<float>(static_cast<int>(rng() % 1600) - 300) / 10;
      c.y[k] = static_cast<float>(static_cast<int>(rng() % 1400) - 300) / 10;
      c.u[k] = static_cast<float>(rng() % 2);
      c.v[k] = static_cast<float>(rng() % 2);
    }
    // Texels that span no column or no row send SDL past the picture's edge.
    c.u[i % 3] = 1 - c.u[(i + 1) % 3];
    c.v[i % 3] = 1 - c.v[(i + 2) % 3];
    cases.push_back(c);
  }
  int n = 0;
  for (const Case& c : cases) {
    for (bool swapped : {false, true}) {
      ++n;
      const int tw = 1 + static_cast<int>(rng() % 40), th = 1 + static_cast<int>(rng() % 40);
      auto texels = random_words(rng, tw * th);
      auto ground = random_words(rng, kW * kH);
      Mod mod{static_cast<std::uint8_t>(rng()), 255, static_cast<std::uint8_t>(rng()),
              static_cast<std::uint8_t>(n % 3 == 0 ? 255 : rng())};
      if (n % 4 == 0) mod = {};
      SDL_Texture* texture = SDL_CreateTexture(renderer, swapped ? SDL_PIXELFORMAT_ABGR8888 : kSurface,
                                               SDL_TEXTUREACCESS_STATIC, tw, th);
      ASSERT_TRUE(texture);
      SDL_UpdateTexture(texture, nullptr, texels.data(), tw * 4);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      std::copy(ground.begin(), ground.end(), static_cast<std::uint32_t*>(target->pixels));
      SDL_Vertex corners[3];
      for (int k = 0; k < 3; ++k) corners[k] = {{c.x[k], c.y[k]}, {mod.r, mod.g, mod.b, mod.a}, {c.u[k], c.v[k]}};
      ASSERT_EQ(SDL_RenderGeometry(renderer, texture, corners, 3, nullptr, 0), 0) << SDL_GetError();
      SDL_RenderFlush(renderer);
      SDL_DestroyTexture(texture);

      int x[3], y[3], u[3], v[3];
      for (int k = 0; k < 3; ++k) {
        x[k] = static_cast<int>(c.x[k]);
        y[k] = static_cast<int>(c.y[k]);
        u[k] = static_cast<int>(c.u[k] * tw);
        v[k] = static_cast<int>(c.v[k] * th);
      }
      Triangle t;
      ASSERT_TRUE(triangle_setup(x, y, u, v, kW, kH, &t));
      for (int band = 0; band < kH; band += 7)
        triangle_rows(t, band, band + 7, ground.data(), kW, texels.data(), tw, swapped, mod);
      const auto* theirs = static_cast<const std::uint32_t*>(target->pixels);
      int differing = 0;
      for (int i = 0; i < kW * kH; ++i) differing += theirs[i] != ground[i];
      EXPECT_EQ(differing, 0) << "case " << n;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// SDL's linear stretch against stretch_row, a row and a run of columns at a time: up and
// down, by whole and by odd factors, one texel wide or high, and to one pixel.
TEST(Blit, StretchesAsSdlsLinearStretchDoes) {
  std::mt19937 rng(3);
  struct Case {
    int sw, sh, dw, dh;
  };
  const Case cases[] = {{16, 16, 320, 320}, {7, 5, 45, 31}, {40, 30, 13, 9}, {1, 1, 9, 4},   {1, 6, 5, 17},
                        {9, 1, 30, 2},      {3, 3, 3, 3},   {25, 25, 1, 1},  {2, 2, 889, 5}, {33, 17, 34, 16}};
  for (const Case& c : cases) {
    auto pixels = random_words(rng, c.sw * c.sh);
    std::vector<std::uint32_t> theirs(static_cast<std::size_t>(c.dw) * c.dh);
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), c.sw, c.sh, 32, c.sw * 4, kSurface);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(theirs.data(), c.dw, c.dh, 32, c.dw * 4, kSurface);
    ASSERT_TRUE(from && to);
    ASSERT_EQ(SDL_SoftStretchLinear(from, nullptr, to, nullptr), 0) << SDL_GetError();
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    Stretch s;
    ASSERT_TRUE(stretch_setup(c.sw, c.sh, c.dw, c.dh, &s));
    // Odd runs start pairs of pixels on either parity and end on a lone one; whole rows
    // cross both paddings in one run.
    for (int run : {7, c.dw}) {
      std::vector<std::uint32_t> ours(theirs.size());
      for (int y = 0; y < c.dh; ++y)
        for (int x = 0; x < c.dw; x += run)
          stretch_row(s, pixels.data(), c.sw, y, x, std::min(c.dw, x + run), ours.data() + y * c.dw + x);
      EXPECT_EQ(first_difference(theirs, ours), theirs.size())
          << c.sw << "x" << c.sh << " to " << c.dw << "x" << c.dh << " in runs of " << run;
    }
  }
}

}  // namespace
}  // namespace isles::blit
