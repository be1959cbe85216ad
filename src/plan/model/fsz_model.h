#pragma once
// The framing-plan model of one floor (the plan window's Fsz data): the grid
// copy, one node per plan point, one member record per line segment, the slab
// and mat-slab regions with their per-segment flags and outline tables, the
// nodes of the floor above, the wall openings and the read-only member-list
// caches. Fixed-capacity arrays with their counts kept apart; loops run over
// the counts. The object is large (about 30 MB): create it with NewFszModel.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plan/model/fix_all_record.h"
#include "plan/model/fsz_records.h"
#include "openings/tategu_files.h"
#include "lists/list_records.h"
#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

inline constexpr int kFszNodeCapacity = 10001;     // nodes, points, lattice: 0 ... 10000
inline constexpr int kFszLineCapacity = 501;       // lines / member rows: 0 ... 500
inline constexpr int kFszSegmentCapacity = 151;    // segments per line: 0 ... 150
inline constexpr int kFszRegionCapacity = 1501;    // regions per kind: 0 ... 1500
inline constexpr int kFszOutlineSlots = 20;        // outline nodes per region
inline constexpr int kFszGridNameCapacity = 501;   // grid-line names and spans per axis
inline constexpr std::int32_t kRegionStaleShift = 10000;  // stale count = count - 10000
inline constexpr std::int32_t kRunThroughShift = 10000;   // pass-through node = node - 10000
inline constexpr float kRegionLevelNotSet = 6666.0f;
inline constexpr float kPedestalOnly = -5555.0f;
inline constexpr std::int32_t kPlanDataVersion = 35;
inline constexpr int kMaxFloorTables = 101;        // per-floor caches, floors 1 ... 100

// Current part of the plan editor.
enum : std::int32_t {
  kPartNodes = 1,
  kPartGirders = 2,
  kPartMatSlabs = 3,
  kPartSlabs = 4,
  kPartWalls = 5,
  kPartLines = 6,
};

// The tool (SubMode) of the wall part that places openings: 開口.
inline constexpr std::int32_t kWallOpeningsTool = 4;

// The description of the font of rotated name labels (a logical font).
struct TLabelFont {
  std::int32_t Height;
  std::int32_t Width;
  std::int32_t Escapement;          // tenths of a degree
  std::int32_t Orientation;
  std::int32_t Weight;
  std::uint8_t Italic;
  std::uint8_t Underline;
  std::uint8_t StrikeOut;
  std::uint8_t CharSet;
  std::uint8_t OutPrecision;
  std::uint8_t ClipPrecision;
  std::uint8_t Quality;
  std::uint8_t PitchAndFamily;
  std::string FaceName;
};

struct TFszModel {
  // --- where the floor lives and how it talks to the user ---
  std::string WorkDir;                                    // work folder, trailing "/" optional
  std::function<void(const std::string&)> ShowMessage;    // modal message box (with beep)
  // Traces the regions of a kind again (part 3 mat slabs, 4 slabs); the region
  // tracing installs it. Without it a stale count is restored unchanged.
  std::function<void(std::int32_t part)> TraceRegions;
  // Repaints the plan box (the window installs it); nothing without a window.
  std::function<void()> RepaintPlan;

  // --- grid copy ---
  std::int32_t GridXCount;
  std::int32_t GridYCount;
  ShortString<6> GridXNames[kFszGridNameCapacity];
  ShortString<6> GridYNames[kFszGridNameCapacity];
  ShortString<6> LineNames[kFszLineCapacity];
  float GridXSpans[kFszGridNameCapacity];                 // mm
  float GridYSpans[kFszGridNameCapacity];
  TGridBaseRec Lattice[kFszNodeCapacity];
  std::int32_t PointCount;
  TGridPointRec Points[kFszNodeCapacity];
  std::int32_t LineCount;
  std::int32_t LineSegCount[kFszLineCapacity];
  TFszLineRec Line[kFszLineCapacity][kFszSegmentCapacity];

  // --- nodes ---
  std::int32_t ColumnCount;
  TFszColumnRec Column[kFszNodeCapacity];
  float RubbleHeight[kFszNodeCapacity];                   // 9999.0 not set
  TFszIronRec NodeIron[kFszNodeCapacity];                 // wall end bars per node

  // --- members on segments ---
  std::int32_t GBWGroupnumber;
  std::int32_t GBWMemberNum[kFszLineCapacity];
  TFszGBWRec GBW[kFszLineCapacity][kFszSegmentCapacity];

  // --- regions (a count below 0 is stale: real count - 10000) ---
  std::int32_t RPlateCount;
  std::int32_t SlabCount;
  TFszSlabRec RPlateRegion[kFszRegionCapacity];
  TFszSlabRec SlabRegion[kFszRegionCapacity];
  TFszSRRec SlabSR[kFszLineCapacity][kFszSegmentCapacity];
  TFszSRRec RPlateSR[kFszLineCapacity][kFszSegmentCapacity];
  TFszSRDetailRec SlabSRDetail[kFszLineCapacity][kFszSegmentCapacity];
  TFszSRDetailRec RPlateSRDetail[kFszLineCapacity][kFszSegmentCapacity];
  float SlabLocX[kFszRegionCapacity][kFszOutlineSlots];
  float SlabLocY[kFszRegionCapacity][kFszOutlineSlots];
  float RPlateLocX[kFszRegionCapacity][kFszOutlineSlots];
  float RPlateLocY[kFszRegionCapacity][kFszOutlineSlots];

  // --- floor above (read only) ---
  std::int32_t UpperColumnCount;
  TFszColumnRec UpperColumn[kFszNodeCapacity];
  std::int32_t UpperNodeIndex;      // node found above the node at hand; 9999 none
  std::uint8_t UpperColumnMode;     // 1 while an outline of the floor above is computed
  std::uint8_t UpperColumnPass;     // 1 while member drawing draws its second pass

  // --- wall openings ---
  std::vector<TFixAllRec> FixAllList;

  // --- member-list and opening caches (filled by LoadPlanListNames) ---
  std::int32_t ListCounts[206];
  std::vector<TFootingLstRec> FootingCache;
  std::vector<TColumnLstRec> ColumnCache[kMaxFloorTables];      // floors 2 ... FloorCount
  std::vector<TBColumnLstRec> PedestalCache[kMaxFloorTables];  // floors 2 ... FloorCount
  std::vector<TGirderLstRec> GirderCache[kMaxFloorTables];      // floors 1 ... FloorCount
  std::vector<TNunoLstRec> NunoCache[kMaxFloorTables];             // parallel to GirderCache
  std::vector<TSlabLstRec> RPlateCache;
  std::vector<TSlabLstRec> SlabCache;
  std::vector<TVoidLstRec> VoidCache;
  std::vector<TWallLstRec> WallCache;
  std::vector<TTategRec> OpeningCache;                      // the editor's FixNameList
  std::vector<ShortString<6>> WallGroupCache;                      // FixWallGirderList, parallel

  // --- editor state kept with the floor (the plan window drives it) ---
  std::int32_t CurPart;             // kPartNodes ... kPartLines; 9999 during the full-view reset
  std::int32_t SubMode;             // tool within the part; 0 none
  std::int32_t ItemButton;          // 0 or 10: page of the member tool buttons
  std::int32_t LineTool;            // 0 or 10: page of the line tool buttons
  std::int32_t SelNode;             // 9999 none
  std::int32_t SelRow;
  std::int32_t SelSeg;
  std::int32_t SelRegion;
  std::int32_t SelRunStSeg;         // first and last segment of the selected run
  std::int32_t SelRunEdSeg;
  std::uint8_t TargetSelected;      // 1 after the mouse picked an element
  std::int32_t PanelShown;          // 1 once a tool button set the information panel up
  std::int32_t ExtStCode;           // end codes of the selected run: -1 outer (A), 1 inner (C)
  std::int32_t ExtEdCode;
  std::int32_t BelowCode;           // below-region code chosen in the panel (17 at opening)
  std::int32_t XingAddMode;         // 1 real length, 2 count, 3 X distance, 0 Y distance
  ShortString<6> LastNames[5];      // last names of parts 1, 2, slabs, mat slabs, walls
  std::string TipText;              // heading of the information panel
  std::uint8_t SectionShown;        // 1 while the vertical section pane is open
  std::uint8_t FloorCopied;         // 1 during a floor copy: openings saved with 9999.0 at +28
  std::int32_t AngleLenSide;        // angle-line tool: 0 red, 1 green
  std::uint8_t AngleLineActive;
  std::uint8_t MouseHeld;
  std::int32_t RubberX1, RubberY1, RubberX2, RubberY2;  // rubber-band line (pixels)
  std::uint8_t StripFootingPass;    // 1 while girder routines work on the strip footings
  std::int32_t FixLocate;           // position (1..15) and multiplier (1..10) of the next opening
  std::int32_t FixMulti;
  std::int32_t AnchorNode;          // node at the press of a new line
  std::int32_t EndNode;             // node at its release
  std::int32_t RevRow;              // line of segments revived by the line check; 9999 none
  std::int32_t RevSeg;
  TLabelFont LabelFont;             // font of rotated name labels
  // View of the plan box: device origin, pixels per millimetre on screen and in print.
  std::int32_t ViewOriginX;
  std::int32_t ViewOriginY;
  float ViewScale;
  float PrintScale;
};

// A zero-filled model with the owned lists empty.
std::unique_ptr<TFszModel> NewFszModel();

// Empties the current floor (nodes, points, lines, members, regions, openings,
// wall end bars, region flags); the grid names and spans and the editor state
// stay. Only slots below the previous counts are reset.
void ClearPlanData(TFszModel& m);

// Whether segment `seg` of member row `row` carries a wall (it has a wall
// name); false outside the floor's rows and segments. A wall opening stands
// only on such a segment: the plan refuses one elsewhere and drops one left
// there when it saves.
bool SegmentHasWall(const TFszModel& m, std::int32_t row, std::int32_t seg);

// Node reference of a member record: below 0 it is node - 10000.
inline std::int32_t DecodeNode(std::int32_t v) { return v < 0 ? v + kRunThroughShift : v; }

// Real count of a region kind (a stale count is shifted by -10000).
inline std::int32_t LiveRegionCount(std::int32_t count) {
  return count < 0 ? count + kRegionStaleShift : count;
}

}  // namespace vorn
