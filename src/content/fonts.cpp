// The text face: a Debian font package supplies it; nothing is bundled.
#include <array>
#include <cstdio>

#include "content/content.h"

namespace isles {

namespace {

// Loaded large so text scaled up on big screens stays crisp.
constexpr int kFacePixels = 64;

const std::array<std::string, 2> kCandidates = {
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

bool readable(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

}  // namespace

bool load_fonts_from(FontBank& fonts, std::span<const std::string> paths, std::string* error) {
  std::string tried;
  for (const std::string& path : paths) {
    if (!tried.empty()) tried += ", ";
    tried += path;
    if (!readable(path)) continue;
    std::string why;
    if (fonts.add("font_pusab", path, kFacePixels, &why) >= 0) return true;
    tried += " (" + why + ")";
  }
  if (error)
    *error =
        "no text face could be loaded for font_pusab; tried: " + (tried.empty() ? std::string("nothing") : tried) +
        ". Install the package fonts-league-spartan (or fonts-dejavu-core).";
  return false;
}

bool load_fonts(FontBank& fonts, std::string* error) { return load_fonts_from(fonts, kCandidates, error); }

}  // namespace isles
