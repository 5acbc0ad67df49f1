// The drawing surface of the window is the picture's resolution: the window keeps its size
// and the picture is scaled into it.
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/sdl/sdl_window.h"

namespace isles {
namespace {

TEST(WindowSurface, ASurfaceSizeScalesThePictureIntoTheWindow) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  FontBank fonts;
  std::string error;
  auto window = SdlWindow::open("test", 640, 360, fonts, &error);
  ASSERT_NE(window, nullptr) << error;
  System& sys = window->system();
  sys.set_surface_size(1920, 1080);
  EXPECT_EQ(sys.surface_width(), 1920);
  EXPECT_EQ(sys.surface_height(), 1080);

  // A rectangle at the surface's right edge lands at the window's right edge.
  Canvas& canvas = window->canvas();
  FrameSetup setup;
  setup.view_w = setup.overlay_w = 1920;
  setup.view_h = setup.overlay_h = 1080;
  canvas.begin_frame(setup);
  canvas.set_space(Space::Overlay);
  canvas.rect(1800, 0, 1920, 1080, make_colour(255, 0, 0), 1, false);
  Image image;
  ASSERT_TRUE(static_cast<SdlCanvas&>(canvas).read_pixels(&image));
  EXPECT_EQ(image.width, 640) << "the window kept its size";
  EXPECT_EQ(image.height, 360);
  EXPECT_EQ(image.at(630, 180) & 0xFFFFFF, 0x0000FFu) << "red near the right edge";
  EXPECT_EQ(image.at(300, 180) & 0xFFFFFF, 0u) << "black in the middle";
  canvas.end_frame();
}

}  // namespace
}  // namespace isles
