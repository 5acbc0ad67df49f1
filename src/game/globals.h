#pragma once
// The game's shared variables, as one struct of nested groups. The groups follow how the
// game uses them: an attempt resets `run` in one assignment, a checkpoint reload keeps
// `profile` in one. Initialisers are the first values the start-up gives them. The names of
// the variables themselves are the game's own: the trace and the runner's --set use them.
#include <memory>
#include <string>

#include "game/text_box.h"
#include "platform/world.h"

namespace isles {

// The run state of one attempt. `RunState{}` is how the start-up leaves it; a level start
// gives `RunState::at_level_start`.
struct RunState {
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
  double viewanglexd = 0;  // view rotation code
  int key = 0;
  int freefly = 0;
  int savereal = -1;  // checkpoint counter
  int blancos = 1;    // 0 while the icon flashes white
  int resplaya = 0;
  double alphares = 0;
  Colour color1 = kWhite, color2 = kWhite, color3 = kWhite, color4 = kWhite;  // displayed colours
  double secuencias = 0;              // decoration phase; the death object adds 0.5
  double r = 0, g = 0, b = 0, v = 0;  // level colour target and rate

  // An attempt's start: no checkpoint yet, the icon in the player's own colours.
  static RunState at_level_start(const struct Profile& profile);
};

// Which level is being played, and where the carousels stand.
struct LevelIdentity {
  int estoyaqui = 0;  // level id 1..40, 0 outside levels
  int isla = 1;
  int challengesestoy = 0;
  int practixd[1] = {0};                // practice mode
  int levelstarts = 1;                  // island page
  int levelstart = 0;                   // level-card page
  double starsaqui = 0, orbesaqui = 0;  // the rewards of the level being played
  double xxpos = 960;                   // x of island card 1's slot; card k's slot is 1920 x (k - 1) further
  double xpos = 960;                    // x of level card 1's slot, likewise
};

struct EditorState {
  int leveleditortest = 1;  // 2 normal play, 1 editing, 0 test play inside the editor
  int pagina = 1;
  int borrar = 0;
  int objectalv = 56;               // the kind a placement creates
  int canclick = 0;                 // 0 while the pointer is over a free cell
  double levelnumber = 0;           // the next new saved level's number
  std::string currentlevel = "-1";  // the level the save button rewrites; "-1" before a first save
  std::string current = "-1";       // the level loaded last
};

// What data.ini holds: progress, the icon, and the settings. Arrays are used from index 1.
struct Profile {
  Colour pcolor1 = kWhite, pcolor2 = 255, pcolor3 = kWhite, pcolor4 = 65535;  // icon colours
  int iconcube[13] = {};                                                      // picture per icon slot, elements 1..12
  int winlevel[41] = {};        // level won in normal mode, elements 1..40
  double progreslvl[41] = {};   // best percentage in normal mode, elements 1..40
  double practlvl[41] = {};     // best percentage in practice mode, elements 1..40
  int coins[121] = {};          // coin-taken flags, elements 1..120
  int challenges[11] = {};      // challenge won, elements 1..10
  double stars = 0, orbes = 0;  // totals
  // settings
  int audioreal = 0;    // sound: 0 on, 1 off
  int screen = 0;       // 0 full screen, 1 windowed
  int resolucion = 0;   // drawing-surface size 0..3
  int detail = 2;       // 0 low, 1 basic, 2 high
  int particulas = 0;   // 0 particles on
  int lowdetail = 0;    // 0 full detail
  int texturepack = 1;  // 1..12; the moush rider's picture follows it
  // Not a game variable: set once a failed save has been reported, so the player is told
  // once per run that progress stays in memory only.
  bool save_failure_reported = false;
};

// State of the program's run that belongs to no attempt and is never saved: the fade, the
// menus, the garage's tabs, the pause and the advertising count.
struct SessionState {
  int intpart = 1;  // particle interval
  double alpha = 1;
  int admob = 0;       // deaths counted for the advertising
  double negrito = 0;  // fade target
  int audiomenu = 1;
  int aleatorio = 1;
  int colorpage = 1;
  int cube = 1, nave = 0, ball = 0, ufo = 0, wave = 0, robot = 0, spider = 0, swing = 0, voider = 0, jetpak = 0,
      leon = 0, moush = 0;  // the garage's mode tabs
  int pause = 0;            // 1 while the pause menu is open; every pause button starts it at 0
  // A pause asked for in the frame a death replaces the level (restart or checkpoint reload),
  // which would wipe the menu: the pause button of the level as it then stands opens it.
  bool pause_queued = false;
};

// The vault's shared values: the code typed, the reply on show and the eight replies.
struct VaultState {
  std::string textyoto;
  int queseyo = 0;
  std::string dialogo[8];
};

struct Globals final : SharedState {
  RunState run;
  LevelIdentity level;
  EditorState editor;
  Profile profile;
  SessionState session;
  TextBoxes text_boxes;
  VaultState vault;

  void fields(FieldVisitor& v) override;
  void run_state_fields(FieldVisitor& v) override;
  std::unique_ptr<SharedState> clone() const override { return std::make_unique<Globals>(*this); }
  void restore_from_snapshot(const SharedState& saved) override;
};

// The game's shared variables as the world holds them.
inline Globals& globals(World& w) { return static_cast<Globals&>(*w.shared()); }

}  // namespace isles
