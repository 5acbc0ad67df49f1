// Built-in motion with the solid rule, and the contacts phase (docs/engine.md, "Solid
// rule"): gravity, the move, the step back and contact when a move ends inside a solid the
// mover answers, and then one contact per overlapping partner per handled kind.
#include <algorithm>

#include "platform/world.h"

namespace isles {

bool World::run_motion() {
  sync_footprints();
  PhaseList phase_list(spare_list_);
  std::vector<Instance*>& list = phase_list.list;
  const std::vector<Instance*>& active = active_list();
  list.assign(active.begin(), active.end());
  // Every box is up to date now, and each move below refreshes the mover's own.
  bool synced = true;
  for (Instance* i : list) {
    if (!i->active_ || i->destroyed_) continue;
    if (i->gravity != 0) {
      i->hspeed += lengthdir_x(i->gravity, i->gravity_direction);
      i->vspeed += lengthdir_y(i->gravity, i->gravity_direction);
    }
    if ((i->hspeed != 0 || i->vspeed != 0) && move_with_solid_rule(*i)) synced = false;
  }
  return synced;
}

bool World::move_with_solid_rule(Instance& inst) {
  const auto& handled = kinds().get(inst.kind)->contact_kinds;
  double ox = inst.x, oy = inst.y;
  inst.x += inst.hspeed;
  inst.y += inst.vspeed;
  refresh(inst);
  if (handled.empty() || !(kinds().events(inst.kind) & kEvContact)) return false;

  // Solid partners the mover answers, met at the end of the move, in creation order and
  // then in the order the kinds are listed.
  auto solids_met = [&](double x, double y) {
    std::vector<std::pair<Instance*, int>> met;
    PlacedMask me, other;
    compute_placed(inst, x, y, me);
    if (me.empty) return met;
    // Each entry is asked once, without gathering them first.
    grid_.any(me.box, [&](Instance* o) {
      if (o == &inst || !o->solid || !o->active_ || o->destroyed_ || !kinds().answers(inst.kind, o->kind)) return false;
      compute_placed(*o, o->x, o->y, other);
      if (masks_overlap(me, other))
        for (int k : handled)
          if (kinds().is_a(o->kind, k)) met.emplace_back(o, k);
      return false;
    });
    std::stable_sort(met.begin(), met.end(),
                     [](const auto& a, const auto& b) { return created_before(a.first, b.first); });
    return met;
  };
  auto met = solids_met(inst.x, inst.y);
  if (met.empty()) return false;
  inst.x = ox;
  inst.y = oy;
  refresh(inst);
  for (auto& [other, k] : met) {
    if (inst.destroyed_ || !inst.active_) return true;
    if (other->destroyed_ || !other->active_) continue;
    inst.on_contact(k, *other);
    refresh(inst);
  }
  if (inst.destroyed_ || !inst.active_) return true;
  double nx = inst.x + inst.hspeed, ny = inst.y + inst.vspeed;
  if (solids_met(nx, ny).empty()) {
    inst.x = nx;
    inst.y = ny;
    refresh(inst);
  }
  return true;
}

void World::contact_candidates(const Instance& inst, const Aabb& box, std::vector<Instance*>& out) const {
  out.clear();
  grid_.any(box, [&](Instance* o) {
    if (o != &inst && kinds().answers(inst.kind, o->kind)) out.push_back(o);
    return false;
  });
  std::sort(out.begin(), out.end(), created_before);
}

void World::run_contacts(bool synced) {
  // Unless every box is known to be up to date already (see run_motion).
  if (!synced) sync_footprints();
  PhaseList phase_list(spare_list_);
  std::vector<Instance*>& list = phase_list.list;
  for (Instance* i : active_list())
    if (kinds().events(i->kind) & kEvContact) list.push_back(i);
  PlacedMask me, other;
  std::vector<Instance*> found;
  // Whether each of `found` overlaps `me`: 0 not yet tested, 1 no, 2 yes.
  std::vector<unsigned char> overlaps;
  for (Instance* i : list) {
    if (!i->active_ || i->destroyed_) continue;
    compute_placed(*i, i->x, i->y, me);
    if (me.empty) continue;
    // Only partners of a listed kind can take part, and until a handler runs nothing moves:
    // when no partner overlaps now, no handler runs for this instance at all.
    const auto& partners = kinds().partners(i->kind);
    bool any = grid_.any(me.box, [&](Instance* o) {
      // An instance's kind is always one of the registry's, so the set can be read directly.
      if (o == i || !partners[o->kind] || !o->active_ || o->destroyed_) return false;
      compute_placed(*o, o->x, o->y, other);
      return masks_overlap(me, other);
    });
    if (!any) continue;
    // The partner candidates, in creation order, and the grid and cells they were read from.
    contact_candidates(*i, me.box, found);
    std::uint64_t found_version = grid_.version();
    std::array<int, 4> found_span = grid_.query_span(me.box);
    // The mask, the candidates and their overlaps depend only on where things stand, which
    // only a contact handler changes; so one query serves every listed kind until one runs.
    bool current = true;
    overlaps.assign(found.size(), 0);
    for (int k : kinds().get(i->kind)->contact_kinds) {
      if (!i->active_ || i->destroyed_) break;
      if (!current) {
        compute_placed(*i, i->x, i->y, me);
        if (me.empty) break;
        // The same cells of an unchanged grid give the same candidates again.
        std::array<int, 4> span = grid_.query_span(me.box);
        if (grid_.version() != found_version || span != found_span) {
          contact_candidates(*i, me.box, found);
          found_version = grid_.version();
          found_span = span;
        }
        overlaps.assign(found.size(), 0);
        current = true;
      }
      for (std::size_t n = 0; n < found.size(); ++n) {
        Instance* o = found[n];
        if (!i->active_ || i->destroyed_) break;
        if (!o->active_ || o->destroyed_ || !kinds().is_a(o->kind, k)) continue;
        bool overlap;
        if (current && overlaps[n] != 0) {
          overlap = overlaps[n] == 2;
        } else {
          compute_placed(*o, o->x, o->y, other);
          overlap = masks_overlap(me, other);
          if (current) overlaps[n] = overlap ? 2 : 1;
        }
        if (!overlap) continue;
        i->on_contact(k, *o);
        current = false;
        refresh(*i);
        if (!o->destroyed_) refresh(*o);
        compute_placed(*i, i->x, i->y, me);
        if (me.empty) break;
      }
    }
  }
}

}  // namespace isles
