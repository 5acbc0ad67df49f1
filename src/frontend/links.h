#pragma once
// The link buttons of the main menu: each opens a web page of the game's link table a frame
// or two after its release; the game itself stays on the menu.
#include <optional>

#include "game/link_pages.h"
#include "game/press_bounce.h"

namespace isles {

// obj_redes: `red` 1..8 chooses the page and the picture frame.
class ObjRedes final : public Behaviour<ObjRedes, ObjBotonControl> {
 public:
  int red = 1;
  void on_begin_step() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 protected:
  void release() override;
  void act() override;
};

// obj_spam_zorvan: `li` 1 or 2.
class ObjSpamZorvan final : public Behaviour<ObjSpamZorvan, ObjBotonControl> {
 public:
  int li = 1;
  void on_begin_step() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

 protected:
  void release() override;
  void act() override;
};

// obj_channels: the channel that goes with the current texture pack.
class ObjChannels final : public Behaviour<ObjChannels, ObjBotonControl> {
 public:
  void on_begin_step() override;
  void on_draw() override;

 protected:
  void release() override;
  void act() override;
};

class ObjSoundtracks final : public Behaviour<ObjSoundtracks, ObjBotonControl> {
 public:
  void on_draw() override;

 protected:
  void release() override;
  void act() override;
};

class ObjMoreGames final : public Behaviour<ObjMoreGames, ObjBotonControl> {
 public:
  void on_draw() override;

 protected:
  void release() override;
  void act() override;
};

// The page of each chooser; nothing for a chooser outside its range.
std::optional<LinkPage> redes_page(int red);
std::optional<LinkPage> spam_page(int li);
LinkPage channel_page(int texturepack);

}  // namespace isles
