#pragma once
// What mode 4 (attached members) keeps between the mouse moves and clicks on
// the composite-member plan: what is being created, the reference the new
// member is measured from, the member being placed as the preview last
// computed it, the preview as last drawn with the inverting pen (so that
// drawing it again takes it away), and the second reference or cutting edge
// highlighted red. Plan metres throughout.

#include <array>
#include <cstdint>

#include "app/sentinels.h"

namespace vorn {

// CreateKind values of the view (作成対象): 交点, 基準線, 梁, スラブ, 耐圧版, 壁; a slab or
// mat-slab run under way.
inline constexpr std::int32_t kCreateCrossing = -1;
inline constexpr std::int32_t kCreateRefLine = 0;
inline constexpr std::int32_t kCreateGirder = 2;
inline constexpr std::int32_t kCreateSlab = 3;
inline constexpr std::int32_t kCreateMatSlab = 4;
inline constexpr std::int32_t kCreateWall = 5;
inline constexpr std::int32_t kCreateSlabRun = 13;
inline constexpr std::int32_t kCreateMatSlabRun = 14;

// HoverRefVertex of a reference line (a member edge gives its first vertex);
// from kRefLineFrom on it stands for a line.
inline constexpr std::int32_t kRefLineVertex = 9999;
inline constexpr std::int32_t kRefLineFrom = 9000;

// What is created is the view's CreateKind.
struct TAttachState {
  // The row of ListBox1 (girder or wall list) whose name and width the new
  // member takes; -1 none.
  std::int32_t NameRow = -1;
  // Kind of the last reference taken: first pick 0 column edge, 1 girder or
  // wall line; second pick 0 reference line, 1 member edge.
  std::int32_t RefKind = 0;
  float RefSegX1 = 0, RefSegY1 = 0, RefSegX2 = 0, RefSegY2 = 0;
  float BasePointX = 0, BasePointY = 0;
  // dY/dX of the reference segment, 1.0 when |dX| < 0.001; a 45-degree
  // reference has 1.0 as well, so the vertical one is told by its own flag.
  float RefSlope = 0;
  bool RefVertical = false;
  // The new member's axis: start (step 1) and end (step 2).
  float GuideSegX1 = 0, GuideSegY1 = 0, GuideSegX2 = 0, GuideSegY2 = 0;
  // The edge the far end is cut against; set while placing once an edge was
  // under the cursor.
  float CutSegX1 = 0, CutSegY1 = 0, CutSegX2 = 0, CutSegY2 = 0;
  bool CutSegSet = false;
  std::array<float, 4> CornerX{}, CornerY{};
  // The preview as last drawn: guide line, corners, the red moving point.
  float ShownGuideX1 = 0, ShownGuideY1 = 0, ShownGuideX2 = 0, ShownGuideY2 = 0;
  std::array<float, 4> ShownCornerX{}, ShownCornerY{};
  float ShownPointX = 0, ShownPointY = 0;
  // Step 1 found a valid preview.
  bool HitFound = false;
  // The second reference or cutting edge drawn red: a member and the first
  // vertex of its edge (index in the floor's points), or a reference line
  // (index in the floor's lines) with HoverRefVertex kRefLineVertex.
  bool HoverRefShown = false;
  std::int32_t HoverRefIndex = kNoIndex;
  std::int32_t HoverRefVertex = kNoIndex;
};

}  // namespace vorn
