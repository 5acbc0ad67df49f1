#include "platform/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>

namespace isles {

namespace {

// SDL_ttf is process-wide; every bank holds one reference so the library stays up while any
// bank (and the fonts it opened) lives.
// A bank counts as a user even when the start failed, so releases always pair with acquires.
std::mutex ttf_mutex;
int ttf_users = 0;
bool ttf_started = false;

void acquire_ttf() {
  std::lock_guard lock(ttf_mutex);
  if (ttf_users++ == 0) ttf_started = TTF_Init() == 0;
}

void release_ttf() {
  std::lock_guard lock(ttf_mutex);
  if (--ttf_users == 0 && ttf_started) {
    TTF_Quit();
    ttf_started = false;
  }
}

bool ttf_ready() {
  std::lock_guard lock(ttf_mutex);
  return ttf_started;
}

// Upper bound on a face's pixel size: larger requests are certainly mistakes in data.
constexpr int kMaxPixelSize = 1000;

}  // namespace

struct FontBank::Face {
  std::string name;
  TTF_Font* font = nullptr;
  int line_skip = 0;

  ~Face() {
    if (font) TTF_CloseFont(font);
  }
};

FontBank::FontBank() { acquire_ttf(); }

FontBank::~FontBank() {
  faces_.clear();  // the fonts close before the library goes
  release_ttf();
}

int FontBank::add(const std::string& name, const std::string& path, int pixel_size,
                  std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "font \"" + name + "\" (" + path + "): " + why;
    return -1;
  };
  if (!ttf_ready()) return fail(std::string("the font library did not start: ") + TTF_GetError());
  if (pixel_size <= 0 || pixel_size > kMaxPixelSize)
    return fail("pixel size " + std::to_string(pixel_size) + " is outside 1.." +
                std::to_string(kMaxPixelSize));
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixel_size);
  if (!font) return fail(std::string("cannot open: ") + TTF_GetError());

  auto face = std::make_unique<Face>();
  face->name = name;
  face->font = font;
  face->line_skip = std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));

  // A name that is already taken keeps its index, so drawing code holding it stays valid.
  int existing = find(name);
  if (existing >= 0) {
    faces_[existing] = std::move(face);
    return existing;
  }
  faces_.push_back(std::move(face));
  return static_cast<int>(faces_.size()) - 1;
}

int FontBank::find(std::string_view name) const {
  for (std::size_t i = 0; i < faces_.size(); ++i)
    if (faces_[i]->name == name) return static_cast<int>(i);
  return -1;
}

int FontBank::size() const { return static_cast<int>(faces_.size()); }

void* FontBank::native(int font) const {
  if (font < 0 || font >= size()) return nullptr;
  return faces_[font]->font;
}

double FontBank::line_height(int font) const {
  if (font < 0 || font >= size()) return 0;
  return faces_[font]->line_skip;
}

double FontBank::width(int font, std::string_view text) const {
  auto* ttf = static_cast<TTF_Font*>(native(font));
  if (!ttf) return 0;
  int widest = 0;
  for (const std::string& line : split_lines(text)) {
    if (line.empty()) continue;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(ttf, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
  }
  return widest;
}

double FontBank::height(int font, std::string_view text) const {
  return line_height(font) * static_cast<double>(split_lines(text).size());
}

std::vector<std::string> FontBank::split_lines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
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
