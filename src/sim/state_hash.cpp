/*
 * Folds a world into one 64-bit number by sending each piece through a single Digest, which is
 * both the hasher and the FieldVisitor that instances and shared state report to. Each step builds
 * on the previous value, so digests can be compared only between builds that visit the same items
 * in the same order.
 */
#include "sim/state_hash.h"

#include <bit>
#include <string>

#include "platform/instance.h"
#include "platform/world.h"

namespace isles {

namespace {

// FNV-1a over the bytes of names and values: order matters, which is the point.
class Digest final : public FieldVisitor {
 public:
  std::uint64_t value = 14695981039346656037ull;

  void bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) value = (value ^ b[i]) * 1099511628211ull;
  }
  // Hashes the bit pattern, so 0.0 and -0.0 give different digests although they compare equal.
  void real(double v) { word(std::bit_cast<std::uint64_t>(v)); }
  void word(std::uint64_t w) { bytes(&w, sizeof w); }
  void text(std::string_view s) {
    // The length goes in first to mark where a string ends; without it "ab" then "c" would feed
    // the same bytes as "a" then "bc".
    word(s.size());
    bytes(s.data(), s.size());
  }

  void field(std::string_view name, double& v) override {
    text(name);
    real(v);
  }
  void field(std::string_view name, int& v) override {
    text(name);
    word(static_cast<std::uint64_t>(v));
  }
  void field(std::string_view name, bool& v) override {
    text(name);
    word(v ? 1 : 0);
  }
  void field(std::string_view name, std::string& v) override {
    text(name);
    text(v);
  }
};

}  // namespace

std::uint64_t state_hash(World& world) {
  Digest d;
  d.word(static_cast<std::uint64_t>(world.room()));
  d.real(world.room_width);
  d.real(world.room_height);
  for (Instance* inst : world.everything()) {
    d.word(static_cast<std::uint64_t>(inst->id));
    d.word(static_cast<std::uint64_t>(inst->kind));
    d.word(inst->order());
    d.word(inst->active() ? 1 : 0);
    inst->fields(d);
  }
  if (SharedState* shared = world.shared()) shared->fields(d);
  const View& v = world.view;
  for (double r : {v.x, v.y, v.w, v.h, v.angle, v.hborder, v.vborder, v.h_factor}) d.real(r);
  d.word(static_cast<std::uint64_t>(v.follow_kind));
  d.word(static_cast<std::uint64_t>(v.follow_id));
  for (const BackgroundLayer& b : world.backgrounds) {
    d.text(b.sprite_name);
    d.word(static_cast<std::uint64_t>(b.sprite));
    d.word(b.blend);
    for (double r : {b.x, b.y, b.hspeed, b.vspeed, b.xscale, b.yscale, b.alpha}) d.real(r);
    // One bit per flag: a visible foreground layer that is not tiled gives 1 | 4 = 5.
    d.word((b.visible ? 1u : 0u) | (b.tiled ? 2u : 0u) | (b.foreground ? 4u : 0u));
  }
  d.word(world.background_colour);
  // The generator's state is private; a copy's next draw stands for it.
  Random copy = world.random();
  // Drawing from the copy leaves the world's own generator where it was, so hashing does not alter
  // the run.
  d.word(copy.next());
  return d.value;
}

}  // namespace isles
