#pragma once
// The touch tests: whether any of the ten pointer devices holds, has just pressed or has
// just released a button (1 left or a touch, 2 right), optionally only over the asking
// instance's mask. Every in-level input goes through them.

#include "platform/world.h"

namespace isles {

bool touch_held(const World& w, int button);
bool touch_pressed(const World& w, int button);
bool touch_released(const World& w, int button);
// `space`: 0 room coordinates, 1 the screen overlay, 2 raw window pixels.
bool touch_held_over(const Instance& asker, int button, int space);
bool touch_released_over(const Instance& asker, int button, int space);

}  // namespace isles
