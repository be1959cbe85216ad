// The information panel's sub-panel, size and place.

#include "plan/editor/info_panel_layout.h"

#include "plan/model/fsz_model.h"

namespace vorn {

namespace {

// Ties a tool and its SubMode to a sub-panel and the number of rows that sets its height.
struct TRow {
  std::int32_t Part;
  std::int32_t SubMode;
  TInfoSubPanel Sub;
  int Rows;  // rows of entry boxes; 0 for the lists
};

// Each pair of Part and SubMode stands once, so the order of the rows does not matter. A pair that
// is not listed leaves Sub at None. The Fix rows carry 0 because their height is worked out from
// the list's entries.
constexpr TRow kRows[] = {
    {kPartNodes, 1, TInfoSubPanel::FCName, 1},       {kPartNodes, 2, TInfoSubPanel::FCRefFace, 2},
    {kPartNodes, 3, TInfoSubPanel::Rev, 1},          {kPartNodes, 4, TInfoSubPanel::FCHigh, 1},
    {kPartNodes, 5, TInfoSubPanel::SetBack, 3},      {kPartNodes, 6, TInfoSubPanel::GL, 1},
    {kPartNodes, 11, TInfoSubPanel::GL, 1},          {kPartGirders, 1, TInfoSubPanel::GName, 1},
    {kPartGirders, 2, TInfoSubPanel::GRefFace, 1},   {kPartGirders, 3, TInfoSubPanel::GSL, 2},
    {kPartGirders, 4, TInfoSubPanel::GExt, 2},       {kPartGirders, 6, TInfoSubPanel::Span, 1},
    {kPartGirders, 26, TInfoSubPanel::Msg, 2},       {kPartMatSlabs, 1, TInfoSubPanel::SName, 1},
    {kPartMatSlabs, 2, TInfoSubPanel::SLevel, 1},    {kPartMatSlabs, 3, TInfoSubPanel::Fix, 0},
    {kPartMatSlabs, 4, TInfoSubPanel::Fix, 0},       {kPartMatSlabs, 5, TInfoSubPanel::SBelow, 1},
    {kPartSlabs, 1, TInfoSubPanel::SName, 1},        {kPartSlabs, 2, TInfoSubPanel::SLevel, 1},
    {kPartSlabs, 3, TInfoSubPanel::Fix, 0},          {kPartSlabs, 4, TInfoSubPanel::Fix, 0},
    {kPartSlabs, 5, TInfoSubPanel::SBelow, 1},       {kPartWalls, 1, TInfoSubPanel::WName, 1},
    {kPartWalls, 2, TInfoSubPanel::WRefFace, 1},     {kPartWalls, 3, TInfoSubPanel::WHigh, 2},
    {kPartWalls, 4, TInfoSubPanel::Fix, 0},          {kPartWalls, 6, TInfoSubPanel::Span, 1},
    {kPartWalls, 11, TInfoSubPanel::WCB, 2},         {kPartWalls, 26, TInfoSubPanel::Msg, 2},
    {kPartLines, 1, TInfoSubPanel::XingAddOn, 1},    {kPartLines, 2, TInfoSubPanel::XingAddOff, 2},
    {kPartLines, 4, TInfoSubPanel::R, 1},            {kPartLines, 11, TInfoSubPanel::Msg, 2},
    {kPartLines, 12, TInfoSubPanel::Msg, 2},         {kPartLines, 21, TInfoSubPanel::Street, 1},
    {kPartLines, 22, TInfoSubPanel::SlantHigh, 2},   {kPartLines, 100, TInfoSubPanel::AngleLn, 2},
};

// The panel's height without a sub-panel: the heading alone.
constexpr int kNoContent = -2;
constexpr int kHeadingAllowance = 16;

}  // namespace

// Settles the sub-panel and size first, since the place depends on the final Width and Height.
TInfoPanelLayout InfoPanelLayout(const TInfoPanelInput& in) {
  TInfoPanelLayout out;
  for (const TRow& row : kRows) {
    if (row.Part != in.CurPart || row.SubMode != in.SubMode) continue;
    out.Sub = row.Sub;
    out.ContentHeight = row.Rows * kInfoRowHeight;
    break;
  }
  // The heading allowance is still added below, so an unlisted pair gives a Height of -2 + 16 =
  // 14.
  if (out.Sub == TInfoSubPanel::None) out.ContentHeight = kNoContent;
  if (out.Sub == TInfoSubPanel::Fix) {
    out.List = true;
    out.Width = kInfoListPanelWidth;
    // One line more than the entries is reserved: 3 entries give 16 + 16 * 4 = 80, then 102 with
    // the row below and a Height of 118.
    out.ListHeight = kInfoHeadingHeight + kInfoListLineHeight * (in.ListEntries + 1);
    // For walls RegionCount is ignored and the entry row stays; the other lists swap it for the
    // warning from 5 on.
    const bool full = in.CurPart != kPartWalls && in.RegionCount >= kRegionListCapacity;
    out.EntryRow = !full;
    out.Warning = full;
    // The row is counted for the entry boxes and the warning alike, so swapping them keeps the
    // height.
    out.ContentHeight = out.ListHeight + kInfoRowHeight;
  }
  out.Height = out.ContentHeight + kHeadingAllowance;

  // Beside the mouse (to its lower right, or the other side where the panel
  // would leave the view) or in a corner, clear of a scroll bar.
  const int sw = in.ScrollWidth, sh = in.ScrollHeight;
  const int pw = out.Width, ph = out.Height;
  const int bl = in.BoxLeft, bt = in.BoxTop;
  constexpr int kGap = 18;
  constexpr int kEdge = 4;
  constexpr int kScrollBar = 18;
  int px = 0, py = 0;
  // 2 is top right, 3 bottom right, 4 bottom left, and a value without a case top left.
  switch (in.InfoPanelPos) {
    case 0:
      // BoxLeft turns the box pixel into a view position. With sw 800, pw 150 and bl 0, X = 628
      // ends at 796 and stays right, at 646; X = 630 would end at 798, so the panel goes left, to
      // 462.
      px = in.X + 18 + pw + bl > sw - kEdge ? in.X + bl - kGap - pw : in.X + bl + kGap;
      py = in.Y + 18 + ph + bt > sh - kEdge ? in.Y + bt - kGap - ph : in.Y + bt + kGap;
      break;
    case 2:
    case 3:
      px = sw - pw - (in.BoxWidth > sw ? kScrollBar : 0);
      if (in.InfoPanelPos == 3) py = sh - ph - (in.BoxHeight > sh ? kScrollBar : 0);
      break;
    case 4:
      py = sh - ph - (in.BoxHeight > sh ? kScrollBar : 0);
      break;
    default:
      break;
  }
  out.Left = px;
  out.Top = py;
  return out;
}

}  // namespace vorn
