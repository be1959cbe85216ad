#pragma once
// Where the floating information panel goes and how tall it is: the
// sub-panel of the tool in use, the list layout of the opening and step
// lists, and the place beside the mouse or in a corner of the plan's scroll
// box. Computed as plain values from the geometry; the window applies them.

#include <cstdint>

namespace vorn {

// The sub-panels of the information panel, one per kind of value.
enum class TInfoSubPanel {
  None,
  FCName, FCRefFace, Rev, FCHigh, SetBack, GL, Msg, SlantHigh,
  GName, GRefFace, GSL, GExt, Span,
  SName, SLevel, SBelow,
  WName, WRefFace, WHigh, Fix, WallDel, WCB,
  XingAddOn, AngleLn, XingAddOff, R, Street,
};

// Heights in pixels of our controls (one row of entry boxes; one list line).
inline constexpr int kInfoRowHeight = 22;
inline constexpr int kInfoListLineHeight = 16;
inline constexpr int kInfoHeadingHeight = 16;
inline constexpr int kInfoPanelWidth = 150;
inline constexpr int kInfoListPanelWidth = 156;
// A region holds at most five openings and five steps.
inline constexpr std::int32_t kRegionListCapacity = 5;

struct TInfoPanelInput {
  std::int32_t CurPart = 0;
  std::int32_t SubMode = 0;
  std::int32_t ListEntries = 0;  // entries of lbxSPW
  std::int32_t RegionCount = 0;  // OpenCount (tool 3) or StepCount (tool 4) of the picked region
  std::int32_t InfoPanelPos = 0;
  int X = 0, Y = 0;                            // pixel in the plan box
  int ScrollWidth = 0, ScrollHeight = 0;       // visible part of the scroll box (SW, SH)
  int BoxLeft = 0, BoxTop = 0;                 // plan box left and top in the view (<= 0 when scrolled)
  int BoxWidth = 0, BoxHeight = 0;             // plan box size (BW, BH)
};

struct TInfoPanelLayout {
  TInfoSubPanel Sub = TInfoSubPanel::None;
  int ContentHeight = -2;  // C: the sub-panel's height
  int Width = kInfoPanelWidth;
  int Height = 0;          // C + heading
  bool List = false;       // the list sub-panel
  int ListHeight = 0;      // lbxSPW
  bool EntryRow = false;   // pnSPWEntry shown
  bool Warning = false;    // lbInfoFixWarn "登録数が上限!" shown
  int Left = 0, Top = 0;   // in the view of the scroll box
};

TInfoPanelLayout InfoPanelLayout(const TInfoPanelInput& in);

}  // namespace vorn
