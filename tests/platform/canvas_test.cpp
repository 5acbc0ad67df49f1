#include "platform/canvas.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_window.h"

namespace isles {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
constexpr int kW = 200;
constexpr int kH = 100;
constexpr Colour kRed = make_colour(255, 0, 0);
constexpr Colour kGreen = make_colour(0, 255, 0);
constexpr Colour kBlue = make_colour(0, 0, 255);

Image solid(int w, int h, std::uint32_t pixel) {
  Image image(w, h);
  for (auto& p : image.pixels) p = pixel;
  return image;
}

// A picture whose left half is red and right half blue, so mirroring shows.
Image red_then_blue(int w, int h) {
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.at(x, y) = x < w / 2 ? rgba(255, 0, 0) : rgba(0, 0, 255);
  return image;
}

::testing::AssertionResult pixel_is(const Image& image, int x, int y, int r, int g, int b) {
  std::uint32_t p = image.at(x, y);
  int pr = p & 255, pg = (p >> 8) & 255, pb = (p >> 16) & 255;
  if (std::abs(pr - r) <= 2 && std::abs(pg - g) <= 2 && std::abs(pb - b) <= 2) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << pr << "," << pg << "," << pb
                                       << ", expected " << r << "," << g << "," << b;
}

::testing::AssertionResult pixel_is(const Image& image, int x, int y, Colour c) {
  return pixel_is(image, x, y, colour_red(c), colour_green(c), colour_blue(c));
}

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    font_ = fonts_.add("body", kFontPath, 32, &error);
    ASSERT_EQ(font_, 0) << error;
    canvas_ = SdlCanvas::offscreen(kW, kH, fonts_, &error);
    ASSERT_NE(canvas_, nullptr) << error;
    // One room unit per pixel unless a test says otherwise.
    setup_.view_w = kW;
    setup_.view_h = kH;
    setup_.overlay_w = kW;
    setup_.overlay_h = kH;
  }

  int add_sprite(const std::string& name, std::vector<Image> frames, double xo = 0, double yo = 0) {
    Sprite s;
    s.name = name;
    s.width = frames.front().width;
    s.height = frames.front().height;
    s.xorigin = xo;
    s.yorigin = yo;
    s.frames = std::move(frames);
    int index = bank_.add(std::move(s));
    canvas_->upload(bank_);
    return index;
  }
  const Sprite& sprite(int index) { return *bank_.get(index); }

  Image picture() {
    canvas_->end_frame();
    Image image;
    EXPECT_TRUE(canvas_->read_pixels(&image));
    return image;
  }

  // The box of pixels that differ from the clear colour (black), or an empty box.
  struct Box {
    int left = kW, top = kH, right = -1, bottom = -1;
    bool empty() const { return right < left; }
  };
  static Box drawn_box(const Image& image) {
    Box box;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if ((image.at(x, y) & 0xFFFFFF) != 0) {
          box.left = std::min(box.left, x);
          box.right = std::max(box.right, x);
          box.top = std::min(box.top, y);
          box.bottom = std::max(box.bottom, y);
        }
    return box;
  }

  FontBank fonts_{open_ttf_face};
  int font_ = -1;
  SpriteBank bank_;
  std::unique_ptr<SdlCanvas> canvas_;
  FrameSetup setup_;
};

TEST_F(CanvasTest, ClearsAndFillsARectangleAndSavesAPng) {
  setup_.clear_colour = kBlue;
  canvas_->begin_frame(setup_);
  canvas_->rect(10, 10, 50, 40, kRed, 1, false);
  Image image = picture();
  EXPECT_TRUE(pixel_is(image, 30, 25, kRed));
  EXPECT_TRUE(pixel_is(image, 100, 80, kBlue));
  EXPECT_TRUE(pixel_is(image, 60, 25, kBlue));

  auto path = std::filesystem::temp_directory_path() / "isles_canvas_test.png";
  std::filesystem::remove(path);
  ASSERT_TRUE(canvas_->save_png(path.string()));
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, kW);
  EXPECT_EQ(loaded->h, kH);
  SDL_Surface* rgba_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  ASSERT_NE(rgba_surface, nullptr);
  auto* pixels = static_cast<std::uint32_t*>(rgba_surface->pixels);
  EXPECT_EQ(pixels[25 * (rgba_surface->pitch / 4) + 30] & 0xFFFFFF, rgba(255, 0, 0) & 0xFFFFFF);
  SDL_FreeSurface(rgba_surface);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(path);

  EXPECT_FALSE(canvas_->save_png("/nonexistent/dir/shot.png"));
}

TEST_F(CanvasTest, RoomSpaceFollowsTheViewRectangle) {
  int green = add_sprite("green", {solid(20, 10, rgba(0, 255, 0))});
  // The view starts at (50, 20) and is twice the surface: room units are half pixels.
  setup_.view_x = 50;
  setup_.view_y = 20;
  setup_.view_w = 2 * kW;
  setup_.view_h = 2 * kH;
  canvas_->begin_frame(setup_);
  canvas_->rect(70, 40, 110, 80, kRed, 1, false);                   // surface (10, 10) .. (30, 30)
  canvas_->sprite(sprite(green), 0, 250, 120, 2, 2, 0, kWhite, 1);  // (100, 50) .. (120, 60)
  Image image = picture();
  EXPECT_TRUE(pixel_is(image, 20, 20, kRed));
  EXPECT_TRUE(pixel_is(image, 35, 20, kBlack));
  EXPECT_TRUE(pixel_is(image, 110, 55, kGreen));
  EXPECT_TRUE(pixel_is(image, 125, 55, kBlack));
  EXPECT_TRUE(pixel_is(image, 110, 65, kBlack));
}

TEST_F(CanvasTest, NegativeHorizontalFactorMirrorsTheRoomAboutTheCentre) {
  int pair = add_sprite("pair", {red_then_blue(40, 20)});
  setup_.h_factor = -1;
  canvas_->begin_frame(setup_);
  canvas_->sprite(sprite(pair), 0, 0, 0, 1, 1, 0, kWhite, 1);  // mirrored to x 160..200
  canvas_->rect(10, 60, 30, 80, kGreen, 1, false);             // mirrored to x 170..190
  Image image = picture();
  EXPECT_TRUE(pixel_is(image, 165, 10, kBlue));  // the right half now shows on the left
  EXPECT_TRUE(pixel_is(image, 195, 10, kRed));
  EXPECT_TRUE(pixel_is(image, 20, 10, kBlack));
  EXPECT_TRUE(pixel_is(image, 180, 70, kGreen));
  EXPECT_TRUE(pixel_is(image, 20, 70, kBlack));
}

TEST_F(CanvasTest, MirroredAndTurnedViewKeepsThePictureTheRightWayRound) {
  int pair = add_sprite("pair", {red_then_blue(40, 20)});
  setup_.view_angle = 90;
  setup_.h_factor = -1;
  canvas_->begin_frame(setup_);
  // Turned up, then mirrored: room (dx, dy) from the centre lands at (-dy, -dx).
  canvas_->sprite(sprite(pair), 0, 100, 50, 1, 1, 0, kWhite, 1);
  Image image = picture();
  EXPECT_TRUE(pixel_is(image, 90, 40, kRed));
  EXPECT_TRUE(pixel_is(image, 90, 20, kBlue));
  EXPECT_TRUE(pixel_is(image, 110, 40, kBlack));
  EXPECT_TRUE(pixel_is(image, 90, 55, kBlack));
}

TEST_F(CanvasTest, ShearedViewStillTintsAndFades) {
  // Turned and squeezed at once, pictures shear: they take the triangle path.
  int white = add_sprite("white", {solid(30, 30, rgba(255, 255, 255))}, 15, 15);
  setup_.view_angle = 45;
  setup_.h_factor = 0.5;
  canvas_->begin_frame(setup_);
  canvas_->sprite(sprite(white), 0, 100, 50, 1, 1, 0, kGreen, 1);
  canvas_->sprite(sprite(white), 0, 100, 50, 0.3, 0.3, 0, kWhite, 0.5);
  Image image = picture();
  EXPECT_TRUE(pixel_is(image, 100, 40, kGreen));
  EXPECT_TRUE(pixel_is(image, 100, 50, 128, 255, 128));
  EXPECT_TRUE(pixel_is(image, 100, 80, kBlack));
}

TEST_F(CanvasTest, HalfHorizontalFactorSqueezesAboutTheCentre) {
  setup_.h_factor = 0.5;
  canvas_->begin_frame(setup_);
  canvas_->rect(0, 0, 40, 100, kRed, 1, false);        // squeezed to x 50..70
  canvas_->rect(-100, 0, -60, 100, kGreen, 1, false);  // outside the view, now shown at 0..20
  Image image = picture();
  EXPECT_TRUE(pixel_is(image, 60, 50, kRed));
  EXPECT_TRUE(pixel_is(image, 45, 50, kBlack));
  EXPECT_TRUE(pixel_is(image, 75, 50, kBlack));
  EXPECT_TRUE(pixel_is(image, 10, 50, kGreen));
}

TEST_F(CanvasTest, ViewAngleTurnsThePictureCounterClockwise) {
  int white = add_sprite("white", {solid(10, 10, rgba(255, 255, 255))}, 5, 5);
  setup_.view_angle = 90;
  canvas_->begin_frame(setup_);
  // Right of the centre in the room, so above the centre on the surface.
  canvas_->rect(120, 45, 130, 55, kRed, 1, false);
  // Left of the centre in the room, so below it; tinted through the turned path.
  canvas_->sprite(sprite(white), 0, 75, 50, 1, 1, 0, kGreen, 1);
  Image image = picture();
  EXPECT_TRUE(pixel_is(image, 100, 25, kRed));
  EXPECT_TRUE(pixel_is(image, 125, 50, kBlack));
  EXPECT_TRUE(pixel_is(image, 100, 75, kGreen));
  EXPECT_TRUE(pixel_is(image, 75, 50, kBlack));
}

TEST_F(CanvasTest, OverlaySpaceCoversTheSurfaceWhateverTheView) {
  setup_.overlay_w = 2 * kW;
  setup_.overlay_h = 2 * kH;
  setup_.view_x = 500;
  setup_.view_angle = 45;
  setup_.h_factor = -1;
  canvas_->begin_frame(setup_);
  canvas_->set_space(Space::Overlay);
  canvas_->rect(200, 100, 240, 140, kRed, 1, false);  // surface (100, 50) .. (120, 70)
  canvas_->set_space(Space::Room);
  canvas_->rect(0, 0, 40, 40, kGreen, 1, false);  // far outside the view now
  Image image = picture();
  EXPECT_TRUE(pixel_is(image, 110, 60, kRed));
  EXPECT_TRUE(pixel_is(image, 90, 60, kBlack));
  EXPECT_TRUE(pixel_is(image, 130, 60, kBlack));
  EXPECT_TRUE(pixel_is(image, 10, 10, kBlack));
}

TEST_F(CanvasTest, SpritesScaleMirrorAndTurnAboutTheirOrigin) {
  int pair = add_sprite("pair", {red_then_blue(40, 20)});
  canvas_->begin_frame(setup_);
  // A negative x scale mirrors about the origin: the picture lies left of x.
  canvas_->sprite(sprite(pair), 0, 60, 0, -1, 1, 0, kWhite, 1);
  // Turned 90 degrees counter-clockwise about the top-left origin: it points up from y.
  canvas_->sprite(sprite(pair), 0, 150, 90, 1, 1, 90, kWhite, 1);
  Image image = picture();
  EXPECT_TRUE(pixel_is(image, 25, 10, kBlue));
  EXPECT_TRUE(pixel_is(image, 55, 10, kRed));
  EXPECT_TRUE(pixel_is(image, 65, 10, kBlack));
  EXPECT_TRUE(pixel_is(image, 160, 80, kRed));  // the picture's left end stays at the origin
  EXPECT_TRUE(pixel_is(image, 160, 60, kBlue));
  EXPECT_TRUE(pixel_is(image, 145, 80, kBlack));
  EXPECT_TRUE(pixel_is(image, 175, 80, kBlack));
}

// Four columns red, green, blue, white stretched a hundredfold, far past both edges: only
// what reaches the surface is blitted, and every column still lands where it should.
TEST_F(CanvasTest, PicturesStretchedPastTheEdgesLandWhereTheyShould) {
  Image bands(4, 1);
  const std::uint32_t colours[4] = {rgba(255, 0, 0), rgba(0, 255, 0), rgba(0, 0, 255), rgba(255, 255, 255)};
  for (int x = 0; x < 4; ++x) bands.at(x, 0) = colours[x];
  int s = add_sprite("bands", {bands});
  struct Case {
    double x, xscale;
    Colour at[3];  // at surface x 0, 100 and 199, the middles of the columns that show
  } cases[] = {
      {-150, 100, {make_colour(0, 255, 0), make_colour(0, 0, 255), make_colour(255, 255, 255)}},
      {350, -100, {make_colour(255, 255, 255), make_colour(0, 0, 255), make_colour(0, 255, 0)}},
  };
  for (const Case& c : cases) {
    canvas_->begin_frame(setup_);
    canvas_->sprite(sprite(s), 0, c.x, 0, c.xscale, kH, 0, kWhite, 1);
    Image image = picture();
    const int xs[3] = {0, 100, 199};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pixel_is(image, xs[i], kH / 2, c.at[i])) << c.xscale;
  }
}

TEST_F(CanvasTest, TintAndAlphaApplyOnPlainAndTurnedSprites) {
  int white = add_sprite("white", {solid(20, 20, rgba(255, 255, 255))}, 10, 10);
  canvas_->begin_frame(setup_);
  canvas_->sprite(sprite(white), 0, 30, 50, 1, 1, 0, kRed, 1);
  canvas_->sprite(sprite(white), 0, 80, 50, 1, 1, 0, kWhite, 0.5);
  canvas_->sprite(sprite(white), 0, 130, 50, 1, 1, 30, kGreen, 1);
  canvas_->sprite(sprite(white), 0, 175, 50, 1, 1, 30, kBlue, 0.5);
  canvas_->sprite(sprite(white), 0, 175, 20, 1, 1, 0, kWhite, 0);  // fully faded
  Image image = picture();
  EXPECT_TRUE(pixel_is(image, 30, 50, kRed));
  EXPECT_TRUE(pixel_is(image, 80, 50, 128, 128, 128));
  EXPECT_TRUE(pixel_is(image, 130, 50, kGreen));
  EXPECT_TRUE(pixel_is(image, 175, 50, 0, 0, 128));
  EXPECT_TRUE(pixel_is(image, 175, 15, kBlack));
}

TEST_F(CanvasTest, FrameNumbersWrapAndUnuploadedSpritesDrawNothing) {
  int two = add_sprite("two", {solid(10, 10, rgba(255, 0, 0)), solid(10, 10, rgba(0, 255, 0))});
  Sprite stray;  // never uploaded
  stray.frames.push_back(solid(10, 10, rgba(255, 255, 255)));
  canvas_->begin_frame(setup_);
  canvas_->sprite(sprite(two), 2, 0, 0, 1, 1, 0, kWhite, 1);
  canvas_->sprite(sprite(two), -1, 20, 0, 1, 1, 0, kWhite, 1);
  canvas_->sprite(sprite(two), 7, 40, 0, 1, 1, 0, kWhite, 1);
  canvas_->sprite(stray, 0, 60, 0, 1, 1, 0, kWhite, 1);
  Image image = picture();
  EXPECT_TRUE(pixel_is(image, 5, 5, kRed));
  EXPECT_TRUE(pixel_is(image, 25, 5, kGreen));
  EXPECT_TRUE(pixel_is(image, 45, 5, kGreen));
  EXPECT_TRUE(pixel_is(image, 65, 5, kBlack));
}

TEST_F(CanvasTest, TiledSpriteCoversTheVisibleSpaceAndStretchedFillsItsRectangle) {
  int tile = add_sprite("tile", {solid(16, 16, rgba(0, 0, 255))});
  int red = add_sprite("red", {solid(4, 4, rgba(255, 0, 0))});
  setup_.view_x = 1003;  // the tiling must not depend on where the view is
  setup_.view_y = -77;
  canvas_->begin_frame(setup_);
  // 21.92-pixel tiles: edges fall between pixels, and no seam may open between tiles.
  canvas_->sprite_tiled(sprite(tile), 0, 5, 5, 1.37, 1.37, kWhite, 1);
  Image tiled = picture();
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_TRUE(pixel_is(tiled, x, y, kBlue));

  canvas_->sprite_stretched(sprite(red), 0, 1053, -57, 40, 20, kWhite, 1);  // (50, 20) .. (90, 40)
  Image image = picture();
  EXPECT_TRUE(pixel_is(image, 70, 30, kRed));
  EXPECT_TRUE(pixel_is(image, 95, 30, kBlue));
}

TEST_F(CanvasTest, TiledSpriteCoversATurnedView) {
  int tile = add_sprite("tile", {solid(30, 30, rgba(0, 0, 255))});
  setup_.view_angle = 33;
  setup_.h_factor = 0.4;
  canvas_->begin_frame(setup_);
  canvas_->sprite_tiled(sprite(tile), 0, 0, 0, 1, 1, kWhite, 1);
  Image image = picture();
  for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 99}, {199, 99}, {100, 50}})
    EXPECT_TRUE(pixel_is(image, x, y, kBlue)) << x << "," << y;
}

TEST_F(CanvasTest, ShapesCoverWhatTheyShould) {
  canvas_->begin_frame(setup_);
  canvas_->circle(30, 50, 20, kRed, 1, false);
  canvas_->line(60, 50, 120, 50, 10, kGreen, 1);
  canvas_->round_rect(130, 10, 190, 90, 20, kBlue, 1, false);
  canvas_->rect(70, 70, 110, 90, kRed, 1, true);
  Image image = picture();
  EXPECT_TRUE(pixel_is(image, 30, 50, kRed));
  EXPECT_TRUE(pixel_is(image, 30, 35, kRed));
  EXPECT_TRUE(pixel_is(image, 14, 34, kBlack));  // outside the circle, inside its box
  EXPECT_TRUE(pixel_is(image, 90, 47, kGreen));
  EXPECT_TRUE(pixel_is(image, 90, 58, kBlack));
  EXPECT_TRUE(pixel_is(image, 160, 50, kBlue));
  EXPECT_TRUE(pixel_is(image, 131, 50, kBlue));
  EXPECT_TRUE(pixel_is(image, 131, 11, kBlack));  // the corner is rounded off
  EXPECT_TRUE(pixel_is(image, 90, 70, kRed));     // the outline's top edge
  EXPECT_TRUE(pixel_is(image, 90, 80, kBlack));   // and its hollow inside
}

TEST_F(CanvasTest, TextLandsInsideItsMeasuredBoxForEachAlignment) {
  const std::string text = "Ay#Ay\\#";
  double w = fonts_.width(font_, text);
  double h = fonts_.height(font_, text);
  ASSERT_LT(w, kW / 2);
  ASSERT_LT(h, kH - 10);
  struct Case {
    HAlign halign;
    VAlign valign;
    double x, y;       // the anchor
    double left, top;  // where the measured box should start
  };
  const Case cases[] = {
      {HAlign::Left, VAlign::Top, 20, 5, 20, 5},
      {HAlign::Center, VAlign::Middle, 100, 50, 100 - w / 2, 50 - h / 2},
      {HAlign::Right, VAlign::Bottom, 190, 95, 190 - w, 95 - h},
  };
  for (const Case& c : cases) {
    canvas_->begin_frame(setup_);
    TextStyle style;
    style.font = font_;
    style.halign = c.halign;
    style.valign = c.valign;
    canvas_->text(c.x, c.y, text, style);
    Box box = drawn_box(picture());
    ASSERT_FALSE(box.empty());
    EXPECT_GE(box.left, c.left - 1);
    EXPECT_LE(box.right, c.left + w + 1);
    EXPECT_GE(box.top, c.top - 1);
    EXPECT_LE(box.bottom, c.top + h + 1);
    // Two lines: ink in both halves of the box.
    EXPECT_LT(box.top, c.top + h / 2);
    EXPECT_GT(box.bottom, c.top + h / 2);
  }
}

TEST_F(CanvasTest, TextScalesTurnsAndTints) {
  TextStyle style;
  style.font = font_;
  style.colour = kRed;
  canvas_->begin_frame(setup_);
  canvas_->text(10, 10, "II", style);
  Box plain = drawn_box(picture());
  ASSERT_FALSE(plain.empty());

  style.xscale = 2;
  canvas_->begin_frame(setup_);
  canvas_->text(10, 10, "II", style);
  Image wide_image = picture();
  Box wide = drawn_box(wide_image);
  EXPECT_NEAR(wide.right - wide.left, 2 * (plain.right - plain.left), 3);
  for (std::uint32_t p : wide_image.pixels) ASSERT_EQ(p & 0xFFFF00, 0u);  // tinted pure red

  style.xscale = 1;
  style.angle = 90;  // the line now runs up from (10, 90)
  canvas_->begin_frame(setup_);
  canvas_->text(10, 90, "Turned", style);
  Box turned = drawn_box(picture());
  ASSERT_FALSE(turned.empty());
  EXPECT_GT(turned.bottom - turned.top, turned.right - turned.left);
  EXPECT_LE(turned.bottom, 91);
  EXPECT_GE(turned.left, 9);
}

TEST_F(CanvasTest, HostileValuesDrawNothingAndNeverCrash) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  int tile = add_sprite("tile", {solid(8, 8, rgba(255, 255, 255))});
  canvas_->begin_frame(setup_);
  canvas_->rect(nan, 0, 10, 10, kRed, 1, false);
  canvas_->rect(0, 0, 1e300, 10, kRed, nan, false);
  canvas_->sprite(sprite(tile), 0, 10, 10, inf, 1, 0, kWhite, 1);
  canvas_->sprite(sprite(tile), 0, 1e12, 10, 1, 1, 45, kWhite, 1);
  canvas_->sprite_tiled(sprite(tile), 0, 0, 0, 1e-9, 1e-9, kWhite, 1);  // would be 10^20 tiles
  canvas_->circle(50, 50, inf, kRed, 1, false);
  canvas_->circle(50, 50, -3, kRed, 1, false);
  canvas_->line(0, 0, 0, 0, 5, kRed, 1);
  canvas_->round_rect(0, 0, 10, 10, nan, kRed, 1, false);
  TextStyle style;
  style.font = 42;  // no such font
  canvas_->text(10, 10, "nothing", style);
  style.font = font_;
  style.angle = nan;
  canvas_->text(10, 10, "nothing", style);
  Image image = picture();
  EXPECT_TRUE(drawn_box(image).empty());

  // A view of no size shows no room, but the overlay still draws.
  setup_.view_w = 0;
  canvas_->begin_frame(setup_);
  canvas_->rect(0, 0, kW, kH, kRed, 1, false);
  canvas_->set_space(Space::Overlay);
  canvas_->rect(0, 0, 10, 10, kGreen, 1, false);
  image = picture();
  EXPECT_TRUE(pixel_is(image, 5, 5, kGreen));
  EXPECT_TRUE(pixel_is(image, 50, 50, kBlack));
}

TEST_F(CanvasTest, UploadReplacesTexturesAndSkipsBadPictures) {
  int first = add_sprite("a", {solid(10, 10, rgba(255, 0, 0))});
  Image broken(10, 10);
  broken.pixels.resize(3);  // damaged: fewer pixels than its size says
  int bad = add_sprite("bad", {broken});
  bank_.get_mutable(first)->frames[0] = solid(10, 10, rgba(0, 255, 0));
  canvas_->upload(bank_);  // again, after a picture changed
  canvas_->begin_frame(setup_);
  canvas_->sprite(sprite(first), 0, 0, 0, 1, 1, 0, kWhite, 1);
  canvas_->sprite(sprite(bad), 0, 20, 0, 1, 1, 0, kWhite, 1);
  Image image = picture();
  EXPECT_TRUE(pixel_is(image, 5, 5, kGreen));
  EXPECT_TRUE(pixel_is(image, 25, 5, kBlack));
}

// Pixels the bank keeps in a store (the game's pictures' file): the canvas reads a frame when
// it is first drawn, once, and draws it as it draws held pixels; frames never drawn are never
// read, and a frame the store cannot give draws nothing.
TEST_F(CanvasTest, FramesInAStoreAreReadWhenFirstDrawnOnly) {
  struct Store final : PixelStore {
    std::vector<Image> frames;
    std::vector<int> reads;
    bool read(int, int frame, Image& out) override {
      reads.push_back(frame);
      if (frame >= static_cast<int>(frames.size())) return false;
      out = frames[frame];
      return true;
    }
  };
  auto store = std::make_unique<Store>();
  store->frames = {red_then_blue(20, 10), solid(20, 10, rgba(0, 255, 0))};
  Store& seen = *store;
  Sprite stored;
  stored.name = "stored";
  stored.width = 20;
  stored.height = 10;
  for (int k = 0; k < 3; ++k) {  // sizes only, as the file's index gives them
    Image frame;
    frame.width = 20;
    frame.height = 10;
    stored.frames.push_back(frame);
  }
  int in_store = bank_.add(stored);
  bank_.set_store(std::move(store));
  int held = add_sprite("held", {red_then_blue(20, 10)});
  EXPECT_TRUE(seen.reads.empty()) << "nothing is read before it is drawn";

  for (int frame = 0; frame < 2; ++frame) {
    canvas_->begin_frame(setup_);
    canvas_->sprite(sprite(in_store), 0, 10, 10, 2, 1, 30, kWhite, 1);
    canvas_->sprite(sprite(in_store), 2, 100, 10, 1, 1, 0, kWhite, 1);
    Image from_store = picture();
    canvas_->begin_frame(setup_);
    canvas_->sprite(sprite(held), 0, 10, 10, 2, 1, 30, kWhite, 1);
    EXPECT_TRUE(from_store.pixels == picture().pixels);
  }
  EXPECT_EQ(seen.reads, (std::vector<int>{0, 2})) << "frame 1 never drawn; each read once";
}

// A picture with soft edges and every alpha, so scaling and blending rounding would show.
Image gradient(int w, int h) {
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.at(x, y) = rgba(x * 255 / (w - 1), y * 255 / (h - 1), (x * y) % 256, (x * 7 + y * 13) % 256);
  return image;
}

// The gradient inside a ring, fully transparent around it and in the middle.
Image ring(int size) {
  Image image = gradient(size, size);
  double c = (size - 1) / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double r = std::hypot(x - c, y - c);
      if (r < size * 0.3 || r > size * 0.48) image.at(x, y) = 0;
    }
  return image;
}

// Scaled and turned copies, backdrop layers and blits cut to what is not transparent must
// give the very pixels SDL's own scaled, turned, blended blits give, in every frame (the
// first frames make the copies, later ones use them). Turned pictures that SDL scales first
// are tinted or faded here: the copy of such a picture keeps the channel order SDL once
// blended it in, which rounds an untinted blend differently from SDL's path today.
TEST_F(CanvasTest, KeptCopiesLayersAndCutBlitsDrawTheSamePixels) {
  int pic = add_sprite("pic", {gradient(37, 23)}, 5, 3);
  int tile = add_sprite("tile", {gradient(64, 40)});
  int hoop = add_sprite("hoop", {ring(41)}, 20, 20);
  struct Case {
    const char* what;
    bool hoop;
    double x, y, xscale, yscale, angle;
    Colour tint;
    double alpha;
    bool tiled_first;  // a backdrop of tiles before the sprite
    const char* text;
    double view_angle = 0, h_factor = 1;  // turned and squeezed: sheared pictures
    // The backdrop's tiles.
    double tile_xscale = 1.3, tile_yscale = 1.1;
    Colour tile_tint = kRed;
    double tile_alpha = 0.6;
  };
  // clang-format off
  const Case cases[] = {
      {"scaled up",                   false, 30, 20, 2.5, 1.7, 0, kWhite, 1, false, nullptr},
      {"scaled down, tinted, faded",  false, 30, 20, 0.6, 0.4, 0, kRed, 0.5, false, nullptr},
      {"cut by the surface's edge",   false, -20, 70, 3.3, 2.1, 0, kWhite, 0.8, false, nullptr},
      {"over a tinted backdrop",      false, 60, 30, 1.5, 1.5, 0, kGreen, 1, true, nullptr},
      {"unscaled over the backdrop",  false, 60, 30, 1, 1, 0, kWhite, 0.7, true, nullptr},
      {"over unscaled plain tiles",   false, 60, 30, 1.5, 1.5, 0, kWhite, 1, true, nullptr, 0, 1, 1, 1, kWhite, 1},
      {"over unscaled faded tiles",   true, 60, 30, 1, 1, 0, kWhite, 1, true, nullptr, 0, 1, 1, 1, kBlue, 0.5},
      {"over scaled plain tiles",     false, 60, 30, 1, 1, 0, kRed, 0.8, true, nullptr, 0, 1, 0.7, 0.9, kWhite, 1},
      {"scaled text",                 false, 10, 10, 0.45, 0.6, 0, kBlue, 0.9, false, "Ab#cd"},
      {"ring, unscaled",              true, 50, 40, 1, 1, 0, kWhite, 1, false, nullptr},
      {"ring, scaled, cut by the edge", true, 10, 50, 1.6, 1.3, 0, kWhite, 1, false, nullptr},
      {"ring, turned",                true, 90, 50, 1, 1, 33, kWhite, 1, false, nullptr},
      {"turned, mirrored, tinted",    false, 90, 50, -1, 1, 200, kRed, 1, false, nullptr},
      {"scaled, turned, faded",       true, 90, 50, 1.7, 0.8, 71, kWhite, 0.6, false, nullptr},
      {"mirrored, cut by the edge",   false, 5, 50, -2.2, 1.5, 0, kGreen, 0.9, false, nullptr},
      {"turned text",                 false, 60, 40, 1, 1, 25, kWhite, 1, false, "Ab#cd"},
      {"sheared, tinted, faded",      true, 90, 50, 1.4, 0.9, 30, kRed, 0.6, false, nullptr, 20, 0.6},
      {"sheared, untinted",           false, 90, 50, 2, 2, 0, kWhite, 1, false, nullptr, -35, -0.7},
      {"sheared text, cut by the edge", false, 150, 10, 1.2, 1, 10, kGreen, 0.8, false, "Ab#cd", 15, 0.5},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Image> pictures[2];
    for (bool keep : {false, true}) {
      canvas_->set_scaled_cache(keep);
      for (int frame = 0; frame < 4; ++frame) {
        FrameSetup setup = setup_;
        setup.clear_colour = make_colour(20, 40, 60);
        setup.view_angle = c.view_angle;
        setup.h_factor = c.h_factor;
        canvas_->begin_frame(setup);
        if (c.tiled_first)
          canvas_->sprite_tiled(sprite(tile), 0, frame * 3.4, 1.2, c.tile_xscale, c.tile_yscale, c.tile_tint,
                                c.tile_alpha);
        canvas_->sprite(sprite(c.hoop ? hoop : pic), 0, c.x + frame * 0.7, c.y, c.xscale, c.yscale, c.angle, c.tint,
                        c.alpha);
        if (c.text) {
          TextStyle style;
          style.xscale = c.xscale;
          style.yscale = c.yscale;
          style.angle = c.angle;
          style.colour = c.tint;
          style.alpha = c.alpha;
          canvas_->text(c.x, c.y, c.text, style);
        }
        pictures[keep].push_back(picture());
      }
    }
    if (c.h_factor == 1) {
      EXPECT_GT(canvas_->scaled_cache_size(), 0u);  // sheared pictures keep none
    }
    for (int frame = 0; frame < 4; ++frame)
      EXPECT_TRUE(pictures[0][frame].pixels == pictures[1][frame].pixels) << "frame " << frame;
  }
}

// Large tinted pictures blend from copies with the tint in them, by SDL's plain blend, which
// rounds differently from its tinted one: by a step or two of 255, never more.
TEST(CanvasTintedCopies, LargeTintedPicturesStayWithinTwoStepsOfSdlsTintedBlend) {
  FontBank fonts{open_ttf_face};
  std::string error;
  auto canvas = SdlCanvas::offscreen(400, 300, fonts, &error);
  ASSERT_NE(canvas, nullptr) << error;
  SpriteBank bank;
  Sprite big;
  big.name = "big";
  big.width = 260;
  big.height = 180;
  big.xorigin = 130;
  big.yorigin = 90;
  big.frames = {gradient(260, 180)};
  const Sprite& s = *bank.get(bank.add(std::move(big)));
  canvas->upload(bank);
  FrameSetup setup;
  setup.view_w = setup.overlay_w = 400;
  setup.view_h = setup.overlay_h = 300;
  setup.clear_colour = make_colour(20, 40, 60);
  struct Case {
    const char* what;
    double scale, angle;
  };
  const Case cases[] = {{"unscaled", 1, 0}, {"scaled", 1.3, 0}, {"turned", 1, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Image> pictures[2];
    for (bool keep : {false, true}) {
      canvas->set_scaled_cache(keep);
      for (int frame = 0; frame < 3; ++frame) {
        canvas->begin_frame(setup);
        canvas->rect(0, 0, 400, 150, make_colour(200, 90, 10), 1, false);
        canvas->sprite(s, 0, 200, 150, c.scale, c.scale, c.angle, make_colour(90, 200, 250), 0.7);
        canvas->end_frame();
        Image image;
        ASSERT_TRUE(canvas->read_pixels(&image));
        pictures[keep].push_back(std::move(image));
      }
    }
    int most = 0;
    for (int frame = 0; frame < 3; ++frame)
      for (std::size_t i = 0; i < pictures[0][frame].pixels.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8) {
          int a = (pictures[0][frame].pixels[i] >> shift) & 255, b = (pictures[1][frame].pixels[i] >> shift) & 255;
          most = std::max(most, std::abs(a - b));
        }
    EXPECT_LE(most, 2);
    EXPECT_GT(canvas->scaled_cache_size(), 0u);
  }
}

// The canvas's own blits run in bands of rows on several threads; every band must give the
// pixels one thread gives, whatever the number of bands, for pictures that cross the bands'
// edges, and with SDL's own drawing (shapes, lines) and text between them.
TEST(CanvasThreads, BandsGiveThePixelsOfOneThread) {
  constexpr int kWide = 301, kHigh = 203;  // bands of uneven heights
  SpriteBank bank;
  auto add = [&](const char* name, Image image, double xo, double yo) {
    Sprite s;
    s.name = name;
    s.width = image.width;
    s.height = image.height;
    s.xorigin = xo;
    s.yorigin = yo;
    s.frames = {std::move(image)};
    return bank.add(std::move(s));
  };
  const int pic = add("pic", gradient(37, 23), 5, 3);
  const int tile = add("tile", gradient(64, 40), 0, 0);
  const int hoop = add("hoop", ring(41), 20, 20);
  const int big = add("big", gradient(190, 150), 95, 75);
  auto sp = [&](int index) -> const Sprite& { return *bank.get(index); };
  struct Case {
    const char* what;
    double view_angle, h_factor;
    std::function<void(Canvas&, int frame)> draw;
  };
  const Case cases[] = {
      {"a backdrop, then scaled, tinted and faded pictures", 0, 1,
       [&](Canvas& c, int f) {
         c.sprite_tiled(sp(tile), 0, f * 3.4, 1.2, 1.3, 1.1, kRed, 0.6);
         c.sprite(sp(pic), 0, 20 + f, 7, 4.3, 3.1, 0, kGreen, 0.7);
         c.sprite(sp(pic), 0, 100, 12 + f, 1, 1, 0, kWhite, 1);
         c.sprite(sp(big), 0, 150, 100, 1, 1, 0, make_colour(90, 200, 250), 0.7);
         c.sprite_stretched(sp(big), 0, -10, -5 - f, kWide + 20, kHigh + 11, kWhite, 0.4);
       }},
      {"turned, mirrored and flipped pictures", 0, 1,
       [&](Canvas& c, int f) {
         c.sprite_tiled(sp(tile), 0, 0, 0, 1, 1, kWhite, 1);
         c.sprite(sp(hoop), 0, 90, 50, 1, 1, 33 + f * 7, kWhite, 1);
         c.sprite(sp(pic), 0, 150, 120, -2, 1.5, 200, kRed, 1);
         c.sprite(sp(hoop), 0, 200, 90, 1.7, -0.8, 71, kWhite, 0.6);
         c.sprite(sp(big), 0, 150, 100, 1.2, 1.2, 15 + f, kBlue, 0.8);
         c.sprite(sp(pic), 0, 40, 150, -3, -3, 0, kWhite, 0.9);
       }},
      {"a sheared view", 20, 0.6,
       [&](Canvas& c, int f) {
         c.sprite(sp(big), 0, 150, 100, 1, 1, f * 5, kWhite, 1);
         c.sprite(sp(hoop), 0, 90, 50, 1.4, 0.9, 30, kRed, 0.6);
         c.sprite(sp(pic), 0, 200, 120, 2, 2, 0, kWhite, 1);
       }},
      {"a mirrored view with shapes, lines and text between pictures", 0, -1,
       [&](Canvas& c, int f) {
         c.sprite_tiled(sp(tile), 0, f * 2.5, 0, 1, 1, kGreen, 0.8);
         c.sprite(sp(big), 0, 150, 100, 1.3, 1.3, 0, kWhite, 0.9);
         c.rect(30, 30, 160, 140, kBlue, 0.5, false);
         c.sprite(sp(pic), 0, 60, 40, 3, 3, 0, kWhite, 1);
         c.line(0, 10, 300, 190, 0.5, kRed, 1);
         c.line(10, 190, 290, 20, 6, kGreen, 0.7);
         c.circle(200, 100, 40, kWhite, 0.5, true);
         TextStyle style;
         style.xscale = 1.5;
         style.yscale = 1.5;
         style.colour = kRed;
         c.text(20, 60 + f, "Ab#cd", style);
         c.sprite(sp(big), 0, 100, 90, 1, 1, 0, kRed, 0.5);
       }},
  };
  FontBank fonts{open_ttf_face};
  std::string error;
  ASSERT_EQ(fonts.add("body", kFontPath, 32, &error), 0) << error;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Image> pictures[4];
    for (int threads = 1; threads <= 4; ++threads) {
      // A fresh canvas each time: the copies it keeps follow the frames it has drawn.
      auto canvas = SdlCanvas::offscreen(kWide, kHigh, fonts, &error);
      ASSERT_NE(canvas, nullptr) << error;
      canvas->set_draw_threads(threads);
      canvas->upload(bank);
      for (int frame = 0; frame < 3; ++frame) {
        FrameSetup setup;
        setup.view_w = setup.overlay_w = kWide;
        setup.view_h = setup.overlay_h = kHigh;
        setup.clear_colour = make_colour(20, 40, 60);
        setup.view_angle = c.view_angle;
        setup.h_factor = c.h_factor;
        canvas->begin_frame(setup);
        c.draw(*canvas, frame);
        canvas->end_frame();
        Image image;
        ASSERT_TRUE(canvas->read_pixels(&image));
        pictures[threads - 1].push_back(std::move(image));
      }
    }
    long drawn = 0;  // the pictures show
    for (std::uint32_t p : pictures[0][0].pixels) drawn += (p & 0xffffff) != 0x3c2814;
    EXPECT_GT(drawn, kWide * kHigh / 4);
    for (int threads = 2; threads <= 4; ++threads)
      for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(pictures[threads - 1][frame].pixels == pictures[0][frame].pixels)
            << threads << " threads, frame " << frame;
  }
}

TEST_F(CanvasTest, FullyTransparentFramesDrawNothing) {
  int clear = add_sprite("clear", {solid(8, 8, 0x00FFFFFFu)});
  canvas_->begin_frame(setup_);
  canvas_->sprite(sprite(clear), 0, 10, 10, 3, 3, 0, kWhite, 1);
  canvas_->sprite_tiled(sprite(clear), 0, 0, 0, 1, 1, kWhite, 1);
  EXPECT_TRUE(drawn_box(picture()).empty());
}

TEST(CanvasTextCache, KeepsTheMostRecentLinesWithinItsBound) {
  FontBank fonts{open_ttf_face};
  std::string error;
  ASSERT_EQ(fonts.add("f", kFontPath, 20, &error), 0) << error;
  auto canvas = SdlCanvas::offscreen(64, 64, fonts, &error);
  ASSERT_NE(canvas, nullptr) << error;
  TextCache cache(3);
  void* font = fonts.native(0);
  const TextCache::Line* first = cache.get(canvas->renderer(), font, "one");
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->width, 0);
  SDL_Texture* first_texture = first->texture;
  cache.get(canvas->renderer(), font, "two");
  cache.get(canvas->renderer(), font, "three");
  EXPECT_EQ(cache.get(canvas->renderer(), font, "one")->texture, first_texture);  // a hit
  cache.get(canvas->renderer(), font, "four");                                    // evicts "two", the least recent
  EXPECT_EQ(cache.lines(), 3u);
  EXPECT_EQ(cache.get(canvas->renderer(), font, "one")->texture, first_texture);
  EXPECT_EQ(cache.get(canvas->renderer(), font, ""), nullptr);
  EXPECT_EQ(cache.get(canvas->renderer(), nullptr, "x"), nullptr);

  TextCache tiny(100, 10);  // ten pixels: one line at a time, whatever its size
  tiny.get(canvas->renderer(), font, "a");
  tiny.get(canvas->renderer(), font, "b");
  EXPECT_EQ(tiny.lines(), 1u);
}

TEST(CanvasNull, DrawsNothingAndSavesNothing) {
  auto canvas = make_null_canvas();
  EXPECT_FALSE(canvas->draws());
  SpriteBank bank;
  canvas->upload(bank);
  canvas->begin_frame(FrameSetup{});
  canvas->rect(0, 0, 10, 10, kRed, 1, false);
  canvas->text(0, 0, "x", TextStyle{});
  canvas->end_frame();
  auto path = std::filesystem::temp_directory_path() / "isles_null_canvas.png";
  std::filesystem::remove(path);
  EXPECT_FALSE(canvas->save_png(path.string()));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(CanvasOffscreen, RefusesImpossibleSizes) {
  FontBank fonts{open_ttf_face};
  std::string error;
  EXPECT_EQ(SdlCanvas::offscreen(0, 100, fonts, &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(make_offscreen_canvas(-1, -1, fonts), nullptr);
  auto ok = make_offscreen_canvas(8, 8, fonts);
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->draws());
}

// The window on SDL's dummy video driver: no display needed, the software renderer draws.
TEST(CanvasWindow, OpensDrawsPumpsAndResizesWithoutADisplay) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  FontBank fonts{open_ttf_face};
  std::string error;
  ASSERT_EQ(fonts.add("f", kFontPath, 20, &error), 0) << error;
  auto window = SdlWindow::open("Canvas test", 320, 180, fonts, &error);
  ASSERT_NE(window, nullptr) << error;

  System& system = window->system();
  EXPECT_EQ(system.surface_width(), 320);
  EXPECT_EQ(system.surface_height(), 180);
  system.set_surface_size(400, 200);
  EXPECT_EQ(system.surface_width(), 400);
  system.set_surface_size(-5, 0);  // a damaged setting: clamped, never zero
  EXPECT_GE(system.surface_width(), 1);
  system.set_surface_size(400, 200);

  SpriteBank bank;
  Sprite arrow;
  arrow.name = "arrow";
  arrow.width = arrow.height = 8;
  arrow.xorigin = 50;  // outside the picture: the hot spot is kept inside
  arrow.frames.push_back(solid(8, 8, rgba(255, 255, 255)));
  int sprite = bank.add(arrow);
  window->canvas().upload(bank);  // also hands the pictures to the cursor
  for (CursorKind kind : {CursorKind::Sprite, CursorKind::Hidden, CursorKind::Default}) {
    system.set_cursor(kind, sprite);
    EXPECT_EQ(system.cursor(), kind);
  }
  system.set_cursor(CursorKind::Sprite, 999);  // no such picture: the default arrow shows
  EXPECT_EQ(system.cursor_sprite(), 999);

  // The view maps to the whole 400 x 200 surface, which the 320 x 180 window shows scaled by
  // 0.8 between bars of 10 pixels above and below.
  auto& canvas = static_cast<SdlCanvas&>(window->canvas());
  FrameSetup setup;
  setup.view_w = 200;
  setup.view_h = 100;
  canvas.begin_frame(setup);
  canvas.rect(100, 50, 200, 100, kRed, 1, false);                  // the bottom-right quarter
  canvas.sprite(*bank.get(sprite), 0, 50, 0, 1, 1, 0, kGreen, 1);  // origin at x 50
  Image image;
  ASSERT_TRUE(canvas.read_pixels(&image));
  EXPECT_EQ(image.width, 320) << "the window keeps its size";
  EXPECT_TRUE(pixel_is(image, 240, 130, kRed));
  EXPECT_TRUE(pixel_is(image, 80, 50, kBlack));
  EXPECT_TRUE(pixel_is(image, 5, 15, kGreen));  // 8 room units are 16 surface pixels, 12.8 shown
  canvas.end_frame();

  InputState input;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window->pump(input);
  EXPECT_EQ(input.keys_pressed, std::vector<int>{kKeyEscape});
  EXPECT_TRUE(input.quit_requested);

  system.set_fullscreen(true);
  system.set_surface_size(640, 360);  // remembered for when the window comes back
  system.set_fullscreen(false);
  EXPECT_FALSE(system.fullscreen());
  EXPECT_EQ(system.surface_width(), 640);
}

TEST(CanvasWebAddress, OnlyHttpAndHttpsPass) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/page", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"example.org", false},
      {"", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nx", false},
  };
  for (auto [url, ok] : cases) EXPECT_EQ(SdlSystem::is_web_address(url), ok) << url;
}

}  // namespace
}  // namespace isles
