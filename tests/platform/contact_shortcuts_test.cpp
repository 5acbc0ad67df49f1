// The solid rule and the contacts phase skip work whose answer they know (a mover that
// answers no solid instance, partners kept for the same cells of an unchanged grid): these
// cases sit where a stale answer would differ, with handlers that change things mid-phase.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace isles {
namespace {

using testing::add_square_sprite;
using testing::Tagged;
using testing::TestWorld;

std::vector<std::string> g_log;

Tagged* tagged(World& w, int kind, int tag) {
  for (Instance* i : w.all_of(kind))
    if (static_cast<Tagged*>(i)->tag == tag) return static_cast<Tagged*>(i);
  return nullptr;
}

// Logs each contact as "tag:listed kind:partner tag" and on its first one does `act`.
template <int... Partners>
class Logger : public Behaviour<Logger<Partners...>> {
 public:
  static constexpr int kContacts[] = {Partners...};
  int tag = 0, act = 0;
  bool acted = false;
  void (*action)(Logger& self, World& w) = nullptr;
  void on_contact(int kind, Instance& other) override {
    g_log.push_back(std::to_string(tag) + ":" + std::to_string(kind) + ":" +
                    std::to_string(static_cast<Tagged&>(other).tag));
    if (acted || !action) return;
    acted = true;
    action(*this, this->world());
  }
  void fields(FieldVisitor& v) override {
    Instance::fields(v);
    v.field("tag", tag);
    v.field("act", act);
  }
};

// Movers answer gates (12) and bumpers walls (10); a child kind of each is solid by kind.
using Mover = Logger<12>;
using Bumper = Logger<10>;
constexpr int kMover = 1, kBumper = 2, kWall = 10, kWallChild = 11, kGate = 12, kGateChild = 13;

TEST(SolidRuleShortcut, AMoverMeetsSolidsMadeOrWokenByAnEarlierHandlerOfTheSamePhase) {
  struct Case {
    const char* what;
    void (*action)(Bumper&, World&);
    double mover_x;
    std::vector<std::string> log;
  } cases[] = {
      // The bumper answers its wall's parent kind; the gate is no solid, so the mover passes
      // and meets it in the contacts phase.
      {"no solid gate", nullptr, 5, {"1:10:2", "3:12:7"}},
      {"gate made solid", [](Bumper&, World& w) { tagged(w, kGate, 7)->solid = true; }, 0, {"1:10:2", "3:12:7"}},
      {"solid gate made",
       [](Bumper&, World& w) { static_cast<Tagged*>(w.create(kGateChild, 12, 100))->tag = 9; },
       0,
       {"1:10:2", "3:12:9"}},
      {"gate woken",
       [](Bumper&, World& w) {
         w.activate_all();
         tagged(w, kGate, 8)->solid = true;
       },
       0,
       {"1:10:2", "3:12:8"}},
  };
  for (const Case& c : cases) {
    TestWorld t([](KindRegistry& k, SpriteBank& s) {
      add_square_sprite(s, "sq", 10, false);
      k.define(kMover, "mover", -1, "sq", 0, false, true);
      k.define(kBumper, "bumper", -1, "sq", 0, false, true);
      k.define(kWall, "wall", -1, "sq", 0, false, true);
      k.define(kWallChild, "wall_child", kWall, "sq", 0, true, true);
      k.define(kGate, "gate", -1, "sq", 0, false, true);
      k.define(kGateChild, "gate_child", kGate, "sq", 0, true, true);
      k.set_behaviour<Mover>(kMover);
      k.set_behaviour<Bumper>(kBumper);
      for (int kind : {kWall, kWallChild, kGate, kGateChild}) k.set_behaviour<Tagged>(kind);
    });
    World& w = *t.world;
    // A mover that moves first and meets nothing, in the same cells as the rest, asks about
    // the gates before the bumper's handler runs.
    w.start(t.add_room(
        "inst mover 0 200 tag=5 hspeed=5\ninst bumper 0 0 tag=1 hspeed=5\ninst wall_child 12 0 tag=2\n"
        "inst mover 0 100 tag=3 hspeed=5\ninst gate 12 100 tag=7\ninst gate 13 101 tag=8\n"));
    w.deactivate(*tagged(w, kGate, 8));
    static_cast<Bumper*>(w.first(kBumper))->action = c.action;
    g_log.clear();
    w.run_frame();
    EXPECT_EQ(g_log, c.log) << c.what;
    Instance* mover = nullptr;
    for (Instance* i : w.all_of(kMover))
      if (static_cast<Mover*>(i)->tag == 3) mover = i;
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->x, c.mover_x) << c.what;
  }
}

using Watcher = Logger<10, 12>;
constexpr int kWatcher = 1, kPart = 10, kOther = 12;

TEST(ContactShortcut, AWatcherInTheSameCellsSeesWhatAnEarlierHandlerDid) {
  struct Case {
    const char* what;
    void (*action)(Watcher&, World&);
    std::vector<std::string> log;
  } cases[] = {
      {"nothing done", nullptr, {"1:10:3", "2:10:4", "2:12:6"}},
      {"partner made", [](Watcher&, World& w) { static_cast<Tagged*>(w.create(kPart, 33, 0))->tag = 9; },
       {"1:10:3", "2:10:4", "2:10:9", "2:12:6"}},
      {"partner destroyed", [](Watcher&, World& w) { w.destroy(*tagged(w, kPart, 4)); }, {"1:10:3", "2:12:6"}},
      // A partner another's handler moves is tested where it stands, but found by the cells
      // its box was last worked out for.
      {"partner moved away", [](Watcher&, World& w) { tagged(w, kPart, 4)->x = 1000; }, {"1:10:3", "2:12:6"}},
      {"far partner moved in", [](Watcher&, World& w) { tagged(w, kPart, 5)->x = 35; },
       {"1:10:3", "2:10:4", "2:12:6"}},
      {"watcher moved to the far partner",
       [](Watcher&, World& w) {
         for (Instance* i : w.all_of(kWatcher))
           if (static_cast<Watcher*>(i)->tag == 2) i->x = 1000;
       },
       {"1:10:3", "2:10:5"}},
      // Woken partners take part from the next one in the list on, the handler's own too.
      {"partners woken", [](Watcher&, World& w) { w.activate_all(); },
       {"1:10:3", "1:10:10", "2:10:4", "2:12:6", "2:12:8"}},
  };
  for (const Case& c : cases) {
    TestWorld t([](KindRegistry& k, SpriteBank& s) {
      add_square_sprite(s, "sq", 10, false);
      k.define(kWatcher, "watcher", -1, "sq", 0, false, true);
      k.define(kPart, "part", -1, "sq", 0, false, true);
      k.define(kOther, "other", -1, "sq", 0, false, true);
      k.set_behaviour<Watcher>(kWatcher);
      k.set_behaviour<Tagged>(kPart);
      k.set_behaviour<Tagged>(kOther);
    });
    World& w = *t.world;
    w.start(t.add_room(
        "inst watcher 0 0 tag=1\ninst watcher 30 0 tag=2\ninst part 5 0 tag=3\ninst part 35 0 tag=4\n"
        "inst part 1000 0 tag=5\ninst other 32 2 tag=6\ninst other 31 3 tag=8\ninst part 6 1 tag=10\n"));
    w.deactivate(*tagged(w, kOther, 8));
    w.deactivate(*tagged(w, kPart, 10));
    static_cast<Watcher*>(w.first(kWatcher))->action = c.action;
    g_log.clear();
    w.run_frame();
    EXPECT_EQ(g_log, c.log) << c.what;
  }
}

// Lists kinds no candidate is at first (20, 21), and one partner's kind and its parent (22, 12).
using Lister = Logger<20, 22, 10, 21, 12>;
constexpr int kLister = 1, kFirst = 20, kLater = 21, kChild = 22;

TEST(ContactShortcut, AListedKindNoCandidateIsGetsItsTurnOnceAHandlerMakesOne) {
  struct Case {
    const char* what;
    void (*action)(Lister&, World&);
    std::vector<std::string> log;
  } cases[] = {
      {"nothing done", nullptr, {"1:22:6", "1:10:3", "1:12:6"}},
      {"later kind made", [](Lister&, World& w) { static_cast<Tagged*>(w.create(kLater, 4, 0))->tag = 9; },
       {"1:22:6", "1:10:3", "1:21:9", "1:12:6"}},
      {"later kind woken", [](Lister&, World& w) { w.activate_all(); }, {"1:22:6", "1:10:3", "1:21:8", "1:12:6"}},
      {"earlier kind made", [](Lister&, World& w) { static_cast<Tagged*>(w.create(kFirst, 4, 0))->tag = 9; },
       {"1:22:6", "1:10:3", "1:12:6"}},
      {"partner destroyed", [](Lister&, World& w) { w.destroy(*tagged(w, kPart, 3)); }, {"1:22:6", "1:12:6"}},
      {"lister moved away", [](Lister& self, World&) { self.x = 1000; }, {"1:22:6"}},
  };
  for (const Case& c : cases) {
    TestWorld t([](KindRegistry& k, SpriteBank& s) {
      add_square_sprite(s, "sq", 10, false);
      k.define(kLister, "lister", -1, "sq", 0, false, true);
      k.define(kPart, "part", -1, "sq", 0, false, true);
      k.define(kOther, "other", -1, "sq", 0, false, true);
      k.define(kFirst, "first", -1, "sq", 0, false, true);
      k.define(kLater, "later", -1, "sq", 0, false, true);
      k.define(kChild, "child", kOther, "sq", 0, false, true);
      k.set_behaviour<Lister>(kLister);
      for (int kind : {kPart, kOther, kFirst, kLater, kChild}) k.set_behaviour<Tagged>(kind);
    });
    World& w = *t.world;
    w.start(t.add_room("inst lister 0 0 tag=1\ninst part 5 0 tag=3\ninst child 3 2 tag=6\ninst later 2 2 tag=8\n"));
    w.deactivate(*tagged(w, kLater, 8));
    static_cast<Lister*>(w.first(kLister))->action = c.action;
    g_log.clear();
    w.run_frame();
    EXPECT_EQ(g_log, c.log) << c.what;
  }
}

}  // namespace
}  // namespace isles
