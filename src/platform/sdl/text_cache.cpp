/*
 * Renders a line of text once per font and string and hands back the stored texture on later
 * calls. A hit moves its entry to the front of the list; a miss renders, stores at the front, then
 * evicts from the back until the budgets hold. Index keys view text owned by the list nodes, so an
 * index entry must go before its node. The cache owns the textures, so a returned line is good
 * only until it is evicted or cleared.
 */
#include "platform/sdl/text_cache.h"

#include <SDL_ttf.h>

namespace isles {

namespace {

SDL_Texture* render_white_line(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int* w, int* h,
                               std::vector<std::uint32_t>* pixels) {
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return nullptr;
  // Lines are kept in ABGR8888, the channel order opposite to the software surface's, so SDL
  // blends them across orders and their edges keep the rounding of that blend (a same-order
  // blend rounds differently).
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(glyphs);
  if (!surface) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
  if (texture) SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
  *w = surface->w;
  *h = surface->h;
  pixels->resize(static_cast<std::size_t>(surface->w) * surface->h);
  // Copied row by row because a surface's pitch may exceed width × 4 bytes, while the stored
  // pixels are tightly packed.
  for (int y = 0; y < surface->h; ++y)
    SDL_memcpy(pixels->data() + static_cast<std::size_t>(y) * surface->w,
               static_cast<const Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
               static_cast<std::size_t>(surface->w) * 4);
  SDL_FreeSurface(surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

}  // namespace

TextCache::TextCache(std::size_t max_lines, std::size_t max_pixels)
    : max_lines_(max_lines < 1 ? 1 : max_lines), max_pixels_(max_pixels) {}

TextCache::~TextCache() { clear(); }

void TextCache::clear() {
  index_.clear();
  for (Entry& e : entries_) SDL_DestroyTexture(e.line.texture);
  entries_.clear();
  pixels_ = 0;
}

const TextCache::Line* TextCache::get(SDL_Renderer* renderer, void* font, std::string_view text) {
  if (!font || text.empty()) return nullptr;
  auto found = index_.find(KeyView{font, text});
  if (found != index_.end()) {
    // Splicing relinks the node without moving it, so the iterator held by the index stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->line;
  }

  Entry entry{font, std::string(text), {}};
  entry.line.texture = render_white_line(renderer, static_cast<TTF_Font*>(font), entry.text, &entry.line.width,
                                         &entry.line.height, &entry.line.pixels);
  // A failed render is not stored, so the next call tries again.
  if (!entry.line.texture) return nullptr;
  entry.line.serial = next_serial_++;
  entries_.push_front(std::move(entry));
  Entry& stored = entries_.front();
  // The key views the stored text, not the local entry's: a short string's characters can sit
  // inside the string object and would die with it.
  index_.emplace(KeyView{stored.font, stored.text}, entries_.begin());
  // A 200 × 40 line adds 8000; eviction subtracts the same product.
  pixels_ += static_cast<std::size_t>(stored.line.width) * stored.line.height;
  evict_beyond_budget();
  return &stored.line;
}

void TextCache::evict_beyond_budget() {
  // The newest line always stays: it is about to be drawn.
  while (entries_.size() > 1 && (entries_.size() > max_lines_ || pixels_ > max_pixels_)) {
    Entry& old = entries_.back();
    index_.erase(KeyView{old.font, old.text});
    pixels_ -= static_cast<std::size_t>(old.line.width) * old.line.height;
    SDL_DestroyTexture(old.line.texture);
    entries_.pop_back();
  }
}

}  // namespace isles
