#pragma once
// obj_barra_de_progreso: the bar and percentage at the top of a level, and the keeper of the
// level's best percentages. While a death, the pause menu or the completion is on screen it
// raises the best of the current mode and stores it in "data.ini" in every frame.
#include <memory>
#include <string>

#include "platform/instance.h"

namespace isles {

class World;

// What the bar wrote last, so that the every-frame stores of a frozen level open the file
// only when the value really changes. Shared by the bar and its snapshot copies: a practice
// reload brings back an older bar, but the file still holds what was written last.
struct BestWriteCache {
  std::string key;  // section and key, "" until the first write
  double value = 0;
  int writes = 0;  // how many stores really opened the file (for tests and benchmarks)
};

class ObjBarraDeProgreso final : public Behaviour<ObjBarraDeProgreso> {
 public:
  double progreso = 0;  // percent of the room's width the player has reached

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_draw_gui() override;
  void fields(FieldVisitor& v) override;

  const BestWriteCache& written() const { return *cache_; }

 private:
  void follow_player();
  void store_best();
  void draw_bar();

  std::shared_ptr<BestWriteCache> cache_ = std::make_shared<BestWriteCache>();
};

// The player's x as a percentage of the room's width, limited to 0..100.
double progress_percent(double player_x, double room_width);
// The new best: the larger of the old best and the progress, never above 100.
double raised_best(double best, double progress);

}  // namespace isles
