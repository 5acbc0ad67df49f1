// The instance store's active list and ids against a plain model: the list closes up over
// the instances noted as put to sleep or destroyed (or takes one pass when many went at
// once), and ids are looked up in a vector with holes left by deaths.
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/instance_index.h"

namespace isles {
namespace {

struct Made {
  Instance* inst;
  int id;
  bool active = true, destroyed = false, freed = false;
};

TEST(InstanceStore, ActiveListAndIdsFollowEverySleepWakeAndDeath) {
  InstanceIndex store(4);
  std::vector<Made> made;
  std::mt19937 rng(5);
  auto pick = [&](auto&& fits) -> Made* {
    std::vector<Made*> some;
    for (Made& m : made)
      if (fits(m)) some.push_back(&m);
    if (some.empty()) return nullptr;
    return some[std::uniform_int_distribution<std::size_t>(0, some.size() - 1)(rng)];
  };
  for (int step = 0; step < 6000; ++step) {
    int op = std::uniform_int_distribution<int>(0, 99)(rng);
    // Now and then a burst of sleeps, so the list also closes up in one pass.
    int times = op < 2 ? 60 : 1;
    for (int t = 0; t < times; ++t) {
      if (op < 30) {
        auto inst = std::make_unique<PlainInstance>();
        inst->kind = static_cast<int>(made.size() % 4);
        Instance* in = store.add(std::move(inst));
        made.push_back({in, in->id});
      } else if (op < 55) {
        if (Made* m = pick([](const Made& m) { return m.active && !m.destroyed; })) {
          store.deactivate(*m->inst);
          m->active = false;
        }
      } else if (op < 75) {
        if (Made* m = pick([](const Made& m) { return !m.active && !m.destroyed; })) {
          store.wake(*m->inst);
          m->active = true;
        }
      } else if (op < 90) {
        if (Made* m = pick([](const Made& m) { return !m.destroyed; })) {
          store.remove(*m->inst);
          m->destroyed = true;
        }
      } else if (op < 93) {
        store.reclaim();
        for (Made& m : made) m.freed = m.freed || m.destroyed;
      }
    }
    if (op % 3 != 0 || made.empty()) continue;  // the list is also asked after several changes at once
    std::vector<Instance*> want;
    for (const Made& m : made)
      if (m.active && !m.destroyed) want.push_back(m.inst);
    ASSERT_EQ(store.active_list(), want) << "step " << step;
    const Made& m = made[std::uniform_int_distribution<std::size_t>(0, made.size() - 1)(rng)];
    EXPECT_EQ(store.find_id(m.id), m.active && !m.destroyed ? m.inst : nullptr) << "step " << step;
  }
  EXPECT_EQ(store.find_id(made.back().id + 1), nullptr);
}

}  // namespace
}  // namespace isles
