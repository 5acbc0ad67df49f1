#include "level_objects/chase.h"

#include "game/kind_table.h"
#include "level_objects/level_look.h"
#include "platform/world.h"

namespace isles {

namespace {

// The two sequences, by kind: where the monster appears relative to the player (and at what
// room height), its speed before and after the slow-down, its mirror, and the life.
struct ChaseRow {
  int kind;
  double dx, y;
  double speed, slow_speed;
  double xscale;
  int life;
};

constexpr ChaseRow kChases[] = {
    {kinds::sec_1_1, -520, 1250, 13, 8.8, 0.8, 475},
    {kinds::sec_1_2, 520, 430, -13, -8.8, -0.8, 600},
};
constexpr double kMonsterYScale = 0.8;
constexpr int kSlowDownAfter = 30;

const ChaseRow& chase_of(int kind) { return kind == kinds::sec_1_2 ? kChases[1] : kChases[0]; }

// The lower half hangs this far below the upper half, times the upper half's x scale.
constexpr double kLowerHalfDrop = 50;
constexpr double kRockStep = 3, kRockReach = 30;

}  // namespace

void rock(double& angle, int& paso, double side) {
  if (paso == 1) {
    if (approx_lt(angle * side, kRockReach))
      angle += kRockStep * side;
    else
      paso = 2;
  }
  if (paso == 2) {
    if (approx_gt(angle * side, 0))
      angle -= kRockStep * side;
    else
      paso = 1;
  }
}

// ---------------------------------------------------------------- sequences

void ObjSecuencia::on_create() {
  const ChaseRow& c = chase_of(kind);
  if (Instance* m = world().create(kinds::obj_monster_01, x + c.dx, c.y)) {
    m->hspeed = c.speed;
    m->image_xscale = c.xscale;
    m->image_yscale = kMonsterYScale;
  }
  alarm[kAlarmSlowDown] = kSlowDownAfter;
  alarm[kAlarmEnd] = c.life;
}

void ObjSecuencia::on_step() {
  if (Instance* p = world().first(kinds::obj_player)) {
    x = p->x;
    y = p->y;
  }
}

void ObjSecuencia::on_alarm(int index) {
  World& w = world();
  if (index == kAlarmSlowDown) {
    double speed = chase_of(kind).slow_speed;
    w.each(kinds::obj_monster_01, [speed](Instance& m) { m.hspeed = speed; });
  } else if (index == kAlarmEnd) {
    w.each(kinds::obj_monster_01, [](Instance& m) { m.destroy(); });
    destroy();
  }
}

// ---------------------------------------------------------------- monster

void ObjMonster01::on_create() {
  take_kind_picture(*this);
  paso = 1;
  // Made before the sequence scales the upper half, so the drop is 50 pixels.
  if (Instance* lower = world().create(kinds::obj_monster_01_b, x, y + kLowerHalfDrop * image_xscale)) {
    lower->image_xscale = image_xscale;
    lower->image_yscale = image_yscale;
  }
}

void ObjMonster01::on_destroy() {
  world().each(kinds::obj_monster_01_b, [](Instance& lower) { lower.destroy(); });
}

void ObjMonster01::on_step() {
  if (image_xscale > 0)
    rock(image_angle, paso, +1);
  else if (image_xscale < 0)
    rock(image_angle, paso, -1);
}

void ObjMonster01::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("paso", paso);
}

void ObjMonster01B::on_create() {
  take_kind_picture(*this);
  paso = 1;
}

void ObjMonster01B::on_step() {
  // Every lower half follows the first upper half, before that half's motion of the frame.
  Instance* upper = world().first(kinds::obj_monster_01);
  if (!upper) return;
  x = upper->x;
  image_xscale = upper->image_xscale;
  image_yscale = upper->image_yscale;
  if (image_xscale > 0)
    rock(image_angle, paso, -1);
  else if (image_xscale < 0)
    rock(image_angle, paso, +1);
}

void ObjMonster01B::fields(FieldVisitor& v) {
  Behaviour::fields(v);
  v.field("paso", paso);
}

}  // namespace isles
