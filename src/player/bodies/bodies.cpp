/*
 * Binds each mode body class, and the pointer marker, to its kind number, so that the registry
 * knows which class stands behind each kind.
 */
#include "player/bodies/bodies.h"

#include "game/kind_table.h"
#include "platform/kinds.h"

namespace isles {

// A new body class needs its own line here, paired with its own kind.
void register_mode_bodies(KindRegistry& k) {
  k.set_behaviour<ObjNave>(kinds::obj_nave);
  k.set_behaviour<ObjUfo>(kinds::obj_ufo);
  k.set_behaviour<ObjBall>(kinds::obj_ball);
  k.set_behaviour<ObjWave>(kinds::obj_wave);
  k.set_behaviour<ObjRobot>(kinds::obj_robot);
  k.set_behaviour<ObjSpider>(kinds::obj_spider);
  k.set_behaviour<ObjSwing>(kinds::obj_swing);
  k.set_behaviour<ObjJetpack>(kinds::obj_jetpack);
  k.set_behaviour<ObjVoider>(kinds::obj_voider);
  k.set_behaviour<ObjLeon>(kinds::obj_leon);
  k.set_behaviour<ObjMoush>(kinds::obj_moush);
  k.set_behaviour<ObjFailMoush>(kinds::obj_fail_moush);
}

}  // namespace isles
