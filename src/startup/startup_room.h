#pragma once
// The start-up room rm_valores: the profile is loaded and written back, the random
// generator seeded, the shared variables given their first values, the settings object made,
// full screen applied, a loading bar filled, and after 117 frames the game moves on to the
// next room in room order, the main menu.
#include <string>

#include "game/globals.h"
#include "platform/instance.h"
#include "platform/system.h"
#include "platform/world.h"

namespace isles {

// Loads the profile at its creation; applies full screen and starts the menu music five
// frames later; draws the headphones notice.
class ObjIniGeneral final : public Behaviour<ObjIniGeneral> {
 public:
  static constexpr int kApplyScreen = 0;  // alarm
  static constexpr int kApplyFrames = 5;

  void on_create() override;
  void on_alarm(int index) override;
  void on_draw() override;
};

// The loading bar; also runs the game-start initialisation and makes the settings object.
class ObjSlidergroove final : public Behaviour<ObjSlidergroove> {
 public:
  static constexpr int kMakeSettings = 2;  // alarm
  static constexpr double kGrowth = 0.04;  // bar length (x scale) added per frame
  static constexpr double kFull = 4.68;    // reached in frame 117: the room is left
  double img = 0;

  void on_create() override;
  void on_game_start() override;
  void on_alarm(int index) override;
  void on_step() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;
};

// A placed instance that only takes the picture named by its `picture` field.
class ObjPicture final : public Behaviour<ObjPicture> {
 public:
  std::string picture;
  void fields(FieldVisitor& v) override;
};

// The first values of every shared variable that lives in memory only (the profile comes
// from the save file). `aleatorio` draws from the generator.
void set_first_values(Globals& g, OsKind os, Random& random);

// Seeds the generator afresh, unless a seed was chosen for the run (tests, the runner).
void seed_afresh(World& w);

// The creation code of rm_valores.
void enter_startup_room(World& w);

}  // namespace isles
