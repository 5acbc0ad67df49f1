/*
 * Resolves fixed picture names against one sprite bank and returns the indices by value; they mean
 * nothing in another bank.
 */
#include "player/bodies/body_pictures.h"

#include "platform/image.h"

namespace isles {

BodyPictures BodyPictures::find(const SpriteBank& bank) {
  // Every field starts as kNoSprite, so a field added without its own lookup below silently stays
  // that way.
  BodyPictures p;
  p.spr_camara = bank.find("spr_camara");
  p.spr_valores = bank.find("spr_valores");
  p.mask_cubo_270 = bank.find("mask_cubo_270");
  p.mask_cubo_90 = bank.find("mask_cubo_90");
  p.mask_cubo_0 = bank.find("mask_cubo_0");
  p.mask_cubo_0_b = bank.find("mask_cubo_0_b");
  p.spr_robot = bank.find("spr_robot");
  p.spr_robot_b = bank.find("spr_robot_b");
  p.spr_robot_c = bank.find("spr_robot_c");
  p.spr_spider = bank.find("spr_spider");
  p.spr_spider_b = bank.find("spr_spider_b");
  return p;
}

}  // namespace isles
