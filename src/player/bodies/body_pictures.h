#pragma once
// The pictures the bodies switch between every frame (masks and the robot's and spider's
// looks), found by name once per body instead of once per frame. An index into the
// world's sprite bank holds for the whole run, so the copy a snapshot keeps stays right.
#include "platform/instance.h"

namespace isles {

class SpriteBank;

struct BodyPictures {
  int spr_camara = kNoSprite;     // the dash mask
  int spr_valores = kNoSprite;    // the ball's and voider's contact mask
  int mask_cubo_270 = kNoSprite;  // in the air, gravity down
  int mask_cubo_90 = kNoSprite;   // in the air, gravity up
  int mask_cubo_0 = kNoSprite;    // on the ground, gravity down
  int mask_cubo_0_b = kNoSprite;  // on the ground, gravity up
  int spr_robot = kNoSprite, spr_robot_b = kNoSprite, spr_robot_c = kNoSprite;
  int spr_spider = kNoSprite, spr_spider_b = kNoSprite;

  // kNoSprite for any name the bank does not hold, as a lookup by name gives.
  static BodyPictures find(const SpriteBank& bank);
};

}  // namespace isles
