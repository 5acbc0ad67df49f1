// The editor's level files: any bytes yield only pieces the palette can place, at finite
// positions within bounds, no more than the load limit.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "editor/level_files.h"
#include "editor/palette.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const isles::LevelRead r = isles::read_level_bytes(std::string_view(reinterpret_cast<const char*>(data), size));
  bool sound = r.pieces.size() <= static_cast<std::size_t>(isles::kMaxLoadedPieces);
  for (const isles::LevelEntry& e : r.pieces)
    sound = sound && isles::placeable_kind(e.kind) && std::isfinite(e.x) && std::isfinite(e.y) &&
            std::fabs(e.x) <= isles::kMaxCoordinate && std::fabs(e.y) <= isles::kMaxCoordinate;
  if (!sound) {
    std::fprintf(stderr, "level file fuzz: a piece the editor cannot place\n");
    std::abort();
  }
  (void)r.summary();
  return 0;
}
