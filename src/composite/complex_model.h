#pragma once
// The model of the composite-member window (Tcomplex): every list the window
// draws and edits (member lists, opening list, the per-floor plan files of
// the composite export, the composite data of CompositeData), the window
// state the drawing and mouse code read, the results of the section
// look-ups and the working outline of the pick geometry. No window code: the
// window holds one TComplexModel and implements TComplexHost for it.
//
// The routines live beside it, one file per job: complex_lists.h (loading
// and saving the lists), section_lookups.h, placed_openings.h,
// outline_geometry.h, pick_geometry.h, opening_slit_texts.h.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/sentinels.h"
#include "composite/complex_host.h"
#include "composite/composite_section_records.h"
#include "composite/composite_data.h"
#include "composite/frame_records.h"
#include "grid/plane_geometry.h"
#include "lists/member_lists.h"
#include "openings/tategu_files.h"
#include "plan/model/composite_plan_files.h"

namespace vorn {

// EditMode values.
inline constexpr std::int32_t kComplexModeNone = 0;
inline constexpr std::int32_t kComplexModeMashi = 1;     // 梁増打
inline constexpr std::int32_t kComplexModeOpening = 2;   // 壁開口
inline constexpr std::int32_t kComplexModeSlit = 3;      // 構造スリット
inline constexpr std::int32_t kComplexModeAttached = 4;  // 付帯部材 (disabled)
inline constexpr std::int32_t kComplexModeFrame = 20;    // 型枠指定 (disabled)
inline constexpr std::int32_t kComplexModeVe = 9000;     // VE point move

// Member marks (ColourMark of TComplexRec).
inline constexpr std::int32_t kMarkPicked = 0x0000FFFF;
inline constexpr std::int32_t kMarkGrouped = 0x0000FF00;
inline constexpr std::int32_t kMarkWorkedOn = 0x00D9FFFF;
// Group marker of a member in the current group (above 9000 counts).
inline constexpr float kGroupMarker = 9999.0f;

// Points one working member holds.
inline constexpr std::int32_t kWorkMemberPoints = 100;

// One point of a working member: the seven values of its point record.
struct TWorkPoint {
  float X = 0, Y = 0;
  float CentreX = 0, CentreY = 0;
  float Radius = 0;     // signed arc radius of the edge that starts here; 0 straight
  std::int32_t Part = 0;
  float Value36 = 0;
};

// A member expanded for drawing and picking (WorkMember, the section parts):
// the member record's fields and its points.
struct TWorkMember {
  TComplexRec Header{};
  std::int32_t FillColour = 0;
  std::vector<TWorkPoint> Points;  // at most kWorkMemberPoints
};

// Section of a footing (FindFootColumnSection, footing).
struct TFootSection {
  std::int32_t Shape = 1;
  float SizeX = 0, SizeY = 0, SizeZ = 0;
  // Dimensions 1 ... 8 (index 0 ... 7): the four corner cuts, X then Y.
  std::array<float, 8> Dims{};
  // The footing record's values at +56, +60, +64 (heights h1, h2, h3) and
  // +236, +240, +244 (sub-base values).
  std::array<float, 6> Extra{};
};

// Section of a column (FindFootColumnSection, column).
struct TColumnSection {
  float SizeX = 0, SizeY = 0, SizeZ = 0;
  std::int32_t Kind = 1;
};

// Section of a girder (FindGirderSection); B is the centre (GirderWidth,
// GirderDepth).
struct TGirderSection {
  float WidthA = 0, WidthB = 0, WidthC = 0;
  float DepthA = 0, DepthB = 0, DepthC = 0;
  bool NoStripFooting = true;
  float StripFootingHeight = 0;
  TLstBarRow StirrupRow{};
  TLstBarRow SideBarRow{};
};

// One triangle of TriangulateOutline.
struct TOutlineTriangle {
  float X[3];
  float Y[3];
};

template <class T>
using TPerFloor = std::vector<std::vector<T>>;  // index = floor 1 ... FloorCount; 0 unused

// i is an index of a list of n entries.
inline bool InList(std::int32_t i, std::size_t n) { return i >= 0 && static_cast<std::size_t>(i) < n; }

class TComplexModel {
 public:
  explicit TComplexModel(TComplexHost* host = nullptr) : Host(host) {}

  // Project context, set by the window from the program-wide tables: the
  // work folder, FloorCount, the story height of floor k at index k
  // (Bukken.KaiDaka). Resize() sizes every per-floor list for FloorCount.
  std::string WorkDir;
  std::int32_t FloorCount = 1;
  std::vector<float> StoryHeight;
  void Resize();

  TComplexHost* Host = nullptr;
  bool Ask(const std::string& text) const;
  void Tell(const std::string& text) const;

  // --- Lists -------------------------------------------------------------
  // Member lists (footings, columns and pedestals per floor, girders and
  // strip-footing names per floor, mat slabs, slabs, walls) with ListCounts.
  TMemberLists Lists;
  std::vector<TTategRec> OpeningList;             // Tateg.vrn
  std::vector<ShortString<6>> WallGirderNames;    // TategWallG.vrn, one per opening type
  TPerFloor<TComplexGXRec> FloorGX;
  std::vector<TComplexBGRec> GridXList, GridYList;
  TPerFloor<TComplexGLRec> FloorGL;
  TPerFloor<TComplexRec> FloorMembers;
  TPerFloor<TComplexPtRec> FloorPoints;
  // Thickenings of the current floor, placed openings and slits of every
  // floor, opening sizes.
  CompositeData Data;
  // Vertical-section and cross-section parts (filled by the section model).
  std::vector<TWorkMember> SectionPartsV, SectionPartsH;
  // Formwork frames of mode 20 (in memory only).
  TFrameLists Frames;

  // --- Vertical section of the picked line (composite_section_model.h) ----
  // Per floor: the run marks, the section parts and their points, the wall
  // bands' points until they are trimmed, and the snapshot the joining
  // passes read.
  TPerFloor<TGirderRunRec> SectionGridMarks;
  TPerFloor<TSectionPartRec> SectionMembers, SectionMembersCopy;
  TPerFloor<TSectionPointRec> SectionPoints, SectionPointsCopy, SectionWallPoints;
  // The picked line has a name, so its run spans every floor.
  std::uint8_t SectionAllFloors = 0;
  std::string RunLineName;
  std::int32_t RunRefFloor = 1;      // the floor whose run start is the origin
  std::int32_t CurSectionPart = 0;   // the picked girder's part on its floor
  // Members similar to the hovered one; the cursor dot on the plan.
  std::vector<TSimilarRec> SimilarList;
  std::vector<TPlanCursorMark> PlanCursorMarks;

  // --- Window state --------------------------------------------------------
  std::int32_t EditMode = kComplexModeNone;
  std::int32_t CurFloor = 1;
  std::int32_t ViewFloor = 1;               // floor of the member in the section view
  std::int32_t SelectedMember = kNoIndex;   // index in FloorMembers of CurFloor
  std::int32_t HoverAux = 0;                // line id of the member under the cursor or picked
                                            // (modes 4 and 20: its member index)
  // What the plan hover found last (complex_hover.h): the member's index in
  // FloorMembers of CurFloor (modes 0 to 3), the first vertex of an edge
  // (mode 4) or a node (mode 20); 9999 none. Kind, name and mean level of
  // the member last hovered in modes 0 to 2.
  std::int32_t HoverIndex = kNoIndex;
  std::int32_t HoverKind = 0;
  std::string HoverName;
  float HoverLevel = 0;
  // Mode 20: the first node of a pending free opening (RefEdgeX1 9999 none)
  // and the second; mode 4: the picked edge.
  float RefEdgeX1 = kNotSet, RefEdgeY1 = 0, RefEdgeX2 = 0, RefEdgeY2 = 0;
  std::int32_t FreeOpeningNode = kNoIndex;
  bool ModeButtonsLocked = false;
  bool ThickeningEntryOn = false;
  float StepFactor = 100.0f;                // positions per metre: 10, 100, 1000
  float PlanZoom = 1.0f;
  float SectionZoom = 1.0f;
  std::int32_t PopupCommand = 0;
  // Opening placing: the list row chosen (9999 while a free size is
  // defined), the size being placed (-1 the free one), the free size typed
  // (9999 not given, 8888 the wall's full width or height).
  std::int32_t ChosenOpening = 0;
  std::int32_t PlacingOpening = 0;
  float FreeOpeningW = kNotSet;
  float FreeOpeningH = kNotSet;
  TFixSizeRec OpeningTemplate{};

  // --- Section look-ups ----------------------------------------------------
  // Set by the window before FindGirderSection on the foundation floor.
  bool StripFootingMode = false;
  TFootSection FootSection;
  TColumnSection ColumnSection;
  TGirderSection GirderSection;
  float FootBaseHeight = 0;    // h1 of the last footing looked up
  float FootSlopeHeight = 0;   // h2
  float GirderWidth = 0;       // centre width of the girder, or the wall's thickness
  float GirderDepthB = 0;
  TFootingLstRec FootingWork{};
  TColumnLstRec ColumnWork{};
  TGirderLstRec GirderWork{};
  TWallLstRec WallWork{};
  float WallThickness = 0;
  std::int32_t WallLayerCode = 0;   // 1 single, 2 double
  std::string CurWallName;

  // --- Pick geometry -------------------------------------------------------
  // The outline PointInOutline tests and the pick code fills; it and the
  // triangle list grow as needed.
  std::vector<GeomPoint> TestOutline;
  // PointInOutline's one-call switch (kOutlineTestPlain / kOutlineTestStrict).
  std::int32_t OutlineTestMode = 0;
  std::vector<TOutlineTriangle> Triangles;
  TWorkMember WorkMember;
  std::int32_t CurMemberIndex = 0;  // the member ExpandMember expands (of CurFloor)
  // ArcSegmentCross results (9999 = none).
  float ArcCross1X = kNotSet, ArcCross1Y = kNotSet, ArcCross2X = kNotSet, ArcCross2Y = kNotSet;
  // CircleSegmentCross results.
  float CircleCross1X = 0, CircleCross1Y = 0, CircleCross2X = 0, CircleCross2Y = 0;
  bool CircleCross1Found = false, CircleCross2Found = false;

  // Members, points, nodes and segments of one floor (empty for a floor
  // outside 1 ... FloorCount).
  std::vector<TComplexRec>& MembersOf(std::int32_t floor);
  std::vector<TComplexPtRec>& PointsOf(std::int32_t floor);
  std::vector<TComplexGXRec>& NodesOf(std::int32_t floor);
  std::vector<TComplexGLRec>& SegmentsOf(std::int32_t floor);
  const std::vector<TComplexRec>& MembersOf(std::int32_t floor) const;
  const std::vector<TComplexPtRec>& PointsOf(std::int32_t floor) const;
  const std::vector<TComplexGXRec>& NodesOf(std::int32_t floor) const;
  const std::vector<TComplexGLRec>& SegmentsOf(std::int32_t floor) const;

 private:
  std::vector<TComplexRec> noMembers_;
  std::vector<TComplexPtRec> noPoints_;
  std::vector<TComplexGXRec> noNodes_;
  std::vector<TComplexGLRec> noSegments_;
};

}  // namespace vorn
