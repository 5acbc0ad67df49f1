// The picture list, the making of the whole set, and the contact sheet.
#include <algorithm>
#include <array>

#include "content/art.h"
#include "content/content.h"
#include "content/pixel_font.h"

namespace isles {

namespace {

// Every picture the game names, with the fewest frames its users index.
constexpr PictureNeed kNeeds[] = {
    // Icons and bodies.
    // clang-format off
    {"spr_cubo_c1", 36}, {"spr_cubo_c2", 36}, {"spr_cubo_c3", 36}, {"spr_cubo_c4", 36}, {"spr_cubo", 36},
    {"spr_cubo_nave_c1", 36}, {"spr_cubo_nave_c2", 36}, {"spr_cubo_nave_c3", 36}, {"spr_cubo_nave_c4", 36},
    {"spr_cubo_nave", 36}, {"spr_nave_c1", 1}, {"spr_nave_c2", 1}, {"spr_nave_c3", 1}, {"spr_nave_c4", 1},
    {"spr_nave", 1}, {"spr_ball_c1", 1}, {"spr_ball_c2", 1}, {"spr_ball_c3", 1}, {"spr_ball_c4", 1},
    {"spr_ball", 1}, {"spr_ufo_c1", 1}, {"spr_ufo_c2", 1}, {"spr_ufo_c3", 1}, {"spr_ufo_c4", 1},
    {"spr_ufo", 1}, {"spr_wave_c1", 1}, {"spr_wave_c2", 1}, {"spr_wave_c3", 1}, {"spr_wave_c4", 1},
    {"spr_wave", 1}, {"spr_swing_c1", 1}, {"spr_swing_c2", 1}, {"spr_swing_c3", 1}, {"spr_swing_c4", 1},
    {"spr_swing", 1}, {"spr_jetpack_c1", 1}, {"spr_jetpack_c2", 1}, {"spr_jetpack_c3", 1},
    {"spr_jetpack_c4", 1}, {"spr_jetpack", 1}, {"spr_voider_c1", 2}, {"spr_voider_c2", 2},
    {"spr_voider_c3", 2}, {"spr_voider_c4", 2}, {"spr_voider", 2}, {"spr_robot", 2}, {"spr_robot_b", 1},
    {"spr_robot_c", 1}, {"spr_spider", 2}, {"spr_spider_b", 1}, {"spr_leon", 7}, {"spr_moush", 1},
    {"mask_cubo_0", 1}, {"mask_cubo_0_b", 1}, {"mask_cubo_270", 1}, {"mask_cubo_90", 1},
    {"spr_camara", 1}, {"spr_valores", 1}, {"spr_select_cube", 36}, {"spr_select_icon", 12},
    {"spr_flama", 2}, {"spr_flama_2", 2},
    // clang-format on
    // Ground, blocks and hazards.
    // clang-format off
    {"spr_piso_01", 1}, {"S_BLOQUE_01", 1}, {"S_BLOQUE_02", 1}, {"S_BLOQUE_03", 1}, {"S_BLQOUE_04", 1},
    {"S_BLOQUE_05", 1}, {"S_BLOQUE_06", 1}, {"S_BLOQUE_07", 1}, {"S_BLOQUE_08", 1}, {"S_BLOQUE_09", 1},
    {"S_BLOQUE_10", 1}, {"S_BLOQUE_11", 1}, {"S_BLOQUE_12", 1}, {"obj_bloque_01", 1},
    {"spr_enemigo", 1}, {"spr_enemigo_01", 2}, {"spr_enemigo_02", 2}, {"spr_enemigo_03", 2},
    {"spr_enemigo_04", 1}, {"spr_enemigo_05", 1}, {"spr_enemigo_06", 1}, {"spr_enemigo_07", 1},
    {"spr_enemigo_08", 1}, {"spr_enemigo_09", 1}, {"spr_enemigo_10", 1}, {"spr_enemigo_11_e", 1},
    {"spr_enemigo_12", 1}, {"ene_desert_01", 2},
    // clang-format on
    // Portals, pads, orbs and their glows.
    // clang-format off
    {"spr_por_cubo", 2}, {"spr_por_nave", 2}, {"spr_por_ufo", 2}, {"spr_por_ball", 2}, {"spr_por_wave", 2},
    {"spr_por_robot", 2}, {"spr_por_spider", 2}, {"spr_por_swing", 2}, {"spr_por_voider", 2},
    {"spr_por_jetpack", 2}, {"spr_por_leon", 2}, {"spr_por_moush", 2}, {"spr_portal_amarillo", 2},
    {"spr_portal_azul", 2}, {"spr_portal_rosa", 2}, {"spr_portal_verde", 2}, {"spr_portal_rojo", 2},
    {"spr_portal_naranja", 2}, {"spr_portal_filp_a", 2}, {"spr_portal_flip_b", 2}, {"spr_portal_flip_c", 2},
    {"spr_portal_flip_d", 2}, {"spr_portal_tele_a", 2}, {"spr_portal_tele_b", 2}, {"spr_x0", 2},
    {"spr_x025", 2}, {"spr_x05", 2}, {"spr_x1", 2}, {"spr_x2", 2}, {"spr_x3", 2}, {"spr_x4", 2},
    {"spr_x5", 2}, {"spr_x6", 2}, {"spr_pad_amarillo", 1}, {"spr_pad_amarillo_black", 1},
    {"spr_pad_rosa", 1}, {"spr_pad_rosa_black", 1}, {"spr_pad_naranja", 1}, {"spr_pad_naranja_black", 1},
    {"spr_pad_morado", 1}, {"spr_pad_morado_black", 1}, {"spr_pad_azul", 1}, {"spr_pad_azul_black", 1},
    {"spr_pad_verde", 1}, {"spr_pad_verde_black", 1}, {"spr_orbe_amarillo", 1},
    {"spr_orbe_amarillo_black", 1}, {"spr_orbe_rosa", 1}, {"spr_orbe_rosa_black", 1},
    {"spr_orbe_naranja", 1}, {"spr_orbe_naranja_black", 1}, {"spr_orbe_morado", 1},
    {"spr_orbe_morado_black", 1}, {"spr_orbe_azul", 1}, {"spr_orbe_azul_black", 1}, {"spr_orbe_verde", 1},
    {"spr_orbe_verde_black", 1}, {"spr_orbe_negro", 1}, {"spr_orbe_negro_black", 1},
    {"spr_orbe_dash_1", 1}, {"spr_orbe_dash_2", 1}, {"spr_orbe_dash_3", 1}, {"spr_orbe_dash_4", 1},
    {"spr_circle", 2}, {"spr_onda", 2}, {"spr_resplandor", 1}, {"spr_lasers", 2},
    // clang-format on
    // Pickups, markers, triggers, decoration, effects.
    // clang-format off
    {"obj_coin", 1}, {"obj_llave", 1}, {"obj_puerta", 2}, {"O_DIAMANTE", 1}, {"O_SAVE_GAME", 1},
    {"obj_deboradiamante", 1}, {"obj_monster_01", 1}, {"obj_monster_01_b", 1}, {"obj_fail_moush", 1},
    {"tri_musica", 1}, {"tri_zoom", 1}, {"tri_color", 1}, {"tri_fly", 1}, {"tri_rotacion", 1},
    {"tri_temblor", 1}, {"tri_dash", 1}, {"tri_secuencia", 1}, {"obj_meta", 1}, {"obj_meta_challenge", 1},
    {"dec_desert_01", 2}, {"dec_desert_03", 1}, {"dec_desert_07", 1}, {"dec_stiky_03", 1},
    {"dec_stiky_04", 1}, {"dec_stiky_07", 1}, {"dec_stiky_08", 1}, {"dec_stiky_09", 1},
    {"dec_stiky_10", 1}, {"dec_frozen_03", 1}, {"dec_frozen_04", 1}, {"dec_frozen_05", 1},
    {"dec_frozen_06", 1}, {"dec_frozen_08", 1}, {"dec_frozen_10", 1}, {"dec_terror_04", 1},
    {"spr_terror_01", 1}, {"deco_normal_00", 1}, {"deco_normal_02", 1}, {"spr_normal_03_b", 2},
    {"spr_normal_04_b", 2}, {"spr_normal_05_b", 1}, {"deco_normal_07", 2}, {"obj_deco_retro_01", 1},
    {"obj_deco_retro_02", 1}, {"obj_particula_player", 1}, {"particula_view_xdd", 1},
    {"obj_particulas_orbes", 1}, {"obj_particulas_pads", 1}, {"obj_particulas_velocidades", 1},
    {"obj_particulas_portales", 1}, {"O_WAVE_LINE", 1}, {"obj_muerte", 1}, {"obj_rayito_xd", 1},
    // clang-format on
    {"obj_lluvia", 1},
    // Menus.
    // clang-format off
    {"obj_play_local_levels", 3}, {"obj_icons", 3}, {"obj_challenges", 3}, {"obj_exit_game", 3},
    {"obj_menu_principal", 3}, {"obj_mdetail_1", 3}, {"obj_editor", 1}, {"obj_candado_challenges", 2},
    {"obj_redes", 8}, {"obj_spam_zorvan", 2}, {"obj_channels", 3}, {"obj_soundtracks", 1},
    {"obj_more_games", 1}, {"sprite151", 1}, {"spr_extras", 6}, {"spr_extras_1", 6}, {"spr_extras_2", 6},
    {"obj_change_texture", 3}, {"boton_particulas", 2}, {"boton_low_detail", 2}, {"spr_islas", 9},
    {"spr_nameislas", 9}, {"spr_candado_grande", 1}, {"obj_movelevel", 2}, {"obj_bolita_niveles", 1},
    {"obj_info_level", 2}, {"spr_back_names_levels", 1}, {"spr_bar_porcent", 1}, {"spr_stars", 1},
    {"spr_orbes", 1}, {"spr_monedas", 2}, {"spr_dificultades", 6}, {"spr_challenges_buttons", 10},
    {"spr_challenges_buttons_block", 10}, {"spr_level_completed", 1}, {"SB____S_BARRA_VACIA", 1},
    {"S_CAPA", 1}, {"S_PAUSE", 1}, {"S_PRACTICE", 2}, {"S_PLAY2", 1}, {"S_MENU_VUELVE", 1}, {"S_RESET", 1},
    {"spr_pone_diamante", 1}, {"spr_quita_diamante", 1}, {"obj_quitgame", 1}, {"obj_exit_option", 1},
    {"obj_cancel_exit", 1}, {"obj_negro", 1}, {"O_VAULT_01", 1}, {"O_VAULT_02", 1}, {"O_VAULT_03", 1},
    {"spr_cube", 2}, {"obj_slidergroove", 1}, {"cursor_pointer", 1}, {"cursor_eraser", 1},
    {"obj_selectplayer", 24}, {"obj_selectoralv", 1}, {"obj_selectcolor", 1}, {"obj_bolitacolor", 1},
    {"obj_bpagecolor", 1}, {"obj_npagecolor", 1}, {"obj_shop", 1}, {"signo_xd", 1}, {"ed_boton", 4},
    {"ed_boton_2", 4}, {"ed_boton_3", 4}, {"e_boton_4", 4}, {"ed_boton_5", 3}, {"ed_paginas", 3},
    {"spr_negrito_uwu", 1}, {"obj_negritouwu", 1}, {"obj_negritouwu2", 1}, {"obj_negritouwu3", 1},
    {"obj_load", 2}, {"obj_saveb", 1}, {"obj_erase", 1}, {"obj_cancel", 1}, {"obj_levels", 1},
    {"obj_floor", 1}, {"obj_gomita", 1},
    // clang-format on
    // Backdrops of background layers.
    {"bg_menu", 1},
    {"bg_level", 1},
    {"bg_garage", 1},
};

// Counted from the table itself, so a new row in kNeeds also lengthens the name list below.
constexpr std::size_t kNeedCount = std::size(kNeeds);

// Runs at compile time and copies views of the string literals, not the text. Entry i here and row
// i of kNeeds name the same picture, so the two lists can be walked with one index.
constexpr std::array<std::string_view, kNeedCount> names_of() {
  std::array<std::string_view, kNeedCount> out{};
  for (std::size_t i = 0; i < kNeedCount; ++i) out[i] = kNeeds[i].name;
  return out;
}
// Kept at namespace scope because picture_names() hands out a span over it; an array built inside
// that function would be gone when it returned.
constexpr auto kNames = names_of();

}  // namespace

// Both spans look into constant tables that last for the whole run, so callers may keep them and
// have nothing to free.
std::span<const PictureNeed> picture_needs() { return kNeeds; }
std::span<const std::string_view> picture_names() { return kNames; }

// Fills the bank in three steps: the *_jobs functions only queue work, parallel_for draws the
// pictures into separate result slots, and the calling thread then moves them into the bank.
// Nothing here compares the outcome with kNeeds; that table is just handed out through
// picture_needs().
void make_sprites(SpriteBank& bank) {
  art::cube_layers();  // shared by several jobs: made first, on every thread
  std::vector<art::Job> jobs;
  art::player_jobs(jobs);
  art::level_jobs(jobs);
  art::menu_jobs(jobs);
  art::background_jobs(jobs);
  art::garage_jobs(jobs);
  // One slot per job, sized before the threads start. Job i writes only results[i] and the outer
  // vector does not grow meanwhile, so no lock is needed.
  std::vector<std::vector<Sprite>> results(jobs.size());
  // Each job's float canvases are let go in its thread's heap; handed back after every job
  // (there are a few dozen), the heaps do not pile up to several times the pictures' size.
  art::parallel_for(static_cast<int>(jobs.size()), [&](int i) {
    results[i] = jobs[i]();
    art::return_free_memory();
  });
  // Adding after the parallel part keeps the bank itself out of the threads, and the sprites enter
  // it in job order whichever job ended first. The sprites are moved, so the groups hold emptied
  // ones afterwards.
  for (auto& group : results)
    for (Sprite& s : group) bank.add(std::move(s));
  // Has to stay behind parallel_for, because the jobs share these layers while they draw.
  art::release_cube_layers();  // ~90 MB of float layers, not needed once the pictures exist
  art::return_free_memory();
}

// Works in two passes: the first gives each sprite its starting cell, the second draws. With 10
// columns, a sprite of 36 frames takes cells 0 to 35 and the next one starts at cell 36, which is
// column 6 of row 3, at pixel (600, 330).
Image contact_sheet(const SpriteBank& bank, int columns) {
  // Every frame scaled to fit a cell, frames of one sprite side by side, name underneath.
  constexpr int kCell = 96, kLabel = 10, kGap = 4;
  // A count of zero would divide by zero in the row and cell sums below.
  columns = std::max(1, columns);
  int cells = 0;
  // Holds borrowed pointers with the number of the first cell; the bank keeps ownership and is not
  // changed while the sheet is drawn.
  std::vector<std::pair<const Sprite*, int>> placed;
  for (const auto& sp : bank.all()) {
    // A sprite without frames still reserves one cell, which stays in the background colour
    // because the frame loop below does not run for it.
    int n = std::max(1, sp->frame_count());
    placed.push_back({sp.get(), cells});
    cells += n;
  }
  // Rounds up, so a part-filled last row counts: 37 cells in 10 columns give (37 + 9) / 10 = 4
  // rows.
  int nrows = (cells + columns - 1) / columns;
  // An empty bank still yields a sheet one row high instead of an image of height zero.
  Image sheet(columns * (kCell + kGap), std::max(1, nrows) * (kCell + kLabel + kGap));
  for (auto& p : sheet.pixels) p = rgba(24, 20, 40);
  for (auto [s, first] : placed) {
    for (int f = 0; f < s->frame_count(); ++f) {
      int cell = first + f;
      int cx = (cell % columns) * (kCell + kGap), cy = (cell / columns) * (kCell + kLabel + kGap);
      const Image& img = s->frames[f];
      // Comes before the scale, which divides by both sizes. The cell stays blank, and if this is
      // frame 0 the name is left out too.
      if (img.width == 0 || img.height == 0) continue;
      // The limit of 1 means small pictures keep their size and are not blown up. A 192 x 96 frame
      // gets scale 0.5 and becomes 96 x 48, placed 24 pixels down in its cell.
      double scale =
          std::min(1.0, std::min(static_cast<double>(kCell) / img.width, static_cast<double>(kCell) / img.height));
      // Very thin art would round down to nothing: at 512 x 2 the scale is 0.1875 and the height
      // 0.375, which is raised to 1.
      int w = std::max(1, static_cast<int>(img.width * scale)), h = std::max(1, static_cast<int>(img.height * scale));
      int ox = cx + (kCell - w) / 2, oy = cy + (kCell - h) / 2;
      for (int y = 0; y < kCell; ++y)  // a checker so white and black art both show
        for (int x = 0; x < kCell; ++x)
          sheet.at(cx + x, cy + y) = ((x / 8 + y / 8) % 2) ? rgba(50, 46, 70) : rgba(38, 34, 56);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          // Takes the nearest source pixel by dividing back through the scale. The clamp keeps the
          // rounded sizes from reading past the last row or column.
          std::uint32_t p = img.at(std::min(img.width - 1, static_cast<int>(x / scale)),
                                   std::min(img.height - 1, static_cast<int>(y / scale)));
          int a = p >> 24;
          if (a == 0) continue;
          std::uint32_t& d = sheet.at(ox + x, oy + y);
          // Mixes one channel by the source's alpha, in whole numbers. A source of 200 with alpha
          // 128 over 50 gives (200 * 128 + 50 * 127) / 255 = 125.
          auto ch = [&](int shift) {
            int sc = (p >> shift) & 255, dc = (d >> shift) & 255;
            return (sc * a + dc * (255 - a)) / 255;
          };
          // All three channels are worked out from the old value of d before the assignment
          // replaces it.
          d = rgba(ch(0), ch(8), ch(16));
        }
      // The name goes in the strip below the picture square, which the checker of later cells does
      // not touch, so a long name can run on under the frames that follow.
      if (f == 0) art::stamp_text(sheet, s->name, cx + 1, cy + kCell + 2, rgba(230, 230, 240));
    }
  }
  return sheet;
}

namespace {

// A canvas together with the bank its pictures come from. The bank is held by reference, so it
// must outlive the scene. Calls paint in order, later ones on top.
struct Scene {
  const SpriteBank& bank;
  art::Canvas canvas;
  // Draws one frame with the sprite's origin placed at (x, y). A picture that the bank lacks, or
  // that has no frames, is skipped silently, so a preview can still be made from an incomplete
  // bank.
  void put(std::string_view name, int frame, double x, double y, double xs = 1, double ys = 1, double angle = 0,
           art::Col tint = art::Col{1, 1, 1, 1}) {
    int i = bank.find(name);
    if (i < 0) return;
    const Sprite* s = bank.get(i);
    // Must come before the modulo below, which would otherwise divide by a frame count of zero.
    if (s->frames.empty()) return;
    // The frame number wraps round, so asking for frame 7 of a sprite with 2 frames draws frame 1.
    // It must not be negative.
    art::Canvas src = art::Canvas::from_image(s->frames[frame % s->frame_count()]);
    canvas.draw_sprite(src, s->xorigin, s->yorigin, x, y, xs, ys, angle, tint);
  }
  // Stacks the four colour layers of an icon from back to front: _c4, _c2, _c1, then _c3. They
  // share frame, place, scale and angle, which is what keeps them lined up; changing the order
  // changes which layer hides which.
  void icon(std::string_view base, int frame, double x, double y, double k, double angle = 0) {
    std::string b(base);
    put(b + "_c4", frame, x, y, k, k, angle, art::kIcon4);
    put(b + "_c2", frame, x, y, k, k, angle, art::col(255, 60, 200));
    put(b + "_c1", frame, x, y, k, k, angle, art::col(255, 230, 0));
    put(b + "_c3", frame, x, y, k, k, angle, art::kIcon3);
  }
};

}  // namespace

// Composes a sample level from back to front: backdrop, glow, ground, blocks and hazards, helpers,
// icons, and last the progress bar and pause button. Objects sit on a grid of 50 pixel cells with
// the ground's top at y 400.
Image level_preview(const SpriteBank& bank) {
  Scene sc{bank, art::Canvas(889, 500)};
  art::Col level = art::col(40, 10, 120);
  sc.canvas.fill(art::rect(0, 0, 889, 500),
                 art::linear(art::Vec{0, 0}, art::col(60, 20, 160), art::Vec{0, 500}, art::col(10, 0, 40)));
  // The glow picture is 64 pixels wide with its origin in the centre, so a scale of 12 spreads it
  // over 768 pixels round (300, 250).
  sc.put("spr_resplandor", 0, 300, 250, 12, 12, 0, art::with_alpha(level, 0.3f));
  sc.put("spr_lasers", 1, 600, 120, 1.5, 1, 20, art::with_alpha(art::col(180, 120, 255), 0.4f));
  // Stretches the 50 pixel tile to exactly 889 wide and 100 high, which fills the canvas from y
  // 400 down to its bottom edge at 500.
  sc.put("spr_piso_01", 0, 0, 400, 889.0 / 50, 2);
  // Blocks 01 to 03 land at x 450, 500 and 550 with their undersides on the ground at y 400; the
  // block after the loop stands on the third one.
  for (int i = 0; i < 3; ++i) sc.put("S_BLOQUE_0" + std::to_string(i + 1), 0, 450 + i * 50, 350);
  sc.put("S_BLOQUE_05", 0, 550, 300);
  sc.put("obj_bloque_01", 0, 700, 350, 1, 1, 0, art::col(80, 200, 255));
  sc.put("spr_enemigo", 0, 250, 350);
  sc.put("spr_enemigo_06", 0, 300, 350);
  sc.put("spr_enemigo_08", 0, 600, 350);
  sc.put("spr_enemigo_07", 0, 450, 100);
  sc.put("spr_enemigo_01", 0, 800, 200, 0.4, 0.4);
  sc.put("spr_pad_amarillo", 0, 150, 350);
  sc.put("spr_orbe_amarillo", 0, 200, 250);
  sc.put("spr_orbe_azul", 0, 380, 230, 1.1, 1.1, 30);
  sc.put("spr_orbe_dash_1", 0, 520, 220);
  sc.put("spr_circle", 0, 200, 250, 0.8, 0.8, 0, art::with_alpha(art::col(255, 255, 0), 0.4f));
  sc.put("spr_por_nave", 0, 660, 250);
  sc.put("spr_portal_amarillo", 1, 740, 250);
  sc.put("spr_x2", 0, 840, 320);
  sc.put("obj_coin", 0, 600, 180, 0.5, 0.5);
  sc.put("dec_frozen_03", 0, 60, 120, 0.4, 0.4);
  sc.icon("spr_cubo", 7, 95, 379, 0.25);
  sc.icon("spr_cubo", 3, 330, 270, 0.25, 30);
  // The cube goes first so that the ship drawn at the same point covers part of it. The jetpack
  // below is the other way round: there the cube lies over it.
  sc.icon("spr_cubo_nave", 7, 780 - 16, 120 + 9, 0.28);
  sc.icon("spr_nave", 0, 780 - 16, 120 + 9, 0.28);
  sc.icon("spr_wave", 0, 540, 80, 0.25, 30);
  sc.icon("spr_ball", 0, 140, 60, 0.3);
  sc.icon("spr_ufo", 0, 220, 60, 0.25);
  sc.icon("spr_swing", 0, 300, 60, 0.25);
  sc.icon("spr_voider", 2, 380, 60, 0.3);
  sc.icon("spr_jetpack", 0, 460, 60, 0.25);
  sc.icon("spr_cubo", 0, 460, 61, 0.22);
  sc.put("spr_robot", 0, 620, 60, 0.25, 0.25, 0, art::col(255, 230, 0));
  sc.put("spr_spider", 0, 690, 60, 0.25, 0.25, 0, art::col(255, 230, 0));
  sc.put("spr_leon", 0, 860, 68, 0.2, 0.2, 0, art::col(255, 230, 0));
  sc.icon("spr_cubo", 0, 873, 44, 0.12);
  sc.put("spr_moush", 0, 40, 300, 0.25, 0.25);
  sc.put("spr_cubo", 2, 40, 300, 0.15, 0.15);
  // Fills 40 percent of a 318 pixel track, from x 282 to 409.2. The bar's frame is drawn after it
  // and so lies over the fill's edges.
  sc.canvas.fill(art::rect(282, 13, 282 + 318 * 0.4, 25), art::solid(level));
  sc.put("SB____S_BARRA_VACIA", 0, 279.8, 8.5, 0.5, 0.5);
  sc.put("S_PAUSE", 0, 867, 20, 0.19, 0.19);
  return sc.canvas.to_image();
}

// Places the buttons by their coordinates in the 1920 x 1080 menu space and draws them on a canvas
// half that size.
Image menu_preview(const SpriteBank& bank) {
  Scene sc{bank, art::Canvas(960, 540)};
  sc.canvas.fill(art::rect(0, 0, 960, 540),
                 art::linear(art::Vec{0, 0}, art::col(133, 1, 252), art::Vec{0, 540}, art::col(40, 0, 80)));
  // Halves the scale as well as the position: obj_icons, given at (620, 560) with scale 1, is
  // drawn at (310, 280) with scale 0.5.
  auto put = [&](std::string_view n, int f, double x, double y, double s) {
    sc.put(n, f, x / 2, y / 2, s / 2, s / 2);
  };
  put("obj_mdetail_1", 0, 960, 170, 1);
  put("obj_play_local_levels", 0, 960, 560, 1);
  put("obj_icons", 0, 620, 560, 1);
  put("obj_challenges", 0, 1300, 560, 1);
  put("obj_editor", 0, 960, 860, 0.7);
  put("obj_exit_game", 0, 100, 100, 0.85);
  put("obj_candado_challenges", 0, 1820, 100, 0.85);
  // Shows frames 0, 2, 3, 4 and 5, at x 1100 to 1740 in steps of 160; frame 1 is left out.
  for (int i = 0; i < 5; ++i)
    put(i == 0 ? "spr_extras" : "spr_extras", i == 0 ? 0 : i + 1, 1100.0 + i * 160, 1000, 0.7);
  for (int i = 0; i < 5; ++i) put("obj_redes", i, 100.0 + i * 130, 1000, 0.8);
  put("spr_islas", 0, 1600, 700, 0.5);
  put("spr_nameislas", 0, 1600, 560, 0.4);
  return sc.canvas.to_image();
}

}  // namespace isles
