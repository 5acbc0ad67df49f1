#pragma once
// The scenery of the levels (and of the main menu's scene). Each piece decides once, when it
// is made, whether it exists at the player's graphics settings (`detail`, `lowdetail`) and
// whether it glows through a halo; at room start some cast a light beam. Then they spin,
// sway, pulse with the speed step, light up when the player passes or take the level colour.
// None of it touches the player's run.
#include <span>
#include <string>

#include "game/kind_table.h"
#include "platform/instance.h"

namespace isles {

// When a kind removes itself at creation.
enum class DecoGone {
  Never,
  BelowHigh,  // `detail` below 2
  AtLow,      // `detail` 0
  LowDetail,  // `lowdetail` 1
};

// Where a kind's halo is drawn.
enum class HaloDepth {
  Own,          // the halo kind's own depth
  Behind,       // depth 99
  BehindMaker,  // the maker's depth + 1
};

struct DecoRow {
  int kind;
  DecoGone gone;
  bool halo;          // one is made when the piece exists and `detail` is not 0
  double halo_scale;  // relative to the maker's scales
  double halo_alpha;  // below 0: the halo's own
  HaloDepth halo_depth;
  Colour halo_tint;
  double halo_below;  // the halo sits this many times the maker's y scale below it
  bool beam;          // casts a light beam at room start
};

std::span<const DecoRow> decoration_rows();
const DecoRow* decoration_row(int kind);

// Whether a kind of decoration removes itself at creation at these settings.
bool decoration_gone(DecoGone gone, int detail, int lowdetail);

// The decoration kinds without motion of their own, and the base of the others: removal,
// halo and room-start beam by the kind's row.
class Decoracion : public Behaviour<Decoracion> {
 public:
  void on_create() override;
  void on_room_start() override;

 protected:
  // The creation steps that a room's placed values (assigned after the create event) would
  // undo; run again at room start. Nothing by default.
  virtual void settle() {}
  virtual double beam_scale() const { return 1; }
  void fit_halo_to_maker();
  int halo_ = 0;
};

// dec_desert_07, dec_frozen_04, dec_frozen_10: a degree more every step.
class DecoGiraPaso final : public Behaviour<DecoGiraPaso, Decoracion> {
 public:
  void on_step() override;
};

// dec_stiky_08, dec_frozen_03: a degree more every begin step.
class DecoGiraInicio final : public Behaviour<DecoGiraInicio, Decoracion> {
 public:
  void on_begin_step() override;
};

// dec_desert_01: shows the frame of the shared animation counter `secuencias`.
class DecDesert01 final : public Behaviour<DecDesert01, Decoracion> {
 public:
  void on_create() override;
  void on_end_step() override;
};

// dec_stiky_09: sways up to 10 degrees and down to -20, half a degree a step.
class DecStiky09 final : public Behaviour<DecStiky09, Decoracion> {
 public:
  int xd = 0;  // 0 rising, 1 falling

  void on_create() override;
  void on_step() override;
  void fields(FieldVisitor& v) override;
};

// dec_frozen_05: a sign showing its room-given text `hola` above its picture.
class DecFrozen05 final : public Behaviour<DecFrozen05, Decoracion> {
 public:
  std::string hola;

  void on_create() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;
};

// deco_normal_02: takes the level colour every step.
class DecoNormal02 final : public Behaviour<DecoNormal02, Decoracion> {
 public:
  void on_step() override;
};

// obj_deco_retro_01: takes the level colour and turns clockwise.
class ObjDecoRetro01 final : public Behaviour<ObjDecoRetro01, Decoracion> {
 public:
  void on_step() override;
};

// par_efecto_zoom and its children deco_normal_05 and (below) deco_normal_03: a small
// pulse between x scale 0.2 and 0.25 at 0.005 x the speed step a frame.
class ParEfectoZoom : public Behaviour<ParEfectoZoom, Decoracion> {
 public:
  int efecto = 0;  // 0 shrinking, 1 growing

  void on_create() override;
  void on_step() override;
  void fields(FieldVisitor& v) override;

 protected:
  void settle() override;
};

// The pieces that light up (frame 1) from the first frame a mode body overlaps them, for the
// rest of the room.
class DecoNormal03 final : public Behaviour<DecoNormal03, ParEfectoZoom> {
 public:
  static constexpr int kContacts[] = {kinds::obj_player};  // every mode body

  void on_create() override;
  void on_contact(int kind, Instance& body) override;
};

// deco_normal_04: the small pulse of its own, mirrored whole when placed mirrored.
class DecoNormal04 final : public Behaviour<DecoNormal04, Decoracion> {
 public:
  static constexpr int kContacts[] = {kinds::obj_player};

  int efecto = 0;
  int oki = 0;  // 1 when placed with a negative x scale

  void on_create() override;
  void on_step() override;
  void on_contact(int kind, Instance& body) override;
  void fields(FieldVisitor& v) override;

 protected:
  void settle() override;
};

// deco_normal_07: a large pulse between x scale 0.8 and 1 at 0.02 x the speed step, lights
// up, and casts a beam (smaller on island 2).
class DecoNormal07 final : public Behaviour<DecoNormal07, Decoracion> {
 public:
  static constexpr int kContacts[] = {kinds::obj_player};

  int efecto = 0;

  void on_create() override;
  void on_step() override;
  void on_contact(int kind, Instance& body) override;
  void fields(FieldVisitor& v) override;

 protected:
  double beam_scale() const override;
};

// One frame of the two-way pulse: shrinking while `size` is above `low`, growing while below
// `high`, turning with no change in the frame that finds the bound.
void pulse_step(int& efecto, double& size, double low, double high, double step);

}  // namespace isles
