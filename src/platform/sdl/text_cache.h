#pragma once
// Rendered lines of text kept as white textures, so text that stays the same from frame to
// frame is rasterised once. Least recently used lines go first when the cache is full.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace isles {

class TextCache {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Never reused, unlike the texture's address once the line is evicted: it names the
    // line's scaled copies.
    std::uint64_t serial = 0;
    // The same picture (ABGR8888, width × height), for the canvas's own blits.
    std::vector<std::uint32_t> pixels;
  };

  // Bounded both by count and by pixels, because one long line at a big size weighs as
  // much as hundreds of short labels.
  TextCache(std::size_t max_lines = 512, std::size_t max_pixels = 8u << 20);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The texture of one line in `font` (a TTF_Font*), made on first use. Null when the line
  // cannot be rendered (empty, bad font); the caller then draws nothing.
  const Line* get(SDL_Renderer* renderer, void* font, std::string_view text);
  void clear();
  std::size_t lines() const { return entries_.size(); }

 private:
  struct Entry {
    void* font;
    std::string text;
    Line line;
  };
  struct KeyView {
    void* font;
    std::string_view text;
    bool operator==(const KeyView&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const KeyView& k) const {
      return std::hash<std::string_view>()(k.text) ^ (std::hash<void*>()(k.font) << 1);
    }
  };

  void evict_beyond_budget();

  std::size_t max_lines_;
  std::size_t max_pixels_;
  std::size_t pixels_ = 0;
  std::uint64_t next_serial_ = 1;
  std::list<Entry> entries_;  // most recent first; nodes never move, so keys can view them
  std::unordered_map<KeyView, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace isles
