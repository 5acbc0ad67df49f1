#pragma once
// The benchmark's rooms and runs, shared by isles_bench and `isles-sim --bench`.
//
// The dense level is made here, not checked in: a cube level of the game's own kinds with
// about 60 placed instances per 1,000 px (a floor row, a ceiling row with spikes hanging
// under it, pads on the ceiling, orbs, cube and speed portals, colour and zoom triggers in the
// cube's lane, and decoration), which the cube runs through without input and without dying.
#include <cstdint>
#include <memory>
#include <string>

#include "app/app.h"
#include "platform/room.h"

namespace isles {

// The dense cube level, `length` pixels long.
RoomDef make_dense_level(double length, unsigned seed = 7);
// Placed instances per 1,000 px of make_dense_level.
inline constexpr int kDenseLevelDensity = 60;

// A game built headless (content made, seeded) and running the dense level in normal play.
class BenchGame {
 public:
  // `drawn` gives it the offscreen software canvas at 889 x 500 that screenshots use.
  static std::unique_ptr<BenchGame> create(double length, bool drawn, std::string* error);
  ~BenchGame();

  World& world() { return app_->world(); }
  // Runs one frame; before the cube nears the room's end the level starts again, outside the
  // frame, so every measured frame is one in the middle of the level.
  void frame();
  // Enters the level again from its start.
  void restart();
  std::size_t instances() const { return instances_; }

 private:
  BenchGame() = default;
  std::unique_ptr<App> app_;
  std::string save_dir_;
  int room_ = -1;
  double length_ = 0;
  std::size_t instances_ = 0;
};

// Resident memory of this process now, in bytes (0 where it cannot be read).
std::uint64_t resident_bytes();
// Seconds since this process was started (by exec), at the clock's tick resolution.
double seconds_since_exec();

}  // namespace isles
