// The mode and speed step tables as the rest of the game looks them up.
#include "player/modes.h"

#include <set>

#include <gtest/gtest.h>

#include "game/kind_table.h"
#include "platform/kinds.h"

namespace isles {
namespace {

// Checks the mode table and the speed step table row by row, then the lookups that read them. The
// lookups must return the address of the table's own row, or null when nothing matches. The speed
// getters build on that and answer 0 for a value without a row.
TEST(PlayerModes, EveryModeHasOneBodyOnePortalAndOneGarageTab) {
  std::set<int> codes, bodies, portals, tabs;
  for (const ModeRow& m : mode_table()) {
    codes.insert(m.playing);
    // Sets drop repeats, so two rows sharing a body, portal or tab would leave fewer than twelve
    // entries.
    bodies.insert(m.body_kind);
    portals.insert(m.portal_kind);
    tabs.insert(m.garage_tab);
    EXPECT_TRUE(kind_is_a(m.body_kind, kinds::obj_player)) << m.mode;
    EXPECT_EQ(mode_by_code(m.playing), &m);
    EXPECT_EQ(mode_by_body(m.body_kind), &m);
  }
  EXPECT_EQ(codes.size(), 12u);
  EXPECT_EQ(bodies.size(), 12u);
  EXPECT_EQ(portals, (std::set<int>{133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144}));
  EXPECT_EQ(tabs.size(), 12u);
  EXPECT_EQ(mode_by_code(7), nullptr);
  EXPECT_EQ(mode_by_body(kinds::obj_player), nullptr);
}

TEST(PlayerModes, GravityDiffersAfterADashOnlyForTheShip) {
  for (const ModeRow& m : mode_table()) {
    if (m.playing == 5) {
      EXPECT_DOUBLE_EQ(m.gravity_at_creation, 0.3);
      EXPECT_DOUBLE_EQ(m.gravity_after_dash, 0.5);
    } else {
      EXPECT_DOUBLE_EQ(m.gravity_at_creation, m.gravity_after_dash) << m.mode;
    }
  }
}

TEST(PlayerSpeedSteps, ColumnsFollowTheirRules) {
  ASSERT_EQ(speed_steps().size(), 9u);
  // Starting at -5 makes the first row's reach 0; the ninth then has 40. Row order matters here.
  double previous_reach = -5;
  for (const SpeedStep& s : speed_steps()) {
    EXPECT_DOUBLE_EQ(s.leon, 2 * s.step);
    EXPECT_DOUBLE_EQ(s.reach, previous_reach + 5);  // five pixels more for each row
    previous_reach = s.reach;
    if (s.velocidadreal == 0) {
      EXPECT_DOUBLE_EQ(s.step, 0);        // step 0 stops the body ...
      EXPECT_DOUBLE_EQ(s.creation, 2.5);  // ... although its creation speed is not 0
    } else {
      EXPECT_DOUBLE_EQ(s.creation, s.step);
    }
    EXPECT_EQ(speed_step(s.velocidadreal), &s);
  }
}

TEST(PlayerSpeedSteps, ValuesOutsideTheTableStopTheBody) {
  // One value below the table, one in a gap and two above: nothing is clamped or rounded to a
  // neighbouring row.
  for (double v : {-1.0, 0.75, 7.0, 1e9}) {
    EXPECT_EQ(speed_step(v), nullptr) << v;
    EXPECT_EQ(step_speed(v), 0) << v;
    EXPECT_EQ(creation_speed(v), 0) << v;
    EXPECT_EQ(leon_speed(v), 0) << v;
  }
  EXPECT_EQ(step_speed(1 + 1e-12), 8.5);  // the shared tolerance
}

}  // namespace
}  // namespace isles
