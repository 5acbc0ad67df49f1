/*
 * Feeds hand-built SDL events through SdlInputPump::handle and checks what they leave in an
 * InputState; no window is opened. Keys, mouse buttons, fingers, typed text and requests to quit
 * all take that one path, except for the key table, which is checked directly through
 * key_from_sdl. One pump and one state last through a test, so later events build on what earlier
 * ones left held. Calling end_frame marks the frame boundary: presses, releases and typed text are
 * dropped there, while held keys and touches carry on.
 */
#include "platform/sdl/sdl_input.h"

#include <cstring>

#include <gtest/gtest.h>

namespace isles {
namespace {

// Width and height differ so that a mix-up of the axes shows when finger positions are scaled.
constexpr int kWinW = 800;
constexpr int kWinH = 400;

SDL_Event key_event(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// A zero id stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks mouse events that SDL makes from
// touches.
SDL_Event mouse_event(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels.
SDL_Event finger_event(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// At most one byte less than the buffer is copied, and the zeroed event supplies the terminator.
SDL_Event text_event(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  void feed(const SDL_Event& e) { pump_.handle(e, kWinW, kWinH, input_); }
  SdlInputPump pump_;
  InputState input_;
};

// Letters arrive as lower-case keycodes and map to upper-case codes. Left and right modifiers
// share one code, as do the two enter keys, and keys with no game meaning give kKeyNone.
TEST(SdlInputKeys, MapsTheKeysTheGameNames) {
  const std::pair<SDL_Keycode, int> cases[] = {
      // clang-format off
      {SDLK_a, 'A'},          {SDLK_z, 'Z'},           {SDLK_x, 'X'},
      {SDLK_0, '0'},          {SDLK_9, '9'},           {SDLK_RETURN, kKeyEnter},
      {SDLK_KP_ENTER, kKeyEnter}, {SDLK_ESCAPE, kKeyEscape}, {SDLK_BACKSPACE, kKeyBackspace},
      {SDLK_SPACE, kKeySpace}, {SDLK_LSHIFT, kKeyShift}, {SDLK_RSHIFT, kKeyShift},
      {SDLK_LCTRL, kKeyControl}, {SDLK_RCTRL, kKeyControl}, {SDLK_LEFT, kKeyLeft},
      {SDLK_UP, kKeyUp},      {SDLK_RIGHT, kKeyRight}, {SDLK_DOWN, kKeyDown},
      {SDLK_DELETE, kKeyDelete}, {SDLK_TAB, kKeyTab},  {SDLK_F1, kKeyNone},
      {SDLK_KP_5, kKeyNone},  {SDLK_UNKNOWN, kKeyNone},
      // clang-format on
  };
  for (auto [sdl, key] : cases) EXPECT_EQ(key_from_sdl(sdl), key) << SDL_GetKeyName(sdl);
}

TEST_F(SdlInputTest, KeysPressOnceWhileHeldAndEitherShiftHoldsShift) {
  feed(key_event(SDL_KEYDOWN, SDLK_z));
  feed(key_event(SDL_KEYDOWN, SDLK_z, true));  // auto-repeat
  feed(key_event(SDL_KEYDOWN, SDLK_F5));       // not a game key
  EXPECT_EQ(input_.keys_pressed, std::vector<int>{'Z'});
  EXPECT_TRUE(input_.key_down['Z']);
  EXPECT_EQ(input_.last_key, 'Z');
  feed(key_event(SDL_KEYUP, SDLK_z));
  EXPECT_EQ(input_.keys_released, std::vector<int>{'Z'});
  // Without this, Z would still be in both lists when they are compared with Shift alone below.
  input_.end_frame();

  // Both keys map to kKeyShift, so the pump has to know which physical keys are down: the second
  // press adds nothing, and the release is reported when the last one lifts.
  feed(key_event(SDL_KEYDOWN, SDLK_LSHIFT));
  feed(key_event(SDL_KEYDOWN, SDLK_RSHIFT));
  feed(key_event(SDL_KEYUP, SDLK_LSHIFT));
  EXPECT_TRUE(input_.key_down[kKeyShift]);  // the right one still holds it
  EXPECT_TRUE(input_.keys_released.empty());
  feed(key_event(SDL_KEYUP, SDLK_RSHIFT));
  EXPECT_FALSE(input_.key_down[kKeyShift]);
  EXPECT_EQ(input_.keys_pressed, std::vector<int>{kKeyShift});
  EXPECT_EQ(input_.keys_released, std::vector<int>{kKeyShift});
}

TEST_F(SdlInputTest, MouseButtonsLandOnDeviceZeroAndMadeUpTouchMiceAreIgnored) {
  feed(mouse_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
  feed(mouse_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 11, 21));
  feed(mouse_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 12, 22));  // no such game button
  // A reference, so the checks below see what later events change.
  const PointerDevice& mouse = input_.devices[0];
  EXPECT_TRUE(mouse.buttons[0].pressed);
  EXPECT_TRUE(mouse.buttons[1].pressed);
  EXPECT_FALSE(mouse.buttons[2].down);
  // The position is that of the right click: the ignored X1 event at 12,22 does not move the
  // pointer either.
  EXPECT_EQ(mouse.x, 11);
  EXPECT_EQ(mouse.y, 21);

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 300;
  motion.motion.y = 200;
  feed(motion);
  EXPECT_EQ(mouse.x, 300);
  // A button event carries a position too, so this release moves the pointer from 300 to 301, the
  // value the last check relies on.
  feed(mouse_event(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 301, 201));
  EXPECT_TRUE(mouse.buttons[0].released);
  input_.end_frame();

  // The copies SDL makes of touches must not press anything or move the pointer.
  feed(mouse_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 5, SDL_TOUCH_MOUSEID));
  motion.motion.which = SDL_TOUCH_MOUSEID;
  motion.motion.x = 7;
  feed(motion);
  EXPECT_FALSE(mouse.buttons[2].down);
  EXPECT_EQ(mouse.x, 301);
}

TEST_F(SdlInputTest, FingersTakeTheLowestFreeSlotAndKeepItUntilTheyLift) {
  feed(finger_event(SDL_FINGERDOWN, 100, 0.5f, 0.25f));
  feed(finger_event(SDL_FINGERDOWN, 200, 0.1f, 0.1f));
  EXPECT_TRUE(input_.devices[0].buttons[0].pressed);  // a touch is the left button
  // 0.5 of 800 is 400, and 0.25 of 400 is 100.
  EXPECT_EQ(input_.devices[0].x, 400);                // normalised to window pixels
  EXPECT_EQ(input_.devices[0].y, 100);
  EXPECT_TRUE(input_.devices[1].buttons[0].down);

  feed(finger_event(SDL_FINGERUP, 100, 0.5f, 0.5f));
  EXPECT_TRUE(input_.devices[0].buttons[0].released);
  feed(finger_event(SDL_FINGERMOTION, 200, 0.75f, 0.5f));  // finger 200 stays in slot 1
  EXPECT_EQ(input_.devices[1].x, 600);
  feed(finger_event(SDL_FINGERDOWN, 300, 0.0f, 0.0f));  // slot 0 is free again
  EXPECT_TRUE(input_.devices[0].buttons[0].down);
  input_.end_frame();

  // Fingers 300 and 200 still hold slots 0 and 1, so these eight fill the remaining slots.
  for (SDL_FingerID f = 400; f < 408; ++f) feed(finger_event(SDL_FINGERDOWN, f, 0.5f, 0.5f));
  for (int slot = 0; slot < kTouchPoints; ++slot) EXPECT_TRUE(input_.devices[slot].buttons[0].down) << slot;
  // An eleventh finger finds no slot; its motion and lift touch nothing.
  feed(finger_event(SDL_FINGERDOWN, 999, 0.9f, 0.9f));
  feed(finger_event(SDL_FINGERMOTION, 999, 0.9f, 0.9f));
  feed(finger_event(SDL_FINGERUP, 999, 0.9f, 0.9f));
  for (int slot = 0; slot < kTouchPoints; ++slot) {
    EXPECT_TRUE(input_.devices[slot].buttons[0].down) << slot;
    // Seated fingers are at x 0, 600 or 400, so 720 could come only from the extra one.
    EXPECT_NE(input_.devices[slot].x, 0.9f * kWinW) << slot;
  }
}

TEST_F(SdlInputTest, TypedTextAccumulatesAndKeepsTheLastWholeCharacter) {
  feed(text_event("a"));
  feed(text_event("\xC3\xB1"));  // ñ
  EXPECT_EQ(input_.typed, "a\xC3\xB1");
  EXPECT_EQ(input_.last_char, "\xC3\xB1");
  // One event may carry several characters. The last one is two bytes long in UTF-8 and must be
  // kept whole, without the b before it.
  feed(text_event("b\xC2\xBF"));  // b¿
  EXPECT_EQ(input_.last_char, "\xC2\xBF");
  // Empty text has no last character, so the earlier one stays.
  feed(text_event(""));
  EXPECT_EQ(input_.last_char, "\xC2\xBF");
  input_.end_frame();
  EXPECT_TRUE(input_.typed.empty());
  EXPECT_EQ(input_.last_char, "\xC2\xBF");  // the last character outlives the frame
}

TEST_F(SdlInputTest, ClosingTheWindowAsksToQuit) {
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  feed(close);
  EXPECT_TRUE(input_.quit_requested);
  // A fresh state, since the flag set by the window event would otherwise satisfy the SDL_QUIT
  // check.
  InputState other;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  pump_.handle(quit, kWinW, kWinH, other);
  EXPECT_TRUE(other.quit_requested);
}

}  // namespace
}  // namespace isles
