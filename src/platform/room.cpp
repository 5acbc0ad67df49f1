/*
 * Parses room text into a RoomDef and keeps the definitions in room order; rooms listed in
 * order.txt are read from disk when get() first asks for them. Each line is cut into tokens, its
 * first word picks the branch, and problems become warnings while parsing goes on. In RoomLibrary
 * the names, the definitions and the name map grow together, so one index means the same room in
 * each.
 */
#include "platform/room.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/checked_cast.h"

namespace isles {

namespace {

// 64 MiB; a text of exactly this size still loads.
constexpr std::size_t kMaxRoomFileBytes = 64u << 20;

// Cuts one line into tokens. s is a view, so the text must outlive the tokenizer. When next()
// returns false, error tells a broken string from a plain end of line.
struct Tokenizer {
  std::string_view s;
  std::size_t i = 0;
  std::string error;

  void skip_space() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
  }
  // A '#' starts a comment only where a token would begin, so tree#2 stays one word.
  bool done() {
    skip_space();
    return i >= s.size() || s[i] == '#';
  }
  // A bare word, or a quoted string with \" \\ \n escapes. Returns false at the end.
  bool next(std::string& out, bool& quoted) {
    out.clear();
    quoted = false;
    if (done()) return false;
    if (s[i] == '"') {
      quoted = true;
      ++i;
      while (i < s.size() && s[i] != '"') {
        char c = s[i++];
        if (c == '\\' && i < s.size()) {
          char e = s[i++];
          // Only \n is translated; any other escaped character stands for itself, so \t gives the
          // letter t.
          out += e == 'n' ? '\n' : e;
        } else {
          out += c;
        }
      }
      if (i >= s.size()) {
        error = "unterminated string";
        return false;
      }
      ++i;
      return true;
    }
    // key="value" stays one token: a quote inside a word opens a string to its close.
    while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') {
      if (s[i] == '"') {
        std::string rest;
        bool q;
        // i is on the quote, so the inner call takes the quoted branch and reads to the closing
        // quote. The token ends there: x="a"b gives x=a, then b as a token of its own.
        if (!next(rest, q)) return false;
        out += rest;
        quoted = true;
        return true;
      }
      out += s[i++];
    }
    return true;
  }
};

bool parse_number(std::string_view t, double& out) {
  if (t.empty()) return false;
  const char* b = t.data();
  const char* e = t.data() + t.size();
  // from_chars accepts no leading plus, so it is stepped over.
  if (*b == '+') ++b;
  auto r = std::from_chars(b, e, out);
  // The whole token must be used, so 12px fails, and isfinite turns away the inf and nan that
  // from_chars accepts. out may have been written even when this is false.
  return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

// Any number other than 0 is true; a word such as yes is refused.
bool parse_bool(std::string_view t, bool& out) {
  double d;
  if (!parse_number(t, d)) return false;
  out = d != 0;
  return true;
}

// Splits "key=value" (value possibly quoted) into a name and a Value.
bool split_assignment(const std::string& tok, bool quoted, std::string& key, Value& value) {
  // The first '=' splits, so a=b=c gives key a and value b=c.
  auto eq = tok.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  key = tok.substr(0, eq);
  std::string v = tok.substr(eq + 1);
  double d;
  // Quotes keep digits as text: n="12" stores a string, n=12 a number. An unquoted value that is
  // no number is stored as text too.
  if (!quoted && parse_number(v, d))
    value = d;
  else
    value = v;
  return true;
}

}  // namespace

// Always yields a room, with defaults for whatever no line has set. A later size or speed line
// replaces an earlier one, while code and inst lines add up.
RoomParseResult parse_room(std::string_view text, std::string_view source_name) {
  RoomParseResult result;
  RoomDef room;
  std::string src(source_name);
  int line_no = 0;
  std::size_t pos = 0;
  auto warn = [&](const std::string& msg) {
    result.warnings.push_back(src + ":" + std::to_string(line_no) + ": " + msg);
  };
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    // With no newline left, end becomes text.size() and pos steps past it, which ends the loop
    // even where a continue skips the break at the bottom.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    Tokenizer tk;
    tk.s = line;
    std::vector<std::pair<std::string, bool>> toks;
    std::string tok;
    bool quoted;
    while (tk.next(tok, quoted)) toks.emplace_back(tok, quoted);
    if (!tk.error.empty()) {
      warn(tk.error);
      continue;
    }
    if (toks.empty()) continue;
    const std::string& word = toks[0].first;
    // Callers chain these calls with &&, so the first bad number gives one warning and the later
    // ones are not tried.
    auto num = [&](std::size_t i, double& out) {
      if (i >= toks.size() || !parse_number(toks[i].first, out)) {
        warn("expected a number after '" + word + "'");
        return false;
      }
      return true;
    };
    // A packed colour from a whole number; one beyond the integer range is refused.
    auto set_colour = [&](Colour& out, double v, const std::string& what) {
      // The mask keeps the low 24 bits; a refused value leaves the colour as it was.
      if (auto c = checked_int<Colour>(v))
        out = *c & 0xFFFFFF;
      else
        warn(what + " is out of range");
    };
    if (word == "room") {
      if (toks.size() > 1) room.name = toks[1].first;
    } else if (word == "size") {
      double w, h;
      if (num(1, w) && num(2, h)) {
        room.width = w;
        room.height = h;
      }
    } else if (word == "speed") {
      double v;
      if (num(1, v)) {
        if (auto speed = checked_int<int>(v))
          room.speed = *speed;
        else
          warn("speed " + toks[1].first + " is out of range");
      }
    } else if (word == "persistent") {
      if (toks.size() < 2 || !parse_bool(toks[1].first, room.persistent)) warn("expected 0 or 1");
    } else if (word == "colour") {
      double v;
      if (num(1, v)) set_colour(room.colour, v, "colour " + toks[1].first);
    } else if (word == "view") {
      // Read into locals first, so a bad number or size leaves the earlier view whole.
      double x, y, w, h;
      if (num(1, x) && num(2, y) && num(3, w) && num(4, h)) {
        if (w <= 0 || h <= 0) {
          warn("view size must be positive");
        } else {
          room.view_x = x, room.view_y = y, room.view_w = w, room.view_h = h;
        }
      }
    } else if (word == "follow") {
      if (toks.size() < 2) {
        warn("follow needs a kind name");
        continue;
      }
      room.follow = toks[1].first;
      double hb, vb;
      // Borders count only as a pair: a kind followed by a single number sets the kind and leaves
      // both borders as they were.
      if (toks.size() >= 4 && num(2, hb) && num(3, vb)) {
        room.follow_hborder = hb;
        room.follow_vborder = vb;
      }
    } else if (word == "background") {
      double idx;
      if (!num(1, idx) || idx < 0 || idx >= kBackgroundLayers) {
        warn("background layer must be 0..7");
        continue;
      }
      // The range was checked before the cast, so the index stays in the array; a fraction is cut,
      // and 2.5 picks layer 2.
      BackgroundLayer& bg = room.backgrounds[static_cast<int>(idx)];
      // Naming a layer shows it. The fields are read afterwards, so visible=0 on the same line can
      // still hide it.
      bg.visible = true;
      for (std::size_t i = 2; i < toks.size(); ++i) {
        std::string key;
        Value v;
        if (!split_assignment(toks[i].first, toks[i].second, key, v)) {
          warn("expected key=value, got '" + toks[i].first + "'");
          continue;
        }
        double d = value_as_real(v);
        // clang-format off
        if (key == "sprite") bg.sprite_name = value_as_text(v);
        else if (key == "blend") set_colour(bg.blend, d, "blend " + toks[i].first.substr(6));
        else if (key == "x") bg.x = d;
        else if (key == "y") bg.y = d;
        else if (key == "hspeed") bg.hspeed = d;
        else if (key == "vspeed") bg.vspeed = d;
        else if (key == "xscale") bg.xscale = d;
        else if (key == "yscale") bg.yscale = d;
        else if (key == "alpha") bg.alpha = d;
        else if (key == "visible") bg.visible = d != 0;
        else if (key == "tiled") bg.tiled = d != 0;
        else if (key == "foreground") bg.foreground = d != 0;
        else warn("unknown background field '" + key + "'");
        // clang-format on
      }
    } else if (word == "code") {
      if (toks.size() < 2)
        warn("code needs a name");
      else
        room.codes.push_back(toks[1].first);
    } else if (word == "inst") {
      // The kind name is kept as text; World::enter_room looks it up and uses the line number in
      // its own warnings.
      PlacedInstance p;
      p.line = line_no;
      if (toks.size() < 4) {
        warn("inst needs a kind and a position");
        continue;
      }
      p.kind_name = toks[1].first;
      // Without both coordinates the whole instance is dropped, while a bad field further on costs
      // only that field.
      if (!num(2, p.x) || !num(3, p.y)) continue;
      for (std::size_t i = 4; i < toks.size(); ++i) {
        std::string key;
        Value v;
        if (!split_assignment(toks[i].first, toks[i].second, key, v)) {
          warn("expected field=value, got '" + toks[i].first + "'");
          continue;
        }
        p.values.emplace_back(std::move(key), std::move(v));
      }
      room.instances.push_back(std::move(p));
    } else {
      warn("unknown line '" + word + "'");
    }
    if (end == text.size()) break;
  }
  result.room = std::move(room);
  return result;
}

// The result has no room when the file cannot be opened or is too large; text that was read gives
// a room, however many warnings it raises.
RoomParseResult load_room_file(const std::filesystem::path& path) {
  RoomParseResult result;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.warnings.push_back(path.string() + ": cannot open room file");
    return result;
  }
  // Read a piece at a time up to one byte past the limit: a room is a few hundred kilobytes,
  // and a buffer of the limit's size would be zeroed, and held, at every room entry.
  std::string text;
  char piece[1 << 16];
  // The last short read puts the stream in a failed state, but gcount() still counts its bytes, so
  // the tail is kept. The next read then yields 0 and ends the loop.
  while (text.size() <= kMaxRoomFileBytes && in.read(piece, sizeof piece).gcount() > 0)
    text.append(piece, static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxRoomFileBytes) {
    result.warnings.push_back(path.string() + ": room file too large");
    return result;
  }
  result = parse_room(text, path.string());
  // A file that names no room takes its own name: cave.room becomes cave.
  if (result.room && result.room->name.empty()) result.room->name = path.stem().string();
  return result;
}

bool RoomLibrary::open(const std::filesystem::path& dir, std::string* error) {
  dir_ = dir;
  std::ifstream in(dir / "order.txt");
  if (!in) {
    if (error) *error = (dir / "order.txt").string() + ": cannot open the room order";
    return false;
  }
  std::string line;
  // Stops at 10000 names. Trailing whitespace is trimmed below, which also removes the carriage
  // return of a Windows line ending.
  while (std::getline(in, line) && names_.size() < 10000) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    // A repeated name keeps its first place in the order.
    if (by_name_.count(line)) continue;
    by_name_[line] = static_cast<int>(names_.size());
    names_.push_back(line);
    // An empty optional marks a room not read yet; get() fills it.
    defs_.emplace_back();
  }
  return true;
}

// A known name keeps its index and only its definition is replaced, so a room listed by open() can
// be overridden before or after it is loaded.
int RoomLibrary::add(RoomDef def) {
  auto it = by_name_.find(def.name);
  int index;
  if (it != by_name_.end()) {
    index = it->second;
  } else {
    index = static_cast<int>(names_.size());
    by_name_[def.name] = index;
    names_.push_back(def.name);
    defs_.emplace_back();
  }
  defs_[index] = std::move(def);
  return index;
}

// Unlike the rooms from order.txt, this file is read at once. On failure the library is unchanged.
int RoomLibrary::add_file(const std::filesystem::path& path, std::vector<std::string>* warnings) {
  RoomParseResult r = load_room_file(path);
  if (warnings) warnings->insert(warnings->end(), r.warnings.begin(), r.warnings.end());
  if (!r.room) return -1;
  return add(std::move(*r.room));
}

int RoomLibrary::index_of(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? -1 : it->second;
}

// The first outcome is kept, even the empty room standing in for a failed read, so the disk is
// tried once and later calls add no warnings. The pointer must not be held across add() or
// add_file(), which may move or replace the definitions.
const RoomDef* RoomLibrary::get(int index, std::vector<std::string>* warnings) {
  if (index < 0 || index >= size()) return nullptr;
  if (!defs_[index]) {
    RoomParseResult r = load_room_file(dir_ / (names_[index] + ".room"));
    if (warnings) warnings->insert(warnings->end(), r.warnings.begin(), r.warnings.end());
    if (!r.room) {
      // A room listed but missing on disk is entered as an empty room, never a crash.
      RoomDef empty;
      empty.name = names_[index];
      defs_[index] = std::move(empty);
    } else {
      // The name from the room order wins over the one in the file, so the definition agrees with
      // index_of().
      r.room->name = names_[index];
      defs_[index] = std::move(*r.room);
    }
  }
  return &*defs_[index];
}

const std::string& RoomLibrary::name(int index) const {
  // Static, so the reference returned for a bad index stays valid.
  static const std::string none;
  if (index < 0 || index >= size()) return none;
  return names_[index];
}

}  // namespace isles
