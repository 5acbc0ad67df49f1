/*
 * The start-up room's code sets the in-memory globals and the first background tint, while its
 * objects do the timed work. ObjIniGeneral loads the profile at creation and acts on it a few
 * frames later. ObjSlidergroove seeds the generator at game start, makes the settings object after
 * two frames, and grows a bar whose length alone decides when the room ends. That delay matters
 * because the settings object reads the profile from its first step on.
 */
#include "startup/startup_room.h"

#include <random>

#include "game/fade.h"
#include "game/kind_table.h"
#include "game/outlined_text.h"
#include "game/press_bounce.h"
#include "game/touch.h"
#include "platform/font.h"
#include "startup/profile.h"
#include "startup/settings.h"

namespace isles {

namespace {

constexpr Colour kNoticeGreen = make_colour(74, 208, 55);
constexpr Colour kStartupTint = make_colour(5, 5, 200);

// The advertising identifiers of the Android edition (build settings).
constexpr const char* kAdUnit = "rhythm-isles-interstitial";
constexpr const char* kAdApp = "rhythm-isles-app";

}  // namespace

// ---------------------------------------------------------------- obj_ini_general

void ObjIniGeneral::on_create() {
  alarm[kApplyScreen] = kApplyFrames;
  load_profile(world());
}

void ObjIniGeneral::on_alarm(int index) {
  if (index != kApplyScreen) return;
  World& w = world();
  const Globals& g = globals(w);
  // A `screen` value other than 0 or 1 leaves the window as it is; the music is started in either
  // case.
  if (g.profile.screen == 0)
    w.system().set_fullscreen(true);
  else if (g.profile.screen == 1)
    w.system().set_fullscreen(false);
  start_menu_music(w);
}

void ObjIniGeneral::on_draw() {
  World& w = world();
  // The drawing state is set before the room test, so it changes in other rooms too, where no
  // notice is drawn.
  w.draw.font = w.fonts().find("font_pusab");
  w.draw.halign = HAlign::Center;
  w.draw.colour = kNoticeGreen;
  if (w.room_name() == "rm_valores")
    draw_text_outline(w, 960, 900, "Please Use Headphones", 2, kBlack, 30, 0.7, 0.7, 0);
}

// ---------------------------------------------------------------- obj_slidergroove

void ObjSlidergroove::on_create() {
  take_own_picture(*this);
  alarm[kMakeSettings] = 2;
  img = 0;
}

void ObjSlidergroove::on_game_start() {
  World& w = world();
  seed_afresh(w);
  globals(w).session.admob = 0;
  if (w.system().os() == OsKind::Android) w.system().ad_init(kAdUnit, kAdApp);
}

void ObjSlidergroove::on_alarm(int index) {
  // Outside the visible area: it applies the settings and shows nothing.
  if (index == kMakeSettings) world().create(kinds::obj_change_texture, -500, 0);
}

void ObjSlidergroove::on_step() { img += kGrowth; }

void ObjSlidergroove::on_draw() {
  World& w = world();
  // 117 steps of 0.04 make 4.68, but a sum of doubles can land a hair below it. The approximate
  // compare keeps such an error from costing another frame.
  if (!approx_lt(img, kFull)) {
    w.goto_next_room();
    return;
  }
  // `img` stretches the bar sideways; the object's own picture is drawn second and so lies over
  // it.
  w.draw_sprite(w.sprites().find("spr_piso_01"), 0, x, y, img, 0.55, 0, kNoticeGreen, 1);
  w.draw_sprite(sprite_index, image_index, x - 5, y, image_xscale, image_yscale, 0, kWhite, 1);
}

void ObjSlidergroove::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("img", img);
}

// ---------------------------------------------------------------- picture instances

void ObjPicture::fields(FieldVisitor& v) {
  Instance::fields(v);
  // Comparing with the old name keeps a visitor that merely reads the fields from resetting a
  // sprite chosen since.
  std::string before = picture;
  v.field("picture", picture);
  // A room assigns the name right after creation; the picture follows it.
  if (picture != before) sprite_index = world().sprites().find(picture);
}

// ---------------------------------------------------------------- first values

void set_first_values(Globals& g, OsKind os, Random& random) {
  const bool android = os == OsKind::Android;
  // The run state is replaced whole. The groups below are set field by field, so a field not named
  // here keeps its value.
  g.run = RunState{};
  // Level identity.
  g.level.estoyaqui = 0;
  g.level.isla = 1;
  g.level.challengesestoy = 0;
  g.level.practixd[0] = 0;
  g.level.levelstarts = 1;
  // Editor mode.
  g.editor.leveleditortest = 1;
  g.editor.pagina = 1;
  g.editor.borrar = 0;
  // Settings kept in memory.
  g.session.intpart = android ? 10 : 1;
  g.session.alpha = 1;
  // Effect and interface state.
  g.session.negrito = 0;
  g.session.audiomenu = 1;
  g.session.aleatorio = static_cast<int>(random.whole_range(1, 5));
  g.session.colorpage = 1;
  g.session.cube = 1;
  g.session.nave = g.session.ball = g.session.ufo = g.session.wave = g.session.robot = g.session.spider =
      g.session.swing = g.session.voider = g.session.jetpak = g.session.leon = g.session.moush = 0;
}

void seed_afresh(World& w) {
  // A generator still at its built-in start was not seeded by the runner or a test.
  Random untouched, now = w.random();
  if (now.next() != untouched.next()) return;
  std::random_device device;
  // Two 32-bit draws fill the upper and lower halves of the 64-bit seed.
  w.random().seed_with((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

// ---------------------------------------------------------------- the room

void enter_startup_room(World& w) {
  set_first_values(globals(w), w.system().os(), w.random());
  w.backgrounds[0].blend = kStartupTint;
  w.backgrounds[1].blend = kStartupTint;
  w.create(kinds::obj_negro, 0, 0);
}

}  // namespace isles
