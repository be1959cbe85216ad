#pragma once
// What the composite-member window's views keep between paints and what
// they read of the window's controls: the plan frame (extent, scale, origin)
// and the section's scale and origin, the state of the display ticks, list
// boxes and check boxes the painting asks about, the arc parameters, the
// thickening being entered and the one being drawn, the similar members
// labelled on the plan, and the hooks through which later editing code adds
// its drawing to the plan. The window keeps one beside its TComplexModel and
// copies its controls' states in before it paints. The lists the views share
// with the section model (SimilarList, PlanCursorMarks, HoverAux) are the
// model's.
//
// Drawing never shows a message box: a routine that meets a bad index notes
// the message here, and the window shows the notes once after the paint
// (ShowPaintMessages in plan_painting.h).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/sentinels.h"
#include "composite/window/views/attach_state.h"
#include "composite/fix_size_record.h"
#include "composite/mashicon_record.h"
#include "plan/model/plan_view_transform.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/color.h"

namespace vorn {

// Colours of the composite views ($00BBGGRR).
inline constexpr platform::gfx::TColor kComplexBackColour = 0x00E9DBB8;   // plan and section background
inline constexpr platform::gfx::TColor kGreyedMemberColour = 0x00EFEFEF;  // members that are not targets
inline constexpr platform::gfx::TColor kRefLineColour = 0x00808080;       // reference lines
inline constexpr platform::gfx::TColor kInnerGirderColour = 0x00B9FFFF;   // inner girders of a frame
inline constexpr platform::gfx::TColor kNewMashiColour = 0x00008000;      // a new thickening record

// MouseShift bits.
inline constexpr std::int32_t kMouseShift = 1;
inline constexpr std::int32_t kMouseAlt = 2;
inline constexpr std::int32_t kMouseCtrl = 4;
inline constexpr std::int32_t kMouseLeft = 8;
inline constexpr std::int32_t kMouseRight = 16;
inline constexpr std::int32_t kMouseMiddle = 32;
inline constexpr std::int32_t kMouseDouble = 64;

struct TComplexViewState {
  // --- Plan frame ----------------------------------------------------------
  float PlanMinX = 0, PlanMaxX = 0, PlanMinY = 0, PlanMaxY = 0;
  float PlanSpanX = 0, PlanSpanY = 0;
  float PlanPixPerMm = 0;
  float PlanPixPerM = 0;
  std::int32_t PlanOriginX = 0, PlanOriginY = 0;
  // Size of PaintBox1 at the last CalcPlanScale.
  int PlanBoxWidth = 0, PlanBoxHeight = 0;
  TPlanTransform Plan() const { return {PlanPixPerMm, PlanOriginX, PlanOriginY}; }

  // --- Section frame (PaintBox2 and PaintBox4), set by the section view ----
  float SectionPixPerMm = 0;
  std::int32_t SectionOriginX = 0, SectionOriginY = 0;
  int SectionBoxWidth = 0, SectionBoxHeight = 0;
  // The part DrawUniPartV(1) draws (its floor is the model's ViewFloor), and
  // the one highlighted before (DrawUniPartV(0)); 9999 none.
  std::int32_t SectionPartIndex = 0;
  std::int32_t PrevSectionFloor = kNoIndex, PrevSectionPart = kNoIndex;
  TPlanTransform Section() const { return {SectionPixPerMm, SectionOriginX, SectionOriginY}; }

  // --- Girder cross-section (PaintBox4), set by BuildMashiSection ------------
  // The box's middle column and the section's level origin; the picked
  // girder's shape (0 straight, 2 arc), the name of its reference line, and
  // its name, top and bottom (metres above the base of floor 1) for the
  // label strip above the cross-section.
  std::int32_t CrossOriginX = 0, CrossOriginY = 0;
  std::int32_t CurMemberShape = 0;
  std::string CrossAxisName;
  std::string GirderLabelName;
  float GirderTopLevel = 0, GirderBottomLevel = 0;
  TPlanTransform Cross() const { return {SectionPixPerMm, CrossOriginX, CrossOriginY}; }

  // --- Mode and hover state ------------------------------------------------
  std::int32_t EditStage = 0;
  // What mode 4 creates (作成対象): -1 crossing point, 0 reference line,
  // 2 girder, 3 slab, 4 mat slab, 5 wall; 13 and 14 while a slab or mat slab
  // run is under way.
  std::int32_t CreateKind = 0;
  bool HoverShown = false;
  float HoverSlabLevel = kNotSet;        // level of the hovered slab label; 9999 none yet
  bool MashiFacesShown = false;
  // Mode 4: what is being created, its reference and its preview.
  TAttachState Attach;

  // --- Controls the painting reads ------------------------------------------
  bool N4Checked = false;    // 部材名称表示
  bool N5Checked = false;    // 高さ情報表示
  bool N9Checked = false;    // 同一通り（Red Line）
  bool N11Checked = false;   // スラブ名称・天端表示
  bool N13Checked = false;   // 耐圧名称・天端表示
  bool N7Checked = false;    // 断面確認（現階）
  bool N8Checked = false;    // 断面確認（全階）
  std::int32_t RadioGroup1Index = -1;  // 断面設定: row 0 single walls / per floor, row 1 line / all floors
  bool CheckBox2Checked = false;   // 自動で拡大図を表示する
  bool CheckBox8Checked = false;   // 伏図内に開口名称を表示 (mode 2)
  bool CheckBox9Checked = false;   // 任意開口の作成と設定
  bool CheckBox10Checked = false;  // 寸法その他情報の表示
  std::int32_t ListBox1Index = -1; // selected row; -1 none
  std::int32_t ListBox1Tag = 0;
  std::int32_t BitBtn5msTag = 0;   // 1: a point-move selection has been made
  // The frame entry of mode 20: the room name (Edit21) and the formwork
  // kind row (ComboBox4) of the frame last chosen; -1 no row.
  std::string Edit21Text;
  std::int32_t ComboBox4Index = -1;

  // --- The picked wall on the elevation (metres) ------------------------------
  // X of its outline's first point, level of its third point, X of the third
  // and level of the first, as the pointer last found the wall: openings and
  // slits are held inside it. Kept apart from the arc parameters, which every
  // plan repaint of an arc line rewrites.
  float WallBoxX1 = 0, WallBoxY1 = 0, WallBoxX2 = 0, WallBoxY2 = 0;

  // --- Arc parameters (metres; radius positive) ------------------------------
  float ArcStartX = 0, ArcStartY = 0, ArcEndX = 0, ArcEndY = 0;
  float ArcCentreX = 0, ArcCentreY = 0, ArcRadius = 0;

  // --- Zoom box in plan pixels (CalcFrameExtent, the zoom drag) --------------
  std::int32_t DragAnchorX = 0, DragAnchorY = 0, DragCornerX = 0, DragCornerY = 0;
  // The press on the plan: its keys and buttons (MouseShift: Shift 1, Alt 2,
  // Ctrl 4, left 8, right 16, middle 32, double 64), and whether a band
  // drawn since is on the screen (the tag of PaintBox1).
  std::int32_t MouseShift = 0;
  bool PlanBandShown = false;

  // --- Wall elevation ----------------------------------------------------------
  float ViewCursorX = 0, ViewCursorY = 0;    // the snapped mouse position, metres
  float PreviewPosX = 0, PreviewPosY = 0;    // placement point of the preview last drawn
  std::int32_t SlitPosCode = 0;              // position code of the slit being drawn
  TFixSizeRec ShownFixSize{};                // the free opening as last drawn
  std::string Edit4Text;                     // the free opening's size, "1.80*2.10"

  // --- Mouse on the section, cross-section and wall elevation -------------------
  // The cursor on the section snapped to 1 mm, metres.
  float SectionX = 0, SectionY = 0;
  // A line is highlighted in red on PaintBox2 or PaintBox4; on the wall
  // elevation the highlight is an existing slit drawn red.
  bool SectionHoverShown = false;
  bool SlitPreviewShown = false;
  // The slit under the cursor (index in the floor's slits), 9999 none; the
  // code of the slit drawn red.
  std::int32_t HoverSlit = kNoIndex;
  std::int32_t ShownSlitPosCode = kNoIndex;
  // The line highlighted on the wall elevation (mode 3): a slit's line, an
  // opening side or a wall edge, metres.
  float RefEdgeX1 = 0, RefEdgeY1 = 0, RefEdgeX2 = 0, RefEdgeY2 = 0;
  // The line highlighted on the section in mode 1 (a column side or a grid
  // mark) and its part, 9999 for a grid mark.
  float ShownGuideX1 = 0, ShownGuideY1 = 0, ShownGuideX2 = 0, ShownGuideY2 = 0;
  std::int32_t SectionHoverPart = kNoIndex;
  // The cross-section face highlighted (0 left, 1 bottom, 2 right, 3 top)
  // and the cursor there, metres.
  std::int32_t HoverFace = 0;
  float FaceCursorX = 0, FaceCursorY = 0;
  // The wall the data table was last filled for in mode 3.
  std::int32_t GridMember = kNoIndex;

  // --- Thickenings ------------------------------------------------------------
  TMashiconRec WorkMashi{};  // the one being entered
  TMashiconRec DrawMashi{};  // the one DrawMashiOnPlan draws
  // The range of the one being entered, in metres along the section line
  // (the section's x): the picked girder's extent (the clamps of the range),
  // the range itself (9999 unset; above 9000 counts as unset), the distance
  // from the line's first node to the girder segment's start node.
  float MashiGirderStart = kNotSet, MashiGirderEnd = -kNotSet;
  float MashiStart = kNotSet, MashiEnd = kNotSet;
  float MashiSegStart = 0;
  // Where the range edits count from (Edit2 and Edit3 show mm from it), and
  // whether the user set it on the section (from a grid mark or a column edge).
  float MashiOrigin = 0;
  bool MashiOriginSet = false;
  bool EdgeIsGridMark = false;
  // The section-edge hover of mode 1 is active.
  bool RangePickArmed = false;
  // Set while a length typed in the data table is being applied.
  bool MashiLengthEdited = false;
  // The position under the mouse in the length view (metres along the line).
  float HoverPos = 0;

  // --- Drawing that later editing code adds to the plan ------------------------
  // The attached-member preview of mode 4 (stages 1 and 2).
  std::function<void(platform::gfx::TCanvas&)> DrawAttachPreview;
  // The start mark of the chosen frame (mode 20).
  std::function<void(platform::gfx::TCanvas&)> DrawFrameStartMark;
  // The nodes and members chosen for the point move (mode 9000).
  std::function<void(platform::gfx::TCanvas&)> DrawVeSelection;
  // Zooms the plan onto the zoom box.
  std::function<void()> CalcAutoZoom;
  // The window's part of leaving a mode: mode buttons, side and detail panels.
  std::function<void()> LeaveModePanels;
  // Refills the data table of the mode (StringGrid4).
  std::function<void()> ShowComplexDataGrid;

  // --- Notes of the last paint, shown after it returns --------------------------
  std::vector<std::string> PaintMessages;
  bool NoTargetRefused = false;
  // Notes a message once per paint.
  void NotePaintMessage(const std::string& text);
};

}  // namespace vorn
