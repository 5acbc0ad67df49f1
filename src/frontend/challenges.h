#pragma once
// The challenges screen rm_challenges: ten challenge buttons, of which only the first enters
// (its stage rooms, in normal play, after a jingle and a 60-frame fade); button N shows the
// locked strip until challenge N - 1 is won, and button 2 turns grey once challenge 1 is.
#include <string_view>

#include "game/press_bounce.h"

namespace isles {

inline constexpr int kChallengeCount = 10;

// The first stage room of a challenge; empty for a challenge that cannot be entered.
std::string_view challenge_table(int challenge);

// obj_entrachallenge: `s` is its challenge number 1..10, given by the room.
class ObjEntrachallenge final : public Behaviour<ObjEntrachallenge, ObjBotonControl> {
 public:
  static constexpr int kEnterFrames = 60;
  static constexpr Colour kWonGrey = make_colour(150, 150, 150);
  int s = 1;

  void on_begin_step() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

  // Whether the button shows its open strip (rather than the locked one).
  bool shows_open() const;

 protected:
  void release() override;
  void act() override;
};

// The star and "1000" that the padlock shows in the challenges screen once the last
// challenge is won.
void draw_challenges_score(World& w);

}  // namespace isles
