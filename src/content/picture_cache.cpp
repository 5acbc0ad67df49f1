// The pictures kept in a file between launches. Making them is most of a launch, and they
// only change when the code that draws them does, so the file carries a version made from
// that code's sources (ISLES_PICTURE_VERSION, set by the build). A launch reads only the
// file's index (names, sizes, origins, masks); a frame's pixels are read when it is first
// asked for, so a game holds its pictures once, as textures, and only those that show.
// The index has a checksum of its own and one for every frame. A file whose header or index
// is unexpected counts as missing: the pictures are made anew and the file written again. A
// frame whose pixels do not add up makes the whole set anew in memory, which then serves
// every frame, and writes the file again; so a stale or damaged file never shows.
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/art.h"
#include "content/content.h"

#ifndef ISLES_PICTURE_VERSION
#define ISLES_PICTURE_VERSION "unversioned"
#endif

namespace isles {

namespace {

constexpr char kMagic[8] = {'I', 'S', 'L', 'E', 'S', 'P', 'I', 'C'};
constexpr std::uint32_t kFormat = 2;
// Far beyond any picture the content makes: a count past these is damage, not data.
constexpr std::uint32_t kMaxSide = 1 << 14;
constexpr std::uint32_t kMaxCount = 1 << 20;
constexpr std::uint64_t kMaxIndex = 1 << 26;

class Checksum {
 public:
  void add(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; n >= 8; p += 8, n -= 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      mix(w);
    }
    std::uint64_t tail = n;
    for (std::size_t i = 0; i < n; ++i) tail = (tail << 8) | p[i];
    mix(tail);
  }
  std::uint64_t value() const { return h_; }

 private:
  void mix(std::uint64_t w) {
    h_ = (h_ ^ w) * 0x9E3779B97F4A7C15ull;
    h_ ^= h_ >> 29;
  }
  std::uint64_t h_ = 0x243F6A8885A308D3ull;
};

std::uint64_t sum_of(const void* data, std::size_t n) {
  Checksum c;
  c.add(data, n);
  return c.value();
}

std::uint64_t sum_of(const Image& f) { return sum_of(f.pixels.data(), f.pixels.size() * sizeof(std::uint32_t)); }

// The index is made in memory and written in one piece.
class Writer {
 public:
  void bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const char*>(data);
    out_.insert(out_.end(), p, p + n);
  }
  template <class T>
  void value(T v) {
    bytes(&v, sizeof v);
  }
  void text(const std::string& s) {
    value(static_cast<std::uint32_t>(s.size()));
    bytes(s.data(), s.size());
  }
  const std::vector<char>& data() const { return out_; }

 private:
  std::vector<char> out_;
};

class Reader {
 public:
  explicit Reader(const std::vector<char>& in) : in_(in) {}
  bool bytes(void* data, std::size_t n) {
    if (!ok_ || n > left()) return ok_ = false;
    if (n > 0) std::memcpy(data, in_.data() + at_, n);
    at_ += n;
    return true;
  }
  template <class T>
  bool value(T& v) {
    return bytes(&v, sizeof v);
  }
  // A count of items of `item_bytes` each that the rest of the index can hold.
  bool count(std::uint32_t& n, std::uint64_t item_bytes, std::uint32_t most = kMaxCount) {
    if (!value(n)) return false;
    if (n > most || (item_bytes > 0 && n > left() / item_bytes)) return ok_ = false;
    return true;
  }
  bool text(std::string& s) {
    std::uint32_t n = 0;
    if (!count(n, 1)) return false;
    s.resize(n);
    return bytes(s.data(), n);
  }
  std::size_t left() const { return in_.size() - at_; }

 private:
  const std::vector<char>& in_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

std::string version_key() {
  // The same sources built by another compiler may round differently.
  return std::string(ISLES_PICTURE_VERSION) + " " + __VERSION__;
}

// `sums` are the frames' checksums.
void write_entry(Writer& w, const Sprite& s, const std::vector<std::uint64_t>& sums) {
  w.text(s.name);
  w.value(static_cast<std::int32_t>(s.width));
  w.value(static_cast<std::int32_t>(s.height));
  w.value(s.xorigin);
  w.value(s.yorigin);
  w.value(static_cast<std::uint32_t>(s.frames.size()));
  for (std::size_t k = 0; k < s.frames.size(); ++k) {
    w.value(static_cast<std::int32_t>(s.frames[k].width));
    w.value(static_cast<std::int32_t>(s.frames[k].height));
    w.value(sums[k]);
  }
  w.value(static_cast<std::uint32_t>(s.mask.shapes.size()));
  for (const ConvexShape& shape : s.mask.shapes) {
    w.value(static_cast<std::uint32_t>(shape.points.size()));
    for (const Point& p : shape.points) {
      w.value(p.x);
      w.value(p.y);
    }
  }
}

// Where one frame's pixels lie in the file, and what they add up to.
struct FrameAt {
  std::uint64_t offset = 0;
  std::uint64_t sum = 0;
};

// A sprite's entry: its frames get their size but no pixels. `pixels_at` is where the next
// frame's pixels start in the file, `pixels_left` what the pixel part has left after them.
bool read_entry(Reader& r, Sprite& s, std::vector<FrameAt>& at, std::uint64_t& pixels_at,
                std::uint64_t& pixels_left) {
  std::int32_t width = 0, height = 0;
  std::uint32_t frames = 0, shapes = 0;
  if (!r.text(s.name) || !r.value(width) || !r.value(height) || !r.value(s.xorigin) || !r.value(s.yorigin))
    return false;
  if (width < 0 || height < 0 || static_cast<std::uint32_t>(width) > kMaxSide ||
      static_cast<std::uint32_t>(height) > kMaxSide)
    return false;
  s.width = width;
  s.height = height;
  if (!r.count(frames, 2 * sizeof(std::int32_t) + sizeof(std::uint64_t))) return false;
  s.frames.resize(frames);
  at.resize(frames);
  for (std::uint32_t k = 0; k < frames; ++k) {
    std::int32_t fw = 0, fh = 0;
    if (!r.value(fw) || !r.value(fh) || !r.value(at[k].sum)) return false;
    if (fw < 0 || fh < 0 || static_cast<std::uint32_t>(fw) > kMaxSide || static_cast<std::uint32_t>(fh) > kMaxSide)
      return false;
    std::uint64_t bytes = std::uint64_t{static_cast<std::uint32_t>(fw)} * static_cast<std::uint32_t>(fh) * 4;
    if (bytes > pixels_left) return false;
    s.frames[k].width = fw;
    s.frames[k].height = fh;
    at[k].offset = pixels_at;
    pixels_at += bytes;
    pixels_left -= bytes;
  }
  if (!r.count(shapes, sizeof(std::uint32_t))) return false;
  s.mask.shapes.resize(shapes);
  for (ConvexShape& shape : s.mask.shapes) {
    std::uint32_t points = 0;
    if (!r.count(points, 2 * sizeof(double))) return false;
    shape.points.resize(points);
    for (Point& p : shape.points)
      if (!r.value(p.x) || !r.value(p.y)) return false;
  }
  return true;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct Header {
  std::uint64_t index_size = 0, index_sum = 0, pixels_size = 0;
};

template <class T>
bool get(std::FILE* f, T& v) {
  return std::fread(&v, sizeof v, 1, f) == 1;
}

class FileStore;

// The stores of banks loaded from a file, by bank, so read_ahead finds a bank's.
struct FileStores {
  std::mutex mutex;
  std::unordered_map<const SpriteBank*, FileStore*> by_bank;
};
FileStores& file_stores() {
  static FileStores stores;
  return stores;
}

// The frames' pixels, read from the open file when asked for. The file stays open, so a newer
// file renamed over it meanwhile does not change what this run reads. Frames named ahead are
// read by a thread of its own (positioned reads, so it shares no file position), bounded so
// that what waits to be taken stays small.
class FileStore final : public PixelStore {
 public:
  FileStore(File file, std::filesystem::path path, std::vector<std::vector<FrameAt>> at,
            std::vector<std::vector<std::pair<int, int>>> sizes, PictureMaker remake)
      : file_(std::move(file)),
        path_(std::move(path)),
        at_(std::move(at)),
        sizes_(std::move(sizes)),
        remake_(std::move(remake)) {}

  ~FileStore() override {
    {
      std::lock_guard lock(file_stores().mutex);
      auto it = file_stores().by_bank.find(bank_);
      if (it != file_stores().by_bank.end() && it->second == this) file_stores().by_bank.erase(it);
    }
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    if (reader_.joinable()) reader_.join();
  }

  bool read(int sprite, int frame, Image& out) override {
    if (!known(sprite, frame)) return false;
    const auto [w, h] = sizes_[sprite][frame];
    {
      std::lock_guard lock(mutex_);
      if (auto it = ready_.find({sprite, frame}); it != ready_.end()) {
        out = std::move(it->second);
        ready_bytes_ -= frame_bytes(w, h);
        ready_.erase(it);
        wake_.notify_all();
        return true;
      }
    }
    if (!remade_ && from_file(at_[sprite][frame], w, h, out)) return true;
    return from_remade(sprite, frame, w, h, out);
  }

  // Found by read_ahead under this bank from now on.
  void serve(const SpriteBank& bank) {
    bank_ = &bank;
    std::lock_guard lock(file_stores().mutex);
    file_stores().by_bank[bank_] = this;
  }

  void read_ahead(const std::vector<std::pair<int, int>>& frames) {
    if (remade_ || !file_) return;
    {
      // A new list replaces the last: what of it was never asked for (frames drawn before it
      // came) is let go.
      std::lock_guard lock(mutex_);
      wanted_.clear();
      ready_.clear();
      ready_bytes_ = 0;
      for (const auto& f : frames)
        if (known(f.first, f.second)) wanted_.push_back(f);
    }
    if (!reader_.joinable()) reader_ = std::thread([this] { read_wanted(); });
    wake_.notify_all();
  }

 private:
  // Read ahead and not taken yet: past this the reader waits.
  static constexpr std::size_t kMostReadyBytes = 32u << 20;

  bool known(int sprite, int frame) const {
    return sprite >= 0 && sprite < static_cast<int>(at_.size()) && frame >= 0 &&
           frame < static_cast<int>(at_[sprite].size());
  }
  static std::size_t frame_bytes(int w, int h) { return static_cast<std::size_t>(w) * h * sizeof(std::uint32_t); }

  bool from_file(const FrameAt& at, int w, int h, Image& out) const {
    out = Image(w, h);
    std::size_t bytes = frame_bytes(w, h);
    auto* into = reinterpret_cast<char*>(out.pixels.data());
    for (std::size_t done = 0; done < bytes;) {
      ssize_t got = ::pread(fileno(file_.get()), into + done, bytes - done, static_cast<off_t>(at.offset + done));
      if (got <= 0) return false;
      done += static_cast<std::size_t>(got);
    }
    return sum_of(out) == at.sum;
  }

  void read_wanted() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return quit_ || (!wanted_.empty() && ready_bytes_ < kMostReadyBytes); });
      if (quit_) return;
      auto [sprite, frame] = wanted_.front();
      wanted_.pop_front();
      if (ready_.count({sprite, frame})) continue;
      const auto [w, h] = sizes_[sprite][frame];
      lock.unlock();
      Image image;
      bool ok = from_file(at_[sprite][frame], w, h, image);  // a damaged frame is left to read()
      lock.lock();
      if (ok && ready_.emplace(std::pair{sprite, frame}, std::move(image)).second) ready_bytes_ += frame_bytes(w, h);
    }
  }

  // Damage the index could not show: the set is made anew, once, and serves from then on.
  bool from_remade(int sprite, int frame, int w, int h, Image& out) {
    if (!remade_) {
      {
        std::lock_guard lock(mutex_);
        quit_ = true;  // the reader stops before the file it reads is closed
      }
      wake_.notify_all();
      if (reader_.joinable()) reader_.join();
      remade_ = std::make_unique<SpriteBank>();
      if (remake_) remake_(*remade_);
      file_.reset();
      save_sprites(*remade_, path_);  // a launch that cannot write it only misses the speed-up
    }
    const Sprite* s = remade_->get(sprite);
    if (!s || frame >= s->frame_count() || s->frames[frame].width != w || s->frames[frame].height != h) return false;
    out = s->frames[frame];
    return true;
  }

  File file_;
  std::filesystem::path path_;
  std::vector<std::vector<FrameAt>> at_;
  std::vector<std::vector<std::pair<int, int>>> sizes_;
  PictureMaker remake_;
  std::unique_ptr<SpriteBank> remade_;
  const SpriteBank* bank_ = nullptr;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<int, int>> wanted_;
  std::map<std::pair<int, int>, Image> ready_;
  std::size_t ready_bytes_ = 0;
  bool quit_ = false;
  std::thread reader_;
};

}  // namespace

bool load_sprites(SpriteBank& bank, const std::filesystem::path& file, PictureMaker remake) {
  if (bank.size() != 0) return false;  // the file's sprite numbers are the bank's
  File f(std::fopen(file.c_str(), "rb"));
  if (!f) return false;
  char magic[sizeof kMagic];
  std::uint32_t format = 0, key_size = 0;
  Header h;
  if (std::fread(magic, 1, sizeof magic, f.get()) != sizeof magic || std::memcmp(magic, kMagic, sizeof magic) != 0)
    return false;
  if (!get(f.get(), format) || format != kFormat) return false;
  const std::string want = version_key();
  if (!get(f.get(), key_size) || key_size != want.size()) return false;
  std::string key(key_size, '\0');
  if (std::fread(key.data(), 1, key_size, f.get()) != key_size || key != want) return false;
  if (!get(f.get(), h.index_size) || !get(f.get(), h.index_sum) || !get(f.get(), h.pixels_size)) return false;
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  std::uint64_t header = sizeof magic + sizeof format + sizeof key_size + key_size + sizeof h;
  if (ec || h.index_size > kMaxIndex || h.pixels_size > size || size != header + h.index_size + h.pixels_size)
    return false;

  std::vector<char> index(h.index_size);
  if (!index.empty() && std::fread(index.data(), 1, index.size(), f.get()) != index.size()) return false;
  if (sum_of(index.data(), index.size()) != h.index_sum) return false;

  // Everything is read and checked before the bank sees any of it.
  Reader r(index);
  std::uint32_t count = 0;
  if (!r.count(count, 1)) return false;
  std::vector<Sprite> sprites(count);
  std::vector<std::vector<FrameAt>> at(count);
  std::uint64_t pixels_at = header + h.index_size, pixels_left = h.pixels_size;
  for (std::uint32_t i = 0; i < count; ++i)
    if (!read_entry(r, sprites[i], at[i], pixels_at, pixels_left)) return false;
  if (r.left() != 0 || pixels_left != 0) return false;

  std::vector<std::vector<std::pair<int, int>>> sizes(count);
  for (std::uint32_t i = 0; i < count; ++i)
    for (const Image& frame : sprites[i].frames) sizes[i].emplace_back(frame.width, frame.height);
  for (Sprite& s : sprites) bank.add(std::move(s));
  if (bank.size() != static_cast<int>(count)) {  // two sprites of one name: not a file this build wrote
    bank = SpriteBank();
    return false;
  }
  auto store = std::make_unique<FileStore>(std::move(f), file, std::move(at), std::move(sizes), std::move(remake));
  store->serve(bank);
  bank.set_store(std::move(store));
  return true;
}

void read_ahead(const SpriteBank& bank, const std::vector<std::pair<int, int>>& frames) {
  FileStore* store = nullptr;
  {
    std::lock_guard lock(file_stores().mutex);
    if (auto it = file_stores().by_bank.find(&bank); it != file_stores().by_bank.end()) store = it->second;
  }
  if (store) store->read_ahead(frames);
}

bool save_sprites(const SpriteBank& bank, const std::filesystem::path& file) {
  // The pixels go through the bank, so a bank that reads them from a file saves too.
  Writer index;
  index.value(static_cast<std::uint32_t>(bank.size()));
  Header h;
  Image scratch;
  std::vector<std::uint64_t> sums;
  for (int i = 0; i < bank.size(); ++i) {
    const Sprite& s = *bank.get(i);
    sums.clear();
    for (int k = 0; k < s.frame_count(); ++k) {
      const Image* frame = bank.pixels(i, k, scratch);
      if (!frame) return false;
      sums.push_back(sum_of(*frame));
      h.pixels_size += frame->pixels.size() * sizeof(std::uint32_t);
    }
    write_entry(index, s, sums);
  }
  h.index_size = index.data().size();
  h.index_sum = sum_of(index.data().data(), index.data().size());

  // Written beside the file and renamed over it, so a reader never sees half a file.
  std::filesystem::path temp = file;
  temp += ".part";
  File f(std::fopen(temp.c_str(), "wb"));
  if (!f) return false;
  const std::string key = version_key();
  auto key_size = static_cast<std::uint32_t>(key.size());
  bool ok = std::fwrite(kMagic, 1, sizeof kMagic, f.get()) == sizeof kMagic &&
            std::fwrite(&kFormat, sizeof kFormat, 1, f.get()) == 1 &&
            std::fwrite(&key_size, sizeof key_size, 1, f.get()) == 1 &&
            std::fwrite(key.data(), 1, key.size(), f.get()) == key.size() &&
            std::fwrite(&h, sizeof h, 1, f.get()) == 1 &&
            std::fwrite(index.data().data(), 1, index.data().size(), f.get()) == index.data().size();
  for (int i = 0; ok && i < bank.size(); ++i)
    for (int k = 0; ok && k < bank.get(i)->frame_count(); ++k) {
      const Image* frame = bank.pixels(i, k, scratch);
      std::size_t bytes = frame ? frame->pixels.size() * sizeof(std::uint32_t) : 0;
      if (!frame || (bytes > 0 && std::fwrite(frame->pixels.data(), 1, bytes, f.get()) != bytes)) ok = false;
    }
  ok = std::fclose(f.release()) == 0 && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(temp, file, ec);
  if (!ok || ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

void make_sprites_cached(SpriteBank& bank, const std::filesystem::path& dir) {
  if (dir.empty()) return make_sprites(bank);
  std::filesystem::path file = dir / "pictures.bin";
  if (load_sprites(bank, file)) return;
  {
    SpriteBank made;
    make_sprites(made);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Read back from the file just written, so this launch too holds no second copy. A
    // folder that cannot be written only misses the speed-up and the saving.
    if (!(save_sprites(made, file) && load_sprites(bank, file)))
      for (const auto& s : made.all()) bank.add(std::move(*s));
  }
  art::return_free_memory();
}

}  // namespace isles
