#pragma once
// Kinds for fixture rooms of tests, tools and benchmarks, numbered above the game's own so
// they never clash: a falling body that lands on solid floors, a solid block, a spike, a
// runner that culls like a level camera, and a pointer button.
#include <functional>

#include "platform/image.h"
#include "platform/kinds.h"

namespace isles::fixture {

inline constexpr int kBody = 400;    // fixture_body: gravity 1.25 down, lands on solids
inline constexpr int kBlock = 401;   // fixture_block: 50x50, solid
inline constexpr int kSpike = 402;   // fixture_spike: 50x50, not solid
inline constexpr int kRunner = 403;  // fixture_runner: runs right, probes ahead, culls
inline constexpr int kButton = 404;  // fixture_button: counts pointer events over it

// Adds the fixture pictures and kinds. The body is a child of `player_kind` (the game's
// player kind, so the trace shows the body as the player; a kind of its own when that kind
// is not defined). The game's floor kind 80, when defined, also counts as ground for it.
void register_fixture_kinds(KindRegistry& kinds, SpriteBank& sprites, int player_kind);
// The same as a callback for AppOptions::extra_kinds and test worlds.
std::function<void(KindRegistry&, SpriteBank&)> fixture_kinds(int player_kind);

}  // namespace isles::fixture
