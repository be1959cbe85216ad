#pragma once
// The edit state of the grid-line window: the mode, the choices of the hint
// panel's toggle buttons and the state of the operation in progress (what lies
// under the cursor, the points picked for a line or arc, the rubber line, the
// street selection). Program-wide, as the window is modal.

#include <cstdint>
#include <string>

#include "app/sentinels.h"
#include "grid/street_merge.h"

namespace vorn {

// GridMode values.
inline constexpr std::int32_t kGridModeNone = 0;
inline constexpr std::int32_t kGridModeBaseLines = 1;    // 基準線
inline constexpr std::int32_t kGridModeMovePoint = 2;    // 点移動
inline constexpr std::int32_t kGridModePointOff = 3;     // 線外点
inline constexpr std::int32_t kGridModePointOn = 4;      // 線上点
inline constexpr std::int32_t kGridModeAddLine = 5;      // 線追加
inline constexpr std::int32_t kGridModeAddArc = 6;       // Ｒ追加
inline constexpr std::int32_t kGridModeDeletePointLines = 7;  // 点線削
inline constexpr std::int32_t kGridModeDeleteLine = 8;   // 線削除
inline constexpr std::int32_t kGridModeStreetName = 9;   // 通り名
inline constexpr std::int32_t kGridModeDeletePoint = 10; // 点削除
inline constexpr std::int32_t kGridModeZoom = 11;
inline constexpr std::int32_t kGridModeNaming = 19;      // entering a street name (inside 9)
inline constexpr std::int32_t kGridModePointByAngle = 100;  // 線外点（角度）

// The edit mode; survives between openings of the window.
extern std::int32_t GridMode;
// How the value of edLocalXY is read in the point-on-line mode (kAddOnLine...); 1 after ClearGrid.
extern std::int32_t AddOnLineMode;
// The end of the picked line that the angle mode measures from: 0 its start (red), 1 its end (green).
extern std::int32_t AngleRefToggle;

// The caption of bbAddOnLine for an AddOnLineMode value.
std::string AddOnLineCaption(std::int32_t mode);
// The choice after this one: 1 -> 2 -> 3 -> 0 -> 1.
std::int32_t NextAddOnLineMode(std::int32_t mode);

struct TGridEditState {
  // Mouse.
  bool RightButton = false;
  int LastX = 0, LastY = 0;  // last mouse position in pbGrid

  // What lies under the cursor.
  std::int32_t HoverPoint = kNoIndex;
  std::int32_t HighlightedPoint = kNoIndex;  // drawn red by the last point hover
  std::int32_t HoverStreet = kNoIndex;
  std::int32_t HoverItem = kNoIndex;
  bool HoverLineShown = false;               // an item is highlighted
  std::int32_t HighlightedStreet = kNoIndex;  // street mode: the street drawn as hovered
  std::int32_t LastShownStreet = kNoIndex;    // the street last shown in a street hint
  bool HoverFound = false;
  bool Highlighted = false;
  bool HintPanelOpen = false;  // a box of the hint panel has the focus: hover stops
  std::string HintText;

  // Line and arc being added.
  std::int32_t FirstPoint = kNoIndex;
  std::int32_t SecondPoint = kNoIndex;
  std::int32_t RevivedStreet = kNoIndex;
  std::int32_t RevivedItem = kNoIndex;
  bool ArcFirstPickStage = true;  // false once a radius was entered
  bool ArcWaitsForRadius = false;  // second point picked, the radius box open
  bool RadiusEntered = false;
  std::int32_t ArcSide = 1;        // negated by each side flip
  bool AngleLineFlag = false;

  // Rubber line of the add-line modes (pbGrid pixels).
  bool RubberActive = false;
  bool RubberDrawn = false;
  int RubberX0 = 0, RubberY0 = 0, RubberX1 = 0, RubberY1 = 0;

  // Zoom rectangle of the zoom mode.
  bool ZoomEnabled = false;

  // Street naming and merging.
  TStreetMergeSelection Merge;
  int NamingCounter = 0;
  bool NamingFlag1 = false;
  bool NamingFlag2 = false;

  // Clears the state of the operation in progress (the hovered point and the
  // revived markers are kept: a release away from any point uses the point
  // last found).
  void ResetOperation();
};

extern TGridEditState GridEdit;

}  // namespace vorn
