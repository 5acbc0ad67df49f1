#pragma once
// Fonts by name, measured the same way with or without a window, so text widths that the
// game logic reads never depend on the backend.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace isles {

class FontBank {
 public:
  FontBank();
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
  struct Face;
  std::vector<std::unique_ptr<Face>> faces_;
};

}  // namespace isles
