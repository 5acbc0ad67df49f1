// The detail and resolution buttons carry their value as two lines of text: every value stays
// inside its button, on the desktop and with Android's doubled text; and each setting has an
// icon of its own.
#include <string>

#include <gtest/gtest.h>

#include "frontend/settings_buttons.h"
#include "game/kind_table.h"
#include "platform/image.h"
#include "startup/game.h"
#include "startup/settings.h"

namespace isles::startup_test {
namespace {

constexpr double kHalfSide = 63;  // the plates: 150 a side less their glow, centred

TEST(SettingsLabels, EveryValueStaysInsideItsButton) {
  for (OsKind os : {OsKind::Windows, OsKind::Android}) {
    Game game(on(os));
    game.start("rm_menu_principal");
    game.run(30);
    for (int extra : {3, 4})
      for (int value = 0; value < (extra == 3 ? 3 : 4); ++value) {
        if (extra == 3)
          game.g().profile.detail = value;
        else
          game.g().profile.resolucion = value;
        game.run(1);
        ObjExtras* button = nullptr;
        for (Instance* i : game.w().all_of(kinds::obj_extras))
          if (auto* e = dynamic_cast<ObjExtras*>(i); e && e->extra == extra) button = e;
        ASSERT_NE(button, nullptr);
        const double half = kHalfSide * button->image_xscale;
        const std::string lines[2] = {extra == 3 ? std::string(value == 0   ? "Low"
                                                               : value == 1 ? "Basic"
                                                                            : "High")
                                                 : std::string(resolution_of(value)->label),
                                      extra == 3 ? "Detail" : "Pixels"};
        for (const std::string& line : lines) {
          SCOPED_TRACE((os == OsKind::Android ? "android " : "desktop ") + line);
          std::vector<TextCall> copies = game.recorder->texts_saying(line);
          ASSERT_FALSE(copies.empty());
          const TextCall& t = copies.back();  // the main copy comes after its outline
          const double w = game.w().text_width(line) * t.style.xscale;
          const double h = game.w().text_height(line) * t.style.yscale;
          EXPECT_GE(t.x - w / 2, button->x - half);
          EXPECT_LE(t.x + w / 2, button->x + half);
          EXPECT_GE(t.y, button->y - half);
          EXPECT_LE(t.y + h, button->y + half);
        }
      }
  }
}

TEST(SettingsLabels, FullScreenHasAnIconOfItsOwn) {
  Game game;
  const SpriteBank& bank = game.w().sprites();
  const Sprite* extras = bank.get(bank.find("spr_extras"));
  const Sprite* low_detail = bank.get(bank.find("boton_low_detail"));
  ASSERT_NE(extras, nullptr);
  ASSERT_NE(low_detail, nullptr);
  ASSERT_GE(extras->frame_count(), 6);
  // The glyphs are white: count the pixels where one picture is nearly white and the other not.
  auto white = [](const Image& im) {
    std::vector<bool> out;
    for (int y = 0; y < im.height; ++y)
      for (int x = 0; x < im.width; ++x) {
        std::uint32_t p = im.at(x, y);  // 0xAABBGGRR
        auto channel = [&](int shift) { return (p >> shift) & 0xff; };
        out.push_back(channel(0) > 230 && channel(8) > 230 && channel(16) > 230 && channel(24) > 200);
      }
    return out;
  };
  auto differing = [&](const Image& a, const Image& b) {
    std::vector<bool> wa = white(a), wb = white(b);
    int n = 0;
    for (std::size_t i = 0; i < wa.size() && i < wb.size(); ++i) n += wa[i] != wb[i];
    return n;
  };
  const Image& full_screen = extras->frames[5];
  EXPECT_GT(differing(full_screen, low_detail->frames[1]), 800);
  EXPECT_GT(differing(full_screen, extras->frames[4]), 800);
}

}  // namespace
}  // namespace isles::startup_test
