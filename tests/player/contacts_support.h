#pragma once
// The contact tests: the whole game's classes in an open room, bodies and partners made by
// hand, and one contact answered at a time, as the contacts phase would call it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/kind_table.h"
#include "player/harness.h"
#include "player/player.h"

namespace isles::player_test {

class ContactWorld {
 public:
  explicit ContactWorld(const std::string& room = "size 20000 4000\n") : h(whole_game()) { h.start(room); }

  World& w() { return h.w(); }
  Globals& g() { return h.g(); }

  template <class T = Instance>
  T* make(int kind, double x = 1000, double y = 1000) {
    auto* made = dynamic_cast<T*>(w().create(kind, x, y));
    EXPECT_NE(made, nullptr) << "kind " << kind;
    return made;
  }

  // The running cube, mode code 0.
  ObjPlayer* cube(double x = 1000, double y = 1000) {
    g().run.playing = 0;
    return make<ObjPlayer>(kinds::obj_cubo, x, y);
  }

  // A body that stays where it is put: obj_player's own class has no motion of its own.
  // It takes the cube's shape so that the contacts phase finds its partners.
  ObjPlayer* still_body(double x = 1000, double y = 1000) {
    ObjPlayer* b = make<ObjPlayer>(kinds::obj_player, x, y);
    b->sprite_index = w().sprites().find("spr_cubo");
    return b;
  }

  // A placed look kind (an orb, pad or speed portal told by its picture) by its kind name.
  template <class T = Instance>
  T* look(const std::string& kind_name, double x = 1000, double y = 1000) {
    const KindRow* row = kind_by_name(kind_name);
    EXPECT_NE(row, nullptr) << kind_name;
    return row ? make<T>(row->number, x, y) : nullptr;
  }

  void hold() { h.hold(); }
  void let_go() { h.let_go(); }
  void run(int frames = 1) { h.run(frames); }

  // The flashes made so far, by tint.
  std::vector<Colour> flashes() {
    std::vector<Colour> out;
    for (Instance* f : w().all_of(kinds::obj_rayito_xd)) out.push_back(f->image_blend);
    return out;
  }

  Harness h;
};

}  // namespace isles::player_test
