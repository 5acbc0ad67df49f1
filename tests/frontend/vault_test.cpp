// The vault: the six codes and their replies, the random line for anything else, Enter and
// the submit button, the focus, the background easing to dark red, the Android prompt, the
// story room behind the last code; and the two roads there, scripted: the main menu's padlock
// and a level the player fell out of.
#include "frontend/vault.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "frontend/story.h"
#include "game/text_box.h"
#include "sim/input_script.h"
#include "startup/game.h"

namespace isles::startup_test {
namespace {

const fs::path kFixtures = fs::path(ISLES_SOURCE_DIR) / "tests/fixtures/frontend";
constexpr Colour kReplyYellow = make_colour(255, 255, 0), kRandomGrey = make_colour(240, 240, 240);

bool is_random_line(const std::string& s) {
  auto lines = vault_random_lines();
  return std::find(lines.begin(), lines.end(), s) != lines.end();
}

class Vault : public ::testing::Test {
 protected:
  explicit Vault(OsKind os = OsKind::Windows) : game(on(os)) {}
  void SetUp() override {
    game.start("rm_vaults");
    game.run();
  }
  VaultState& vault() { return game.g().vault; }
  TextBox& box() { return *text_box(game.w(), kVaultBox); }
  Instance* code_box() { return game.first(kinds::O_VAULT_03); }
  Instance* submit_button() { return game.first(kinds::O_VAULT_01); }
  // Enter, then the submit button's two-frame countdown.
  void submit_with_enter() {
    game.tap_key(kKeyEnter);
    game.run(2);
  }
  // The colour the reply on show was last drawn in (its last copy is the text itself).
  Colour reply_colour() {
    auto drawn = game.recorder->texts_saying(vault().dialogo[vault().queseyo]);
    return drawn.empty() ? -1 : drawn.back().style.colour;
  }

  Game game;
};

TEST_F(Vault, EachCodeGetsItsReplyAndAnythingElseARandomLine) {
  EXPECT_EQ(vault().queseyo, 0);
  EXPECT_EQ(vault().dialogo[0], "Hey");
  EXPECT_EQ(reply_colour(), kReplyYellow);
  EXPECT_TRUE(is_random_line(vault().dialogo[1]));
  struct Case {
    std::string typed;
    int reply;
  };
  const Case cases[] = {
      {"lanterns", 2},  {"pinecone", 3}, {"moonwalk", 4}, {"kelp", 5},     {"fennel", 6}, {"Lanterns", 1},
      {"lanterns ", 1}, {" kelp", 1},    {"kelpp", 1},    {"PINECONE", 1}, {"", 1},       {"dibujalo un cuadro", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.typed + "\"");
    TextBox_SetText(game.w(), kVaultBox, c.typed);
    submit_with_enter();  // the box has no focus: Enter submits all the same
    EXPECT_EQ(vault().queseyo, c.reply);
    if (c.reply == 1) {
      EXPECT_TRUE(is_random_line(vault().dialogo[1])) << vault().dialogo[1];
    } else {
      EXPECT_EQ(vault().dialogo[c.reply], std::string(vault_codes()[static_cast<std::size_t>(c.reply - 2)].text));
    }
    EXPECT_EQ(reply_colour(), c.reply == 1 ? kRandomGrey : kReplyYellow);
    EXPECT_EQ(box().textshow, "");
    EXPECT_EQ(box().Selected, 1);
  }
}

TEST_F(Vault, ASubmitReleaseTakesTheFocusAwayAndTheSubmissionGivesItBack) {
  TextBox_Select(game.w(), kVaultBox, 1);
  TextBox_SetText(game.w(), kVaultBox, "kelp");
  Instance* submit = submit_button();
  game.pointer_down(submit->x, submit->y);
  game.run();
  EXPECT_EQ(box().Selected, 0);
  game.pointer_up(submit->x, submit->y);
  game.run();
  EXPECT_EQ(vault().queseyo, 0);
  game.run(2);
  EXPECT_EQ(vault().queseyo, 5);
  EXPECT_EQ(box().Selected, 1);
}

TEST_F(Vault, TypedKeysFillTheFocusedBoxAndBackspaceEditsWithoutLeaving) {
  Instance* box_object = code_box();
  game.run(30);  // measured, and the fade-in over
  game.click(box_object->x, box_object->y);
  ASSERT_EQ(box().Selected, 1);
  for (const char* c : {"k", "e", "l", "ñ"}) {
    game.w().input().last_char = c;
    game.run();
  }
  EXPECT_EQ(vault().textyoto, "kelñ");
  game.tap_key(kKeyBackspace);
  EXPECT_EQ(vault().textyoto, "kel");
  game.run(40);
  EXPECT_EQ(game.room(), "rm_vaults");
  game.w().input().last_char = "p";
  game.run();
  submit_with_enter();
  EXPECT_EQ(vault().queseyo, 5);
}

TEST_F(Vault, TheStoryCodeLeadsToTheStoryRoomASecondLaterWhateverFollows) {
  TextBox_SetText(game.w(), kVaultBox, "dibujalo un cuadro");
  submit_with_enter();
  EXPECT_EQ(vault().queseyo, 7);
  EXPECT_EQ(vault().dialogo[7], "vale (?");
  game.run(20);
  TextBox_SetText(game.w(), kVaultBox, "nope");
  submit_with_enter();  // changes the reply, not the room change
  EXPECT_EQ(vault().queseyo, 1);
  EXPECT_EQ(game.run_until_room_changes(60), 60 - 20 - 4);
  EXPECT_EQ(game.room(), "rm_story");
  // The story shows its text; the back button's way out is Esc, once the room has faded in.
  game.run(20);
  EXPECT_FALSE(game.recorder->texts_saying(std::string(story_text())).empty());
  game.tap_key(kKeyEscape);
  game.run(20);
  EXPECT_EQ(game.room(), "rm_menu_principal");
}

TEST_F(Vault, TheBackgroundEasesFromBlackToDarkRedByFivePercentOfTheRestAFrame) {
  game.start("rm_vaults");
  EXPECT_EQ(game.w().backgrounds[0].blend, kBlack);
  int red = 0;
  for (int f = 1; f <= 120; ++f) {
    game.run();
    const Colour c = game.w().backgrounds[0].blend;
    EXPECT_EQ(colour_green(c), 0);
    EXPECT_EQ(colour_blue(c), 0);
    const double exact = red + 0.05 * (150 - red);
    EXPECT_NEAR(colour_red(c), exact, 1) << "frame " << f;
    EXPECT_GE(colour_red(c), red);
    red = colour_red(c);
  }
  EXPECT_EQ(red, 150);
}

class AndroidVault : public Vault {
 protected:
  AndroidVault() : Vault(OsKind::Android) {}
};

TEST_F(AndroidVault, AReleaseOverTheBoxAsksForTheCodeAndTakesTheAnswerWhole) {
  Instance* box_object = code_box();
  game.click(box_object->x, box_object->y);
  ASSERT_TRUE(game.w().prompt_open());
  EXPECT_EQ(game.w().prompt_text(), "");
  const std::string answer = "lanterns lanterns lanterns";  // 26 characters
  game.w().input().typed = answer;
  game.run();
  game.tap_key(kKeyEnter);
  EXPECT_FALSE(game.w().prompt_open());
  EXPECT_EQ(vault().textyoto, answer);
  game.run(2);  // the Enter that answered the prompt also submits the code
  EXPECT_EQ(vault().queseyo, 1);
  // A cancelled prompt keeps what the box holds.
  TextBox_SetText(game.w(), kVaultBox, "kelp");
  game.click(box_object->x, box_object->y);
  ASSERT_TRUE(game.w().prompt_open());
  game.tap_key(kKeyEscape);
  game.run();
  EXPECT_EQ(box().textshow, "kelp");
  EXPECT_EQ(game.room(), "rm_vaults");
}

TEST_F(Vault, OnWindowsTheBoxIsTypedIntoDirectly) {
  Instance* box_object = code_box();
  game.click(box_object->x, box_object->y);
  EXPECT_FALSE(game.w().prompt_open());
}

// ---------------------------------------------------------------- the roads

TEST(VaultRoad, ThePadlockOpensItAndEachTypedCodeGetsItsReply) {
  InputScript script = load_input_script(kFixtures / "vault_codes.input");
  ASSERT_TRUE(script.errors.empty()) << script.errors.front();
  ScriptPlayer player(std::move(script));
  Game game;
  game.g().profile.challenges[10] = 1;
  game.start("rm_menu_principal");
  std::vector<int> replies;
  std::vector<std::string> rooms{game.room()};
  int story_at = 0, last_submission = 0;
  for (int frame = 1; frame <= 300 && story_at == 0; ++frame) {
    // The submit button's countdown ends in this frame: a submission.
    Instance* submit = game.room() == "rm_vaults" ? game.first(kinds::O_VAULT_01) : nullptr;
    const bool submitting = submit && submit->alarm[OVault01::kSubmitAlarm] == 1;
    player.apply(static_cast<std::uint64_t>(frame), game.w(), &game.system);
    game.run();
    if (game.room() != rooms.back()) rooms.push_back(game.room());
    if (game.room() == "rm_story") story_at = frame;
    if (!submitting) continue;
    const VaultState& v = game.g().vault;
    replies.push_back(v.queseyo);
    last_submission = frame;
    EXPECT_FALSE(game.recorder->texts_saying(v.dialogo[v.queseyo]).empty()) << "frame " << frame;
    EXPECT_EQ(v.textyoto, "");
  }
  EXPECT_EQ(rooms, (std::vector<std::string>{"rm_menu_principal", "rm_vaults", "rm_story"}));
  EXPECT_EQ(replies, (std::vector<int>{1, 2, 3, 4, 1, 5, 6, 1, 1, 7}));
  EXPECT_EQ(story_at, last_submission + 60);
}

TEST(VaultRoad, AFallOutOfALevelLeadsThere) {
  Game game;
  const int room = game.add_room(read_file(kFixtures / "vault_fall.room"), "vault_fall");
  game.g().editor.leveleditortest = 2;
  game.w().start(room);
  int frames = 0;
  while (game.room() == "vault_fall" && frames < 400) {
    game.run();
    ++frames;
  }
  ASSERT_EQ(game.room(), "rm_vaults");
  // The cube ran off the blocks and dropped below the room; 60 frames after it was last seen
  // outside, no player was left and the camera went to the vault, which greets.
  EXPECT_GT(frames, 60);
  game.run();
  EXPECT_EQ(game.g().vault.queseyo, 0);
  EXPECT_FALSE(game.recorder->texts_saying("Hey").empty());
}

}  // namespace
}  // namespace isles::startup_test
