/*
 * Supplies the small world that unit tests run in: plain square sprites, null drawing, recorded
 * audio and rooms parsed from text.
 */
#include "support/test_world.h"

#include <stdexcept>

namespace isles::testing {

int add_square_sprite(SpriteBank& bank, const std::string& name, int size, bool centred) {
  Sprite s;
  s.name = name;
  s.width = s.height = size;
  // A centred square of 100 has its origin at 50, 50; otherwise the origin keeps its default.
  if (centred) s.xorigin = s.yorigin = size / 2.0;
  s.frames.emplace_back(size, size);
  for (auto& p : s.frames[0].pixels) p = rgba(255, 255, 255);
  return bank.add(std::move(s));
}

void TestWorld::finish() {
  // Kinds and sprites must be in place before this call, since finalising works on both.
  kinds.finalize(sprites);
  canvas = make_null_canvas();
  audio = make_recording_audio(sounds);
  system.set_surface_size(889, 500);
  Services s;
  s.kinds = &kinds;
  s.sprites = &sprites;
  s.sounds = &sounds;
  s.fonts = &fonts;
  s.audio = audio.get();
  s.system = &system;
  s.canvas = canvas.get();
  s.rooms = &rooms;
  world = std::make_unique<World>(s);
}

int TestWorld::add_room(const std::string& text, const std::string& name) {
  RoomParseResult r = parse_room(text, name);
  // A bad room text throws and so ends the test at once.
  if (!r.room) throw std::runtime_error("bad test room");
  r.room->name = name;
  return rooms.add(std::move(*r.room));
}

}  // namespace isles::testing
