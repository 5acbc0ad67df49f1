/*
 * Makes small, plain kinds that exercise the engine: their pictures are drawn in code, and three
 * of them get behaviour. register_fixture_kinds() adds them, called directly or through the
 * callback from fixture_kinds(). The block and the spike have no behaviour of their own; the body
 * and the runner meet them through their contact lists. The runner and the button report their
 * counters through fields().
 */
#include "sim/fixture_kinds.h"

#include "platform/world.h"

namespace isles::fixture {

namespace {

Sprite square(const char* name, int size, std::uint32_t colour, bool centred) {
  Sprite s;
  s.name = name;
  s.width = s.height = size;
  // A 30 px centred square has its origin at 15, 15, so an instance's x and y name its middle.
  if (centred) s.xorigin = s.yorigin = size / 2.0;
  Image img(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      bool edge = x < 2 || y < 2 || x >= size - 2 || y >= size - 2;
      img.at(x, y) = edge ? rgba(255, 255, 255) : colour;
    }
  s.frames.push_back(std::move(img));
  return s;
}

// Lands flush on the solid it meets: the engine has put it back where it stood.
void land_on(Instance& self, Instance& floor) {
  // The shift is added to y and not assigned, because the box's distance from y depends on the
  // sprite's origin.
  Aabb mine, theirs;
  World& w = self.world();
  if (!w.box_of(self, mine) || !w.box_of(floor, theirs)) return;
  // Wholly above the floor: with its bottom at 795 and the floor's top at 800, the body moves down
  // 5. The margin absorbs rounding, and only downward speed is cleared, so a rising body keeps its
  // speed.
  if (mine.bottom <= theirs.top + 1e-6) {
    self.y += theirs.top - mine.bottom;
    if (self.vspeed > 0) self.vspeed = 0;
  } else if (mine.top >= theirs.bottom - 1e-6) {
    self.y += theirs.bottom - mine.top;
    if (self.vspeed < 0) self.vspeed = 0;
  } else {
    self.hspeed = 0;  // a wall
  }
}

class Body final : public Behaviour<Body> {
 public:
  static constexpr int kContacts[] = {kBlock, 80};
  void on_create() override {
    gravity = 1.25;
    gravity_direction = 270;
  }
  void on_contact(int, Instance& other) override { land_on(*this, other); }
};

// deaths counts events: each begin step with the way ahead blocked adds one, and so does each
// reported spike contact. Neither stops the runner.
class Runner final : public Behaviour<Runner> {
 public:
  static constexpr int kContacts[] = {kBlock, kSpike};
  int deaths = 0;
  void on_create() override { hspeed = 10; }
  void on_begin_step() override {
    // Probes the way ahead the way a level's death probes do.
    if (!place_free(x + hspeed, y)) ++deaths;
  }
  void on_step() override {
    World& w = world();
    // The view moves first because both region calls are measured from it: a runner at x 1000 puts
    // the view at 700 and the region's left edge at 172.
    w.view.x = x - 300;
    // Keeps only the neighbourhood of the view awake, as a level camera does.
    w.deactivate_region(w.view.x - 528, -528, w.view.w + 1056, w.room_height + 1056, false, this);
    w.activate_region(w.view.x - 528, -528, w.view.w + 1056, w.room_height + 1056, true);
    // Wraps after the culling, so the region just made awake is still the one around the old
    // position.
    if (x > w.room_width - 400) x = 100;
  }
  void on_contact(int kind, Instance&) override {
    if (kind == kSpike) ++deaths;
  }
  void fields(FieldVisitor& v) override {
    Instance::fields(v);
    v.field("deaths", deaths);
  }
};

// Press, hold and release count pointer button 0 only. left counts the pointer leaving, not a left
// button.
class Button final : public Behaviour<Button> {
 public:
  int pressed = 0, held = 0, released = 0, left = 0, global_releases = 0;
  void on_pointer_pressed(int b) override { pressed += b == 0; }
  void on_pointer_held(int b) override { held += b == 0; }
  void on_pointer_released(int b) override { released += b == 0; }
  void on_pointer_left() override { ++left; }
  void on_global_release(int b) override { global_releases += b == 0; }
  void fields(FieldVisitor& v) override {
    Instance::fields(v);
    v.field("pressed", pressed);
    v.field("held", held);
    v.field("released", released);
    v.field("left", left);
    v.field("global_releases", global_releases);
  }
};

}  // namespace

void register_fixture_kinds(KindRegistry& kinds, SpriteBank& sprites, int player_kind) {
  sprites.add(square("fixture_body", 30, rgba(255, 200, 0), true));
  sprites.add(square("fixture_block", 50, rgba(40, 90, 220), false));
  Sprite spike = square("fixture_spike", 50, rgba(230, 40, 60), false);
  spike.mask = Mask::rect(15, 20, 35, 50);  // a little inside the picture
  sprites.add(std::move(spike));
  sprites.add(square("fixture_button", 100, rgba(120, 40, 200), true));

  // An undefined parent would still count as an ancestor in the family tables.
  int parent = kinds.get(player_kind) ? player_kind : -1;
  kinds.define(kBody, "fixture_body", parent, "fixture_body", 0, false, true);
  kinds.define(kBlock, "fixture_block", -1, "fixture_block", 10, true, true);
  kinds.define(kSpike, "fixture_spike", -1, "fixture_spike", 10, false, true);
  kinds.define(kRunner, "fixture_runner", -1, "fixture_body", 0, false, true);
  kinds.define(kButton, "fixture_button", -1, "fixture_button", 0, false, true);
  kinds.set_behaviour<Body>(kBody);
  kinds.set_behaviour<Runner>(kRunner);
  kinds.set_behaviour<Button>(kButton);
}

std::function<void(KindRegistry&, SpriteBank&)> fixture_kinds(int player_kind) {
  // The kind number is captured by value, so the callback stays valid after this call returns.
  return [player_kind](KindRegistry& kinds, SpriteBank& sprites) {
    register_fixture_kinds(kinds, sprites, player_kind);
  };
}

}  // namespace isles::fixture
