/*
 * Moves the profile between the shared variables and the save file, driven by one table of keys.
 * Each table entry names a section, a key, the variable behind it, its check and its defaults.
 * Loading runs each value from the file through repaired_value into set_profile_value, and saving
 * takes it from memory through profile_value. Both ways end in close_profile, which turns a failed
 * write into a single message. A new variable needs an entry in make_keys and a case in both the
 * getter and the setter.
 */
#include "startup/profile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace isles {

namespace {

constexpr double kWhiteColour = 16777215;
constexpr double kMaxColour = 16777215;
constexpr double kLastIconPicture = 35;  // the garage offers pictures 0..35

// Makes the entry for a variable that is not an array, hence index 0. The bounds lo and hi are
// read only by the cycle check, so other keys leave them out.
ProfileKey plain(std::string section, std::string name, ProfileVar var, ProfileCheck check, double desktop,
                 double android, int lo = 0, int hi = 0) {
  return ProfileKey{std::move(section), std::move(name), var, 0, check, lo, hi, desktop, android};
}

// Adds entries for elements 1 to count, so the array behind them needs count + 1 elements, and
// element 0 is never read from or written to the file. With "winlevel" the first name is
// "global.winlevel[1]". The default is 0 on every system.
void add_array(std::vector<ProfileKey>& keys, const std::string& section, const std::string& variable, ProfileVar var,
               int count, ProfileCheck check) {
  for (int i = 1; i <= count; ++i) {
    std::string name = "global." + variable + "[" + std::to_string(i) + "]";
    keys.push_back(ProfileKey{section, std::move(name), var, i, check, 0, 0, 0, 0});
  }
}

// Sections and keys in the order of the write-back, which is the order of a new file.
std::vector<ProfileKey> make_keys() {
  using V = ProfileVar;
  using C = ProfileCheck;
  std::vector<ProfileKey> k;
  k.push_back(plain("color", "global.pcolor1", V::pcolor1, C::colour, kWhiteColour, kWhiteColour));
  k.push_back(plain("color", "global.pcolor2", V::pcolor2, C::colour, 255, 255));
  k.push_back(plain("color", "global.pcolor3", V::pcolor3, C::colour, kWhiteColour, kWhiteColour));
  k.push_back(plain("color", "global.pcolor4", V::pcolor4, C::colour, 65535, 65535));
  add_array(k, "Challenges", "challenges", V::challenges, 10, C::flag);
  add_array(k, "Niveles", "winlevel", V::winlevel, 40, C::flag);
  add_array(k, "Porcentajes", "progreslvl", V::progreslvl, 40, C::percent);
  add_array(k, "Practice", "practlvl", V::practlvl, 40, C::percent);
  add_array(k, "Coins", "coins", V::coins, 120, C::flag);
  k.push_back(plain("Perfil", "global.stars", V::stars, C::total, 0, 0));
  k.push_back(plain("Perfil", "global.orbes", V::orbes, C::total, 0, 0));
  k.push_back(plain("Perfil", "global.audioreal", V::audioreal, C::cycle, 0, 0, 0, 1));
  // The two defaults are for desktop and Android, followed by the range: 2 on desktop, 1 on
  // Android, with 0..2 allowed.
  k.push_back(plain("Perfil", "global.detail", V::detail, C::cycle, 2, 1, 0, 2));
  k.push_back(plain("Perfil", "global.screen", V::screen, C::cycle, 0, 0, 0, 1));
  k.push_back(plain("Perfil", "global.resolucion", V::resolucion, C::cycle, 0, 2, 0, 3));
  k.push_back(plain("Perfil", "global.particulas", V::particulas, C::cycle, 0, 0, 0, 1));
  k.push_back(plain("Perfil", "global.lowdetail", V::lowdetail, C::cycle, 0, 1, 0, 1));
  k.push_back(plain("Perfil", "global.texturepack", V::texturepack, C::cycle, 1, 1, 1, 12));
  add_array(k, "Icons", "iconcube", V::iconcube, 12, C::picture);
  return k;
}

// Built on the first call and not changed afterwards. find_profile_key relies on this, since its
// map keeps pointers to the entries and views of their names.
const std::vector<ProfileKey>& key_table() {
  static const std::vector<ProfileKey> keys = make_keys();
  return keys;
}

// Infinity would pass this test too; repaired_value has turned away non-finite numbers before it
// asks.
bool is_whole(double v) { return std::floor(v) == v; }

// A whole number that fits the int variables behind most keys.
bool fits_int(double v) { return v >= INT_MIN && v <= INT_MAX; }

}  // namespace

std::span<const ProfileKey> profile_keys() { return key_table(); }

// The name must match in full, with prefix and index, as in "global.coins[7]"; anything else gives
// a null pointer. The map is built once, on the first call.
const ProfileKey* find_profile_key(std::string_view name) {
  static const std::unordered_map<std::string_view, const ProfileKey*> by_name = [] {
    std::unordered_map<std::string_view, const ProfileKey*> m;
    for (const ProfileKey& k : key_table()) m.emplace(k.name, &k);
    return m;
  }();
  auto it = by_name.find(name);
  return it == by_name.end() ? nullptr : it->second;
}

// The index is used without a range check, so keys should come from the table, whose indices run
// from 1 to the array's count.
double profile_value(const Globals& g, const ProfileKey& key) {
  const int i = key.index;
  switch (key.var) {
    case ProfileVar::pcolor1: return g.profile.pcolor1;
    case ProfileVar::pcolor2: return g.profile.pcolor2;
    case ProfileVar::pcolor3: return g.profile.pcolor3;
    case ProfileVar::pcolor4: return g.profile.pcolor4;
    case ProfileVar::challenges: return g.profile.challenges[i];
    case ProfileVar::winlevel: return g.profile.winlevel[i];
    case ProfileVar::progreslvl: return g.profile.progreslvl[i];
    case ProfileVar::practlvl: return g.profile.practlvl[i];
    case ProfileVar::coins: return g.profile.coins[i];
    case ProfileVar::stars: return g.profile.stars;
    case ProfileVar::orbes: return g.profile.orbes;
    case ProfileVar::audioreal: return g.profile.audioreal;
    case ProfileVar::detail: return g.profile.detail;
    case ProfileVar::screen: return g.profile.screen;
    case ProfileVar::resolucion: return g.profile.resolucion;
    case ProfileVar::particulas: return g.profile.particulas;
    case ProfileVar::lowdetail: return g.profile.lowdetail;
    case ProfileVar::texturepack: return g.profile.texturepack;
    case ProfileVar::iconcube: return g.profile.iconcube[i];
  }
  // Reached only if var holds none of the listed values; each enumerator returns above.
  return 0;
}

// Stores into the variable without checking it against the key's rule, which is the work of
// repaired_value. Converting a double outside int's range is undefined in C++, so such a value
// becomes 0 for the int variables. Level percentages, stars and orbs take the double itself and so
// keep fractions and totals beyond the int range.
void set_profile_value(Globals& g, const ProfileKey& key, double value) {
  const int i = key.index;
  // Callers pass repaired values, so the whole-number variables receive whole numbers.
  const int whole = fits_int(value) ? static_cast<int>(value) : 0;
  switch (key.var) {
    case ProfileVar::pcolor1: g.profile.pcolor1 = whole; break;
    case ProfileVar::pcolor2: g.profile.pcolor2 = whole; break;
    case ProfileVar::pcolor3: g.profile.pcolor3 = whole; break;
    case ProfileVar::pcolor4: g.profile.pcolor4 = whole; break;
    case ProfileVar::challenges: g.profile.challenges[i] = whole; break;
    case ProfileVar::winlevel: g.profile.winlevel[i] = whole; break;
    case ProfileVar::progreslvl: g.profile.progreslvl[i] = value; break;
    case ProfileVar::practlvl: g.profile.practlvl[i] = value; break;
    case ProfileVar::coins: g.profile.coins[i] = whole; break;
    case ProfileVar::stars: g.profile.stars = value; break;
    case ProfileVar::orbes: g.profile.orbes = value; break;
    case ProfileVar::audioreal: g.profile.audioreal = whole; break;
    case ProfileVar::detail: g.profile.detail = whole; break;
    case ProfileVar::screen: g.profile.screen = whole; break;
    case ProfileVar::resolucion: g.profile.resolucion = whole; break;
    case ProfileVar::particulas: g.profile.particulas = whole; break;
    case ProfileVar::lowdetail: g.profile.lowdetail = whole; break;
    case ProfileVar::texturepack: g.profile.texturepack = whole; break;
    case ProfileVar::iconcube: g.profile.iconcube[i] = whole; break;
  }
}

// Turns whatever the file held into a value that the key's check accepts. A flag of 0.5 becomes
// its default 0, and a detail of 5 becomes 2 on desktop and 1 on Android.
double repaired_value(const ProfileKey& key, double read, OsKind os) {
  const double def = key.default_for(os);
  // This has to come first: NaN fails both comparisons inside std::clamp and would pass through
  // the percent case unchanged.
  if (!std::isfinite(read)) return def;
  switch (key.check) {
    case ProfileCheck::flag: return read == 0 || read == 1 ? read : def;
    case ProfileCheck::picture: {
      // The fraction is dropped before the range test, so 35.9 is accepted as picture 35 while 36
      // gives the default.
      const double whole = std::trunc(read);
      return whole >= 0 && whole <= kLastIconPicture ? whole : def;
    }
    case ProfileCheck::total: return read >= 0 ? read : def;
    // The one check that moves a number to the nearest bound instead of falling back to the
    // default: 130 becomes 100, and -5 becomes 0.
    case ProfileCheck::percent: return std::clamp(read, 0.0, 100.0);
    case ProfileCheck::colour: return is_whole(read) && read >= 0 && read <= kMaxColour ? read : def;
    case ProfileCheck::cycle: return is_whole(read) && read >= key.lo && read <= key.hi ? read : def;
  }
  return def;
}

std::filesystem::path profile_path(const World& w) { return w.save_dir() / kProfileFile; }

void load_profile(World& w) {
  Globals& g = globals(w);
  const OsKind os = w.system().os();
  // Read everything first and close, then write everything back: unknown keys stay, keys
  // keep their places, missing keys are added at their section's end.
  // Saves killed halfway leave their temporary files; the start-up is when none is under way.
  IniFile::remove_stale_temporaries(profile_path(w));
  IniFile ini = IniFile::open(profile_path(w));
  // All variables are set before the first write below. The default handed to read_real covers a
  // missing key, and the repair covers one that is present but out of range.
  for (const ProfileKey& key : key_table()) {
    double read = ini.read_real(key.section, key.name, key.default_for(os));
    set_profile_value(g, key, repaired_value(key, read, os));
  }
  // Writes what memory now holds, not what was read: a progreslvl of 250 in the file was repaired
  // to 100, and 100 goes back.
  for (const ProfileKey& key : key_table()) ini.write_real(key.section, key.name, profile_value(g, key));
  close_profile(w, ini);
}

// The values come from the shared variables, so set these before calling. All names share one
// opening and one close of the file, which is cheaper than a call for each key.
void save_profile_keys(World& w, std::initializer_list<std::string_view> names, bool delete_first) {
  Globals& g = globals(w);
  IniFile ini = IniFile::open(profile_path(w));
  for (std::string_view name : names) {
    const ProfileKey* key = find_profile_key(name);
    // An unknown name is skipped without a message, and the other names are still saved.
    if (!key) continue;
    if (delete_first) ini.delete_key(key->section, key->name);
    ini.write_real(key->section, key->name, profile_value(g, *key));
  }
  close_profile(w, ini);
}

// Returns whether the file was closed without an error. On failure the variables in memory stay as
// they are, so a later save writes their current values again. load_profile and save_profile_keys
// both ignore the result, which leaves the message here as their only sign of trouble.
bool close_profile(World& w, IniFile& ini) {
  std::string error;
  if (ini.close(&error)) return true;
  Globals& g = globals(w);
  // The flag silences repeats, since a folder that cannot be written would otherwise bring the
  // same message at every save. Later failures still return false.
  if (!g.profile.save_failure_reported) {
    std::fprintf(stderr, "isles: %s; the game goes on, but progress and settings are kept for this session only\n",
                 error.c_str());
    g.profile.save_failure_reported = true;
  }
  return false;
}

}  // namespace isles
