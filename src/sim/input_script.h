#pragma once
// Input scripts for the headless runner: one event a line, "FRAME EVENT ARGS" (see
// docs/input-scripts.md). Events of frame F are applied just before frame F runs.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace isles {

class World;
class HeadlessSystem;

struct ScriptEvent {
  enum class Type { Press, Release, Move, KeyPress, KeyRelease, Text, Answer };
  enum class Coords { Room, Overlay, Window };
  std::uint64_t frame = 0;
  Type type = Type::Press;
  int device = 0;
  Button button = Button::Left;
  Coords coords = Coords::Room;
  double x = 0, y = 0;
  int key = 0;
  std::string text;
  bool answer = false;
  int line = 0;
};

struct InputScript {
  std::vector<ScriptEvent> events;  // in frame order, file order within a frame
  std::vector<std::string> errors;  // "line N: message"; bad lines are skipped
};

InputScript parse_input_script(std::string_view text);
InputScript load_input_script(const std::filesystem::path& path);
int key_from_name(std::string_view name);  // 0 when unknown

// Feeds a script to a world frame by frame.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(InputScript script) : script_(std::move(script)) {}
  // Applies every event of `frame` to the world's input (and answers to the system).
  void apply(std::uint64_t frame, World& world, HeadlessSystem* system);

 private:
  InputScript script_;
  std::size_t next_ = 0;
};

}  // namespace isles
