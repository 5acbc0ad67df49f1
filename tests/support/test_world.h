#pragma once
// A world with tiny hand-made kinds and pictures, no content and no window, for tests of
// the engine's semantics.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/kinds.h"
#include "platform/room.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/world.h"

namespace isles::testing {

// An instance told apart by a number its room line sets, for logs and lookups.
class Tagged : public Behaviour<Tagged> {
 public:
  int tag = 0;
  void fields(FieldVisitor& v) override {
    Instance::fields(v);
    v.field("tag", tag);
  }
};

// A square picture of `size` pixels, origin at the top-left or the centre.
int add_square_sprite(SpriteBank& bank, const std::string& name, int size, bool centred);

class TestWorld {
 public:
  // `setup` defines kinds (and pictures) before the registry is finalised.
  template <class Setup>
  explicit TestWorld(Setup&& setup) {
    setup(kinds, sprites);
    finish();
  }
  TestWorld() : TestWorld([](KindRegistry&, SpriteBank&) {}) {}

  // Adds a room from text and returns its index.
  int add_room(const std::string& text, const std::string& name = "rm_test");

  KindRegistry kinds;
  SpriteBank sprites;
  SoundBank sounds;
  FontBank fonts;
  RoomLibrary rooms;
  HeadlessSystem system;
  std::unique_ptr<Canvas> canvas;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<World> world;

 private:
  void finish();
};

}  // namespace isles::testing
