// Textures made ahead of their first draw: made once, drawn as the first draw would have
// made them, nothing for a frame the uploaded bank does not have; the window makes those it
// is given over its next pumps.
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

TEST(TextureAhead, TheWindowMakesTheFramesItIsGivenOverItsPumps) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  FontBank fonts;
  std::string error;
  auto window = SdlWindow::open("Ahead test", 64, 32, fonts, &error);
  ASSERT_NE(window, nullptr) << error;
  SpriteBank bank;
  int a = add_two_frames(bank, "a");
  int b = add_two_frames(bank, "b");
  int c = add_two_frames(bank, "c");
  window->canvas().upload(bank);
  window->make_ahead(bank, {{a, 0}, {a, 1}, {c, 1}, {c, 0}, {999, 0}, {b, 7}});  // what the bank lacks is passed over
  InputState input;
  for (int pump = 0; pump < 40; ++pump) {  // each pump makes some, once in a frame's time
    window->pump(input);
    SDL_Delay(15);
  }
  auto& canvas = static_cast<SdlCanvas&>(window->canvas());
  for (int sprite : {a, c})
    for (int k = 0; k < 2; ++k) EXPECT_FALSE(canvas.make_texture_ahead(*bank.get(sprite), k)) << sprite << " " << k;
  EXPECT_TRUE(canvas.make_texture_ahead(*bank.get(b), 0)) << "not asked for";
}

}  // namespace
}  // namespace isles
