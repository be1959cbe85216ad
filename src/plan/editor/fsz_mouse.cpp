// The press and release on the plan box: the rubber band with timer 1, the
// tools that act at the press (points on a line, points by angle, the
// anchors of lines and arcs), the captures of the release and the zoom.

#include <algorithm>
#include <cmath>

#include "plan/editor/fsz_window.h"
#include "plan/editor/plan_captures.h"
#include "plan/editor/plan_element_drawing.h"
#include "plan/editor/plan_entry_reading.h"
#include "plan/editor/plan_line_adding.h"
#include "plan/model/plan_shared_routines.h"
#include "plan/model/plan_view_transform.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

constexpr char kNoRise[] = "R出面長の数値を入力して下さい";
// A zoom rectangle narrower or lower than this is a click.
constexpr int kZoomClick = 21;
constexpr long double kZoomIn = 1.2L, kZoomOut = 0.8L;
// The plan box grows to at most this many times the view.
constexpr long double kZoomLimit = 30.0L;

}  // namespace

void TFsz::PlanMouseDown(int& x, int& y) {
  TFszModel& m = Model();
  if (m.MouseHeld == 0) {
    m.RubberX1 = m.RubberX2 = x;
    m.RubberY1 = m.RubberY2 = y;
    m.MouseHeld = 1;
    Timer1.SetEnabled(true);
  }
  State.ClickX = x;
  State.ClickY = y;
  const bool right = State.RightButton == 1;
  TPlanHoverLink link = HoverLink();
  if (m.CurPart == kPartNodes) HoverNode(m, State, link, x, y);
  if (m.CurPart != kPartLines) return;
  switch (m.SubMode) {
    case 1:
      if (!right) {
        m.TargetSelected = 1;
        State.InputPending = 1;
        FocusField(cbxXingAddOnLine);
      } else if (!cbxXingAddOnLine.Text().empty()) {
        InvalidateRegions(m);
        ApplyAndReset();
      }
      return;
    case 100:
      if (!right) {
        m.TargetSelected = 1;
        State.InputPending = 1;
        FocusField(cbxAngleLen);
      } else if (!cbxAngleLen.Text().empty()) {
        ApplyAndReset();
      }
      return;
    case 3:
      m.AnchorNode = m.SelNode;
      if (m.SelNode >= 0 && m.SelNode < kFszNodeCapacity) {
        State.LineAnchorX = m.Column[m.SelNode].ScreenX + m.Column[m.SelNode].PixelDX;
        State.LineAnchorY = m.Column[m.SelNode].ScreenY + m.Column[m.SelNode].PixelDY;
        m.Column[m.SelNode].Status = kMarkPicked;
      }
      State.RubberLineOn = 1;
      return;
    case 4:
      if (!right) {
        if (State.ArcStartReady == 0) {
          // The waiting preview goes to the other side of the chord.
          const std::int32_t row = m.GBWGroupnumber;
          if (row >= 0 && row < kFszLineCapacity) DrawFszArc(pbFszH.Canvas(), m, State, row, 0);
          State.ArcSide = -State.ArcSide;
          try {
            PlanArc_Center(m, State, EntryNumber(cbxGBWR.Text()), &target_);
          } catch (const TEntryConversionError& e) {
            ui::ShowMessage(e.what());
          }
        } else {
          m.AnchorNode = State.ArcStartNode = m.SelNode;
          if (m.SelNode >= 0 && m.SelNode < kFszNodeCapacity) {
            State.LineAnchorX = m.Column[m.SelNode].ScreenX + m.Column[m.SelNode].PixelDX;
            State.LineAnchorY = m.Column[m.SelNode].ScreenY + m.Column[m.SelNode].PixelDY;
            m.Column[m.SelNode].Status = kMarkPicked;
          }
          State.RubberLineOn = 1;
        }
        return;
      }
      if (cbxGBWR.Text().empty()) {
        ui::ShowMessage(kNoRise);
        return;
      }
      if (State.ArcPending != 1) return;
      InvalidateRegions(m);
      State.RubberLineOn = State.RubberLineDrawn = State.RunHighlighted = State.ArcInProgress = 0;
      State.ArcPreviewDrawn = 0;
      if (State.ArcStartNode >= 0 && State.ArcStartNode < kFszNodeCapacity) m.Column[State.ArcStartNode].Status = 0;
      State.ArcStartReady = 1;
      m.RevRow = m.RevSeg = 9999;
      PlanLine_Add(m, true);
      State.ArcPending = 0;
      pbFszH.Invalidate();
      return;
    default:
      return;
  }
}

void TFsz::PlanMouseUp(int& x, int& y) {
  TFszModel& m = Model();
  if (m.MouseHeld == 1) {
    Timer1.SetEnabled(false);
    DrawRubberBand(m, pbFszH.Canvas(), sbFszH.Color());
    m.MouseHeld = 0;
  }
  const TCaptureRect rect = CaptureRectOf(m);
  State.RubberLineOn = State.RubberLineDrawn = State.RunHighlighted = 0;
  State.ClickX = State.MouseX = m.RubberX2;
  State.ClickY = State.MouseY = m.RubberY2;
  switch (m.CurPart) {
    case kPartNodes:
      ReleaseNodes(CaptureNodes(m, State, &target_, rect, x, y), x, y);
      break;
    case kPartGirders:
    case kPartWalls:
      if (m.CurPart == kPartWalls && m.SubMode == 11) {
        CaptureWallEndNodes(x, y);
        break;
      }
      ReleaseMembers(CaptureMembers(m, State, &target_, rect, x, y), x, y);
      break;
    case kPartMatSlabs:
    case kPartSlabs:
      ReleaseRegions(CaptureRegions(m, State, &target_, rect, x, y), x, y);
      break;
    case kPartLines:
      ReleaseLines(x, y);
      break;
    default:
      break;
  }
}

void TFsz::CaptureWallEndNodes(int x, int y) {
  TFszModel& m = Model();
  const std::int32_t count = CaptureNodes(m, State, &target_, CaptureRectOf(m), x, y);
  if (State.RightButton == 1) return ApplyAndReset();
  if (count > 0) {
    ShowPlanInfo();
    OpenPanelOn(cbxWCBD, x, y);
  }
}

void TFsz::ZoomByRubberBand() {
  TFszModel& m = Model();
  const TCaptureRect r = CaptureRectOf(m);
  m.RubberX1 = m.RubberY1 = m.RubberX2 = m.RubberY2 = 0;
  const int w = r.R - r.L, h = r.B - r.T;
  const long double scale = static_cast<long double>(m.ViewScale) * 1000.0L;
  if (scale <= 0) return;
  const int sw = sbFszH.ViewWidth(), sh = sbFszH.ViewHeight();
  long double factor = 0, cx = 0, cy = 0, shiftX = 0, shiftY = 0;
  if (w < kZoomClick || h < kZoomClick) {
    factor = State.RightButton == 1 ? kZoomOut : kZoomIn;
    cx = State.MouseX;
    cy = State.MouseY;
  } else {
    factor = std::min(static_cast<long double>(sw) / w, static_cast<long double>(sh) / h);
    cx = PlanRnd((r.L + r.R) / 2.0L);
    cy = PlanRnd((r.T + r.B) / 2.0L);
    shiftX = (cx - sw / 2) / scale;
    shiftY = (cy - sh / 2) / scale;
  }
  const int W = pbFszH.Width(), H = pbFszH.Height();
  // The centre in metres from the box's corner, and where it stands in the view.
  const long double c0x = cx / scale * factor, c0y = cy / scale * factor;
  const long double vx = (cx - sbFszH.HorzScrollPos()) / scale, vy = (cy - sbFszH.VertScrollPos()) / scale;
  bool grown = false;
  if (sw * kZoomLimit > factor * W && sh * kZoomLimit > factor * H) {
    for (ui::TPaintBox* box : {&pbFszH, &pbXStreet, &pbYStreet}) box->SetAlign(ui::alNone);
    const int nw = PlanRnd(W * factor), nh = PlanRnd(H * factor);
    pbFszH.SetBounds(0, 0, nw, nh);
    pbXStreet.SetBounds(0, 0, nw, pbXStreet.Height());
    pbYStreet.SetBounds(0, 0, pbYStreet.Width(), nh);
    grown = true;
  }
  if (sw > W * factor || sh > H * factor) {
    for (ui::TPaintBox* box : {&pbFszH, &pbXStreet, &pbYStreet}) box->SetAlign(ui::alClient);
    grown = false;
  }
  for (ui::TScrollBox* box : {&sbFszH, &sbXStreet, &sbYStreet}) box->UpdateRange();
  if (grown) {
    const int hx = PlanRnd((c0x - vx + shiftX) * scale), hy = PlanRnd((c0y - vy + shiftY) * scale);
    sbFszH.SetHorzScrollPos(hx);
    sbFszH.SetVertScrollPos(hy);
    State.LastScrollX = sbFszH.HorzScrollPos();
    State.LastScrollY = sbFszH.VertScrollPos();
    sbXStreet.SetHorzScrollPos(State.LastScrollX);
    sbYStreet.SetVertScrollPos(State.LastScrollY);
  }
  pbFszH.Invalidate();
}

}  // namespace vorn
