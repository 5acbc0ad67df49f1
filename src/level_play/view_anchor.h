#pragma once
// obj_camara_new, the instance the level's view follows: it takes the camera anchor's x at
// once (with a rightward jitter while a shake runs) and glides toward the camera's height.
#include "game/camera_contract.h"
#include "platform/instance.h"

namespace isles {

class ObjCamaraNew final : public Behaviour<ObjCamaraNew> {
 public:
  static constexpr int kAlarmShakeEnd = camera_contract::kShakeEndAlarm;  // set to the shake's length
  // Farther than this the anchor closes the gap at kFastGlide a frame, else by a tenth.
  static constexpr double kFarGap = 480, kFastGlide = 200, kGlideShare = 0.1;

  int tiembla = 0;     // 1 while a shake runs
  int intensidad = 0;  // the largest jitter, whole pixels
  int tiempo = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void fields(FieldVisitor& v) override;
};

}  // namespace isles
