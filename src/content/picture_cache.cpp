// The pictures kept in a file between launches. Making them is most of a launch, and they
// only change when the code that draws them does, so the file carries a version made from
// that code's sources (ISLES_PICTURE_VERSION, set by the build) and a checksum of its
// contents. Anything unexpected in the file makes it count as missing: the pictures are then
// made anew and the file written again, so a stale or damaged file never shows.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "content/content.h"

#ifndef ISLES_PICTURE_VERSION
#define ISLES_PICTURE_VERSION "unversioned"
#endif

namespace isles {

namespace {

constexpr char kMagic[8] = {'I', 'S', 'L', 'E', 'S', 'P', 'I', 'C'};
constexpr std::uint32_t kFormat = 1;
// Far beyond any picture the content makes: a count past these is damage, not data.
constexpr std::uint32_t kMaxSide = 1 << 14;
constexpr std::uint32_t kMaxCount = 1 << 20;

// A checksum of everything after the header, fed in the same pieces by writer and reader.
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

class Writer {
 public:
  explicit Writer(std::FILE* f) : f_(f) {}
  void bytes(const void* data, std::size_t n) {
    sum_.add(data, n);
    if (ok_ && n > 0 && std::fwrite(data, 1, n, f_) != n) ok_ = false;
  }
  template <class T>
  void value(T v) {
    bytes(&v, sizeof v);
  }
  void text(const std::string& s) {
    value(static_cast<std::uint32_t>(s.size()));
    bytes(s.data(), s.size());
  }
  bool ok() const { return ok_; }
  std::uint64_t sum() const { return sum_.value(); }

 private:
  std::FILE* f_;
  Checksum sum_;
  bool ok_ = true;
};

class Reader {
 public:
  Reader(std::FILE* f, std::uint64_t left) : f_(f), left_(left) {}
  bool bytes(void* data, std::size_t n) {
    if (!ok_ || n > left_) return ok_ = false;
    if (n > 0 && std::fread(data, 1, n, f_) != n) return ok_ = false;
    left_ -= n;
    sum_.add(data, n);
    return true;
  }
  template <class T>
  bool value(T& v) {
    return bytes(&v, sizeof v);
  }
  // A count of items of `item_bytes` each that the rest of the file can hold.
  bool count(std::uint32_t& n, std::uint64_t item_bytes, std::uint32_t most = kMaxCount) {
    if (!value(n)) return false;
    if (n > most || (item_bytes > 0 && n > left_ / item_bytes)) return ok_ = false;
    return true;
  }
  bool text(std::string& s) {
    std::uint32_t n = 0;
    if (!count(n, 1)) return false;
    s.resize(n);
    return bytes(s.data(), n);
  }
  std::uint64_t left() const { return left_; }
  std::uint64_t sum() const { return sum_.value(); }

 private:
  std::FILE* f_;
  std::uint64_t left_;
  Checksum sum_;
  bool ok_ = true;
};

std::string version_key() {
  // The same sources built by another compiler may round differently.
  return std::string(ISLES_PICTURE_VERSION) + " " + __VERSION__;
}

void write_sprite(Writer& w, const Sprite& s) {
  w.text(s.name);
  w.value(static_cast<std::int32_t>(s.width));
  w.value(static_cast<std::int32_t>(s.height));
  w.value(s.xorigin);
  w.value(s.yorigin);
  w.value(static_cast<std::uint32_t>(s.frames.size()));
  for (const Image& f : s.frames) {
    w.value(static_cast<std::int32_t>(f.width));
    w.value(static_cast<std::int32_t>(f.height));
    w.bytes(f.pixels.data(), f.pixels.size() * sizeof(std::uint32_t));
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

bool read_sprite(Reader& r, Sprite& s) {
  std::int32_t width = 0, height = 0;
  std::uint32_t frames = 0, shapes = 0;
  if (!r.text(s.name) || !r.value(width) || !r.value(height) || !r.value(s.xorigin) || !r.value(s.yorigin))
    return false;
  if (width < 0 || height < 0 || static_cast<std::uint32_t>(width) > kMaxSide ||
      static_cast<std::uint32_t>(height) > kMaxSide)
    return false;
  s.width = width;
  s.height = height;
  if (!r.count(frames, 2 * sizeof(std::int32_t))) return false;
  s.frames.resize(frames);
  for (Image& f : s.frames) {
    std::int32_t fw = 0, fh = 0;
    if (!r.value(fw) || !r.value(fh)) return false;
    if (fw < 0 || fh < 0 || static_cast<std::uint32_t>(fw) > kMaxSide || static_cast<std::uint32_t>(fh) > kMaxSide)
      return false;
    std::uint64_t bytes = std::uint64_t{static_cast<std::uint32_t>(fw)} * static_cast<std::uint32_t>(fh) * 4;
    if (bytes > r.left()) return false;
    f = Image(fw, fh);
    if (!r.bytes(f.pixels.data(), bytes)) return false;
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

}  // namespace

bool load_sprites(SpriteBank& bank, const std::filesystem::path& file) {
  File f(std::fopen(file.c_str(), "rb"));
  if (!f) return false;
  char magic[sizeof kMagic];
  std::uint32_t format = 0, key_size = 0;
  std::uint64_t payload = 0, sum = 0;
  if (std::fread(magic, 1, sizeof magic, f.get()) != sizeof magic || std::memcmp(magic, kMagic, sizeof magic) != 0)
    return false;
  if (std::fread(&format, sizeof format, 1, f.get()) != 1 || format != kFormat) return false;
  const std::string want = version_key();
  if (std::fread(&key_size, sizeof key_size, 1, f.get()) != 1 || key_size != want.size()) return false;
  std::string key(key_size, '\0');
  if (std::fread(key.data(), 1, key_size, f.get()) != key_size || key != want) return false;
  if (std::fread(&payload, sizeof payload, 1, f.get()) != 1 || std::fread(&sum, sizeof sum, 1, f.get()) != 1)
    return false;
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  std::uint64_t header = sizeof magic + sizeof format + sizeof key_size + key_size + sizeof payload + sizeof sum;
  if (ec || size != header + payload) return false;

  // Everything is read and checked before the bank sees any of it.
  Reader r(f.get(), payload);
  std::uint32_t count = 0;
  if (!r.count(count, 1)) return false;
  std::vector<Sprite> sprites(count);
  for (Sprite& s : sprites)
    if (!read_sprite(r, s)) return false;
  if (r.left() != 0 || r.sum() != sum) return false;
  for (Sprite& s : sprites) bank.add(std::move(s));
  return true;
}

bool save_sprites(const SpriteBank& bank, const std::filesystem::path& file) {
  // Written beside the file and renamed over it, so a reader never sees half a file.
  std::filesystem::path temp = file;
  temp += ".part";
  std::error_code ec;
  File f(std::fopen(temp.c_str(), "wb"));
  if (!f) return false;
  const std::string key = version_key();
  std::fwrite(kMagic, 1, sizeof kMagic, f.get());
  std::fwrite(&kFormat, sizeof kFormat, 1, f.get());
  auto key_size = static_cast<std::uint32_t>(key.size());
  std::fwrite(&key_size, sizeof key_size, 1, f.get());
  std::fwrite(key.data(), 1, key.size(), f.get());
  long sizes_at = std::ftell(f.get());
  std::uint64_t zero = 0;
  std::fwrite(&zero, sizeof zero, 1, f.get());  // the payload's size and checksum, filled in below
  std::fwrite(&zero, sizeof zero, 1, f.get());

  Writer w(f.get());
  w.value(static_cast<std::uint32_t>(bank.size()));
  for (const auto& s : bank.all()) write_sprite(w, *s);
  long end = std::ftell(f.get());
  std::uint64_t payload = static_cast<std::uint64_t>(end - sizes_at) - 2 * sizeof zero;
  std::uint64_t sum = w.sum();
  bool ok = w.ok() && sizes_at > 0 && end > sizes_at && std::fseek(f.get(), sizes_at, SEEK_SET) == 0 &&
            std::fwrite(&payload, sizeof payload, 1, f.get()) == 1 && std::fwrite(&sum, sizeof sum, 1, f.get()) == 1;
  ok = std::fclose(f.release()) == 0 && ok;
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
  make_sprites(bank);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  save_sprites(bank, file);  // a launch that cannot write the file only misses the speed-up
}

}  // namespace isles
