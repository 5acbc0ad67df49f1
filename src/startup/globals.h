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
  int secuencias = 0;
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

  void fields(FieldVisitor& v) override;
  void run_state_fields(FieldVisitor& v) override;
  std::unique_ptr<SharedState> clone() const override { return std::make_unique<Globals>(*this); }
  void restore_from_snapshot(const SharedState& saved) override;
};

// The game's shared variables as the world holds them.
inline Globals& globals(World& w) { return static_cast<Globals&>(*w.shared()); }

}  // namespace isles
