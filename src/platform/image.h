#pragma once
// Pictures as the game holds them: RGBA pixels made by our own code, grouped into sprites
// with frames, an origin and a collision mask in picture space.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace isles {

// Straight (non-premultiplied) RGBA, 8 bits a channel, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAABBGGRR in memory order R, G, B, A

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0) {}
  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline constexpr std::uint32_t rgba(int r, int g, int b, int a = 255) {
  return static_cast<std::uint32_t>(r & 255) | (static_cast<std::uint32_t>(g & 255) << 8) |
         (static_cast<std::uint32_t>(b & 255) << 16) | (static_cast<std::uint32_t>(a & 255) << 24);
}

struct Point {
  double x = 0;
  double y = 0;
};

// A convex polygon in picture space (pixels from the picture's top-left corner).
struct ConvexShape {
  std::vector<Point> points;  // counter-clockwise or clockwise, at least 3
};

// A collision mask: the union of convex shapes. An empty mask never collides.
struct Mask {
  std::vector<ConvexShape> shapes;
  static Mask rect(double left, double top, double right, double bottom);
};

struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  double xorigin = 0;
  double yorigin = 0;
  std::vector<Image> frames;
  Mask mask;            // defaults to the whole picture
  int texture_id = -1;  // set by the drawing backend when it uploads the frames
  int frame_count() const { return static_cast<int>(frames.size()); }
};

// Pixels a bank does not hold itself. The game keeps its pictures in a file and reads a frame
// when it is first drawn, so the pictures are not held twice (once here, once as textures);
// such a frame keeps its size and an empty pixel list.
class PixelStore {
 public:
  virtual ~PixelStore() = default;
  // Frame `frame` of the bank's sprite `sprite` into `out`; false when they cannot be had.
  virtual bool read(int sprite, int frame, Image& out) = 0;
};

// Every picture of the game, by name and by index. Indices are stable for a run.
class SpriteBank {
 public:
  // Adds or replaces a sprite; returns its index. The mask defaults to the full picture.
  int add(Sprite sprite);
  int find(std::string_view name) const;  // -1 when there is none
  const Sprite* get(int index) const;
  Sprite* get_mutable(int index);
  int size() const { return static_cast<int>(sprites_.size()); }
  const std::vector<std::unique_ptr<Sprite>>& all() const { return sprites_; }
  // Counts the adds and the mutable handouts: what was worked out from the sprites under one
  // count still holds while the count stands.
  std::uint64_t generation() const { return generation_; }

  // A frame's pixels: its own when it holds them, else read from the store into `scratch`.
  // Null when there is no such frame or its pixels cannot be had.
  const Image* pixels(int sprite, int frame, Image& scratch) const;
  // Where the frames without pixels of their own find them.
  void set_store(std::unique_ptr<PixelStore> store) { store_ = std::move(store); }

 private:
  std::vector<std::unique_ptr<Sprite>> sprites_;
  std::uint64_t generation_ = 0;
  std::unordered_map<std::string, int> by_name_;
  std::unique_ptr<PixelStore> store_;
};

}  // namespace isles
