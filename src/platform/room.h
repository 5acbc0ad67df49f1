#pragma once
// Rooms as data: the text format of rooms/*.room (see docs/rooms.md) and the library that
// knows every room by name and in room order.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/fields.h"
#include "platform/math.h"

namespace isles {

inline constexpr int kBackgroundLayers = 8;

struct BackgroundLayer {
  std::string sprite_name;
  int sprite = -1;
  Colour blend = kWhite;
  double x = 0, y = 0, hspeed = 0, vspeed = 0;
  double xscale = 1, yscale = 1, alpha = 1;
  bool visible = false;
  bool tiled = true;
  bool foreground = false;
};

struct PlacedInstance {
  std::string kind_name;
  double x = 0, y = 0;
  std::vector<std::pair<std::string, Value>> values;  // assigned after the create event
  int line = 0;
};

struct RoomDef {
  std::string name;
  double width = 889, height = 500;
  int speed = 60;
  bool persistent = false;
  Colour colour = kBlack;
  double view_x = 0, view_y = 0, view_w = 889, view_h = 500;
  std::string follow;                               // kind name the view follows, empty for none
  double follow_hborder = -1, follow_vborder = -1;  // -1: keep the followed instance centred
  std::array<BackgroundLayer, kBackgroundLayers> backgrounds;
  std::vector<std::string> codes;  // room creation codes, by registered name, in order
  std::vector<PlacedInstance> instances;
};

struct RoomParseResult {
  std::optional<RoomDef> room;
  std::vector<std::string> warnings;  // "file:line: message"
};

// Parses room text. Bad lines are reported and skipped; only an unreadable file fails.
RoomParseResult parse_room(std::string_view text, std::string_view source_name);
RoomParseResult load_room_file(const std::filesystem::path& path);

class RoomLibrary {
 public:
  // Reads rooms/order.txt under `dir` (one room name a line) and loads rooms on first use.
  bool open(const std::filesystem::path& dir, std::string* error);
  // Adds a room from a file; it takes the next place in room order. Returns its index or -1.
  int add_file(const std::filesystem::path& path, std::vector<std::string>* warnings);
  int add(RoomDef def);
  int index_of(std::string_view name) const;  // -1 when unknown
  const RoomDef* get(int index, std::vector<std::string>* warnings = nullptr);
  const std::string& name(int index) const;
  int size() const { return static_cast<int>(names_.size()); }

 private:
  std::filesystem::path dir_;
  std::vector<std::string> names_;
  std::vector<std::optional<RoomDef>> defs_;
  std::unordered_map<std::string, int> by_name_;
};

}  // namespace isles
