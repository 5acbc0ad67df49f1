#pragma once
// The bodies' collision boxes, in room pixels around the body's origin (its centre).
//
// Rules the numbers keep:
// - every box is centred vertically on the origin when airborne, so gravity flips are exact;
// - a grounded box never reaches further toward the floor than the airborne box, so switching
//   to it on landing can never put the body inside the floor;
// - the voider warps 80, 110, 140 or 180 px (by size) and must clear a 50 px floor: its
//   boxes stay well under 50 px tall at size 1 (a box of height h clears when warp - h >= 50);
// - the cube's 42 px box is a little smaller than a 50 px block, so it fits a one-block
//   step exactly and a two-block gap leaves far more room than the 9 px head probe.
namespace isles::art {

struct BodyBox {
  double left, top, right, bottom;
  double height() const { return bottom - top; }
  double width() const { return right - left; }
};

inline constexpr BodyBox kCubeAir{-21, -21, 21, 21};       // mask_cubo_270 / mask_cubo_90
inline constexpr BodyBox kCubeGround{-20, -19, 20, 21};    // mask_cubo_0: same floor line
inline constexpr BodyBox kCubeGroundUp{-20, -21, 20, 19};  // mask_cubo_0_b: same ceiling line
inline constexpr BodyBox kDashBox{-20, -20, 20, 20};       // spr_camara
inline constexpr BodyBox kVoiderBox{-20, -20, 20, 20};     // spr_valores and the voider
inline constexpr BodyBox kShipBox{-21, -15, 21, 15};
inline constexpr BodyBox kBallBox{-20, -20, 20, 20};
inline constexpr BodyBox kUfoBox{-21, -18, 21, 18};
inline constexpr BodyBox kWaveBox{-10, -10, 10, 10};
inline constexpr BodyBox kSwingBox{-20, -20, 20, 20};
inline constexpr BodyBox kJetpackBox{-18, -20, 18, 20};
inline constexpr BodyBox kSpiderBox{-21, -18, 21, 18};
inline constexpr BodyBox kMoushBox{-18, -18, 18, 18};

// The mask pictures are this square, with the origin at their centre.
inline constexpr int kMaskPicture = 50;

}  // namespace isles::art
