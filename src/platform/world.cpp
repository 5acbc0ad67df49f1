#include "platform/world.h"

#include <algorithm>
#include <cmath>

#include "platform/affine.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/sound.h"
#include "platform/system.h"

namespace isles {

namespace {
constexpr double kGridMargin = 2048;
constexpr int kMaxChainedRoomChanges = 16;
}  // namespace

struct World::RoomState {
  std::vector<std::unique_ptr<Instance>> instances;
  View view;
  std::array<BackgroundLayer, kBackgroundLayers> backgrounds;
  Colour background_colour = kBlack;
  double width = 0, height = 0;
  bool persistent = false;
};

struct World::Snapshot {
  std::vector<std::unique_ptr<Instance>> instances;
  int next_id = 0;
  std::uint64_t next_order = 0;
  std::unique_ptr<SharedState> shared;
  View view;
  std::array<BackgroundLayer, kBackgroundLayers> backgrounds;
  Colour background_colour = kBlack;
  double width = 0, height = 0;
  Random random;
  int room = -1;
  bool persistent = false;
};

World::World(Services services) : s_(services), by_kind_(kMaxKinds) {
  grid_.reset(-kGridMargin, -kGridMargin, room_width + kGridMargin, room_height + kGridMargin);
}

World::~World() {
  // Instances go without destroy events, like a room that ends.
  grid_.clear();
}

void World::register_room_code(const std::string& name, RoomCode code) {
  room_codes_[name] = std::move(code);
}

bool World::ended() const { return s_.system && s_.system->ended(); }

// ---------------------------------------------------------------- instances

Instance* World::adopt(std::unique_ptr<Instance> owned, int kind, double x, double y,
                       bool run_create) {
  Instance* inst = owned.get();
  const KindInfo* k = kinds().get(kind);
  inst->world_ = this;
  inst->id = next_id_++;
  inst->order_ = next_order_++;
  inst->kind = kind;
  inst->x = inst->xstart = inst->xprevious = x;
  inst->y = inst->ystart = inst->yprevious = y;
  if (k) {
    inst->sprite_index = k->sprite;
    inst->depth = k->depth;
    inst->solid = k->solid;
    inst->visible = k->visible;
  }
  inst->active_ = true;
  inst->listed_ = true;
  inst->owned_index_ = owned_.size();
  owned_.push_back(std::move(owned));
  active_.push_back(inst);
  by_kind_[kind].push_back(inst);
  by_id_[inst->id] = inst;
  refresh(*inst);
  if (run_create) {
    inst->on_create();
    if (!inst->destroyed_) refresh(*inst);
  }
  return inst;
}

Instance* World::create(int kind, double x, double y) {
  if (!kinds().get(kind)) {
    warnings_.push_back("create: no kind number " + std::to_string(kind));
    return nullptr;
  }
  return adopt(kinds().make(kind), kind, x, y, true);
}

void World::destroy(Instance& inst) {
  if (inst.destroyed_) return;
  inst.destroyed_ = true;
  active_dirty_ = true;
  dead_.push_back(&inst);
  by_id_.erase(inst.id);
  grid_.release(&inst);
  inst.on_destroy();
}

Instance* World::find_id(int id) const {
  auto it = by_id_.find(id);
  if (it == by_id_.end() || !it->second->active_) return nullptr;
  return it->second;
}

Instance* World::first(int kind) const {
  Instance* best = nullptr;
  for (int k : kinds().family(kind))
    for (Instance* i : by_kind_[k])
      if (i->active_ && !i->destroyed_) {
        if (!best || i->order_ < best->order_) best = i;
        break;  // lists are in creation order: the first live one is the oldest
      }
  return best;
}

int World::count(int kind) const {
  int n = 0;
  for (int k : kinds().family(kind))
    for (Instance* i : by_kind_[k])
      if (i->active_ && !i->destroyed_) ++n;
  return n;
}

std::vector<Instance*> World::all_of(int kind) const {
  std::vector<Instance*> out;
  const auto& fam = kinds().family(kind);
  for (int k : fam)
    for (Instance* i : by_kind_[k])
      if (i->active_ && !i->destroyed_) out.push_back(i);
  if (fam.size() > 1)
    std::sort(out.begin(), out.end(), [](Instance* a, Instance* b) { return a->order_ < b->order_; });
  return out;
}

std::vector<Instance*> World::everything() const {
  std::vector<Instance*> out;
  out.reserve(owned_.size());
  for (const auto& p : owned_)
    if (!p->destroyed_) out.push_back(p.get());
  std::sort(out.begin(), out.end(), [](Instance* a, Instance* b) { return a->order_ < b->order_; });
  return out;
}

const std::vector<Instance*>& World::active_list() const {
  if (active_dirty_) {
    auto keep = [](Instance* i) { return i->active_ && !i->destroyed_; };
    for (Instance* i : active_)
      if (!keep(i)) i->listed_ = false;
    active_.erase(std::remove_if(active_.begin(), active_.end(), [&](Instance* i) { return !keep(i); }),
                  active_.end());
    active_dirty_ = false;
  }
  if (!activated_.empty()) {
    std::vector<Instance*> woken;
    woken.reserve(activated_.size());
    for (Instance* i : activated_)
      if (i->active_ && !i->destroyed_ && !i->listed_) {
        i->listed_ = true;
        woken.push_back(i);
      }
    activated_.clear();
    auto by_order = [](Instance* a, Instance* b) { return a->order_ < b->order_; };
    std::sort(woken.begin(), woken.end(), by_order);
    std::vector<Instance*> merged;
    merged.reserve(active_.size() + woken.size());
    std::merge(active_.begin(), active_.end(), woken.begin(), woken.end(), std::back_inserter(merged),
               by_order);
    active_.swap(merged);
  }
  return active_;
}

// ---------------------------------------------------------------- activation

void World::deactivate(Instance& inst) {
  if (!inst.active_ || inst.destroyed_) return;
  inst.active_ = false;
  inst.pointer_over_ = false;
  active_dirty_ = true;
}

void World::deactivate_kind(int kind) {
  for (Instance* i : all_of(kind)) deactivate(*i);
}

void World::activate_all() {
  for (const auto& p : owned_) {
    Instance* i = p.get();
    if (i->active_ || i->destroyed_) continue;
    i->active_ = true;
    activated_.push_back(i);
  }
}

Aabb World::footprint_box(const Instance& i) const {
  const auto& f = i.footprint_;
  return {f.left, f.top, f.right, f.bottom};
}

namespace {
bool box_meets(const Aabb& b, double l, double t, double r, double btm) {
  return b.left <= r && b.right >= l && b.top <= btm && b.bottom >= t;
}
}  // namespace

void World::activate_region(double left, double top, double width, double height, bool inside) {
  double right = left + width, bottom = top + height;
  auto wake = [&](Instance* i) {
    if (i->active_ || i->destroyed_) return;
    if (box_meets(footprint_box(*i), left, top, right, bottom) != inside) return;
    i->active_ = true;
    activated_.push_back(i);
  };
  if (inside) {
    std::vector<Instance*> found;
    grid_.query({left, top, right, bottom}, found);
    for (Instance* i : found) wake(i);
  } else {
    for (const auto& p : owned_) wake(p.get());
  }
}

void World::deactivate_region(double left, double top, double width, double height, bool inside,
                              const Instance* except) {
  double right = left + width, bottom = top + height;
  sync_footprints();
  for (Instance* i : active_list()) {
    if (i == except || !i->active_) continue;
    if (box_meets(footprint_box(*i), left, top, right, bottom) == inside) deactivate(*i);
  }
}

// ---------------------------------------------------------------- collision

const Mask* World::mask_of(const Instance& inst, const Sprite*& sprite) const {
  int index = inst.mask_index != kNoSprite ? inst.mask_index : inst.sprite_index;
  sprite = sprites().get(index);
  if (!sprite || sprite->mask.shapes.empty()) return nullptr;
  return &sprite->mask;
}

void World::compute_placed(const Instance& inst, double x, double y, PlacedMask& out) const {
  const Sprite* sprite = nullptr;
  const Mask* mask = mask_of(inst, sprite);
  if (!mask) {
    out.empty = true;
    out.polygons.clear();
    return;
  }
  place_mask(*sprite, *mask, {x, y, inst.image_xscale, inst.image_yscale, inst.image_angle}, out);
}

void World::refresh(Instance& inst) {
  if (inst.destroyed_) return;
  auto& f = inst.footprint_;
  if (f.in_grid && f.x == inst.x && f.y == inst.y && f.xs == inst.image_xscale &&
      f.ys == inst.image_yscale && f.angle == inst.image_angle && f.sprite == inst.sprite_index &&
      f.mask == inst.mask_index)
    return;
  f.x = inst.x;
  f.y = inst.y;
  f.xs = inst.image_xscale;
  f.ys = inst.image_yscale;
  f.angle = inst.image_angle;
  f.sprite = inst.sprite_index;
  f.mask = inst.mask_index;
  const Sprite* sprite = nullptr;
  const Mask* mask = mask_of(inst, sprite);
  Aabb box{inst.x, inst.y, inst.x, inst.y};
  f.has_mask = mask && mask_box(*sprite, *mask, {inst.x, inst.y, inst.image_xscale, inst.image_yscale,
                                                 inst.image_angle},
                                box);
  if (!f.has_mask) box = {inst.x, inst.y, inst.x, inst.y};
  f.left = box.left;
  f.top = box.top;
  f.right = box.right;
  f.bottom = box.bottom;
  f.in_grid = true;
  grid_.update(&inst, box);
}

void World::sync_footprints() {
  for (Instance* i : active_list()) refresh(*i);
}

bool World::box_of(const Instance& inst, Aabb& out) const {
  const Sprite* sprite = nullptr;
  const Mask* mask = mask_of(inst, sprite);
  if (!mask) return false;
  return mask_box(*sprite, *mask, {inst.x, inst.y, inst.image_xscale, inst.image_yscale, inst.image_angle},
                  out);
}

namespace {
// Candidates in creation order, so every query answers the same way on every run.
void sort_by_order(std::vector<Instance*>& v) {
  std::sort(v.begin(), v.end(), [](Instance* a, Instance* b) { return a->order() < b->order(); });
}
}  // namespace

bool World::place_free(const Instance& who, double x, double y) const {
  PlacedMask me;
  compute_placed(who, x, y, me);
  if (me.empty) return true;
  std::vector<Instance*> found;
  grid_.query(me.box, found);
  PlacedMask other;
  for (Instance* i : found) {
    if (i == &who || !i->active_ || i->destroyed_ || !i->solid) continue;
    compute_placed(*i, i->x, i->y, other);
    if (masks_overlap(me, other)) return false;
  }
  return true;
}

Instance* World::instance_place(const Instance& who, double x, double y, int kind) const {
  PlacedMask me;
  compute_placed(who, x, y, me);
  if (me.empty) return nullptr;
  std::vector<Instance*> found;
  grid_.query(me.box, found);
  sort_by_order(found);
  PlacedMask other;
  for (Instance* i : found) {
    if (i == &who || !i->active_ || i->destroyed_ || !kinds().is_a(i->kind, kind)) continue;
    compute_placed(*i, i->x, i->y, other);
    if (masks_overlap(me, other)) return i;
  }
  return nullptr;
}

bool World::point_in(const Instance& inst, double x, double y) const {
  PlacedMask m;
  compute_placed(inst, inst.x, inst.y, m);
  return mask_contains(m, x, y);
}

Instance* World::instance_position(double x, double y, int kind) const {
  std::vector<Instance*> found;
  grid_.query({x, y, x, y}, found);
  sort_by_order(found);
  for (Instance* i : found) {
    if (!i->active_ || i->destroyed_ || !kinds().is_a(i->kind, kind)) continue;
    if (point_in(*i, x, y)) return i;
  }
  return nullptr;
}

double World::distance_to_object(const Instance& who, int kind) const {
  Aabb mine;
  if (!box_of(who, mine)) mine = {who.x, who.y, who.x, who.y};
  double best = kNoDistance;
  bool any = false;
  for (int k : kinds().family(kind))
    for (Instance* i : by_kind_[k]) {
      if (i == &who || !i->active_ || i->destroyed_) continue;
      Aabb theirs;
      if (!box_of(*i, theirs)) theirs = {i->x, i->y, i->x, i->y};
      double d = box_distance(mine, theirs);
      if (!any || d < best) best = d;
      any = true;
    }
  return best;
}

Instance* World::collision_rectangle(double x1, double y1, double x2, double y2, int kind,
                                     const Instance* except) const {
  PlacedMask rect;
  rect.empty = false;
  rect.is_box = true;
  rect.box = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  std::vector<Instance*> found;
  grid_.query(rect.box, found);
  sort_by_order(found);
  PlacedMask other;
  for (Instance* i : found) {
    if (i == except || !i->active_ || i->destroyed_ || !kinds().is_a(i->kind, kind)) continue;
    compute_placed(*i, i->x, i->y, other);
    if (masks_overlap(rect, other)) return i;
  }
  return nullptr;
}

// ---------------------------------------------------------------- the frame

template <class F>
void World::phase(std::uint32_t event, F&& f, bool sync) {
  // Boxes are refreshed after each handler for its own instance; a full pass here also
  // catches instances that one handler moved for another.
  if (sync) sync_footprints();
  std::vector<Instance*> list;
  for (Instance* i : active_list())
    if (kinds().events(i->kind) & event) list.push_back(i);
  for (Instance* i : list) {
    if (!i->active_ || i->destroyed_) continue;
    f(*i);
    refresh(*i);
  }
}

void World::start(int room_index) {
  enter_room(room_index, true);
  // Entry of the first room runs the game-start events between the creation events and
  // the room's own code. A room change asked for during entry happens now.
  apply_pending();
}

void World::run_frame() {
  ++frame_;
  for (Instance* i : active_list()) {
    i->xprevious = i->x;
    i->yprevious = i->y;
  }
  phase(kEvBeginStep, [](Instance& i) { i.on_begin_step(); }, true);
  run_alarms();
  dispatch_input();
  phase(kEvStep, [](Instance& i) { i.on_step(); }, true);
  run_motion();
  run_contacts();
  phase(kEvEndStep, [](Instance& i) { i.on_end_step(); }, true);
  advance_animation();
  update_view();
  run_draw();
  apply_pending();
  input_.end_frame();
  if (s_.audio) s_.audio->end_frame();
  reclaim();
}

void World::run_alarms() {
  std::vector<Instance*> list = active_list();
  for (Instance* i : list) {
    if (!i->active_ || i->destroyed_) continue;
    // Every alarm counts first, then the due ones run in index order: an alarm that one
    // handler arms first counts in the next frame, whatever its index.
    std::array<bool, kAlarmCount> due{};
    bool any = false;
    for (int a = 0; a < kAlarmCount; ++a)
      if (i->alarm[a] > 0 && --i->alarm[a] == 0) {
        i->alarm[a] = -1;  // cleared first: the handler may arm it again
        due[a] = any = true;
      }
    if (!any) continue;
    for (int a = 0; a < kAlarmCount; ++a) {
      if (!due[a] || i->alarm[a] > 0) continue;  // armed again by an earlier handler: that wins
      if (!i->active_ || i->destroyed_) break;
      i->on_alarm(a);
      refresh(*i);
    }
  }
}

int World::ask_text(const std::string& question, const std::string& initial) {
  prompt_ = {true, next_prompt_id_++, question, initial};
  return prompt_.id;
}

void World::run_prompt() {
  // Typed characters append; Backspace takes the last whole UTF-8 character.
  prompt_.text += input_.typed;
  for (int key : input_.keys_pressed) {
    if (key == kKeyBackspace && !prompt_.text.empty()) {
      std::size_t n = prompt_.text.size() - 1;
      while (n > 0 && (static_cast<unsigned char>(prompt_.text[n]) & 0xC0) == 0x80) --n;
      prompt_.text.erase(n);
    } else if (key == kKeyEnter || key == kKeyEscape) {
      answers_.push_back({prompt_.id, key == kKeyEnter, prompt_.text});
      prompt_.open = false;
      break;
    }
  }
  constexpr std::size_t kMaxPromptBytes = 1024;
  if (prompt_.text.size() > kMaxPromptBytes) prompt_.text.resize(kMaxPromptBytes);
}

void World::draw_prompt() {
  if (!prompt_.open || !canvas().draws()) return;
  double w = overlay_w, h = overlay_h;
  canvas().rect(0, 0, w, h, kBlack, 0.6, false);
  canvas().round_rect(w * 0.15, h * 0.35, w * 0.85, h * 0.65, h * 0.03, make_colour(30, 20, 60), 0.95, false);
  canvas().round_rect(w * 0.15, h * 0.35, w * 0.85, h * 0.65, h * 0.03, kWhite, 1, true);
  int font = draw.font >= 0 ? draw.font : (s_.fonts && s_.fonts->size() > 0 ? 0 : -1);
  if (font < 0) return;
  TextStyle style;
  style.font = font;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  double scale = h / 1400.0;
  style.xscale = style.yscale = scale;
  canvas().text(w / 2, h * 0.43, prompt_.question, style);
  style.colour = make_colour(255, 230, 90);
  canvas().text(w / 2, h * 0.55, prompt_.text + "_", style);
}

void World::dispatch_input() {
  // One list for the whole input stage: an instance made by an input handler does not
  // receive the event that made it.
  std::vector<Instance*> list;
  for (Instance* i : active_list())
    if (kinds().events(i->kind) & (kEvKeyPress | kEvKeyRelease | kEvPointerAny | kEvGlobalRelease | kEvDialog))
      list.push_back(i);
  auto live = [](Instance* i) { return i->active_ && !i->destroyed_; };
  auto has = [&](Instance* i, std::uint32_t e) { return (kinds().events(i->kind) & e) != 0; };

  std::vector<Answer> answers = std::move(answers_);
  answers_.clear();
  for (const Answer& a : answers)
    for (Instance* i : list)
      if (live(i) && has(i, kEvDialog)) i->on_dialog(a.id, a.ok, a.text);
  if (prompt_.open) {
    run_prompt();  // the prompt takes this frame's keys and pointer
    return;
  }

  for (int key : input_.keys_pressed)
    for (Instance* i : list)
      if (live(i) && has(i, kEvKeyPress)) i->on_key_press(key);
  for (int key : input_.keys_released)
    for (Instance* i : list)
      if (live(i) && has(i, kEvKeyRelease)) i->on_key_release(key);

  const PointerDevice& mouse = input_.devices[0];
  double mx = mouse_x(), my = mouse_y();
  for (Instance* i : list) {
    if (!live(i) || !has(i, kEvPointerAny)) continue;
    bool over = point_in(*i, mx, my);
    for (int b = 0; b < 3 && over; ++b) {
      const ButtonState& s = mouse.buttons[b];
      if (s.pressed && live(i)) i->on_pointer_pressed(b);
      if (s.down && live(i)) i->on_pointer_held(b);
      if (s.released && live(i)) i->on_pointer_released(b);
    }
    if (i->pointer_over_ && !over && live(i)) i->on_pointer_left();
    i->pointer_over_ = over;
    refresh(*i);
  }
  for (int b = 0; b < 3; ++b) {
    if (!mouse.buttons[b].released) continue;
    for (Instance* i : list)
      if (live(i) && has(i, kEvGlobalRelease)) i->on_global_release(b);
  }
}

void World::run_motion() {
  sync_footprints();
  std::vector<Instance*> list = active_list();
  for (Instance* i : list) {
    if (!i->active_ || i->destroyed_) continue;
    if (i->gravity != 0) {
      i->hspeed += lengthdir_x(i->gravity, i->gravity_direction);
      i->vspeed += lengthdir_y(i->gravity, i->gravity_direction);
    }
    if (i->hspeed != 0 || i->vspeed != 0) move_with_solid_rule(*i);
  }
}

void World::move_with_solid_rule(Instance& inst) {
  const auto& handled = kinds().get(inst.kind)->contact_kinds;
  double ox = inst.x, oy = inst.y;
  inst.x += inst.hspeed;
  inst.y += inst.vspeed;
  refresh(inst);
  if (handled.empty() || !(kinds().events(inst.kind) & kEvContact)) return;

  // Solid partners the mover answers, met at the end of the move.
  auto solids_met = [&](double x, double y) {
    std::vector<std::pair<Instance*, int>> met;
    PlacedMask me, other;
    compute_placed(inst, x, y, me);
    if (me.empty) return met;
    std::vector<Instance*> found;
    grid_.query(me.box, found);
    sort_by_order(found);
    for (Instance* o : found) {
      if (o == &inst || !o->active_ || o->destroyed_ || !o->solid) continue;
      compute_placed(*o, o->x, o->y, other);
      if (!masks_overlap(me, other)) continue;
      for (int k : handled)
        if (kinds().is_a(o->kind, k)) met.emplace_back(o, k);
    }
    return met;
  };
  auto met = solids_met(inst.x, inst.y);
  if (met.empty()) return;
  inst.x = ox;
  inst.y = oy;
  refresh(inst);
  for (auto& [other, k] : met) {
    if (inst.destroyed_ || !inst.active_) return;
    if (other->destroyed_ || !other->active_) continue;
    inst.on_contact(k, *other);
    refresh(inst);
  }
  if (inst.destroyed_ || !inst.active_) return;
  double nx = inst.x + inst.hspeed, ny = inst.y + inst.vspeed;
  if (solids_met(nx, ny).empty()) {
    inst.x = nx;
    inst.y = ny;
    refresh(inst);
  }
}

void World::run_contacts() {
  sync_footprints();
  std::vector<Instance*> list;
  for (Instance* i : active_list())
    if (kinds().events(i->kind) & kEvContact) list.push_back(i);
  PlacedMask me, other;
  std::vector<Instance*> found;
  for (Instance* i : list) {
    if (!i->active_ || i->destroyed_) continue;
    for (int k : kinds().get(i->kind)->contact_kinds) {
      if (!i->active_ || i->destroyed_) break;
      compute_placed(*i, i->x, i->y, me);
      if (me.empty) break;
      found.clear();
      grid_.query(me.box, found);
      sort_by_order(found);
      for (Instance* o : found) {
        if (!i->active_ || i->destroyed_) break;
        if (o == i || !o->active_ || o->destroyed_ || !kinds().is_a(o->kind, k)) continue;
        compute_placed(*o, o->x, o->y, other);
        if (!masks_overlap(me, other)) continue;
        i->on_contact(k, *o);
        refresh(*i);
        if (!o->destroyed_) refresh(*o);
        compute_placed(*i, i->x, i->y, me);
        if (me.empty) break;
      }
    }
  }
}

void World::advance_animation() {
  std::vector<Instance*> list = active_list();
  for (Instance* i : list) {
    if (!i->active_ || i->destroyed_ || i->image_speed == 0) continue;
    const Sprite* s = sprites().get(i->sprite_index);
    if (!s || s->frame_count() == 0) continue;
    double n = s->frame_count();
    i->image_index += i->image_speed;
    bool ended = false;
    if (i->image_index >= n) {
      i->image_index -= n;
      ended = true;
    } else if (i->image_index < 0) {
      i->image_index += n;
      ended = true;
    }
    if (ended && (kinds().events(i->kind) & kEvAnimationEnd)) {
      i->on_animation_end();
      refresh(*i);
    }
  }
}

void World::update_view() {
  for (auto& bg : backgrounds) {
    bg.x += bg.hspeed;
    bg.y += bg.vspeed;
  }
  Instance* target = view.follow_id ? find_id(view.follow_id) : nullptr;
  if (!target && view.follow_kind >= 0) target = first(view.follow_kind);
  if (!target) return;
  auto follow = [](double pos, double& start, double size, double border) {
    if (border < 0 || border * 2 >= size) {
      start = pos - size / 2;
      return;
    }
    if (pos - start < border) start = pos - border;
    if (start + size - pos < border) start = pos + border - size;
  };
  follow(target->x, view.x, view.w, view.hborder);
  follow(target->y, view.y, view.h, view.vborder);
}

void World::draw_backgrounds(bool foreground) {
  for (const auto& bg : backgrounds) {
    if (!bg.visible || bg.foreground != foreground) continue;
    const Sprite* s = sprites().get(bg.sprite);
    if (!s) continue;
    if (bg.tiled)
      canvas().sprite_tiled(*s, 0, bg.x, bg.y, bg.xscale, bg.yscale, bg.blend, bg.alpha);
    else
      canvas().sprite(*s, 0, bg.x, bg.y, bg.xscale, bg.yscale, 0, bg.blend, bg.alpha);
  }
}

void World::run_draw() {
  std::vector<Instance*> list;
  for (Instance* i : active_list())
    if (i->visible) list.push_back(i);

  view.h_factor = 1;
  for (Instance* i : list)
    if (i->active_ && !i->destroyed_ && (kinds().events(i->kind) & kEvPreDraw)) i->on_pre_draw();

  FrameSetup setup;
  setup.view_x = view.x;
  setup.view_y = view.y;
  setup.view_w = view.w;
  setup.view_h = view.h;
  setup.view_angle = view.angle;
  setup.h_factor = view.h_factor;
  setup.overlay_w = overlay_w;
  setup.overlay_h = overlay_h;
  setup.clear_colour = background_colour;
  bool drawing = canvas().draws();
  in_draw_ = true;
  space_ = Space::Room;
  canvas().begin_frame(setup);
  canvas().set_space(Space::Room);
  if (drawing) draw_backgrounds(false);

  // Deeper first; creation order breaks ties (the list is already in creation order).
  std::stable_sort(list.begin(), list.end(), [](Instance* a, Instance* b) { return a->depth > b->depth; });
  for (Instance* i : list) {
    if (!i->active_ || i->destroyed_ || !i->visible) continue;
    if (kinds().events(i->kind) & kEvDraw) {
      i->on_draw();
      refresh(*i);
    } else if (drawing) {
      i->draw_self();
    }
  }
  if (drawing) draw_backgrounds(true);
  for (auto& f : fireworks_) {
    if (drawing) {
      double t = f.age / 30.0;
      for (int k = 0; k < 16; ++k) {
        double dir = k * 22.5;
        double r = f.size * t;
        canvas().circle(f.x + lengthdir_x(r, dir), f.y + lengthdir_y(r, dir), 3 * (1 - t) + 1, f.colour,
                        1 - t, false);
      }
    }
    ++f.age;
  }
  std::erase_if(fireworks_, [](const Firework& f) { return f.age > 30; });

  space_ = Space::Overlay;
  canvas().set_space(Space::Overlay);
  for (Instance* i : list) {
    if (!i->active_ || i->destroyed_ || !i->visible) continue;
    if (kinds().events(i->kind) & kEvDrawGui) {
      i->on_draw_gui();
      refresh(*i);
    }
  }
  draw_prompt();
  canvas().end_frame();
  in_draw_ = false;
  space_ = Space::Room;
}

// ---------------------------------------------------------------- rooms

const std::string& World::room_name() const { return s_.rooms->name(room_); }

void World::goto_room(int index) {
  if (index < 0 || index >= rooms().size()) {
    warnings_.push_back("goto_room: no room number " + std::to_string(index));
    return;
  }
  pending_ = {Pending::Goto, index, {}};
}

void World::goto_room(const std::string& name) {
  int index = rooms().index_of(name);
  if (index < 0) {
    warnings_.push_back("goto_room: no room named " + name);
    return;
  }
  goto_room(index);
}

void World::goto_next_room() {
  if (room_ + 1 < rooms().size()) goto_room(room_ + 1);
}

void World::restart_room() { pending_ = {Pending::Restart, room_, {}}; }

void World::set_room_persistent(bool on) {
  persistent_ = on;
  if (!on) stashed_.erase(room_);
}

void World::apply_pending() {
  for (int chain = 0; chain < kMaxChainedRoomChanges && pending_.kind != Pending::None; ++chain) {
    Pending p = std::move(pending_);
    pending_ = {};
    switch (p.kind) {
      case Pending::Goto:
        if (persistent_ && p.room != room_) stash_room();
        enter_room(p.room, false);
        break;
      case Pending::Restart:
        stashed_.erase(room_);
        enter_room(room_, true);
        break;
      case Pending::LoadSnapshot: {
        auto it = snapshots_.find(p.snapshot);
        if (it == snapshots_.end()) break;
        Snapshot& snap = *it->second;
        clear_room();
        for (const auto& saved : snap.instances) {
          std::unique_ptr<Instance> copy = saved->clone();
          copy->world_ = this;
          copy->grid_slot_ = -1;
          copy->listed_ = false;
          copy->footprint_ = {};
          owned_.push_back(std::move(copy));
        }
        next_id_ = snap.next_id;
        next_order_ = snap.next_order;
        if (shared_ && snap.shared) shared_->restore_from_snapshot(*snap.shared);
        view = snap.view;
        backgrounds = snap.backgrounds;
        background_colour = snap.background_colour;
        room_width = snap.width;
        room_height = snap.height;
        random_ = snap.random;
        room_ = snap.room;
        persistent_ = snap.persistent;
        rebuild_indexes();
        break;
      }
      case Pending::None:
        break;
    }
  }
}

void World::clear_room() {
  grid_.clear();
  for (auto& p : owned_) {
    p->destroyed_ = true;  // leaves every query; no destroy event
    graveyard_.push_back(std::move(p));
  }
  owned_.clear();
  dead_.clear();
  active_.clear();
  activated_.clear();
  active_dirty_ = false;
  for (auto& v : by_kind_) v.clear();
  by_id_.clear();
}

void World::stash_room() {
  auto state = std::make_unique<RoomState>();
  grid_.clear();
  for (auto& p : owned_)
    if (!p->destroyed_) state->instances.push_back(std::move(p));
  for (auto& p : owned_)
    if (p) graveyard_.push_back(std::move(p));
  owned_.clear();
  dead_.clear();
  active_.clear();
  activated_.clear();
  for (auto& v : by_kind_) v.clear();
  by_id_.clear();
  state->view = view;
  state->backgrounds = backgrounds;
  state->background_colour = background_colour;
  state->width = room_width;
  state->height = room_height;
  state->persistent = persistent_;
  stashed_[room_] = std::move(state);
}

void World::rebuild_indexes() {
  double right = room_width, bottom = room_height;
  for (const auto& p : owned_) {
    right = std::max(right, p->x);
    bottom = std::max(bottom, p->y);
  }
  grid_.reset(-kGridMargin, -kGridMargin, right + kGridMargin, bottom + kGridMargin);
  active_.clear();
  activated_.clear();
  active_dirty_ = false;
  for (auto& v : by_kind_) v.clear();
  by_id_.clear();
  std::sort(owned_.begin(), owned_.end(), [](const auto& a, const auto& b) { return a->order_ < b->order_; });
  for (std::size_t n = 0; n < owned_.size(); ++n) {
    Instance* i = owned_[n].get();
    i->owned_index_ = n;
    i->grid_slot_ = -1;
    i->footprint_ = {};
    i->listed_ = i->active_;
    if (i->active_) active_.push_back(i);
    by_kind_[i->kind].push_back(i);
    by_id_[i->id] = i;
    refresh(*i);
  }
}

void World::restore_room_state(RoomState& state) {
  clear_room();
  owned_ = std::move(state.instances);
  view = state.view;
  backgrounds = state.backgrounds;
  background_colour = state.background_colour;
  room_width = state.width;
  room_height = state.height;
  persistent_ = state.persistent;
  rebuild_indexes();
}

void World::enter_room(int index, bool fresh) {
  bool first_room = room_ < 0;
  auto stash = stashed_.find(index);
  if (!fresh && stash != stashed_.end()) {
    std::unique_ptr<RoomState> state = std::move(stash->second);
    stashed_.erase(stash);
    room_ = index;
    restore_room_state(*state);
    phase(kEvRoomStart, [](Instance& i) { i.on_room_start(); });
    return;
  }
  clear_room();
  std::vector<std::string> warnings;
  const RoomDef* def = rooms().get(index, &warnings);
  warnings_.insert(warnings_.end(), warnings.begin(), warnings.end());
  room_ = index;
  if (!def) return;
  persistent_ = def->persistent;
  room_width = def->width;
  room_height = def->height;
  background_colour = def->colour;
  view = View{};
  view.x = def->view_x;
  view.y = def->view_y;
  view.w = def->view_w;
  view.h = def->view_h;
  view.follow_kind = def->follow.empty() ? -1 : kinds().find(def->follow);
  view.hborder = def->follow_hborder;
  view.vborder = def->follow_vborder;
  backgrounds = def->backgrounds;
  for (auto& bg : backgrounds) bg.sprite = bg.sprite_name.empty() ? -1 : sprites().find(bg.sprite_name);
  // The grid covers the room and everything placed in it, so a width set later by the
  // room's code still finds its instances in cells.
  double right = room_width, bottom = room_height;
  for (const PlacedInstance& p : def->instances) {
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  grid_.reset(-kGridMargin, -kGridMargin, right + kGridMargin, bottom + kGridMargin);

  for (const PlacedInstance& p : def->instances) {
    int kind = kinds().find(p.kind_name);
    if (kind < 0) {
      warnings_.push_back(def->name + ":" + std::to_string(p.line) + ": unknown kind '" + p.kind_name + "'");
      continue;
    }
    Instance* inst = create(kind, p.x, p.y);
    if (!inst) continue;
    for (const auto& [name, value] : p.values) {
      if (inst->destroyed_) break;
      FieldAssigner set(name, value);
      inst->fields(set);
      if (!set.found())
        warnings_.push_back(def->name + ":" + std::to_string(p.line) + ": " + p.kind_name + " has no field '" +
                            name + "'");
    }
    refresh(*inst);
  }
  if (first_room) phase(kEvGameStart, [](Instance& i) { i.on_game_start(); });
  for (const std::string& code : def->codes) {
    auto it = room_codes_.find(code);
    if (it == room_codes_.end()) {
      warnings_.push_back(def->name + ": no room code named '" + code + "'");
      continue;
    }
    it->second(*this);
  }
  phase(kEvRoomStart, [](Instance& i) { i.on_room_start(); });
}

void World::reclaim() {
  if (active_dirty_) active_list();
  // Only what died is touched, so the cost follows the deaths, not the room's size.
  for (Instance* dead : dead_) {
    auto& list = by_kind_[dead->kind];
    auto it = std::find(list.begin(), list.end(), dead);
    if (it != list.end()) list.erase(it);
    std::size_t at = dead->owned_index_;
    if (at >= owned_.size() || owned_[at].get() != dead) continue;
    if (at + 1 != owned_.size()) {
      std::swap(owned_[at], owned_.back());
      owned_[at]->owned_index_ = at;
    }
    graveyard_.push_back(std::move(owned_.back()));
    owned_.pop_back();
  }
  dead_.clear();
  graveyard_.clear();
}

// ---------------------------------------------------------------- snapshots

void World::save_snapshot(const std::string& name) {
  auto snap = std::make_unique<Snapshot>();
  for (const auto& p : owned_)
    if (!p->destroyed_) snap->instances.push_back(p->clone());
  snap->next_id = next_id_;
  snap->next_order = next_order_;
  if (shared_) snap->shared = shared_->clone();
  snap->view = view;
  snap->backgrounds = backgrounds;
  snap->background_colour = background_colour;
  snap->width = room_width;
  snap->height = room_height;
  snap->random = random_;
  snap->room = room_;
  snap->persistent = persistent_;
  snapshots_[name] = std::move(snap);
}

bool World::has_snapshot(const std::string& name) const { return snapshots_.count(name) != 0; }

bool World::load_snapshot(const std::string& name) {
  if (!has_snapshot(name)) return false;
  pending_ = {Pending::LoadSnapshot, -1, name};
  return true;
}

void World::clear_snapshots() { snapshots_.clear(); }

// ---------------------------------------------------------------- pointer coordinates

Affine World::projection() const {
  double W = std::max(1, s_.system ? s_.system->surface_width() : 1);
  double H = std::max(1, s_.system ? s_.system->surface_height() : 1);
  return room_to_surface(view.x, view.y, view.w, view.h, view.angle, view.h_factor, W, H);
}

void World::window_to_room(double wx, double wy, double& rx, double& ry) const {
  Affine inverse;
  if (!projection().invert(&inverse)) {
    // A fully squeezed view (mirror passing 0) shows a line: the pointer meets its centre.
    rx = view.x + view.w / 2;
    ry = view.y + view.h / 2;
    return;
  }
  rx = inverse.x(wx, wy);
  ry = inverse.y(wx, wy);
}

void World::room_to_window(double rx, double ry, double& wx, double& wy) const {
  Affine p = projection();
  wx = p.x(rx, ry);
  wy = p.y(rx, ry);
}

Point World::pointer(int device, Coords c) const {
  if (device < 0 || device >= kTouchPoints) return {};
  const PointerDevice& d = input_.devices[device];
  switch (c) {
    case Coords::Raw:
      return {d.x, d.y};
    case Coords::Overlay: {
      double W = std::max(1, s_.system ? s_.system->surface_width() : 1);
      double H = std::max(1, s_.system ? s_.system->surface_height() : 1);
      return {d.x * overlay_w / W, d.y * overlay_h / H};
    }
    case Coords::Room:
      break;
  }
  Point room;
  window_to_room(d.x, d.y, room.x, room.y);
  return room;
}

// ---------------------------------------------------------------- drawing

void World::draw_sprite(int sprite, double frame, double x, double y, double xscale, double yscale,
                        double angle, Colour tint, double alpha) {
  if (!canvas().draws()) return;
  const Sprite* s = sprites().get(sprite);
  if (!s || s->frame_count() == 0) return;
  int n = s->frame_count();
  int f = static_cast<int>(std::floor(frame)) % n;
  if (f < 0) f += n;
  canvas().sprite(*s, f, x, y, xscale, yscale, angle, tint, alpha);
}

void World::draw_sprite_stretched(int sprite, double frame, double x, double y, double w, double h,
                                  Colour tint, double alpha) {
  if (!canvas().draws()) return;
  const Sprite* s = sprites().get(sprite);
  if (!s || s->frame_count() == 0) return;
  int n = s->frame_count();
  int f = static_cast<int>(std::floor(frame)) % n;
  if (f < 0) f += n;
  canvas().sprite_stretched(*s, f, x, y, w, h, tint, alpha);
}

void World::draw_rect(double x1, double y1, double x2, double y2, bool outline) {
  canvas().rect(x1, y1, x2, y2, draw.colour, draw.alpha, outline);
}

void World::draw_round_rect(double x1, double y1, double x2, double y2, double radius, bool outline) {
  canvas().round_rect(x1, y1, x2, y2, radius, draw.colour, draw.alpha, outline);
}

void World::draw_line(double x1, double y1, double x2, double y2, double width) {
  canvas().line(x1, y1, x2, y2, width, draw.colour, draw.alpha);
}

void World::draw_circle(double x, double y, double r, bool outline) {
  canvas().circle(x, y, r, draw.colour, draw.alpha, outline);
}

void World::draw_text(double x, double y, std::string_view text, double xscale, double yscale,
                      double angle) {
  if (!canvas().draws() || draw.font < 0) return;
  TextStyle style;
  style.font = draw.font;
  style.halign = draw.halign;
  style.valign = draw.valign;
  style.colour = draw.colour;
  style.alpha = draw.alpha;
  style.xscale = xscale;
  style.yscale = yscale;
  style.angle = angle;
  canvas().text(x, y, text, style);
}

double World::text_width(std::string_view text) const {
  return s_.fonts && draw.font >= 0 ? s_.fonts->width(draw.font, text) : 0;
}

double World::text_height(std::string_view text) const {
  return s_.fonts && draw.font >= 0 ? s_.fonts->height(draw.font, text) : 0;
}

void World::firework(double x, double y, double size, Colour colour) {
  fireworks_.push_back({x, y, size, colour, 0});
}

// ---------------------------------------------------------------- Instance shorthands

void Instance::destroy() { world_->destroy(*this); }

void Instance::draw_self() {
  world_->draw_sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                      image_alpha);
}

bool Instance::is_a(int kind_number) const { return world_->kinds().is_a(kind, kind_number); }
bool Instance::place_free(double px, double py) const { return world_->place_free(*this, px, py); }
bool Instance::place_meeting(double px, double py, int k) const { return world_->place_meeting(*this, px, py, k); }
Instance* Instance::instance_place(double px, double py, int k) const {
  return world_->instance_place(*this, px, py, k);
}
double Instance::distance_to_object(int k) const { return world_->distance_to_object(*this, k); }

}  // namespace isles
