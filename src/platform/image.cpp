/*
 * Holds the sprites by index, with a map from name to index, and finds a frame's pixels in the
 * sprite or through the store. Replacing a sprite of the same name assigns into the existing
 * object, so its index and address both survive.
 */
#include "platform/image.h"

namespace isles {

Mask Mask::rect(double left, double top, double right, double bottom) {
  Mask m;
  m.shapes.push_back(ConvexShape{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}});
  return m;
}

int SpriteBank::add(Sprite sprite) {
  ++generation_;
  // A sprite without a positive size keeps its empty mask.
  if (sprite.mask.shapes.empty() && sprite.width > 0 && sprite.height > 0)
    sprite.mask = Mask::rect(0, 0, sprite.width, sprite.height);
  auto it = by_name_.find(sprite.name);
  if (it != by_name_.end()) {
    *sprites_[it->second] = std::move(sprite);
    return it->second;
  }
  int index = static_cast<int>(sprites_.size());
  by_name_.emplace(sprite.name, index);
  sprites_.push_back(std::make_unique<Sprite>(std::move(sprite)));
  return index;
}

int SpriteBank::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? -1 : it->second;
}

const Sprite* SpriteBank::get(int index) const {
  if (index < 0 || index >= size()) return nullptr;
  return sprites_[index].get();
}

Sprite* SpriteBank::get_mutable(int index) {
  if (index < 0 || index >= size()) return nullptr;
  // The count rises at the handout, not at the write, so ask again for each later change.
  ++generation_;
  return sprites_[index].get();
}

const Image* SpriteBank::pixels(int sprite, int frame, Image& scratch) const {
  const Sprite* s = get(sprite);
  if (!s || frame < 0 || frame >= s->frame_count()) return nullptr;
  const Image& own = s->frames[frame];
  // A sized frame with no pixels fails this test and goes to the store.
  if (own.pixels.size() == static_cast<std::size_t>(own.width) * own.height) return &own;
  if (!store_ || !store_->read(sprite, frame, scratch)) return nullptr;
  // A stored picture of another size is refused, though scratch may already be overwritten.
  if (scratch.width != own.width || scratch.height != own.height ||
      scratch.pixels.size() != static_cast<std::size_t>(own.width) * own.height)
    return nullptr;
  return &scratch;
}

}  // namespace isles
