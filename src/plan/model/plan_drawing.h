#pragma once
// What the member drawing, the region labels and their three callers share:
// the target of one drawing pass (the plan box's canvas, or plan printing, or
// the composite-member export, which registers members instead of drawing
// them), the program-wide outline buffers of the last node and the last
// girder or wall run computed, and the two program-wide drawing switches.
// Nothing here needs a window: the editor, the printer and the export each
// fill a TPlanDrawTarget and call the same routines.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grid/plane_geometry.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Outline of the last node computed (FszNodeOutline), plan metres.
extern float NodeOutlineX[12];
extern float NodeOutlineY[12];
// Outline of the last girder or wall run (points 0 ... 7 used) and its uncut
// frame at the end nodes with the label point in element 8.
extern float MemberOutlineX[9];
extern float MemberOutlineY[9];
extern float MemberFrameX[9];
extern float MemberFrameY[9];
// Plan point where the next name label is written (set by the outline code).
extern float NameLabelX;
extern float NameLabelY;
// Escapement of the last name label, tenths of a degree.
extern std::int32_t NameLabelAngle;

// Set while a framing plan is printed: member drawing and region labels go to
// the print routines of the target.
extern std::uint8_t PlanPrinting;
// Set while the editor only walks runs: they are found but not drawn.
extern std::uint8_t PlanNoDraw;

// Part code of the column of the floor above a footing in the export.
inline constexpr std::int32_t kExportPartUpperColumn = 1991;
// Item code of a circular column in the export.
inline constexpr std::int32_t kExportCircleItem = 12;

// One member or region handed to the composite-member export instead of
// being drawn. Points are the outline as the drawing computed it (the node
// outline's 12 points, the run outline's 8, or a region's moved vertices).
struct TPlanExportItem {
  std::int32_t ShapeCode = 0;     // 0 straight / polygon, 2 arc run, 12 circle
  std::int32_t Part = 0;          // 1 nodes, 1991 column above, 2 girders, 3 mat slabs, 4 slabs, 5 walls
  std::int32_t Index = 0;         // node, member row or region
  std::string Name;
  float Level1 = -1.0f;           // first level value
  float Level2 = 0;               // second level value
  std::int32_t FirstSeg = 0;      // first segment (nodes: 0 footing, 1 other, -1 column above)
  std::int32_t LastSeg = 0;
  float CircleX = 0, CircleY = 0, CircleRadius = 0;  // circle items
  float ArcData[4] = {0, 0, 9999.0f, 9999.0f};     // side radii (outer negated), centre X, Y
  std::vector<GeomPoint> Points;
};

// The destination of one drawing pass and the editor state the drawing reads.
struct TPlanDrawTarget {
  platform::gfx::TCanvas* Canvas = nullptr;  // the plan box's canvas; nothing drawn without one
  bool NameLabels = false;                   // the name check box "名"
  std::int32_t PartItemIndex = 0;            // item of the part list: 1 girders, 2 walls
  // Export-mode bytes: members of the kind are registered, not drawn.
  std::uint8_t ExportNodes = 0;
  std::uint8_t ExportGirders = 0;
  std::uint8_t ExportWalls = 0;
  std::uint8_t ExportRPlates = 0;
  std::uint8_t ExportSlabs = 0;
  std::function<void(const TPlanExportItem&)> RegisterItem;
  // Plan printing, while PlanPrinting is set.
  std::function<void(std::int32_t region)> PrintRPlateLabel;
  std::function<void(std::int32_t region)> PrintSlabLabel;
  std::function<void(std::int32_t row, std::int32_t first, std::int32_t last)> PrintGBWMember;
  std::function<void(std::int32_t row, std::int32_t first, std::int32_t last)> PrintWallOpenings;
};

// Plan colours of the member drawing ($00BBGGRR).
inline constexpr platform::gfx::TColor kPlanBackground = 0x00E9DBB8;

struct TLabelFont;

// The logical font of the rotated name labels, as the canvas takes it.
platform::gfx::TLogFont LabelLogFont(const TLabelFont& f);

}  // namespace vorn
