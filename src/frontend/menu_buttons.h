#pragma once
// The main menu's buttons (play, garage, challenges, editor, vault padlock, quit), its title
// decoration, and the back button that the other menu rooms share.
#include "game/press_bounce.h"

namespace isles {

// A menu button whose picture shows the texture pack's frame at the shared opacity `alpha`.
template <class Self>
class PackButton : public Behaviour<Self, ObjBotonControl> {
 public:
  void on_draw() override;
};

// Play: to the islands in normal play.
class ObjPlayLocalLevels final : public PackButton<ObjPlayLocalLevels> {
 protected:
  void act() override;
};

// Garage.
class ObjIcons final : public PackButton<ObjIcons> {
 protected:
  void act() override;
};

class ObjChallenges final : public PackButton<ObjChallenges> {
 protected:
  void act() override;
};

// The editor: enters without darkening the screen.
class ObjEditor final : public Behaviour<ObjEditor, ObjBotonControl> {
 protected:
  void release() override;
  void act() override;
};

// The vault padlock: its countdown runs at every release, clear overlay or not; the vault
// opens only once the last challenge is won.
class ObjCandadoChallenges final : public Behaviour<ObjCandadoChallenges, ObjBotonControl> {
 public:
  void on_create() override;
  void on_draw() override;

 protected:
  void release() override;
  void act() override;
};

// Quit: dims the screen and opens the quit dialog.
class ObjExitGame final : public PackButton<ObjExitGame> {
 public:
  static constexpr int kOpenFrames = 5;

 protected:
  void release() override;
  void act() override;
};

// The back button of the vault, story, garage, islands, challenges and level-card rooms; Esc and
// Backspace do the same (Backspace only edits the code in the vault).
class ObjMenuPrincipal final : public PackButton<ObjMenuPrincipal> {
 public:
  void on_create() override;
  void on_begin_step() override;
  void on_key_release(int key) override;

 protected:
  void act() override;
};

// The title decoration: the pack's frame, no input.
class ObjMdetail1 final : public Behaviour<ObjMdetail1> {
 public:
  void on_create() override;
  void on_draw() override;
};

}  // namespace isles
