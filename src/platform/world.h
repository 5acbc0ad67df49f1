#pragma once
// The running game's front: every caller reaches the instances of the current room, the
// frame loop, queries, activation, rooms, the view and backgrounds, drawing, snapshots and
// the services (audio, system, canvas, input) through World. Its work is cut into files of
// one job each (docs/engine.md, "How World is cut"); the file of each part is named below.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/grid.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/instance.h"
#include "platform/instance_index.h"
#include "platform/kinds.h"
#include "platform/random.h"
#include "platform/room.h"

namespace isles {

class Audio;
class FontBank;
class SoundBank;
class System;

// The game's shared variables. The game defines them; the world copies them into snapshots.
class SharedState {
 public:
  virtual ~SharedState() = default;
  virtual void fields(FieldVisitor& v) = 0;            // every shared variable by name
  virtual void run_state_fields(FieldVisitor& v) = 0;  // what the trace shows each frame
  virtual std::unique_ptr<SharedState> clone() const = 0;
  // A snapshot load: takes what a reload restores from `saved` and keeps the rest live.
  virtual void restore_from_snapshot(const SharedState& saved) = 0;
};

struct View {
  double x = 0, y = 0, w = 889, h = 500, angle = 0;
  int follow_kind = -1;               // a kind number; the first active instance of it is followed
  int follow_id = 0;                  // or one instance by id (wins when set)
  double hborder = -1, vborder = -1;  // -1 keeps the followed instance centred
  double h_factor = 1;                // projection's horizontal factor, reset to 1 before each pre-draw
};

struct DrawState {
  Colour colour = kWhite;
  double alpha = 1;
  int font = -1;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
};

// A picture that lives outside the instances (a burst, a flash). The draw phase shows the
// effects after the objects and the foreground backgrounds, in room space, in the order they
// were added, and ages each once per frame whether or not the canvas draws. Effects are no
// instances: no kind, no events, no part of snapshots, and they outlast a room change.
class WorldEffect {
 public:
  virtual ~WorldEffect() = default;
  // Draws the effect (only when `drawing`) and ages it one frame; false once it has ended.
  // It must not add effects.
  virtual bool frame(Canvas& canvas, bool drawing) = 0;
};

struct Services {
  KindRegistry* kinds = nullptr;
  SpriteBank* sprites = nullptr;
  SoundBank* sounds = nullptr;
  FontBank* fonts = nullptr;
  Audio* audio = nullptr;
  System* system = nullptr;
  Canvas* canvas = nullptr;
  RoomLibrary* rooms = nullptr;
  std::filesystem::path save_dir;  // where data.ini and editor files live
};

using RoomCode = std::function<void(World&)>;

class World {
 public:
  explicit World(Services services);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- services (world.cpp) ----
  KindRegistry& kinds() { return *s_.kinds; }
  const KindRegistry& kinds() const { return *s_.kinds; }
  SpriteBank& sprites() { return *s_.sprites; }
  const SpriteBank& sprites() const { return *s_.sprites; }
  SoundBank& sounds() { return *s_.sounds; }
  FontBank& fonts() { return *s_.fonts; }
  Audio& audio() { return *s_.audio; }
  System& system() { return *s_.system; }
  Canvas& canvas() { return *s_.canvas; }
  RoomLibrary& rooms() { return *s_.rooms; }
  const std::filesystem::path& save_dir() const { return s_.save_dir; }
  InputState& input() { return input_; }
  const InputState& input() const { return input_; }
  Random& random() { return random_; }
  void set_shared(std::unique_ptr<SharedState> shared) { shared_ = std::move(shared); }
  SharedState* shared() { return shared_.get(); }
  void register_room_code(const std::string& name, RoomCode code);
  // Problems met with outside data (room files, unknown kinds); the runner prints them.
  std::vector<std::string>& warnings() { return warnings_; }

  // ---- the run (frame_phases.cpp) ----
  // Enters the first room (by index in room order) and runs the game-start events.
  void start(int room_index);
  void run_frame();
  std::uint64_t frame() const { return frame_; }
  bool ended() const;

  // ---- instances (world_instances.cpp, the store in instance_index.h) ----
  // Creates an instance, runs its create event at once and returns it (never null for a
  // defined kind; null for an unknown number).
  Instance* create(int kind, double x, double y);
  void destroy(Instance& inst);
  Instance* find_id(int id) const;  // active instances only
  Instance* first(int kind) const;  // the first active instance of the kind or its children
  int count(int kind) const;
  bool exists(int kind) const { return first(kind) != nullptr; }
  // The active instances of a kind (and children) as they stand now, in creation order.
  std::vector<Instance*> all_of(int kind) const;
  template <class F>
  void each(int kind, F&& f) {
    for (Instance* i : all_of(kind))
      if (i->active_ && !i->destroyed_) f(*i);
  }
  // Every live instance, active or not, in creation order (snapshots, the trace, tools).
  std::vector<Instance*> everything() const;

  // ---- activation (activation.cpp) ----
  void deactivate(Instance& inst);
  void deactivate_kind(int kind);
  void activate_all();
  // Activates instances whose box meets the rectangle (inside) or lies wholly outside it.
  void activate_region(double left, double top, double width, double height, bool inside);
  void deactivate_region(double left, double top, double width, double height, bool inside, const Instance* except);

  // ---- collision (queries.cpp; boxes and masks in footprints.cpp) ----
  bool place_free(const Instance& who, double x, double y) const;
  Instance* instance_place(const Instance& who, double x, double y, int kind) const;
  bool place_meeting(const Instance& who, double x, double y, int kind) const {
    return instance_place(who, x, y, kind) != nullptr;
  }
  // The first active instance of the kind whose mask holds the point.
  Instance* instance_position(double x, double y, int kind) const;
  bool point_in(const Instance& inst, double x, double y) const;
  // Distance between boxes to the nearest active instance of the kind: 0 while they
  // overlap, kNoDistance when there is none.
  static constexpr double kNoDistance = 1000000.0;
  double distance_to_object(const Instance& who, int kind) const;
  Instance* collision_rectangle(double x1, double y1, double x2, double y2, int kind, const Instance* except) const;
  bool box_of(const Instance& inst, Aabb& out) const;

  // ---- rooms (room_entry.cpp) ----
  int room() const { return room_; }
  const std::string& room_name() const;
  double room_width = 889, room_height = 500;
  void goto_room(int index);
  void goto_room(const std::string& name);
  void goto_next_room();
  void restart_room();
  void set_room_persistent(bool on);
  bool room_persistent() const { return persistent_; }
  bool room_pending() const { return pending_.kind != Pending::None; }

  // ---- view, backgrounds, overlay (view_projection.cpp) ----
  View view;
  std::array<BackgroundLayer, kBackgroundLayers> backgrounds;
  Colour background_colour = kBlack;
  double overlay_w = 889, overlay_h = 500;

  // The pointer of a device in room, overlay or raw window coordinates.
  enum class Coords { Room = 0, Overlay = 1, Raw = 2 };
  Point pointer(int device = 0, Coords c = Coords::Room) const;
  double pointer_x(int device = 0, Coords c = Coords::Room) const { return pointer(device, c).x; }
  double pointer_y(int device = 0, Coords c = Coords::Room) const { return pointer(device, c).y; }
  double mouse_x() const { return pointer_x(0, Coords::Room); }
  // Where a room point shows on the surface, and back (the view's turn and mirror included).
  void room_to_window(double rx, double ry, double& wx, double& wy) const;
  void window_to_room(double wx, double wy, double& rx, double& ry) const;
  double mouse_y() const { return pointer_y(0, Coords::Room); }

  // ---- drawing, valid inside draw events (world_draw.cpp; the draw phase in draw_phase.cpp) ----
  DrawState draw;
  void draw_sprite(int sprite, double frame, double x, double y, double xscale = 1, double yscale = 1,
                   double angle = 0, Colour tint = kWhite, double alpha = 1);
  void draw_sprite_stretched(int sprite, double frame, double x, double y, double w, double h, Colour tint = kWhite,
                             double alpha = 1);
  void draw_rect(double x1, double y1, double x2, double y2, bool outline);
  void draw_round_rect(double x1, double y1, double x2, double y2, double radius, bool outline);
  void draw_line(double x1, double y1, double x2, double y2, double width = 1);
  void draw_circle(double x, double y, double r, bool outline);
  void draw_text(double x, double y, std::string_view text, double xscale = 1, double yscale = 1, double angle = 0);
  double text_width(std::string_view text) const;
  double text_height(std::string_view text) const;
  // Adds an effect drawn above the objects until it ends (see WorldEffect).
  void add_effect(std::unique_ptr<WorldEffect> effect);

  // ---- text prompt (text_prompt.cpp) ----
  // Opens the in-game prompt: a box over everything that takes typed text until Enter
  // (answer) or Escape (cancel); while it is open no key or pointer event reaches the
  // instances. The answer goes to every instance's on_dialog at the next input stage.
  // Returns the request's number.
  int ask_text(const std::string& prompt, const std::string& initial);
  bool prompt_open() const { return prompt_.open; }
  const std::string& prompt_text() const { return prompt_.text; }

  // ---- snapshots (snapshots.cpp) ----
  void save_snapshot(const std::string& name);
  bool has_snapshot(const std::string& name) const;
  // Loads at the end of the frame; false when there is no such snapshot.
  bool load_snapshot(const std::string& name);
  void clear_snapshots();

 private:
  // The instances a phase runs over, in storage kept from one phase to the next (a phase
  // begun inside another, which none is, would only make storage of its own).
  class PhaseList {
   public:
    explicit PhaseList(std::vector<Instance*>& spare) : spare_(spare), list(std::move(spare)) { list.clear(); }
    ~PhaseList() { spare_ = std::move(list); }
    PhaseList(const PhaseList&) = delete;
    PhaseList& operator=(const PhaseList&) = delete;

    // The active list as it stands, less those `keep` turns down (asked once each, in
    // order). It is copied, then kept in place: each is written where the next kept one
    // goes, never past the one being read.
    template <class Keep>
    void take(const std::vector<Instance*>& active, Keep keep) {
      list.assign(active.begin(), active.end());
      Instance** out = list.data();
      for (Instance* i : list) {
        *out = i;
        out += keep(i) ? 1 : 0;
      }
      list.resize(static_cast<std::size_t>(out - list.data()));
    }

   private:
    std::vector<Instance*>& spare_;

   public:
    std::vector<Instance*> list;
  };

  // Frame phases (frame_phases.cpp). Each runs the handler over the active instances that
  // handle `event`, as the list stood when it began.
  void phase(std::uint32_t event, void (Instance::*handler)(), bool sync = false);
  void run_alarms();
  void advance_animation();
  void dispatch_input();  // input_dispatch.cpp
  // Motion with the solid rule, and contacts (motion.cpp). Motion answers whether every box
  // is still up to date at its end (no contact handler ran), which spares contacts a pass.
  bool run_motion();
  bool move_with_solid_rule(Instance& inst);  // true when a contact handler ran
  void run_contacts(bool synced);
  // The grid's entries over the box's cells whose kind `kind` answers, in creation order and
  // whatever their state. Kept while the grid and the cells stay the same: the particles
  // around one portal ask the same cells one after another.
  const std::vector<Instance*>& partner_entries(int kind, const Aabb& box);
  struct PartnerEntries {
    int kind = -1;
    std::uint64_t version = 0;
    std::array<int, 4> span{};
    std::vector<Instance*> list;
  };
  std::array<PartnerEntries, 8> partner_entries_;
  std::size_t partner_next_ = 0;
  std::vector<std::pair<Instance*, int>> solids_met_;  // the solid rule's partners met
  // Whether a mover of the kind may meet a solid: false when no active instance of a kind
  // it answers is solid, looked up in the kinds' lists when they are short (the particles
  // that answer only portals). Known by kind until a handler runs, since only a handler can
  // make an instance solid, or make or wake one, while motion runs.
  bool may_meet_solid(int kind);
  std::vector<std::pair<int, bool>> solid_census_;
  // The contacts phase's candidates of one instance and the places of those that overlap it.
  std::vector<Instance*> contact_found_;
  std::vector<std::size_t> contact_hits_;
  // Bit n set when a partner of the kind `partner` is the n-th kind `kind` lists (at most 64
  // listed), for the overlapping candidates `hits` picks from `found`, ORed together. Kept
  // by kind pair in a few slots, as the particles around one portal ask the same pair.
  std::uint64_t kinds_matched(int kind, const std::vector<int>& listed,
                              const std::vector<Instance*>& found,
                              const std::vector<std::size_t>& hits);
  struct KindsMatched {
    int kind = -1, partner = -1;
    std::uint64_t matched = 0;
  };
  std::array<KindsMatched, 8> kinds_matched_;
  std::size_t kinds_matched_next_ = 0;
  void update_view();  // view_projection.cpp
  void run_draw();     // draw_phase.cpp
  void sort_by_depth(std::vector<Instance*>& list);
  void draw_backgrounds(bool foreground);
  void draw_effects(bool drawing);

  // Text prompt (text_prompt.cpp).
  struct Prompt {
    bool open = false;
    int id = 0;
    std::string question, text;
  };
  struct Answer {
    int id;
    bool ok;
    std::string text;
  };
  void run_prompt();
  void draw_prompt();

  // Rooms (room_entry.cpp) and snapshots (snapshots.cpp).
  struct Pending {
    enum Kind { None, Goto, Restart, LoadSnapshot } kind = None;
    int room = -1;
    std::string snapshot;
  };
  struct RoomSettings;
  struct RoomState;
  struct Snapshot;
  void apply_pending();
  void enter_room(int index, bool fresh);
  void clear_room();
  void stash_room();
  void save_settings(RoomSettings& out) const;
  void restore_room_state(RoomState& state);
  void restore_snapshot(const std::string& name);
  // Takes a whole room's instances (a kept room, a snapshot) into the store and the grid.
  void place_instances(std::vector<std::unique_ptr<Instance>> instances);

  // Instances (world_instances.cpp).
  Instance* adopt(std::unique_ptr<Instance> inst, int kind, double x, double y);  // runs on_create
  const std::vector<Instance*>& active_list() const { return index_.active_list(); }

  // Where instances stand (footprints.cpp): placed masks, boxes and the grid's cells.
  void reset_grid(double right, double bottom);
  // Brings the instance's box and grid entry up to date when its place, scale, angle,
  // picture or mask changed since they were worked out. The reals are compared by their
  // bits: a zero that changed sign gives the same cells, and a NaN the same box again.
  void refresh(Instance& inst) {
    // Nearly always current: that is asked first, and being destroyed only after.
    if (footprint_current(inst, inst.x, inst.y) && inst.footprint_.in_grid) [[likely]]
      return;
    if (!inst.destroyed_) refresh_changed(inst);
  }
  // True when the footprint was worked out from these inputs, bit for bit (so its box is
  // the same bits as working it out again).
  static bool footprint_current(const Instance& inst, double x, double y) {
    const auto& f = inst.footprint_;
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    // Pairs side by side, so the every-phase pass over the boxes compares two at a time: the
    // scales, and the angle with the picture and mask numbers, are read as the instance and
    // the footprint both lay them out.
    using Two = std::uint64_t __attribute__((vector_size(16)));
    auto pair = [](const void* at) {
      Two t;
      std::memcpy(&t, at, sizeof t);
      return t;
    };
    Two now = {bits(x), bits(y)}, was = {bits(f.x), bits(f.y)};
    Two d = (now ^ was) | (pair(&inst.image_xscale) ^ pair(&f.xs)) | (pair(&inst.image_angle) ^ pair(&f.angle));
    return (d[0] | d[1]) == 0;
  }
  void refresh_changed(Instance& inst);
  void sync_footprints();
  void compute_placed(const Instance& inst, double x, double y, PlacedMask& out) const;
  Aabb footprint_box(const Instance& inst) const;
  const Mask* mask_of(const Instance& inst, const Sprite*& sprite) const;
  // The instances whose grid entries meet the box, in creation order.
  void candidates(const Aabb& box, std::vector<Instance*>& out) const;

  struct Affine projection() const;  // view_projection.cpp

  Services s_;
  InputState input_;
  Random random_;
  std::unique_ptr<SharedState> shared_;
  std::unordered_map<std::string, RoomCode> room_codes_;
  std::vector<std::string> warnings_;

  InstanceIndex index_;
  mutable SpatialGrid grid_;
  // The candidates of a query that runs no event while it holds them.
  mutable std::vector<Instance*> query_scratch_;
  std::vector<Instance*> spare_list_;  // see PhaseList
  // The draw phase's depths with their counts, then their runs' starts, and its sorted list.
  static constexpr std::size_t kMaxDepthRuns = 32;
  std::vector<std::pair<int, std::size_t>> depth_runs_;
  std::vector<Instance*> sorted_scratch_;
  // The last list the draw phase sorted, with the depths it had, and the order it gave.
  std::vector<std::pair<Instance*, int>> draw_key_;
  std::vector<Instance*> draw_sorted_;
  // Frames of each picture for the animation, under the sprite bank's generation.
  std::vector<int> frame_counts_;
  std::uint64_t frame_counts_generation_ = ~std::uint64_t{0};
  std::uint64_t frame_ = 0;
  int room_ = -1;
  bool persistent_ = false;
  Pending pending_;
  std::unordered_map<int, std::unique_ptr<RoomState>> stashed_;
  std::unordered_map<std::string, std::unique_ptr<Snapshot>> snapshots_;
  std::vector<std::unique_ptr<WorldEffect>> effects_;
  Prompt prompt_;
  int next_prompt_id_ = 1;
  std::vector<Answer> answers_;
};

}  // namespace isles
