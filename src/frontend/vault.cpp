/*
 * Takes a typed code and answers it with a line of text. The three objects meet in the shared
 * vault state: the code box copies its text there every step, the submit button matches that copy
 * and stores the index of a reply, and the reply line draws the entry at that index. The code box
 * must exist first, as it creates the text box the others rely on. The last code also arms a
 * countdown on the code box, which then leaves for the story room.
 */
#include "frontend/vault.h"

#include <array>

#include "game/globals.h"
#include "game/kind_table.h"
#include "game/outlined_text.h"
#include "game/text_box.h"
#include "platform/input.h"
#include "platform/system.h"
#include "startup/settings.h"

namespace isles {

namespace {

// clang-format off
constexpr std::array<VaultCode, 6> kCodes{{
    {"lanterns", 2, "si, k te valg vrg prro >:v"},
    {"pinecone", 3, "No mereces saberlo aun..."},
    {"moonwalk", 4, "jajaja crees que enserio desapareci?"},
    {"kelp", 5, "Se cuenta que es un... ah, que importa XD"},
    {"fennel", 6, "...Nos abandono a todos..."},
    {"dibujalo un cuadro", 7, "vale (?"},
}};
constexpr std::array<std::string_view, 10> kRandomLines{
    "Nope", "Juega mas niveles", "¿Que haces aqui?", "usa minusculas", "Me aburres un poco",
    "Deja de intentar", "Un saludo mama :D/", "¿Que quieres saber ahora?",
    "Somos muy pocos, pero lo suficientes", "Nunca lo conseguiras",
};
// clang-format on

constexpr int kGreeting = 0;
// Indexes 0 and 1 are taken by the greeting and the random line, so the codes' replies start at 2.
constexpr int kRandomReply = 1;
// Follows whichever code stands last in the table, so appending a code moves the story to it.
constexpr int kStoryReply = kCodes.back().reply;  // the last code opens the story
constexpr double kTitleX = 960, kTitleY = 100;
constexpr Colour kTitleColour = make_colour(255, 200, 0);
constexpr Colour kRandomColour = make_colour(240, 240, 240);
constexpr Colour kReplyColour = make_colour(255, 255, 0);

std::string random_line(World& w) {
  return std::string(kRandomLines[static_cast<std::size_t>(w.random().whole(kRandomLines.size() - 1))]);
}

void draw_outlined(World& w, double x, double y, std::string_view text, Colour colour, double scale) {
  const Colour before = w.draw.colour;
  // The previous colour is put back afterwards, so later drawing is not tinted by this text.
  w.draw.colour = colour;
  draw_text_outline(w, x, y, text, 2, kBlack, 30, scale, scale, 0);
  w.draw.colour = before;
}

}  // namespace

std::span<const VaultCode> vault_codes() { return kCodes; }
std::span<const std::string_view> vault_random_lines() { return kRandomLines; }

// "kelp" gives 5, while "Kelp" or "kelp " gives -1. The miss cannot be 0, which is the greeting's
// index.
int vault_reply_for(std::string_view typed) {
  for (const VaultCode& c : kCodes)
    if (typed == c.code) return c.reply;
  return -1;
}

// ---------------------------------------------------------------- the code box

void OVault03::on_create() {
  take_own_picture(*this);
  TextBox_Create(world(), kVaultBox, x, y, 0, "...");
  TextBox_MaxChar(world(), kVaultBox, kVaultMaxChars);
}

Point OVault03::picture_size() const {
  const Sprite* picture = world().sprites().get(sprite_index);
  // Without a picture the size is zero, and the box is handled with no margins.
  if (!picture) return {};
  return {picture->width * image_xscale, picture->height * image_yscale};
}

void OVault03::on_step() {
  World& w = world();
  const auto [pw, ph] = picture_size();
  TextBox_Step(w, kVaultBox);
  TextBox_Click(w, kVaultBox, ph, pw, 0);
  // Copied after the box has handled this step's input, so the submit button sees the newest text.
  globals(w).vault.textyoto = TextBox_GetText(w, kVaultBox, false);
}

void OVault03::on_alarm(int index) {
  // The countdown lives here because the submit button's alarm 0 is already its submit delay.
  if (index == kStoryAlarm) world().goto_room("rm_story");
}

void OVault03::on_pointer_released(int button) {
  World& w = world();
  // An open prompt blocks a second one, which would replace the request number being waited for.
  if (button != static_cast<int>(Button::Left) || w.system().os() != OsKind::Android || w.prompt_open()) return;
  prompt_request = w.ask_text("Inserta Codigo", "");
}

void OVault03::on_dialog(int request, bool ok, const std::string& text) {
  // Answers to other requests are ignored, and clearing the number keeps this one from being taken
  // twice.
  if (request != prompt_request) return;
  prompt_request = 0;
  // The answer is taken whole, unfiltered and unshortened; a cancelled prompt keeps the code.
  if (ok) TextBox_SetText(world(), kVaultBox, text);
}

void OVault03::on_draw() {
  World& w = world();
  const auto [pw, ph] = picture_size();
  w.draw.colour = kWhite;
  use_text_face(w, HAlign::Center, VAlign::Middle);
  // The background goes first so that the text lies over it.
  TextBox_DrawBackground(w, kVaultBox, ph / 2, pw, 0, kCornerRadius, kBoxRed, kBoxRed, true);
  TextBox_Draw(w, kVaultBox);
}

void OVault03::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("prompt_request", prompt_request);
}

// ---------------------------------------------------------------- submit and title

void OVault01::on_create() { start_menu_button(*this, paso, ahora); }

void OVault01::on_begin_step() {
  World& w = world();
  // enter_vault starts the background black, so the red comes up gradually from there.
  w.backgrounds[0].blend = ease_colour(w.backgrounds[0].blend, kDarkRed, kEase);
}

void OVault01::on_step() { bounce_step(*this, paso, kMenuBounce); }

void OVault01::on_pointer_released(int button) {
  if (button == static_cast<int>(Button::Left)) start_submit();
}

void OVault01::on_key_release(int key) {
  if (key == kKeyEnter) start_submit();
}

// A second release or Enter within the two frames restarts the countdown, so the pair gives one
// submit.
void OVault01::start_submit() {
  // Whatever the overlay: the vault answers even while it fades in.
  paso = kBounceRelease;
  ahora = 1;
  alarm[kSubmitAlarm] = kSubmitFrames;
}

void OVault01::on_alarm(int index) {
  if (index == kSubmitAlarm) submit();
}

void OVault01::submit() {
  World& w = world();
  VaultState& v = globals(w).vault;
  const int reply = vault_reply_for(v.textyoto);
  if (reply < 0) {
    // Drawn afresh for each miss. No code is empty, so submitting an empty box also ends here.
    v.dialogo[kRandomReply] = random_line(w);
    v.queseyo = kRandomReply;
  } else {
    v.queseyo = reply;
    // Entering another code during the 60 frames does not stop the countdown, while the same code
    // restarts it.
    if (reply == kStoryReply)
      if (Instance* box = w.first(kinds::O_VAULT_03)) box->alarm[OVault03::kStoryAlarm] = OVault03::kStoryFrames;
  }
  // Emptied and selected again, so the next code can be typed at once.
  TextBox_ResetText(w, kVaultBox);
  TextBox_Select(w, kVaultBox, 1);
}

void OVault01::on_draw() {
  World& w = world();
  draw_self();
  use_text_face(w, HAlign::Center, VAlign::Middle);
  // The title stands at a fixed place in the room, whatever the button's position or bounce.
  draw_outlined(w, kTitleX, kTitleY, "VEV EZERAD IZAZU", kTitleColour, 0.9);
}

void OVault01::fields(FieldVisitor& v) {
  Instance::fields(v);
  v.field("paso", paso);
  v.field("ahora", ahora);
}

// ---------------------------------------------------------------- the reply line

void OVault02::on_create() {
  World& w = world();
  VaultState& v = globals(w).vault;
  // The vault state outlives the room, so each entry resets it to the greeting.
  v.queseyo = kGreeting;
  v.dialogo[kGreeting] = "Hey";
  v.dialogo[kRandomReply] = random_line(w);
  // `dialogo` needs room for the highest reply, 7, so at least eight entries.
  for (const VaultCode& c : kCodes) v.dialogo[c.reply] = std::string(c.text);
}

void OVault02::on_draw() {
  World& w = world();
  const VaultState& v = globals(w).vault;
  if (v.queseyo < 0 || v.queseyo >= static_cast<int>(std::size(v.dialogo))) return;
  use_text_face(w, HAlign::Center, VAlign::Middle);
  draw_outlined(w, x, y, v.dialogo[v.queseyo], v.queseyo == kRandomReply ? kRandomColour : kReplyColour, 0.5);
}

}  // namespace isles
