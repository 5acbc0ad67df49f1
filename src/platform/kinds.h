#pragma once
// The registry of object kinds: number, name, parent, default picture, depth, flags and the
// behaviour class that makes instances. "Is a" follows the parent chain; kinds without a
// behaviour of their own make instances of their nearest ancestor's class.
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/instance.h"

namespace isles {

class SpriteBank;

inline constexpr int kMaxKinds = 512;

// Which events a kind's class handles, so phases skip instances with nothing to do.
enum EventBit : std::uint32_t {
  kEvBeginStep = 1u << 0,
  kEvAlarm = 1u << 1,
  kEvStep = 1u << 2,
  kEvEndStep = 1u << 3,
  kEvContact = 1u << 4,
  kEvAnimationEnd = 1u << 5,
  kEvRoomStart = 1u << 6,
  kEvGameStart = 1u << 7,
  kEvPreDraw = 1u << 8,
  kEvDraw = 1u << 9,  // a draw of its own (the default draws the picture)
  kEvDrawGui = 1u << 10,
  kEvKeyPress = 1u << 11,
  kEvKeyRelease = 1u << 12,
  kEvPointerPressed = 1u << 13,
  kEvPointerHeld = 1u << 14,
  kEvPointerReleased = 1u << 15,
  kEvPointerLeft = 1u << 16,
  kEvGlobalRelease = 1u << 17,
  kEvDialog = 1u << 18,
  kEvPointerAny = kEvPointerPressed | kEvPointerHeld | kEvPointerReleased | kEvPointerLeft,
};

struct KindInfo {
  int number = -1;
  std::string name;
  int parent = -1;
  std::string sprite_name;
  int sprite = kNoSprite;  // resolved from sprite_name by finalize()
  int depth = 0;
  bool solid = false;
  bool visible = true;
  bool defined = false;
  // Behaviour: set for kinds with a class of their own, inherited by finalize() otherwise.
  std::function<std::unique_ptr<Instance>()> factory;
  std::vector<int> contact_kinds;  // partner kinds the class answers, in handling order
  std::uint32_t events = 0;
  bool own_behaviour = false;
};

namespace detail {
// A member is "handled" when the class (or a base below Instance) declares it.
template <class T, class M>
constexpr bool declared_below_instance(M T::*) {
  return !std::is_same_v<T, Instance>;
}
}  // namespace detail

class KindRegistry {
 public:
  void define(int number, std::string name, int parent, std::string sprite_name, int depth, bool solid, bool visible);

  // Gives a kind its behaviour class T. T may list the kinds it answers contacts with as
  // `static constexpr int kContacts[] = {...};` (inherited from its base when it does not).
  template <class T>
  void set_behaviour(int number);

  // Resolves parents, inherited behaviour, ancestry and pictures; call once after defining.
  void finalize(const SpriteBank& sprites);

  const KindInfo* get(int number) const;
  int find(std::string_view name) const;  // -1 when none
  const std::string& name(int number) const;
  bool is_a(int number, int ancestor) const {
    if (number < 0 || number >= kMaxKinds || ancestor < 0 || ancestor >= kMaxKinds) return false;
    return ancestors_[number].test(ancestor);
  }
  // True when a partner of kind `partner` is some kind that `number` lists in its contacts.
  bool answers(int number, int partner) const {
    if (number < 0 || number >= kMaxKinds || partner < 0 || partner >= kMaxKinds) return false;
    return partners_[number][partner];
  }
  // Those partner kinds as a set, for asking about many partners of one kind.
  const std::bitset<kMaxKinds>& partners(int number) const {
    static const std::bitset<kMaxKinds> none;
    return number < 0 || number >= kMaxKinds ? none : partners_[number];
  }
  // The kind itself and every kind below it.
  const std::vector<int>& family(int number) const;
  std::uint32_t events(int number) const { return events_[number]; }
  std::unique_ptr<Instance> make(int number) const;
  int size() const { return static_cast<int>(info_.size()); }

 private:
  std::vector<KindInfo> info_ = std::vector<KindInfo>(kMaxKinds);
  // Each kind's events side by side, as the phases ask them for every instance.
  std::vector<std::uint32_t> events_ = std::vector<std::uint32_t>(kMaxKinds);
  std::vector<std::bitset<kMaxKinds>> ancestors_ = std::vector<std::bitset<kMaxKinds>>(kMaxKinds);
  std::vector<std::bitset<kMaxKinds>> partners_ = std::vector<std::bitset<kMaxKinds>>(kMaxKinds);
  std::vector<std::vector<int>> family_ = std::vector<std::vector<int>>(kMaxKinds);
  std::unordered_map<std::string, int> by_name_;
};

template <class T>
void KindRegistry::set_behaviour(int number) {
  using detail::declared_below_instance;
  KindInfo& k = info_.at(number);
  k.factory = [] { return std::make_unique<T>(); };
  k.own_behaviour = true;
  k.contact_kinds.clear();
  if constexpr (requires { T::kContacts; }) {
    for (int c : T::kContacts) k.contact_kinds.push_back(c);
  }
  std::uint32_t e = 0;
  if (declared_below_instance(&T::on_begin_step)) e |= kEvBeginStep;
  if (declared_below_instance(&T::on_alarm)) e |= kEvAlarm;
  if (declared_below_instance(&T::on_step)) e |= kEvStep;
  if (declared_below_instance(&T::on_end_step)) e |= kEvEndStep;
  if (declared_below_instance(&T::on_contact) && !k.contact_kinds.empty()) e |= kEvContact;
  if (declared_below_instance(&T::on_animation_end)) e |= kEvAnimationEnd;
  if (declared_below_instance(&T::on_room_start)) e |= kEvRoomStart;
  if (declared_below_instance(&T::on_game_start)) e |= kEvGameStart;
  if (declared_below_instance(&T::on_pre_draw)) e |= kEvPreDraw;
  if (declared_below_instance(&T::on_draw)) e |= kEvDraw;
  if (declared_below_instance(&T::on_draw_gui)) e |= kEvDrawGui;
  if (declared_below_instance(&T::on_key_press)) e |= kEvKeyPress;
  if (declared_below_instance(&T::on_key_release)) e |= kEvKeyRelease;
  if (declared_below_instance(&T::on_pointer_pressed)) e |= kEvPointerPressed;
  if (declared_below_instance(&T::on_pointer_held)) e |= kEvPointerHeld;
  if (declared_below_instance(&T::on_pointer_released)) e |= kEvPointerReleased;
  if (declared_below_instance(&T::on_pointer_left)) e |= kEvPointerLeft;
  if (declared_below_instance(&T::on_global_release)) e |= kEvGlobalRelease;
  if (declared_below_instance(&T::on_dialog)) e |= kEvDialog;
  k.events = e;
  events_[number] = e;
}

}  // namespace isles
