#include "level_play/view_anchor.h"

#include <cmath>

#include "game/kind_table.h"
#include "platform/world.h"

namespace isles {

void ObjCamaraNew::on_create() {
  // Followed from its first frame, so the view has caught up before the camera's culling
  // measures against it, whatever the room's own view settings.
  world().view.follow_id = id;
  tiembla = 0;
  intensidad = 0;
  tiempo = 0;
}

void ObjCamaraNew::on_step() {
  World& w = world();
  w.view.follow_id = id;
  Instance* camera = w.first(kinds::obj_camara);
  if (!camera) {
    hspeed = vspeed = 0;
    return;
  }
  x = camera->x;
  if (tiembla == 1) x += static_cast<double>(w.random().whole(intensidad));  // to the right only
  // Straight up or down toward the camera's height, applied by the motion after the step.
  double gap = camera->y - y;
  double d = std::fabs(gap);
  double speed = approx_gt(d, kFarGap) ? kFastGlide : d * kGlideShare;
  hspeed = 0;
  vspeed = gap < 0 ? -speed : speed;
}

void ObjCamaraNew::on_alarm(int index) {
  if (index != kAlarmShakeEnd) return;
  tiembla = 0;
  intensidad = 0;
  tiempo = 0;
}

void ObjCamaraNew::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("tiembla", tiembla);
  v.field("intensidad", intensidad);
  v.field("tiempo", tiempo);
}

}  // namespace isles
