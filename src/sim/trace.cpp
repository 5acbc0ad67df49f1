/*
 * Builds one frame's JSON object by plain string appending. trace_frame writes the parts in a
 * fixed order and leaves the form of single values to json_escape, json_number and, for the shared
 * state, the JsonFields visitor, so each piece is already valid JSON text when it is joined.
 */
#include "sim/trace.h"

#include <charconv>
#include <cmath>
#include <map>

#include "platform/world.h"

namespace isles {

// The result includes the surrounding quotes, so callers append it as it is.
std::string json_escape(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative,
        // count as below 0x20 and be escaped instead of copied.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string json_number(double v) {
  // JSON has no notation for NaN or infinity.
  if (!std::isfinite(v)) return "null";
  char buf[32];
  // Gives the shortest text that reads back as the same double, whatever the locale: 0.1 stays
  // "0.1".
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

namespace {

// Collects members as "name":value pairs with commas between them but no braces; the caller adds
// those, so an empty visit still makes a valid {}.
class JsonFields final : public FieldVisitor {
 public:
  std::string out;
  void field(std::string_view name, double& v) override { put(name, json_number(v)); }
  void field(std::string_view name, int& v) override { put(name, std::to_string(v)); }
  void field(std::string_view name, bool& v) override { put(name, v ? "true" : "false"); }
  void field(std::string_view name, std::string& v) override { put(name, json_escape(v)); }

 private:
  void put(std::string_view name, const std::string& value) {
    if (!out.empty()) out += ',';
    out += json_escape(name);
    out += ':';
    out += value;
  }
};

}  // namespace

std::string trace_frame(World& world, int player_kind, const std::vector<AudioEvent>& sounds) {
  std::string o = "{\"frame\":" + std::to_string(world.frame());
  o += ",\"room\":" + json_escape(world.room_name());

  Instance* p = world.kinds().get(player_kind) ? world.first(player_kind) : nullptr;
  if (p) {
    // An instance without a mask of its own is traced with its drawn sprite as the mask.
    int mask = p->mask_index != kNoSprite ? p->mask_index : p->sprite_index;
    const Sprite* ms = world.sprites().get(mask);
    o += ",\"player\":{\"kind\":" + json_escape(world.kinds().name(p->kind));
    o += ",\"x\":" + json_number(p->x) + ",\"y\":" + json_number(p->y);
    o += ",\"hspeed\":" + json_number(p->hspeed) + ",\"vspeed\":" + json_number(p->vspeed);
    o += ",\"gravity\":" + json_number(p->gravity) + ",\"gravity_direction\":" + json_number(p->gravity_direction);
    o += ",\"xscale\":" + json_number(p->image_xscale) + ",\"yscale\":" + json_number(p->image_yscale);
    o += ",\"mask\":" + (ms ? json_escape(ms->name) : std::string("null")) + "}";
  } else {
    o += ",\"player\":null";
  }

  // Without shared state the "shared" key is left out altogether, unlike "player", which is then
  // written as null.
  if (SharedState* shared = world.shared()) {
    JsonFields f;
    shared->run_state_fields(f);
    o += ",\"shared\":{" + f.out + "}";
  }

  const View& v = world.view;
  o += ",\"view\":{\"x\":" + json_number(v.x) + ",\"y\":" + json_number(v.y) + ",\"w\":" + json_number(v.w) +
       ",\"h\":" + json_number(v.h) + ",\"angle\":" + json_number(v.angle) + "}";

  // The map sorts by kind name, so the output does not depend on the order of the instances. Kinds
  // with no active instance have no entry, not a 0.
  std::map<std::string, int> counts;
  for (Instance* i : world.everything())
    if (i->active()) ++counts[world.kinds().name(i->kind)];
  o += ",\"counts\":{";
  bool first = true;
  for (const auto& [name, n] : counts) {
    if (!first) o += ',';
    first = false;
    o += json_escape(name) + ":" + std::to_string(n);
  }
  o += "},\"sounds\":[";
  first = true;
  for (const AudioEvent& e : sounds) {
    if (!first) o += ',';
    first = false;
    o += e.type == AudioEvent::Type::Start ? "{\"start\":" : "{\"stop\":";
    o += json_escape(e.name);
    if (e.type == AudioEvent::Type::Start) o += std::string(",\"loop\":") + (e.loop ? "true" : "false");
    o += "}";
  }
  o += "]}";
  return o;
}

}  // namespace isles
