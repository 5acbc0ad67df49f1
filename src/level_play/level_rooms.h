#pragma once
// What a level room needs around the player besides the level start and the camera: the
// progress bar, the pause menu with its frozen player picture and the older loading screen,
// and the start codes of the rooms that set their own width.
#include <span>
#include <string_view>

namespace isles {

class KindRegistry;
class World;

struct RoomWidth {
  std::string_view room;
  double width;
};

// The island-5 rooms, whose start code sets the width that the progress bar measures against,
// whatever width the room was built with. Each code is registered under its room's name.
std::span<const RoomWidth> room_widths();

void register_level_run(KindRegistry& kinds);
void register_level_run_rooms(World& world);

}  // namespace isles
