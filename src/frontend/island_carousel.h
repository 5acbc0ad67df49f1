#pragma once
// The island screen: nine island cards in a row one page (1920 px) apart, of which the four
// open ones lead to their island's level cards; the page arrows and page dots, shared with
// the level-card room; and the badge that tells whether the centred island (or level) is
// complete and keeps the menu music right in both rooms.
#include <span>
#include <string_view>

#include "platform/instance.h"
#include "platform/world.h"

namespace isles {

struct Globals;

inline constexpr double kPageWidth = 1920;

// One frame of the damped spring that slides a card toward its page slot. From rest, a
// 1920-pixel page change crosses the slot in the 10th frame, overshoots it by about 359 px
// and stays within 1 px from the 66th frame on.
inline constexpr double kSpringPull = 0.05;
inline constexpr double kSpringDamping = 0.2;
void page_spring_step(double& x, double& sp, double target);

// A release enters only with the pointer strictly between these x: the neighbouring slots
// lie a page away, so this admits just the card at or near the centre.
inline constexpr double kEntryLeft = 350, kEntryRight = 1650;
bool pointer_in_entry_window(double pointer_x);

// ---- the island table ----
struct IslandCardInfo {
  int island;           // island entered, 0 for a locked card
  double alpha;         // opacity of the island picture
  double padlock_dy;    // padlock drawn at y + this + bob; 0 for no padlock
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
  double sp = 0;   // spring velocity
  double yy = 0;   // bob offset, -15..15
  int ypaso = 1;   // 1 rising, 2 falling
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

// obj_movelevel: `v` 0 pages back, 1 forward. Pages one frame after a release over it.
class ObjMovelevel final : public Behaviour<ObjMovelevel> {
 public:
  static constexpr int kPageAlarm = 0;
  static constexpr double kReachX = 100, kReachY = 200;  // the pointer must still be this near

  int v = 1;
  int paso = 0, ahora = 1;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_alarm(int index) override;
  void on_pointer_left() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 private:
  void show_state();
  void keep_in_bounds();
  void turn_page();
};

// Which page a dot at `x` marks, 0 for a position no table names. Exact comparison: dots sit
// on whole pixels.
struct DotPage {
  int page = 0;
  bool islands = false;  // counts `levelstarts` rather than `levelstart`
};
DotPage dot_page(double x);

// obj_bolita_niveles: bright on the current page, dim otherwise.
class ObjBolitaNiveles final : public Behaviour<ObjBolitaNiveles> {
 public:
  void on_create() override;
  void on_begin_step() override;
};

// obj_info_level: the completion badge and, in the level-card room, the island's caption.
class ObjInfoLevel final : public Behaviour<ObjInfoLevel> {
 public:
  static constexpr double kCaptionX = 960, kCaptionY = 933;

  void on_create() override;
  void on_begin_step() override;
  void on_draw() override;
};

// The badge's menu music rule: with sound on, stops the practice, challenge and level songs,
// and keeps s_Menu looping while menu music is wanted (`audiomenu` 1) or stops it too while
// a level start fades out. With sound off it does nothing.
void badge_music_rule(World& w);

}  // namespace isles
