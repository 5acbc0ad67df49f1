// Built-in motion with the solid rule, and the contacts phase (docs/engine.md, "Solid
// rule"): gravity, the move, the step back and contact when a move ends inside a solid the
// mover answers, and then one contact per overlapping partner per handled kind.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/world.h"

namespace isles {

bool World::run_motion() {
  sync_footprints();
  PhaseList phase_list(spare_list_);
  std::vector<Instance*>& list = phase_list.list;
  const std::vector<Instance*>& active = active_list();
  list.assign(active.begin(), active.end());
  solid_census_.clear();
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
  double ox = inst.x, oy = inst.y;
  inst.x += inst.hspeed;
  inst.y += inst.vspeed;
  refresh(inst);
  if (!(kinds().events(inst.kind) & kEvContact)) return false;
  const auto& handled = kinds().get(inst.kind)->contact_kinds;
  if (handled.empty() || !may_meet_solid(inst.kind)) return false;

  // Solid partners the mover answers, met at the end of the move, in creation order and
  // then in the order the kinds are listed. No handler runs while they are gathered.
  std::vector<std::pair<Instance*, int>>& met = solids_met_;
  auto solids_met = [&](double x, double y) {
    met.clear();
    PlacedMask me, other;
    compute_placed(inst, x, y, me);
    if (me.empty) return;
    for (Instance* o : partner_entries(inst.kind, me.box)) {
      if (o == &inst || !o->solid || !o->active_ || o->destroyed_) continue;
      compute_placed(*o, o->x, o->y, other);
      if (masks_overlap(me, other))
        for (int k : handled)
          if (kinds().is_a(o->kind, k)) met.emplace_back(o, k);
    }
  };
  solids_met(inst.x, inst.y);
  if (met.empty()) return false;
  inst.x = ox;
  inst.y = oy;
  refresh(inst);
  // The handlers may not run the solid rule, so `met` holds still while they run.
  for (auto& [other, k] : met) {
    if (inst.destroyed_ || !inst.active_) return true;
    if (other->destroyed_ || !other->active_) continue;
    solid_census_.clear();
    inst.on_contact(k, *other);
    refresh(inst);
  }
  if (inst.destroyed_ || !inst.active_) return true;
  double nx = inst.x + inst.hspeed, ny = inst.y + inst.vspeed;
  solids_met(nx, ny);
  if (met.empty()) {
    inst.x = nx;
    inst.y = ny;
    refresh(inst);
  }
  return true;
}

bool World::may_meet_solid(int kind) {
  for (const auto& [k, may] : solid_census_)
    if (k == kind) return may;
  // Past this many instances the grid's entries around the mover are the shorter list.
  constexpr std::size_t kLongest = 256;
  std::size_t seen = 0;
  bool may = false;
  for (int c : kinds().get(kind)->contact_kinds) {
    for (int member : kinds().family(c)) {
      const std::vector<Instance*>& of = index_.of_kind(member);
      seen += of.size();
      may = seen > kLongest || std::any_of(of.begin(), of.end(), [](const Instance* o) {
              return o->solid && o->active_ && !o->destroyed_;
            });
      if (may) break;
    }
    if (may) break;
  }
  solid_census_.emplace_back(kind, may);
  return may;
}

const std::vector<Instance*>& World::partner_entries(int kind, const Aabb& box) {
  // Two queries over the same cells under one version of the grid find the same entries, and
  // an instance's kind never changes.
  const std::array<int, 4> span = grid_.query_span(box);
  const std::uint64_t version = grid_.version();
  for (PartnerEntries& e : partner_entries_)
    if (e.kind == kind && e.version == version && e.span == span) return e.list;
  PartnerEntries& e = partner_entries_[partner_next_];
  partner_next_ = (partner_next_ + 1) % partner_entries_.size();
  e.kind = kind;
  e.version = version;
  e.span = span;
  e.list.clear();
  // An instance's kind is always one of the registry's, so the set can be read directly.
  const auto& partners = kinds().partners(kind);
  grid_.any(box, [&](Instance* o) {
    if (partners[o->kind]) e.list.push_back(o);
    return false;
  });
  std::sort(e.list.begin(), e.list.end(), created_before);
  return e.list;
}

std::uint64_t World::kinds_matched(int kind, const std::vector<int>& listed,
                                   const std::vector<Instance*>& found,
                                   const std::vector<std::size_t>& hits) {
  std::uint64_t matched = 0;
  for (std::size_t h : hits) {
    const int partner = found[h]->kind;
    const KindsMatched* known = nullptr;
    for (const KindsMatched& m : kinds_matched_)
      if (m.kind == kind && m.partner == partner) known = &m;
    if (!known) {
      KindsMatched m{kind, partner, 0};
      for (std::size_t at = 0; at < listed.size(); ++at)
        if (kinds().is_a(partner, listed[at])) m.matched |= std::uint64_t{1} << at;
      kinds_matched_[kinds_matched_next_] = m;
      known = &kinds_matched_[kinds_matched_next_];
      kinds_matched_next_ = (kinds_matched_next_ + 1) % kinds_matched_.size();
    }
    matched |= known->matched;
  }
  return matched;
}

void World::run_contacts(bool synced) {
  // Unless every box is known to be up to date already (see run_motion).
  if (!synced) sync_footprints();
  // Kinds are fixed while the world runs; cleared here all the same, so nothing kept
  // outlives a phase.
  kinds_matched_.fill({});
  PhaseList phase_list(spare_list_);
  std::vector<Instance*>& list = phase_list.list;
  for (Instance* i : active_list())
    if (kinds().events(i->kind) & kEvContact) list.push_back(i);
  PlacedMask me, other;
  // The partner candidates over `me` in creation order, and the places in that list of those
  // that overlap it, as things stood when `current` was last set.
  std::vector<Instance*>& found = contact_found_;
  std::vector<std::size_t>& hits = contact_hits_;
  // Takes the candidates and tests them all; false when none overlaps.
  auto candidates = [&](const Instance& inst) {
    found.clear();
    hits.clear();
    for (Instance* o : partner_entries(inst.kind, me.box)) {
      if (o == &inst || !o->active_ || o->destroyed_) {
        // An inactive one is listed too: a handler may wake it before a later kind's turn.
        if (o != &inst) found.push_back(o);
        continue;
      }
      compute_placed(*o, o->x, o->y, other);
      if (masks_overlap(me, other)) hits.push_back(found.size());
      found.push_back(o);
    }
    return !hits.empty();
  };
  for (Instance* i : list) {
    if (!i->active_ || i->destroyed_) continue;
    compute_placed(*i, i->x, i->y, me);
    if (me.empty) continue;
    // Until a handler runs nothing moves: when no partner overlaps now, no handler runs for
    // this instance at all.
    if (!candidates(*i)) continue;
    // The mask, the candidates and their overlaps depend only on where things stand, which
    // only a contact handler changes; so one query serves every listed kind until one runs,
    // and until then only those that overlap need asking about their kind, and only the
    // listed kinds one of them is need their turn (with 64 kinds listed at most).
    const std::vector<int>& listed = kinds().get(i->kind)->contact_kinds;
    const bool skips = listed.size() <= 64;
    bool current = true;
    std::uint64_t matched = skips ? kinds_matched(i->kind, listed, found, hits) : 0;
    for (std::size_t at = 0; at < listed.size(); ++at) {
      if (!i->active_ || i->destroyed_) break;
      if (!current) {
        compute_placed(*i, i->x, i->y, me);
        if (me.empty) break;
        candidates(*i);
        current = true;
        if (skips) matched = kinds_matched(i->kind, listed, found, hits);
      }
      if (skips) {
        // No overlapping candidate is of the kinds before the next matched one.
        const std::uint64_t ahead = at < 64 ? matched >> at << at : 0;
        if (ahead == 0) break;
        at = static_cast<std::size_t>(std::countr_zero(ahead));
      }
      const int k = listed[at];
      for (std::size_t n = 0, h = 0; n < found.size(); ++n) {
        if (current) {
          if (h == hits.size()) break;
          n = hits[h++];
        }
        Instance* o = found[n];
        if (!i->active_ || i->destroyed_) break;
        if (!o->active_ || o->destroyed_ || !kinds().is_a(o->kind, k)) continue;
        if (!current) {
          compute_placed(*o, o->x, o->y, other);
          if (!masks_overlap(me, other)) continue;
        }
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
