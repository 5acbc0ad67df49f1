// isles-autoplay: the level designer's automatic player. It plays a level room in the real
// game, headless, and searches press and release decisions with the world's snapshots until
// the level ends (optionally with every coin), writes the input script it found, measures
// how far each press could move and still finish, and prints a level song's tempo and length
// (the one source the level compiler fits a level to).
//
//   isles-autoplay --song s_Flower_Bazooka
//   isles-autoplay --room rm_Flower_Bazooka --level 1 [--coins] --out FILE [--path FILE]
//   isles-autoplay --room rm_Flower_Bazooka --level 1 --replay FILE [--windows] [--path FILE]
//   isles-autoplay --room rm_challenge_01_1 --challenge 1 ...   (a stage, played as challenge 1)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/app.h"
#include "content/content.h"
#include "game/field_access.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "sim/input_script.h"

using namespace isles;

namespace {

// The pointer stands where the checked-in scripts press: inside the view, off every button.
constexpr double kPressX = 400, kPressY = 300;
constexpr int kDecisionFrames = 2;   // a decision may change the button every this many frames
constexpr int kHorizonFrames = 120;  // how far back a dead end may take the search
constexpr int kSnapshotEvery = 4;    // nodes
constexpr int kRing = kHorizonFrames / kDecisionFrames / kSnapshotEvery + 4;
constexpr int kMaxFrames = 60 * 60 * 5;  // no level runs five minutes
constexpr int kMaxWindow = 15;           // timing windows are measured up to this many frames
constexpr int kMaxLeftFrames = 45;
constexpr int kMaxStuckFrames = 60;  // a body pressed against a wall, not killed by it
constexpr double kTopLimit = -60;    // the levels keep their play below this
// What lies this far behind the body, asleep, is gone from the search's world: the levels
// never take the body back this far (runs left are cut at kMaxLeftFrames), and every
// snapshot and reload copies the whole room, so a smaller room makes them cheaper.
constexpr double kForgetBehind = 3000;
constexpr int kForgetEvery = 32;  // frames between two such sweeps on the way forward

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "isles-autoplay-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path = made;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

// The body's state, for telling whether two runs have met again.
struct BodyState {
  int kind = -1;
  double x = 0, y = 0, hspeed = 0, vspeed = 0, gravity = 0, gdir = 0, xs = 0, ys = 0;
  double speed_step = 0, gravity_side = 0, direction = 0, mode = 0;
  bool operator==(const BodyState&) const = default;
};

struct Hold {
  int press = 0, release = 0;  // frames (release after press)
};

class Game {
 public:
  Game(const std::string& room, int level, int challenge) : level_(level), challenge_(challenge) {
    AppOptions ao;
    ao.surface_w = 889;
    ao.surface_h = 500;
    ao.save_dir = save_.path;
    std::string error;
    app_ = App::create(ao, &error);
    if (!app_) {
      std::fprintf(stderr, "isles-autoplay: %s\n", error.c_str());
      return;
    }
    room_ = app_->rooms().index_of(room);
    if (room_ < 0) std::fprintf(stderr, "isles-autoplay: no room named %s\n", room.c_str());
  }
  bool ok() const { return app_ && room_ >= 0; }
  World& w() { return app_->world(); }
  Globals& g() { return globals(w()); }

  // Every run starts as a fresh game does: the first random state, no save file, no coin
  // taken (a completion writes the coins it took, which would take them from the next run).
  void enter() {
    w().random() = Random{};
    std::error_code ec;
    std::filesystem::remove(save_.path / "data.ini", ec);
    std::fill(std::begin(g().profile.coins), std::end(g().profile.coins), 0);
    g().editor.leveleditortest = 2;
    g().level.estoyaqui = level_;
    g().level.challengesestoy = challenge_;
    w().start(room_);
    frame_ = 0;
    held_ = false;
    left_frames_ = 0;
    stuck_frames_ = 0;
    last_x_ = 0;
  }
  // One frame with the button as `hold` asks; the frame number counts from the room's entry.
  void step(bool hold) {
    ++frame_;
    if (hold != held_) {
      if (hold)
        w().input().button_down(0, Button::Left, kPressX, kPressY);
      else
        w().input().button_up(0, Button::Left, kPressX, kPressY);
      held_ = hold;
    }
    w().run_frame();
  }
  // A body that has left the level's band (over a ceiling, under the ground) is as good as
  // dead: nothing brings it back.
  bool dead() {
    Instance* p = w().first(kinds::obj_player);
    if (!p || w().exists(kinds::obj_muerte) || p->y < kTopLimit || p->y > w().room_height) return true;
    // The levels turn back only for a moment: a run going left this long has missed its way.
    left_frames_ = g().run.directions < 0 ? left_frames_ + 1 : 0;
    // A body that stands still against a wall (the moush's probe looks ahead only at its own
    // height) never gets on again: nothing in a level moves it.
    stuck_frames_ = p->x == last_x_ ? stuck_frames_ + 1 : 0;
    last_x_ = p->x;
    return left_frames_ > kMaxLeftFrames || stuck_frames_ > kMaxStuckFrames;
  }
  // A stage is finished when its goal has taken the game to the next room.
  bool complete() { return w().exists(kinds::obj_gg) || (challenge_ > 0 && w().room() != room_); }
  // Removes what sleeps far behind the body. Nothing there runs or is seen again, so the
  // search plays on as in the whole room; kinds that act when removed (coins set their
  // flags, the chase monster takes its other half) stay.
  void forget_behind() {
    Instance* p = w().first(kinds::obj_player);
    if (!p) return;
    const double limit = p->x - kForgetBehind;
    for (Instance* i : w().everything()) {
      if (i->active() || i->destroyed() || i->x >= limit) continue;
      if (w().kinds().is_a(i->kind, kinds::obj_coin) || w().kinds().is_a(i->kind, kinds::obj_llave) ||
          w().kinds().is_a(i->kind, kinds::obj_monster_01))
        continue;
      Aabb box{i->x, i->y, i->x, i->y};
      w().box_of(*i, box);
      if (box.right < limit) w().destroy(*i);
    }
  }
  int frame() const { return frame_; }
  // Only the search forgets; fresh replays and the timing windows play the whole room.
  void set_forgetting(bool on) { forgetting_ = on; }
  bool held() const { return held_; }

  struct Saved {
    int frame;
    bool held;
    int left_frames;
    int stuck_frames;
    double last_x;
    std::vector<int> coins;
  };
  void save(const std::string& name, Saved& s) {
    if (forgetting_ && frame_ % kForgetEvery < kDecisionFrames * kSnapshotEvery) forget_behind();
    w().save_snapshot(name);
    s.frame = frame_;
    s.held = held_;
    s.left_frames = left_frames_;
    s.stuck_frames = stuck_frames_;
    s.last_x = last_x_;
    s.coins.assign(std::begin(g().profile.coins), std::end(g().profile.coins));
  }
  // A snapshot loads at the end of a frame: run one frame of the current state with the
  // button as the snapshot had it, and the load replaces what that frame did.
  void load(const std::string& name, const Saved& s) {
    w().load_snapshot(name);
    if (s.held != held_) {
      if (s.held)
        w().input().button_down(0, Button::Left, kPressX, kPressY);
      else
        w().input().button_up(0, Button::Left, kPressX, kPressY);
    }
    w().input().end_frame();
    w().run_frame();
    held_ = s.held;
    frame_ = s.frame;
    left_frames_ = s.left_frames;
    stuck_frames_ = s.stuck_frames;
    last_x_ = s.last_x;
    std::copy(s.coins.begin(), s.coins.end(), std::begin(g().profile.coins));
  }

  int coins_taken() {
    int n = 0;
    if (level_ < 1) return 0;  // a stage (level id 0) has no coins
    for (int slot = 1; slot <= 3; ++slot) n += g().profile.coins[3 * (level_ - 1) + slot] == 1;
    return n;
  }
  int coins_in_room() {
    std::unordered_set<int> slots;
    for (Instance* i : w().everything())
      if (i->kind == kinds::obj_coin) slots.insert(static_cast<int>(read_number(*i, "coin")));
    return static_cast<int>(slots.size());
  }
  // A coin still standing behind the body (the run goes right): it can no longer be taken.
  bool coin_missed() {
    Instance* p = w().first(kinds::obj_player);
    if (!p || g().run.directions < 0) return false;
    for (Instance* i : w().everything())
      if (i->kind == kinds::obj_coin && !i->destroyed() && i->x < p->x - 120) return true;
    return false;
  }
  BodyState body() {
    BodyState s;
    Instance* p = w().first(kinds::obj_player);
    if (!p) return s;
    s = {p->kind,
         p->x,
         p->y,
         p->hspeed,
         p->vspeed,
         p->gravity,
         p->gravity_direction,
         p->image_xscale,
         p->image_yscale,
         g().run.velocidadreal,
         g().run.gravedad,
         double(g().run.directions),
         double(g().run.playing)};
    return s;
  }

 private:
  TempDir save_;
  std::unique_ptr<App> app_;
  int room_ = -1;
  int level_ = 0;
  int challenge_ = 0;
  int frame_ = 0;
  bool held_ = false;
  int left_frames_ = 0;
  int stuck_frames_ = 0;
  double last_x_ = 0;
  bool forgetting_ = false;
};

std::size_t state_hash(const BodyState& s, int frame, bool held) {
  auto mix = [](std::size_t h, double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (h ^ bits) * 1099511628211ull;
  };
  std::size_t h = 1469598103934665603ull;
  for (double v : {double(s.kind), s.x, s.y, s.hspeed, s.vspeed, s.gravity, s.gdir, s.xs, s.ys, s.speed_step,
                   s.gravity_side, s.direction, s.mode, double(frame), double(held)})
    h = mix(h, v);
  return h;
}

struct SearchResult {
  bool found = false;
  std::vector<bool> inputs;       // the button per frame, from frame 1
  std::vector<BodyState> bodies;  // after each frame of the path found
  int complete_frame = 0;
  int coins = 0;
  long frames_simulated = 0;
};

// Depth-first over decisions every few frames, releasing before holding, so the script holds
// only where it must. States met before (same body, same frame) are not searched again.
// A search may be given a time after which it gives up and tells how far it got (0: none).
double g_give_up_seconds = 0;

SearchResult search(Game& game, bool all_coins, const std::vector<bool>& prefix) {
  const auto started = std::chrono::steady_clock::now();
  long nodes = 0;
  SearchResult out;
  game.enter();
  game.set_forgetting(true);
  std::vector<bool> inputs;
  // A prefix known to be good is played as it is, without snapshots.
  for (bool hold : prefix) {
    game.step(hold);
    inputs.push_back(hold);
    out.bodies.push_back(game.body());
    ++out.frames_simulated;
  }
  const int want_coins = all_coins ? game.coins_in_room() : 0;
  struct Node {
    Game::Saved saved;  // a snapshot only every few nodes; the others are replayed to
    int tried = 0;      // 0: nothing yet, 1: released tried, 2: both tried
    int depth;
    bool snapshot;
  };
  std::vector<Node> path;
  std::unordered_set<std::size_t> seen;
  int depth = 0;
  auto slot = [](int d) { return "autoplay" + std::to_string((d / kSnapshotEvery) % kRing); };
  auto push = [&] {
    Node n;
    n.depth = depth++;
    n.snapshot = n.depth % kSnapshotEvery == 0;
    if (n.snapshot) {
      game.save(slot(n.depth), n.saved);
    } else {
      n.saved.frame = game.frame();
      n.saved.held = game.held();
    }
    path.push_back(std::move(n));
  };
  // Back to a node: load the nearest snapshot at or before it and play the path's inputs on.
  auto restore = [&](std::size_t index) {
    std::size_t a = index;
    while (!path[a].snapshot) --a;
    game.load(slot(path[a].depth), path[a].saved);
    for (int f = path[a].saved.frame; f < path[index].saved.frame; ++f) {
      game.step(inputs[f]);
      ++out.frames_simulated;
    }
    inputs.resize(path[index].saved.frame);
  };
  push();
  int farthest = 0;
  BodyState where;
  while (!path.empty()) {
    if (g_give_up_seconds > 0 && ++nodes % 256 == 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() > g_give_up_seconds)
      break;
    Node& node = path.back();
    if (node.tried == 2 || node.saved.frame < farthest - kHorizonFrames) {
      path.pop_back();
      --depth;
      continue;
    }
    bool hold = node.tried == 1;
    ++node.tried;
    if (node.tried == 2) restore(path.size() - 1);  // its first child changed the world
    bool failed = false;
    for (int k = 0; k < kDecisionFrames; ++k) {
      game.step(hold);
      inputs.push_back(hold);
      out.bodies.resize(game.frame());
      out.bodies.back() = game.body();
      ++out.frames_simulated;
      if (game.complete()) {
        if (game.coins_taken() >= want_coins) {
          out.found = true;
          out.inputs = inputs;
          out.complete_frame = game.frame();
          out.coins = game.coins_taken();
          game.set_forgetting(false);
          return out;
        }
        failed = true;
        break;
      }
      if (game.dead() || game.frame() > kMaxFrames || (all_coins && game.coin_missed())) {
        failed = true;
        break;
      }
    }
    if (failed) continue;
    if (!seen.insert(state_hash(game.body(), game.frame(), hold)).second) continue;
    if (game.frame() > farthest) {
      farthest = game.frame();
      where = game.body();
      out.inputs = inputs;  // the way that got farthest, for looking at a failed search
    }
    push();
  }
  game.set_forgetting(false);
  std::fprintf(stderr, "isles-autoplay: no way found; the search got to frame %d (body kind %d at %.1f, %.1f)\n",
               farthest, where.kind, where.x, where.y);
  return out;
}

std::vector<Hold> holds_of(const std::vector<bool>& inputs) {
  std::vector<Hold> out;
  for (std::size_t f = 0; f < inputs.size(); ++f) {
    bool before = f > 0 && inputs[f - 1];
    if (inputs[f] && !before) out.push_back({static_cast<int>(f + 1), 0});
    if (!inputs[f] && before) out.back().release = static_cast<int>(f + 1);
  }
  if (!out.empty() && out.back().release == 0) out.back().release = static_cast<int>(inputs.size() + 1);
  return out;
}

std::vector<bool> inputs_of(const std::vector<Hold>& holds, int frames) {
  std::vector<bool> in(frames, false);
  for (const Hold& h : holds)
    for (int f = h.press; f < h.release && f <= frames; ++f)
      if (f >= 1) in[f - 1] = true;
  return in;
}

struct Replay {
  bool complete = false;
  int frame = 0;
  int coins = 0;
  std::vector<BodyState> bodies;  // after each frame
};

Replay replay(Game& game, const std::vector<bool>& inputs, int limit) {
  Replay r;
  game.enter();
  for (int f = 1; f <= limit; ++f) {
    game.step(f <= static_cast<int>(inputs.size()) && inputs[f - 1]);
    r.bodies.push_back(game.body());
    if (game.complete()) {
      r.complete = true;
      r.frame = f;
      r.coins = game.coins_taken();
      return r;
    }
    if (game.dead()) break;
  }
  r.frame = game.frame();
  return r;
}

std::string script_text(const std::string& room, const std::vector<Hold>& holds, int frame, int coins) {
  std::ostringstream s;
  s << "# " << room << ": found by isles-autoplay; do not edit by hand.\n";
  s << "# complete " << frame << " coins " << coins << "\n";
  for (const Hold& h : holds) {
    s << h.press << " press left window " << kPressX << " " << kPressY << "\n";
    s << h.release << " release left window " << kPressX << " " << kPressY << "\n";
  }
  return s.str();
}

std::optional<std::vector<Hold>> read_script(const std::string& path) {
  InputScript s = load_input_script(path);
  if (!s.errors.empty()) {
    for (const auto& e : s.errors) std::fprintf(stderr, "isles-autoplay: %s: %s\n", path.c_str(), e.c_str());
    return std::nullopt;
  }
  std::vector<Hold> holds;
  for (const ScriptEvent& e : s.events) {
    if (e.type == ScriptEvent::Type::Press) holds.push_back({static_cast<int>(e.frame), 0});
    if (e.type == ScriptEvent::Type::Release && !holds.empty()) holds.back().release = static_cast<int>(e.frame);
  }
  return holds;
}

// How many frames earlier and later each hold could come (the rest of the script as it is)
// and the level still be finished. A shifted run that meets the original run's body again
// has finished as surely as the original.
struct Window {
  int early = 0, late = 0;
};

// Holds closer than this make one input (a ship's or a jetpack's feathering is one gesture).
constexpr int kGestureGap = 8;

struct Gesture {
  std::size_t first, last;  // holds
};

std::vector<Gesture> gestures_of(const std::vector<Hold>& holds) {
  std::vector<Gesture> out;
  for (std::size_t i = 0; i < holds.size(); ++i)
    if (!out.empty() && holds[i].press - holds[out.back().last].release < kGestureGap)
      out.back().last = i;
    else
      out.push_back({i, i});
  return out;
}

std::vector<Window> timing_windows(Game& game, const std::vector<Hold>& holds, const std::vector<Gesture>& gestures,
                                   const Replay& base, long& frames) {
  std::vector<Window> out(gestures.size());
  const int end = base.frame;
  // One snapshot per input, some frames before it, taken on the way through the original run.
  std::vector<Game::Saved> at(gestures.size());
  std::vector<int> snap_frame(gestures.size());
  {
    std::vector<bool> in = inputs_of(holds, end);
    game.enter();
    std::size_t next = 0;
    for (int f = 0; f <= end && next < gestures.size(); ++f) {
      while (next < gestures.size() && std::max(0, holds[gestures[next].first].press - kMaxWindow - 1) == f) {
        snap_frame[next] = f;
        game.save("window" + std::to_string(next), at[next]);
        ++next;
      }
      if (f < end) game.step(in[f]);
    }
  }
  for (std::size_t i = 0; i < gestures.size(); ++i) {
    const Gesture& gi = gestures[i];
    for (int sign : {-1, 1}) {
      int reach = 0;
      for (int d = 1; d <= kMaxWindow; ++d) {
        std::vector<Hold> shifted = holds;
        for (std::size_t k = gi.first; k <= gi.last; ++k) {
          shifted[k].press += sign * d;
          shifted[k].release += sign * d;
        }
        // The moved input may not run into its neighbours.
        if (shifted[gi.first].press <= snap_frame[i]) break;
        if (gi.first > 0 && shifted[gi.first].press <= shifted[gi.first - 1].release) break;
        if (gi.last + 1 < holds.size() && shifted[gi.last].release >= shifted[gi.last + 1].press) break;
        std::vector<bool> in = inputs_of(shifted, end + 60);
        game.load("window" + std::to_string(i), at[i]);
        bool ok = false;
        int after = std::max(holds[gi.last].release, shifted[gi.last].release);
        for (int f = snap_frame[i] + 1; f <= end + 60; ++f) {
          game.step(in[f - 1]);
          ++frames;
          if (game.complete()) {
            ok = true;
            break;
          }
          if (game.dead()) break;
          if (f > after && f <= end && game.body() == base.bodies[f - 1]) {
            ok = true;
            break;
          }
        }
        if (!ok) break;
        reach = d;
      }
      (sign < 0 ? out[i].early : out[i].late) = reach;
    }
  }
  return out;
}

void write_path(const std::string& path, const Replay& r) {
  std::ofstream f(path);
  for (std::size_t i = 0; i < r.bodies.size(); ++i)
    f << i + 1 << " " << r.bodies[i].x << " " << r.bodies[i].y << " " << r.bodies[i].kind << "\n";
}

int usage(const char* msg) {
  std::fprintf(stderr,
               "isles-autoplay: %s\n"
               "usage: isles-autoplay --song NAME\n"
               "       isles-autoplay --room NAME --level ID [--coins] --out FILE [--path FILE]\n"
               "       isles-autoplay --room NAME --level ID --replay FILE [--windows] [--path FILE]\n"
               "       (a challenge stage: --challenge N in place of --level; a search gives up after\n"
               "       --give-up SECONDS)\n",
               msg);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string song, room, out, replay_file, path_file;
  int level = 0, challenge = 0;
  bool coins = false, windows = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--song")
      song = next();
    else if (a == "--room")
      room = next();
    else if (a == "--level")
      level = std::atoi(next().c_str());
    else if (a == "--challenge")
      challenge = std::atoi(next().c_str());
    else if (a == "--give-up")
      g_give_up_seconds = std::atof(next().c_str());
    else if (a == "--coins")
      coins = true;
    else if (a == "--out")
      out = next();
    else if (a == "--replay")
      replay_file = next();
    else if (a == "--windows")
      windows = true;
    else if (a == "--path")
      path_file = next();
    else
      return usage(("unknown option " + a).c_str());
  }
  if (!song.empty()) {
    std::optional<SongInfo> info = level_song_info(song);
    if (!info) return usage(("no level song named " + song).c_str());
    std::printf("bpm %.17g seconds %.17g\n", info->bpm, info->seconds);
    return 0;
  }
  if (room.empty() || (challenge == 0 && (level < 1 || level > 40)))
    return usage("--room and --level 1..40 (or --challenge N) are needed");
  Game game(room, level, challenge);
  if (!game.ok()) return 1;

  auto t0 = std::chrono::steady_clock::now();
  auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
  std::vector<Hold> holds;
  std::vector<BodyState> found_bodies;
  if (!replay_file.empty()) {
    auto read = read_script(replay_file);
    if (!read) return 1;
    holds = *read;
  } else {
    if (out.empty()) return usage("--out FILE is needed for a search");
    // A safeguard against state the snapshots do not carry: when a fresh run of the path found
    // leaves it, the search starts again with the part before that played as it is.
    std::vector<bool> prefix;
    SearchResult r;
    long simulated = 0;
    for (int attempt = 0;; ++attempt) {
      r = search(game, coins, prefix);
      simulated += r.frames_simulated;
      if (!r.found) {
        if (!path_file.empty()) write_path(path_file, replay(game, r.inputs, static_cast<int>(r.inputs.size())));
        return 1;
      }
      Replay check = replay(game, r.inputs, static_cast<int>(r.inputs.size()));
      std::size_t f = 0;
      while (f < check.bodies.size() && check.bodies[f] == r.bodies[f]) ++f;
      if (check.complete && f == check.bodies.size()) break;
      if (attempt == 20) {
        std::fprintf(stderr, "isles-autoplay: fresh runs keep leaving the search's path (frame %zu)\n", f + 1);
        return 1;
      }
      std::size_t keep = f > static_cast<std::size_t>(kDecisionFrames * 4) ? f - kDecisionFrames * 4 : 0;
      if (keep <= prefix.size()) keep = std::min(r.inputs.size(), prefix.size() + kDecisionFrames);
      prefix.assign(r.inputs.begin(), r.inputs.begin() + static_cast<long>(keep));
      std::fprintf(stderr, "isles-autoplay: a fresh run leaves the path at frame %zu; searching on from frame %zu\n",
                   f + 1, keep);
    }
    r.frames_simulated = simulated;
    holds = holds_of(r.inputs);
    found_bodies = r.bodies;
    std::printf("%s: found in %.2f s (%ld frames simulated); complete at frame %d with %d coins, %zu presses\n",
                room.c_str(), seconds(), r.frames_simulated, r.complete_frame, r.coins, holds.size());
  }
  int limit = holds.empty() ? kMaxFrames : std::min(kMaxFrames, holds.back().release + 60 * 60);
  Replay base = replay(game, inputs_of(holds, limit), limit);
  if (!found_bodies.empty()) {
    // The search's path and a fresh run of its script must be the same run.
    for (std::size_t f = 0; f < std::min(found_bodies.size(), base.bodies.size()); ++f)
      if (!(found_bodies[f] == base.bodies[f])) {
        const BodyState &a = found_bodies[f], &b = base.bodies[f];
        std::fprintf(stderr,
                     "isles-autoplay: the replay leaves the search's path at frame %zu: kind %d/%d x %.3f/%.3f y "
                     "%.3f/%.3f vspeed %.3f/%.3f\n",
                     f + 1, a.kind, b.kind, a.x, b.x, a.y, b.y, a.vspeed, b.vspeed);
        break;
      }
  }
  // The path is written either way: where a script fails is what a designer looks at.
  if (!path_file.empty()) write_path(path_file, base);
  if (!base.complete) {
    std::fprintf(stderr, "isles-autoplay: %s: the script does not finish (stops at frame %d)\n", room.c_str(),
                 base.frame);
    return 1;
  }
  if (!out.empty()) {
    std::ofstream f(out);
    f << script_text(room, holds, base.frame, base.coins);
  }
  if (!replay_file.empty())
    std::printf("%s: complete at frame %d with %d coins\n", room.c_str(), base.frame, base.coins);
  if (windows) {
    auto t1 = std::chrono::steady_clock::now();
    long frames = 0;
    std::vector<Gesture> gestures = gestures_of(holds);
    std::vector<Window> win = timing_windows(game, holds, gestures, base, frames);
    std::vector<int> widths;
    for (const Window& w : win) widths.push_back(w.early + w.late + 1);
    std::sort(widths.begin(), widths.end());
    double median = widths.empty()
                        ? 0
                        : (widths.size() % 2 ? widths[widths.size() / 2]
                                             : (widths[widths.size() / 2 - 1] + widths[widths.size() / 2]) / 2.0);
    std::printf("windows %s inputs %zu median %g smallest %d (%.2f s, %ld frames)\n", room.c_str(), widths.size(),
                median, widths.empty() ? 0 : widths.front(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count(), frames);
    for (std::size_t i = 0; i < win.size(); ++i)
      std::printf("  press %d: -%d +%d\n", holds[gestures[i].first].press, win[i].early, win[i].late);
  }
  return 0;
}
