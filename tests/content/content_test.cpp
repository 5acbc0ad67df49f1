// The content set: every named picture and sound exists as the game uses it, the bodies'
// masks keep the rules the physics relies on, sounds render lazily to the right length, and
// the face loads (or fails cleanly).
#include "content/content.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "content/masks.h"
#include "content/synth.h"
#include "platform/sdl/sdl_backend.h"

namespace isles {
namespace {

// One bank for the whole suite: making it is the expensive part.
const SpriteBank& bank() {
  // A function-local static is built on the first call and kept, so later calls hand back the same
  // bank. Tests get it by const reference; one that needs to change a sprite must copy it first,
  // as the contact sheet does.
  static SpriteBank b = [] {
    SpriteBank made;
    make_sprites(made);
    return made;
  }();
  return b;
}

// A name that is not in the bank records a non-fatal failure with that name, and the caller gets a
// shared empty sprite instead of a null, so a loop over names goes on to the next one.
const Sprite& sprite(std::string_view name) {
  int i = bank().find(name);
  EXPECT_GE(i, 0) << name;
  static Sprite empty;
  return i >= 0 ? *bank().get(i) : empty;
}

// It starts inside out, so the first point read replaces all four sides. A mask without points
// stays that way, with a negative width and height.
struct Extent {
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

// The mask's bounds relative to the sprite's origin, in picture pixels.
Extent mask_extent(const Sprite& s) {
  Extent e;
  for (const ConvexShape& shape : s.mask.shapes)
    for (const Point& p : shape.points) {
      // Subtracting the origin turns picture pixels into offsets from the body's position: a
      // corner at x 40 with the origin at 25 gives 15. Y grows downward, so bottom is the largest
      // y and top is usually negative.
      e.left = std::min(e.left, p.x - s.xorigin);
      e.right = std::max(e.right, p.x - s.xorigin);
      e.top = std::min(e.top, p.y - s.yorigin);
      e.bottom = std::max(e.bottom, p.y - s.yorigin);
    }
  return e;
}

TEST(ContentPictures, EveryNeededPictureExistsWithItsFrames) {
  for (const PictureNeed& need : picture_needs()) {
    const Sprite& s = sprite(need.name);
    // The frame count is a lower bound, so a picture may gain frames without breaking this, but
    // each of its frames must have the sprite's own width and height.
    EXPECT_GE(s.frame_count(), need.min_frames) << need.name;
    EXPECT_GT(s.width, 0) << need.name;
    for (const Image& f : s.frames) {
      EXPECT_EQ(f.width, s.width) << need.name;
      EXPECT_EQ(f.height, s.height) << need.name;
    }
    EXPECT_FALSE(s.mask.shapes.empty()) << need.name;
  }
  // Compares only how many entries the two lists hold, which catches a picture added to one of
  // them and forgotten in the other.
  EXPECT_EQ(picture_names().size(), picture_needs().size());
}

TEST(ContentPictures, EveryFrameShowsSomething) {
  for (const auto& s : bank().all())
    for (int f = 0; f < s->frame_count(); ++f) {
      const auto& px = s->frames[f].pixels;
      // Alpha sits in the top byte of a pixel, so one pixel with a nonzero top byte is enough for
      // a frame to count as drawn.
      bool inked = std::any_of(px.begin(), px.end(), [](std::uint32_t p) { return (p >> 24) != 0; });
      EXPECT_TRUE(inked) << s->name << " frame " << f;
    }
}

// The layers of one icon are interchangeable in placement only if they agree on the origin, and in
// animation only if the same frame index exists in each. The first layer is the reference for the
// other three.
TEST(ContentPictures, LayeredIconsShareSizeAndOrigin) {
  for (std::string base : {"spr_cubo", "spr_cubo_nave", "spr_nave", "spr_ball", "spr_ufo", "spr_wave", "spr_swing",
                           "spr_jetpack", "spr_voider"}) {
    const Sprite& c1 = sprite(base + "_c1");
    for (std::string layer : {"_c2", "_c3", "_c4"}) {
      const Sprite& other = sprite(base + layer);
      EXPECT_EQ(other.width, c1.width) << base << layer;
      EXPECT_EQ(other.frame_count(), c1.frame_count()) << base << layer;
      EXPECT_DOUBLE_EQ(other.xorigin, c1.xorigin) << base << layer;
      EXPECT_DOUBLE_EQ(other.yorigin, c1.yorigin) << base << layer;
    }
  }
}

TEST(ContentMasks, AirborneMasksAreCentredOnTheOrigin) {
  for (const char* name : {"mask_cubo_270", "mask_cubo_90", "spr_camara", "spr_valores"}) {
    Extent e = mask_extent(sprite(name));
    // Equal distances above and below the origin mean that flipping the body upside down leaves
    // its box in the same place.
    EXPECT_DOUBLE_EQ(e.top, -e.bottom) << name;
    EXPECT_DOUBLE_EQ(e.left, -e.right) << name;
  }
}

// With y growing downward, "no further toward the floor" is a smaller or equal bottom for the
// masks that fall down, and a larger or equal top for the pair that falls up. A grounded mask that
// reached further would overlap the floor at the moment the masks are swapped.
TEST(ContentMasks, GroundedMasksReachNoFurtherTowardTheFloor) {
  Extent air_down = mask_extent(sprite("mask_cubo_270"));
  Extent ground_down = mask_extent(sprite("mask_cubo_0"));
  Extent air_up = mask_extent(sprite("mask_cubo_90"));
  Extent ground_up = mask_extent(sprite("mask_cubo_0_b"));
  EXPECT_LE(ground_down.bottom, air_down.bottom);
  EXPECT_GE(ground_up.top, air_up.top);
  // The voider's grounded box (after each probe) against its box after a warp.
  EXPECT_LE(mask_extent(sprite("spr_valores")).bottom, air_down.bottom);
}

// The warp must carry the whole box through a floor 50 thick. The floor's top is taken as y 0 and
// its bottom as y 50, and each size has its own warp distance.
TEST(ContentMasks, VoiderClearsAFiftyPixelFloorAtEverySize) {
  struct Case {
    double size, warp;
  };
  const Case cases[] = {{0.5, 80}, {1, 110}, {1.5, 140}, {2, 180}};
  for (const char* name : {"mask_cubo_270", "spr_valores"}) {
    Extent e = mask_extent(sprite(name));
    double h = e.bottom - e.top;
    EXPECT_LT(h, 50) << name;
    for (const Case& c : cases) {
      // Standing on the floor's top, then moved down by the warp: the box's top must lie
      // below the floor's bottom.
      double top_after = -e.bottom * c.size + c.warp + e.top * c.size;
      // The sum comes down to the warp minus the scaled height. A box just under 50 high leaves at
      // least 80 - 25 = 55 at size 0.5, 110 - 50 = 60 at size 1, 140 - 75 = 65 at size 1.5 and 180
      // - 100 = 80 at size 2. A taller mask or a shorter warp eats into that margin.
      EXPECT_GE(top_after, 50) << name << " at size " << c.size;
    }
  }
}

TEST(ContentMasks, BodyMasksAreRoomSizedAroundTheOrigin) {
  for (const char* name : {"spr_cubo", "spr_nave", "spr_ball", "spr_ufo", "spr_wave", "spr_robot", "spr_spider",
                           "spr_swing", "spr_jetpack", "spr_voider", "spr_leon", "spr_moush"}) {
    Extent e = mask_extent(sprite(name));
    EXPECT_LE(e.bottom - e.top, 50) << name;
    EXPECT_LE(e.right - e.left, 50) << name;
    // Only the vertical balance is required here, with a tiny tolerance for rounding. Left and
    // right may differ as long as the width stays within 50.
    EXPECT_NEAR(e.top, -e.bottom, 1e-9) << name;
  }
}

// Being hit by something that is not drawn would feel unfair to the player, so the mask's corners
// are tested against the pixels of the first frame. Mask points and pixels share the picture's own
// coordinates, so no origin is subtracted.
TEST(ContentMasks, HazardMasksLieInsideTheirDrawnShapes) {
  const char* hazards[] = {"spr_enemigo",    "spr_enemigo_01",   "spr_enemigo_02", "spr_enemigo_03", "spr_enemigo_04",
                           "spr_enemigo_05", "spr_enemigo_06",   "spr_enemigo_07", "spr_enemigo_08", "spr_enemigo_09",
                           "spr_enemigo_10", "spr_enemigo_11_e", "spr_enemigo_12", "ene_desert_01"};
  for (const char* name : hazards) {
    const Sprite& s = sprite(name);
    const Image& img = s.frames[0];
    for (const ConvexShape& shape : s.mask.shapes) {
      // The average of the corners lies inside a convex shape, so stepping from a corner toward it
      // stays within the mask.
      Point c{0, 0};
      for (const Point& p : shape.points) c = Point{c.x + p.x, c.y + p.y};
      c = Point{c.x / shape.points.size(), c.y / shape.points.size()};
      for (const Point& p : shape.points) {
        // A point just inside each corner must be on the drawn (opaque) hazard.
        double x = p.x + (c.x - p.x) * 0.08, y = p.y + (c.y - p.y) * 0.08;
        // A corner may lie on the picture's far edge, one past the last pixel, so the indexes are
        // held to the picture: 50 in a picture 50 wide becomes 49.
        int ix = std::clamp(static_cast<int>(x), 0, img.width - 1);
        int iy = std::clamp(static_cast<int>(y), 0, img.height - 1);
        // Alpha above 100 out of 255 counts as drawn, which lets softened edge pixels pass while
        // faint glow does not.
        EXPECT_GT(img.at(ix, iy) >> 24, 100u) << name << " corner (" << p.x << ", " << p.y << ")";
      }
    }
  }
}

TEST(ContentMasks, BlocksFillTheirGridCell) {
  // The names must match the bank letter for letter, the unusual spelling of the second one
  // included.
  for (const char* name : {"S_BLOQUE_01", "S_BLQOUE_04", "S_BLOQUE_12", "spr_piso_01"}) {
    const Sprite& s = sprite(name);
    EXPECT_EQ(s.width, 50) << name;
    EXPECT_EQ(s.height, 50) << name;
    // With the x origin at 0, a block's x position is the left edge of its cell, so neighbours 50
    // apart meet without a gap or an overlap.
    EXPECT_DOUBLE_EQ(s.xorigin, 0) << name;
    Extent e = mask_extent(s);
    EXPECT_DOUBLE_EQ(e.right - e.left, 50) << name;
    EXPECT_DOUBLE_EQ(e.bottom - e.top, 50) << name;
  }
}

TEST(ContentSounds, EveryNameHasAPositiveLength) {
  SoundBank sounds;
  make_sounds(sounds);
  // Equal counts, together with finding each name below, show that the bank holds no sound outside
  // the list.
  EXPECT_EQ(sounds.size(), static_cast<int>(sound_names().size()));
  for (std::string_view name : sound_names()) {
    int i = sounds.find(name);
    // This one must stop the test, because the index is used to reach into the bank on the next
    // lines.
    ASSERT_GE(i, 0) << name;
    EXPECT_GT(sounds.get(i)->seconds, 0) << name;
    EXPECT_TRUE(static_cast<bool>(sounds.get(i)->synthesize)) << name;
  }
  for (std::string_view name : sound_names()) {
    // A level song is any name starting with "s_" apart from the five listed, so a new menu tune
    // or effect with that prefix has to be added here or it will be held to the rules for level
    // songs.
    bool level_song = name.starts_with("s_") && name != "s_Menu" && name != "s_Play" && name != "s_Muerte" &&
                      name != "s_GG" && name != "s_Practica";
    // Fitted songs are exempt from the minimum length, but not from the check that follows.
    if (level_song && !is_fitted_song(name)) {
      EXPECT_GE(sounds.get(sounds.find(name))->seconds, kMinLevelSongSeconds) << name;
    }
    if (level_song) {
      ASSERT_TRUE(level_song_info(name).has_value()) << name;
      // The length is available both from the song's info and from the bank, and the two must
      // agree.
      EXPECT_DOUBLE_EQ(level_song_info(name)->seconds, sounds.get(sounds.find(name))->seconds) << name;
    }
  }
}

TEST(ContentSounds, ShortSoundsRenderTheirLengthAndAreHeard) {
  SoundBank sounds;
  make_sounds(sounds);
  for (const char* name : {"s_Muerte", "s_GG"}) {
    const SoundDef* def = sounds.get(sounds.find(name));
    ASSERT_NE(def, nullptr);
    Pcm pcm = def->synthesize();
    // The cast drops any part of a frame before the doubling, so the count is a whole number of
    // stereo frames, two samples each. The tolerance of 4 samples below is two frames.
    auto expected = static_cast<std::size_t>(def->seconds * kAudioRate) * 2;
    EXPECT_NEAR(static_cast<double>(pcm.size()), static_cast<double>(expected), 4) << name;
    int loud = 0;
    // Samples are widened to int first, since the magnitude of -32768 does not fit in 16 bits.
    for (std::int16_t v : pcm) loud = std::max(loud, std::abs(static_cast<int>(v)));
    EXPECT_GT(loud, 3000) << name;
    // Rendering twice must give identical samples, so a sound may not draw on the clock or on
    // random state left over from an earlier render.
    EXPECT_EQ(pcm, def->synthesize()) << name << " must render the same every time";
  }
}

TEST(ContentSounds, SongsDifferAndHoldASteadyLevel) {
  SoundBank sounds;
  make_sounds(sounds);
  const SoundDef* a = sounds.get(sounds.find("s_Flower_Bazooka"));
  const SoundDef* b = sounds.get(sounds.find("s_Carnivores"));
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->seconds, b->seconds);
  Pcm pa = a->synthesize();
  ASSERT_EQ(pa.size(), static_cast<std::size_t>(a->seconds * kAudioRate) * 2);
  // No silent stretch longer than a second anywhere in the song: the beat never stops.
  std::size_t window = kAudioRate * 2;
  for (std::size_t start = 0; start + window <= pa.size(); start += window) {
    int peak = 0;
    for (std::size_t i = start; i < start + window; ++i) peak = std::max(peak, std::abs(static_cast<int>(pa[i])));
    EXPECT_GT(peak, 1000) << "quiet second at " << start / (kAudioRate * 2);
  }
}

// Songs are played while they are made, a piece at a time: the pieces must be the whole
// render's samples exactly, tails that wrap round a loop included.
TEST(ContentSounds, SongPiecesJoinIntoTheWholeSong) {
  // The piece size is in frames, not samples. The sizes are chosen to hit awkward joins: pieces
  // that do not divide the song, a last piece of a single frame, and one request that is larger
  // than the whole song.
  struct Case {
    const char* what;
    bool loops;
    double seconds;
    std::size_t piece;
  };
  const Case cases[] = {
      {"one-shot, odd pieces", false, 9, 12345},
      {"loop, odd pieces", true, 9, 12345},
      {"loop, one frame short of whole", true, 6, static_cast<std::size_t>(6 * kAudioRate) - 1},
      {"loop, pieces longer than the song", true, 4, 1 << 20},
  };
  for (const Case& c : cases) {
    synth::Style style;
    style.seed = 5;
    style.bpm = 150;
    style.energy = 1.2;  // extra hats: more noise draws to keep in step
    style.loops = c.loops;
    Pcm whole = synth::render_song(style, c.seconds);
    Pcm joined;
    // The start moves on by the requested size even when the last piece comes back shorter, which
    // ends the loop after it.
    for (std::size_t first = 0; first < synth::song_frames(c.seconds); first += c.piece) {
      Pcm part = synth::render_song_part(style, c.seconds, first, c.piece);
      ASSERT_FALSE(part.empty()) << c.what;
      joined.insert(joined.end(), part.begin(), part.end());
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing hundreds of thousands of samples.
    EXPECT_TRUE(joined == whole) << c.what;
    // Asking from the first frame past the end must give nothing, which is how a player can tell
    // that the song is over.
    EXPECT_TRUE(synth::render_song_part(style, c.seconds, synth::song_frames(c.seconds), 100).empty()) << c.what;
  }
  SoundBank sounds;
  make_sounds(sounds);
  const SoundDef* menu = sounds.get(sounds.find("s_Menu"));
  ASSERT_TRUE(menu && menu->stream);
  Pcm whole = menu->synthesize();
  // Halving the sample count gives frames, and a third of that is the starting frame. The stream
  // takes frames, so the position is doubled again to find the same place in the whole render.
  std::size_t at = whole.size() / 2 / 3;  // a piece from the middle
  Pcm part = menu->stream(at, 44100);
  ASSERT_EQ(part.size(), 44100u * 2);
  EXPECT_TRUE(std::equal(part.begin(), part.end(), whole.begin() + static_cast<std::ptrdiff_t>(at * 2)));
  EXPECT_FALSE(static_cast<bool>(sounds.get(sounds.find("s_Muerte"))->stream)) << "effects are made whole";
}

// The outcome depends on the machine, so the test first looks for the two font files and expects
// success exactly when at least one is there.
TEST(ContentFonts, LoadsTheFaceOrFailsCleanly) {
  FontBank fonts{open_ttf_face};
  std::string error;
  bool any_installed = std::filesystem::exists("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf") ||
                       std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  EXPECT_EQ(load_fonts(fonts, &error), any_installed) << error;
  if (any_installed) {
    EXPECT_GE(fonts.find("font_pusab"), 0);
  }

  FontBank none{open_ttf_face};
  std::string missing_error;
  const std::string bad[] = {"/nonexistent/face.otf", "/work/also/missing.ttf"};
  EXPECT_FALSE(load_fonts_from(none, bad, &missing_error));
  // The error has to name the path that was tried as well as the font that could not be made, and
  // the failed load must not leave an entry behind.
  EXPECT_NE(missing_error.find("/nonexistent/face.otf"), std::string::npos);
  EXPECT_NE(missing_error.find("font_pusab"), std::string::npos);
  EXPECT_LT(none.find("font_pusab"), 0);
}

// Writes the contact sheets as PNGs into $ISLES_SHEET_DIR, a page per few dozen sprites.
bool write_png(const Image& img, const std::string& path) {
  // The surface borrows the image's pixels without copying them, so the image must outlive it, and
  // freeing the surface leaves the pixels alone. The cast is there only because SDL takes a
  // non-const pointer; saving just reads them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(img.pixels.data()), img.width,
                                                            img.height, 32, img.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

TEST(ContentSheet, WritesContactSheetsWhenAsked) {
  const char* dir = std::getenv("ISLES_SHEET_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "set ISLES_SHEET_DIR to write the contact sheets";
  std::filesystem::create_directories(dir);
  constexpr int kColumns = 16, kCellsPerPage = 16 * 10;
  SpriteBank page;
  int cells = 0, number = 0;
  // Writes the page gathered so far and starts an empty one. Numbers below 10 get a leading zero
  // so that the files sort in order, and an empty page writes nothing.
  auto flush = [&] {
    if (page.size() == 0) return;
    std::string path = std::string(dir) + "/sheet_" + (number < 10 ? "0" : "") + std::to_string(number) + ".png";
    EXPECT_TRUE(write_png(contact_sheet(page, kColumns), path)) << path;
    ++number;
    page = SpriteBank();
    cells = 0;
  };
  for (const auto& s : bank().all()) {
    int n = std::min(s->frame_count(), kColumns);
    // The page is written before a sprite that would overflow it: with 150 cells taken, one of 12
    // frames starts a new page. A sprite takes at most 16 cells, so it fits on an empty page.
    if (cells + n > kCellsPerPage) flush();
    Sprite copy = *s;
    copy.frames.resize(n);  // long strips show their first row of frames
    page.add(std::move(copy));
    cells += n;
  }
  // The last page is rarely full, so nothing in the loop would have written it.
  flush();
  EXPECT_TRUE(write_png(level_preview(bank()), std::string(dir) + "/level_preview.png"));
  EXPECT_TRUE(write_png(menu_preview(bank()), std::string(dir) + "/menu_preview.png"));
}

}  // namespace
}  // namespace isles
