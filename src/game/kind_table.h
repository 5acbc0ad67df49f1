/*
 * Holds the kinds as a macro list that is expanded several times with a different X: here into
 * named constants and into a count, and in the .cpp into the rows that the lookup functions
 * search. The list is cut into stretches that ISLES_KIND_LIST joins in number order, and a row's
 * place in that order is also its index in the table. Each row takes its depth from the layer
 * constants and its solid and visible flags from a KindFlags value. Adding a kind therefore means
 * adding one X row at the right place, and the constant, the count and the table row follow.
 */
#pragma once
// Every object kind of the game with its fixed number, as data. Contacts, the editor's palette
// and files, and the objects that name others all go by these numbers, so game code writes
// kinds::obj_cubo and never a bare number. The rows and the constants come from one list below,
// so they cannot disagree; the .cpp checks at compile time that the numbers run 0..N-1.
#include <span>
#include <string_view>

namespace isles {

// Filled by position from an X row in the .cpp, so the order of the members is part of the
// contract: swapping two of the same type, such as solid and visible, would still compile and
// silently exchange their meaning. The text members view string literals, so rows can be copied
// and kept freely.
struct KindRow {
  // Equal to the row's index in the table, which is what lets kind_by_number index directly
  // instead of searching: row 93 is obj_cubo and holds 93.
  int number;
  // Made from the identifier in the list, so it matches the constant letter for letter, capitals
  // included (O_PAUSE, obj_cubo). Names are unique, because a repeated one would define the same
  // constant twice and fail to compile.
  std::string_view name;
  // May point forward in the list: obj_piso_01 is 56 and its parent obj_piso_real is 80. That
  // works because all the constants exist before the rows are built. Sprite, depth and flags are
  // not taken from the parent; each row states its own.
  int parent;               // kind number of the parent, kNoKind for none
  // Plain text, so the compiler does not check it the way it checks a parent's name. It need not
  // be unique either: obj_bloques and obj_enemies both start with ed_boton_3.
  std::string_view sprite;  // default picture name, empty for none
  // The rows take it from namespace layer, so changing one constant there moves every kind of that
  // layer together. Kinds of equal depth are not ordered by this value.
  int depth;                // drawing depth: larger draws first (further back)
  // True for the ground kinds alone, obj_piso_01 to obj_piso_12 and obj_piso_real. Hazards such as
  // obj_enemigo are not solid, so this flag cannot be used to ask whether a kind matters on
  // contact.
  bool solid;
  // Independent of the depth: obj_ini_general sits in layer::none and is still flagged visible,
  // while tri_zoom sits in layer::object and is not.
  bool visible;
};

// Must lie outside the table's range. Zero would not do, since it is obj_bloque_01. Being
// negative, it makes kind_by_number return nullptr, and that is how the walk up the parents in
// kind_is_a comes to its end.
inline constexpr int kNoKind = -1;

// The two flags of a row, named for the list below.
struct KindFlags {
  // First of the two, so the braces below read solid, then visible; the row macro in the .cpp
  // picks the members out by name.
  bool solid;
  bool visible;
};
// The usual choice, for scenery, players and menus but also for hazards, portals, pads and orbs,
// which can be touched without being ground.
inline constexpr KindFlags kPlain{false, true};
// Carried by the same kinds that use layer::floor. A child of obj_piso_real has to state it again,
// because flags are not inherited.
inline constexpr KindFlags kSolid{true, true};
// For kinds that act without being seen, such as the triggers and obj_meta. They still have a
// number, a name and a depth like the rest, so lookups treat them no differently.
inline constexpr KindFlags kHidden{false, false};

// Drawing layers. A larger depth is drawn further back; negative depths draw over the level.
namespace layer {
// Has the same value as object, so it is no layer of its own: a kind listed here that began to
// draw would land among the portals and orbs. The separate name records that its depth carries no
// meaning.
inline constexpr int none = 0;           // kinds that draw nothing of their own
// The largest depth of the list, far above beam at 300, so new background layers can be put
// between the two without moving obj_lluvia from the very back.
inline constexpr int rain = 100001;      // the menus' rising bubbles, behind everything
// Behind the specks at 250 and the scenery at 80, so a beam from obj_laser never covers the
// decoration it crosses.
inline constexpr int beam = 300;         // light beams cast across the level
// Between beam and halo: the specks pass in front of the light beams but behind the glows, the
// scenery and the blocks.
inline constexpr int speck = 250;        // ambient specks of the level view
// Larger than scenery at 80, so a glow is painted before the decoration and shows only around it.
// deco_normal_00 and obj_deco_retro_02 use it.
inline constexpr int halo = 100;         // glows and rings that objects put behind themselves
// Drawn before hazards and blocks, so decoration cannot hide something the player has to avoid or
// land on. par_efecto_zoom has the same depth as its two children.
inline constexpr int scenery = 80;       // decoration and scenery
// Must stay larger than tinted_block and floor. At 20 against 10 the hazard is painted first and a
// block overlapping it covers the shared part; below 10 the hazard would show over the block's
// face.
inline constexpr int hazard = 20;        // hazards sit behind the faces of the blocks
// Between hazard at 20 and floor at 10, so obj_bloque_01 covers a hazard it overlaps and is itself
// covered by a solid block.
inline constexpr int tinted_block = 15;  // the level-coloured block that nobody touches
// In front of scenery and hazards, but behind the monster, the objects and the player, which
// therefore stay visible where they overlap a block.
inline constexpr int floor = 10;         // ground and solid blocks
// Smaller than floor, so the monster is seen over the blocks it passes, yet larger than object, so
// portals, pads and orbs stay visible on top of it.
inline constexpr int monster = 5;        // the chase monster, in front of the level
// The middle of the scale: positive depths lie behind the interactive objects and negative ones in
// front. Hidden triggers are listed here too, where the depth has no visible effect.
inline constexpr int object = 0;         // portals, pads, orbs, coins, triggers, markers
// Painted over the pads, orbs and portals at 0, but still under the player's trail and body, so a
// burst does not hide the icon.
inline constexpr int particle = -5;      // particles of the level objects
// One step behind player, with no whole number left between them: the trail and flames come out
// from under the body and nothing can slip in between.
inline constexpr int trail = -9;         // the player's trail, wave line and dash flames
// Shared by obj_player, its mode bodies and obj_camara, and also by obj_muerte and obj_exhibicion.
// obj_camara_new is not here but in layer::none.
inline constexpr int player = -10;       // the bodies and the camera that draws the icon
// Smaller than player, so the burst of obj_rayito_xd covers the icon for a moment, while menu
// controls at -100 still lie over it.
inline constexpr int flash = -20;        // portal flash bursts, over the player
// In front of every layer of the level, from rain to flash, so menu controls are not covered by
// moving objects or bubbles behind them.
inline constexpr int menu = -100;        // menu, garage and card controls
// One step in front of menu, so obj_selectoralv is painted after the control it marks whatever
// order the two were created in.
inline constexpr int highlight = -101;   // the garage's selection mark over a control
// The gap up to menu at -100 keeps the editor's bars over the placed level and over ordinary menu
// controls; it stays behind the hud and the pause layers.
inline constexpr int editor = -500;      // editor bars, palette and cursor
// Over the level and the editor, but larger than pause_dim, so the progress bar and obj_gg are
// darkened with the level while the pause menu is open.
inline constexpr int hud = -900;         // progress bar and completion banner
// Must stay between hud and pause. At -999 the layer of P_CAPA_XD is painted over the progress bar
// at -900 and under the pause buttons at -1000, which keep their full brightness.
inline constexpr int pause_dim = -999;   // the pause menu's dim layer
// One step in front of pause_dim. O_PAUSE and the two checkpoint buttons share it with the buttons
// of the open menu, so the dim layer does not cover them either.
inline constexpr int pause = -1000;      // pause and checkpoint buttons
// Far in front of pause, so a black fade hides the level, the menus, the hud and the pause buttons
// alike. Any new layer that the fade should cover needs a depth larger than this.
inline constexpr int fade = -10000;      // the full-screen fade overlay
// One step in front of fade, so obj_quitgame stays readable while the screen behind it is dimmed.
// At a depth larger than -10000 it would be darkened too.
inline constexpr int dialog = -10001;    // the quit dialog, over the half fade
// The smallest depth of the list: obj_cancel_exit and obj_exit_option are painted last, over the
// panel of the dialog they belong to. Equal depth with dialog would leave that order open.
inline constexpr int dialog_button = -10002;
}  // namespace layer

// The list: X(number, name, parent, picture, depth, flags), in number order, one macro per
// stretch of numbers. Flags: kPlain (not solid, visible), kSolid (solid, visible), kHidden (not
// solid, not drawn). "spare_NNN" and "scenery_NN" are further kinds without behaviour that no
// code uses by number; the "*_look_*" kinds are the placed speed portals, pads and orbs, one per
// picture, since their parents tell them apart by picture.

// 0..71: the level-coloured block, decoration and scenery around the twelve editor blocks.
#define ISLES_KINDS_SCENERY(X)                                                      \
  X(0, obj_bloque_01, kNoKind, "", layer::tinted_block, kPlain)                     \
  X(1, dec_desert_01, kNoKind, "", layer::scenery, kPlain)                          \
  X(2, dec_desert_03, kNoKind, "", layer::scenery, kPlain)                          \
  X(3, dec_desert_07, kNoKind, "", layer::scenery, kPlain)                          \
  X(4, dec_stiky_03, kNoKind, "", layer::scenery, kPlain)                           \
  X(5, dec_stiky_04, kNoKind, "", layer::scenery, kPlain)                           \
  X(6, dec_stiky_07, kNoKind, "", layer::scenery, kPlain)                           \
  X(7, dec_stiky_08, kNoKind, "", layer::scenery, kPlain)                           \
  X(8, dec_stiky_09, kNoKind, "", layer::scenery, kPlain)                           \
  X(9, dec_stiky_10, kNoKind, "", layer::scenery, kPlain)                           \
  X(10, dec_frozen_03, kNoKind, "", layer::scenery, kPlain)                         \
  X(11, dec_frozen_04, kNoKind, "", layer::scenery, kPlain)                         \
  X(12, dec_frozen_05, kNoKind, "", layer::scenery, kPlain)                         \
  X(13, dec_frozen_06, kNoKind, "", layer::scenery, kPlain)                         \
  X(14, dec_frozen_08, kNoKind, "", layer::scenery, kPlain)                         \
  X(15, dec_frozen_10, kNoKind, "", layer::scenery, kPlain)                         \
  X(16, dec_terror_04, kNoKind, "", layer::scenery, kPlain)                         \
  X(17, deco_normal_00, kNoKind, "", layer::halo, kPlain)                           \
  X(18, deco_normal_02, kNoKind, "", layer::scenery, kPlain)                        \
  X(19, deco_normal_03, par_efecto_zoom, "spr_normal_03_b", layer::scenery, kPlain) \
  X(20, deco_normal_04, kNoKind, "spr_normal_04_b", layer::scenery, kPlain)         \
  X(21, deco_normal_05, par_efecto_zoom, "spr_normal_05_b", layer::scenery, kPlain) \
  X(22, deco_normal_07, kNoKind, "", layer::scenery, kPlain)                        \
  X(23, obj_laser, kNoKind, "spr_lasers", layer::beam, kPlain)                      \
  X(24, obj_deco_retro_01, kNoKind, "", layer::scenery, kPlain)                     \
  X(25, obj_deco_retro_02, kNoKind, "", layer::halo, kPlain)                        \
  X(26, scenery_01, kNoKind, "", layer::scenery, kPlain)                            \
  X(27, scenery_02, kNoKind, "", layer::scenery, kPlain)                            \
  X(28, scenery_03, kNoKind, "", layer::scenery, kPlain)                            \
  X(29, scenery_04, kNoKind, "", layer::scenery, kPlain)                            \
  X(30, scenery_05, kNoKind, "", layer::scenery, kPlain)                            \
  X(31, scenery_06, kNoKind, "", layer::scenery, kPlain)                            \
  X(32, scenery_07, kNoKind, "", layer::scenery, kPlain)                            \
  X(33, scenery_08, kNoKind, "", layer::scenery, kPlain)                            \
  X(34, scenery_09, kNoKind, "", layer::scenery, kPlain)                            \
  X(35, scenery_10, kNoKind, "", layer::scenery, kPlain)                            \
  X(36, scenery_11, kNoKind, "", layer::scenery, kPlain)                            \
  X(37, scenery_12, kNoKind, "", layer::scenery, kPlain)                            \
  X(38, scenery_13, kNoKind, "", layer::scenery, kPlain)                            \
  X(39, scenery_14, kNoKind, "", layer::scenery, kPlain)                            \
  X(40, scenery_15, kNoKind, "", layer::scenery, kPlain)                            \
  X(41, scenery_16, kNoKind, "", layer::scenery, kPlain)                            \
  X(42, scenery_17, kNoKind, "", layer::scenery, kPlain)                            \
  X(43, scenery_18, kNoKind, "", layer::scenery, kPlain)                            \
  X(44, scenery_19, kNoKind, "", layer::scenery, kPlain)                            \
  X(45, scenery_20, kNoKind, "", layer::scenery, kPlain)                            \
  X(46, scenery_21, kNoKind, "", layer::scenery, kPlain)                            \
  X(47, scenery_22, kNoKind, "", layer::scenery, kPlain)                            \
  X(48, scenery_23, kNoKind, "", layer::scenery, kPlain)                            \
  X(49, scenery_24, kNoKind, "", layer::scenery, kPlain)                            \
  X(50, scenery_25, kNoKind, "", layer::scenery, kPlain)                            \
  X(51, scenery_26, kNoKind, "", layer::scenery, kPlain)                            \
  X(52, scenery_27, kNoKind, "", layer::scenery, kPlain)                            \
  X(53, scenery_28, kNoKind, "", layer::scenery, kPlain)                            \
  X(54, scenery_29, kNoKind, "", layer::scenery, kPlain)                            \
  X(55, scenery_30, kNoKind, "", layer::scenery, kPlain)                            \
  X(56, obj_piso_01, obj_piso_real, "S_BLOQUE_01", layer::floor, kSolid)            \
  X(57, obj_piso_02, obj_piso_real, "S_BLOQUE_02", layer::floor, kSolid)            \
  X(58, obj_piso_03, obj_piso_real, "S_BLOQUE_03", layer::floor, kSolid)            \
  X(59, obj_piso_04, obj_piso_real, "S_BLQOUE_04", layer::floor, kSolid)            \
  X(60, obj_piso_05, obj_piso_real, "S_BLOQUE_05", layer::floor, kSolid)            \
  X(61, obj_piso_06, obj_piso_real, "S_BLOQUE_06", layer::floor, kSolid)            \
  X(62, obj_piso_07, obj_piso_real, "S_BLOQUE_07", layer::floor, kSolid)            \
  X(63, obj_piso_08, obj_piso_real, "S_BLOQUE_08", layer::floor, kSolid)            \
  X(64, obj_piso_09, obj_piso_real, "S_BLOQUE_09", layer::floor, kSolid)            \
  X(65, obj_piso_10, obj_piso_real, "S_BLOQUE_10", layer::floor, kSolid)            \
  X(66, obj_piso_11, obj_piso_real, "S_BLOQUE_11", layer::floor, kSolid)            \
  X(67, obj_piso_12, obj_piso_real, "S_BLOQUE_12", layer::floor, kSolid)            \
  X(68, scenery_31, kNoKind, "", layer::scenery, kPlain)                            \
  X(69, scenery_32, kNoKind, "", layer::scenery, kPlain)                            \
  X(70, scenery_33, kNoKind, "", layer::scenery, kPlain)                            \
  X(71, scenery_34, kNoKind, "", layer::scenery, kPlain)

// 72..88: pickups, the player and its companions, ground, hazard parent and the cameras.
#define ISLES_KINDS_CORE(X)                                          \
  X(72, obj_coin, kNoKind, "", layer::object, kPlain)                \
  X(73, obj_llave, kNoKind, "", layer::object, kPlain)               \
  X(74, obj_puerta, kNoKind, "", layer::object, kPlain)              \
  X(75, obj_monster_01, kNoKind, "", layer::monster, kPlain)         \
  X(76, obj_monster_01_b, kNoKind, "", layer::monster, kPlain)       \
  X(77, obj_player, kNoKind, "", layer::player, kPlain)              \
  X(78, obj_slidergroove, kNoKind, "", layer::menu, kPlain)          \
  X(79, obj_ini_general, kNoKind, "", layer::none, kPlain)           \
  X(80, obj_piso_real, kNoKind, "spr_piso_01", layer::floor, kSolid) \
  X(81, obj_valores_lvls, kNoKind, "", layer::none, kPlain)          \
  X(82, obj_barra_de_progreso, kNoKind, "", layer::hud, kPlain)      \
  X(83, obj_gg, kNoKind, "", layer::hud, kPlain)                     \
  X(84, obj_meta_challenge, kNoKind, "", layer::object, kHidden)     \
  X(85, obj_fail_moush, kNoKind, "", layer::object, kPlain)          \
  X(86, obj_enemigo, kNoKind, "spr_enemigo", layer::hazard, kPlain)  \
  X(87, obj_camara, kNoKind, "", layer::player, kPlain)              \
  X(88, obj_camara_new, kNoKind, "", layer::none, kPlain)

// 89..115: death, chase sequences, the twelve mode bodies and the effects.
#define ISLES_KINDS_BODIES(X)                                              \
  X(89, obj_muerte, kNoKind, "", layer::player, kPlain)                    \
  X(90, tri_secuencia, kNoKind, "", layer::object, kHidden)                \
  X(91, sec_1_1, kNoKind, "", layer::none, kHidden)                        \
  X(92, sec_1_2, kNoKind, "", layer::none, kHidden)                        \
  X(93, obj_cubo, obj_player, "spr_cubo", layer::player, kPlain)           \
  X(94, obj_nave, obj_player, "", layer::player, kPlain)                   \
  X(95, obj_ufo, obj_player, "", layer::player, kPlain)                    \
  X(96, obj_ball, obj_player, "", layer::player, kPlain)                   \
  X(97, obj_wave, obj_player, "spr_wave", layer::player, kPlain)           \
  X(98, obj_robot, obj_player, "spr_robot", layer::player, kPlain)         \
  X(99, obj_spider, obj_player, "spr_spider", layer::player, kPlain)       \
  X(100, obj_swing, obj_player, "", layer::player, kPlain)                 \
  X(101, obj_voider, obj_player, "spr_voider", layer::player, kPlain)      \
  X(102, obj_jetpack, obj_player, "", layer::player, kPlain)               \
  X(103, obj_leon, obj_player, "", layer::player, kPlain)                  \
  X(104, obj_moush, obj_player, "", layer::player, kPlain)                 \
  X(105, obj_particulas_orbes, kNoKind, "", layer::particle, kPlain)       \
  X(106, obj_particulas_velocidades, kNoKind, "", layer::particle, kPlain) \
  X(107, obj_flama_2, kNoKind, "spr_flama_2", layer::trail, kPlain)        \
  X(108, obj_particulas_portales, kNoKind, "", layer::particle, kPlain)    \
  X(109, obj_flama, kNoKind, "spr_flama", layer::trail, kPlain)            \
  X(110, O_WAVE_LINE, kNoKind, "", layer::trail, kPlain)                   \
  X(111, obj_particulas_pads, kNoKind, "", layer::particle, kPlain)        \
  X(112, particula_view_xdd, kNoKind, "", layer::speck, kPlain)            \
  X(113, obj_particula_player, kNoKind, "", layer::trail, kPlain)          \
  X(114, spare_114, kNoKind, "", layer::none, kPlain)                      \
  X(115, spare_115, kNoKind, "", layer::none, kPlain)

// 116..123: the interactable parents and the practice markers.
#define ISLES_KINDS_PARENTS(X)                                   \
  X(116, par_velocidades, kNoKind, "", layer::object, kPlain)    \
  X(117, spare_117, kNoKind, "", layer::none, kPlain)            \
  X(118, par_pads, kNoKind, "", layer::object, kPlain)           \
  X(119, par_orbes, kNoKind, "", layer::object, kPlain)          \
  X(120, par_portales, kNoKind, "", layer::object, kPlain)       \
  X(121, O_SAVE_GAME, kNoKind, "", layer::object, kPlain)        \
  X(122, obj_deboradiamante, kNoKind, "", layer::object, kPlain) \
  X(123, O_DIAMANTE, kNoKind, "", layer::object, kPlain)

// 124..183: the pause menu, the mode portals, then one kind per speed-portal, pad and orb look.
#define ISLES_KINDS_PAUSE_AND_PORTALS(X)                                                       \
  X(124, P_PLAY, kNoKind, "S_PLAY2", layer::pause, kPlain)                                     \
  X(125, P_RESET, kNoKind, "S_RESET", layer::pause, kPlain)                                    \
  X(126, P_CAPA_XD, kNoKind, "S_CAPA", layer::pause_dim, kPlain)                               \
  X(127, P_MENU, kNoKind, "S_MENU_VUELVE", layer::pause, kPlain)                               \
  X(128, P_PRATICE, kNoKind, "S_PRACTICE", layer::pause, kPlain)                               \
  X(129, obj_dibuja_players_pause, kNoKind, "", layer::player, kPlain)                         \
  X(130, O_PAUSE, kNoKind, "S_PAUSE", layer::pause, kPlain)                                    \
  X(131, obj_pone_diamante, kNoKind, "spr_pone_diamante", layer::pause, kPlain)                \
  X(132, obj_quita_diamante, kNoKind, "spr_quita_diamante", layer::pause, kPlain)              \
  X(133, obj_portal_cubo, par_portales, "spr_por_cubo", layer::object, kPlain)                 \
  X(134, obj_portal_nave, par_portales, "spr_por_nave", layer::object, kPlain)                 \
  X(135, obj_portal_ufo, par_portales, "spr_por_ufo", layer::object, kPlain)                   \
  X(136, obj_portal_ball, par_portales, "spr_por_ball", layer::object, kPlain)                 \
  X(137, obj_portal_wave, par_portales, "spr_por_wave", layer::object, kPlain)                 \
  X(138, obj_portal_robot, par_portales, "spr_por_robot", layer::object, kPlain)               \
  X(139, obj_portal_spider, par_portales, "spr_por_spider", layer::object, kPlain)             \
  X(140, obj_portal_swing, par_portales, "spr_por_swing", layer::object, kPlain)               \
  X(141, obj_portal_voider, par_portales, "spr_por_voider", layer::object, kPlain)             \
  X(142, obj_portal_jetpack, par_portales, "spr_por_jetpack", layer::object, kPlain)           \
  X(143, obj_portal_leon, par_portales, "spr_por_leon", layer::object, kPlain)                 \
  X(144, obj_portal_moush, par_portales, "spr_por_moush", layer::object, kPlain)               \
  X(145, speed_look_x0, par_velocidades, "spr_x0", layer::object, kPlain)                      \
  X(146, speed_look_x025, par_velocidades, "spr_x025", layer::object, kPlain)                  \
  X(147, speed_look_x05, par_velocidades, "spr_x05", layer::object, kPlain)                    \
  X(148, speed_look_x1, par_velocidades, "spr_x1", layer::object, kPlain)                      \
  X(149, speed_look_x2, par_velocidades, "spr_x2", layer::object, kPlain)                      \
  X(150, speed_look_x3, par_velocidades, "spr_x3", layer::object, kPlain)                      \
  X(151, speed_look_x4, par_velocidades, "spr_x4", layer::object, kPlain)                      \
  X(152, speed_look_x5, par_velocidades, "spr_x5", layer::object, kPlain)                      \
  X(153, speed_look_x6, par_velocidades, "spr_x6", layer::object, kPlain)                      \
  X(154, pad_look_amarillo, par_pads, "spr_pad_amarillo", layer::object, kPlain)               \
  X(155, pad_look_amarillo_black, par_pads, "spr_pad_amarillo_black", layer::object, kPlain)   \
  X(156, pad_look_rosa, par_pads, "spr_pad_rosa", layer::object, kPlain)                       \
  X(157, pad_look_rosa_black, par_pads, "spr_pad_rosa_black", layer::object, kPlain)           \
  X(158, pad_look_naranja, par_pads, "spr_pad_naranja", layer::object, kPlain)                 \
  X(159, pad_look_naranja_black, par_pads, "spr_pad_naranja_black", layer::object, kPlain)     \
  X(160, pad_look_morado, par_pads, "spr_pad_morado", layer::object, kPlain)                   \
  X(161, pad_look_morado_black, par_pads, "spr_pad_morado_black", layer::object, kPlain)       \
  X(162, pad_look_azul, par_pads, "spr_pad_azul", layer::object, kPlain)                       \
  X(163, pad_look_azul_black, par_pads, "spr_pad_azul_black", layer::object, kPlain)           \
  X(164, pad_look_verde, par_pads, "spr_pad_verde", layer::object, kPlain)                     \
  X(165, pad_look_verde_black, par_pads, "spr_pad_verde_black", layer::object, kPlain)         \
  X(166, orb_look_amarillo, par_orbes, "spr_orbe_amarillo", layer::object, kPlain)             \
  X(167, orb_look_amarillo_black, par_orbes, "spr_orbe_amarillo_black", layer::object, kPlain) \
  X(168, orb_look_rosa, par_orbes, "spr_orbe_rosa", layer::object, kPlain)                     \
  X(169, orb_look_rosa_black, par_orbes, "spr_orbe_rosa_black", layer::object, kPlain)         \
  X(170, orb_look_naranja, par_orbes, "spr_orbe_naranja", layer::object, kPlain)               \
  X(171, orb_look_naranja_black, par_orbes, "spr_orbe_naranja_black", layer::object, kPlain)   \
  X(172, orb_look_morado, par_orbes, "spr_orbe_morado", layer::object, kPlain)                 \
  X(173, orb_look_morado_black, par_orbes, "spr_orbe_morado_black", layer::object, kPlain)     \
  X(174, orb_look_azul, par_orbes, "spr_orbe_azul", layer::object, kPlain)                     \
  X(175, orb_look_azul_black, par_orbes, "spr_orbe_azul_black", layer::object, kPlain)         \
  X(176, orb_look_verde, par_orbes, "spr_orbe_verde", layer::object, kPlain)                   \
  X(177, orb_look_verde_black, par_orbes, "spr_orbe_verde_black", layer::object, kPlain)       \
  X(178, orb_look_negro, par_orbes, "spr_orbe_negro", layer::object, kPlain)                   \
  X(179, orb_look_negro_black, par_orbes, "spr_orbe_negro_black", layer::object, kPlain)       \
  X(180, orb_look_dash_1, par_orbes, "spr_orbe_dash_1", layer::object, kPlain)                 \
  X(181, orb_look_dash_2, par_orbes, "spr_orbe_dash_2", layer::object, kPlain)                 \
  X(182, orb_look_dash_3, par_orbes, "spr_orbe_dash_3", layer::object, kPlain)                 \
  X(183, orb_look_dash_4, par_orbes, "spr_orbe_dash_4", layer::object, kPlain)

// 184..216: the special portals, the triggers and the hazard kinds.
#define ISLES_KINDS_SPECIAL_AND_HAZARDS(X)                                                \
  X(184, obj_portal_amarillo, par_portales, "spr_portal_amarillo", layer::object, kPlain) \
  X(185, obj_portal_azul, par_portales, "spr_portal_azul", layer::object, kPlain)         \
  X(186, obj_portal_rosa, par_portales, "spr_portal_rosa", layer::object, kPlain)         \
  X(187, obj_portal_verde, par_portales, "spr_portal_verde", layer::object, kPlain)       \
  X(188, obj_portal_rojo, par_portales, "spr_portal_rojo", layer::object, kPlain)         \
  X(189, obj_portal_naranja, par_portales, "spr_portal_naranja", layer::object, kPlain)   \
  X(190, obj_portal_flip_a, par_portales, "spr_portal_filp_a", layer::object, kPlain)     \
  X(191, obj_portal_flip_b, par_portales, "spr_portal_flip_b", layer::object, kPlain)     \
  X(192, obj_portal_flip_c, par_portales, "spr_portal_flip_c", layer::object, kPlain)     \
  X(193, obj_portal_flip_d, par_portales, "spr_portal_flip_d", layer::object, kPlain)     \
  X(194, obj_portal_tele_a, par_portales, "spr_portal_tele_a", layer::object, kPlain)     \
  X(195, obj_portal_tele_b, par_portales, "spr_portal_tele_b", layer::object, kPlain)     \
  X(196, spare_196, kNoKind, "", layer::none, kPlain)                                     \
  X(197, spare_197, kNoKind, "", layer::none, kPlain)                                     \
  X(198, tri_musica, kNoKind, "", layer::object, kHidden)                                 \
  X(199, tri_zoom, kNoKind, "", layer::object, kHidden)                                   \
  X(200, tri_color, kNoKind, "", layer::object, kHidden)                                  \
  X(201, tri_fly, kNoKind, "", layer::object, kHidden)                                    \
  X(202, tri_rotacion, kNoKind, "", layer::object, kHidden)                               \
  X(203, tri_temblor, kNoKind, "", layer::object, kHidden)                                \
  X(204, obj_enemigo_01, obj_enemigo, "spr_enemigo_01", layer::hazard, kPlain)            \
  X(205, obj_enemigo_03, obj_enemigo, "spr_enemigo_03", layer::hazard, kPlain)            \
  X(206, obj_enemigo_02, obj_enemigo, "spr_enemigo_02", layer::hazard, kPlain)            \
  X(207, obj_enemigo_04, obj_enemigo, "spr_enemigo_04", layer::hazard, kPlain)            \
  X(208, obj_enemigo_10, obj_enemigo, "spr_enemigo_10", layer::hazard, kPlain)            \
  X(209, ene_desert_01, obj_enemigo, "", layer::hazard, kPlain)                           \
  X(210, obj_enemigo_05, obj_enemigo, "spr_enemigo_05", layer::hazard, kPlain)            \
  X(211, obj_enemigo_11, obj_enemigo, "spr_enemigo_11_e", layer::hazard, kPlain)          \
  X(212, obj_enemigo_06, obj_enemigo, "spr_enemigo_06", layer::hazard, kPlain)            \
  X(213, obj_enemigo_07, obj_enemigo, "spr_enemigo_07", layer::hazard, kPlain)            \
  X(214, obj_enemigo_08, obj_enemigo, "spr_enemigo_08", layer::hazard, kPlain)            \
  X(215, obj_enemigo_09, obj_enemigo, "spr_enemigo_09", layer::hazard, kPlain)            \
  X(216, obj_enemigo_12, obj_enemigo, "spr_enemigo_12", layer::hazard, kPlain)

// 217..262: the level editor, then the front end's fixed kinds.
#define ISLES_KINDS_EDITOR(X)                                                   \
  X(217, obj_control, kNoKind, "", layer::editor, kPlain)                       \
  X(218, obj_saveas, kNoKind, "", layer::editor, kPlain)                        \
  X(219, obj_gomita, kNoKind, "", layer::editor, kPlain)                        \
  X(220, obj_floor, kNoKind, "", layer::editor, kPlain)                         \
  X(221, obj_saveb, kNoKind, "", layer::editor, kPlain)                         \
  X(222, obj_nothing, kNoKind, "", layer::none, kHidden)                        \
  X(223, obj_erase, kNoKind, "", layer::editor, kPlain)                         \
  X(224, obj_levels, kNoKind, "", layer::editor, kPlain)                        \
  X(225, obj_negritouwu2, kNoKind, "spr_negrito_uwu", layer::editor, kPlain)    \
  X(226, obj_bloques, kNoKind, "ed_boton_3", layer::editor, kPlain)             \
  X(227, obj_enemies, obj_bloques, "ed_boton_3", layer::editor, kPlain)         \
  X(228, obj_exit_2, kNoKind, "ed_boton_2", layer::editor, kPlain)              \
  X(229, obj_negritouwu3, kNoKind, "", layer::editor, kPlain)                   \
  X(230, obj_objects, kNoKind, "ed_boton_5", layer::editor, kPlain)             \
  X(231, obj_decor, obj_bloques, "ed_boton_3", layer::editor, kPlain)           \
  X(232, obj_pads, obj_bloques, "ed_boton_3", layer::editor, kPlain)            \
  X(233, obj_speed, obj_bloques, "ed_boton_3", layer::editor, kPlain)           \
  X(234, obj_orbs, obj_bloques, "ed_boton_3", layer::editor, kPlain)            \
  X(235, obj_portals, obj_bloques, "ed_boton_3", layer::editor, kPlain)         \
  X(236, obj_players, obj_bloques, "ed_boton_3", layer::editor, kPlain)         \
  X(237, obj_triggers, obj_bloques, "ed_boton_3", layer::editor, kPlain)        \
  X(238, obj_songs, obj_bloques, "ed_boton_3", layer::editor, kPlain)           \
  X(239, obj_izq, obj_bloques, "e_boton_4", layer::editor, kPlain)              \
  X(240, obj_der, obj_bloques, "e_boton_4", layer::editor, kPlain)              \
  X(241, obj_men, obj_bloques, "e_boton_4", layer::editor, kPlain)              \
  X(242, obj_mas, obj_bloques, "e_boton_4", layer::editor, kPlain)              \
  X(243, obj_negritouwu, kNoKind, "spr_negrito_uwu", layer::editor, kPlain)     \
  X(244, obj_cancel, kNoKind, "", layer::editor, kPlain)                        \
  X(245, obj_save, obj_exit, "ed_boton", layer::editor, kPlain)                 \
  X(246, obj_load, kNoKind, "", layer::editor, kPlain)                          \
  X(247, obj_exit, kNoKind, "", layer::editor, kPlain)                          \
  X(248, obj_play_editor, obj_exit, "ed_boton_2", layer::editor, kPlain)        \
  X(249, obj_clear, obj_exit, "ed_boton", layer::editor, kPlain)                \
  X(250, obj_visible_editor, obj_exit, "ed_boton", layer::editor, kPlain)       \
  X(251, obj_settings_editor, obj_exit, "ed_boton", layer::editor, kPlain)      \
  X(252, obj_saven, obj_exit, "ed_boton", layer::editor, kPlain)                \
  X(253, obj_bolita_niveles, kNoKind, "", layer::menu, kPlain)                  \
  X(254, O_VAULT_03, kNoKind, "", layer::menu, kPlain)                          \
  X(255, O_VAULT_01, kNoKind, "", layer::menu, kPlain)                          \
  X(256, O_VAULT_02, kNoKind, "", layer::menu, kPlain)                          \
  X(257, obj_boton_control, kNoKind, "", layer::menu, kPlain)                   \
  X(258, obj_cancel_exit, kNoKind, "", layer::dialog_button, kPlain)            \
  X(259, obj_entralevel, kNoKind, "spr_back_names_levels", layer::menu, kPlain) \
  X(260, obj_entra_isla, kNoKind, "spr_islas", layer::menu, kPlain)             \
  X(261, obj_exit_game, obj_boton_control, "", layer::menu, kPlain)             \
  X(262, obj_exit_option, kNoKind, "", layer::dialog_button, kPlain)

// 263..290: menu rooms, settings buttons and links.
#define ISLES_KINDS_MENUS(X)                                                                   \
  X(263, obj_info_level, kNoKind, "", layer::menu, kPlain)                                     \
  X(264, obj_mdetail_1, kNoKind, "", layer::menu, kPlain)                                      \
  X(265, obj_entrachallenge, obj_boton_control, "spr_challenges_buttons", layer::menu, kPlain) \
  X(266, obj_menu_principal, obj_boton_control, "", layer::menu, kPlain)                       \
  X(267, obj_movelevel, kNoKind, "", layer::menu, kPlain)                                      \
  X(268, obj_negro, kNoKind, "", layer::fade, kPlain)                                          \
  X(269, obj_quitgame, kNoKind, "", layer::dialog, kPlain)                                     \
  X(270, obj_channels, obj_boton_control, "", layer::menu, kPlain)                             \
  X(271, obj_change_texture, obj_boton_control, "", layer::menu, kPlain)                       \
  X(272, obj_spam_zorvan, obj_boton_control, "", layer::menu, kPlain)                          \
  X(273, boton_particulas, obj_boton_control, "", layer::menu, kPlain)                         \
  X(274, boton_low_detail, obj_boton_control, "", layer::menu, kPlain)                         \
  X(275, obj_candado_challenges, obj_boton_control, "", layer::menu, kPlain)                   \
  X(276, obj_soundtracks, obj_boton_control, "", layer::menu, kPlain)                          \
  X(277, obj_redes, obj_boton_control, "", layer::menu, kPlain)                                \
  X(278, obj_play_local_levels, obj_boton_control, "", layer::menu, kPlain)                    \
  X(279, obj_more_games, obj_boton_control, "", layer::menu, kPlain)                           \
  X(280, obj_icons, obj_boton_control, "", layer::menu, kPlain)                                \
  X(281, obj_extras, obj_boton_control, "spr_extras", layer::menu, kPlain)                     \
  X(282, obj_challenges, obj_boton_control, "", layer::menu, kPlain)                           \
  X(283, obj_selectplayer, kNoKind, "", layer::menu, kPlain)                                   \
  X(284, obj_previewcustom, kNoKind, "", layer::menu, kPlain)                                  \
  X(285, obj_editor, obj_boton_control, "", layer::menu, kPlain)                               \
  X(286, obj_picture, kNoKind, "", layer::none, kPlain)                                        \
  X(287, spare_287, kNoKind, "", layer::none, kPlain)                                          \
  X(288, spare_288, kNoKind, "", layer::none, kPlain)                                          \
  X(289, spare_289, kNoKind, "", layer::none, kPlain)                                          \
  X(290, obj_story, kNoKind, "", layer::menu, kPlain)

// 291..311: the garage, a few effects and the level's end.
#define ISLES_KINDS_GARAGE_AND_END(X)                                     \
  X(291, obj_selectcolor, kNoKind, "", layer::menu, kPlain)               \
  X(292, obj_bpagecolor, kNoKind, "", layer::menu, kPlain)                \
  X(293, obj_npagecolor, kNoKind, "", layer::menu, kPlain)                \
  X(294, obj_selectoralv, kNoKind, "", layer::highlight, kPlain)          \
  X(295, obj_bolitacolor, kNoKind, "", layer::menu, kPlain)               \
  X(296, obj_selecticon, kNoKind, "spr_select_cube", layer::menu, kPlain) \
  X(297, obj_shop, kNoKind, "", layer::menu, kPlain)                      \
  X(298, obj_carga_especial, kNoKind, "", layer::menu, kPlain)            \
  X(299, par_efecto_zoom, kNoKind, "", layer::scenery, kPlain)            \
  X(300, obj_exhibicion, kNoKind, "", layer::player, kPlain)              \
  X(301, obj_temblor, kNoKind, "", layer::none, kPlain)                   \
  X(302, spare_302, kNoKind, "", layer::none, kPlain)                     \
  X(303, spare_303, kNoKind, "", layer::none, kPlain)                     \
  X(304, spare_304, kNoKind, "", layer::none, kPlain)                     \
  X(305, spare_305, kNoKind, "", layer::none, kPlain)                     \
  X(306, spare_306, kNoKind, "", layer::none, kPlain)                     \
  X(307, tri_dash, kNoKind, "", layer::object, kHidden)                   \
  X(308, object282, kNoKind, "", layer::menu, kPlain)                     \
  X(309, obj_meta, kNoKind, "", layer::object, kHidden)                   \
  X(310, obj_rayito_xd, kNoKind, "", layer::flash, kPlain)                \
  X(311, obj_lluvia, kNoKind, "", layer::rain, kPlain)

// The order of the stretches matters, because a row's place becomes its index: scenery ends at 71
// and core begins at 72, so exchanging the two would fail the check in the .cpp. A new stretch has
// to be added here as well, or its rows reach neither the constants nor the table. With the
// present list the next free number is 312; inserting a kind earlier would renumber those after
// it, and files that go by number would then mean other kinds.
#define ISLES_KIND_LIST(X)           \
  ISLES_KINDS_SCENERY(X)             \
  ISLES_KINDS_CORE(X)                \
  ISLES_KINDS_BODIES(X)              \
  ISLES_KINDS_PARENTS(X)             \
  ISLES_KINDS_PAUSE_AND_PORTALS(X)   \
  ISLES_KINDS_SPECIAL_AND_HAZARDS(X) \
  ISLES_KINDS_EDITOR(X)              \
  ISLES_KINDS_MENUS(X)               \
  ISLES_KINDS_GARAGE_AND_END(X)

// kinds::obj_cubo and so on: the number of every kind, named exactly as the kind.
namespace kinds {
// Uses just the first two arguments and drops the rest, so row 93 becomes a constant obj_cubo
// equal to 93. Because the parent is dropped, a row may name a parent whose constant comes later.
// Two rows with the same number would pass here; the check in the .cpp catches them.
#define ISLES_KIND_CONSTANT(number, name, parent, sprite, depth, flags) inline constexpr int name = number;
// Expanded inside its own namespace so that the many kind names do not clash with classes or
// functions in isles. Code that expands the parent column needs these names in scope, which is why
// the .cpp has a using directive there.
ISLES_KIND_LIST(ISLES_KIND_CONSTANT)
#undef ISLES_KIND_CONSTANT
}  // namespace kinds

// Turns each row into a +1 and ignores its contents, so the count follows the rows that are really
// present and not the numbers written in them.
#define ISLES_KIND_COUNT_ONE(number, name, parent, sprite, depth, flags) +1
// Expands to 0 +1 +1 and so on, one term per row, giving 312 for numbers 0 to 311. Counting rows
// instead of taking the last number plus one makes a gap detectable: adding a kind 313 straight
// after 311 would give a count of 313, but index 312 would hold number 313 and the build would
// stop. It also sizes the table and the name index.
inline constexpr int kKindCount = 0 ISLES_KIND_LIST(ISLES_KIND_COUNT_ONE);
#undef ISLES_KIND_COUNT_ONE

// A view of a constant table that lives as long as the program, so the span can be kept. Entry i
// has number i.
std::span<const KindRow> kind_table();               // sorted by number, 0..kKindCount-1 without gaps
// Indexes the table after a range check, so its cost does not grow with the list. Negative
// numbers, kNoKind among them, and numbers from kKindCount up give nullptr; callers with numbers
// read from a file must test for it. The pointer refers to the table itself and must not be
// deleted.
const KindRow* kind_by_number(int number);           // nullptr when none
// A binary search in an index sorted by name, which is built on the first call and kept. The match
// is exact and respects capitals: "obj_enemigo" finds 86 and not obj_enemigo_01, and an empty name
// finds nothing.
const KindRow* kind_by_name(std::string_view name);  // nullptr when none
// Compares the kind itself, then each parent in turn. For obj_cubo against obj_player it sees 93,
// moves to parent 77 and returns true; the other way round, 77 has no parent and the answer is
// false. An ancestor outside the table gives false even when both arguments are equal, so
// kind_is_a(kNoKind, kNoKind) is false.
bool kind_is_a(int number, int ancestor);            // true when equal or a (grand)child

}  // namespace isles
