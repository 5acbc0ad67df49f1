#pragma once
// obj_spider, the spider: turns its gravity over while held on the ground and crosses to
// the other side at great speed, unseen until it lands or the button is let go.
#include "player/body_frame.h"

namespace isles {

class ObjSpider final : public Behaviour<ObjSpider, BodyFrame> {
 public:
  int cambio = 0;  // 1 from a flip until the next release
  int spider = 0;  // 1 during the fast crossing; the icon is not drawn then

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void fields(FieldVisitor& v) override;

 protected:
  void creation_steps() override;
  void on_floor_contact(Instance& floor) override;
};

}  // namespace isles
