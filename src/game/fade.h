#pragma once
// The fade overlay obj_negro: one black layer over the whole screen whose opacity follows the
// shared fade target `negrito` (0 clear, 0.5 dim, 1 black) by 0.05 a frame. Menu controls
// accept input only while it is clear.
#include "platform/instance.h"
#include "platform/world.h"

namespace isles {

class ObjNegro final : public Behaviour<ObjNegro> {
 public:
  static constexpr double kStep = 0.05;
  // Stretched this much from where it is made, the 100-pixel black picture covers a menu
  // (1920 x 1080) or any level view.
  static constexpr double kXScale = 20, kYScale = 11;

  void on_create() override;
  void on_step() override;
};

// The overlay's opacity after one step toward `target`; other targets leave it unchanged.
double fade_toward(double opacity, double target);

// The opacity of the room's overlay, 0 when the room has none.
double overlay_opacity(const World& w);
// Clear means opacity 0 within the shared tolerance: twenty 0.05 steps down from 1 end a
// rounding error away from 0, and that must count as clear.
bool overlay_clear(const World& w);

}  // namespace isles
