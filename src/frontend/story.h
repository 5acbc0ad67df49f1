#pragma once
// The story room rm_story, where the vault's last code leads: a short text over a dark
// backdrop; the back button (or Esc) returns to the main menu.
#include <string_view>

#include "platform/instance.h"

namespace isles {

// The story, one line per '#'.
std::string_view story_text();

// obj_story: draws the story centred on its place.
class ObjStory final : public Behaviour<ObjStory> {
 public:
  static constexpr double kScale = 0.7;
  void on_draw() override;
};

}  // namespace isles
