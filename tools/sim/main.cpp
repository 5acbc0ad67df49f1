// isles-sim: the real game with headless backends. Tests, tools and benchmarks drive it;
// its options are documented in docs/runner.md.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "frontend/level_table.h"
#include "game/globals.h"
#include "game/kind_table.h"
#include "platform/frame_loop.h"
#include "sim/bench.h"
#include "sim/fixture_kinds.h"
#include "sim/input_script.h"
#include "sim/state_hash.h"
#include "sim/trace.h"

using namespace isles;

namespace {

// Values taken from the command line, with their defaults. frames_given keeps an explicit --frames
// 0 apart from no --frames at all, because the default depends on the mode: 60 frames for a normal
// run, 600 for --dense. dense doubles as its own switch, with 0 meaning the dense level was not
// asked for.
struct Options {
  std::string room;
  std::string room_file;
  std::uint64_t frames = 0;
  bool frames_given = false;
  std::optional<std::uint64_t> seed;
  OsKind os = OsKind::Windows;
  std::string save_dir;
  std::vector<std::pair<std::string, std::string>> sets;
  std::string input;
  std::string trace;
  std::string state_hash;
  double dense = 0;
  // A multimap, so one frame can be saved to several paths.
  std::multimap<std::uint64_t, std::string> screenshots;
  bool bench = false;
  int width = 1280, height = 720;
};

// Returns 2 so that callers can write return usage(...). Exit status 2 means a bad command line, 1
// a run that failed.
int usage(const char* msg) {
  std::fprintf(stderr,
               "isles-sim: %s\n"
               "usage: isles-sim [--room NAME | --room-file PATH] [--frames N] [--seed S]\n"
               "                 [--os windows|android] [--save-dir DIR] [--set NAME=VALUE]...\n"
               "                 [--input FILE] [--trace FILE] [--screenshot FRAME:PATH]...\n"
               "                 [--size WxH] [--state-hash FILE] [--dense LENGTH] [--bench]\n",
               msg);
  return 2;
}

// Takes plain decimal digits only, so signs, spaces and empty text are refused. The limit of 19
// digits keeps std::stoull from throwing: the largest such number, 9999999999999999999, is still
// below 2^64 - 1 (18446744073709551615). Numbers of 20 digits are refused even where they would
// fit.
bool parse_u64(const std::string& s, std::uint64_t& out) {
  if (s.empty() || s.size() > 19) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  out = std::stoull(s);
  return true;
}

// Carries one NAME=VALUE from --set into the game's shared variables. The shared object's fields()
// offers its variables one after another, each overload hands the offer to assign_, and found()
// tells afterwards whether the name was met.
class SharedSetter final : public FieldVisitor {
 public:
  SharedSetter(const std::string& name, const std::string& value) : assign_(name, value_), value_(value) {
    char* end = nullptr;
    double d = std::strtod(value.c_str(), &end);
    // The value stays text unless strtod reads all of it as a finite number: "12.5" becomes 12.5,
    // while "12px", "nan", "1e999" and an empty value stay strings.
    if (end && *end == '\0' && !value.empty() && std::isfinite(d)) value_ = d;
  }
  bool found() const { return assign_.found(); }
  void field(std::string_view n, double& v) override { assign_.field(n, v); }
  void field(std::string_view n, int& v) override { assign_.field(n, v); }
  void field(std::string_view n, bool& v) override { assign_.field(n, v); }
  void field(std::string_view n, std::string& v) override { assign_.field(n, v); }

 private:
  FieldAssigner assign_;
  Value value_;
};

// A directory of its own under the system's temporary directory, removed with everything
// in it when the run ends.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    // mkdtemp writes the chosen name over the X's, so it needs a mutable buffer. On failure path
    // stays empty, which main checks before using the directory.
    std::string pattern = (std::filesystem::temp_directory_path() / "isles-sim-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path = made;
  }
  ~TempDir() {
    // The error_code form of remove_all reports failure without a filesystem exception, which must
    // not leave a destructor.
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  // A copy would delete the same directory a second time, possibly while the other owner still
  // uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
};

// Frames per second over `frames` frames of the dense level, restarts of the level left out.
double bench_fps(double length, bool drawn, int frames) {
  std::string error;
  auto game = BenchGame::create(length, drawn, &error);
  if (!game) {
    std::fprintf(stderr, "isles-sim: %s\n", error.c_str());
    return 0;
  }
  for (int i = 0; i < 30; ++i) game->frame();  // settle the culling
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) game->frame();
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return s > 0 ? frames / s : 0;
}

// The figures of docs/performance.md: start-up and memory of the game as it starts (headless,
// so no window or audio device), then the dense level's frame rates, long and short.
int run_bench() {
  {
    AppOptions ao;
    ao.headless = true;
    // Declared before app, so the app is destroyed first and the directory it saves into goes
    // last. The enclosing block ends both before the dense level is measured.
    TempDir save;
    ao.save_dir = save.path;
    std::string error;
    auto app = App::create(ao, &error);
    if (!app) {
      std::fprintf(stderr, "isles-sim: %s\n", error.c_str());
      return 1;
    }
    World& w = app->world();
    w.start(0);
    w.run_frame();
    // Read straight after the first frame, before any other work can add to the figure.
    double first = seconds_since_exec();
    double started = static_cast<double>(resident_bytes()) / (1 << 20);
    // The level's identity is set before the room change, so the room starts with it in place. The
    // 120 frames that follow let the level run before its memory is read.
    identify_level_room(globals(w), "rm_Flower_Bazooka");
    w.goto_room("rm_Flower_Bazooka");
    for (int i = 0; i < 120; ++i) w.run_frame();
    double level = static_cast<double>(resident_bytes()) / (1 << 20);
    std::printf("exec to first frame            %8.2f s\n", first);
    std::printf("resident after start-up        %8.0f MiB\n", started);
    std::printf("resident in a level            %8.0f MiB\n", level);
  }
  std::printf("dense level (%d per 1,000 px)   frames/s  x real time\n", kDenseLevelDensity);
  const double lengths[2] = {4000, 40000};
  double logic[2], drawn[2];
  for (int i = 0; i < 2; ++i) logic[i] = bench_fps(lengths[i], false, 3000);
  for (int i = 0; i < 2; ++i) drawn[i] = bench_fps(lengths[i], true, 300);
  // Real time is 60 frames per second, so 6,000 frames/s prints as 100.0 times real time.
  for (int i = 0; i < 2; ++i)
    std::printf("logic, %5.0f px               %9.0f  %9.1f\n", lengths[i], logic[i], logic[i] / 60);
  for (int i = 0; i < 2; ++i)
    std::printf("drawn 889x500, %5.0f px       %9.0f  %9.1f\n", lengths[i], drawn[i], drawn[i] / 60);
  // Cost per frame is the inverse of the frame rate, so the short level's rate goes on top. With
  // 12,000 frames/s at 4,000 px and 10,000 at 40,000 px this prints 1.20: a frame of the long
  // level costs 1.2 times as much.
  std::printf("per-frame cost 40,000 / 4,000 px: logic %.2f, drawn %.2f\n", logic[0] / logic[1], drawn[0] / drawn[1]);
  return 0;
}

// Opens an output file of the run, or says why it cannot.
bool open_output(std::ofstream& out, const std::string& path) {
  // Binary mode keeps line ends the same on every platform, so outputs can be compared byte for
  // byte. An existing file is replaced.
  out.open(path, std::ios::binary | std::ios::trunc);
  if (out) return true;
  std::fprintf(stderr, "isles-sim: cannot write %s\n", path.c_str());
  return false;
}

// The benchmark's dense level, played as the benchmark plays it, with the state digest of
// every frame: what a change to the engine's speed must leave as it was.
int run_dense(const Options& o) {
  std::string error;
  auto game = BenchGame::create(o.dense, false, &error);
  if (!game) {
    std::fprintf(stderr, "isles-sim: %s\n", error.c_str());
    return 1;
  }
  std::ofstream out;
  if (!o.state_hash.empty() && !open_output(out, o.state_hash)) return 1;
  std::uint64_t frames = o.frames_given ? o.frames : 600;
  for (std::uint64_t f = 1; f <= frames; ++f) {
    game->frame();
    // std::hex stays set on the stream, so std::dec must put it back; otherwise frame 10 would be
    // numbered "a".
    if (out) out << f << ' ' << std::hex << state_hash(game->world()) << std::dec << '\n';
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the following argument and moves i past it, or gives nothing at the end of the line.
    // The branches below test the option's name first, so only the matching one consumes a value.
    // When the value is missing, the match fails and the chain falls through to the final "unknown
    // or incomplete" message.
    auto next = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    std::optional<std::string> v;
    if (a == "--bench") {
      o.bench = true;
    } else if (a == "--room" && (v = next())) {
      o.room = *v;
    } else if (a == "--room-file" && (v = next())) {
      o.room_file = *v;
    } else if (a == "--frames" && (v = next())) {
      if (!parse_u64(*v, o.frames)) return usage("--frames needs a whole number");
      o.frames_given = true;
    } else if (a == "--seed" && (v = next())) {
      std::uint64_t s;
      if (!parse_u64(*v, s)) return usage("--seed needs a whole number");
      o.seed = s;
    } else if (a == "--os" && (v = next())) {
      if (*v == "windows")
        o.os = OsKind::Windows;
      else if (*v == "android")
        o.os = OsKind::Android;
      else
        return usage("--os takes windows or android");
    } else if (a == "--save-dir" && (v = next())) {
      o.save_dir = *v;
    } else if (a == "--set" && (v = next())) {
      // Splits at the first '=', so the value may contain more of them: "a=b=c" sets a to "b=c".
      // An empty value is allowed, an empty name is not.
      auto eq = v->find('=');
      if (eq == std::string::npos || eq == 0) return usage("--set takes NAME=VALUE");
      o.sets.emplace_back(v->substr(0, eq), v->substr(eq + 1));
    } else if (a == "--input" && (v = next())) {
      o.input = *v;
    } else if (a == "--trace" && (v = next())) {
      o.trace = *v;
    } else if (a == "--state-hash" && (v = next())) {
      o.state_hash = *v;
    } else if (a == "--dense" && (v = next())) {
      std::uint64_t length;
      if (!parse_u64(*v, length) || length < 1000 || length > 1000000)
        return usage("--dense takes a length of 1000 to 1000000 px");
      o.dense = static_cast<double>(length);
    } else if (a == "--screenshot" && (v = next())) {
      // Splits at the first colon, so the path may hold others. A missing frame number fails in
      // parse_u64, which refuses empty text.
      auto colon = v->find(':');
      std::uint64_t f;
      if (colon == std::string::npos || !parse_u64(v->substr(0, colon), f) || colon + 1 >= v->size())
        return usage("--screenshot takes FRAME:PATH");
      o.screenshots.emplace(f, v->substr(colon + 1));
    } else if (a == "--size" && (v = next())) {
      if (std::sscanf(v->c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 16 || o.height < 16 ||
          o.width > 8192 || o.height > 8192)
        return usage("--size takes WxH");
    } else {
      return usage(("unknown or incomplete option " + a).c_str());
    }
  }
  // --bench wins over --dense, and both return before the normal run is set up. The benchmark
  // reads no other option; the dense run uses only --frames and --state-hash.
  if (o.bench) return run_bench();
  if (o.dense > 0) return run_dense(o);

  AppOptions ao;
  ao.headless = true;
  ao.offscreen_pixels = !o.screenshots.empty();
  ao.surface_w = o.width;
  ao.surface_h = o.height;
  ao.os = o.os;
  // Passed beside the seed so that --seed 0 differs from giving no seed.
  ao.seeded = o.seed.has_value();
  ao.seed = o.seed.value_or(0);
  ao.extra_kinds = fixture::fixture_kinds(kinds::obj_player);
  // Without --save-dir every run gets a fresh save area of its own, removed at the end, so
  // runs never see each other's progress.
  std::optional<TempDir> temp_save;
  if (!o.save_dir.empty()) {
    ao.save_dir = o.save_dir;
  } else {
    // Built in place because TempDir cannot be copied. temp_save is declared before app, so it
    // outlives the app that saves into it.
    temp_save.emplace();
    if (temp_save->path.empty()) {
      std::fprintf(stderr, "isles-sim: cannot make a temporary save directory\n");
      return 1;
    }
    ao.save_dir = temp_save->path;
  }
  std::string error;
  auto app = App::create(ao, &error);
  if (!app) {
    std::fprintf(stderr, "isles-sim: %s\n", error.c_str());
    return 1;
  }
  World& world = app->world();

  // A level room entered by name plays as its card enters it; --set may change any of that.
  if (!o.room.empty() && world.shared()) identify_level_room(globals(world), o.room);
  // Applied in command-line order, after the level's identity and before the world starts. With no
  // shared object nothing is found, and the name is reported as unknown.
  for (const auto& [name, value] : o.sets) {
    SharedSetter set(name, value);
    if (world.shared()) world.shared()->fields(set);
    if (!set.found()) {
      std::fprintf(stderr, "isles-sim: no shared variable named %s\n", name.c_str());
      return 2;
    }
  }

  // Room 0 is the default, and --room-file takes precedence over --room. The size check further
  // down catches an empty library, for which index 0 would not exist.
  int start_room = 0;
  if (!o.room_file.empty()) {
    std::vector<std::string> warnings;
    start_room = app->rooms().add_file(o.room_file, &warnings);
    for (const auto& w : warnings) std::fprintf(stderr, "isles-sim: %s\n", w.c_str());
    if (start_room < 0) return 1;
  } else if (!o.room.empty()) {
    start_room = app->rooms().index_of(o.room);
    if (start_room < 0) {
      std::fprintf(stderr, "isles-sim: no room named %s\n", o.room.c_str());
      return 1;
    }
  }
  if (app->rooms().size() == 0) {
    std::fprintf(stderr, "isles-sim: no rooms to run\n");
    return 1;
  }

  std::optional<ScriptPlayer> player;
  if (!o.input.empty()) {
    InputScript script = load_input_script(o.input);
    // Script errors are printed but do not stop the run; the script is played with the events it
    // did load.
    for (const auto& e : script.errors) std::fprintf(stderr, "isles-sim: %s: %s\n", o.input.c_str(), e.c_str());
    player.emplace(std::move(script));
  }
  std::ofstream trace, hashes;
  // Outputs are opened before the world starts, so an unwritable path ends the run before its
  // first frame.
  if (!o.trace.empty() && !open_output(trace, o.trace)) return 1;
  if (!o.state_hash.empty() && !open_output(hashes, o.state_hash)) return 1;
  auto* headless = dynamic_cast<HeadlessSystem*>(&app->system());
  world.start(start_room);
  int status = 0;
  FrameLoop loop;
  loop.max_frames = o.frames_given ? o.frames : 60;
  loop.before_frame = [&](std::uint64_t f) {
    if (player) player->apply(f, world, headless);
  };
  loop.after_frame = [&](std::uint64_t f) {
    if (trace) trace << trace_frame(world, kinds::obj_player, app->audio().take_events()) << '\n';
    if (hashes) hashes << f << ' ' << std::hex << state_hash(world) << std::dec << '\n';
    // Frames beyond the end of the run never come up here, so their screenshots are not taken and
    // no error is raised.
    auto [lo, hi] = o.screenshots.equal_range(f);
    for (auto it = lo; it != hi; ++it)
      if (!app->canvas().save_png(it->second)) {
        std::fprintf(stderr, "isles-sim: cannot write the screenshot %s\n", it->second.c_str());
        // A failed screenshot changes only the exit status; the run goes on, so the trace and
        // digests still cover the remaining frames.
        status = 1;
      }
  };
  loop.run(world);
  // World warnings are printed once the run is over and leave the exit status as it is.
  for (const auto& w : world.warnings()) std::fprintf(stderr, "isles-sim: %s\n", w.c_str());
  return status;
}
