// Nave_Sube and Nave_Baja, the ship module's acceleration curves, on an instance that carries
// `dale` and `gravedad`.
#include "player/bodies/ship_curves.h"

#include <gtest/gtest.h>

#include "platform/fields.h"
#include "support/test_world.h"

namespace isles {
namespace {

class Carrier final : public Behaviour<Carrier> {
 public:
  void fields(FieldVisitor& v) override {
    Instance::fields(v);
    v.field("dale", dale);
    v.field("gravedad", gravedad);
  }
  double dale = 1, gravedad = 0;
};

struct CurveWorld {
  CurveWorld()
      : t([](KindRegistry& k, SpriteBank&) {
          k.define(1, "carrier", -1, "", 0, false, true);
          k.set_behaviour<Carrier>(1);
        }) {
    t.world->start(t.add_room("size 100 100\n"));
    carrier = dynamic_cast<Carrier*>(t.world->create(1, 0, 0));
  }
  testing::TestWorld t;
  Carrier* carrier = nullptr;
};

TEST(ShipCurves, EachStageAppliesItsFirstMatchingRow) {
  // The end value adds up both stages. The last sink row spells this out: -9 gains 0.2 from stage
  // 1 and 1.3 from stage 2, which ends at -7.5.
  struct Case {
    bool climb;
    // A step is not cut off at the limit: climbing from -24 ends at -25.125. It is a call that
    // starts beyond -25, as from -30, that sets the value back to -25.
    double from, to;
  } cases[] = {
      // Climb: stage 1 steps toward -25 (or sets it back), stage 2 brakes a fall.
      {true, 0, -1},
      {true, -5, -6.025},
      {true, -24, -25.125},
      {true, -25, -25},
      {true, -30, -25},
      {true, 30, 28.1},
      {true, 9.5, 7.2},
      {true, 9, 8},
      // Sink: the mirror.
      {false, 0, 0.2},
      {false, 5, 5.26},
      {false, 24, 24.5},
      {false, 25, 25},
      {false, 30, 25},
      {false, -30, -28.9},
      {false, -9.5, -8.0},
      {false, -9, -9 + 0.2 + 1.3},
  };
  for (const Case& c : cases) {
    // A new carrier per row starts with dale at 1, which the curves need in order to act.
    CurveWorld w;
    w.carrier->gravedad = c.from;
    if (c.climb)
      Nave_Sube(*w.carrier);
    else
      Nave_Baja(*w.carrier);
    EXPECT_NEAR(w.carrier->gravedad, c.to, 1e-9) << (c.climb ? "climb from " : "sink from ") << c.from;
  }
}

TEST(ShipCurves, NothingChangesWhileDaleIsZero) {
  CurveWorld w;
  w.carrier->dale = 0;
  // From these three values a working climb gives -25, -1 and 28.1, so a curve that ignored dale
  // would show. No 1e-9 tolerance is needed, since no step may be added.
  for (double v : {-30.0, 0.0, 30.0}) {
    w.carrier->gravedad = v;
    Nave_Sube(*w.carrier);
    Nave_Baja(*w.carrier);
    EXPECT_DOUBLE_EQ(w.carrier->gravedad, v);
  }
}

}  // namespace
}  // namespace isles
