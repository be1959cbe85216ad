#pragma once
// The plan shapes of the members that stand on a node (footings with their
// corner cuts, columns and pedestals of the four shapes), their eccentric
// placement and their turn. The plan draws them and the girder and wall
// calculations cut member ends at them: both build them here, so a member is
// cut exactly where it is drawn.

#include <cstdint>

#include "plan/model/fsz_records.h"

namespace vorn {

// Eccentric offset of a section's centre from its node, before the node's
// axis turn. sizeX / sizeY are the section's sizes across X and Y. Rules 1 and
// 2 measure the value to a face, rule 3 gives the offset itself; another rule
// leaves 0.
struct TNodeFaceOffset {
  float OffsetX = 0;
  float OffsetY = 0;
};
TNodeFaceOffset NodeFaceOffset(const TFszColumnRec& node, float sizeX, float sizeY);

// A footing of shape 5 (a step) drawn as a footing with cuts: the wider of
// SizeX and SizeZ becomes the width and the step becomes a cut. cuts holds
// the upper-left X, Y, upper-right X, Y, lower-left X, Y, lower-right X, Y cut.
void StepFootingCuts(float& sizeX, float sizeY, float sizeZ, float cuts[8]);

// Twelve points around the footing rectangle centred on (cx, cy), one cut at
// each corner (cuts as above); notched (footing shape 3) puts points 1, 4, 7
// and 10 on the inner corner of each cut.
void FootingShapePoints(float x[12], float y[12], float sizeX, float sizeY, const float cuts[8], bool notched,
                        float cx, float cy);

// Column shapes.
inline constexpr std::int32_t kColumnRectangle = 1;  // 角柱
inline constexpr std::int32_t kColumnCircle = 2;     // 円柱
inline constexpr std::int32_t kColumnArcSide = 3;    // 角＋円柱
inline constexpr std::int32_t kColumnTrapezoid = 4;  // 台形柱

// The points of a column section w wide and d deep centred on (cx, cy):
// rectangle and trapezoid (e = offset of the top side) at 0..3, points 4..11
// repeating point 3; circle: the centre at 0 and the radius w in x[1]; arc
// side (rise e): the rectangle part at 0..3, the arc's centre at 4, its apex
// at 5, rise and radius in x[6], x[7], the whole outline's box at 8..11.
void ColumnShapePoints(float x[12], float y[12], std::int32_t shape, float w, float d, float e, float cx,
                       float cy);

// Turns the point about (cx, cy) by `turn` (a fraction of a full turn,
// counter-clockwise); the centre itself stays.
void TurnShapePoint(float& x, float& y, float cx, float cy, long double turn);
// The same turn, without looking in or adding to the results of recent
// turns TurnShapePoint keeps: for a point turned once (a paint keeping each
// node's outline turns each of its points once), to which they are only cost.
void TurnShapePointOnce(float& x, float& y, float cx, float cy, long double turn);

// One turn for several points, each turned as TurnShapePointOnce turns it:
// what every point's turn takes of the turn alone is taken once.
struct TCornerTurn;
class TShapeTurn {
 public:
  explicit TShapeTurn(long double turn);
  void Turn(float& x, float& y, float cx, float cy) const;

 private:
  long double turn_;
  std::uint64_t turnWords_[2] = {};  // the turn's 80 bits, six zero bytes after them
  std::uint64_t turnShare_ = 0;      // their share of a kept turn's slot
  TCornerTurn* memo_;                // the turns kept by the thread
  // The corners of a shape centred on its node mostly lie at distances of
  // the same size along X and Y from it, so at one distance: the last point's
  // distance and reference point, by the centre's X and the sizes' bits.
  struct TLastDistance {
    bool Valid = false;
    std::uint32_t CentreX = 0;
    std::uint64_t SizeX = 0, SizeY = 0;
    float D = 0;
    bool RefExact = false;       // the reference point less the centre exact in double
    std::uint64_t RefDifference = 0;  // its bits
  };
  mutable TLastDistance last_;
};

// The point turned by zero as TurnShapePointOnce turns it (its distance d
// from the centre, not 0, given), found in double without the arc tangent,
// cosine and sine of the turn: true where that is sure, false (x and y
// untouched) where the turn must be taken.
bool UnturnedPointByDouble(float cx, float cy, float d, float& x, float& y);

// The centre moved by the offset turned by the node's axis turn.
void OffsetShapeCentre(float& cx, float& cy, float offsetX, float offsetY, long double axisTurn);

}  // namespace vorn
