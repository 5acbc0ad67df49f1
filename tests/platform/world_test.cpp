// The engine's semantics, each shown with a tiny fixture room or a few instances.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio.h"
#include "sim/fixture_kinds.h"
#include "support/test_world.h"

namespace isles {
namespace {

using testing::add_square_sprite;
using testing::Tagged;
using testing::TestWorld;

// These worlds have no game kinds, so the fixture body is a kind of its own.
constexpr int kNoPlayerKind = -1;

// Shared by Recorder, ContactLogger and LoggedEffect. Creating and starting a room can write to it
// too, so a test clears it just before the part it checks.
std::vector<std::string> g_log;

// Logs every event it receives, tagged with its `tag` field.
class Recorder : public Behaviour<Recorder> {
 public:
  // Kind 2 is the "target" that define_recorder_kinds registers. The two numbers must stay in step
  // or the contact event is never logged.
  static constexpr int kContacts[] = {2};
  int tag = 0;
  void put(const char* what) { g_log.push_back(std::to_string(tag) + ":" + what); }
  void on_create() override { put("create"); }
  void on_destroy() override { put("destroy"); }
  void on_begin_step() override { put("begin"); }
  void on_alarm(int a) override { put(("alarm" + std::to_string(a)).c_str()); }
  void on_step() override { put("step"); }
  void on_end_step() override { put("end"); }
  void on_contact(int, Instance&) override { put("contact"); }
  void on_animation_end() override { put("animend"); }
  void on_room_start() override { put("roomstart"); }
  void on_game_start() override { put("gamestart"); }
  void on_pre_draw() override { put("predraw"); }
  void on_draw() override { put("draw"); }
  void on_draw_gui() override { put("gui"); }
  void on_key_press(int) override { put("key"); }
  void on_global_release(int) override { put("release"); }
  // The base call keeps the inherited fields visible to the visitor next to tag. The name "tag" is
  // the one room lines use, as in tag=1.
  void fields(FieldVisitor& v) override {
    Instance::fields(v);
    v.field("tag", tag);
  }
};

void define_recorder_kinds(KindRegistry& k, SpriteBank& s) {
  add_square_sprite(s, "sq", 10, false);
  Sprite two;
  two.name = "anim2";
  two.width = two.height = 10;
  // Two frames at image_speed=1 make the animation end in every second frame, which is why
  // "animend" shows in the second frame of the order test and not in the first.
  two.frames.resize(2, Image(10, 10));
  s.add(std::move(two));
  k.define(1, "recorder", -1, "anim2", 0, false, true);
  k.define(2, "target", -1, "sq", 0, false, true);
  k.set_behaviour<Recorder>(1);
}

TEST(WorldPhases, OneFrameRunsEveryEventInTheFixedOrder) {
  TestWorld t(define_recorder_kinds);
  int room = t.add_room("inst recorder 0 0 tag=1 image_speed=1\ninst target 5 5\n");
  g_log.clear();
  t.world->start(room);
  // The room's values (tag 1) arrive after the create event.
  EXPECT_EQ(g_log, (std::vector<std::string>{"0:create", "1:gamestart", "1:roomstart"}));

  g_log.clear();
  Instance* r = t.world->first(1);
  // A count of 1 set between frames runs out in the very next frame, so the alarm shows once, in
  // frame 1.
  r->alarm[0] = 1;
  t.world->input().press_key('Z');
  // Recorder has no handler for a press, so the button going down logs nothing; only letting it
  // go, before the second frame, gives "release".
  t.world->input().button_down(0, Button::Left, 0, 0);
  t.world->run_frame();
  t.world->input().button_up(0, Button::Left, 0, 0);
  t.world->run_frame();
  std::vector<std::string> frame1 = {"1:begin", "1:alarm0",  "1:key",  "1:step", "1:contact",
                                     "1:end",   "1:predraw", "1:draw", "1:gui"};
  // The key is still down here, but a press is an event of one frame, so "key" does not come
  // again.
  std::vector<std::string> frame2 = {"1:begin",   "1:release", "1:step", "1:contact", "1:end",
                                     "1:animend", "1:predraw", "1:draw", "1:gui"};
  std::vector<std::string> want = frame1;
  want.insert(want.end(), frame2.begin(), frame2.end());
  EXPECT_EQ(g_log, want);
}

// Arms alarm 0 in its end step once, records when it fires and re-arms from the handler.
class AlarmUser : public Behaviour<AlarmUser> {
 public:
  int delay = 0, rearm = 0;
  std::vector<std::uint64_t> fired;
  bool armed = false;
  void on_end_step() override {
    // armed is set even when delay is 0, so the end step writes the alarm only once and later
    // arming is left to on_alarm.
    if (!armed) alarm[0] = delay;
    armed = true;
  }
  void on_alarm(int) override {
    EXPECT_EQ(alarm[0], -1) << "an alarm is cleared before its handler";
    fired.push_back(world().frame());
    // The test comes before the decrement, so rearm counts the extra firings: with 2 the alarm
    // fires three times in all.
    if (rearm-- > 0) alarm[0] = delay;
  }
};

// Frames count from 1 and the end step of frame 1 does the arming, so the first firing is in frame
// 1 + delay. Delay 2 with two re-arms gives 3, then 3 + 2 = 5, then 7.
TEST(WorldAlarms, FireNFramesAfterTheEndStepThatSetThem) {
  struct Case {
    int delay, rearm;
    std::vector<std::uint64_t> fired;
  } cases[] = {
      {1, 0, {2}}, {3, 0, {4}}, {2, 2, {3, 5, 7}}, {0, 0, {}},  // 0 never fires
  };
  for (const Case& c : cases) {
    TestWorld t([](KindRegistry& k, SpriteBank&) {
      k.define(1, "alarm_user", -1, "", 0, false, true);
      k.set_behaviour<AlarmUser>(1);
    });
    t.world->start(t.add_room(""));
    auto* a = static_cast<AlarmUser*>(t.world->create(1, 0, 0));
    // Set after create() and before the first frame, in time for the end step that reads them.
    a->delay = c.delay;
    a->rearm = c.rearm;
    for (int f = 0; f < 10; ++f) t.world->run_frame();
    EXPECT_EQ(a->fired, c.fired) << "delay " << c.delay;
  }
}

// Alarm 0 arms alarm 2, which arms alarm 1: each waits its full count.
class Chain : public Behaviour<Chain> {
 public:
  std::vector<std::pair<int, std::uint64_t>> fired;
  void on_alarm(int a) override {
    fired.emplace_back(a, world().frame());
    // Alarm 2 has a higher index than the one now firing and alarm 1 a lower one than alarm 2. If
    // the countdown went on to an alarm armed in the same pass, alarm 2 would fire a frame early,
    // at 44 and not 45; the two directions together show that neither is shortened.
    if (a == 0) alarm[2] = 30;
    if (a == 2) alarm[1] = 5;
  }
};

TEST(WorldAlarms, AnAlarmArmedByAnotherAlarmWaitsItsFullCount) {
  TestWorld t([](KindRegistry& k, SpriteBank&) {
    k.define(1, "chain", -1, "", 0, false, true);
    k.set_behaviour<Chain>(1);
  });
  t.world->start(t.add_room(""));
  auto* c = static_cast<Chain*>(t.world->create(1, 0, 0));
  c->alarm[0] = 15;  // before frame 1: due in frame 15
  for (int f = 0; f < 60; ++f) t.world->run_frame();
  using P = std::pair<int, std::uint64_t>;
  // 15, then 15 + 30 = 45, then 45 + 5 = 50.
  EXPECT_EQ(c->fired, (std::vector<P>{{0, 15}, {2, 45}, {1, 50}}));
}

TEST(WorldAlarms, StandStillWhileInactive) {
  TestWorld t([](KindRegistry& k, SpriteBank&) {
    k.define(1, "alarm_user", -1, "", 0, false, true);
    k.set_behaviour<AlarmUser>(1);
  });
  t.world->start(t.add_room(""));
  auto* a = static_cast<AlarmUser*>(t.world->create(1, 0, 0));
  a->delay = 3;
  t.world->run_frame();  // frame 1 arms it: due in frame 4
  t.world->deactivate(*a);
  for (int f = 0; f < 5; ++f) t.world->run_frame();  // frames 2..6 asleep
  // The instance is only asleep, not freed, so the pointer may still be read. Its count is
  // untouched by the five frames.
  EXPECT_EQ(a->alarm[0], 3);
  t.world->activate_all();
  for (int f = 0; f < 5; ++f) t.world->run_frame();
  // The world's frame number went on during the sleep. Frames 7, 8 and 9 use up the count of 3, so
  // it fires in frame 9 instead of 4.
  EXPECT_EQ(a->fired, (std::vector<std::uint64_t>{9}));
}

TEST(WorldMotion, GravityAndDirection) {
  TestWorld t([](KindRegistry& k, SpriteBank&) { k.define(1, "thing", -1, "", 0, false, true); });
  t.world->start(t.add_room(""));
  Instance* i = t.world->create(1, 100, 100);
  i->gravity = 1.25;
  i->gravity_direction = 270;
  t.world->run_frame();
  // Gravity is added to the speed before the move, so the first frame already moves the thing by
  // 1.25 and the second by 2.5. Direction 270 is down, and y grows downwards.
  EXPECT_DOUBLE_EQ(i->y, 101.25);
  t.world->run_frame();
  EXPECT_DOUBLE_EQ(i->y, 103.75);
  EXPECT_DOUBLE_EQ(i->x, 100);

  i->gravity = 0;
  i->hspeed = -8.5;
  i->vspeed = -10;
  // Turning keeps the speed and changes only where it points: the length of (-8.5, -10), about
  // 13.12, becomes all horizontal.
  i->set_direction(0);
  EXPECT_NEAR(i->hspeed, std::hypot(8.5, 10), 1e-12);
  EXPECT_NEAR(i->hspeed, 13.124404748406688, 1e-12);
  EXPECT_DOUBLE_EQ(i->vspeed, 0);

  struct Case {
    // Angles run anticlockwise on the screen, so h is speed * cos(dir) and v is -speed * sin(dir):
    // 90 degrees at speed 5 gives v = -5, which is up.
    double dir, speed, h, v;
  } cases[] = {{90, 5, 0, -5}, {180, 2, -2, 0}, {270, 3, 0, 3}, {45, std::sqrt(2.0), 1, -1}};
  for (const Case& c : cases) {
    i->motion_set(c.dir, c.speed);
    EXPECT_NEAR(i->hspeed, c.h, 1e-12) << c.dir;
    EXPECT_NEAR(i->vspeed, c.v, 1e-12) << c.dir;
    EXPECT_NEAR(i->direction(), c.dir, 1e-9);
  }
}

// After frame 1 the bottom is at 498 + 1.25 = 499.25. The next fall of 2.5 would take it to
// 501.75, inside the floor, so the solid rule has to stop it at 500 without also cancelling the
// sideways move.
TEST(WorldSolidRule, AFallingBodyRestsOnTheFloorAndKeepsItsHorizontalSpeed) {
  TestWorld t(fixture::fixture_kinds(kNoPlayerKind));
  // The body's bottom starts 2 px above the floor top at y 500 and falls 1.25, 2.5, ...
  int room = t.add_room(
      "size 2000 1000\ninst fixture_block 0 500\ninst fixture_block 50 500\n"
      "inst fixture_block 100 500\ninst fixture_body 20 483\n");
  t.world->start(room);
  Instance* body = t.world->first(fixture::kBody);
  body->hspeed = 1;
  for (int f = 0; f < 30; ++f) t.world->run_frame();
  Aabb box;
  ASSERT_TRUE(t.world->box_of(*body, box));
  EXPECT_NEAR(box.bottom, 500, 1e-9) << "rests on the floor without sinking";
  EXPECT_DOUBLE_EQ(body->hspeed, 1);
  // 30 frames at 1 px each from x 20. On the way the body passes the joint between two blocks,
  // which must not catch it.
  EXPECT_NEAR(body->x, 50, 1e-9);
  double rest_y = body->y;
  // One more frame must leave y exactly as it was: a resting body may not shake between falling
  // and being pushed back.
  t.world->run_frame();
  EXPECT_DOUBLE_EQ(body->y, rest_y);
}

// Logs each contact as "listed kind:partner tag"; on its first contact it does what `act`
// says: 1 jumps far right, 2 destroys the partner with tag 2, 3 makes a partner with tag 6
// where it stands.
class ContactLogger : public Behaviour<ContactLogger> {
 public:
  // The order of this list is the order in which the kinds are met. Kind 11 is a child of 10, so a
  // partner of kind 11 is met under both numbers.
  static constexpr int kContacts[] = {10, 11, 12};
  int act = 0;
  bool acted = false;
  void on_contact(int kind, Instance& other) override {
    // The cast holds only because each kind in kContacts runs Tagged; kind 11 has no behaviour set
    // by the test and takes that of its parent 10.
    g_log.push_back(std::to_string(kind) + ":" + std::to_string(static_cast<Tagged&>(other).tag));
    if (acted) return;
    // Set before acting, so the later contacts of the frame are only logged and the effect of a
    // single change can be seen.
    acted = true;
    if (act == 1) x += 1000;
    if (act == 2)
      world().each(10, [&](Instance& i) {
        if (static_cast<Tagged&>(i).tag == 2) world().destroy(i);
      });
    // Made while kind 10 is being gone through, so tag 6 is too late for that list but in time for
    // kind 11.
    if (act == 3) static_cast<Tagged*>(world().create(11, 1, 1))->tag = 6;
  }
};

// In the plain case the partner with tag 1 comes twice, as 10:1 and as 11:1, because it answers to
// both listed kinds. Within one listed kind the partners follow the order of the room's lines.
TEST(WorldContacts, OncePerPartnerPerListedKindInListThenCreationOrder) {
  struct Case {
    const char* what;
    int act;
    std::vector<std::string> log;
  } cases[] = {
      // Kind 10 answers for its child 11; the far partner (tag 4) never overlaps.
      {"still", 0, {"10:1", "10:2", "11:1", "12:3"}},
      // The rest of the partners are tested where the handler left it.
      {"moved by its handler", 1, {"10:1"}},
      {"partner destroyed by its handler", 2, {"10:1", "11:1", "12:3"}},
      // A partner made by a handler is met from the next listed kind on.
      {"partner made by its handler", 3, {"10:1", "10:2", "11:1", "11:6", "12:3"}},
  };
  for (const Case& c : cases) {
    TestWorld t([](KindRegistry& k, SpriteBank& s) {
      add_square_sprite(s, "sq", 10, false);
      k.define(1, "logger", -1, "sq", 0, false, true);
      k.define(10, "part", -1, "sq", 0, false, true);
      k.define(11, "part_a", 10, "sq", 0, false, true);
      k.define(12, "other", -1, "sq", 0, false, true);
      k.set_behaviour<ContactLogger>(1);
      k.set_behaviour<Tagged>(10);
      k.set_behaviour<Tagged>(12);
    });
    t.world->start(
        t.add_room("inst logger 0 0\ninst part_a 5 0 tag=1\ninst part 2 2 tag=2\ninst other 3 3 tag=3\n"
                   "inst part_a 50 0 tag=4\n"));
    // act has to be set before the frame runs, since on_contact reads it at the first contact.
    static_cast<ContactLogger*>(t.world->first(1))->act = c.act;
    g_log.clear();
    t.world->run_frame();
    EXPECT_EQ(g_log, c.log) << c.what;
  }
}

// Blocks are 50 px square here, so a probe at x 50 covers 50..100 and only touches the block that
// starts at 100. At 50.001 its right edge is at 100.001 and the two overlap.
TEST(WorldCollision, OverlapIsStrictAndPlaceTestsSeeOnlySolids) {
  TestWorld t(fixture::fixture_kinds(kNoPlayerKind));
  t.world->start(t.add_room("inst fixture_block 100 100\ninst fixture_spike 300 100\n"));
  Instance* probe = t.world->create(fixture::kBlock, 0, 0);
  // The probe is itself a block, so it is made non-solid to leave the room's block as the only
  // solid.
  probe->solid = false;
  struct Case {
    double x, y;
    bool free, meets_block;
  } cases[] = {
      {50, 100, true, false},                                // edges touch at x 100: no overlap
      {50.001, 100, false, true},                            // a thousandth of a pixel in
      {100, 50, true, false},                                // touching from above
      {100, 149.999, false, true}, {300, 100, true, false},  // a spike is not solid
  };
  for (const Case& c : cases) {
    EXPECT_EQ(probe->place_free(c.x, c.y), c.free) << c.x << "," << c.y;
    EXPECT_EQ(probe->place_meeting(c.x, c.y, fixture::kBlock), c.meets_block) << c.x << "," << c.y;
  }
  // The spike's mask lies a little inside its picture (15..35 across, 20..50 down).
  EXPECT_FALSE(probe->place_meeting(300 - 50 + 15, 100, fixture::kSpike));
  // The probe's right edge is now at 315.5, half a pixel past the mask's left edge at 315. In the
  // line above it was at 315 exactly, which is a touch and no meeting.
  EXPECT_TRUE(probe->place_meeting(300 - 50 + 15.5, 100, fixture::kSpike));
  // first() goes by creation order, so it returns the room's block and not the probe made after
  // it.
  EXPECT_EQ(t.world->instance_position(120, 120, fixture::kBlock), t.world->first(fixture::kBlock));
  // The block covers 100 up to but not including 150, so a point on its right edge misses it.
  EXPECT_EQ(t.world->instance_position(150, 120, fixture::kBlock), nullptr);
  // From the probe's box (0..50, 0..50) to the spike's mask box (315..335, 120..150).
  EXPECT_DOUBLE_EQ(probe->distance_to_object(fixture::kSpike), std::hypot(265.0, 70.0));
  // The room holds no button, and kNoDistance is the answer when there is nothing to measure to.
  EXPECT_EQ(probe->distance_to_object(fixture::kButton), World::kNoDistance);
}

TEST(WorldCollision, RotatedMasksAndScales) {
  TestWorld t([](KindRegistry& k, SpriteBank& s) {
    add_square_sprite(s, "c", 20, true);
    k.define(1, "c", -1, "c", 0, true, true);
  });
  t.world->start(t.add_room(""));
  Instance* a = t.world->create(1, 0, 0);
  Instance* b = t.world->create(1, 0, 0);
  b->solid = false;
  a->image_angle = 45;  // a diamond reaching 14.14 along the axes
  // b reaches 10 px to each side, so along the x axis the two part at 14.14 + 10 = 24.14: a
  // distance of 24 overlaps and 24.2 does not.
  EXPECT_FALSE(t.world->place_free(*b, 24, 0));
  EXPECT_TRUE(t.world->place_free(*b, 24.2, 0));
  // b covers 10..30 on both axes. Its nearest corner (10, 10) lies outside the diamond, where |x|
  // + |y| stays within 14.14, though it is inside the diamond's bounding box. A test on bounding
  // boxes alone would call this place taken.
  EXPECT_TRUE(t.world->place_free(*b, 20, 20)) << "the diamond's corner gap";
  a->image_angle = 0;
  a->image_xscale = -2;  // a mirrored, doubled picture still covers -20..20
  // At 29 b covers 19..39, one pixel into the -20..20 of the mirrored picture; at 30 the edges
  // only touch.
  EXPECT_FALSE(t.world->place_free(*b, 29, 0));
  EXPECT_TRUE(t.world->place_free(*b, 30, 0));
}

// Counts into a record that outlives it: a destroyed instance is freed after the frame.
struct Counts {
  int steps = 0, destroys = 0, after_own_destroy = 0;
};
Counts g_counts;

// Destroys the partner given by `victim` in its step, and itself when told.
class Killer : public Behaviour<Killer> {
 public:
  int victim = 0;
  bool self = false;
  void on_step() override {
    // The victim is looked up by its id in each step instead of being kept as a pointer, because a
    // destroyed instance is freed after the frame and its pointer would then dangle.
    if (Instance* v = world().find_id(victim)) v->destroy();
    if (self) {
      // Destroying takes the instance out of lookups at once but leaves the object alive until the
      // frame is over, so the lines below may still use its members.
      destroy();
      ++g_counts.after_own_destroy;  // the handler runs to its end
      EXPECT_TRUE(destroyed());
      EXPECT_EQ(world().find_id(id), nullptr);
    }
  }
};

class Counter : public Behaviour<Counter> {
 public:
  int steps = 0;
  void on_step() override {
    ++steps;
    // The instance's own count goes away with it, while the global one can be read after a
    // destroyed Counter has been freed.
    ++g_counts.steps;
  }
  void on_destroy() override { ++g_counts.destroys; }
};

class Spawner : public Behaviour<Spawner> {
 public:
  int made = 0;
  void on_begin_step() override {
    // 0 stands for "none made yet", so only one Counter is made however many frames run.
    if (!made) made = world().create(2, 0, 0)->id;
  }
};

TEST(WorldLifecycle, DestructionMidPhaseAndCreationTakesPartFromTheNextPhase) {
  TestWorld t([](KindRegistry& k, SpriteBank&) {
    k.define(1, "killer", -1, "", 0, false, true);
    k.define(2, "counter", -1, "", 0, false, true);
    k.define(3, "spawner", -1, "", 0, false, true);
    k.set_behaviour<Killer>(1);
    k.set_behaviour<Counter>(2);
    k.set_behaviour<Spawner>(3);
  });
  t.world->start(t.add_room(""));
  auto* killer = static_cast<Killer*>(t.world->create(1, 0, 0));
  auto* later = static_cast<Counter*>(t.world->create(2, 0, 0));  // after the killer
  killer->victim = later->id;
  killer->self = true;
  // Reset after the instances are made and before the frame, so the numbers belong to this frame
  // alone.
  g_counts = {};
  // Checked inside the frame's end, before the destroyed instances are freed.
  t.world->run_frame();
  // killer and later may not be used from here on: both were destroyed in the frame and are freed.
  // The checks read g_counts and ask the world instead.
  EXPECT_EQ(g_counts.destroys, 1);
  EXPECT_EQ(g_counts.steps, 0) << "destroyed before its turn in the same phase";
  EXPECT_EQ(t.world->count(2), 0);
  EXPECT_EQ(t.world->count(1), 0);
  EXPECT_EQ(g_counts.after_own_destroy, 1);

  auto* spawner = static_cast<Spawner*>(t.world->create(3, 0, 0));
  t.world->run_frame();
  auto* made = static_cast<Counter*>(t.world->find_id(spawner->made));
  // find_id gives null for an instance that is gone or asleep, so this guards the reads below.
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->steps, 1) << "made in the begin step, stepped in the same frame";
  // The new instance comes after its maker in the order, so it is stepped after it as well.
  EXPECT_LT(spawner->order(), made->order());
}

TEST(WorldActivation, InactiveInstancesAreHiddenFromEveryQuery) {
  TestWorld t(fixture::fixture_kinds(kNoPlayerKind));
  t.world->start(t.add_room("inst fixture_block 100 100\ninst fixture_block 1000 100\n"));
  Instance* near = t.world->instance_position(110, 110, fixture::kBlock);
  ASSERT_NE(near, nullptr);
  Instance* probe = t.world->create(fixture::kBody, 0, 0);
  probe->gravity = 0;
  // With false the rectangle is the part that stays awake: what lies outside it goes to sleep. The
  // near block and the probe are inside.
  t.world->deactivate_region(0, 0, 500, 500, false, nullptr);  // sends the far block to sleep
  EXPECT_EQ(t.world->count(fixture::kBlock), 1);
  t.world->deactivate(*near);
  EXPECT_FALSE(t.world->exists(fixture::kBlock));
  EXPECT_EQ(t.world->first(fixture::kBlock), nullptr);
  EXPECT_TRUE(t.world->all_of(fixture::kBlock).empty());
  EXPECT_EQ(t.world->instance_position(110, 110, fixture::kBlock), nullptr);
  // The near block covers 100..150, so this place would be taken if the block were awake.
  EXPECT_TRUE(probe->place_free(110, 110));
  EXPECT_EQ(probe->distance_to_object(fixture::kBlock), World::kNoDistance);
  // Asleep is not destroyed: near still points to a live object and its id can be read, though the
  // world does not give it out.
  EXPECT_EQ(t.world->find_id(near->id), nullptr);

  // With true the instances inside the rectangle are woken, so only the near block comes back and
  // the one at x 1000 sleeps on until activate_all().
  t.world->activate_region(0, 0, 500, 500, true);
  EXPECT_EQ(t.world->count(fixture::kBlock), 1);
  EXPECT_EQ(t.world->first(fixture::kBlock), near);
  t.world->activate_all();
  EXPECT_EQ(t.world->count(fixture::kBlock), 2);
  EXPECT_EQ(t.world->all_of(fixture::kBlock).front(), near) << "creation order survives sleeping";
}

// A trace of the positions of every instance over some frames.
std::vector<double> positions(World& w, int frames) {
  std::vector<double> out;
  for (int f = 0; f < frames; ++f) {
    w.run_frame();
    for (Instance* i : w.everything()) {
      out.push_back(i->x);
      out.push_back(i->y);
    }
    // A draw in each frame puts the random generator into the trace, so a snapshot that failed to
    // restore it would show up even if nothing moved differently.
    out.push_back(w.random().real(1));
  }
  return out;
}

TEST(WorldSnapshots, SaveRunLoadRunRepeatsTheSameTrace) {
  TestWorld t(fixture::fixture_kinds(kNoPlayerKind));
  t.world->start(
      t.add_room("size 3000 1000\ninst fixture_block 0 500\ninst fixture_block 50 500\n"
                 "inst fixture_body 20 300\ninst fixture_runner 0 200\n"));
  // Some frames pass first, so the snapshot is taken in mid-fall with a speed to restore, not in
  // the room's starting state.
  for (int f = 0; f < 5; ++f) t.world->run_frame();
  t.world->save_snapshot("1");
  std::vector<double> first = positions(*t.world, 40);
  ASSERT_TRUE(t.world->load_snapshot("1"));
  // An unknown name is refused and leaves the load asked for above in place; the traces could not
  // match otherwise.
  EXPECT_FALSE(t.world->load_snapshot("nope"));
  // This frame must stay out of the second trace. It still runs from the old state, and only after
  // it does the world stand where save_snapshot() left it.
  t.world->run_frame();  // the load happens at the end of this frame
  std::vector<double> again = positions(*t.world, 40);
  ASSERT_EQ(first.size(), again.size());
  EXPECT_EQ(first, again);
}

class Ticker : public Behaviour<Ticker> {
 public:
  int ticks = 0, starts = 0;
  void on_step() override { ++ticks; }
  void on_room_start() override { ++starts; }
};

TEST(WorldRooms, APersistentRoomIsResumedAsItWasLeft) {
  TestWorld t([](KindRegistry& k, SpriteBank&) {
    k.define(1, "ticker", -1, "", 0, false, true);
    k.set_behaviour<Ticker>(1);
  });
  int a = t.add_room("inst ticker 0 0\n", "rm_a");
  int b = t.add_room("inst ticker 0 0\n", "rm_b");
  World& w = *t.world;
  w.start(a);
  auto* ta = static_cast<Ticker*>(w.first(1));
  ta->alarm[3] = 50;
  for (int f = 0; f < 3; ++f) w.run_frame();
  w.set_room_persistent(true);
  // The room is marked before it is left, because that is when it is decided whether its instances
  // are kept.
  w.goto_room(b);
  w.run_frame();  // frame 4 still in rm_a; the change follows it
  EXPECT_EQ(w.room(), b);
  for (int f = 0; f < 10; ++f) w.run_frame();
  w.goto_room(a);
  // This frame still belongs to rm_b and the change comes after it, so the instances of rm_a have
  // not yet run again when they are checked.
  w.run_frame();
  ASSERT_EQ(w.room(), a);
  // Fetched anew from the world, so the test does not depend on ta staying valid while the room
  // was away.
  auto* back = static_cast<Ticker*>(w.first(1));
  // Three frames plus the one that asked for the change make 4 ticks, and the alarm went from 50
  // to 46 in the same four. The ten frames in rm_b took nothing from either. The two starts are
  // the first entry and the return.
  EXPECT_EQ(back->ticks, 4) << "nothing ran while another room was current";
  EXPECT_EQ(back->starts, 2) << "only the room-start handlers ran again";
  EXPECT_EQ(back->alarm[3], 46);

  w.set_room_persistent(false);  // leaving it now clears it
  w.goto_room(b);
  w.run_frame();
  w.goto_room(a);
  w.run_frame();
  // The room was built again from its text, so this is a new Ticker that has not stepped yet,
  // whatever the old one had counted.
  EXPECT_EQ(static_cast<Ticker*>(w.first(1))->ticks, 0);
}

TEST(WorldRooms, RoomValuesReplaceCreateDefaultsAndBadLinesAreReported) {
  TestWorld t(define_recorder_kinds);
  int room = t.add_room(
      "size 1234 567\nview 10 20 300 200\n"
      "inst recorder 1 2 tag=7 image_xscale=0.5 \"image_angle\"=30\n"
      "inst nobody 0 0\n"
      "inst recorder 5 5 missing_field=3\n"
      "frobnicate\n");
  g_log.clear();
  t.world->start(room);
  Instance* r = t.world->first(1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(static_cast<Recorder*>(r)->tag, 7);
  EXPECT_DOUBLE_EQ(r->image_xscale, 0.5);
  EXPECT_DOUBLE_EQ(t.world->room_width, 1234);
  EXPECT_DOUBLE_EQ(t.world->view.w, 300);
  // A line with an unknown field still makes its instance and only the field is dropped, while an
  // unknown kind makes nothing. That leaves the two recorders.
  EXPECT_EQ(t.world->count(1), 2);
  std::string all;
  for (const auto& wmsg : t.world->warnings()) all += wmsg + "\n";
  EXPECT_NE(all.find("unknown kind 'nobody'"), std::string::npos) << all;
  EXPECT_NE(all.find("no field 'missing_field'"), std::string::npos) << all;
  // Each line fails in its own way: an unknown word, a size that is not a number, and an instance
  // without a position. Each costs one warning and the parser goes on to the next.
  RoomParseResult parsed = parse_room("frobnicate\nsize a b\ninst x\n", "bad");
  EXPECT_EQ(parsed.warnings.size(), 3u);
}

TEST(WorldInput, PointerEventsOverAnInstanceAndGlobalReleases) {
  TestWorld t(fixture::fixture_kinds(kNoPlayerKind));
  t.world->start(t.add_room("view 0 0 889 500\ninst fixture_button 400 250\n"));
  World& w = *t.world;
  Instance* b = w.first(fixture::kButton);
  auto get = [&](const char* name) {
    struct Reader final : FieldVisitor {
      std::string_view want;
      // -1 stays when no int field has the wanted name, so a misspelt or renamed field fails the
      // checks and cannot pass for a count of 0.
      int got = -1;
      void field(std::string_view n, double&) override { (void)n; }
      void field(std::string_view n, int& v) override {
        if (n == want) got = v;
      }
      void field(std::string_view, bool&) override {}
      void field(std::string_view, std::string&) override {}
    } r;
    r.want = name;
    b->fields(r);
    return r.got;
  };
  InputState& in = w.input();
  in.button_down(0, Button::Left, 400, 250);  // surface 889x500 shows the view 1:1
  w.run_frame();
  w.run_frame();
  in.move(0, 600, 250);  // leaves it
  w.run_frame();
  in.button_up(0, Button::Left, 600, 250);  // released elsewhere
  w.run_frame();
  EXPECT_EQ(get("pressed"), 1);
  // The frame of the press counts as held too, so the two frames over the button give 2. The third
  // frame, with the pointer outside, counts as "left" instead.
  EXPECT_EQ(get("held"), 2);
  EXPECT_EQ(get("left"), 1);
  // The button was let go away from the instance, so its own release handler stays quiet and only
  // the global one runs.
  EXPECT_EQ(get("released"), 0);
  EXPECT_EQ(get("global_releases"), 1);
}

// Each point goes to the window and back, which shows that the two mappings undo each other under
// every turn and mirror. Two mappings wrong in the same way would pass as well, so the last part
// pins one known point.
TEST(WorldInput, PointerMapsThroughTheViewsSizeTurnAndMirror) {
  TestWorld t;
  t.world->start(t.add_room(""));
  View& v = t.world->view;
  struct Case {
    double angle, h_factor;
  } cases[] = {{0, 1}, {30, 1}, {0, -1}, {45, -0.5}, {180, 0.25}};
  v.x = 100;
  v.y = -40;
  v.w = 1778;  // twice the surface: the room shows at half size
  v.h = 1000;
  for (const Case& c : cases) {
    v.angle = c.angle;
    v.h_factor = c.h_factor;
    double wx, wy, rx, ry;
    t.world->room_to_window(600, 300, wx, wy);
    t.world->window_to_room(wx, wy, rx, ry);
    EXPECT_NEAR(rx, 600, 1e-9) << c.angle << " " << c.h_factor;
    EXPECT_NEAR(ry, 300, 1e-9) << c.angle << " " << c.h_factor;
  }
  v.angle = 0;
  v.h_factor = 1;
  double wx, wy;
  // Half of the view's 1778 by 1000 is 889 by 500, added to its corner at (100, -40). The centre
  // must land in the middle of the 889 by 500 surface, at (444.5, 250).
  t.world->room_to_window(100 + 889, -40 + 500, wx, wy);  // the view's centre
  EXPECT_NEAR(wx, 444.5, 1e-9);
  EXPECT_NEAR(wy, 250, 1e-9);
}

class Asker : public Behaviour<Asker> {
 public:
  std::vector<std::string> answers;
  int keys = 0;
  void on_key_press(int) override { ++keys; }
  // A cancelled prompt is recorded as its own word, so it cannot be mistaken for an answer of
  // empty text.
  void on_dialog(int, bool ok, const std::string& text) override { answers.push_back(ok ? text : "<cancel>"); }
};

TEST(WorldPrompt, TakesTypedTextUntilEnterOrEscapeAndKeepsKeysFromInstances) {
  TestWorld t([](KindRegistry& k, SpriteBank&) {
    k.define(1, "asker", -1, "", 0, false, true);
    k.set_behaviour<Asker>(1);
  });
  t.world->start(t.add_room(""));
  auto* a = static_cast<Asker*>(t.world->create(1, 0, 0));
  InputState& in = t.world->input();
  // Plays one frame with the given text and key. The key is released afterwards, so pressing the
  // same key in a later call counts as a new press.
  auto frame = [&](const std::string& typed, int key) {
    in.typed = typed;
    if (key) in.press_key(key);
    t.world->run_frame();
    if (key) in.release_key(key);
  };
  // The text starts as "x" and goes to "xab", "xa", "xañ", "xa" and at last "xañ".
  t.world->ask_text("Name?", "x");
  frame("ab", 0);
  frame("", kKeyBackspace);
  frame("\xc3\xb1", 0);  // ñ
  // ñ takes two bytes in UTF-8 and one backspace must remove both, or half a character would be
  // left in the answer.
  frame("", kKeyBackspace);
  // Text and Enter come in the same frame, and the text is taken in before Enter closes the
  // prompt.
  frame("\xc3\xb1", kKeyEnter);
  EXPECT_FALSE(t.world->prompt_open());
  EXPECT_EQ(a->keys, 0) << "keys went to the prompt";
  frame("", 0);  // the answer arrives at the next input stage
  EXPECT_EQ(a->answers, (std::vector<std::string>{"xa\xc3\xb1"}));
  t.world->ask_text("Again?", "");
  frame("zz", kKeyEscape);
  // The prompt is closed by now, so this one frame both delivers the cancelled answer and passes
  // the key on to the instance.
  frame("", 'Q');
  EXPECT_EQ(a->answers.back(), "<cancel>");
  EXPECT_EQ(a->keys, 1);
}

// Logs each frame it is given and ends after `life` of them.
class LoggedEffect final : public WorldEffect {
 public:
  LoggedEffect(std::string name, int life) : name_(std::move(name)), life_(life) {}
  bool frame(Canvas&, bool drawing) override {
    g_log.push_back(name_ + (drawing ? ":drawn" : ":aged"));
    // Returning true asks for another frame. With a life of 2 the first call leaves 1 and goes on,
    // and the second leaves 0 and ends, so the effect is logged twice.
    return --life_ > 0;
  }

 private:
  std::string name_;
  int life_;
};

TEST(WorldEffects, ShowAfterTheDrawEventsBeforeTheOverlayUntilTheyEndAndOutlastARoomChange) {
  TestWorld t(define_recorder_kinds);
  int a = t.add_room("inst recorder 0 0 tag=1 image_speed=0\n", "rm_a");
  int b = t.add_room("inst recorder 0 0 tag=2 image_speed=0\n", "rm_b");
  World& w = *t.world;
  w.start(a);
  w.add_effect(std::make_unique<LoggedEffect>("x", 2));
  w.add_effect(std::make_unique<LoggedEffect>("y", 3));
  // The change waits for the end of the first frame, so both effects start in rm_a and have to
  // live on into rm_b.
  w.goto_room(b);
  g_log.clear();
  w.run_frame();
  w.run_frame();
  w.run_frame();
  w.run_frame();
  std::vector<std::string> seen;  // draws, overlay draws and effects
  // The colon in ":draw" keeps the "predraw" entries out of the list.
  for (const std::string& e : g_log)
    if (e.ends_with(":draw") || e.ends_with(":gui") || e.ends_with(":aged")) seen.push_back(e);
  // The null canvas draws nothing: the effects age all the same, in the order they came.
  EXPECT_EQ(seen, (std::vector<std::string>{"1:draw", "x:aged", "y:aged", "1:gui",  // rm_a, then the change
                                            "2:draw", "x:aged", "y:aged", "2:gui",  // x ends here
                                            "2:draw", "y:aged", "2:gui",            // y ends here
                                            "2:draw", "2:gui"}));
}

}  // namespace
}  // namespace isles
