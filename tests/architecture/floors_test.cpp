// The house's floors: every folder of src/ stands on a floor, and an include may only run to
// a lower floor or stay in its own folder. Header includes must not run in a circle. A new
// folder fails here until it is given its floor.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const fs::path kSrc = fs::path(ISLES_SOURCE_DIR) / "src";

// Folder (or top-level file) -> floor. Folders on one floor never include each other.
const std::map<std::string, int> kFloors = {
    {"platform", 0},      {"platform/sdl", 0}, {"game", 1},       {"content", 2},        {"startup", 2},
    {"level_objects", 2}, {"player", 3},       {"level_play", 4}, {"frontend", 5},       {"garage", 5},
    {"editor", 5},        {"app", 6},          {"sim", 7},        {"isles_main.cpp", 7},
};

// Only these may include the SDL backend's headers (they choose the backends at start).
const std::set<std::string> kMaySeeSdlBackend = {"platform/sdl", "app", "isles_main.cpp"};

struct Include {
  fs::path from;
  std::string target;  // as written, relative to src/
  int line;
};

// The folder a path of src/ belongs to: "platform/sdl" for the SDL backend, else the first
// component (or the file's name at the top).
std::string folder_of(const std::string& rel) {
  if (rel.rfind("platform/sdl/", 0) == 0) return "platform/sdl";
  auto slash = rel.find('/');
  return slash == std::string::npos ? rel : rel.substr(0, slash);
}

std::vector<Include> scan() {
  static const std::regex include_re(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      std::smatch m;
      if (std::regex_search(text, m, include_re)) out.push_back({fs::relative(entry.path(), kSrc), m[1], n});
    }
  }
  return out;
}

TEST(Floors, EveryFolderHasAFloorAndIncludesRunDownOnly) {
  std::vector<std::string> faults;
  for (const Include& inc : scan()) {
    const std::string from = folder_of(inc.from.generic_string());
    const std::string to = folder_of(inc.target);
    const std::string where = inc.from.generic_string() + ":" + std::to_string(inc.line) + " includes " + inc.target;
    if (!fs::exists(kSrc / inc.target)) {
      faults.push_back(where + ": not a path under src/");
      continue;
    }
    auto f = kFloors.find(from), t = kFloors.find(to);
    if (f == kFloors.end() || t == kFloors.end()) {
      faults.push_back(where + ": a folder without a floor");
      continue;
    }
    if (to == "platform/sdl" && !kMaySeeSdlBackend.count(from)) faults.push_back(where + ": the SDL backend");
    if (from == to || (from == "platform/sdl" && to == "platform")) continue;
    if (t->second >= f->second) faults.push_back(where + ": runs up or sideways");
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST(Floors, HeadersIncludeNoCircle) {
  std::map<std::string, std::vector<std::string>> edges;
  for (const Include& inc : scan()) edges[inc.from.generic_string()].push_back(inc.target);
  enum Mark { kNew, kOpen, kDone };
  std::map<std::string, Mark> mark;
  std::vector<std::string> path;
  std::vector<std::string> circles;
  auto visit = [&](auto&& self, const std::string& file) -> void {
    mark[file] = kOpen;
    path.push_back(file);
    for (const std::string& next : edges[file]) {
      if (mark[next] == kOpen) {
        std::string c;
        for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) c += *it + " -> ";
        circles.push_back(c + next);
      } else if (mark[next] == kNew) {
        self(self, next);
      }
    }
    path.pop_back();
    mark[file] = kDone;
  };
  for (const auto& [file, _] : edges)
    if (mark[file] == kNew) visit(visit, file);
  for (const std::string& c : circles) ADD_FAILURE() << "include circle: " << c;
}

}  // namespace
