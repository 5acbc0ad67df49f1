#pragma once
// The canvas on an SDL renderer: the window's (accelerated when there is one) or an
// offscreen software renderer drawing into a surface of its own, which needs no video
// subsystem and so works on machines without a display (screenshots, tests).
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/affine.h"
#include "platform/canvas.h"
#include "platform/sdl/band_pool.h"
#include "platform/sdl/blit.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/text_cache.h"

namespace isles {

class SdlCanvas final : public Canvas {
 public:
  // Draws through a renderer that its owner (the window) keeps alive longer than the canvas;
  // end_frame presents it.
  SdlCanvas(SDL_Renderer* renderer, const FontBank& fonts);
  // A w × h surface of its own; null (with a message) when SDL cannot make one.
  static std::unique_ptr<SdlCanvas> offscreen(int w, int h, const FontBank& fonts, std::string* error);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  bool draws() const override { return true; }
  // Replaces every texture this canvas made before: sprite texture ids are this canvas's.
  // A frame's texture is made when the frame is first drawn, from the bank's pixels, so
  // only pictures that show take memory; the bank must outlive the canvas's drawing.
  void upload(SpriteBank& sprites) override;
  void begin_frame(const FrameSetup& setup) override;
  void set_space(Space space) override;
  void sprite(const Sprite& s, int frame, double x, double y, double xscale, double yscale, double angle, Colour tint,
              double alpha) override;
  void sprite_stretched(const Sprite& s, int frame, double x, double y, double w, double h, Colour tint,
                        double alpha) override;
  void sprite_tiled(const Sprite& s, int frame, double x, double y, double xscale, double yscale, Colour tint,
                    double alpha) override;
  void rect(double x1, double y1, double x2, double y2, Colour c, double alpha, bool outline) override;
  void round_rect(double x1, double y1, double x2, double y2, double radius, Colour c, double alpha,
                  bool outline) override;
  void line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) override;
  void circle(double x, double y, double r, Colour c, double alpha, bool outline) override;
  void text(double x, double y, std::string_view text, const TextStyle& style) override;
  void end_frame() override;
  // On the window this must come before end_frame: a presented picture cannot be read back.
  bool save_png(const std::string& path) override;

  // Told after every upload, so whoever else needs the pictures (the window's sprite
  // cursors) follows the bank without the game wiring it.
  void set_upload_listener(std::function<void(const SpriteBank&)> listener) {
    upload_listener_ = std::move(listener);
  }

  // Makes a frame's texture now, as its first draw would have (the same texture), so that a
  // picture about to show costs its first draw nothing. True when this call made it; false
  // when it was made before or the frame is not one of the uploaded bank's.
  bool make_texture_ahead(const Sprite& s, int frame);
  // The same a band of rows at a time, so a large picture spreads over several frames: each
  // call converts and uploads about `most_pixels` more of its pixels (whole rows, at least
  // one). True once nothing of the frame is left to make (made now or before, or not the
  // uploaded bank's); a draw of a frame begun and not finished finishes it at once. The
  // texture is the one its first draw would have made.
  bool make_texture_ahead(const Sprite& s, int frame, long most_pixels);

  // Makes a line's texture in the text cache now, as its first draw in `font` would have.
  void make_text_ahead(int font, std::string_view line);
  std::size_t text_lines() const { return text_cache_.lines(); }

  // Frames begun so far (0 until the first).
  std::uint64_t frames_begun() const { return frame_number_; }

  // The picture drawn so far, in Image pixel order.
  bool read_pixels(Image* out);
  int surface_width() const { return surface_w_; }
  int surface_height() const { return surface_h_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // Software renderers keep each sprite frame scaled to the sizes it is shown at, and turned
  // and mirrored as it is shown, so a scaled or turned blit becomes a plain one (the same
  // pixels: SDL scales and turns the same way either way), blit only the parts of a picture
  // that are not fully transparent, and blend large tinted pictures from copies with the
  // tint in them (within two steps of 255 of SDL's tinted blend). Off, every blit scales,
  // turns and tints again; tests compare the two.
  void set_scaled_cache(bool on);
  // How many threads the offscreen canvas's own blits share (1: all on the calling thread).
  // The pixels are the same whatever the number.
  void set_draw_threads(int threads);
  std::size_t scaled_cache_size() const { return copies_.size(); }

 private:
  // Rectangles that hold every pixel of a picture that is not fully transparent; blending a
  // fully transparent pixel leaves the surface as it was, so only these need blitting.
  struct Coverage {
    bool known = false;  // false: blit the whole picture
    std::vector<SDL_Rect> parts;
  };
  // A picture's own words, for the canvas's own blits onto its own surface; `swapped` when
  // they are in the other channel order (ABGR8888).
  struct Pixels {
    const Uint32* data = nullptr;
    int w = 0, h = 0;
    bool swapped = false;
  };
  struct FrameTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool made = false;   // asked for once: the texture (or its lack) is final
    bool blank = false;  // every pixel fully transparent: drawing it changes nothing
    Coverage coverage;
    std::vector<Uint32> words;  // ARGB8888, kept when the canvas blits onto its own surface
    Pixels view() const { return {words.data(), width, height, false}; }
  };
  // A picture made once from a part of a texture and kept: scaled to a size it is drawn at, a
  // layer of the backdrop, tinted and faded, or turned and mirrored. Sources are named by
  // frame number or text line serial, which stay unique while the copy lives.
  // Prepared: a part scaled or cut as SDL does before turning it (its words only).
  enum class CopyKind : std::uint8_t { Scaled, Layer, Tinted, Turned, TurnedTinted, Prepared };
  struct CopyKey {
    std::uint64_t source;
    int src_x, src_y, src_w, src_h;
    int w, h;
    CopyKind kind = CopyKind::Scaled;
    // Layers and tinted copies also keep the tint; layers the colour they were blended onto.
    Uint32 tint = 0, ground = 0;
    // Turned copies keep the turn (degrees clockwise, as bits), the mirroring and the filter.
    std::uint64_t turn = 0;
    int flip = 0;
    bool smooth = false;
    bool operator==(const CopyKey&) const = default;
  };
  struct CopyKeyHash {
    std::size_t operator()(const CopyKey& k) const {
      std::uint64_t v = k.source ^ (k.turn * 0x9e3779b97f4a7c15ull);
      for (std::uint32_t part :
           {std::uint32_t(k.src_x), std::uint32_t(k.src_y), std::uint32_t(k.src_w), std::uint32_t(k.src_h),
            std::uint32_t(k.w), std::uint32_t(k.h), std::uint32_t(k.kind), k.tint, k.ground, std::uint32_t(k.flip),
            std::uint32_t(k.smooth)})
        v = (v ^ part) * 0x100000001b3ull;
      return static_cast<std::size_t>(v);
    }
  };
  struct Copy {
    SDL_Texture* texture = nullptr;
    long pixels = 0;
    std::uint64_t last_used = 0;  // the frame it was last drawn in
    int w = 0, h = 0;
    // Turned copies: where the turned picture's box starts, from the corner of the rectangle
    // SDL would have turned it in.
    int x = 0, y = 0;
    Coverage coverage;
    // Its words, when the canvas blits onto its own surface; then a turned copy gets a
    // texture only if SDL must draw it.
    std::vector<Uint32> words;
    Uint32 format = 0;
    Pixels view() const { return {words.data(), w, h, format == SDL_PIXELFORMAT_ABGR8888}; }
    // A copy made from another (a tinted one of a turned one) has its size and place.
    void sized_as(const Copy& from) {
      pixels = static_cast<long>(from.w) * from.h;
      w = from.w;
      h = from.h;
      x = from.x;
      y = from.y;
    }
  };
  struct SpriteTextures {
    int first = 0;
    int count = 0;
    int sprite = 0;  // its index in the bank
  };
  // One coordinate space: its map to surface pixels and the part of it the surface shows.
  struct SpaceMap {
    Affine to_surface;
    bool visible = false;  // false when the map is degenerate: nothing drawn there shows
    double left = 0, top = 0, right = 0, bottom = 0;
  };

  SdlCanvas(SDL_Renderer* renderer, SDL_Surface* owned_surface, const FontBank& fonts);
  void destroy_textures();
  void read_surface_size();
  SpaceMap make_space(const Affine& to_surface) const;
  const FrameTexture* frame_texture(const Sprite& s, int frame);
  SDL_FRect surface_rect(double left, double top, double right, double bottom) const;
  bool clip_to_surface(int w, int h, int flip, SDL_Rect& src, SDL_FRect& dst) const;
  // `source` names the picture for the scaled copies (0: none are kept).
  // `coverage` is the texture's own, when known.
  // `pixels`: the texture's own words, when known.
  void draw_texture(SDL_Texture* texture, int w, int h, const Affine& pixel_to_space, Colour tint, double alpha,
                    std::uint64_t source = 0, const Coverage* coverage = nullptr, const Pixels* pixels = nullptr);
  // `words`: the picture's own, from which the canvas makes backdrop layers itself.
  const Copy* scaled_copy(SDL_Texture* texture, const CopyKey& key, const SDL_Rect& src,
                          const Pixels* words = nullptr);
  Copy* turned_copy(SDL_Texture* texture, const CopyKey& key, const SDL_Rect& src, const Pixels* pixels);
  const Copy* prepared_copy(SDL_Texture* texture, const CopyKey& key, const SDL_Rect& src);
  const Copy* tinted_copy_of(Copy& turned, const CopyKey& key);
  SDL_Texture* texture_of(Copy& copy);
  // The copy kept for the key, marked as used in this frame; null when there is none.
  Copy* find_copy(const CopyKey& key);
  Copy* keep_copy(const CopyKey& key, Copy copy);
  bool asked_before(const CopyKey& key);
  // An unscaled blit of `src` to `dst` that skips what `coverage` says is transparent.
  // With `pixels` on the canvas's own surface, the canvas blends them itself, as SDL would.
  void blit_covered(SDL_Texture* texture, const Coverage* coverage, const SDL_Rect& src, const SDL_FRect& dst,
                    const Pixels* pixels = nullptr, SDL_Color mod = {255, 255, 255, 255});
  // SDL_BlitSurface of `src` of the picture to `dst` (its corner) on the own surface, clipped
  // as SDL clips; blended or copied.
  void own_blit(const Pixels& pixels, SDL_Rect src, SDL_Rect dst, SDL_Color mod, bool blended);
  // `src` of the picture stretched to dst's size as SDL's linear stretch does, blended at
  // dst's corner (clipped to the surface), queued; false where the stretch is not SDL's to give.
  bool stretched_blit(const Pixels& pixels, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color mod);
  // `src` of the picture stretched to w × h by SDL's own linear stretch, into a buffer held
  // until the queued blits have run; null when SDL fails.
  const Uint32* stretch(const Pixels& pixels, const SDL_Rect& src, int w, int h);
  // `src` of the picture at w × h: its own words where unscaled, else stretch()'s.
  const Uint32* part_at_size(const Pixels& words, const SDL_Rect& src, int w, int h, int& pitch);
  // The canvas's own blits onto its surface are queued and run together (in bands of rows on
  // several threads when there are enough pixels) before anything else touches the surface.
  struct Job {
    const Uint32* from;
    int from_pitch;
    int x, y, w, h;
    blit::Mod mod;
    // Triangle: `from` is the picture's texels, `detail` the triangle's place in triangles_.
    // Stretched: `from` is the part SDL would stretch, `detail` its place in stretches_; it
    // is stretched within the bands and blended.
    enum Op : std::uint8_t { Blend, Modulated, Copy, Triangle, Stretched } op;
    bool swapped;
    int detail = -1;
  };
  // A stretch blended onto the surface: the job's rectangle starts at (x, y) of the stretched
  // picture.
  struct StretchJob {
    blit::Stretch stretch;
    int x = 0, y = 0;
  };
  void queue_job(const Job& job);
  void run_job(const Job& job, int first, int last);
  void settle();
  Uint32* hold(std::size_t n);
  bool sheared_blit(SDL_Texture* texture, SDL_Vertex* quad, const int* indices, const Pixels& pixels, SDL_Color mod);
  // The quad's two triangles rasterised by the canvas as SDL rasterises them, queued; false
  // (nothing queued) where SDL would draw it otherwise or its arithmetic could overflow.
  bool own_triangles(const SDL_Vertex* quad, const int* indices, const Pixels& pixels, SDL_Color mod);
  bool fits(const Pixels& pixels, const SDL_Rect& src) const {
    return src.x >= 0 && src.y >= 0 && src.w > 0 && src.h > 0 && src.x + src.w <= pixels.w &&
           src.y + src.h <= pixels.h;
  }
  bool onto_untouched(const SDL_Rect& covers);
  static std::uint64_t frame_source(int frame_index) { return static_cast<std::uint64_t>(frame_index) + 1; }
  static std::uint64_t line_source(std::uint64_t serial) { return serial | (1ull << 62); }
  void clear_scaled();
  // Polygons take their corners from points_, in the current space.
  void fill_points(Colour c, double alpha);
  void outline_points(Colour c, double alpha);
  void add_arc(double cx, double cy, double r, double from_deg, double to_deg, int segments);
  int segments_for(double radius, int least, int most) const;

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* owned_surface_ = nullptr;  // set for the offscreen canvas, which owns both
  bool software_ = false;
  const FontBank& fonts_;
  TextCache text_cache_;
  std::function<void(const SpriteBank&)> upload_listener_;

  const SpriteBank* bank_ = nullptr;
  Image scratch_;  // a frame's pixels read from the bank's store for its upload
  // A frame's texture made ahead a band at a time: its slot in frames_ (-1: none), the
  // texture, the pixels, their conversion so far and the next row to upload.
  struct AheadPart {
    int slot = -1;
    SDL_Texture* texture = nullptr;
    Image image;
    std::vector<std::uint32_t> converted;
    int next_row = 0;
  };
  AheadPart part_;
  void finish_part();
  std::vector<FrameTexture> frames_;
  std::vector<SpriteTextures> sprites_;
  std::unordered_map<CopyKey, Copy, CopyKeyHash> copies_;
  // Asked for once: a scaled copy is made on the second ask, so sizes that change every frame
  // (a growing flash) do not fill the cache.
  std::unordered_set<CopyKey, CopyKeyHash> asked_;
  long copy_pixels_ = 0;
  std::uint64_t frame_number_ = 0;
  // Copies stand in for SDL's own scaling only while the renderer draws in surface pixels.
  bool exact_copies_ = false;
  // The offscreen software canvas keeps pictures' words and blends them onto its surface
  // itself (the same arithmetic as SDL's blitter, in loops that do several pixels at once).
  bool keep_pixels_ = false;
  bool own_blits_ = false;
  std::vector<Uint32> turned_;
  std::vector<Job> jobs_;
  std::vector<blit::Triangle> triangles_;  // what queued triangle jobs draw
  std::vector<StretchJob> stretches_;
  long job_pixels_ = 0;
  std::vector<std::vector<Uint32>> held_;  // what queued jobs read that nothing else keeps
  std::size_t held_used_ = 0;
  int draw_threads_ = 1;
  std::unique_ptr<BandPool> pool_;
  std::vector<SDL_Rect> bands_;
  // Targets the size of the surface, kept clear, that SDL draws sheared pictures onto
  // unblended (one for each channel order).
  SDL_Texture* sheared_ = nullptr;
  SDL_Texture* sheared_swapped_ = nullptr;
  std::vector<Uint32> read_back_;
  // Until something else is drawn, straight blits that do not overlap land on the cleared
  // surface alone, so each can be copied from a layer blended onto the clear colour once
  // (a backdrop of tiles costs a copy, not a blend).
  bool untouched_ = false;
  SDL_Color ground_{0, 0, 0, 255};
  std::vector<SDL_Rect> backdrop_;
  bool scaled_cache_ = true;

  int surface_w_ = 1, surface_h_ = 1;
  SpaceMap room_, overlay_;
  const SpaceMap* space_ = &room_;

  // Scratch buffers reused by every call, so drawing allocates nothing once warm.
  std::vector<Point> points_;
  std::vector<SDL_FPoint> surface_points_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<std::string> lines_;
};

}  // namespace isles
