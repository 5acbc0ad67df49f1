#pragma once
// The level-card carousel of rm_level_selector: one card per page, 1920 px apart, sliding on
// the page spring. A release on the centred card fades out, stops the menu music and, 60
// frames later, sets the level identity and enters the level; the selector room is kept as
// it was (persistent) until the back action leaves it for the islands.
#include <string>

#include "platform/instance.h"
#include "platform/world.h"

namespace isles {

class ObjEntralevel final : public Behaviour<ObjEntralevel> {
 public:
  static constexpr int kEnterAlarm = 0;
  static constexpr int kPlaceAlarm = 1;
  static constexpr int kBackdropAlarm = 8;
  static constexpr int kEnterFrames = 60;
  static constexpr int kPlaceFrames = 2;
  static constexpr int kBackdropFrames = 10;
  static constexpr double kY = 338;
  static constexpr double kRainX = 0, kRainY = 1300;

  int is_level = 0;
  int r = 1;                     // page slot
  std::string name_level = "0";  // the number 0 until the slot is given its row
  int dificultad = 0;
  int estrellas = 0;
  int orbes = 0;   // what the level is worth, not the profile's total
  int island = 0;  // the island whose row it was given; 0 until then
  double sp = 0;   // spring velocity
  int paso = 0, ahora = 1;

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_pointer_held(int button) override;
  void on_pointer_released(int button) override;
  void on_room_start() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

  double target_x() const;

 private:
  bool may_start_entry() const;
  void start_entry();
  void enter_level();
  void restart_backdrop();
};

// Gives a card slot 1..5 its row for `isla`. The fifth slot removes itself unless the island
// is 5. Returns false when the card removed itself.
bool give_card_row(ObjEntralevel& card, int slot, int isla);

// The room code "level_cards": the placed cards, in room order, become slots 1..5.
void assign_level_cards(World& w);

}  // namespace isles
