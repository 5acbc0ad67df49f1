#pragma once
// What the player did this frame, in window pixels. Filled by the SDL event pump in the game
// and by the input script in the headless runner; the world reads it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace isles {

inline constexpr int kTouchPoints = 10;

enum class Button { Left = 0, Right = 1, Middle = 2 };

struct ButtonState {
  bool down = false;
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
};

// Device 0 is the mouse (and the first touch); devices 1..9 are further touch points.
struct PointerDevice {
  double x = 0, y = 0;  // window pixels
  std::array<ButtonState, 3> buttons{};
};

// Keys the game names. Letters and digits use their ASCII upper-case codes.
enum Key : int {
  kKeyNone = 0,
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyEnter = 13,
  kKeyShift = 16,
  kKeyControl = 17,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyDelete = 46,
};

struct InputState {
  std::array<PointerDevice, kTouchPoints> devices{};
  std::array<bool, 256> key_down{};
  std::vector<int> keys_pressed;   // this frame, in order
  std::vector<int> keys_released;  // this frame, in order
  int last_key = kKeyNone;
  std::string last_char;        // UTF-8, the last character typed
  std::string typed;            // UTF-8 text typed this frame
  bool quit_requested = false;  // the window's close button

  // Clears the per-frame edges once the frame has consumed them.
  void end_frame();
  void press_key(int key);
  void release_key(int key);
  void button_down(int device, Button b, double x, double y);
  void button_up(int device, Button b, double x, double y);
  void move(int device, double x, double y);
};

}  // namespace isles
