// The phases' bookkeeping: alarm counters read and counted several at a time, the kinds'
// lists after deaths, the frame counts the animation keeps, the pointer stage's tests and
// the draw order kept from one frame to the next.
// Each case sits where a shortcut in that bookkeeping could give another answer.
#include <algorithm>
#include <array>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace isles {
namespace {

using testing::add_square_sprite;
using testing::TestWorld;

std::vector<std::string> g_log;
std::array<int, kAlarmCount> g_alarms_when_destroyed{};

// Logs "frame:index" for each alarm; on alarm `when` it arms `target` with `value`, or
// destroys or puts itself to sleep.
class Juggler : public Behaviour<Juggler> {
 public:
  enum class Then { Arm, Destroy, Sleep };
  struct Rule {
    int when;
    Then then;
    int target = 0, value = 0;
  };
  std::vector<Rule> rules;
  void on_destroy() override { g_alarms_when_destroyed = alarm; }
  void on_alarm(int a) override {
    g_log.push_back(std::to_string(world().frame()) + ":" + std::to_string(a));
    for (const Rule& r : rules) {
      if (r.when != a) continue;
      if (r.then == Then::Arm) alarm[r.target] = r.value;
      if (r.then == Then::Destroy) destroy();
      if (r.then == Then::Sleep) world().deactivate(*this);
    }
  }
};

TEST(AlarmCounters, ManyAtOnceCountAndRunInIndexOrderWithTheirRearming) {
  using Then = Juggler::Then;
  const std::array<int, kAlarmCount> start{1, 2, 1, 0, -1, 3, 1, INT_MIN, 1, 2, INT_MAX, 1};
  struct Case {
    const char* name;
    std::vector<Juggler::Rule> rules;
    std::vector<std::string> log;
    std::array<int, kAlarmCount> after;  // after three frames, or when destroyed
  } cases[] = {
      // 2 arms 8, due too, before its turn (it waits); 6 arms 3, which had no count (next frame).
      {"rearming",
       {{2, Then::Arm, 8, 2}, {6, Then::Arm, 3, 1}},
       {"1:0", "1:2", "1:6", "1:11", "2:1", "2:3", "2:9", "3:5", "3:8"},
       {-1, -1, -1, -1, -1, -1, -1, INT_MIN, -1, -1, INT_MAX - 3, -1}},
      // Destroyed by its second due alarm: the rest of that frame's run no more.
      {"destroyed", {{2, Then::Destroy}}, {"1:0", "1:2"}, {-1, 1, -1, 0, -1, 2, -1, INT_MIN, -1, 1, INT_MAX - 1, -1}},
      // Asleep: the rest do not run and every counter stands where the frame left it.
      {"asleep", {{2, Then::Sleep}}, {"1:0", "1:2"}, {-1, 1, -1, 0, -1, 2, -1, INT_MIN, -1, 1, INT_MAX - 1, -1}},
  };
  for (const Case& c : cases) {
    TestWorld t([](KindRegistry& k, SpriteBank&) {
      k.define(1, "juggler", -1, "", 0, false, true);
      k.set_behaviour<Juggler>(1);
    });
    World& w = *t.world;
    w.start(t.add_room(""));
    auto* j = static_cast<Juggler*>(w.create(1, 0, 0));
    j->alarm = start;
    j->rules = c.rules;
    g_log.clear();
    const bool destroys = c.rules.front().then == Then::Destroy;
    for (int f = 0; f < 3; ++f) w.run_frame();
    EXPECT_EQ(g_log, c.log) << c.name;
    EXPECT_EQ(destroys ? g_alarms_when_destroyed : j->alarm, c.after) << c.name;  // j is freed once destroyed
  }
}

// Destroys the instances of kind 1 whose place in creation order is listed, in its step.
class Culler : public Behaviour<Culler> {
 public:
  std::vector<int> doomed;
  void on_step() override {
    std::vector<Instance*> all = world().all_of(1);
    for (int n : doomed)
      if (n < static_cast<int>(all.size())) all[static_cast<std::size_t>(n)]->destroy();
    doomed.clear();
  }
};

TEST(KindLists, AfterDeathsKeepTheSurvivorsInCreationOrder) {
  struct Case {
    const char* name;
    std::vector<int> doomed;  // by place among the seven, in the order destroyed
  } cases[] = {
      {"first", {0}},          {"last", {6}},        {"middle", {3}},
      {"backwards", {6, 4, 2}}, {"every one", {0, 1, 2, 3, 4, 5, 6}}, {"scattered", {5, 0, 3}},
  };
  for (const Case& c : cases) {
    TestWorld t([](KindRegistry& k, SpriteBank&) {
      k.define(1, "mote", -1, "", 0, false, true);
      k.define(2, "other", -1, "", 0, false, true);
      k.define(3, "culler", -1, "", 0, false, true);
      k.set_behaviour<Culler>(3);
    });
    World& w = *t.world;
    w.start(t.add_room(""));
    auto* culler = static_cast<Culler*>(w.create(3, 0, 0));
    std::vector<Instance*> motes;
    for (int n = 0; n < 7; ++n) {
      motes.push_back(w.create(1, n, 0));
      w.create(2, n, 0);  // another kind between them
    }
    // A snapshot taken and loaded gives the store its instances back by creation numbers.
    w.save_snapshot("s");
    w.load_snapshot("s");
    w.run_frame();
    motes = w.all_of(1);
    std::vector<int> ids;
    for (Instance* m : motes) ids.push_back(m->id);
    culler = static_cast<Culler*>(w.first(3));
    culler->doomed = c.doomed;
    w.run_frame();
    std::vector<int> want;
    for (int n = 0; n < 7; ++n)
      if (std::find(c.doomed.begin(), c.doomed.end(), n) == c.doomed.end()) want.push_back(ids[n]);
    // Twice: the frame that frees the dead, then one more with new motes made and culled.
    for (int round = 0; round < 2; ++round) {
      std::vector<int> got;
      for (Instance* m : w.all_of(1)) got.push_back(m->id);
      EXPECT_EQ(got, want) << c.name << " round " << round;
      EXPECT_EQ(w.count(1), static_cast<int>(want.size())) << c.name;
      EXPECT_EQ(w.first(1) ? w.first(1)->id : 0, want.empty() ? 0 : want.front()) << c.name;
      Instance* fresh = w.create(1, 99, 0);
      want.push_back(fresh->id);
      culler->doomed = {0};
      w.run_frame();
      want.erase(want.begin());
    }
  }
}

// Counts its animation ends; at one, switches a partner to another picture.
class Flipbook : public Behaviour<Flipbook> {
 public:
  int ends = 0;
  Instance* partner = nullptr;
  int partner_picture = kNoSprite;
  void on_animation_end() override {
    ++ends;
    if (partner) partner->sprite_index = partner_picture;
  }
};

Sprite frames_sprite(const std::string& name, int frames) {
  Sprite s;
  s.name = name;
  s.width = s.height = 4;
  s.frames.resize(static_cast<std::size_t>(frames), Image(4, 4));
  return s;
}

TEST(Animation, WrapsAtTheFrameCountThePictureHasNow) {
  TestWorld t([](KindRegistry& k, SpriteBank& s) {
    s.add(frames_sprite("two", 2));
    s.add(frames_sprite("five", 5));
    k.define(1, "flipbook", -1, "two", 0, false, true);
    k.set_behaviour<Flipbook>(1);
  });
  World& w = *t.world;
  w.start(t.add_room(""));
  const int two = t.sprites.find("two"), five = t.sprites.find("five");
  auto* a = static_cast<Flipbook*>(w.create(1, 0, 0));
  auto* b = static_cast<Flipbook*>(w.create(1, 0, 0));
  w.run_frame();
  w.run_frame();  // two frames of a two-frame picture: one end each
  EXPECT_EQ(a->ends, 1);
  EXPECT_EQ(b->ends, 1);
  EXPECT_EQ(b->image_index, 0);

  // The picture replaced in the bank under its name, with four frames: ends come later.
  t.sprites.add(frames_sprite("two", 4));
  for (int f = 0; f < 3; ++f) w.run_frame();
  EXPECT_EQ(a->ends, 1);
  EXPECT_EQ(b->image_index, 3);
  // A's end, in this frame, gives B the five-frame picture before B's turn.
  a->partner = b;
  a->partner_picture = five;
  w.run_frame();
  EXPECT_EQ(a->ends, 2);
  EXPECT_EQ(b->ends, 1);
  EXPECT_EQ(b->image_index, 4);
  EXPECT_EQ(b->sprite_index, five);

  // No picture, or an index past the bank: the frame stands.
  struct Case {
    int picture;
    double index_after;
  } cases[] = {{kNoSprite, 0.5}, {t.sprites.size(), 0.5}, {-7, 0.5}, {two, 1.5}};
  for (const Case& c : cases) {
    a->partner = nullptr;
    a->sprite_index = c.picture;
    a->image_index = 0.5;
    w.run_frame();
    EXPECT_EQ(a->image_index, c.index_after) << c.picture;
  }
}

// At its animation's end, does one thing to the last instance made before it ran, or makes one.
class Stagehand : public Behaviour<Stagehand> {
 public:
  enum class Then { Nothing, Make, Destroy, Sleep, WakeAll };
  Then then = Then::Nothing;
  Instance* last = nullptr;
  void on_animation_end() override {
    if (then == Then::Make) world().create(kind, 0, 0);
    if (then == Then::Destroy) last->destroy();
    if (then == Then::Sleep) world().deactivate(*last);
    if (then == Then::WakeAll) world().activate_all();
  }
};

TEST(Animation, AnEndHandlerChangesOnlyWhatLaterTurnsOfTheFrameSee) {
  using Then = Stagehand::Then;
  // Four instances of a two-frame picture, the last asleep unless woken by the handler; the
  // one at `ender` is one frame from the end and runs the handler, the others at frame 0.
  struct Case {
    int ender;
    Then then;
    std::vector<double> after;  // every frame index after one frame; -1 for a destroyed one
    int count_after;
  } cases[] = {
      {0, Then::Nothing, {0, 1, 1, 0}, 3},
      {1, Then::Nothing, {1, 0, 1, 0}, 3},
      {0, Then::Make, {0, 1, 1, 0, 0}, 4},  // the new one waits for the next frame
      {1, Then::Make, {1, 0, 1, 0, 0}, 4},
      {0, Then::Destroy, {0, 1, -1, 0}, 2},
      {1, Then::Sleep, {1, 0, 0, 0}, 2},
      {0, Then::WakeAll, {0, 1, 1, 0}, 4},  // woken after the phase began: not advanced
      {2, Then::Nothing, {1, 1, 0, 0}, 3},
  };
  for (const Case& c : cases) {
    TestWorld t([](KindRegistry& k, SpriteBank& s) {
      s.add(frames_sprite("two", 2));
      k.define(1, "stagehand", -1, "two", 0, false, true);
      k.set_behaviour<Stagehand>(1);
    });
    World& w = *t.world;
    w.start(t.add_room(""));
    std::vector<Stagehand*> made;
    for (int n = 0; n < 4; ++n) made.push_back(static_cast<Stagehand*>(w.create(1, 0, 0)));
    w.deactivate(*made[3]);
    made[c.ender]->image_index = 1;
    made[c.ender]->then = c.then;
    made[c.ender]->last = c.then == Then::Sleep || c.then == Then::Destroy ? made[2] : nullptr;
    w.run_frame();
    std::vector<Instance*> all = w.everything();
    std::vector<double> got;
    for (Stagehand* m : made) got.push_back(std::find(all.begin(), all.end(), m) == all.end() ? -1 : m->image_index);
    if (all.size() > 4) got.push_back(all.back()->image_index);
    EXPECT_EQ(got, c.after) << c.ender << " " << static_cast<int>(c.then);
    EXPECT_EQ(w.count(1), c.count_after) << c.ender << " " << static_cast<int>(c.then);
  }
}

// Pointer events by kind: one that handles leaving and one that does not.
class Hover : public Behaviour<Hover> {
 public:
  std::string name;
  void put(const char* what) { g_log.push_back(name + ":" + what); }
  void on_pointer_pressed(int) override { put("pressed"); }
  void on_pointer_left() override { put("left"); }
};

class Pressable : public Behaviour<Pressable> {
 public:
  void on_pointer_pressed(int) override { g_log.push_back("pressable:pressed"); }
};

TEST(PointerStage, WithoutButtonsOnlyLeavingIsSentAndPressesStillFindTheirInstance) {
  TestWorld t([](KindRegistry& k, SpriteBank& s) {
    add_square_sprite(s, "sq", 10, false);
    k.define(1, "hover", -1, "sq", 0, false, true);
    k.define(2, "pressable", -1, "sq", 0, false, true);
    k.set_behaviour<Hover>(1);
    k.set_behaviour<Pressable>(2);
  });
  World& w = *t.world;
  w.start(t.add_room("view 0 0 889 500\n"));
  static_cast<Hover*>(w.create(1, 100, 100))->name = "hover";
  w.create(2, 100, 100);  // the same square
  InputState& in = w.input();
  struct Step {
    enum { Move, Down, Up } what;
    double x, y;
    std::vector<std::string> log;
  } steps[] = {
      {Step::Move, 105, 105, {}},                 // enters: nothing is sent for that
      {Step::Move, 300, 300, {"hover:left"}},     // leaves with no button
      {Step::Move, 300, 300, {}},                 // stays away
      {Step::Move, 102, 102, {}},                 // back
      {Step::Down, 102, 102, {"hover:pressed", "pressable:pressed"}},
      {Step::Up, 102, 102, {}},
      {Step::Move, 500, 100, {"hover:left"}},
      {Step::Down, 500, 100, {}},                 // pressed away from both
      {Step::Move, 104, 104, {}},                 // held, back over both
      {Step::Up, 104, 104, {}},
      {Step::Move, 104, 104, {}},
      {Step::Down, 104, 104, {"hover:pressed", "pressable:pressed"}},
  };
  int n = 0;
  for (const Step& s : steps) {
    if (s.what == Step::Move) in.move(0, s.x, s.y);
    if (s.what == Step::Down) in.button_down(0, Button::Left, s.x, s.y);
    if (s.what == Step::Up) in.button_up(0, Button::Left, s.x, s.y);
    g_log.clear();
    w.run_frame();
    EXPECT_EQ(g_log, s.log) << "step " << n;
    ++n;
  }
}

// In its alarm, moves every pressable to x 600.
class Shover : public Behaviour<Shover> {
 public:
  void on_alarm(int) override {
    for (Instance* p : world().all_of(2)) p->x = 600;
  }
};

// On leaving, asks what pressable stands at (605, 105).
class Asker : public Behaviour<Asker> {
 public:
  Instance* found = nullptr;
  bool asked = false;
  void on_pointer_left() override {
    asked = true;
    found = world().instance_position(605, 105, 2);
  }
};

TEST(PointerStage, ALeavingHandlerSeesWhereAnAlarmMovedAnEarlierPointerInstance) {
  TestWorld t([](KindRegistry& k, SpriteBank& s) {
    add_square_sprite(s, "sq", 10, false);
    k.define(1, "shover", -1, "", 0, false, true);
    k.define(2, "pressable", -1, "sq", 0, false, true);
    k.define(3, "asker", -1, "sq", 0, false, true);
    k.set_behaviour<Shover>(1);
    k.set_behaviour<Pressable>(2);
    k.set_behaviour<Asker>(3);
  });
  World& w = *t.world;
  w.start(t.add_room("view 0 0 889 500\n"));
  Instance* shover = w.create(1, 0, 0);
  Instance* pressable = w.create(2, 0, 100);  // in another grid cell than where it goes
  auto* asker = static_cast<Asker*>(w.create(3, 300, 100));
  w.input().move(0, 305, 105);
  w.run_frame();
  // The alarm moves the pressable; the input stage, which follows, is where its box is
  // next worked out, before the asker (made after it) leaves.
  shover->alarm[0] = 1;
  w.input().move(0, 800, 400);
  w.run_frame();
  EXPECT_TRUE(asker->asked);
  EXPECT_EQ(asker->found, pressable);
}


// Draws by logging its tag; in its pre-draw it may give a partner another depth.
class Layer : public Behaviour<Layer> {
 public:
  int tag = 0;
  Instance* partner = nullptr;
  int partner_depth = 0;
  void on_pre_draw() override {
    if (partner) partner->depth = partner_depth;
  }
  void on_draw() override { g_log.push_back(std::to_string(tag)); }
};

TEST(DrawOrder, FollowsEveryChangeOfDepthVisibilityAndMembershipFromFrameToFrame) {
  TestWorld t([](KindRegistry& k, SpriteBank&) {
    k.define(1, "layer", -1, "", 0, false, true);
    k.set_behaviour<Layer>(1);
  });
  World& w = *t.world;
  w.start(t.add_room(""));
  std::mt19937 rng(7);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  int next_tag = 0;
  auto make = [&] {
    auto* l = static_cast<Layer*>(w.create(1, 0, 0));
    l->tag = ++next_tag;
    l->depth = pick(5) - 2;
  };
  for (int n = 0; n < 8; ++n) make();
  for (int frame = 0; frame < 300; ++frame) {
    std::vector<Instance*> all = w.all_of(1);
    for (Instance* i : all) static_cast<Layer*>(i)->partner = nullptr;
    // Most frames change nothing, so that the order kept from the last frame is used; the
    // rest change one thing, between frames or in a pre-draw.
    Layer* some = static_cast<Layer*>(all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))]);
    int partner_depth = 0;
    Layer* moved = nullptr;
    switch (pick(12)) {
      case 0: some->depth = pick(5) - 2; break;
      case 1: some->visible = !some->visible; break;
      case 2: make(); break;
      case 3:
        if (all.size() > 3) some->destroy();
        break;
      case 4:  // a destroyed one's place taken by a new one at its depth
        if (all.size() > 3) {
          int depth = some->depth;
          some->destroy();
          make();
          w.all_of(1).back()->depth = depth;
        }
        break;
      case 5:  // only a shown instance has its pre-draw
        if (!some->visible) break;
        moved = static_cast<Layer*>(all.front());
        partner_depth = pick(5) - 2;
        some->partner = moved;
        some->partner_depth = partner_depth;
        break;
      default: break;
    }
    // What the frame must draw: the visible ones in creation order, deeper first, stably.
    std::vector<Instance*> want = w.all_of(1);
    const int depth_before = moved ? moved->depth : 0;
    if (moved) moved->depth = partner_depth;  // as the pre-draw will set it
    std::erase_if(want, [](Instance* i) { return !i->visible; });
    std::stable_sort(want.begin(), want.end(), [](Instance* a, Instance* b) { return a->depth > b->depth; });
    std::vector<std::string> want_log;
    for (Instance* i : want) want_log.push_back(std::to_string(static_cast<Layer*>(i)->tag));
    if (moved) moved->depth = depth_before;
    g_log.clear();
    w.run_frame();
    ASSERT_EQ(g_log, want_log) << "frame " << frame;
  }
}

}  // namespace
}  // namespace isles
