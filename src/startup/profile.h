#pragma once
// The profile's save file "data.ini": its 275 keys in eight sections, their defaults, how a
// damaged value is repaired on reading, the start-up load with its write-back, and the
// open-delete-write-close rule by which the game saves a key.
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "game/globals.h"
#include "platform/ini.h"
#include "platform/system.h"
#include "platform/world.h"

namespace isles {

inline constexpr std::string_view kProfileFile = "data.ini";

// Which shared variable a key holds.
enum class ProfileVar {
  // clang-format off
  pcolor1, pcolor2, pcolor3, pcolor4, challenges, winlevel, progreslvl, practlvl, coins,
  stars, orbes, audioreal, detail, screen, resolucion, particulas, lowdetail, texturepack, iconcube,
  // clang-format on
};

// How a value read from the file is checked before it is used.
enum class ProfileCheck {
  flag,     // 0 or 1, else the default
  picture,  // an icon picture 0..35, a fraction dropped, else the default
  total,    // any finite number not below 0 (stars, orbs), else the default
  percent,  // kept within 0..100
  colour,   // a whole 24-bit colour, else the default
  cycle,    // a setting: a whole number in lo..hi, else the system's default
};

struct ProfileKey {
  std::string section;
  std::string name;  // "global.winlevel[7]"
  ProfileVar var;
  int index;  // array element (from 1), 0 for plain variables
  ProfileCheck check;
  int lo, hi;              // the cycle of a setting
  double desktop_default;  // Windows and every other desktop system
  double android_default;

  double default_for(OsKind os) const { return os == OsKind::Android ? android_default : desktop_default; }
};

// Every key, in the order of the file's sections and of the write-back.
std::span<const ProfileKey> profile_keys();
const ProfileKey* find_profile_key(std::string_view name);

// The value of a key's variable, and setting it.
double profile_value(const Globals& g, const ProfileKey& key);
void set_profile_value(Globals& g, const ProfileKey& key, double value);
// A value as read from the file, made safe to use (see ProfileCheck).
double repaired_value(const ProfileKey& key, double read, OsKind os);

std::filesystem::path profile_path(const World& w);

// Start-up: reads every key (missing or damaged ones take their default) and writes every
// value back at once, so a first run creates the file and a damaged one is mended.
void load_profile(World& w);

// Saves keys from memory in one opening: each is deleted and written again (or, with
// `delete_first` false, written in place).
void save_profile_keys(World& w, std::initializer_list<std::string_view> names, bool delete_first = true);

// Closes the profile. A failure is reported once per run on standard error; the game goes on
// with the profile in memory.
bool close_profile(World& w, IniFile& ini);

}  // namespace isles
