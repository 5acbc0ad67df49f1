// The input stage: prompt answers, then key presses and releases, pointer events over the
// instances under the pointer, and global button releases, all to one list made when the
// stage began. While the text prompt is open it takes the frame's keys and pointer.
#include "platform/world.h"

namespace isles {

void World::dispatch_input() {
  // One list for the whole input stage: an instance made by an input handler does not
  // receive the event that made it.
  PhaseList phase_list(spare_list_);
  std::vector<Instance*>& list = phase_list.list;
  const KindRegistry& registry = kinds();
  const std::uint32_t input_events = kEvKeyPress | kEvKeyRelease | kEvPointerAny | kEvGlobalRelease | kEvDialog;
  phase_list.take(active_list(), [&](Instance* i) { return (registry.events(i->kind) & input_events) != 0; });
  auto live = [](Instance* i) { return i->active_ && !i->destroyed_; };
  auto has = [&](Instance* i, std::uint32_t e) { return (kinds().events(i->kind) & e) != 0; };

  std::vector<Answer> answers = std::move(answers_);
  answers_.clear();
  for (const Answer& a : answers)
    for (Instance* i : list)
      if (live(i) && has(i, kEvDialog)) i->on_dialog(a.id, a.ok, a.text);
  if (prompt_.open) {
    run_prompt();  // the prompt takes this frame's keys and pointer
    return;
  }

  for (int key : input_.keys_pressed)
    for (Instance* i : list)
      if (live(i) && has(i, kEvKeyPress)) i->on_key_press(key);
  for (int key : input_.keys_released)
    for (Instance* i : list)
      if (live(i) && has(i, kEvKeyRelease)) i->on_key_release(key);

  const PointerDevice& mouse = input_.devices[0];
  double mx = mouse_x(), my = mouse_y();
  // With no button pressed, held or released, the only pointer event left is the leaving
  // one; an instance whose kind does not handle it can be sent nothing, and what it
  // remembers of being under the pointer serves that event alone, so its test is skipped.
  bool buttons_quiet = true;
  for (const ButtonState& s : mouse.buttons) buttons_quiet = buttons_quiet && !s.pressed && !s.down && !s.released;
  for (Instance* i : list) {
    if (!live(i) || !has(i, kEvPointerAny)) continue;
    if (buttons_quiet && !has(i, kEvPointerLeft)) {
      refresh(*i);
      continue;
    }
    bool over = point_in(*i, mx, my);
    for (int b = 0; b < 3 && over; ++b) {
      const ButtonState& s = mouse.buttons[b];
      if (s.pressed && live(i)) i->on_pointer_pressed(b);
      if (s.down && live(i)) i->on_pointer_held(b);
      if (s.released && live(i)) i->on_pointer_released(b);
    }
    if (i->pointer_over_ && !over && live(i)) i->on_pointer_left();
    i->pointer_over_ = over;
    refresh(*i);
  }
  for (int b = 0; b < 3; ++b) {
    if (!mouse.buttons[b].released) continue;
    for (Instance* i : list)
      if (live(i) && has(i, kEvGlobalRelease)) i->on_global_release(b);
  }
}

}  // namespace isles
