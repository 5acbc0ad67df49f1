#pragma once
// Fonts by name, measured the same way with or without a window, so text widths that the
// game logic reads never depend on the backend. The bank keeps names, indices and the line
// rules; the faces themselves come from the backend's opener (SDL_ttf in the SDL backend).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace isles {

// One loaded face at one pixel size.
class FontFace {
 public:
  virtual ~FontFace() = default;
  // Width in pixels of one line of UTF-8 text (no line breaks); 0 when it cannot be measured.
  virtual int line_width(const std::string& line) const = 0;
  // The distance from one line's top to the next's.
  virtual int line_skip() const = 0;
  // The backend's handle for drawing (a TTF_Font*).
  virtual void* native() const = 0;
};

// Opens a face file at a pixel size; null with a message when it cannot.
using FontOpener = std::unique_ptr<FontFace> (*)(const std::string& path, int pixel_size, std::string* error);

class FontBank {
 public:
  // Without an opener the bank loads nothing and every text measures 0.
  explicit FontBank(FontOpener opener = nullptr);
  ~FontBank();
  FontBank(const FontBank&) = delete;
  FontBank& operator=(const FontBank&) = delete;

  // Loads a TrueType/OpenType face at a pixel size under `name`. On failure returns -1 and
  // fills `error` with a message naming the file; the game reports it and goes on.
  int add(const std::string& name, const std::string& path, int pixel_size, std::string* error);
  int find(std::string_view name) const;
  int size() const;

  // Width and height in unscaled pixels of text after "#" line breaks ("\#" is a literal #).
  double width(int font, std::string_view text) const;
  double height(int font, std::string_view text) const;
  double line_height(int font) const;

  // Backend access: the native handle of a loaded face (a TTF_Font*), null when missing.
  void* native(int font) const;

  // Splits text into lines: "#" breaks a line, "\#" stands for a literal "#".
  static std::vector<std::string> split_lines(std::string_view text);

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<FontFace> face;
  };
  const FontFace* face(int font) const;

  FontOpener opener_;
  std::vector<Entry> faces_;
};

}  // namespace isles
