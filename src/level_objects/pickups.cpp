/*
 * Ties coins, the key and the door to the shared globals. A coin's level and slot give one index
 * into `coins`: its step destroys it when that flag is 1, and its destruction sets the flag and
 * fires the burst. The door only mirrors `key` in its frame.
 */
#include "level_objects/pickups.h"

#include "game/firework.h"
#include "game/globals.h"
#include "level_objects/level_look.h"
#include "level_objects/object_setup.h"
#include "platform/world.h"

namespace isles {

namespace {
constexpr int kLevels = 40;
constexpr int kSlots = 3;
constexpr double kBurstSize = 60;  // medium
constexpr Colour kBurstColour = 65535;
constexpr double kCoinScale = 0.5;
constexpr double kCoinHaloScale = 0.35;  // of the coin's own scale
}  // namespace

void pickup_burst(World& w, double x, double y) { firework(w, x, y, kBurstSize, kBurstColour); }

int coin_flag_index(int level, int coin) {
  if (level < 1 || level > kLevels || coin < 1 || coin > kSlots) return 0;
  // Level 2, slot 3 gives 6, and level 40, slot 3 gives 120, so `coins` needs at least 121
  // elements. Element 0 belongs to no coin, which leaves 0 free to mean none.
  return kSlots * (level - 1) + coin;
}

// ---------------------------------------------------------------- coin

int ObjCoin::flag_index() const { return coin_flag_index(globals(world()).level.estoyaqui, coin); }

void ObjCoin::on_create() {
  take_kind_picture(*this);
  image_xscale = image_yscale = kCoinScale;
  alarm[kAlarmHalo] = kHaloDelay;
}

void ObjCoin::on_step() {
  int flag = flag_index();
  if (flag != 0 && globals(world()).profile.coins[flag] == 1) destroy();
}

void ObjCoin::on_alarm(int index) {
  if (index != kAlarmHalo || detail_low(world())) return;
  // The halo follows the coin's scale when the alarm fires: a coin still at 0.5 gets a halo of
  // 0.175.
  make_halo(world(), x, y, kCoinHaloScale * image_xscale, kCoinHaloScale * image_yscale, make_colour(255, 255, 0));
}

void ObjCoin::on_destroy() {
  // Memory only: the completion writes every flag, a level start reads them back.
  if (int flag = flag_index()) globals(world()).profile.coins[flag] = 1;
  pickup_burst(world(), x, y);
}

void ObjCoin::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("coin", coin);
}

// ---------------------------------------------------------------- key

void ObjLlave::on_create() { take_kind_picture(*this); }

void ObjLlave::on_destroy() { pickup_burst(world(), x, y); }

void ObjLlave::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("key", key);
}

// ---------------------------------------------------------------- door

void ObjPuerta::on_create() {
  take_kind_picture(*this);
  image_speed = 0;  // the door never animates
  ya = 0;
}

// Any `key` other than 1 shows frame 0, so the door looks shut again if `key` is reset.
void ObjPuerta::on_step() { image_index = globals(world()).run.key == 1 ? 1 : 0; }

void ObjPuerta::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("ya", ya);
  v.field("portal2", portal2);
}

}  // namespace isles
