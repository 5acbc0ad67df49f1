#pragma once
// The game's shared variables, as one struct. Initialisers are the first values the
// start-up gives them; the groups follow how the game uses them.
#include <memory>

#include "platform/world.h"

namespace isles {

struct Globals final : SharedState {
  // ---- run state of one attempt ----
  double distancia1 = 889, distancia2 = 500;  // view size
  double velocidad = 1;                       // zoom easing step
  double velocidadreal = 1;                   // speed step
  int playing = 0;                            // mode code
  double gravedad = 270;                      // gravity side restored after a dash
  double angleplay = 0;                       // drawn icon angle
  double speedplay = 8.5;                     // base horizontal speed
  int padya = 0;                              // orb lock
  int flip = 0;                               // mirrored view
  int directions = 1;                         // running direction
  double xxx = 1;                             // horizontal projection factor
  int duales = 0;
  int gravedadwave = 1;
  double viewanglexd = 0;                     // view rotation code
  int key = 0;
  int freefly = 0;
  int savereal = -1;                          // checkpoint counter
  int blancos = 1;                            // 0 while the icon flashes white
  int resplaya = 0;
  double alphares = 0;
  Colour color1 = kWhite, color2 = kWhite, color3 = kWhite, color4 = kWhite;
  double secuencias = 0;                      // decoration phase; the death object adds 0.5
  double r = 0, g = 0, b = 0, v = 0;          // level colour target and rate

  // ---- level identity ----
  int estoyaqui = 0;
  int isla = 1;
  int challengesestoy = 0;
  int practixd[1] = {0};
  int levelstarts = 1;
  int levelstart = 0;
  double starsaqui = 0, orbesaqui = 0;

  // ---- editor ----
  int leveleditortest = 1;
  int pagina = 1;
  int borrar = 0;

  // ---- settings kept in memory only ----
  int intpart = 1;
  double alpha = 1;
  int admob = 0;

  // ---- effect and interface state ----
  double negrito = 0;
  int audiomenu = 1;
  int aleatorio = 1;
  int colorpage = 1;
  int cube = 1, nave = 0, ball = 0, ufo = 0, wave = 0, robot = 0, spider = 0, swing = 0, voider = 0,
      jetpak = 0, leon = 0, moush = 0;

  // ---- level objects / level play ----
  // Profile and settings values the level reads (start-up loads and saves them).
  Colour pcolor1 = kWhite, pcolor2 = 255, pcolor3 = kWhite, pcolor4 = 65535;  // saved icon colours
  int coins[121] = {};  // coin-taken flags, elements 1..120
  int particulas = 0;   // 0 particles on
  int lowdetail = 0;    // 0 full detail
  int detail = 2;       // 0 low, 1 basic, 2 high

  // ---- player ----
  // Profile and settings values the player reads (start-up loads and saves them).
  int audioreal = 0;      // sound: 0 on, 1 off
  int texturepack = 1;    // 1..12; the moush rider's picture follows it
  int iconcube[13] = {};  // picture per icon slot, elements 1..12

  // ---- level play: pause menu ----
  int pause = 0;  // 1 while the pause menu is open; every pause button starts it at 0

  // ---- profile and settings (start-up) ----
  // The rest of the profile kept in data.ini (the colours, coins, detail settings, sound,
  // texture pack and icon slots are in the sections above). Arrays are used from index 1.
  int winlevel[41] = {};       // level won in normal mode, elements 1..40
  double progreslvl[41] = {};  // best percentage in normal mode, elements 1..40
  double practlvl[41] = {};    // best percentage in practice mode, elements 1..40
  int challenges[11] = {};     // challenge won, elements 1..10
  double stars = 0, orbes = 0; // totals
  int screen = 0;              // 0 full screen, 1 windowed
  int resolucion = 0;          // drawing-surface size 0..3

  // ---- front end: carousels ----
  double xxpos = 960;  // x of island card 1's slot; card k's slot is 1920 x (k - 1) further
  double xpos = 960;   // x of level card 1's slot, likewise

  // ---- start-up: save bookkeeping ----
  // Not a game variable: set once a failed save has been reported, so the player is told
  // once per run that progress stays in memory only.
  bool save_failure_reported = false;

  void fields(FieldVisitor& v) override;
  void run_state_fields(FieldVisitor& v) override;
  std::unique_ptr<SharedState> clone() const override { return std::make_unique<Globals>(*this); }
  void restore_from_snapshot(const SharedState& saved) override;
};

// The game's shared variables as the world holds them.
inline Globals& globals(World& w) { return static_cast<Globals&>(*w.shared()); }

// The run state's values at the start of an attempt — mode, speed, gravity, size of view,
// mirror, direction, rotation code, key and free flight — as both the start-up and every
// level start give them.
void reset_run_state(Globals& g);

// Copies the profile and the settings from `live` into `to` (a checkpoint reload keeps them).
void keep_profile_and_settings(const Globals& live, Globals& to);

}  // namespace isles
