#pragma once
// The two ways a play ends in success. In a level room the body touches the level-end
// marker obj_meta, which leaves the completion object obj_gg in its place; touching obj_gg
// saves the win, plays the jingle, removes the body and the cameras, and obj_gg shows the
// banner and returns to the level cards 180 frames later. In a challenge stage room the body
// touches the goal obj_meta_challenge and goes on to the next stage, or, from the last
// stage, records the challenge and returns to the challenges screen.
#include <string_view>

#include "game/kind_table.h"
#include "platform/instance.h"

namespace isles {

class KindRegistry;
class World;

// Level ids that have profile entries (won flag, best percentages, coins).
inline bool is_level_id(int id) { return id >= 1 && id <= 40; }

// obj_gg, the completion object.
class ObjGg final : public Behaviour<ObjGg> {
 public:
  static constexpr int kAlarmReturn = 0;
  static constexpr int kAlarmBanner = 1;
  static constexpr int kReturnFrames = 180;
  static constexpr int kBannerDelay = 3;

  double escala = 0;  // banner scale
  int alv = 0;        // banner phase: 0 waiting, 1 growing, 2 shrinking
  double alpha = 0;   // banner opacity

  void on_create() override;
  void on_alarm(int index) override;
  void on_step() override;
  void on_draw_gui() override;
  void fields(FieldVisitor& v) override;

  // The contact: the completion object takes over from the body that touched it.
  void take_over_from(const Instance& body);

 private:
  void grow_banner();
  void shrink_banner();
};

// obj_meta and obj_meta_challenge: nothing of their own but the picture made under their
// kind's name, which is also the shape the body meets.
class LevelEndMarker final : public Behaviour<LevelEndMarker> {
 public:
  void on_create() override;
};

// The contacts of the running body (obj_player answers them for every mode body).
void on_player_touches_meta(Instance& body, Instance& marker);
void on_player_touches_gg(Instance& body, Instance& gg);
void on_player_touches_goal(Instance& body, Instance& goal);

// The partner kinds of the contacts above and of the music trigger's, for obj_player's
// contact list, and the one call its contact handler makes for them: true when `partner`
// was one of these kinds and has been answered.
inline constexpr int kLevelEndContacts[] = {kinds::obj_meta, kinds::obj_gg, kinds::obj_meta_challenge,
                                            kinds::tri_musica};
bool answer_level_end_contact(Instance& body, int partner, Instance& other);

// The challenge whose last stage is this room (rm_challenge_01_10 .. rm_challenge_10_10),
// else 0.
int last_stage_challenge(std::string_view room);

void register_completion(KindRegistry& kinds);

}  // namespace isles
