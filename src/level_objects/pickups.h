#pragma once
// The coins of a level, the key and the door it opens. The player's contacts take coins and
// keys and pass doors; these objects record a taken coin in memory, hide coins already
// taken, burst when removed and show the door open once the key is held.
#include "platform/instance.h"

namespace isles {

// obj_coin: slot `coin` (1..3, given by the room) of the level being played. A coin whose
// flag is already set removes itself; whoever removes a coin sets its flag in memory (the
// completion writes the flags to the save file) and shows the burst.
class ObjCoin final : public Behaviour<ObjCoin> {
 public:
  static constexpr int kAlarmHalo = 0;
  static constexpr int kHaloDelay = 15;

  int coin = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_destroy() override;
  void fields(FieldVisitor& v) override;

  // The element of the shared `coins` that this coin sets, 0 when it has none (outside
  // levels 1..40, or a slot other than 1..3).
  int flag_index() const;
};

// The flag of slot `coin` in level `level`: 3 x (level - 1) + coin, or 0 for none.
int coin_flag_index(int level, int coin);

// obj_llave: taken by the player's contact only while `key` is 1.
class ObjLlave final : public Behaviour<ObjLlave> {
 public:
  // No level gives a key this value, so a placed key can be taken unless its room says 0.
  int key = 1;

  void on_create() override;
  void on_destroy() override;
  void fields(FieldVisitor& v) override;
};

// obj_puerta: shows frame 0 while the shared `key` is 0, frame 1 once it is 1. The player's
// contact sets `ya` 1 (and an alarm that nothing answers) when it passes the door to its
// exit `portal2`, the teleport exit placed just after it (see paired_exit in portals.h).
class ObjPuerta final : public Behaviour<ObjPuerta> {
 public:
  int ya = 0;
  int portal2 = 0;  // instance id of the exit, 0 none

  void on_create() override;
  void on_step() override;
  void fields(FieldVisitor& v) override;
};

// The burst a coin or key shows when removed: the firework, medium size, yellow.
void pickup_burst(World& w, double x, double y);

}  // namespace isles
