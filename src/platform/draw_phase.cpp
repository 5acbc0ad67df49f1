// The draw phase: pre-draw, then the room (background layers, instances deeper first, the
// foreground layers, the world's effects), then the overlay (GUI draws, the text prompt).
#include <algorithm>

#include "platform/world.h"

namespace isles {

void World::add_effect(std::unique_ptr<WorldEffect> effect) { effects_.push_back(std::move(effect)); }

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

void World::draw_effects(bool drawing) {
  // Every effect draws and ages first; the ended ones go after.
  bool ended = false;
  for (auto& e : effects_)
    if (!e->frame(canvas(), drawing)) {
      e.reset();
      ended = true;
    }
  if (ended) std::erase(effects_, nullptr);
}

void World::sort_by_depth(std::vector<Instance*>& list) {
  // A room holds few depths: the list is dealt into one run per depth, deepest first, each
  // run keeping the list's order, which is what a stable sort by depth gives.
  auto& depths = depth_runs_;
  depths.clear();
  // Neighbours in creation order often share a depth, so the last run is tried first.
  std::size_t last = 0;
  auto run_of = [&](int depth) {
    if (last < depths.size() && depths[last].first == depth) return depths.begin() + last;
    auto run = std::find_if(depths.begin(), depths.end(), [&](const auto& d) { return d.first == depth; });
    last = run - depths.begin();
    return run;
  };
  for (Instance* i : list) {
    auto run = run_of(i->depth);
    if (run == depths.end()) {
      if (depths.size() == kMaxDepthRuns) {
        std::stable_sort(list.begin(), list.end(), [](Instance* a, Instance* b) { return a->depth > b->depth; });
        return;
      }
      depths.emplace_back(i->depth, 1);
    } else {
      ++run->second;
    }
  }
  if (depths.size() < 2) return;
  std::sort(depths.begin(), depths.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::size_t at = 0;
  for (auto& d : depths) {
    std::size_t n = d.second;
    d.second = at;  // where the run starts
    at += n;
  }
  sorted_scratch_.resize(list.size());
  last = 0;
  for (Instance* i : list) sorted_scratch_[run_of(i->depth)->second++] = i;
  list.swap(sorted_scratch_);
}

void World::run_draw() {
  const bool drawing = canvas().draws();
  PhaseList phase_list(spare_list_);
  std::vector<Instance*>& list = phase_list.list;
  // A canvas that draws nothing leaves an instance's own picture without effect: then only
  // the kinds with draw events of their own take part (in the same order among themselves).
  const std::uint32_t own_draws = kEvPreDraw | kEvDraw | kEvDrawGui;
  const KindRegistry& registry = kinds();
  phase_list.take(active_list(),
                  [&](Instance* i) { return i->visible && (drawing || (registry.events(i->kind) & own_draws)); });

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
  canvas().begin_frame(setup);
  canvas().set_space(Space::Room);
  if (drawing) draw_backgrounds(false);

  // Deeper first; creation order breaks ties (the list is already in creation order). The
  // order follows from the instances and their depths alone, which most frames leave as the
  // last one did: then the last order is taken again.
  bool same = list.size() == draw_key_.size();
  for (std::size_t n = 0; same && n < list.size(); ++n)
    same = draw_key_[n].first == list[n] && draw_key_[n].second == list[n]->depth;
  if (same) {
    list.assign(draw_sorted_.begin(), draw_sorted_.end());
  } else {
    draw_key_.clear();
    for (Instance* i : list) draw_key_.emplace_back(i, i->depth);
    sort_by_depth(list);
    draw_sorted_.assign(list.begin(), list.end());
  }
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
  draw_effects(drawing);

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
}

}  // namespace isles
