/*
 * Joins a menu script and a level script into one by moving the level's frame numbers.
 */
#include "support/road.h"

#include <cstdio>
#include <fstream>

#include "support/files.h"

namespace isles::testing {

Road road_through_level(const std::filesystem::path& menus, const std::filesystem::path& level_script,
                        int level_entry) {
  Road road{read_file(menus), 0};
  // Without a final newline the first level press would run into the last menu line.
  if (!road.script.empty() && road.script.back() != '\n') road.script += '\n';
  std::ifstream in(level_script);
  for (std::string line; std::getline(in, line);) {
    int frame = 0, coins = 0;
    if (std::sscanf(line.c_str(), "# complete %d coins %d", &frame, &coins) == 2)
      road.level_end = level_entry + frame;
    std::size_t space = line.find(' ');
    if (line.empty() || line[0] == '#' || space == std::string::npos) continue;
    // With level_entry 300, a line starting "12 " becomes "312 ", and "# complete 500 coins 3"
    // sets level_end to 800.
    road.script += std::to_string(std::stoi(line.substr(0, space)) + level_entry) + line.substr(space) + "\n";
  }
  return road;
}

}  // namespace isles::testing
