/*
 * Keeps loaded faces in a list whose positions are the font numbers callers hold, and measures
 * text through them. Entries are never removed, so a number stays good for the bank's life.
 * Measuring splits the text into lines first; a number outside the list measures 0.
 */
#include "platform/font.h"

#include <algorithm>

namespace isles {

namespace {

// Upper bound on a face's pixel size: larger requests are certainly mistakes in data.
constexpr int kMaxPixelSize = 1000;

}  // namespace

FontBank::FontBank(FontOpener opener) : opener_(opener) {}

FontBank::~FontBank() = default;

int FontBank::add(const std::string& name, const std::string& path, int pixel_size, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "font \"" + name + "\" (" + path + "): " + why;
    return -1;
  };
  if (!opener_) return fail("no font backend");
  if (pixel_size <= 0 || pixel_size > kMaxPixelSize)
    return fail("pixel size " + std::to_string(pixel_size) + " is outside 1.." + std::to_string(kMaxPixelSize));
  std::string why;
  // Opened before the name is looked up, so a failed load leaves an earlier face of that name in
  // place.
  std::unique_ptr<FontFace> face = opener_(path, pixel_size, &why);
  if (!face) return fail(why);

  // A name that is already taken keeps its index, so drawing code holding it stays valid.
  int existing = find(name);
  if (existing >= 0) {
    // Assigning destroys the old face, so a pointer from face() must not be kept across add().
    faces_[existing].face = std::move(face);
    return existing;
  }
  faces_.push_back({name, std::move(face)});
  return static_cast<int>(faces_.size()) - 1;
}

int FontBank::find(std::string_view name) const {
  for (std::size_t i = 0; i < faces_.size(); ++i)
    if (faces_[i].name == name) return static_cast<int>(i);
  return -1;
}

int FontBank::size() const { return static_cast<int>(faces_.size()); }

const FontFace* FontBank::face(int font) const {
  if (font < 0 || font >= size()) return nullptr;
  return faces_[font].face.get();
}

void* FontBank::native(int font) const {
  const FontFace* f = face(font);
  return f ? f->native() : nullptr;
}

double FontBank::line_height(int font) const {
  const FontFace* f = face(font);
  return f ? f->line_skip() : 0;
}

double FontBank::width(int font, std::string_view text) const {
  const FontFace* f = face(font);
  if (!f) return 0;
  int widest = 0;
  for (const std::string& line : split_lines(text)) {
    if (line.empty()) continue;
    widest = std::max(widest, f->line_width(line));
  }
  return widest;
}

double FontBank::height(int font, std::string_view text) const {
  // Empty text still counts as one line, and a trailing "#" adds an empty one: "a#" is two line
  // heights tall.
  return line_height(font) * static_cast<double>(split_lines(text).size());
}

std::vector<std::string> FontBank::split_lines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Tested before the plain "#", which would otherwise break the line: "a\#b" stays one line,
    // "a#b" gives two. A backslash before anything else is kept as text.
    if (c == '\\' && i + 1 < text.size() && text[i + 1] == '#') {
      lines.back() += '#';
      ++i;
    } else if (c == '#') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

}  // namespace isles
