#pragma once
// An instance of an object kind: the built-in fields every kind has, and the events a
// behaviour class may handle. Behaviour classes derive through Behaviour<Self, Parent> so
// that snapshots can copy them by value.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/collision.h"
#include "platform/fields.h"
#include "platform/math.h"

namespace isles {

class World;

inline constexpr int kAlarmCount = 12;
inline constexpr int kNoSprite = -1;

class Instance {
 public:
  virtual ~Instance() = default;

  // ---- events (empty by default; draw draws the instance's own picture) ----
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_begin_step() {}
  virtual void on_alarm(int /*index*/) {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  // One call per overlapping partner per handled kind (see contact_kinds in the registry).
  virtual void on_contact(int /*kind*/, Instance& /*other*/) {}
  virtual void on_animation_end() {}
  virtual void on_room_start() {}
  virtual void on_game_start() {}
  virtual void on_pre_draw() {}
  virtual void on_draw() { draw_self(); }
  virtual void on_draw_gui() {}
  virtual void on_key_press(int /*key*/) {}
  virtual void on_key_release(int /*key*/) {}
  // Pointer events for an instance under the pointer (device 0, room coordinates).
  virtual void on_pointer_pressed(int /*button*/) {}
  virtual void on_pointer_held(int /*button*/) {}
  virtual void on_pointer_released(int /*button*/) {}
  virtual void on_pointer_left() {}
  // A button released anywhere.
  virtual void on_global_release(int /*button*/) {}
  // The answer to a text prompt asked with World::ask_text (ok false when cancelled).
  virtual void on_dialog(int /*request*/, bool /*ok*/, const std::string& /*text*/) {}

  // Named fields for room values, the runner and the trace. Overrides call their base first.
  virtual void fields(FieldVisitor& v);
  virtual std::unique_ptr<Instance> clone() const = 0;

  // ---- built-in fields ----
  int id = 0;
  int kind = -1;
  // What the box is made of, side by side in the footprint's order, so the box check after
  // every handler reads them in three pairs (World::footprint_current).
  double x = 0, y = 0;
  double image_xscale = 1, image_yscale = 1, image_angle = 0;
  int sprite_index = kNoSprite;
  int mask_index = kNoSprite;  // kNoSprite: the picture's own mask
  double xprevious = 0, yprevious = 0;
  double xstart = 0, ystart = 0;
  double hspeed = 0, vspeed = 0;
  double gravity = 0, gravity_direction = 270;
  double image_index = 0, image_speed = 1;
  Colour image_blend = kWhite;
  double image_alpha = 1;
  int depth = 0;
  bool visible = true;
  bool solid = false;
  std::array<int, kAlarmCount> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  // Speed and direction derived from hspeed/vspeed; setting one keeps the other.
  double speed() const;
  double direction() const;
  void set_speed(double s);
  void set_direction(double d);
  void motion_set(double dir, double spd);
  void motion_add(double dir, double spd);

  // ---- state kept by the world ----
  World& world() const { return *world_; }
  bool active() const { return active_; }
  bool destroyed() const { return destroyed_; }
  std::uint64_t order() const { return order_; }  // creation order, the tie-break of every phase

  // Shorthands that ask the world about this instance.
  void destroy();
  void draw_self();
  bool is_a(int kind_number) const;
  bool place_free(double px, double py) const;
  bool place_meeting(double px, double py, int kind_number) const;
  Instance* instance_place(double px, double py, int kind_number) const;
  double distance_to_object(int kind_number) const;

 private:
  friend class World;
  friend class InstanceIndex;
  friend class SpatialGrid;
  World* world_ = nullptr;
  std::uint64_t order_ = 0;
  bool active_ = true;
  bool destroyed_ = false;
  // Cached collision footprint for the broad phase, refreshed when the transform changes.
  struct Footprint {
    // In the order of the instance's own fields (see x and y above).
    double x = 0, y = 0, xs = 0, ys = 0, angle = 0;
    int sprite = -2, mask = -2;
    double left = 0, top = 0, right = 0, bottom = 0;
    bool has_mask = false;
    bool in_grid = false;
    bool is_box = false;         // the mask is tested as its box (collision.h)
    bool has_terms = false;      // the mask is one rectangle whose box terms are kept
    std::uint64_t pictures = 0;  // the sprite bank's generation the box was worked out under
    RectBoxTerms terms;          // for a move alone: the same scales, angle, mask and pictures
    // What the picture and mask give, kept while they and `pictures` stand: the sprite
    // whose mask is placed (null when there is no mask), and whether that mask is a single
    // rectangle, with its corners.
    const Sprite* picture = nullptr;
    bool rect = false;
    RectCorners corners;
  } footprint_;
  int grid_slot_ = -1;
  bool pointer_over_ = false;
  bool listed_ = false;          // present in the world's active list
  std::size_t owned_index_ = 0;  // place in the world's list of owned instances
};

// Base of behaviour classes: Behaviour<Cube, Player> makes Cube a Player with value copies.
template <class Self, class Parent = Instance>
class Behaviour : public Parent {
 public:
  std::unique_ptr<Instance> clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

// A kind with no behaviour of its own.
class PlainInstance final : public Behaviour<PlainInstance> {};

}  // namespace isles
