#include "platform/sdl/sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/font.h"

namespace isles {

namespace {

// Image keeps 0xAABBGGRR words; SDL's packed ABGR8888 is that same word on any byte order.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ABGR8888;
// Pictures and the offscreen surface are kept in ARGB8888 instead: SDL's software blitter
// has compiled loops for tinted and faded blits onto it (onto ABGR8888 it falls back to a
// generic loop about twice as slow), and both give the same pixels.
constexpr Uint32 kDrawFormat = SDL_PIXELFORMAT_ARGB8888;
// Beyond this many surface pixels from the origin a coordinate is a data mistake, and SDL's
// software rasteriser would overflow its fixed-point arithmetic.
constexpr double kMaxCoordinate = 1 << 20;
constexpr int kMaxTextureSide = 16384;
// A background layer never needs more tiles than this; tinier tiles are skipped whole.
constexpr long kMaxTiles = 20000;
// The kept copies together stay under this many pixels (24 MiB).
constexpr long kMaxCopyPixels = 6L << 20;
// Tinted pictures that cover at least this many surface pixels are blended from tinted copies.
constexpr long kTintedCopyArea = 1L << 15;
// Blitting one more rectangle costs about as much as blending this many pixels.
constexpr long kPixelsPerBlit = 600;

Uint8 alpha_byte(double alpha) {
  if (!(alpha > 0)) return 0;  // also NaN
  if (alpha >= 1) return 255;
  return static_cast<Uint8>(std::lround(alpha * 255));
}

SDL_Color sdl_colour(Colour c, Uint8 alpha) {
  return SDL_Color{static_cast<Uint8>(colour_red(c)), static_cast<Uint8>(colour_green(c)),
                   static_cast<Uint8>(colour_blue(c)), alpha};
}

// A copy key's tint (alpha in the top byte, then blue, green, red) as the blits' tint.
blit::Mod mod_of(Uint32 tint) {
  return {static_cast<std::uint8_t>(tint), static_cast<std::uint8_t>(tint >> 8),
          static_cast<std::uint8_t>(tint >> 16), static_cast<std::uint8_t>(tint >> 24)};
}

bool in_range(double v) { return std::fabs(v) < kMaxCoordinate; }  // false for NaN too

template <typename... T>
bool all_finite(T... v) {
  return (std::isfinite(v) && ...);
}

SDL_FPoint to_surface(const Affine& m, double x, double y) {
  return SDL_FPoint{static_cast<float>(m.x(x, y)), static_cast<float>(m.y(x, y))};
}

bool points_in_range(const SDL_FPoint* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!in_range(p[i].x) || !in_range(p[i].y)) return false;
  return true;
}

// The view rectangle onto the whole surface, then turned about the surface centre and
// squeezed (or mirrored) horizontally about it, as a projection would.
Affine view_map(const FrameSetup& f, int w, int h) {
  return room_to_surface(f.view_x, f.view_y, f.view_w, f.view_h, f.view_angle, f.h_factor, w, h);
}

Affine overlay_to_surface(const FrameSetup& f, int w, int h) {
  return Affine::scale(w / f.overlay_w, h / f.overlay_h);
}

// Draws `texture` by `draw` unblended, tinted by `tint` (alpha in the top byte, then blue,
// green, red), and gives it back its blend: SDL then tints, scales and turns the pixels as it
// would before blending them, and leaves them on the target as they are.
template <class Draw>
bool draw_unblended(SDL_Texture* texture, Uint32 tint, Draw&& draw) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, tint & 0xff, (tint >> 8) & 0xff, (tint >> 16) & 0xff);
  SDL_SetTextureAlphaMod(texture, tint >> 24);
  bool ok = draw();
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return ok;
}

// Runs `draw` onto a target of its own of the format and size, reads the target's pixels
// into `out` and lets the target go; false when a step fails.
template <class Draw>
bool drawn_and_read(SDL_Renderer* renderer, Uint32 format, int w, int h, std::vector<Uint32>& out, Draw&& draw) {
  SDL_Texture* target = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  bool ok = SDL_SetRenderTarget(renderer, target) == 0 && draw();
  if (ok) {
    out.resize(static_cast<std::size_t>(w) * h);
    ok = SDL_RenderReadPixels(renderer, nullptr, format, out.data(), w * 4) == 0;
  }
  SDL_SetRenderTarget(renderer, previous);
  SDL_DestroyTexture(target);
  return ok;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const FontBank& fonts) : SdlCanvas(renderer, nullptr, fonts) {}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SDL_Surface* owned_surface, const FontBank& fonts)
    : renderer_(renderer), owned_surface_(owned_surface), fonts_(fonts) {
  points_.reserve(256);
  surface_points_.reserve(256);
  vertices_.reserve(256);
  indices_.reserve(768);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  keep_pixels_ = owned_surface_ && software_ && owned_surface_->format->format == kDrawFormat;
  // A few threads share the own blits; more would mostly wait on each other (and the
  // machine is shared with the game's other work).
  draw_threads_ = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
  // For measuring: ISLES_DRAW_THREADS=1 runs every blit on the drawing thread.
  if (const char* threads = std::getenv("ISLES_DRAW_THREADS"); threads && std::atoi(threads) > 0)
    draw_threads_ = std::clamp(std::atoi(threads), 1, 16);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  read_surface_size();
  FrameSetup defaults;
  room_ = make_space(view_map(defaults, surface_w_, surface_h_));
  overlay_ = make_space(overlay_to_surface(defaults, surface_w_, surface_h_));
}

std::unique_ptr<SdlCanvas> SdlCanvas::offscreen(int w, int h, const FontBank& fonts, std::string* error) {
  auto fail = [&](const char* what) -> std::unique_ptr<SdlCanvas> {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  if (w <= 0 || h <= 0 || w > kMaxTextureSide || h > kMaxTextureSide) {
    if (error)
      *error = "offscreen canvas size " + std::to_string(w) + "x" + std::to_string(h) + " is outside 1.." +
               std::to_string(kMaxTextureSide);
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kDrawFormat);
  if (!surface) return fail("cannot make the offscreen surface");
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return fail("cannot make the software renderer");
  }
  return std::unique_ptr<SdlCanvas>(new SdlCanvas(renderer, surface, fonts));
}

std::unique_ptr<Canvas> make_offscreen_canvas(int w, int h, const FontBank& fonts) {
  std::string error;
  auto canvas = SdlCanvas::offscreen(w, h, fonts, &error);
  if (!canvas) SDL_Log("%s", error.c_str());
  return canvas;
}

SdlCanvas::~SdlCanvas() {
  settle();
  // Textures belong to the renderer: they go before it does.
  text_cache_.clear();
  destroy_textures();
  if (sheared_) SDL_DestroyTexture(sheared_);
  if (sheared_swapped_) SDL_DestroyTexture(sheared_swapped_);
  if (owned_surface_) {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(owned_surface_);
  }
}

void SdlCanvas::destroy_textures() {
  settle();  // queued blits may read the pictures
  if (part_.texture) SDL_DestroyTexture(part_.texture);
  part_ = {};
  clear_scaled();
  for (FrameTexture& f : frames_)
    if (f.texture) SDL_DestroyTexture(f.texture);
  frames_.clear();
  sprites_.clear();
  bank_ = nullptr;
}

void SdlCanvas::read_surface_size() {
  int w = 0;
  int h = 0;
  // With a drawing surface set, SDL scales it to the window: draw in its pixels.
  SDL_RenderGetLogicalSize(renderer_, &w, &h);
  if ((w <= 0 || h <= 0) && SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
  surface_w_ = std::max(w, 1);
  surface_h_ = std::max(h, 1);
}

// --- Sprites' textures ---------------------------------------------------------------

namespace {

// A picture's texture with nothing in it yet; null when the picture is damaged or SDL cannot
// make one.
SDL_Texture* new_texture(SDL_Renderer* renderer, const Image& image) {
  bool valid = image.width > 0 && image.height > 0 && image.width <= kMaxTextureSide &&
               image.height <= kMaxTextureSide &&
               image.pixels.size() == static_cast<std::size_t>(image.width) * image.height;
  if (!valid) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, kDrawFormat, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

// Rows [from, to) of the picture into `converted` (the picture's size) and the texture.
void upload_rows(SDL_Texture* texture, const Image& image, std::vector<std::uint32_t>& converted, int from, int to) {
  if (to <= from) return;
  const std::size_t at = static_cast<std::size_t>(from) * image.width;
  SDL_ConvertPixels(image.width, to - from, kPixelFormat, image.pixels.data() + at, image.width * 4, kDrawFormat,
                    converted.data() + at, image.width * 4);
  const SDL_Rect rows{0, from, image.width, to - from};
  SDL_UpdateTexture(texture, &rows, converted.data() + at, image.width * 4);
}

SDL_Texture* make_texture(SDL_Renderer* renderer, const Image& image, std::vector<std::uint32_t>& scratch) {
  SDL_Texture* texture = new_texture(renderer, image);
  if (!texture) return nullptr;
  scratch.resize(image.pixels.size());
  upload_rows(texture, image, scratch, 0, image.height);
  return texture;
}

// Rows grouped into bands, each cut to the columns between its first and last pixel that is not
// fully transparent (alpha is the top byte in every format used here); a band grows while the
// transparent pixels it takes in cost less than another blit.
std::vector<SDL_Rect> opaque_parts(const std::uint32_t* pixels, int w, int h, int pitch) {
  std::vector<SDL_Rect> parts;
  SDL_Rect band{0, 0, 0, 0};
  long filled = 0;
  auto close = [&] {
    if (band.h > 0) parts.push_back(band);
    band.h = 0;
  };
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * pitch;
    int first = 0;
    while (first < w && (row[first] >> 24) == 0) ++first;
    if (first == w) {
      close();
      continue;
    }
    int last = w;
    while ((row[last - 1] >> 24) == 0) --last;
    if (band.h > 0) {
      int left = std::min(band.x, first), right = std::max(band.x + band.w, last);
      long area = static_cast<long>(right - left) * (band.h + 1);
      if (area - (filled + last - first) <= kPixelsPerBlit) {
        band = {left, band.y, right - left, band.h + 1};
        filled += last - first;
        continue;
      }
      close();
    }
    band = {first, y, last - first, 1};
    filled = last - first;
  }
  close();
  return parts;
}

}  // namespace

void SdlCanvas::upload(SpriteBank& bank) {
  destroy_textures();
  bank_ = &bank;
  for (int i = 0; i < bank.size(); ++i) {
    Sprite& sprite = *bank.get_mutable(i);
    SpriteTextures entry{static_cast<int>(frames_.size()), sprite.frame_count(), i};
    for (const Image& image : sprite.frames) {
      FrameTexture& ft = frames_.emplace_back();
      ft.width = image.width;
      ft.height = image.height;
    }
    sprite.texture_id = static_cast<int>(sprites_.size());
    sprites_.push_back(entry);
  }
  if (upload_listener_) upload_listener_(bank);
}

const SdlCanvas::FrameTexture* SdlCanvas::frame_texture(const Sprite& s, int frame) {
  if (s.texture_id < 0 || s.texture_id >= static_cast<int>(sprites_.size())) return nullptr;
  const SpriteTextures& entry = sprites_[s.texture_id];
  if (entry.count <= 0 || entry.count != s.frame_count()) return nullptr;
  int k = frame % entry.count;  // frame numbers past the end wrap around
  if (k < 0) k += entry.count;
  FrameTexture& ft = frames_[entry.first + k];
  // A sprite changed since the upload must not show another picture's texture.
  const Image& image = s.frames[k];
  if (ft.width != image.width || ft.height != image.height) return nullptr;
  if (!ft.made && part_.slot == entry.first + k) {
    finish_part();  // begun ahead: the rest of it now
  } else if (!ft.made) {
    ft.made = true;
    if (const Image* pixels = bank_ ? bank_->pixels(entry.sprite, k, scratch_) : nullptr) {
      std::vector<std::uint32_t> converted;
      ft.texture = make_texture(renderer_, *pixels, converted);
      if (ft.texture && keep_pixels_) ft.words = std::move(converted);
      if (ft.texture) {
        ft.coverage = {true, opaque_parts(pixels->pixels.data(), pixels->width, pixels->height, pixels->width)};
        ft.blank = ft.coverage.parts.empty();
      }
    }
    scratch_ = Image();
  }
  return ft.texture ? &ft : nullptr;
}

bool SdlCanvas::make_texture_ahead(const Sprite& s, int frame) {
  if (s.texture_id < 0 || s.texture_id >= static_cast<int>(sprites_.size())) return false;
  const SpriteTextures& entry = sprites_[s.texture_id];
  if (frame < 0 || frame >= entry.count || frames_[entry.first + frame].made) return false;
  frame_texture(s, frame);
  return frames_[entry.first + frame].made;
}

bool SdlCanvas::make_texture_ahead(const Sprite& s, int frame, long most_pixels) {
  if (s.texture_id < 0 || s.texture_id >= static_cast<int>(sprites_.size())) return true;
  const SpriteTextures& entry = sprites_[s.texture_id];
  if (frame < 0 || frame >= entry.count || entry.count != s.frame_count()) return true;
  const int slot = entry.first + frame;
  FrameTexture& ft = frames_[slot];
  if (ft.made) return true;
  if (ft.width != s.frames[frame].width || ft.height != s.frames[frame].height) return true;  // as a draw finds it
  if (part_.slot != slot) {
    finish_part();
    const Image* pixels = bank_ ? bank_->pixels(entry.sprite, frame, scratch_) : nullptr;
    SDL_Texture* texture = pixels ? new_texture(renderer_, *pixels) : nullptr;
    if (!texture) {  // what its first draw would find: no texture
      ft.made = true;
      scratch_ = Image();
      return true;
    }
    part_.slot = slot;
    part_.texture = texture;
    part_.image = pixels == &scratch_ ? std::move(scratch_) : *pixels;
    scratch_ = Image();
    part_.converted.resize(part_.image.pixels.size());
    part_.next_row = 0;
  }
  const int w = std::max(part_.image.width, 1);
  const int rows = static_cast<int>(std::clamp(most_pixels / w, 1L, static_cast<long>(part_.image.height)));
  const int to = std::min(part_.image.height, part_.next_row + rows);
  upload_rows(part_.texture, part_.image, part_.converted, part_.next_row, to);
  part_.next_row = to;
  if (to >= part_.image.height) finish_part();
  return part_.slot < 0;
}

void SdlCanvas::finish_part() {
  if (part_.slot < 0) return;
  FrameTexture& ft = frames_[part_.slot];
  const Image& image = part_.image;
  upload_rows(part_.texture, image, part_.converted, part_.next_row, image.height);
  ft.made = true;
  ft.texture = part_.texture;
  if (keep_pixels_) ft.words = std::move(part_.converted);
  ft.coverage = {true, opaque_parts(image.pixels.data(), image.width, image.height, image.width)};
  ft.blank = ft.coverage.parts.empty();
  part_ = {};
}

// --- Frames and spaces -------------------------------------------------------------------

SdlCanvas::SpaceMap SdlCanvas::make_space(const Affine& to_surface) const {
  SpaceMap map;
  map.to_surface = to_surface;
  Affine back;
  if (!to_surface.invert(&back)) return map;
  double corners[4][2] = {
      {0.0, 0.0}, {double(surface_w_), 0.0}, {double(surface_w_), double(surface_h_)}, {0.0, double(surface_h_)}};
  map.left = map.top = INFINITY;
  map.right = map.bottom = -INFINITY;
  for (auto& c : corners) {
    double x = back.x(c[0], c[1]);
    double y = back.y(c[0], c[1]);
    map.left = std::min(map.left, x);
    map.right = std::max(map.right, x);
    map.top = std::min(map.top, y);
    map.bottom = std::max(map.bottom, y);
  }
  map.visible = all_finite(map.left, map.right, map.top, map.bottom, to_surface.a, to_surface.b, to_surface.c,
                           to_surface.d, to_surface.tx, to_surface.ty);
  return map;
}

void SdlCanvas::begin_frame(const FrameSetup& setup) {
  read_surface_size();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_Color clear = sdl_colour(setup.clear_colour, 255);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  settle();
  SDL_RenderClear(renderer_);
  ground_ = clear;
  untouched_ = true;
  ++frame_number_;
  float scale_x = 0, scale_y = 0;
  SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
  int logical_w = 0, logical_h = 0;
  SDL_RenderGetLogicalSize(renderer_, &logical_w, &logical_h);
  exact_copies_ = software_ && scaled_cache_ && scale_x == 1 && scale_y == 1 && logical_w == 0;
  own_blits_ = keep_pixels_ && exact_copies_;
  backdrop_.clear();

  room_ = make_space(view_map(setup, surface_w_, surface_h_));
  overlay_ = make_space(overlay_to_surface(setup, surface_w_, surface_h_));
  space_ = &room_;
}

void SdlCanvas::set_space(Space space) { space_ = space == Space::Room ? &room_ : &overlay_; }

void SdlCanvas::end_frame() {
  settle();
  if (owned_surface_)
    SDL_RenderFlush(renderer_);  // the surface itself is the picture
  else
    SDL_RenderPresent(renderer_);
}

// SDL's software renderer cuts a float rectangle's position and size to whole pixels one by
// one, which opens one-pixel seams between neighbours (tiles); rounding each edge instead
// keeps shared edges shared. Other renderers place floats exactly.
SDL_FRect SdlCanvas::surface_rect(double left, double top, double right, double bottom) const {
  if (software_) {
    left = std::round(left);
    top = std::round(top);
    right = std::round(right);
    bottom = std::round(bottom);
  }
  return SDL_FRect{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                   static_cast<float>(bottom - top)};
}

// --- Textured quads: sprites and text ---------------------------------------------------

// Keeps only the whole texels of an unturned blit that reach the surface, so a picture
// stretched far past the edges (the ground strip) costs what shows, not what it spans.
bool SdlCanvas::clip_to_surface(int w, int h, int flip, SDL_Rect& src, SDL_FRect& dst) const {
  if (dst.w <= 0 || dst.h <= 0) return false;
  double sx = dst.w / w, sy = dst.h / h;  // surface pixels per texel
  auto span = [](double start, double per, int count, double limit, int& first, int& last) {
    first = std::max(0, static_cast<int>(std::floor((0 - start) / per)));
    last = std::min(count, static_cast<int>(std::ceil((limit - start) / per)));
    return first < last;
  };
  int c0, c1, r0, r1;  // texel columns and rows as they land on the surface, left to right
  if (!span(dst.x, sx, w, surface_w_, c0, c1) || !span(dst.y, sy, h, surface_h_, r0, r1)) return false;
  double x = dst.x + c0 * sx, y = dst.y + r0 * sy;
  // A mirrored axis reads the picture from its far end.
  src.x = (flip & SDL_FLIP_HORIZONTAL) ? w - c1 : c0;
  src.y = (flip & SDL_FLIP_VERTICAL) ? h - r1 : r0;
  src.w = c1 - c0;
  src.h = r1 - r0;
  dst = SDL_FRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(src.w * sx),
                  static_cast<float>(src.h * sy)};
  return true;
}

void SdlCanvas::set_scaled_cache(bool on) {
  scaled_cache_ = on;
  if (!on) {
    exact_copies_ = false;
    clear_scaled();
  }
}

void SdlCanvas::clear_scaled() {
  settle();  // queued blits may read the copies
  for (auto& [key, copy] : copies_)
    if (copy.texture) SDL_DestroyTexture(copy.texture);
  copies_.clear();
  asked_.clear();
  copy_pixels_ = 0;
}

bool SdlCanvas::asked_before(const CopyKey& key) {
  if (asked_.insert(key).second) {
    if (asked_.size() > 4096) asked_.clear();
    return false;
  }
  return true;
}

SdlCanvas::Copy* SdlCanvas::find_copy(const CopyKey& key) {
  auto it = copies_.find(key);
  if (it == copies_.end()) return nullptr;
  it->second.last_used = frame_number_;
  return &it->second;
}

// Keeps a new copy, first letting go of the copies drawn least lately when the budget is full
// (down to half of it, so the sorting is rare).
SdlCanvas::Copy* SdlCanvas::keep_copy(const CopyKey& key, Copy copy) {
  if (copy_pixels_ + copy.pixels > kMaxCopyPixels) {
    settle();  // queued blits may read the copies let go of
    std::vector<std::pair<std::uint64_t, CopyKey>> by_age;
    by_age.reserve(copies_.size());
    for (const auto& [k, c] : copies_) by_age.emplace_back(c.last_used, k);
    std::sort(by_age.begin(), by_age.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [age, k] : by_age) {
      if (copy_pixels_ + copy.pixels <= kMaxCopyPixels / 2) break;
      auto it = copies_.find(k);
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      copy_pixels_ -= it->second.pixels;
      copies_.erase(it);
    }
  }
  copy.last_used = frame_number_;
  copy_pixels_ += copy.pixels;
  return &copies_.insert_or_assign(key, std::move(copy)).first->second;
}

const Uint32* SdlCanvas::part_at_size(const Pixels& words, const SDL_Rect& src, int w, int h, int& pitch) {
  if (src.w == w && src.h == h) {
    pitch = words.w;
    return words.data + static_cast<std::ptrdiff_t>(src.y) * words.w + src.x;
  }
  pitch = w;
  return stretch(words, src, w, h);
}

// The part `src` of `texture` scaled to w × h exactly as SDL's software blit scales it before
// blending (linear, no blending, tinted for a tinted copy), or a backdrop layer, made on the
// second ask.
const SdlCanvas::Copy* SdlCanvas::scaled_copy(SDL_Texture* texture, const CopyKey& key, const SDL_Rect& src,
                                              const Pixels* words) {
  if (Copy* kept = find_copy(key)) return kept;
  long pixels = static_cast<long>(key.w) * key.h;
  if (pixels > kMaxCopyPixels / 4 || !asked_before(key)) return nullptr;
  bool layer = key.kind == CopyKind::Layer;
  if (key.kind == CopyKind::Tinted && own_blits_ && words && words->data && fits(*words, src)) {
    // SDL's unblended tinted blit into a target of the picture's own format, after its stretch
    // of a scaled part: the canvas's own stretch and tint loop give the same words.
    int pitch = 0;
    const Uint32* from = part_at_size(*words, src, key.w, key.h, pitch);
    if (!from) return nullptr;
    Copy copy;
    copy.words.resize(static_cast<std::size_t>(pixels));
    blit::modulate(copy.words.data(), key.w, from, pitch, key.w, key.h, words->swapped, mod_of(key.tint));
    copy.coverage = {true, opaque_parts(copy.words.data(), key.w, key.h, key.w)};
    copy.format = words->swapped ? kPixelFormat : kDrawFormat;
    copy.pixels = pixels;
    copy.w = key.w;
    copy.h = key.h;
    return keep_copy(key, std::move(copy));
  }
  if (layer && own_blits_ && words && words->data && !words->swapped && fits(*words, src)) {
    // The blit SDL would make onto the clear colour, made as the canvas makes its blits onto
    // the surface (the same format): SDL's stretch of a scaled part, then SDL's blend.
    int pitch = 0;
    const Uint32* from = part_at_size(*words, src, key.w, key.h, pitch);
    if (!from) return nullptr;
    Copy copy;
    copy.words.assign(static_cast<std::size_t>(pixels),
                      0xff000000u | Uint32(ground_.r) << 16 | Uint32(ground_.g) << 8 | Uint32(ground_.b));
    blit::blend(copy.words.data(), key.w, from, pitch, key.w, key.h, false, mod_of(key.tint));
    copy.format = kDrawFormat;
    copy.pixels = pixels;
    copy.w = key.w;
    copy.h = key.h;
    return keep_copy(key, std::move(copy));  // its texture is made only if SDL must draw it
  }
  // In the source's own format, as SDL's scaling step keeps it.
  Uint32 format = kDrawFormat;
  if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  SDL_Texture* scaled = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
  if (!scaled) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  bool ok = SDL_SetRenderTarget(renderer_, scaled) == 0;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  if (ok && layer) {
    // Exactly the blit the surface would have had, onto the clear colour alone.
    SDL_SetRenderDrawColor(renderer_, ground_.r, ground_.g, ground_.b, ground_.a);
    SDL_RenderClear(renderer_);
    SDL_SetTextureColorMod(texture, key.tint & 0xff, (key.tint >> 8) & 0xff, (key.tint >> 16) & 0xff);
    SDL_SetTextureAlphaMod(texture, key.tint >> 24);
    ok = SDL_RenderCopy(renderer_, texture, &src, nullptr) == 0;
  } else if (ok) {
    // Unblended, SDL scales and tints the picture as it would before blending it.
    Uint32 tint = key.kind == CopyKind::Tinted ? key.tint : 0xffffffffu;
    ok = draw_unblended(texture, tint, [&] { return SDL_RenderCopy(renderer_, texture, &src, nullptr) == 0; });
  }
  Copy copy;
  if (ok && (!layer || keep_pixels_)) {
    read_back_.resize(static_cast<std::size_t>(pixels));
    if (SDL_RenderReadPixels(renderer_, nullptr, format, read_back_.data(), key.w * 4) == 0) {
      // A layer is copied whole (it replaces what lies under it); a blended copy need not be.
      if (!layer) copy.coverage = {true, opaque_parts(read_back_.data(), key.w, key.h, key.w)};
      if (keep_pixels_) {
        copy.words = read_back_;
        copy.format = format;
      }
    }
  }
  SDL_SetRenderTarget(renderer_, previous);
  if (!ok) {
    SDL_DestroyTexture(scaled);
    return nullptr;
  }
  SDL_SetTextureBlendMode(scaled, layer ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  copy.texture = scaled;
  copy.pixels = pixels;
  copy.w = key.w;
  copy.h = key.h;
  return keep_copy(key, std::move(copy));
}

// `src` of `texture` scaled to w × h, then turned and mirrored, exactly as SDL's software
// renderer turns a picture before blending it; cut to the box of what is not transparent.
SdlCanvas::Copy* SdlCanvas::turned_copy(SDL_Texture* texture, const CopyKey& key, const SDL_Rect& src,
                                        const Pixels* pixels) {
  if (Copy* kept = find_copy(key)) return kept;
  Uint32 format = kDrawFormat;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, &format, nullptr, &tw, &th) != 0) return nullptr;
  double turn = std::bit_cast<double>(key.turn);
  // Room for the turned picture around the rectangle it is turned in, whatever the turn.
  int pad_x = 1, pad_y = 1;
  if (turn != 0) {
    double reach = std::hypot(key.w, key.h);
    pad_x = static_cast<int>(std::ceil((reach - key.w) / 2)) + 2;
    pad_y = static_cast<int>(std::ceil((reach - key.h) / 2)) + 2;
  }
  int cw = key.w + 2 * pad_x, ch = key.h + 2 * pad_y;
  if (static_cast<long>(cw) * ch > kMaxCopyPixels / 2) return nullptr;
  // SDL turns a picture in its own format, but one that it must first scale or cut in
  // ARGB8888. Such a copy is kept in ABGR8888 instead: blended across channel orders, it gets
  // the rounding SDL's own path gave it on an ABGR8888 surface (the two orders round a blend
  // differently), so turned pictures keep that look on the ARGB8888 surface.
  bool recut = src.x != 0 || src.y != 0 || src.w != tw || src.h != th || src.w != key.w || src.h != key.h;
  Uint32 kept_format = recut ? kPixelFormat : format;
  bool ok = false;
  const Pixels* before = nullptr;  // the picture as SDL has it just before turning it
  Pixels prepared;
  if (keep_pixels_) {
    if (!recut && pixels && pixels->data && pixels->w == key.w && pixels->h == key.h) {
      before = pixels;
    } else if (recut) {
      CopyKey part = key;
      part.kind = CopyKind::Prepared;
      part.turn = 0;
      part.flip = 0;
      if (const Copy* p = prepared_copy(texture, part, src); p && !p->words.empty()) {
        prepared = p->view();
        before = &prepared;
      }
    }
  }
  if (before) {
    // Turned by the canvas itself, exactly as SDL turns it (see blit::turn), into the
    // cleared rectangle at the place SDL puts it; across orders when it was recut.
    blit::TurnBox box = blit::turn(before->data, key.w, key.h, before->w, turn, key.flip & SDL_FLIP_HORIZONTAL,
                                   key.flip & SDL_FLIP_VERTICAL, turned_);
    read_back_.assign(static_cast<std::size_t>(cw) * ch, 0u);
    int x0 = pad_x + box.x, y0 = pad_y + box.y;
    for (int y = std::max(0, -y0); y < box.h && y0 + y < ch; ++y) {
      const Uint32* from = turned_.data() + static_cast<std::size_t>(y) * box.w;
      Uint32* to = read_back_.data() + static_cast<std::size_t>(y0 + y) * cw;
      for (int x = std::max(0, -x0); x < box.w && x0 + x < cw; ++x) {
        to[x0 + x] = recut ? blit::swap_order(from[x]) : from[x];
      }
    }
    ok = true;
  } else {
    ok = drawn_and_read(renderer_, kept_format, cw, ch, read_back_, [&] {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderClear(renderer_);
      // Unblended, SDL copies the turned pixels onto the cleared target as they are.
      SDL_FRect at{static_cast<float>(pad_x), static_cast<float>(pad_y), static_cast<float>(key.w),
                   static_cast<float>(key.h)};
      return draw_unblended(texture, 0xffffffffu, [&] {
        return SDL_RenderCopyExF(renderer_, texture, &src, &at, turn, nullptr,
                                 static_cast<SDL_RendererFlip>(key.flip)) == 0;
      });
    });
  }
  if (!ok) return nullptr;

  Copy copy;
  copy.coverage = {true, opaque_parts(read_back_.data(), cw, ch, cw)};
  if (copy.coverage.parts.empty()) return keep_copy(key, std::move(copy));  // nothing shows
  SDL_Rect box = copy.coverage.parts.front();
  for (const SDL_Rect& part : copy.coverage.parts) SDL_UnionRect(&box, &part, &box);
  for (SDL_Rect& part : copy.coverage.parts) {
    part.x -= box.x;
    part.y -= box.y;
  }
  copy.format = kept_format;
  copy.words.resize(static_cast<std::size_t>(box.w) * box.h);
  for (int y = 0; y < box.h; ++y)
    std::copy_n(read_back_.data() + static_cast<std::size_t>(box.y + y) * cw + box.x, box.w,
                copy.words.data() + static_cast<std::size_t>(y) * box.w);
  copy.pixels = static_cast<long>(box.w) * box.h;
  copy.w = box.w;
  copy.h = box.h;
  copy.x = box.x - pad_x;
  copy.y = box.y - pad_y;
  // A texture only when SDL is to draw it: the canvas blends its words itself.
  if (!keep_pixels_ && !texture_of(copy)) return nullptr;
  return keep_copy(key, std::move(copy));
}

// Made on demand from the copy's words.
SDL_Texture* SdlCanvas::texture_of(Copy& copy) {
  if (copy.texture || copy.words.empty()) return copy.texture;
  copy.texture = SDL_CreateTexture(renderer_, copy.format, SDL_TEXTUREACCESS_STATIC, copy.w, copy.h);
  if (!copy.texture) return nullptr;
  SDL_UpdateTexture(copy.texture, nullptr, copy.words.data(), copy.w * 4);
  SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
  if (!keep_pixels_) copy.words = {};
  return copy.texture;
}

// `src` of `texture` scaled (and cut) to key.w × key.h in ARGB8888, as SDL does before it
// turns such a part; kept, since spinning pictures ask for it at every new turn.
const SdlCanvas::Copy* SdlCanvas::prepared_copy(SDL_Texture* texture, const CopyKey& key, const SDL_Rect& src) {
  if (Copy* kept = find_copy(key)) return kept;
  Copy copy;
  if (!drawn_and_read(renderer_, kDrawFormat, key.w, key.h, copy.words, [&] {
        return draw_unblended(texture, 0xffffffffu,
                              [&] { return SDL_RenderCopy(renderer_, texture, &src, nullptr) == 0; });
      }))
    return nullptr;
  copy.format = kDrawFormat;
  copy.pixels = static_cast<long>(key.w) * key.h;
  copy.w = key.w;
  copy.h = key.h;
  return keep_copy(key, std::move(copy));
}

// A turned copy with the tint in it, made on the second ask.
const SdlCanvas::Copy* SdlCanvas::tinted_copy_of(Copy& turned, const CopyKey& key) {
  if (Copy* kept = find_copy(key)) return kept;
  if (!asked_before(key)) return nullptr;
  if (keep_pixels_ && !turned.words.empty()) {
    // SDL's unblended tinted blit between targets of the copy's format: the canvas's own loop.
    Copy copy;
    copy.words.resize(turned.words.size());
    blit::modulate(copy.words.data(), turned.w, turned.words.data(), turned.w, turned.w, turned.h,
                   turned.format == kPixelFormat, mod_of(key.tint));
    copy.coverage = {true, opaque_parts(copy.words.data(), turned.w, turned.h, turned.w)};
    copy.format = turned.format;
    copy.sized_as(turned);
    return keep_copy(key, std::move(copy));
  }
  Uint32 format = kDrawFormat;
  if (!texture_of(turned) || SDL_QueryTexture(turned.texture, &format, nullptr, nullptr, nullptr) != 0)
    return nullptr;
  SDL_Texture* tinted = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, turned.w, turned.h);
  if (!tinted) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  bool ok = SDL_SetRenderTarget(renderer_, tinted) == 0;
  Copy copy;
  if (ok) {
    // Unblended, SDL tints the pixels as it would before blending them.
    ok = draw_unblended(turned.texture, key.tint,
                        [&] { return SDL_RenderCopy(renderer_, turned.texture, nullptr, nullptr) == 0; });
    read_back_.resize(static_cast<std::size_t>(turned.w) * turned.h);
    ok = ok && SDL_RenderReadPixels(renderer_, nullptr, format, read_back_.data(), turned.w * 4) == 0;
  }
  SDL_SetRenderTarget(renderer_, previous);
  if (!ok) {
    SDL_DestroyTexture(tinted);
    return nullptr;
  }
  SDL_SetTextureBlendMode(tinted, SDL_BLENDMODE_BLEND);
  copy.coverage = {true, opaque_parts(read_back_.data(), turned.w, turned.h, turned.w)};
  if (keep_pixels_) {
    copy.words = read_back_;
    copy.format = format;
  }
  copy.texture = tinted;
  copy.sized_as(turned);
  return keep_copy(key, std::move(copy));
}

void SdlCanvas::blit_covered(SDL_Texture* texture, const Coverage* coverage, const SDL_Rect& src,
                             const SDL_FRect& dst, const Pixels* pixels, SDL_Color mod) {
  if (own_blits_ && pixels && pixels->data && fits(*pixels, src)) {
    // As SDL's renderer places an unscaled copy: the rectangle's fields cut to whole pixels.
    int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
    if (!coverage || !coverage->known) {
      int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
      if (w == src.w && h == src.h) {
        own_blit(*pixels, src, {x, y, src.w, src.h}, mod, true);
        return;
      }
      // Scaled: SDL stretches the part (linear, in the picture's format) to the cut size and
      // blends that; the canvas has SDL stretch it and blends it itself.
      const Uint32* words = nullptr;
      bool fits_held = w > 0 && h > 0 && static_cast<long>(w) * h <= kMaxCopyPixels / 4;
      if (fits_held && stretched_blit(*pixels, src, {x, y, w, h}, mod)) return;
      if (fits_held && (words = stretch(*pixels, src, w, h))) {
        Pixels stretched{words, w, h, pixels->swapped};
        own_blit(stretched, {0, 0, w, h}, {x, y, w, h}, mod, true);
        return;
      }
    } else {
      for (const SDL_Rect& part : coverage->parts) {
        SDL_Rect cut;
        if (SDL_IntersectRect(&part, &src, &cut))
          own_blit(*pixels, cut, {x + cut.x - src.x, y + cut.y - src.y, cut.w, cut.h}, mod, true);
      }
      return;
    }
  }
  if (!texture) return;
  if (!coverage || !coverage->known) {
    settle();
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return;
  }
  // SDL cuts the rectangle to whole pixels so; the parts keep their places within it.
  int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  for (const SDL_Rect& part : coverage->parts) {
    SDL_Rect cut;
    if (!SDL_IntersectRect(&part, &src, &cut)) continue;
    SDL_Rect to{x + cut.x - src.x, y + cut.y - src.y, cut.w, cut.h};
    settle();
    SDL_RenderCopy(renderer_, texture, &cut, &to);
  }
}

bool SdlCanvas::stretched_blit(const Pixels& pixels, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color mod) {
  StretchJob s;
  if (!fits(pixels, src) || !blit::stretch_setup(src.w, src.h, dst.w, dst.h, &s.stretch)) return false;
  // Only the part on the surface is stretched, as own_blit would have cut the stretched copy.
  s.x = std::max(0, -dst.x);
  s.y = std::max(0, -dst.y);
  int w = std::min(dst.w, owned_surface_->w - dst.x) - s.x, h = std::min(dst.h, owned_surface_->h - dst.y) - s.y;
  if (w <= 0 || h <= 0) return true;
  stretches_.push_back(s);
  Job job{pixels.data + static_cast<std::ptrdiff_t>(src.y) * pixels.w + src.x,
          pixels.w,
          dst.x + s.x,
          dst.y + s.y,
          w,
          h,
          blit::Mod{mod.r, mod.g, mod.b, mod.a},
          Job::Stretched,
          pixels.swapped};
  job.detail = static_cast<int>(stretches_.size()) - 1;
  queue_job(job);
  return true;
}

const Uint32* SdlCanvas::stretch(const Pixels& pixels, const SDL_Rect& src, int w, int h) {
  Uint32 format = pixels.swapped ? kPixelFormat : kDrawFormat;
  Uint32* words = hold(static_cast<std::size_t>(w) * h);  // read when the blit runs
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint32*>(pixels.data), pixels.w, pixels.h, 32,
                                                         pixels.w * 4, format);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(words, w, h, 32, w * 4, format);
  SDL_Rect part = src;
  bool ok = from && to && SDL_SoftStretchLinear(from, &part, to, nullptr) == 0;
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return ok ? words : nullptr;
}

void SdlCanvas::own_blit(const Pixels& pixels, SDL_Rect src, SDL_Rect dst, SDL_Color mod, bool blended) {
  // Clipped as SDL_BlitSurface clips: the source to the picture, then the destination (the
  // source's size at dst's corner) to the surface.
  int w = src.w, h = src.h;
  if (src.x < 0) {
    w += src.x;
    dst.x -= src.x;
    src.x = 0;
  }
  w = std::min(w, pixels.w - src.x);
  if (src.y < 0) {
    h += src.y;
    dst.y -= src.y;
    src.y = 0;
  }
  h = std::min(h, pixels.h - src.y);
  if (dst.x < 0) {
    w += dst.x;
    src.x -= dst.x;
    dst.x = 0;
  }
  w = std::min(w, owned_surface_->w - dst.x);
  if (dst.y < 0) {
    h += dst.y;
    src.y -= dst.y;
    dst.y = 0;
  }
  h = std::min(h, owned_surface_->h - dst.y);
  if (w <= 0 || h <= 0) return;
  const Uint32* from = pixels.data + static_cast<std::ptrdiff_t>(src.y) * pixels.w + src.x;
  queue_job({from, pixels.w, dst.x, dst.y, w, h, blit::Mod{mod.r, mod.g, mod.b, mod.a},
             blended ? Job::Blend : Job::Copy, pixels.swapped});
}

void SdlCanvas::queue_job(const Job& job) {
  SDL_RenderFlush(renderer_);  // whatever SDL has queued lands first
  jobs_.push_back(job);
  job_pixels_ += static_cast<long>(job.w) * job.h;
}

// The rows [first, last) of a job's rectangle. Every loop computes each pixel from its own
// source and surface pixel alone, so a job run in bands of rows gives the same pixels as a
// job run whole.
void SdlCanvas::run_job(const Job& job, int first, int last) {
  int y0 = std::max(job.y, first), y1 = std::min(job.y + job.h, last);
  if (y0 >= y1) return;
  int pitch = owned_surface_->pitch / 4, h = y1 - y0;
  Uint32* to = static_cast<Uint32*>(owned_surface_->pixels) + static_cast<std::ptrdiff_t>(y0) * pitch + job.x;
  if (job.op == Job::Triangle) {
    blit::triangle_rows(triangles_[job.detail], y0, y1, static_cast<Uint32*>(owned_surface_->pixels), pitch, job.from,
                        job.from_pitch, job.swapped, job.mod);
    return;
  }
  if (job.op == Job::Stretched) {
    const StretchJob& s = stretches_[job.detail];
    constexpr int kChunk = 256;
    Uint32 run[kChunk];
    for (int y = y0; y < y1; ++y) {
      Uint32* to = static_cast<Uint32*>(owned_surface_->pixels) + static_cast<std::ptrdiff_t>(y) * pitch + job.x;
      for (int x = 0; x < job.w; x += kChunk) {
        int n = std::min(kChunk, job.w - x);
        blit::stretch_row(s.stretch, job.from, job.from_pitch, s.y + y - job.y, s.x + x, s.x + x + n, run);
        blit::blend(to + x, pitch, run, kChunk, n, 1, job.swapped, job.mod);
      }
    }
    return;
  }
  const Uint32* from = job.from + static_cast<std::ptrdiff_t>(y0 - job.y) * job.from_pitch;
  switch (job.op) {
    case Job::Blend: blit::blend(to, pitch, from, job.from_pitch, job.w, h, job.swapped, job.mod); break;
    case Job::Modulated:
      blit::blend_modulated(to, pitch, from, job.from_pitch, job.w, h, job.swapped, job.mod);
      break;
    case Job::Triangle:
    case Job::Stretched: break;
    case Job::Copy:
      if (!job.swapped) {
        blit::copy(to, pitch, from, job.from_pitch, job.w, h);
        break;
      }
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < job.w; ++x) {
          to[static_cast<std::ptrdiff_t>(y) * pitch + x] =
              blit::swap_order(from[static_cast<std::ptrdiff_t>(y) * job.from_pitch + x]);
        }
      break;
  }
}

// Runs the queued blits, in order, before anything else reads or writes the surface or
// lets go of what they read. With threads and enough pixels to share, each thread takes
// bands of the surface's rows and runs every job within them.
void SdlCanvas::settle() {
  if (jobs_.empty()) return;
  constexpr long kShared = 1L << 14;  // below this a barrier costs more than the blits
  if (draw_threads_ > 1 && job_pixels_ >= kShared) {
    if (!pool_ || pool_->threads() != draw_threads_) pool_ = std::make_unique<BandPool>(draw_threads_);
    const int bands = std::min(owned_surface_->h, 4 * draw_threads_);
    const int h = owned_surface_->h;
    pool_->run(bands, [&](int band) {
      int first = static_cast<int>(static_cast<long>(h) * band / bands);
      int last = static_cast<int>(static_cast<long>(h) * (band + 1) / bands);
      for (const Job& job : jobs_) run_job(job, first, last);
    });
  } else {
    for (const Job& job : jobs_) run_job(job, job.y, job.y + job.h);
  }
  jobs_.clear();
  triangles_.clear();
  stretches_.clear();
  job_pixels_ = 0;
  held_used_ = 0;
}

Uint32* SdlCanvas::hold(std::size_t n) {
  if (held_used_ == held_.size()) held_.emplace_back();
  std::vector<Uint32>& buffer = held_[held_used_++];
  buffer.resize(n);
  return buffer.data();
}

void SdlCanvas::set_draw_threads(int threads) {
  settle();
  draw_threads_ = std::clamp(threads, 1, 16);
  if (pool_ && pool_->threads() != draw_threads_) pool_.reset();
}

// Whether a blit covering `covers` lands only on pixels nothing has touched since the clear;
// its part of the surface is taken either way.
bool SdlCanvas::onto_untouched(const SDL_Rect& covers) {
  SDL_Rect surface{0, 0, surface_w_, surface_h_};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&covers, &surface, &shown)) return false;
  for (const SDL_Rect& r : backdrop_)
    if (SDL_HasIntersection(&r, &shown)) return false;
  backdrop_.push_back(shown);
  return true;
}

void SdlCanvas::draw_texture(SDL_Texture* texture, int w, int h, const Affine& pixel_to_space, Colour tint,
                             double alpha, std::uint64_t source, const Coverage* coverage, const Pixels* pixels) {
  if (!space_->visible) return;
  Uint8 a = alpha_byte(alpha);
  if (a == 0) return;
  Affine m = space_->to_surface.after(pixel_to_space);
  SDL_Color mod = sdl_colour(tint, a);

  // SDL's software renderer turns pictures three times faster without filtering, and a
  // screenshot does not need it there; straight blits keep it, so scaled text stays legible.
  if (software_) {
    SDL_SetTextureScaleMode(texture, m.axis_aligned() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }

  if (m.keeps_right_angles()) {
    // No shear: a scaled, turned and maybe mirrored blit, which every renderer does fastest.
    // SDL scales to the destination, mirrors, then turns clockwise about its centre.
    bool mirrored = m.determinant() < 0;
    double turn = 0;  // degrees clockwise, from the picture's x axis (y axis when mirrored)
    if (!m.axis_aligned()) turn = rad_to_deg(mirrored ? std::atan2(-m.b, m.d) : std::atan2(m.c, m.a));
    double dst_w = std::hypot(m.a, m.c) * w;
    double dst_h = std::hypot(m.b, m.d) * h;
    double cx = m.x(w / 2.0, h / 2.0);
    double cy = m.y(w / 2.0, h / 2.0);
    if (!in_range(cx) || !in_range(cy) || !in_range(dst_w) || !in_range(dst_h)) return;
    double reach = (dst_w + dst_h) / 2;  // at least half the diagonal, whatever the turn
    if (cx + reach < 0 || cy + reach < 0 || cx - reach > surface_w_ || cy - reach > surface_h_)
      return;  // wholly off the surface: renderers would still turn it before clipping
    SDL_FRect dst = surface_rect(cx - dst_w / 2, cy - dst_h / 2, cx + dst_w / 2, cy + dst_h / 2);
    int flip = SDL_FLIP_NONE;
    if (m.axis_aligned()) {
      flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    } else if (mirrored) {
      flip = SDL_FLIP_HORIZONTAL;
    }
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    SDL_Rect src{0, 0, w, h};
    if (turn == 0 && !clip_to_surface(w, h, flip, src, dst)) return;
    // SDL's software renderer scales a blended picture into a fresh surface on every call;
    // a copy scaled once to the size SDL cuts the rectangle to gives the same pixels.
    // SDL cuts the rectangle to whole pixels this way.
    int shown_w = static_cast<int>(dst.w), shown_h = static_cast<int>(dst.h);
    bool copies = source && exact_copies_ && shown_w > 0 && shown_h > 0;
    bool tinted = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
    if (copies && (turn != 0 || flip != SDL_FLIP_NONE)) {
      // It turns and mirrors into a fresh surface too: a copy turned once serves every blit
      // at that size and turn, landing where SDL puts the turned picture.
      CopyKey key{source, src.x, src.y, src.w, src.h, shown_w, shown_h, CopyKind::Turned};
      key.turn = std::bit_cast<std::uint64_t>(turn);
      key.flip = flip;
      key.smooth = m.axis_aligned();
      if (Copy* found = turned_copy(texture, key, src, pixels)) {
        untouched_ = false;
        const Copy* turned = found;
        if (turned->w == 0) return;  // nothing of it shows
        SDL_Color shown_mod = mod;
        if (tinted && static_cast<long>(turned->w) * turned->h >= kTintedCopyArea) {
          // As for unturned pictures below.
          key.kind = CopyKind::TurnedTinted;
          key.tint = Uint32(mod.r) | Uint32(mod.g) << 8 | Uint32(mod.b) << 16 | Uint32(mod.a) << 24;
          if (const Copy* with_tint = tinted_copy_of(*found, key)) {
            turned = with_tint;
            shown_mod = SDL_Color{255, 255, 255, 255};
          }
        }
        if (turned->texture) {
          SDL_SetTextureColorMod(turned->texture, shown_mod.r, shown_mod.g, shown_mod.b);
          SDL_SetTextureAlphaMod(turned->texture, shown_mod.a);
        }
        SDL_FRect at{static_cast<float>(static_cast<int>(dst.x) + turned->x),
                     static_cast<float>(static_cast<int>(dst.y) + turned->y), static_cast<float>(turned->w),
                     static_cast<float>(turned->h)};
        Pixels words = turned->view();
        blit_covered(turned->texture, &turned->coverage, SDL_Rect{0, 0, turned->w, turned->h}, at, &words, shown_mod);
        return;
      }
    }
    bool keep = copies && m.axis_aligned() && flip == SDL_FLIP_NONE;
    bool scales = shown_w != src.w || shown_h != src.h;
    bool still_untouched = false;
    if (keep && untouched_ && onto_untouched({static_cast<int>(dst.x), static_cast<int>(dst.y), shown_w, shown_h})) {
      still_untouched = true;
      // Unscaled, one layer of the whole picture serves every part of it the view shows.
      SDL_Rect part = scales ? src : SDL_Rect{0, 0, w, h};
      CopyKey key{source,         part.x, part.y, part.w, part.h, scales ? shown_w : w, scales ? shown_h : h,
                  CopyKind::Layer};
      key.tint = Uint32(mod.r) | Uint32(mod.g) << 8 | Uint32(mod.b) << 16 | Uint32(mod.a) << 24;
      key.ground = Uint32(ground_.r) | Uint32(ground_.g) << 8 | Uint32(ground_.b) << 16;
      if (Copy* layer = const_cast<Copy*>(scaled_copy(texture, key, part, pixels))) {
        Pixels words = layer->view();
        SDL_Rect from = scales ? SDL_Rect{0, 0, layer->w, layer->h} : src;
        if (own_blits_ && words.data && fits(words, from) && static_cast<int>(dst.w) == from.w &&
            static_cast<int>(dst.h) == from.h) {
          own_blit(words, from, {static_cast<int>(dst.x), static_cast<int>(dst.y), from.w, from.h}, mod, false);
        } else if (SDL_Texture* made = texture_of(*layer)) {
          SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);  // a layer replaces what lies under it
          settle();
          SDL_RenderCopyF(renderer_, made, scales ? nullptr : &src, &dst);
        }
        return;
      }
    }
    untouched_ = still_untouched;
    // A large tinted or faded picture is blended from a copy with the tint in it by SDL's
    // plain blend, several times faster than its tinted one; the two round the blend
    // differently, by a step or two of 255 in a channel at most.
    if (keep && tinted && static_cast<long>(shown_w) * shown_h >= kTintedCopyArea) {
      // Unscaled, one copy of the whole picture serves every part of it the view shows.
      SDL_Rect part = scales ? src : SDL_Rect{0, 0, w, h};
      CopyKey key{source,          part.x, part.y, part.w, part.h, scales ? shown_w : w, scales ? shown_h : h,
                  CopyKind::Tinted};
      key.tint = Uint32(mod.r) | Uint32(mod.g) << 8 | Uint32(mod.b) << 16 | Uint32(mod.a) << 24;
      if (const Copy* copy = scaled_copy(texture, key, part, pixels)) {
        SDL_SetTextureColorMod(copy->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(copy->texture, 255);
        Pixels words = copy->view();
        blit_covered(copy->texture, &copy->coverage, scales ? SDL_Rect{0, 0, shown_w, shown_h} : src, dst, &words);
        return;
      }
    }
    if (keep && scales) {
      CopyKey key{source, src.x, src.y, src.w, src.h, shown_w, shown_h, CopyKind::Scaled};
      if (const Copy* scaled = scaled_copy(texture, key, src)) {
        SDL_SetTextureColorMod(scaled->texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(scaled->texture, mod.a);
        Pixels words = scaled->view();
        blit_covered(scaled->texture, &scaled->coverage, SDL_Rect{0, 0, shown_w, shown_h}, dst, &words, mod);
        return;
      }
    }
    if (flip == SDL_FLIP_NONE && turn == 0)
      blit_covered(texture, exact_copies_ && !scales ? coverage : nullptr, src, dst, pixels, mod);
    else {
      settle();
      SDL_RenderCopyExF(renderer_, texture, &src, &dst, turn, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    return;
  }

  // Turned or sheared: two textured triangles; the tint travels in the vertex colours.
  SDL_Vertex quad[4];
  const double corner[4][2] = {{0.0, 0.0}, {double(w), 0.0}, {double(w), double(h)}, {0.0, double(h)}};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    quad[i].position = to_surface(m, corner[i][0], corner[i][1]);
    quad[i].color = mod;
    quad[i].tex_coord = SDL_FPoint{uv[i][0], uv[i][1]};
    if (!in_range(quad[i].position.x) || !in_range(quad[i].position.y)) return;
  }
  static const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
  untouched_ = false;
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  if (own_blits_ && pixels && pixels->data && sheared_blit(texture, quad, kQuadIndices, *pixels, mod)) return;
  settle();
  SDL_RenderGeometry(renderer_, texture, quad, 4, kQuadIndices, 6);
}

// SDL draws textured triangles blended and tinted by its slowest per-pixel loop. Drawn
// unblended and white onto a cleared target it takes its copying loop instead, over the very
// same pixels and texels (the same rasterising); the canvas then blends what it copied with
// the tint by the arithmetic of that slow loop (SDL's modulate-and-blend: texels SDL did not
// reach are clear and change nothing).
bool SdlCanvas::sheared_blit(SDL_Texture* texture, SDL_Vertex* quad, const int* indices, const Pixels& pixels,
                             SDL_Color mod) {
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0 && tw == pixels.w && th == pixels.h &&
      own_triangles(quad, indices, pixels, mod))
    return true;
  float top = quad[0].position.y, bottom = top;
  for (int i = 1; i < 4; ++i) {
    top = std::min(top, quad[i].position.y);
    bottom = std::max(bottom, quad[i].position.y);
  }
  const int w = owned_surface_->w, h = owned_surface_->h;
  // Bands of rows, each cut to the columns the quad's edges reach within it (two pixels to
  // spare each way, more than SDL's rounding of the corners to sixteenths can move them):
  // only there can SDL have drawn, so only there is the target read back and cleared.
  constexpr int kBand = 8;
  bands_.clear();
  int first = std::max(0, static_cast<int>(std::floor(top)) - 2);
  int last = std::min(h, static_cast<int>(std::ceil(bottom)) + 3);
  for (int y0 = first; y0 < last; y0 += kBand) {
    int y1 = std::min(last, y0 + kBand);
    double lo = y0 - 2.0, hi = y1 + 2.0;
    double left = INFINITY, right = -INFINITY;
    for (int i = 0; i < 4; ++i) {
      SDL_FPoint a = quad[i].position, b = quad[(i + 1) % 4].position;
      double ya = a.y, yb = b.y, xa = a.x, xb = b.x;
      if (ya > yb) {
        std::swap(ya, yb);
        std::swap(xa, xb);
      }
      if (yb < lo || ya > hi) continue;
      // The edge's part within the rows, by its ends there.
      for (double y : {std::max(ya, lo), std::min(yb, hi)}) {
        double x = yb > ya ? xa + (xb - xa) * (y - ya) / (yb - ya) : xa;
        left = std::min(left, x);
        right = std::max(right, x);
        if (yb == ya) {
          left = std::min(left, xb);
          right = std::max(right, xb);
        }
      }
    }
    if (!(left <= right)) continue;
    int x0 = std::max(0, static_cast<int>(std::floor(left)) - 2);
    int x1 = std::min(w, static_cast<int>(std::ceil(right)) + 3);
    if (x0 < x1) bands_.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
  }
  if (bands_.empty()) return true;  // nothing of it shows

  Uint32 format = pixels.swapped ? kPixelFormat : kDrawFormat;
  SDL_Texture*& scratch = pixels.swapped ? sheared_swapped_ : sheared_;
  if (!scratch) {
    scratch = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!scratch || SDL_SetRenderTarget(renderer_, scratch) != 0) return false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  if (SDL_SetRenderTarget(renderer_, scratch) != 0) return false;
  for (int i = 0; i < 4; ++i) quad[i].color = SDL_Color{255, 255, 255, 255};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  bool ok = SDL_RenderGeometry(renderer_, texture, quad, 4, indices, 6) == 0;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // SDL's slow loop blends even untinted texels by its modulate-and-blend arithmetic.
  blit::Mod m{mod.r, mod.g, mod.b, mod.a};
  // Once SDL has drawn, the call is done here whatever else fails: it must not draw twice.
  bool drawn = ok;
  for (const SDL_Rect& band : bands_) {
    Uint32* words = hold(static_cast<std::size_t>(band.w) * band.h);  // read when the blend runs
    if (!ok || SDL_RenderReadPixels(renderer_, &band, format, words, band.w * 4) != 0) break;
    queue_job({words, band.w, band.x, band.y, band.w, band.h, m, Job::Modulated, pixels.swapped});
  }
  // The target goes back to clear where it was drawn on.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderFillRects(renderer_, bands_.data(), static_cast<int>(bands_.size()));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, nullptr);
  return drawn;
}

bool SdlCanvas::own_triangles(const SDL_Vertex* quad, const int* indices, const Pixels& pixels, SDL_Color mod) {
  // SDL draws two triangles that make a rectangle as one blit instead; no two corners of the
  // quad sharing a row or a column rules that out.
  for (int i = 0; i < 4; ++i)
    for (int k = i + 1; k < 4; ++k)
      if (quad[i].position.x == quad[k].position.x || quad[i].position.y == quad[k].position.y) return false;
  blit::Triangle made[2];
  for (int t = 0; t < 2; ++t) {
    // As SDL queues a corner: its position cut toward zero, its texel at u · width.
    int x[3], y[3], u[3], v[3];
    for (int i = 0; i < 3; ++i) {
      const SDL_Vertex& c = quad[indices[3 * t + i]];
      x[i] = static_cast<int>(c.position.x);
      y[i] = static_cast<int>(c.position.y);
      u[i] = static_cast<int>(c.tex_coord.x * pixels.w);
      v[i] = static_cast<int>(c.tex_coord.y * pixels.h);
    }
    if (!blit::triangle_setup(x, y, u, v, owned_surface_->w, owned_surface_->h, &made[t])) return false;
  }
  // Turned the same way, the two share their diagonal without overlapping (the top-left
  // rule gives its pixels to one of them), so each pixel is blended once, as SDL's copy
  // onto a cleared target and one blend from there blends it.
  if (made[0].turn * made[1].turn < 0) return false;
  blit::Mod m{mod.r, mod.g, mod.b, mod.a};
  for (const blit::Triangle& t : made) {
    if (t.w <= 0 || t.h <= 0) continue;
    triangles_.push_back(t);
    Job job{pixels.data, pixels.w, t.x, t.y, t.w, t.h, m, Job::Triangle, pixels.swapped};
    job.detail = static_cast<int>(triangles_.size()) - 1;
    queue_job(job);
  }
  return true;
}

void SdlCanvas::sprite(const Sprite& s, int frame, double x, double y, double xscale, double yscale, double angle,
                       Colour tint, double alpha) {
  const FrameTexture* ft = frame_texture(s, frame);
  if (!ft || ft->blank || !all_finite(x, y, xscale, yscale, angle, s.xorigin, s.yorigin)) return;
  Affine local = Affine::translate(x, y)
                     .after(Affine::rotate(angle))
                     .after(Affine::scale(xscale, yscale))
                     .after(Affine::translate(-s.xorigin, -s.yorigin));
  Pixels words = ft->view();
  draw_texture(ft->texture, ft->width, ft->height, local, tint, alpha,
               frame_source(static_cast<int>(ft - frames_.data())), &ft->coverage, &words);
}

void SdlCanvas::sprite_stretched(const Sprite& s, int frame, double x, double y, double w, double h, Colour tint,
                                 double alpha) {
  const FrameTexture* ft = frame_texture(s, frame);
  if (!ft || ft->blank || !all_finite(x, y, w, h)) return;
  Affine local = Affine::translate(x, y).after(Affine::scale(w / ft->width, h / ft->height));
  Pixels words = ft->view();
  draw_texture(ft->texture, ft->width, ft->height, local, tint, alpha,
               frame_source(static_cast<int>(ft - frames_.data())), &ft->coverage, &words);
}

void SdlCanvas::sprite_tiled(const Sprite& s, int frame, double x, double y, double xscale, double yscale,
                             Colour tint, double alpha) {
  const FrameTexture* ft = frame_texture(s, frame);
  if (!ft || ft->blank || !space_->visible || !all_finite(x, y, xscale, yscale)) return;
  double tile_w = ft->width * std::fabs(xscale);
  double tile_h = ft->height * std::fabs(yscale);
  if (tile_w <= 0 || tile_h <= 0) return;

  // The first cell at or before the visible edge, keeping the grid anchored at (x, y).
  double x_start = x + std::floor((space_->left - x) / tile_w) * tile_w;
  double y_start = y + std::floor((space_->top - y) / tile_h) * tile_h;
  double cols = std::ceil((space_->right - x_start) / tile_w);
  double rows = std::ceil((space_->bottom - y_start) / tile_h);
  if (!(cols * rows <= kMaxTiles)) return;

  // A negative scale mirrors each tile within its own cell.
  Pixels words = ft->view();
  double flip_dx = xscale < 0 ? tile_w : 0;
  double flip_dy = yscale < 0 ? tile_h : 0;
  for (long r = 0; r < static_cast<long>(rows); ++r) {
    for (long c = 0; c < static_cast<long>(cols); ++c) {
      double cell_x = x_start + c * tile_w;
      double cell_y = y_start + r * tile_h;
      Affine local = Affine::translate(cell_x + flip_dx, cell_y + flip_dy).after(Affine::scale(xscale, yscale));
      draw_texture(ft->texture, ft->width, ft->height, local, tint, alpha,
                   frame_source(static_cast<int>(ft - frames_.data())), &ft->coverage, &words);
    }
  }
}

// --- Shapes ------------------------------------------------------------------------------

void SdlCanvas::fill_points(Colour c, double alpha) {
  Uint8 a = alpha_byte(alpha);
  std::size_t n = points_.size();
  if (!space_->visible || a == 0 || n < 3) return;
  SDL_Color colour = sdl_colour(c, a);
  vertices_.clear();
  for (const Point& p : points_)
    vertices_.push_back(SDL_Vertex{to_surface(space_->to_surface, p.x, p.y), colour, {0, 0}});
  for (const SDL_Vertex& v : vertices_)
    if (!in_range(v.position.x) || !in_range(v.position.y)) return;
  // A fan from the first corner: every shape handed here is convex.
  indices_.clear();
  for (std::size_t i = 1; i + 1 < n; ++i) {
    indices_.push_back(0);
    indices_.push_back(static_cast<int>(i));
    indices_.push_back(static_cast<int>(i + 1));
  }
  untouched_ = false;
  settle();
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(n), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void SdlCanvas::outline_points(Colour c, double alpha) {
  Uint8 a = alpha_byte(alpha);
  if (!space_->visible || a == 0 || points_.size() < 2) return;
  surface_points_.clear();
  for (const Point& p : points_) surface_points_.push_back(to_surface(space_->to_surface, p.x, p.y));
  surface_points_.push_back(surface_points_.front());  // closed
  if (!points_in_range(surface_points_.data(), surface_points_.size())) return;
  SDL_Color colour = sdl_colour(c, a);
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  untouched_ = false;
  settle();
  SDL_RenderDrawLinesF(renderer_, surface_points_.data(), static_cast<int>(surface_points_.size()));
}

// Enough segments that chords stay a few surface pixels long, within [least, most].
int SdlCanvas::segments_for(double radius, int least, int most) const {
  double on_surface = radius * std::sqrt(std::fabs(space_->to_surface.determinant()));
  double wanted = std::ceil(on_surface / 2);
  if (!(wanted > least)) return least;
  return wanted < most ? static_cast<int>(wanted) : most;
}

// Points of a circular arc, angles counter-clockwise on screen (y down).
void SdlCanvas::add_arc(double cx, double cy, double r, double from_deg, double to_deg, int segments) {
  for (int i = 0; i <= segments; ++i) {
    double deg = from_deg + (to_deg - from_deg) * i / segments;
    points_.push_back(Point{cx + r * dcos(deg), cy - r * dsin(deg)});
  }
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, Colour c, double alpha, bool outline) {
  if (!space_->visible || !all_finite(x1, y1, x2, y2)) return;
  const Affine& m = space_->to_surface;
  if (!outline && m.axis_aligned()) {
    Uint8 a = alpha_byte(alpha);
    if (a == 0) return;
    // Clamping is exact here: SDL clips to the surface anyway.
    auto clamp = [](double v) { return std::clamp(v, -kMaxCoordinate, kMaxCoordinate); };
    double sx1 = clamp(m.x(x1, y1)), sx2 = clamp(m.x(x2, y2));
    double sy1 = clamp(m.y(x1, y1)), sy2 = clamp(m.y(x2, y2));
    SDL_FRect r = surface_rect(std::min(sx1, sx2), std::min(sy1, sy2), std::max(sx1, sx2), std::max(sy1, sy2));
    SDL_Color colour = sdl_colour(c, a);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    untouched_ = false;
    settle();
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  points_.assign({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
  outline ? outline_points(c, alpha) : fill_points(c, alpha);
}

void SdlCanvas::round_rect(double x1, double y1, double x2, double y2, double radius, Colour c, double alpha,
                           bool outline) {
  if (!all_finite(x1, y1, x2, y2, radius)) return;
  double left = std::min(x1, x2), right = std::max(x1, x2);
  double top = std::min(y1, y2), bottom = std::max(y1, y2);
  double r = std::min(radius, std::min(right - left, bottom - top) / 2);
  if (!(r > 0)) {
    rect(left, top, right, bottom, c, alpha, outline);
    return;
  }
  int segments = segments_for(r, 2, 32);
  points_.clear();
  add_arc(right - r, top + r, r, 0, 90, segments);
  add_arc(left + r, top + r, r, 90, 180, segments);
  add_arc(left + r, bottom - r, r, 180, 270, segments);
  add_arc(right - r, bottom - r, r, 270, 360, segments);
  outline ? outline_points(c, alpha) : fill_points(c, alpha);
}

void SdlCanvas::circle(double x, double y, double r, Colour c, double alpha, bool outline) {
  if (!all_finite(x, y, r) || !(r > 0)) return;
  int segments = segments_for(r, 12, 128);
  points_.clear();
  add_arc(x, y, r, 0, 360, segments);
  points_.pop_back();  // the last point repeats the first
  outline ? outline_points(c, alpha) : fill_points(c, alpha);
}

void SdlCanvas::line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) {
  if (!space_->visible || !all_finite(x1, y1, x2, y2, width)) return;
  double dx = x2 - x1, dy = y2 - y1;
  double length = std::hypot(dx, dy);
  if (!(length > 0)) return;
  double surface_width = width * std::sqrt(std::fabs(space_->to_surface.determinant()));
  if (surface_width < 1.5) {
    // Hairlines: a quad this thin would drop pixels; SDL's line keeps them all.
    Uint8 a = alpha_byte(alpha);
    SDL_FPoint p1 = to_surface(space_->to_surface, x1, y1);
    SDL_FPoint p2 = to_surface(space_->to_surface, x2, y2);
    if (a == 0 || !in_range(p1.x) || !in_range(p1.y) || !in_range(p2.x) || !in_range(p2.y)) return;
    SDL_Color colour = sdl_colour(c, a);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    untouched_ = false;
    settle();
    SDL_RenderDrawLineF(renderer_, p1.x, p1.y, p2.x, p2.y);
    return;
  }
  double nx = -dy / length * width / 2;
  double ny = dx / length * width / 2;
  points_.assign({{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}});
  fill_points(c, alpha);
}

// --- Text --------------------------------------------------------------------------------

void SdlCanvas::text(double x, double y, std::string_view text, const TextStyle& style) {
  void* font = fonts_.native(style.font);
  if (!font || !space_->visible || alpha_byte(style.alpha) == 0 ||
      !all_finite(x, y, style.xscale, style.yscale, style.angle))
    return;
  lines_ = FontBank::split_lines(text);
  double line_h = fonts_.line_height(style.font);
  double block_h = line_h * static_cast<double>(lines_.size());
  double top = style.valign == VAlign::Top ? 0 : style.valign == VAlign::Middle ? -block_h / 2 : -block_h;
  Affine block =
      Affine::translate(x, y).after(Affine::rotate(style.angle)).after(Affine::scale(style.xscale, style.yscale));
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    settle();  // the cache may let go of a line that queued blits read
    const TextCache::Line* line = text_cache_.get(renderer_, font, lines_[i]);
    if (!line) continue;  // empty lines only take their height
    // Each line is aligned on its own, so centred text is centred line by line.
    double left = style.halign == HAlign::Left     ? 0
                  : style.halign == HAlign::Center ? -line->width / 2.0
                                                   : -static_cast<double>(line->width);
    Affine place = block.after(Affine::translate(left, top + line_h * static_cast<double>(i)));
    Pixels words{line->pixels.data(), line->width, line->height, true};
    draw_texture(line->texture, line->width, line->height, place, style.colour, style.alpha,
                 line_source(line->serial), nullptr, &words);
  }
}

void SdlCanvas::make_text_ahead(int font, std::string_view line) {
  void* native = fonts_.native(font);
  if (!native) return;
  settle();  // as a draw: the cache may let go of a line that queued blits read
  text_cache_.get(renderer_, native, line);
}

// --- Reading the picture -----------------------------------------------------------------

// What the output shows, in its own pixels: with a drawing surface scaled into a window,
// that is the window's picture, letterbox included.
bool SdlCanvas::read_pixels(Image* out) {
  settle();
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  if (lw > 0) SDL_RenderSetLogicalSize(renderer_, 0, 0);  // read whole output pixels
  int w = 0, h = 0;
  bool ok = SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0;
  if (ok) {
    *out = Image(w, h);
    ok = SDL_RenderReadPixels(renderer_, nullptr, kPixelFormat, out->pixels.data(), w * 4) == 0;
  }
  if (lw > 0) SDL_RenderSetLogicalSize(renderer_, lw, lh);
  return ok;
}

bool SdlCanvas::save_png(const std::string& path) {
  Image picture;
  if (!read_pixels(&picture)) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                            picture.width * 4, kPixelFormat);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace isles
