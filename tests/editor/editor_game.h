#pragma once
// The whole game in the editor room: the real kinds, rooms and pictures, with helpers that
// point at the view (where the bars and the palette stand), press and release over room
// points, and list the placed pieces.
#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "editor/palette.h"
#include "startup/game.h"

namespace isles::editor_test {

using startup_test::Game;

struct Piece {
  int kind;
  double x, y;
  bool operator==(const Piece&) const = default;
  bool operator<(const Piece& o) const { return std::tie(kind, x, y) < std::tie(o.kind, o.x, o.y); }
  friend void PrintTo(const Piece& p, std::ostream* os) {
    *os << "{" << p.kind << " at " << p.x << ", " << p.y << "}";
  }
};

class EditorGame : public Game {
 public:
  using Game::Game;

  // Enters the editor and waits until the bars stand and the palette holds its slots.
  void enter() {
    start("rm_editorlvls");
    run(4);
  }
  double vx() { return world->view.x; }
  double vy() { return world->view.y; }
  // The room point at an offset from the view's top-left corner.
  void move_view(double dx, double dy) { pointer_move(vx() + dx, vy() + dy); }

  // The pointer rests on the point for a frame first, as a mouse does, then presses.
  void press(double rx, double ry) {
    pointer_move(rx, ry);
    run();
    pointer_down(rx, ry);
    run();
  }
  void release(double rx, double ry) {
    pointer_up(rx, ry);
    run();
  }
  void tap(double rx, double ry) {
    press(rx, ry);
    release(rx, ry);
  }
  void tap_view(double dx, double dy) { tap(vx() + dx, vy() + dy); }
  void right_hold(double rx, double ry, int frames) {
    testing::mouse_button_at(*world, Button::Right, true, rx, ry);
    run(frames);
    testing::mouse_button_at(*world, Button::Right, false, rx, ry);
    run();
  }

  // Every placed block and hazard (the ground and the base hazard picture excepted), asleep
  // or awake, sorted.
  std::vector<Piece> pieces() {
    std::vector<Piece> out;
    for (Instance* i : world->everything())
      if (!i->destroyed() && placeable_kind(i->kind)) out.push_back({i->kind, i->x, i->y});
    std::sort(out.begin(), out.end());
    return out;
  }
  int mode() { return g().editor.leveleditortest; }
  Instance* body() { return first(kinds::obj_player); }

  // Play (or Stop) on the bottom bar, then the button's countdown and the controller's alarm.
  void play_or_stop() {
    tap_view(1690, 945);
    run(3);
  }
  // Answers the open text prompt.
  void type_answer(const std::string& text, bool enter = true) {
    world->input().typed = text;
    run();
    tap_key(enter ? kKeyEnter : kKeyEscape);
    run();
  }
};

}  // namespace isles::editor_test
