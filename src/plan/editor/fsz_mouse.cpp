// The press and release on the plan box: the rubber band with timer 1, the
// tools that act at the press (points on a line, points by angle, the
// anchors of lines and arcs), the captures of the release and the zoom.

#include "grid/window/view_zoom.h"
#include "plan/editor/fsz_window.h"
#include "plan/editor/plan_captures.h"
#include "plan/editor/plan_element_drawing.h"
#include "plan/editor/plan_entry_reading.h"
#include "plan/editor/plan_hover.h"
#include "plan/editor/plan_line_adding.h"
#include "plan/model/plan_shared_routines.h"
#include "plan/model/plan_view_transform.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

constexpr char kNoRise[] = "R出面長の数値を入力して下さい";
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
  if (m.CurPart == kPartWalls && m.SubMode == kWallOpeningsTool && !right) PickWallForOpening(x, y);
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
            PlanArc_Center(m, State, EntryNumber(cbxGBWR.Text()), &DrawTarget());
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
      // The right press adds the arc of the rise the box shows: a rise typed
      // since the arc was last drawn (or never entered) is taken first, as
      // Enter takes it, or refused aloud; the arc of an earlier rise is not
      // added in its place.
      if (!cbxGBWR.CheckLeave()) return;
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

void TFsz::PickWallForOpening(int x, int y) {
  TFszModel& m = Model();
  if (State.InputPending == 1) {
    // The hover stands still while the entry of a picked wall waits: a
    // press on another wall, or on the same one elsewhere, lets that pick
    // go; a press beside any wall keeps it.
    if (!RunUnderPointer(m, State, x, y)) return;
    State.InputPending = 0;
    for (std::int32_t k = 0; k < m.ColumnCount && k < kFszNodeCapacity; ++k) {
      if (m.Column[k].Status == kMarkChosen || m.Column[k].Status == kMarkRunEnd) m.Column[k].Status = 0;
    }
    for (std::int32_t r = 0; r < m.GBWGroupnumber && r < kFszLineCapacity; ++r) {
      for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
        if (m.GBW[r][s].WStatus == kMarkPicked) m.GBW[r][s].WStatus = 0;
      }
    }
  }
  // The run under the press is the one hovered, as after a move there.
  TPlanHoverLink link = HoverLink();
  int hx = x, hy = y;
  HoverMemberRun(m, State, link, hx, hy);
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
      ReleaseNodes(CaptureNodes(m, State, &DrawTarget(), rect, x, y), x, y);
      break;
    case kPartGirders:
    case kPartWalls:
      if (m.CurPart == kPartWalls && m.SubMode == 11) {
        CaptureWallEndNodes(x, y);
        break;
      }
      ReleaseMembers(CaptureMembers(m, State, &DrawTarget(), rect, x, y), x, y);
      break;
    case kPartMatSlabs:
    case kPartSlabs:
      ReleaseRegions(CaptureRegions(m, State, &DrawTarget(), rect, x, y), x, y);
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
  const std::int32_t count = CaptureNodes(m, State, &DrawTarget(), CaptureRectOf(m), x, y);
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
  if (m.ViewScale <= 0) return;
  TZoomRequest rq;
  rq.Left = r.L, rq.Top = r.T, rq.Right = r.R, rq.Bottom = r.B;
  rq.MouseX = State.MouseX, rq.MouseY = State.MouseY;
  rq.RightButton = State.RightButton == 1;
  rq.ViewWidth = sbFszH.ViewWidth(), rq.ViewHeight = sbFszH.ViewHeight();
  rq.BoxWidth = pbFszH.Width(), rq.BoxHeight = pbFszH.Height();
  rq.ScrollX = sbFszH.HorzScrollPos(), rq.ScrollY = sbFszH.VertScrollPos();
  TZoomLimits limits;
  limits.MaxTimes = kZoomLimit;
  limits.RoundCentre = true;
  const TZoomStep step = ComputeZoomStep(rq, limits);
  if (step.Grow) {
    for (ui::TPaintBox* box : {&pbFszH, &pbXStreet, &pbYStreet}) box->SetAlign(ui::alNone);
    pbFszH.SetBounds(0, 0, step.NewWidth, step.NewHeight);
    pbXStreet.SetBounds(0, 0, step.NewWidth, pbXStreet.Height());
    pbYStreet.SetBounds(0, 0, pbYStreet.Width(), step.NewHeight);
  }
  if (step.Fit)
    for (ui::TPaintBox* box : {&pbFszH, &pbXStreet, &pbYStreet}) box->SetAlign(ui::alClient);
  for (ui::TScrollBox* box : {&sbFszH, &sbXStreet, &sbYStreet}) box->UpdateRange();
  if (step.Scroll) {
    sbFszH.SetHorzScrollPos(step.ScrollX);
    sbFszH.SetVertScrollPos(step.ScrollY);
    State.LastScrollX = sbFszH.HorzScrollPos();
    State.LastScrollY = sbFszH.VertScrollPos();
    sbXStreet.SetHorzScrollPos(State.LastScrollX);
    sbYStreet.SetVertScrollPos(State.LastScrollY);
  }
  pbFszH.Invalidate();
}

}  // namespace vorn
