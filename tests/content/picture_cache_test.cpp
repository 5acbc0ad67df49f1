// The pictures' file between launches: what is read back is the made set exactly, the bank
// read from it holds no pixels of its own, and a missing, cut, altered or foreign file is
// never taken for it.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/content.h"

namespace isles {
namespace {

namespace fs = std::filesystem;

const SpriteBank& made() {
  static SpriteBank b = [] {
    SpriteBank bank;
    make_sprites(bank);
    return bank;
  }();
  return b;
}

// Makes the set by copying the one made above, and counts how often it was asked to.
int remakes = 0;
void copy_made(SpriteBank& bank) {
  ++remakes;
  for (const auto& s : made().all()) bank.add(*s);
}

// Every frame of `b`, read through the bank, is `a`'s.
void expect_same(const SpriteBank& a, const SpriteBank& b) {
  ASSERT_EQ(a.size(), b.size());
  for (int i = 0; i < a.size(); ++i) {
    const Sprite& x = *a.get(i);
    const Sprite& y = *b.get(i);
    ASSERT_EQ(x.name, y.name) << i;
    EXPECT_EQ(x.width, y.width) << x.name;
    EXPECT_EQ(x.height, y.height) << x.name;
    EXPECT_EQ(x.xorigin, y.xorigin) << x.name;
    EXPECT_EQ(x.yorigin, y.yorigin) << x.name;
    ASSERT_EQ(x.frame_count(), y.frame_count()) << x.name;
    for (int f = 0; f < x.frame_count(); ++f) {
      EXPECT_EQ(x.frames[f].width, y.frames[f].width) << x.name;
      EXPECT_EQ(x.frames[f].height, y.frames[f].height) << x.name;
      Image scratch;
      const Image* pixels = b.pixels(i, f, scratch);
      ASSERT_NE(pixels, nullptr) << x.name << " frame " << f;
      EXPECT_TRUE(x.frames[f].pixels == pixels->pixels) << x.name << " frame " << f;
    }
    ASSERT_EQ(x.mask.shapes.size(), y.mask.shapes.size()) << x.name;
    for (std::size_t k = 0; k < x.mask.shapes.size(); ++k) {
      const auto& p = x.mask.shapes[k].points;
      const auto& q = y.mask.shapes[k].points;
      ASSERT_EQ(p.size(), q.size()) << x.name;
      for (std::size_t j = 0; j < p.size(); ++j) {
        EXPECT_EQ(p[j].x, q[j].x) << x.name;
        EXPECT_EQ(p[j].y, q[j].y) << x.name;
      }
    }
    EXPECT_EQ(y.texture_id, -1) << x.name;
  }
}

class PictureCache : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("isles_picture_cache_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path file() const { return dir_ / "pictures.bin"; }
  std::vector<char> bytes() const {
    std::ifstream in(file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void write(const std::vector<char>& b) const {
    std::ofstream out(file(), std::ios::binary | std::ios::trunc);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
  }
  fs::path dir_;
};

bool holds_no_pixels(const SpriteBank& bank) {
  for (const auto& s : bank.all())
    for (const Image& f : s->frames)
      if (!f.pixels.empty()) return false;
  return true;
}

TEST_F(PictureCache, ReadsBackTheMadePicturesExactlyAndHoldsNone) {
  ASSERT_TRUE(save_sprites(made(), file()));
  SpriteBank loaded;
  ASSERT_TRUE(load_sprites(loaded, file(), copy_made));
  EXPECT_TRUE(holds_no_pixels(loaded));
  remakes = 0;
  expect_same(made(), loaded);
  EXPECT_EQ(remakes, 0);
  // A bank that reads its pixels from a file saves the same file.
  const std::vector<char> first = bytes();
  ASSERT_TRUE(save_sprites(loaded, dir_ / "again.bin"));
  std::ifstream in(dir_ / "again.bin", std::ios::binary);
  EXPECT_TRUE(std::vector<char>(std::istreambuf_iterator<char>(in), {}) == first);
  SpriteBank full;
  Sprite held;
  held.name = "held";
  full.add(held);
  EXPECT_FALSE(load_sprites(full, file())) << "only into an empty bank";
}

TEST_F(PictureCache, FirstLaunchWritesTheFileAndTheNextReadsIt) {
  SpriteBank first;
  make_sprites_cached(first, dir_);
  expect_same(made(), first);
  EXPECT_TRUE(holds_no_pixels(first)) << "the first launch too reads them back from the file";
  ASSERT_TRUE(fs::exists(file()));
  EXPECT_FALSE(fs::exists(dir_ / "pictures.bin.part"));
  SpriteBank second;
  make_sprites_cached(second, dir_);
  expect_same(made(), second);
  EXPECT_TRUE(holds_no_pixels(second));
}

TEST_F(PictureCache, EmptyFolderOnlyMakes) {
  SpriteBank bank;
  make_sprites_cached(bank, {});
  expect_same(made(), bank);
}

// Where the index begins: after the magic word, the format, the version and three sizes.
std::size_t index_start(const std::vector<char>& b) {
  std::uint32_t key_size = 0;
  std::memcpy(&key_size, b.data() + 12, sizeof key_size);
  return 16 + key_size + 24;
}

// Each damage to the header or the index must make the file count as missing: nothing is
// loaded, and a launch makes the pictures anew and writes a sound file again.
TEST_F(PictureCache, DamagedOrForeignFilesAreMadeAnew) {
  ASSERT_TRUE(save_sprites(made(), file()));
  const std::vector<char> good = bytes();
  ASSERT_GT(good.size(), 100000u);
  const std::size_t index = index_start(good);
  struct Damage {
    const char* what;
    std::function<std::vector<char>(std::vector<char>)> apply;
  };
  const Damage damages[] = {
      {"empty", [](std::vector<char>) { return std::vector<char>{}; }},
      {"magic only", [](std::vector<char> b) { return std::vector<char>(b.begin(), b.begin() + 8); }},
      {"cut in the header", [](std::vector<char> b) { return std::vector<char>(b.begin(), b.begin() + 30); }},
      {"cut in half", [](std::vector<char> b) { return std::vector<char>(b.begin(), b.begin() + b.size() / 2); }},
      {"last byte missing",
       [](std::vector<char> b) {
         b.pop_back();
         return b;
       }},
      {"a byte too many",
       [](std::vector<char> b) {
         b.push_back(0);
         return b;
       }},
      {"wrong magic",
       [](std::vector<char> b) {
         b[0] ^= 1;
         return b;
       }},
      {"other format",
       [](std::vector<char> b) {
         b[8] ^= 1;
         return b;
       }},
      {"other version",
       [](std::vector<char> b) {
         b[16] ^= 1;
         return b;
       }},
      {"the index's size changed",
       [index](std::vector<char> b) {
         b[index - 20] ^= 1;
         return b;
       }},
      {"a name changed",
       [index](std::vector<char> b) {
         b[index + 8] ^= 1;
         return b;
       }},
      {"a count changed",
       [index](std::vector<char> b) {
         b[index] ^= 0x7f;
         return b;
       }},
      {"all ones after the header",
       [](std::vector<char> b) {
         std::fill(b.begin() + 200, b.end(), char(0xff));
         return b;
       }},
  };
  for (const Damage& d : damages) {
    write(d.apply(good));
    SpriteBank bank;
    EXPECT_FALSE(load_sprites(bank, file(), copy_made)) << d.what;
    EXPECT_EQ(bank.size(), 0) << d.what;
  }
  write(damages[3].apply(good));
  SpriteBank remade;
  make_sprites_cached(remade, dir_);
  expect_same(made(), remade);
  EXPECT_TRUE(bytes() == good) << "the file is written anew";
}

// Damage among the pixels shows only when a frame is read: the set is then made anew, once,
// every frame comes from it, and the file is written sound again for the next launch.
TEST_F(PictureCache, DamagedPixelsAreMadeAnewWhenRead) {
  ASSERT_TRUE(save_sprites(made(), file()));
  const std::vector<char> good = bytes();
  std::vector<char> damaged = good;
  damaged[damaged.size() / 2] ^= 0x10;
  write(damaged);
  SpriteBank bank;
  ASSERT_TRUE(load_sprites(bank, file(), copy_made));
  remakes = 0;
  expect_same(made(), bank);
  EXPECT_EQ(remakes, 1);
  EXPECT_TRUE(bytes() == good);
}

// Frames read ahead on the store's own thread are the file's, checked as any read: a damaged
// one is still found and the set made anew, once. A bank held in memory ignores the call.
TEST_F(PictureCache, FramesReadAheadAreTheFilesAndStillChecked) {
  std::vector<std::pair<int, int>> every;
  for (int i = 0; i < made().size(); ++i)
    for (int k = 0; k < made().get(i)->frame_count(); ++k) every.emplace_back(i, k);
  read_ahead(made(), every);
  ASSERT_TRUE(save_sprites(made(), file()));
  const std::vector<char> good = bytes();
  for (bool damage : {false, true}) {
    std::vector<char> b = good;
    if (damage) b[b.size() / 2] ^= 0x10;
    write(b);
    SpriteBank bank;
    ASSERT_TRUE(load_sprites(bank, file(), copy_made));
    read_ahead(bank, every);
    remakes = 0;
    expect_same(made(), bank);
    EXPECT_EQ(remakes, damage ? 1 : 0);
  }
  SpriteBank dropped;  // destroyed while its reader still has frames to read
  ASSERT_TRUE(load_sprites(dropped, file(), copy_made));
  read_ahead(dropped, every);
}

TEST_F(PictureCache, MissingOrUnreadableFolderStillMakesThePictures) {
  SpriteBank none;
  EXPECT_FALSE(load_sprites(none, dir_ / "absent.bin"));
  EXPECT_FALSE(save_sprites(made(), dir_ / "no" / "such" / "folder" / "pictures.bin"));
  fs::path blocked = dir_ / "blocked";
  std::ofstream(blocked) << "a file where the folder should be";
  SpriteBank bank;
  make_sprites_cached(bank, blocked);
  expect_same(made(), bank);
}

}  // namespace
}  // namespace isles
