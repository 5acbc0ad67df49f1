#pragma once
// The vault rm_vaults: a title, code box 14, a submit button and a reply line over a
// background that eases to dark red. Six codes have their own replies (the sixth also leads
// to the story room a second later); anything else gets one of ten random lines. Nothing
// of it is saved.
#include <span>
#include <string_view>

#include "game/press_bounce.h"

namespace isles {

inline constexpr int kVaultBox = 14;
inline constexpr int kVaultMaxChars = 20;

struct VaultCode {
  std::string_view code;
  int reply;  // index into the shared replies `dialogo`
  std::string_view text;
};
// The codes in the order they are matched; the last one opens the story.
std::span<const VaultCode> vault_codes();
// The ten lines a code that is not known may get.
std::span<const std::string_view> vault_random_lines();

// The reply index a submitted text earns, -1 for none of the codes (compared whole, case
// and spaces included).
int vault_reply_for(std::string_view typed);

// O_VAULT_03, the code box: owns text box 14; on Android a release over it asks for the
// code in the system's text prompt. Its countdown, armed by the story code, leaves.
class OVault03 final : public Behaviour<OVault03> {
 public:
  static constexpr int kStoryAlarm = 0;
  static constexpr int kStoryFrames = 60;
  static constexpr Colour kBoxRed = make_colour(130, 0, 0);
  static constexpr double kCornerRadius = 22;
  int prompt_request = 0;  // the text prompt being answered, 0 none

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_pointer_released(int button) override;
  void on_dialog(int request, bool ok, const std::string& text) override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 private:
  // The width and height of its picture as drawn: the box's least width and its margins.
  Point picture_size() const;
};

// O_VAULT_01, the submit button, which also draws the title and eases the background.
class OVault01 final : public Behaviour<OVault01> {
 public:
  static constexpr int kSubmitAlarm = 0;
  static constexpr int kSubmitFrames = 2;
  static constexpr Colour kDarkRed = make_colour(150, 0, 0);
  static constexpr double kEase = 0.05;
  int paso = kBounceRest;
  int ahora = 1;

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_pointer_released(int button) override;
  void on_key_release(int key) override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 private:
  void start_submit();
  void submit();
};

// O_VAULT_02, the reply line.
class OVault02 final : public Behaviour<OVault02> {
 public:
  void on_create() override;
  void on_draw() override;
};

}  // namespace isles
