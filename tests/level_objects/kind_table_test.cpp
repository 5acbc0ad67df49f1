/*
 * Checks the kind table against literal numbers and names, then checks the parent links behind
 * kind_is_a and the sprite, solid, visible and depth columns that drawing and the docs depend on.
 * The small helpers turn a failed lookup into a sentinel value, so a missing kind shows up as a
 * failed comparison and not as a null dereference. Several later tests do dereference
 * kind_by_number directly, and they lean on the first test's promise that 0 to 311 all have a row.
 * The table is only read here, so the tests share no changing state and can run in any order.
 */
#include "game/kind_table.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace isles {
namespace {

// Turns a missing name into kNoKind so that callers can compare numbers without a null check.
int number_of(std::string_view name) {
  const KindRow* row = kind_by_name(name);
  return row ? row->number : kNoKind;
}

// The placeholder text keeps a missing kind apart from a kind whose row names no picture; both
// would otherwise compare alike.
std::string_view sprite_of(int number) {
  const KindRow* row = kind_by_number(number);
  return row ? row->sprite : "<no kind>";
}

// Collects direct children only, in table order. It compares the parent column and never climbs
// the chain, so a grandchild is left out even though kind_is_a would accept it. The size checks
// below therefore count rows attached straight to the parent.
std::vector<int> children_of(int parent) {
  std::vector<int> out;
  for (const KindRow& row : kind_table()) {
    if (row.parent == parent) out.push_back(row.number);
  }
  return out;
}

TEST(KindTable, NumbersRunFromZeroWithoutGapsAndNamesAreUnique) {
  const auto table = kind_table();
  // Stops the test at once when the size is off, since a wrong count would make the checks below
  // misleading.
  ASSERT_EQ(table.size(), 312u);  // 308 holds object282, so the last kind is 311
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // A row's number must equal its index. A row inserted in the middle would shift each later
    // kind by one and fail from that point on.
    EXPECT_EQ(table[i].number, static_cast<int>(i));
    EXPECT_FALSE(table[i].name.empty());
    // insert reports false in second when the name is already in the set, so it is the later of
    // two equal names that gets reported.
    EXPECT_TRUE(names.insert(table[i].name).second) << "duplicate " << table[i].name;
    // Compares addresses, not contents: the lookup has to return the very row that kind_table
    // exposes. A duplicate name would also fail here, because one name can lead to only one of the
    // two rows.
    EXPECT_EQ(kind_by_name(table[i].name), &table[i]) << table[i].name;
  }
}

TEST(KindTable, LookupsRefuseWhatIsNotThere) {
  EXPECT_EQ(kind_by_number(-1), nullptr);
  // kKindCount is a count, one past the last number, so it must be refused just as a negative
  // number is.
  EXPECT_EQ(kind_by_number(kKindCount), nullptr);
  EXPECT_EQ(kind_by_name(""), nullptr);
  EXPECT_EQ(kind_by_name("obj_cub"), nullptr);  // a prefix of a name is not the name
  EXPECT_EQ(kind_by_name("obj_cubo "), nullptr);
  EXPECT_EQ(kind_by_name("OBJ_CUBO"), nullptr);  // names are case-sensitive
}

// Every number that contacts, the palette, the editor's files and lists and the view use.
TEST(KindTable, FixedNumbersHoldTheirKinds) {
  // The numbers are written as literals and not as kinds constants. If the table and the constants
  // were renumbered together, they would still agree with each other, but this list would fail.
  const std::vector<std::pair<int, std::string_view>> cases = {
      // clang-format off
      {56, "obj_piso_01"}, {62, "obj_piso_07"}, {67, "obj_piso_12"},
      {72, "obj_coin"}, {73, "obj_llave"}, {74, "obj_puerta"},
      {75, "obj_monster_01"}, {76, "obj_monster_01_b"}, {77, "obj_player"},
      {78, "obj_slidergroove"}, {79, "obj_ini_general"}, {80, "obj_piso_real"},
      {81, "obj_valores_lvls"}, {82, "obj_barra_de_progreso"}, {83, "obj_gg"},
      {84, "obj_meta_challenge"}, {85, "obj_fail_moush"}, {86, "obj_enemigo"},
      {87, "obj_camara"}, {88, "obj_camara_new"}, {90, "tri_secuencia"},
      {116, "par_velocidades"}, {118, "par_pads"}, {119, "par_orbes"}, {120, "par_portales"},
      {121, "O_SAVE_GAME"}, {122, "obj_deboradiamante"}, {123, "O_DIAMANTE"},
      {133, "obj_portal_cubo"}, {134, "obj_portal_nave"}, {135, "obj_portal_ufo"},
      {136, "obj_portal_ball"}, {137, "obj_portal_wave"}, {138, "obj_portal_robot"},
      {139, "obj_portal_spider"}, {140, "obj_portal_swing"}, {141, "obj_portal_voider"},
      {142, "obj_portal_jetpack"}, {143, "obj_portal_leon"}, {144, "obj_portal_moush"},
      {184, "obj_portal_amarillo"}, {185, "obj_portal_azul"}, {186, "obj_portal_rosa"},
      {187, "obj_portal_verde"}, {188, "obj_portal_rojo"}, {189, "obj_portal_naranja"},
      {190, "obj_portal_flip_a"}, {191, "obj_portal_flip_b"}, {192, "obj_portal_flip_c"},
      {193, "obj_portal_flip_d"}, {194, "obj_portal_tele_a"}, {195, "obj_portal_tele_b"},
      {198, "tri_musica"}, {199, "tri_zoom"}, {200, "tri_color"}, {201, "tri_fly"},
      {202, "tri_rotacion"}, {203, "tri_temblor"},
      {204, "obj_enemigo_01"}, {205, "obj_enemigo_03"}, {206, "obj_enemigo_02"},
      {207, "obj_enemigo_04"}, {208, "obj_enemigo_10"}, {209, "ene_desert_01"},
      {210, "obj_enemigo_05"}, {211, "obj_enemigo_11"}, {212, "obj_enemigo_06"},
      {213, "obj_enemigo_07"}, {214, "obj_enemigo_08"}, {215, "obj_enemigo_09"},
      // clang-format on
      {216, "obj_enemigo_12"},
      // clang-format off
      {217, "obj_control"}, {218, "obj_saveas"}, {219, "obj_gomita"}, {220, "obj_floor"},
      {221, "obj_saveb"}, {222, "obj_nothing"}, {243, "obj_negritouwu"}, {244, "obj_cancel"},
      {245, "obj_save"}, {246, "obj_load"}, {247, "obj_exit"}, {248, "obj_play_editor"},
      {249, "obj_clear"}, {250, "obj_visible_editor"}, {251, "obj_settings_editor"},
      // clang-format on
      {252, "obj_saven"},
      // clang-format off
      {253, "obj_bolita_niveles"}, {254, "O_VAULT_03"}, {255, "O_VAULT_01"},
      {256, "O_VAULT_02"}, {257, "obj_boton_control"}, {258, "obj_cancel_exit"},
      {259, "obj_entralevel"}, {260, "obj_entra_isla"}, {261, "obj_exit_game"},
      // clang-format on
      {262, "obj_exit_option"},
      // clang-format off
      {291, "obj_selectcolor"}, {292, "obj_bpagecolor"}, {293, "obj_npagecolor"},
      {294, "obj_selectoralv"}, {295, "obj_bolitacolor"}, {296, "obj_selecticon"},
      {307, "tri_dash"}, {308, "object282"}, {309, "obj_meta"},
      // clang-format on
  };
  for (const auto& [number, name] : cases) {
    const KindRow* row = kind_by_number(number);
    // Has to be an ASSERT, because the next line reads through the pointer.
    ASSERT_NE(row, nullptr) << number;
    EXPECT_EQ(row->name, name) << "kind " << number;
  }
  // The constants game code uses are the same numbers.
  EXPECT_EQ(kinds::obj_player, 77);
  // A sample of constants from different parts of the range; each of these numbers also appears in
  // the list above, which ties constant, number and name together.
  EXPECT_EQ(kinds::obj_piso_07, 62);
  EXPECT_EQ(kinds::O_SAVE_GAME, 121);
  EXPECT_EQ(kinds::tri_zoom, 199);
  EXPECT_EQ(kinds::obj_enemigo_11, 211);
  EXPECT_EQ(kinds::obj_nothing, 222);
}

// Within each stretch the listed kinds stand in their listed order and inside the stretch.
struct Stretch {
  // Both ends are inclusive. The names need not cover the whole range: kinds that are not listed
  // may stand between them.
  int first, last;
  std::vector<std::string_view> names;
};

// The order is strict, so a full stretch pins each number. The stretch 223 to 242 has twenty
// numbers and twenty names, which leaves obj_erase only 223 and obj_mas only 242. Where names are
// fewer than numbers, a kind may move as long as it stays between its listed neighbours.
TEST(KindTable, ListedKindsKeepTheirOrderWithinEachStretch) {
  const std::vector<Stretch> stretches = {
      {0, 71, {"obj_bloque_01",    "dec_desert_01",  "dec_desert_03",  "dec_desert_07",  "dec_stiky_03",
               "dec_stiky_04",     "dec_stiky_07",   "dec_stiky_08",   "dec_stiky_09",   "dec_stiky_10",
               "dec_frozen_03",    "dec_frozen_04",  "dec_frozen_05",  "dec_frozen_06",  "dec_frozen_08",
               "dec_frozen_10",    "dec_terror_04",  "deco_normal_00", "deco_normal_02", "deco_normal_03",
               "deco_normal_04",   "deco_normal_05", "deco_normal_07", "obj_laser",      "obj_deco_retro_01",
               "obj_deco_retro_02"}},
      // clang-format off
      {89, 115, {"obj_muerte", "tri_secuencia", "sec_1_1", "sec_1_2", "obj_cubo", "obj_nave",
                 "obj_ufo", "obj_ball", "obj_wave", "obj_robot", "obj_spider", "obj_swing",
                 "obj_voider", "obj_jetpack", "obj_leon", "obj_moush", "obj_particulas_orbes",
                 "obj_particulas_velocidades", "obj_flama_2", "obj_particulas_portales",
                 "obj_flama", "O_WAVE_LINE", "obj_particulas_pads", "particula_view_xdd",
                 "obj_particula_player"}},
      {124, 183, {"P_PLAY", "P_RESET", "P_CAPA_XD", "P_MENU", "P_PRATICE",
                  "obj_dibuja_players_pause", "O_PAUSE", "obj_pone_diamante",
                  "obj_quita_diamante", "obj_portal_cubo", "obj_portal_moush"}},
      {223, 242, {"obj_erase", "obj_levels", "obj_negritouwu2", "obj_bloques", "obj_enemies",
                  "obj_exit_2", "obj_negritouwu3", "obj_objects", "obj_decor", "obj_pads",
                  "obj_speed", "obj_orbs", "obj_portals", "obj_players", "obj_triggers",
                  "obj_songs", "obj_izq", "obj_der", "obj_men", "obj_mas"}},
      {263, 290, {"obj_info_level", "obj_mdetail_1", "obj_entrachallenge", "obj_menu_principal",
                  "obj_movelevel", "obj_negro", "obj_quitgame", "obj_channels",
                  "obj_change_texture", "obj_spam_zorvan", "boton_particulas",
                  "boton_low_detail", "obj_candado_challenges", "obj_soundtracks", "obj_redes",
                  "obj_play_local_levels", "obj_more_games", "obj_icons", "obj_extras",
                  "obj_challenges", "obj_selectplayer", "obj_previewcustom", "obj_editor"}},
      {297, 306, {"obj_shop", "obj_carga_especial", "par_efecto_zoom", "obj_exhibicion",
                  "obj_temblor"}},
      // clang-format on
      {307, 312, {"tri_dash", "object282", "obj_meta", "obj_rayito_xd", "obj_lluvia"}},
  };
  for (const Stretch& s : stretches) {
    // Starts one below the stretch so that the first name may take the first number itself. In the
    // stretch from 89, obj_muerte must be above 88 and below tri_secuencia, which is fixed at 90,
    // so it can only be 89.
    int previous = s.first - 1;
    for (std::string_view name : s.names) {
      const int n = number_of(name);
      EXPECT_GT(n, previous) << name << " out of order in " << s.first << ".." << s.last;
      EXPECT_LE(n, s.last) << name;
      // Moves on even after a failed expectation, so the next name is judged against the number
      // actually found.
      previous = n;
    }
  }
  // The decoration of stretch 1 leaves 56..67 to the editor's blocks.
  for (int n = 56; n <= 67; ++n) EXPECT_EQ(kind_by_number(n)->parent, kinds::obj_piso_real);
}

// Checks the positive answers of kind_is_a, first for chosen pairs and then for whole ranges. The
// counts of direct children close the other side: they fail when a further kind is attached to the
// same parent, which the range loops alone would not notice.
TEST(KindTable, ChildrenAreTheirParents) {
  const std::vector<std::pair<int, int>> cases = {
      {kinds::obj_piso_07, 80},
      {kinds::obj_enemigo_06, 86},
      {kinds::ene_desert_01, 86},
      {kinds::deco_normal_03, kinds::par_efecto_zoom},
      {kinds::deco_normal_05, kinds::par_efecto_zoom},
      {kinds::obj_mas, kinds::obj_bloques},
      {kinds::obj_enemies, kinds::obj_bloques},
      {kinds::obj_save, kinds::obj_exit},
      {kinds::obj_saven, kinds::obj_exit},
      {kinds::obj_play_editor, kinds::obj_exit},
      {kinds::obj_play_local_levels, 257},
      {kinds::obj_exit_game, 257},
      {kinds::obj_menu_principal, 257},
      {kinds::obj_entrachallenge, 257},
      {kinds::obj_cubo, kinds::obj_cubo},  // a kind is a kind of itself
  };
  // The pair is read as child first, ancestor second. The relation has a direction, so swapping
  // the two would turn these answers to false, except for the pair of obj_cubo with itself.
  for (const auto& [child, ancestor] : cases) {
    EXPECT_TRUE(kind_is_a(child, ancestor)) << child << " is_a " << ancestor;
  }
  // Looked up by name, not by number. A misspelt or renamed body becomes kNoKind, which is no kind
  // of 77, so it fails with its name in the message.
  const std::vector<std::string_view> bodies = {"obj_cubo",   "obj_nave",    "obj_ufo",    "obj_ball",
                                                "obj_wave",   "obj_robot",   "obj_spider", "obj_swing",
                                                "obj_voider", "obj_jetpack", "obj_leon",   "obj_moush"};
  for (std::string_view body : bodies) EXPECT_TRUE(kind_is_a(number_of(body), 77)) << body;
  // Twelve names above and twelve direct children here, so no further body can be added under 77
  // without extending the list.
  EXPECT_EQ(children_of(77).size(), 12u);
  for (int n = 56; n <= 67; ++n) EXPECT_TRUE(kind_is_a(n, 80)) << n;
  for (int n = 204; n <= 216; ++n) EXPECT_TRUE(kind_is_a(n, 86)) << n;
  for (int n = 133; n <= 144; ++n) EXPECT_TRUE(kind_is_a(n, 120)) << n;
  for (int n = 184; n <= 195; ++n) EXPECT_TRUE(kind_is_a(n, 120)) << n;
  // The two portal ranges give 12 + 12 = 24, for 133 to 144 and 184 to 195.
  EXPECT_EQ(children_of(120).size(), 24u);
  // 204 to 216 inclusive is thirteen kinds, and that includes the desert hazard at 209.
  EXPECT_EQ(children_of(86).size(), 13u);
}

// Checks the negative answers: neighbouring numbers, similar names and a reversed parent and child
// do not make a relation. Numbers outside the table, on either side of the question, must give
// false and must not be used as an index.
TEST(KindTable, IsAFollowsOnlyTheParentChain) {
  const std::vector<std::pair<int, int>> cases = {
      // clang-format off
      {77, 93},                      // a parent is not a kind of its child
      {75, 77}, {76, 77}, {85, 77},  // monster halves and the moush marker are no bodies
      {84, 86}, {84, 77},            // the challenge goal is neither hazard nor player
      {kinds::obj_bloque_01, 80},    // the tinted block is no floor
      {kinds::dec_desert_03, 86},    // decoration is no hazard
      {117, 116}, {117, 118},        // the further kind between the parents belongs to none
      // clang-format on
      {kinds::obj_exit_2, kinds::obj_bloques},
      {kinds::obj_cancel_exit, 257},  // the quit dialog's buttons are not overlay-gated
                                      // clang-format off
      {93, kNoKind}, {93, -7}, {93, kKindCount}, {-1, 77}, {kKindCount, 77},
                                      // clang-format on
  };
  for (const auto& [kind, ancestor] : cases) {
    EXPECT_FALSE(kind_is_a(kind, ancestor)) << kind << " is_a " << ancestor;
  }
}

// The placed speed portals, pads and orbs: one child kind per picture, told apart by it.
TEST(KindTable, EveryLookHasOneChildKindWithThatPicture) {
  // Each family lists its parent and the full set of pictures its children may have: nine for 116,
  // twelve for 118 and eighteen for 119. A new look needs both a table row and an entry here.
  const std::vector<std::pair<int, std::vector<std::string_view>>> families = {
      {116, {"spr_x0", "spr_x025", "spr_x05", "spr_x1", "spr_x2", "spr_x3", "spr_x4", "spr_x5", "spr_x6"}},
      {118,
       {"spr_pad_amarillo", "spr_pad_amarillo_black", "spr_pad_rosa", "spr_pad_rosa_black", "spr_pad_naranja",
        "spr_pad_naranja_black", "spr_pad_morado", "spr_pad_morado_black", "spr_pad_azul", "spr_pad_azul_black",
        "spr_pad_verde", "spr_pad_verde_black"}},
      {119,
       {"spr_orbe_amarillo", "spr_orbe_amarillo_black", "spr_orbe_rosa", "spr_orbe_rosa_black", "spr_orbe_naranja",
        "spr_orbe_naranja_black", "spr_orbe_morado", "spr_orbe_morado_black", "spr_orbe_azul", "spr_orbe_azul_black",
        "spr_orbe_verde", "spr_orbe_verde_black", "spr_orbe_negro", "spr_orbe_negro_black", "spr_orbe_dash_1",
        "spr_orbe_dash_2", "spr_orbe_dash_3", "spr_orbe_dash_4"}},
  };
  for (const auto& [parent, pictures] : families) {
    // A multiset and not a set, so that two children with the same picture are caught. With a
    // second spr_x1 under 116 there would be ten entries against nine, while a set would merge
    // them and pass. The order of the children's numbers does not matter.
    std::multiset<std::string_view> found;
    for (int child : children_of(parent)) {
      // Keeps the placed looks inside the stretch 124 to 183, whose listed order is tested above.
      EXPECT_GE(child, 124) << child;
      EXPECT_LE(child, 183) << child;
      EXPECT_TRUE(kind_is_a(child, parent));
      // The child number was just read from a table row, so this lookup finds a row and needs no
      // null check.
      found.insert(kind_by_number(child)->sprite);
    }
    EXPECT_EQ(found, std::multiset<std::string_view>(pictures.begin(), pictures.end())) << "children of " << parent;
  }
  // 117 lies between two of the parents, and a look attached to it by an off-by-one number would
  // be missing from its own family.
  EXPECT_TRUE(children_of(117).empty());
}

TEST(KindTable, DefaultPicturesAsNamed) {
  // Names are compared letter for letter, so a picture name has to be changed here and in the
  // table together, whatever its spelling.
  const std::vector<std::pair<int, std::string_view>> cases = {
      {56, "S_BLOQUE_01"},
      {57, "S_BLOQUE_02"},
      {58, "S_BLOQUE_03"},
      {59, "S_BLQOUE_04"},  // the fourth block picture keeps its misspelt name
      // clang-format off
      {60, "S_BLOQUE_05"}, {67, "S_BLOQUE_12"},
      {80, "spr_piso_01"}, {86, "spr_enemigo"}, {93, "spr_cubo"}, {97, "spr_wave"},
      {133, "spr_por_cubo"}, {138, "spr_por_robot"}, {144, "spr_por_moush"},
      {184, "spr_portal_amarillo"}, {190, "spr_portal_filp_a"}, {192, "spr_portal_flip_c"},
      {194, "spr_portal_tele_a"}, {195, "spr_portal_tele_b"},
      {kinds::obj_laser, "spr_lasers"}, {kinds::P_PLAY, "S_PLAY2"}, {kinds::O_PAUSE, "S_PAUSE"},
      {kinds::obj_flama, "spr_flama"}, {kinds::obj_flama_2, "spr_flama_2"},
      // clang-format on
      {209, ""},  // the desert hazard's picture is named nowhere
  };
  for (const auto& [number, sprite] : cases) {
    EXPECT_EQ(sprite_of(number), sprite) << "kind " << number;
  }
}

// The palette's enemy page: pictures 01..12 in order place kinds whose numbers do not run
// together, and kind 209 has no slot at all.
TEST(KindTable, PaletteEnemyPicturesAndKindsDoNotRunTogether) {
  // The slot cannot be computed from the kind number. Slot 2 holds 206 and slot 3 holds 205, so
  // counting up from 204 would put 205 in slot 2 and show spr_enemigo_03 there.
  const int palette[] = {204, 206, 205, 207, 210, 212, 213, 214, 215, 208, 211, 216};
  const std::string_view pictures[] = {"spr_enemigo_01", "spr_enemigo_02", "spr_enemigo_03",   "spr_enemigo_04",
                                       "spr_enemigo_05", "spr_enemigo_06", "spr_enemigo_07",   "spr_enemigo_08",
                                       "spr_enemigo_09", "spr_enemigo_10", "spr_enemigo_11_e", "spr_enemigo_12"};
  for (int slot = 0; slot < 12; ++slot) {
    // Slots are indexed from 0 in the arrays, but the message counts them from 1, like the picture
    // names.
    EXPECT_EQ(sprite_of(palette[slot]), pictures[slot]) << "palette slot " << slot + 1;
    EXPECT_TRUE(kind_is_a(palette[slot], kinds::obj_enemigo));
  }
  EXPECT_TRUE(kind_is_a(kinds::ene_desert_01, kinds::obj_enemigo));
  for (int kind : palette) EXPECT_NE(kind, 209);
}

// Compares the flag for each row in both directions: the thirteen floor kinds must be solid, and
// any other row marked solid fails by name.
TEST(KindTable, OnlyTheFloorKindsAreSolid) {
  for (const KindRow& row : kind_table()) {
    const bool floor = row.number == 80 || (row.number >= 56 && row.number <= 67);
    EXPECT_EQ(row.solid, floor) << row.name;
  }
}

// Hidden and drawn kinds are both sampled, so a table with one visibility for all rows could not
// pass.
TEST(KindTable, TriggersAreHiddenAndThePlayerIsDrawn) {
  for (int n : {90, 198, 199, 200, 201, 202, 203, 307}) {
    EXPECT_FALSE(kind_by_number(n)->visible) << n;
  }
  for (int n : {77, 80, 86, 93, 120, 133, 204}) EXPECT_TRUE(kind_by_number(n)->visible) << n;
}

// docs/kinds.md names every hidden kind that is not a trigger, so the docs that say what is
// drawn stay true to the table.
TEST(KindTable, TheDocsNameEveryHiddenKindButTheTriggers) {
  // An unreadable file leaves the stream failed and the text empty, so the search below finds
  // nothing and the test fails there.
  std::ifstream in(std::filesystem::path(ISLES_SOURCE_DIR) / "docs/kinds.md");
  // The extra parentheses around the first argument keep this line from being parsed as a function
  // declaration.
  std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t start = doc.find("`kHidden`: not drawn.");
  // Must stop here: calling substr with npos as its start would throw.
  ASSERT_NE(start, std::string::npos);
  // Takes the text up to the next list item. If this is the last item, find returns npos, and the
  // resulting very large length is cut by substr to the end of the text.
  std::string bullet = doc.substr(start, doc.find("\n- ", start) - start);
  for (const KindRow& row : kind_table()) {
    // Triggers are told by the prefix of their name, so a hidden trigger named otherwise would
    // have to be listed in the docs.
    if (row.visible || std::string_view(row.name).starts_with("tri_")) continue;
    // The quote marks around the name demand a whole word. Without them obj_save would count as
    // documented wherever obj_saveas is.
    EXPECT_NE(bullet.find("`" + std::string(row.name) + "`"), std::string::npos) << row.name;
  }
}

// A greater depth lies further back. The checks are mostly comparisons and not fixed values, so
// depths may be changed freely as long as the order between the layers holds.
TEST(KindTable, LayersPutHalosBehindTheirMakersAndOverlaysInFront) {
  const auto depth = [](int n) { return kind_by_number(n)->depth; };
  EXPECT_EQ(depth(kinds::obj_lluvia), 100001);
  // Halos without a depth of their own must fall behind the objects that make them; the
  // decorations that put theirs at 99 must stand in front of it.
  const int halo = depth(kinds::deco_normal_00);
  // Includes the parents and some of their children, because a child's row carries a depth of its
  // own to compare.
  for (int maker : {116, 118, 119, 120, 133, 145, 154, 166, 184, 195, 72}) {
    EXPECT_GT(halo, depth(maker)) << maker;
  }
  for (int deco : {kinds::dec_desert_03, kinds::dec_desert_07, kinds::dec_stiky_09}) {
    EXPECT_LT(depth(deco), 99) << deco;
  }
  // The island-5 rule moves obj_enemigo_02 to depth 0, which must differ from its own.
  EXPECT_NE(depth(kinds::obj_enemigo_02), 0);
  // The fade covers every menu control; the quit dialog stands over the half fade.
  for (const KindRow& row : kind_table()) {
    // Looks at direct children only. The quit dialog's button is kept out of this family, and has
    // to be: it must lie in front of obj_negro, while each control found here must lie behind it.
    if (row.parent == kinds::obj_boton_control) {
      EXPECT_GT(row.depth, depth(kinds::obj_negro)) << row.name;
    }
  }
  // Together with the next line this gives the order from front to back: cancel button, dialog,
  // fade, and then the menu controls from the loop above.
  EXPECT_LT(depth(kinds::obj_quitgame), depth(kinds::obj_negro));
  EXPECT_LT(depth(kinds::obj_cancel_exit), depth(kinds::obj_quitgame));
  EXPECT_LT(depth(kinds::P_PLAY), depth(kinds::P_CAPA_XD));            // buttons over the dim layer
  EXPECT_LT(depth(kinds::obj_camara), depth(kinds::obj_portal_cubo));  // icon over portals
}

}  // namespace
}  // namespace isles
