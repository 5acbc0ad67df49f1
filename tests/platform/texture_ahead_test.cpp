// Textures made ahead of their first draw: made once, drawn as the first draw would have
// made them, nothing for a frame the uploaded bank does not have; the same for lines of
// text; the window makes those it is given over its next pumps.
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_window.h"

namespace isles {
namespace {

int add_two_frames(SpriteBank& bank, const std::string& name) {
  Sprite s;
  s.name = name;
  s.width = s.height = 6;
  s.frames = {Image(6, 6), Image(6, 6)};
  for (std::size_t i = 0; i < s.frames[1].pixels.size(); ++i)
    s.frames[1].pixels[i] = rgba(40 * (i % 6), 200, 90, 180);
  return bank.add(std::move(s));
}

TEST(TextureAhead, AFrameMadeAheadIsMadeOnceAndDrawsTheSame) {
  FontBank fonts;
  std::string error;
  auto ahead = SdlCanvas::offscreen(24, 12, fonts, &error);
  auto plain = SdlCanvas::offscreen(24, 12, fonts, &error);
  ASSERT_TRUE(ahead && plain) << error;
  SpriteBank bank;
  int pic = add_two_frames(bank, "pic");
  Sprite stray = *bank.get(pic);  // never uploaded
  ahead->upload(bank);
  plain->upload(bank);
  const Sprite& s = *bank.get(pic);
  EXPECT_TRUE(ahead->make_texture_ahead(s, 1));
  EXPECT_FALSE(ahead->make_texture_ahead(s, 1)) << "made once";
  EXPECT_FALSE(ahead->make_texture_ahead(s, 2)) << "no such frame (draws wrap; this does not)";
  EXPECT_FALSE(ahead->make_texture_ahead(s, -1));
  stray.texture_id = -1;
  EXPECT_FALSE(ahead->make_texture_ahead(stray, 0));

  FrameSetup setup;
  setup.view_w = 24;
  setup.view_h = 12;
  Image drawn[2];
  SdlCanvas* canvases[2] = {ahead.get(), plain.get()};
  for (int c = 0; c < 2; ++c) {
    canvases[c]->begin_frame(setup);
    canvases[c]->sprite(s, 1, 3, 2, 2.5, 1.5, 0, make_colour(255, 128, 64), 0.7);
    canvases[c]->end_frame();
    ASSERT_TRUE(canvases[c]->read_pixels(&drawn[c]));
  }
  EXPECT_TRUE(drawn[0].pixels == drawn[1].pixels);
}

// A picture with clear rows and columns around and inside it, so its coverage has parts.
int add_banded_picture(SpriteBank& bank, int w, int h) {
  Sprite s;
  s.name = "banded";
  s.width = w;
  s.height = h;
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (y % 7 != 3 && x > 2 && x < w - 4)
        image.pixels[static_cast<std::size_t>(y) * w + x] = rgba(7 * x % 256, 11 * y % 256, 90, (x * y) % 256);
  s.frames = {image};
  return bank.add(std::move(s));
}

TEST(TextureAhead, AFrameMadeAheadInBandsDrawsAsOneMadeAtItsFirstDraw) {
  constexpr int kW = 37, kH = 23;
  const struct {
    long pixels;  // a band's size
    int calls;    // calls before the draw; -1: until made
    int to_make;  // calls that make it whole (0: the draw finishes it)
  } cases[] = {{1, -1, kH}, {kW * 5, -1, 5}, {kW * 5, 2, 0}, {kW * kH, -1, 1}, {1L << 30, -1, 1}};
  FontBank fonts;
  std::string error;
  SpriteBank bank;
  int pic = add_banded_picture(bank, kW, kH);
  const Sprite& s = *bank.get(pic);
  FrameSetup setup;
  setup.view_w = 48;
  setup.view_h = 32;
  auto draw = [&](SdlCanvas& canvas, Image* out) {
    canvas.begin_frame(setup);
    canvas.sprite(s, 0, 2, 3, 1, 1, 0, make_colour(255, 255, 255), 1);
    canvas.sprite(s, 0, 6, 1, 1.3, 0.8, 0, make_colour(255, 128, 64), 0.7);
    canvas.sprite(s, 0, 20, 12, 1, 1, 30, make_colour(255, 255, 255), 1);
    canvas.end_frame();
    ASSERT_TRUE(canvas.read_pixels(out));
  };
  // With the copies on, the canvas blits the picture's words itself; off, SDL draws its
  // texture: both must be whole.
  for (bool copies : {true, false})
    for (const auto& c : cases) {
      auto plain = SdlCanvas::offscreen(48, 32, fonts, &error);
      auto ahead = SdlCanvas::offscreen(48, 32, fonts, &error);
      ASSERT_TRUE(plain && ahead) << error;
      plain->set_scaled_cache(copies);
      ahead->set_scaled_cache(copies);
      plain->upload(bank);
      ahead->upload(bank);
      Image want;
      draw(*plain, &want);
      int calls = 0;
      bool made = false;
      while (!made && (c.calls < 0 || calls < c.calls)) {
        made = ahead->make_texture_ahead(s, 0, c.pixels);
        ++calls;
      }
      EXPECT_EQ(made ? calls : 0, c.to_make) << "bands of " << c.pixels;
      Image got;
      draw(*ahead, &got);
      EXPECT_TRUE(got.pixels == want.pixels)
          << "bands of " << c.pixels << ", " << calls << " calls, copies " << copies;
      EXPECT_TRUE(ahead->make_texture_ahead(s, 0, c.pixels)) << "nothing left to make";
      EXPECT_FALSE(ahead->make_texture_ahead(s, 0)) << "made";
    }
}

constexpr const char* kFontPath = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";

// Through the canvas's own blits of the line's words and through SDL's of its texture.
TEST(TextureAhead, ALineMadeAheadDrawsAsOneMadeAtItsFirstDraw) {
  FontBank fonts{open_ttf_face};
  std::string error;
  const int font = fonts.add("f", kFontPath, 20, &error);
  ASSERT_EQ(font, 0) << error;
  FrameSetup setup;
  setup.view_w = 96;
  setup.view_h = 48;
  TextStyle style;
  style.font = font;
  style.halign = HAlign::Center;
  style.colour = make_colour(255, 200, 40);
  style.alpha = 0.8;
  style.xscale = style.yscale = 0.7;
  for (bool copies : {true, false}) {
    Image drawn[2];
    for (int ahead = 0; ahead < 2; ++ahead) {
      auto canvas = SdlCanvas::offscreen(96, 48, fonts, &error);
      ASSERT_NE(canvas, nullptr) << error;
      canvas->set_scaled_cache(copies);
      if (ahead) {
        canvas->make_text_ahead(font, "Jet :o");
        canvas->make_text_ahead(font, "Jet :o");
        canvas->make_text_ahead(1, "no such font");
        EXPECT_EQ(canvas->text_lines(), 1u);
      }
      canvas->begin_frame(setup);
      canvas->text(48, 10, "Jet :o#Ship", style);
      canvas->end_frame();
      EXPECT_EQ(canvas->text_lines(), 2u);
      ASSERT_TRUE(canvas->read_pixels(&drawn[ahead]));
    }
    EXPECT_TRUE(drawn[0].pixels == drawn[1].pixels) << "copies " << copies;
  }
}

TEST(TextureAhead, TheWindowMakesTheFramesItIsGivenOverItsPumps) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  FontBank fonts{open_ttf_face};
  std::string error;
  ASSERT_EQ(fonts.add("f", kFontPath, 20, &error), 0) << error;
  auto window = SdlWindow::open("Ahead test", 64, 32, fonts, &error);
  ASSERT_NE(window, nullptr) << error;
  SpriteBank bank;
  int a = add_two_frames(bank, "a");
  int b = add_two_frames(bank, "b");
  int c = add_two_frames(bank, "c");
  window->canvas().upload(bank);
  window->make_ahead(bank, {{a, 0}, {a, 1}, {c, 1}, {c, 0}, {999, 0}, {b, 7}});  // what the bank lacks is passed over
  window->make_text_ahead({{0, "Hold"}, {0, "Ball"}, {3, "no such font"}});
  InputState input;
  for (int pump = 0; pump < 40; ++pump) {  // each pump makes some, once in a frame's time
    window->pump(input);
    SDL_Delay(15);
  }
  auto& canvas = static_cast<SdlCanvas&>(window->canvas());
  for (int sprite : {a, c})
    for (int k = 0; k < 2; ++k) EXPECT_FALSE(canvas.make_texture_ahead(*bank.get(sprite), k)) << sprite << " " << k;
  EXPECT_TRUE(canvas.make_texture_ahead(*bank.get(b), 0)) << "not asked for";
  EXPECT_EQ(canvas.text_lines(), 2u);
}

}  // namespace
}  // namespace isles
