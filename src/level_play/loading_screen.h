#pragma once
// object282, the older level-loading screen: it waits 180 frames, darkening from frame 150,
// and enters the level room of an island and a place on it. No screen of the game creates it.
#include <string_view>

#include "platform/instance.h"

namespace isles {

class KindRegistry;

// The room the loading screen enters for island `isla` and place `place` (0 the level
// cards); empty when it enters none.
std::string_view loading_room(int isla, int place);

class Object282 final : public Behaviour<Object282> {
 public:
  static constexpr int kAlarmEnter = 0, kAlarmDarken = 1;

  void on_create() override;
  void on_alarm(int index) override;
  void on_draw() override;
};

void register_loading_screen(KindRegistry& kinds);

}  // namespace isles
