#pragma once
// Shared pieces of the picture makers: sprite assembly, masks, the work list, parallel runs,
// and the palette that gives the set its one look.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/raster.h"
#include "platform/image.h"

namespace isles::art {

// One sprite from its frames; the mask defaults to the whole picture.
Sprite make_sprite(std::string name, const std::vector<Canvas>& frames, double xorigin, double yorigin,
                   Mask mask = {});
// A rectangle mask given relative to the origin (the way bodies think about their masks).
Mask box_around(double ox, double oy, double left, double top, double right, double bottom);
Mask convex_mask(std::vector<Point> points);
// A regular polygon mask (circles for round hazards and orbs).
Mask round_mask(double cx, double cy, double r, int sides = 16);

// Runs fn(0) .. fn(n - 1) on several threads; each index writes only its own slot.
void parallel_for(int n, const std::function<void(int)>& fn);

// Hands the heap that the making left unused back to the system.
void return_free_memory();

// Each job makes one or more sprites; jobs run in parallel and are added in list order.
using Job = std::function<std::vector<Sprite>()>;

// The four colour layers of one icon picture, white and grey shapes meant for tinting.
struct Layers {
  Canvas c1, c2, c3, c4;
};
// The 36 cube pictures, 200 x 200 with the cube centred, made once and shared by the cube,
// the riders, the garage thumbnails and the composites.
// Made on first use and kept until released; release only when no job is running.
const std::vector<Layers>& cube_layers();
void release_cube_layers();
// Layers composited with a colour set (c4, c2, c1, c3 in that order), as the game draws them.
Canvas composite(const Layers& l, Col c1, Col c2, Col c3, Col c4);
// The colours the untinted composites wear.
inline const Col kIcon1 = Col{0.49f, 1.f, 0.f, 1};
inline const Col kIcon2 = Col{0.f, 1.f, 1.f, 1};
inline const Col kIcon3 = Col{1.f, 1.f, 1.f, 1};
inline const Col kIcon4 = Col{0.05f, 0.05f, 0.12f, 1};

// The menu looks by texture pack: frame 0 purple, 1 cyan, 2 blue.
inline const std::array<Col, 3> kPack = {Col{133 / 255.f, 1 / 255.f, 252 / 255.f, 1}, Col{0.f, 0.85f, 0.95f, 1},
                                         Col{0.1f, 0.25f, 1.f, 1}};

// The icon of a mode in the default colours, by garage tab order: cube, ship, ball, ufo,
// wave, robot, spider, swing, jetpack, voider, leon, moush.
Canvas mode_picture(int tab);

void player_jobs(std::vector<Job>& jobs);
void level_jobs(std::vector<Job>& jobs);
void menu_jobs(std::vector<Job>& jobs);
void background_jobs(std::vector<Job>& jobs);
void garage_jobs(std::vector<Job>& jobs);

// Glyph-like pictograms shared by buttons, portals and markers, drawn in a box.
enum class Glyph {
  // clang-format off
  Play, Pause, Back, Restart, Practice, Gear, Garage, Trophy, Exit, Lock, Unlock, Star,
  Note, Globe, Plus, Minus, Left, Right, Up, Down, Check, Cross, Eye, Diamond, Flag, Grid,
  Save, Folder, Trash, Sound, Mute, Monitor, Sparkle, Layers, Cart, Question, Film, Brush,
  Zoom, Palette, Feather, Rotate, Shake, Dash, Music, Pencil, Users, Gamepad, Expand
  // clang-format on
};
void draw_glyph(Canvas& c, Glyph g, double cx, double cy, double size, const Paint& p);

}  // namespace isles::art
