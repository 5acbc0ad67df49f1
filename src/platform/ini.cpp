#include "platform/ini.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

// Debian ships SimpleIni's template bodies behind SI_IMPLEMENTATION; this is the only
// translation unit that includes it. Bytes are taken as they are (no UTF-8 conversion), so
// invalid UTF-8 cannot make a whole file unreadable.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace isles {

namespace fs = std::filesystem;

// Case-sensitive, one value per key, no multi-line values, no quote parsing: every value is
// the rest of its line, trimmed.
struct IniFile::Store {
  CSimpleIniCaseA ini{/*utf8=*/false, /*multi_key=*/false, /*multi_line=*/false};
};

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// ---- reading -------------------------------------------------------------------------

enum class ReadOutcome { read, cut_short, missing, failed };

std::string errno_text(int err) { return std::strerror(err); }

// Reads at most IniFile::kMaxFileBytes of a regular file. O_NONBLOCK keeps a FIFO planted
// at the path from blocking the game.
ReadOutcome read_bounded(const fs::path& path, std::string& out, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return ReadOutcome::missing;
    why = errno_text(errno);
    return ReadOutcome::failed;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    ::close(fd);
    return ReadOutcome::failed;
  }
  out.clear();
  out.reserve(std::min(static_cast<std::size_t>(st.st_size), IniFile::kMaxFileBytes));
  char chunk[1 << 16];
  while (out.size() < IniFile::kMaxFileBytes) {  // each pass reads at least one byte or ends
    const std::size_t want = std::min(sizeof chunk, IniFile::kMaxFileBytes - out.size());
    const ssize_t n = ::read(fd, chunk, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = errno_text(errno);
      ::close(fd);
      return ReadOutcome::failed;
    }
    if (n == 0) break;
    out.append(chunk, static_cast<std::size_t>(n));
  }
  // One byte past the limit tells a file of exactly the limit from a longer one.
  ssize_t more = 0;
  if (out.size() >= IniFile::kMaxFileBytes) {
    char probe;
    do more = ::read(fd, &probe, 1);
    while (more < 0 && errno == EINTR);
  }
  ::close(fd);
  if (more != 0) {
    why = "it was read only up to its first " + std::to_string(IniFile::kMaxFileBytes) + " bytes";
    return ReadOutcome::cut_short;
  }
  return ReadOutcome::read;
}

// Comment lines, and section headers without their closing bracket: the parser would skip
// such a header but keep a dangling pointer to it as the current section's name.
bool is_dropped_line(std::string_view line) {
  if (line.empty()) return false;
  const char c = line.front();
  return c == ';' || c == '#' || (c == '[' && line.find(']') == std::string_view::npos);
}

// Blanks and byte order marks before a line's content are skipped: the parser trims the
// blanks anyway, and a mark may begin any line of files that were joined together.
std::string_view without_lead_in(std::string_view line) {
  for (;;) {  // every pass shortens the line or returns
    if (line.starts_with(kUtf8Bom)) {
      line.remove_prefix(kUtf8Bom.size());
    } else if (line.starts_with(' ') || line.starts_with('\t')) {
      line.remove_prefix(1);
    } else {
      return line;
    }
  }
}

// Prepares file bytes for the parser, which stops at the first NUL: a NUL becomes '?', so the
// line it damages reads as a bad value instead of hiding the rest of the file. Comment lines
// are dropped, so the written text depends only on sections, keys and values.
std::string parser_text(std::string_view raw, bool* cut_short = nullptr) {
  std::string text;
  text.reserve(raw.size() + 1);
  std::size_t pos = 0;
  for (std::size_t lines = 0; pos < raw.size() && lines < IniFile::kMaxLines; ++lines) {
    std::size_t end = pos;
    while (end < raw.size() && raw[end] != '\n' && raw[end] != '\r') ++end;
    const std::string_view line = without_lead_in(raw.substr(pos, end - pos));
    if (!is_dropped_line(line)) {
      for (const char c : line) text += c == '\0' ? '?' : c;
    }
    text += '\n';
    pos = end;
    if (pos < raw.size()) pos += raw.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
  }
  if (cut_short) *cut_short = pos < raw.size();
  return text;
}

// ---- numbers -------------------------------------------------------------------------

std::string real_text(double v) {
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, result.ptr);
}

std::optional<double> parse_real(std::string_view text) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc{} || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

// ---- names ---------------------------------------------------------------------------

bool is_control(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

// No control characters (line breaks, NUL, tabs) and no outer spaces, which the parser would
// trim: text passing this reads back exactly as written.
bool plain_text(std::string_view s) {
  if (std::any_of(s.begin(), s.end(), is_control)) return false;
  return s.empty() || (s.front() != ' ' && s.back() != ' ');
}

// The parser's strings are NUL-terminated; a name with a NUL in it would silently name a
// shorter one, so lookups with such names find nothing.
std::optional<std::string> lookup_name(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  return std::string(name);
}

// ---- writing -------------------------------------------------------------------------

std::string failure(const fs::path& target, std::string_view step, int err) {
  return "cannot save " + target.string() + ": " + std::string(step) + ": " + errno_text(err);
}

// A fresh name per attempt, so two writers never share a temporary file. The new file takes
// the old one's permissions, so a save does not widen or narrow who may read it.
int create_temp_beside(const fs::path& target, fs::path& temp) {
  static std::atomic<unsigned> counter{0};
  constexpr int kAttempts = 16;
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
  for (int i = 0; i < kAttempts; ++i) {
    temp = target;
    temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), kFlags, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    struct stat old {};
    if (fd >= 0 && ::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    return fd;
  }
  errno = EEXIST;
  return -1;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {  // each pass writes at least one byte or ends the loop
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes the rename itself durable; a failure here cannot undo the save, so it is ignored.
void sync_directory(const fs::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Either the target holds all of `bytes` or it is left as it was.
bool replace_file(const fs::path& target, std::string_view bytes, std::string& why) {
  fs::path temp;
  const int fd = create_temp_beside(target, temp);
  if (fd < 0) {
    why = failure(target, "cannot create a temporary file", errno);
    return false;
  }
  const char* step = nullptr;
  int err = 0;
  if (!write_all(fd, bytes))
    step = "cannot write the temporary file";
  else if (::fsync(fd) != 0)
    step = "cannot flush the temporary file";
  if (step) err = errno;
  if (::close(fd) != 0 && !step) {
    step = "cannot write the temporary file";
    err = errno;
  }
  if (!step && std::rename(temp.c_str(), target.c_str()) != 0) {
    step = "cannot replace the file";
    err = errno;
  }
  if (step) {
    ::unlink(temp.c_str());
    why = failure(target, step, err);
    return false;
  }
  sync_directory(target.parent_path());
  return true;
}

// The process id of a name this module gives its temporary files, "<target>.tmp.<pid>.<n>".
std::optional<pid_t> temporary_owner(std::string_view name, std::string_view target) {
  const std::string prefix = std::string(target) + ".tmp.";
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view pid_text = name.substr(0, dot), n_text = name.substr(dot + 1);
  const auto digits = [](std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(pid_text) || !digits(n_text)) return std::nullopt;
  pid_t pid = 0;
  unsigned n = 0;
  const auto p = std::from_chars(pid_text.data(), pid_text.data() + pid_text.size(), pid);
  const auto q = std::from_chars(n_text.data(), n_text.data() + n_text.size(), n);
  if (p.ec != std::errc{} || q.ec != std::errc{} || pid <= 0) return std::nullopt;
  return pid;
}

}  // namespace

int IniFile::remove_stale_temporaries(const fs::path& target) {
  const std::string name = target.filename().string();
  if (name.empty()) return 0;
  std::error_code ec;
  const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  int removed = 0;
  // Every pass takes one entry; a directory holds finitely many.
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const auto pid = temporary_owner(it->path().filename().string(), name);
    if (!pid) continue;
    // A save of another running game may still be writing its file; this process has none
    // under way while it starts, so one of its own id is left from an earlier process.
    if (*pid != ::getpid() && (::kill(*pid, 0) == 0 || errno == EPERM)) continue;
    std::error_code type_ec;
    if (!fs::is_regular_file(fs::symlink_status(it->path(), type_ec))) continue;
    if (fs::remove(it->path(), type_ec)) ++removed;
  }
  return removed;
}

// ---- IniFile -------------------------------------------------------------------------

IniFile::IniFile(fs::path path) : path_(std::move(path)), store_(std::make_unique<Store>()) {}
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;
IniFile::~IniFile() = default;

IniFile IniFile::open(const fs::path& path) {
  IniFile file(path);
  std::string raw;
  std::string why;
  const ReadOutcome outcome = read_bounded(path, raw, why);
  if (outcome == ReadOutcome::failed) file.read_error_ = "the file could not be read (" + why + ")";
  if (outcome != ReadOutcome::read && outcome != ReadOutcome::cut_short) return file;
  // A file cut short by the limits keeps what was read, but writing it back would lose the
  // rest: it is treated like an unreadable one and never replaced.
  if (outcome == ReadOutcome::cut_short) file.read_error_ = why;
  bool lines_cut = false;
  const std::string text = parser_text(raw, &lines_cut);
  if (lines_cut && file.read_error_.empty())
    file.read_error_ = "it was read only up to its first " + std::to_string(kMaxLines) + " lines";
  if (file.store_->ini.LoadData(text.data(), text.size()) < 0) {
    file.store_->ini.Reset();  // out of memory: keep nothing half-loaded
    file.read_error_ = "the file could not be read (out of memory)";
    return file;
  }
  file.drop_empty_global_section();
  file.on_disk_ = std::move(raw);
  return file;
}

IniFile IniFile::from_bytes(std::string_view raw) {
  IniFile file(fs::path{});
  file.read_error_ = "it was read from memory";  // so close() refuses to write anywhere
  const std::string text = parser_text(raw.substr(0, std::min(raw.size(), kMaxFileBytes)));
  if (file.store_->ini.LoadData(text.data(), text.size()) < 0) file.store_->ini.Reset();
  file.drop_empty_global_section();
  return file;
}

// Keys before the first header form the nameless section, which is written without a header:
// left empty, it would leave only a stray blank line that the next read could not reproduce.
void IniFile::drop_empty_global_section() {
  if (store_->ini.GetSectionSize("") == 0) store_->ini.Delete("", nullptr);
}

bool IniFile::valid_section_name(std::string_view name) {
  return !name.empty() && plain_text(name) && name.find_first_of("[]") == std::string_view::npos;
}

// Keys may hold brackets ("global.coins[7]"), but a leading '[' would read as a section
// header, a leading ';' or '#' as a comment, and a leading byte order mark is skipped.
bool IniFile::valid_key_name(std::string_view name) {
  return !name.empty() && plain_text(name) && name.find('=') == std::string_view::npos && name.front() != '[' &&
         name.front() != ';' && name.front() != '#' && !name.starts_with(kUtf8Bom);
}

bool IniFile::valid_value(std::string_view value) { return plain_text(value); }

const char* IniFile::find_value(std::string_view section, std::string_view key) const {
  const auto s = lookup_name(section);
  const auto k = lookup_name(key);
  if (!s || !k) return nullptr;
  return store_->ini.GetValue(s->c_str(), k->c_str(), nullptr);
}

double IniFile::read_real(std::string_view section, std::string_view key, double def) const {
  const char* text = find_value(section, key);
  if (!text) return def;
  return parse_real(text).value_or(def);
}

std::string IniFile::read_string(std::string_view section, std::string_view key, std::string_view def) const {
  const char* text = find_value(section, key);
  return std::string(text ? std::string_view(text) : def);
}

bool IniFile::store_value(std::string_view section, std::string_view key, std::string_view text) {
  const char* current = find_value(section, key);
  if (current && text == current) return true;  // same text: nothing to write
  const std::string s(section), k(key), v(text);
  if (store_->ini.SetValue(s.c_str(), k.c_str(), v.c_str()) < 0) return false;
  touched_ = true;
  return true;
}

bool IniFile::write_real(std::string_view section, std::string_view key, double v) {
  if (!std::isfinite(v) || !valid_section_name(section) || !valid_key_name(key)) return false;
  return store_value(section, key, real_text(v));
}

bool IniFile::write_string(std::string_view section, std::string_view key, std::string_view v) {
  if (!valid_section_name(section) || !valid_key_name(key) || !valid_value(v)) return false;
  return store_value(section, key, v);
}

bool IniFile::key_exists(std::string_view section, std::string_view key) const {
  return find_value(section, key) != nullptr;
}

bool IniFile::section_exists(std::string_view section) const {
  const auto s = lookup_name(section);
  return s && store_->ini.SectionExists(s->c_str());
}

bool IniFile::delete_key(std::string_view section, std::string_view key) {
  if (!key_exists(section, key)) return false;
  const std::string s(section), k(key);
  store_->ini.Delete(s.c_str(), k.c_str(), /*remove_empty_section=*/false);
  drop_empty_global_section();
  touched_ = true;
  return true;
}

bool IniFile::delete_section(std::string_view section) {
  if (!section_exists(section)) return false;
  const std::string s(section);
  store_->ini.Delete(s.c_str(), nullptr);
  touched_ = true;
  return true;
}

namespace {

using Names = CSimpleIniCaseA::TNamesDepend;

std::vector<std::string> in_load_order(Names names) {
  names.sort(CSimpleIniCaseA::Entry::LoadOrder());
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const auto& entry : names) out.emplace_back(entry.pItem);
  return out;
}

}  // namespace

std::vector<std::string> IniFile::sections() const {
  Names names;
  store_->ini.GetAllSections(names);
  auto out = in_load_order(std::move(names));
  // Keys before any header are written first, whatever their load order.
  const auto global = std::find(out.begin(), out.end(), std::string());
  if (global != out.end()) std::rotate(out.begin(), global, global + 1);
  return out;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
  const auto s = lookup_name(section);
  Names names;
  if (!s || !store_->ini.GetAllKeys(s->c_str(), names)) return {};
  return in_load_order(std::move(names));
}

std::string IniFile::render() const {
  std::string text;
  store_->ini.Save(text, /*add_signature=*/false);
  return text;
}

bool IniFile::changed() const { return touched_ && render() != on_disk_; }

bool IniFile::close(std::string* error) {
  if (!touched_) return true;
  std::string text = render();
  if (text == on_disk_) {
    touched_ = false;
    return true;
  }
  std::string why;
  if (!read_error_.empty()) {
    why = "cannot save " + path_.string() + ": " + read_error_ + ", so it is not replaced";
  } else if (replace_file(path_, text, why)) {
    on_disk_ = std::move(text);
    touched_ = false;
    return true;
  }
  if (error) *error = why;
  return false;
}

}  // namespace isles
