/*
 * Turns a text script into timed input events and feeds them to a running world.
 * load_input_script() hands a file's text to parse_input_script(), which reads it line by line,
 * collects errors without stopping at the first, and sorts the events by frame.
 * ScriptPlayer::apply() walks the sorted list, converts positions to window coordinates and passes
 * the input on to the world. Its cursor only advances, so frames must be given in rising order.
 */
#include "sim/input_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>

#include "platform/checked_cast.h"
#include "platform/system.h"
#include "platform/world.h"

namespace isles {

namespace {

constexpr std::size_t kMaxScriptBytes = 16u << 20;

// Splits at white space. A quoted word may hold spaces or be empty, and a # starts a comment only
// where a word would begin, so a#b is one word. An unclosed quote gives an empty result and sets
// *error, so error must not be null.
std::vector<std::string> split_words(std::string_view line, std::string* error) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // Apart from n, which gives a newline, an escaped character stands for itself; this is how
        // a quote or a backslash gets into a text.
        if (c == '\\' && i < line.size()) {
          char e = line[i++];
          word += e == 'n' ? '\n' : e;
        } else {
          word += c;
        }
      }
      if (!closed) {
        *error = "unterminated string";
        return {};
      }
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
    }
    out.push_back(std::move(word));
  }
  return out;
}

// True only when the whole string is a finite number. from_chars takes no leading plus, so that is
// skipped here; the end check rejects 12x, and isfinite rejects inf and nan. out may have changed
// even when the result is false.
bool to_number(const std::string& s, double& out) {
  const char* b = s.data();
  const char* e = b + s.size();
  if (b != e && *b == '+') ++b;
  auto r = std::from_chars(b, e, out);
  return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

bool to_coords(const std::string& s, ScriptEvent::Coords& out) {
  // clang-format off
  if (s == "room") out = ScriptEvent::Coords::Room;
  else if (s == "overlay") out = ScriptEvent::Coords::Overlay;
  else if (s == "window") out = ScriptEvent::Coords::Window;
  else return false;
  // clang-format on
  return true;
}

bool to_button(const std::string& s, Button& out) {
  // clang-format off
  if (s == "left") out = Button::Left;
  else if (s == "right") out = Button::Right;
  else if (s == "middle") out = Button::Middle;
  else return false;
  // clang-format on
  return true;
}

}  // namespace

// Tries the exact names, then a single letter or digit, then a key code from 1 to 255; 0 means no
// such key. The order matters: a, A and 65 all give 65, while 5 is the digit key, code 53, and not
// code 5.
int key_from_name(std::string_view name) {
  struct Named {
    std::string_view name;
    int key;
  };
  static constexpr Named named[] = {
      {"Escape", kKeyEscape}, {"Enter", kKeyEnter},     {"Space", kKeySpace}, {"Backspace", kKeyBackspace},
      {"Shift", kKeyShift},   {"Control", kKeyControl}, {"Tab", kKeyTab},     {"Delete", kKeyDelete},
      {"Left", kKeyLeft},     {"Right", kKeyRight},     {"Up", kKeyUp},       {"Down", kKeyDown},
  };
  for (const Named& n : named)
    if (n.name == name) return n.key;
  if (name.size() == 1) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  }
  double d;
  if (to_number(std::string(name), d) && d > 0 && d < 256 && d == std::floor(d)) return static_cast<int>(d);
  return 0;
}

// A line that fails adds an error and no event, so a script can come back with both. Words past
// those an event needs are ignored.
InputScript parse_input_script(std::string_view text) {
  InputScript script;
  int line_no = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    auto fail = [&](const std::string& msg) {
      script.errors.push_back("line " + std::to_string(line_no) + ": " + msg);
    };
    std::string err;
    std::vector<std::string> w = split_words(line, &err);
    if (!err.empty()) {
      fail(err);
      continue;
    }
    if (w.empty()) continue;
    double frame;
    if (!to_number(w[0], frame) || frame < 0 || frame != std::floor(frame) || w.size() < 2) {
      fail("expected 'FRAME EVENT ...'");
      continue;
    }
    // The last frame is kept free, so "key" can always release a frame later.
    const auto first = checked_int<std::uint64_t>(frame);
    if (!first || *first == std::numeric_limits<std::uint64_t>::max()) {
      fail("frame " + w[0] + " is out of range");
      continue;
    }
    ScriptEvent ev;
    ev.frame = *first;
    ev.line = line_no;
    const std::string& what = w[1];
    // Pointer events: [press|release] BUTTON COORDS X Y; hold N BUTTON COORDS X Y;
    // move COORDS X Y; touch-down|touch-up POINT COORDS X Y.
    auto position = [&](std::size_t at) {
      double x, y;
      if (w.size() < at + 3 || !to_coords(w[at], ev.coords) || !to_number(w[at + 1], x) || !to_number(w[at + 2], y)) {
        fail("expected 'room|overlay|window X Y'");
        return false;
      }
      ev.x = x;
      ev.y = y;
      return true;
    };
    if (what == "press" || what == "release") {
      if (w.size() < 3 || !to_button(w[2], ev.button)) {
        fail("expected a button: left, right or middle");
        continue;
      }
      if (!position(3)) continue;
      ev.type = what == "press" ? ScriptEvent::Type::Press : ScriptEvent::Type::Release;
      script.events.push_back(ev);
    } else if (what == "hold") {
      double n;
      if (w.size() < 4 || !to_number(w[2], n) || n < 1 || n != std::floor(n) || !to_button(w[3], ev.button)) {
        fail("expected 'hold FRAMES BUTTON ...'");
        continue;
      }
      const auto frames = checked_int<std::uint64_t>(n);
      // Compared by subtraction, since adding the two frame counts could wrap round.
      if (!frames || *frames > std::numeric_limits<std::uint64_t>::max() - ev.frame) {
        fail("hold " + w[2] + " ends beyond the last frame");
        continue;
      }
      if (!position(4)) continue;
      // One line gives two events: 10 hold 5 left room 100 200 presses at frame 10 and releases at
      // frame 15 in the same place. push_back copies ev, so it can be changed and pushed again.
      ev.type = ScriptEvent::Type::Press;
      script.events.push_back(ev);
      ev.type = ScriptEvent::Type::Release;
      ev.frame += *frames;
      script.events.push_back(ev);
    } else if (what == "move") {
      if (!position(2)) continue;
      ev.type = ScriptEvent::Type::Move;
      script.events.push_back(ev);
    } else if (what == "touch-down" || what == "touch-up") {
      double p;
      if (w.size() < 3 || !to_number(w[2], p) || p < 0 || p >= kTouchPoints || p != std::floor(p)) {
        fail("expected a touch point 0..9");
        continue;
      }
      if (!position(3)) continue;
      ev.device = static_cast<int>(p);
      ev.type = what == "touch-down" ? ScriptEvent::Type::Press : ScriptEvent::Type::Release;
      script.events.push_back(ev);
    } else if (what == "key-press" || what == "key-release" || what == "key") {
      if (w.size() < 3 || !(ev.key = key_from_name(w[2]))) {
        fail("expected a key name");
        continue;
      }
      ev.type = what == "key-release" ? ScriptEvent::Type::KeyRelease : ScriptEvent::Type::KeyPress;
      script.events.push_back(ev);
      if (what == "key") {
        ev.type = ScriptEvent::Type::KeyRelease;
        ev.frame += 1;
        script.events.push_back(ev);
      }
    } else if (what == "text") {
      if (w.size() < 3) {
        fail("expected a text");
        continue;
      }
      ev.type = ScriptEvent::Type::Text;
      // Only this one word is kept, so a text with spaces needs quotes.
      ev.text = w[2];
      script.events.push_back(ev);
    } else if (what == "answer") {
      if (w.size() < 3 || (w[2] != "yes" && w[2] != "no")) {
        fail("expected 'answer yes|no'");
        continue;
      }
      ev.type = ScriptEvent::Type::Answer;
      ev.answer = w[2] == "yes";
      script.events.push_back(ev);
    } else {
      fail("unknown event '" + what + "'");
    }
  }
  // A hold's release can fall after events of later lines, so the list needs sorting. The stable
  // sort keeps script order within a frame: a release written before a press stays before it.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

InputScript load_input_script(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    InputScript s;
    s.errors.push_back(path.string() + ": cannot open the input script");
    return s;
  }
  // Asks for one byte over the limit, so a file of exactly 16 MiB passes and a larger one is
  // noticed without being read whole.
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes) {
    InputScript s;
    s.errors.push_back(path.string() + ": input script too large");
    return s;
  }
  return parse_input_script(text);
}

void ScriptPlayer::apply(std::uint64_t frame, World& world, HeadlessSystem* system) {
  InputState& in = world.input();
  // Takes overdue events too: if a frame number is skipped, its events are applied at the next
  // call.
  while (next_ < script_.events.size() && script_.events[next_].frame <= frame) {
    const ScriptEvent& ev = script_.events[next_++];
    double wx = ev.x, wy = ev.y;
    if (ev.coords == ScriptEvent::Coords::Room) {
      // Converted when applied and not when parsed, because the result depends on the world at
      // that frame.
      world.room_to_window(ev.x, ev.y, wx, wy);
    } else if (ev.coords == ScriptEvent::Coords::Overlay) {
      // With a surface 960 wide and an overlay 1,920 wide, x 100 becomes 50.
      wx = ev.x * world.system().surface_width() / world.overlay_w;
      wy = ev.y * world.system().surface_height() / world.overlay_h;
    }
    switch (ev.type) {
      case ScriptEvent::Type::Press: in.button_down(ev.device, ev.button, wx, wy); break;
      case ScriptEvent::Type::Release: in.button_up(ev.device, ev.button, wx, wy); break;
      case ScriptEvent::Type::Move: in.move(ev.device, wx, wy); break;
      case ScriptEvent::Type::KeyPress: in.press_key(ev.key); break;
      case ScriptEvent::Type::KeyRelease: in.release_key(ev.key); break;
      case ScriptEvent::Type::Text:
        in.typed += ev.text;
        // An empty text leaves last_char as it was. For né, three bytes in UTF-8, the loop steps
        // back from index 2 to 1 and keeps the é whole.
        if (!ev.text.empty()) {
          // The last character typed, whole UTF-8 sequence included.
          std::size_t start = ev.text.size() - 1;
          while (start > 0 && (static_cast<unsigned char>(ev.text[start]) & 0xC0) == 0x80) --start;
          in.last_char = ev.text.substr(start);
        }
        break;
      case ScriptEvent::Type::Answer:
        // Without a system the answer is dropped, as the cursor has already passed it.
        if (system) system->answers.push_back(ev.answer);
        break;
    }
  }
}

}  // namespace isles
