#pragma once
// Roads through the menus that play a level on the way: the menus' presses come from one
// script, the level's from its own checked-in script, shifted to the frame the level is
// entered, so a rebuilt level needs only its own script renewed.
#include <filesystem>
#include <string>

namespace isles::testing {

struct Road {
  std::string script;  // the whole road, ready to parse
  int level_end = 0;   // the road's frame at which the level's script records its completion
};

// `menus` then the level's presses from `level_script` (its "# complete FRAME coins N" line
// gives the end), each shifted by `level_entry`.
Road road_through_level(const std::filesystem::path& menus, const std::filesystem::path& level_script,
                        int level_entry);

}  // namespace isles::testing
