#pragma once
// The island screen: nine island cards in a row one page (1920 px) apart, of which the four
// open ones lead to their island's level cards. The controls it shares with the level-card
// room are in carousel_controls.h.
#include <span>
#include <string_view>

#include "frontend/carousel_controls.h"
#include "platform/instance.h"
#include "platform/world.h"

namespace isles {

struct Globals;

// A release enters only with the pointer strictly between these x: the neighbouring slots
// lie a page away, so this admits just the card at or near the centre.
inline constexpr double kEntryLeft = 350, kEntryRight = 1650;
bool pointer_in_entry_window(double pointer_x);

// ---- the island table ----
struct IslandCardInfo {
  int island;                   // island entered, 0 for a locked card
  double alpha;                 // opacity of the island picture
  double padlock_dy;            // padlock drawn at y + this + bob; 0 for no padlock
  std::span<const int> levels;  // the badge shows complete when all are won; empty: never
  bool open() const { return island != 0; }
};
inline constexpr int kIslandCards = 9;
// Card 1..9, null otherwise.
const IslandCardInfo* island_card_info(int card);
// Whether every level the badge watches for this island card is won.
bool island_card_complete(const Globals& g, int card);
// The level-card room's caption for an island 1..8, empty otherwise.
std::string_view island_caption(int isla);

// obj_entra_isla: the room gives each card its slot `r` and number `is_level` (equal).
class ObjEntraIsla final : public Behaviour<ObjEntraIsla> {
 public:
  static constexpr int kEnterAlarm = 0;
  static constexpr int kPlaceAlarm = 1;
  static constexpr int kEnterFrames = 30;
  static constexpr int kPlaceFrames = 2;
  static constexpr double kY = 400;
  static constexpr double kBobStep = 0.3, kBobTop = 15;
  // The cards draw only inside this x range, so a sliding card vanishes before the edge.
  static constexpr double kDrawLeft = 200, kDrawRight = 1800;

  int r = 1, is_level = 1;
  double sp = 0;  // spring velocity
  double yy = 0;  // bob offset, -15..15
  int ypaso = 1;  // 1 rising, 2 falling
  int paso = 0, ahora = 1;

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_pointer_held(int button) override;
  void on_pointer_left() override;
  void on_pointer_released(int button) override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

  double slot_x() const;
  void bob();
};

}  // namespace isles
