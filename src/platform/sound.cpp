/*
 * Keeps sounds in a vector with a name map beside it; redefining a name overwrites its slot, so
 * indexes already handed out stay good.
 */
#include "platform/sound.h"

namespace isles {

int SoundBank::add(SoundDef def) {
  auto it = by_name_.find(def.name);
  if (it != by_name_.end()) {
    sounds_[it->second] = std::move(def);
    return it->second;
  }
  int index = size();
  // The name is copied before the definition is moved away.
  by_name_.emplace(def.name, index);
  sounds_.push_back(std::move(def));
  return index;
}

int SoundBank::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? -1 : it->second;
}

const SoundDef* SoundBank::get(int index) const {
  if (index < 0 || index >= size()) return nullptr;
  return &sounds_[index];
}

}  // namespace isles
