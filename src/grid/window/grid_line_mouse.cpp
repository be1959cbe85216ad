// The mouse of the grid-line window's drawing area: what lies under the
// cursor in each mode (points, items or whole streets), the floating hint
// panel, the rubber line and rectangle, and what a click does per mode. A
// left click picks and prepares; a right click applies and ends.

#include <cmath>
#include <cstdlib>

#include "app/number_format.h"
#include "grid/grid_line_ops.h"
#include "grid/grid_point_ops.h"
#include "grid/street_merge.h"
#include "grid/window/grid_drawing.h"
#include "grid/window/grid_edit_state.h"
#include "grid/window/grid_hit_tests.h"
#include "grid/window/grid_line_checks.h"
#include "grid/window/grid_line_window.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// The handlers in this file share the one GridEdit record: a hover stores a point, item or street
// in it, and the later button event acts on what was stored, not on the coordinates of the click.
TGridEditState& E() { return GridEdit; }

// The index has to lie below both the live count and the capacity of the array, so an oversized
// count cannot lead past its end. With 5 points, 0 to 4 pass, while -1 and 5 fail.
bool IsPoint(std::int32_t p) { return p >= 0 && p < GridModel.PointCount && p < kGridMaxPoints; }

}  // namespace

// ---- drawing single marks ---------------------------------------------------------------

void TGridLine::RedrawPoint(std::int32_t index) {
  if (IsPoint(index)) DrawGridPoint(pbGrid.Canvas(), GridModel, index);
}

// The mark to draw is passed apart from the one stored in the item, so a caller can show a passing
// look, such as kItemMarkSelectedHover, and leave the stored mark alone. An item that is not in
// use is skipped silently.
void TGridLine::RedrawItem(std::int32_t street, std::int32_t item, std::int32_t mark) {
  if (IsItemInUse(GridModel, street, item))
    DrawGridItem(pbGrid.Canvas(), GridModel, GridView, GridModel.StreetItems[street][item], mark);
}

// ---- hint panel --------------------------------------------------------------------------

void TGridLine::ShowHint(int x, int y, const std::string& text) {
  ui::TPanel* panels[] = {&pnInfoXingMove, &pnInfoAddOnLine, &pnInfoXY,     &pnInfoR,
                          &pnInfoStreetName, &pnInfoMsg,     &pnInfoAngleLn};
  // Only the mode's own boxes show, and only they take keys.
  for (ui::TPanel* p : panels) {
    p->SetBounds(0, 16, 0, 0);
    p->SetVisible(false);
  }
  const int width = 108;
  // Stays at -2 in modes without a box of their own; the panel then comes out 14 pixels high, just
  // enough for the text line.
  int height = -2;
  ui::TPanel* shown = nullptr;
  switch (GridMode) {
    case kGridModeMovePoint: shown = &pnInfoXingMove; height = 35; break;
    case kGridModePointOff: shown = &pnInfoXY; height = 35; break;
    case kGridModePointOn:
      shown = &pnInfoAddOnLine;
      height = 16;
      bbAddOnLine.SetCaption(AddOnLineCaption(AddOnLineMode));
      break;
    case kGridModeAddArc: shown = &pnInfoR; height = 16; break;
    case kGridModeStreetName: shown = &pnInfoMsg; height = 32; break;
    case kGridModeNaming: shown = &pnInfoStreetName; height = 16; break;
    case kGridModePointByAngle: shown = &pnInfoAngleLn; height = 40; break;
    default: break;
  }
  if (shown) {
    shown->SetBounds(0, 16, width, height);
    shown->SetVisible(true);
  }
  // The top 16 pixels belong to lbInfo and the mode's panel starts below them: a panel of 35 gives
  // 51 in all.
  const int panelHeight = height + 16;
  // Next to the position, on the other side when it would leave the view.
  const int viewRight = sbxPBbase.HorzScrollPos() + ViewWidth();
  // The position passed in is in drawing coordinates, so the scroll offset is added to the view
  // size before the two are compared.
  const int viewBottom = sbxPBbase.VertScrollPos() + ViewHeight();
  int left = x + 18;
  int top = y + 18;
  // With the view's right edge at 800 and x at 700, left starts as 718; 718 + 108 = 826 exceeds
  // 796, so the panel flips to 700 - 108 - 18 = 574.
  if (left + width > viewRight - 4) left = x - width - 18;
  if (top + panelHeight > viewBottom - 4) top = y - panelHeight - 18;
  pnInfo.SetBounds(left, top, width, panelHeight);
  pnInfo.SetVisible(true);
  pnInfo.BringToFront();
  lbInfo.SetCaption(text);
}

// Runs before the panel is shown, so the boxes already hold the values of the newly hovered point.
// Modes not named here keep what their boxes had.
void TGridLine::FillHintBoxes() {
  if (GridMode == kGridModeMovePoint && IsPoint(E().HoverPoint)) {
    edXingMoveX.SetText(Num_Str3(GridModel.Points[E().HoverPoint].DX));
    edXingMoveY.SetText(Num_Str3(GridModel.Points[E().HoverPoint].DY));
  } else if (GridMode == kGridModeStreetName) {
    pnInfoMsg1.SetCaption("統 合  ［左ﾏｳｽ］");
    pnInfoMsg2.SetCaption("決   定  ［右ﾏｳｽ］");
  }
}

// Setting HintPanelOpen makes pbGridMouseMove stop hovering, which pins the picked point or item
// while its values are typed. The panel is shown before the focus moves, so the box is already on
// view when it gets the keys.
void TGridLine::OpenHint(ui::TWinControl& box) {
  ShowHint(E().LastX, E().LastY, E().HintText);
  box.SetFocus();
  E().HintPanelOpen = true;
}

// ---- hover -----------------------------------------------------------------------------------

void TGridLine::HoverPoint() {
  bool found = false;
  // While an arc waits for its radius no point is looked up. A search that finds nothing also
  // leaves HoverPoint alone, so it keeps naming the last point found, and a later click acts on
  // that one.
  if (!E().ArcWaitsForRadius) {
    const std::int32_t p = FindPointAt(GridModel, E().LastX, E().LastY);
    if (p != kNoIndex) {
      E().HoverPoint = p;
      E().HoverFound = true;
      found = true;
    }
  }
  if ((GridMode == kGridModeAddLine || GridMode == kGridModeAddArc) && E().RubberActive) {
    gfx::TCanvas& c = pbGrid.Canvas();
    // The old segment is drawn a second time at its old ends before they change, which takes it
    // off the drawing; RubberDrawn tells whether there is one to take off.
    if (E().RubberDrawn) DrawRubberLine(c, E().RubberX0, E().RubberY0, E().RubberX1, E().RubberY1);
    E().RubberX1 = E().LastX;
    E().RubberY1 = E().LastY;
    DrawRubberLine(c, E().RubberX0, E().RubberY0, E().RubberX1, E().RubberY1);
    E().RubberDrawn = true;
  }
  // The highlight goes when a different point has been found, not when the cursor merely leaves
  // the old one, because a miss does not change HoverPoint.
  if (E().Highlighted && E().HighlightedPoint != E().HoverPoint) {
    if (IsPoint(E().HighlightedPoint)) {
      TGridPointRec& old = GridModel.Points[E().HighlightedPoint];
      // Just the hover mark is undone; a deletion or line-start mark set meanwhile survives the
      // cursor moving on.
      if (old.Mark == kPointMarkHover) old.Mark = kPointMarkPlain;
      RedrawPoint(E().HighlightedPoint);
    }
    E().Highlighted = false;
  }
  // Highlighted stays set while the cursor rests on the same point, so the point and its hint are
  // not drawn again on each mouse move.
  if (found && !E().Highlighted) {
    const std::int32_t p = E().HoverPoint;
    TGridPointRec& point = GridModel.Points[p];
    if (point.Mark != kPointMarkLineStart) {
      if (point.Mark == kPointMarkDelete) {
        // RedrawPoint takes the mark from the model, so the stored mark is swapped for the length
        // of the drawing and then put back.
        point.Mark = kPointMarkHover;  // drawn red, keeps its deletion mark
        RedrawPoint(p);
        point.Mark = kPointMarkDelete;
      } else {
        point.Mark = kPointMarkHover;
        RedrawPoint(p);
      }
    }
    E().HintText = PointHintText(GridModel, p);
    FillHintBoxes();
    // The hint is anchored to the point's own pixel, so it does not shift with where near the
    // point the cursor happens to be.
    const gfx::TPoint at = PointPixel(GridModel, p);
    ShowHint(at.X, at.Y, E().HintText);
    E().HighlightedPoint = p;
    E().Highlighted = true;
  }
}

// Several items can lie under the cursor. Each pass undoes the hover of the one before, so the
// last item delivered is the one that stays in HoverStreet and HoverItem. With nothing under the
// cursor the loop does not run and the earlier hover remains.
void TGridLine::HoverLine() {
  const bool markEnds = GridMode == kGridModePointOn || GridMode == kGridModePointByAngle;
  for (const auto& [s, k] : ItemsAt(GridModel, GridView, E().LastX, E().LastY, true)) {
    if (E().HoverLineShown && IsItemInUse(GridModel, E().HoverStreet, E().HoverItem)) {
      TGridLineRec& old = GridModel.StreetItems[E().HoverStreet][E().HoverItem];
      if (old.Mark == kItemMarkHover) {
        old.Mark = kItemMarkPlain;
        RedrawItem(E().HoverStreet, E().HoverItem, old.Mark);
      }
      // The old ends are cleared before the new ones are marked. When the old item joins points 3
      // and 4 and the new one starts at 4, point 4 goes plain first and then gets its line-start
      // mark; the other order would wipe that mark.
      if (markEnds) {
        const auto [a, b] = ItemEnds(old);
        for (std::int32_t p : {a, b}) {
          if (!IsPoint(p)) continue;
          GridModel.Points[p].Mark = kPointMarkPlain;
          RedrawPoint(p);
        }
      }
    }
    E().HoverStreet = s;
    E().HoverItem = k;
    TGridLineRec& item = GridModel.StreetItems[s][k];
    // A selected item changes its look but not its stored mark, so hovering over it does not cost
    // it the selection that a click toggles.
    if (item.Mark == kItemMarkSelected) {
      RedrawItem(s, k, kItemMarkSelectedHover);
    } else {
      item.Mark = kItemMarkHover;
      RedrawItem(s, k, item.Mark);
    }
    if (markEnds) {
      const auto [a, b] = ItemEnds(item);
      if (IsPoint(a)) GridModel.Points[a].Mark = kPointMarkLineStart;
      if (IsPoint(b)) GridModel.Points[b].Mark = kPointMarkLineEnd;
      // No check is needed here, since RedrawPoint tests the index itself.
      RedrawPoint(a);
      RedrawPoint(b);
    }
    E().HintText = ItemHintText(GridModel, s, k);
    FillHintBoxes();
    ShowHint(E().LastX, E().LastY, E().HintText);
    E().HoverLineShown = true;
  }
}

void TGridLine::HoverStreet() {
  for (const auto& [s, k] : ItemsAt(GridModel, GridView, E().LastX, E().LastY, false)) {
    // Moving along the street that is already lit changes nothing, which spares redrawing its
    // items on each move.
    if (s == E().HighlightedStreet) continue;
    const std::int32_t old = E().HighlightedStreet;
    if (old >= 0 && old < GridModel.StreetCount) {
      for (std::int32_t t = 0; t < GridModel.StreetItemCounts[old] && t < kGridMaxItems; ++t) {
        TGridLineRec& item = GridModel.StreetItems[old][t];
        // Items picked by a click keep their mark when the cursor goes to another street.
        if (item.Mark == kItemMarkSelected) continue;
        item.Mark = kItemMarkPlain;
        RedrawItem(old, t, item.Mark);
      }
    }
    E().HoverStreet = s;
    E().HoverItem = k;
    if (s != E().LastShownStreet) {
      FillHintBoxes();
      E().HintText = StreetHintText(GridModel, s, k);
      ShowHint(E().LastX, E().LastY, E().HintText);
    }
    for (std::int32_t t = 0; t < GridModel.StreetItemCounts[s] && t < kGridMaxItems; ++t) {
      TGridLineRec& item = GridModel.StreetItems[s][t];
      if (item.Mark == kItemMarkSelected) {
        RedrawItem(s, t, kItemMarkSelectedHover);
      } else {
        item.Mark = kItemMarkHover;
        RedrawItem(s, t, item.Mark);
      }
    }
    E().HighlightedStreet = s;
    E().LastShownStreet = s;
  }
}

// ---- mouse handlers ----------------------------------------------------------------------

void TGridLine::pbGridMouseMove(int x, int y) {
  // The rectangle is tracked in whatever mode the left button went down, but drawn just when
  // zooming is enabled. It is drawn once at the old corner to remove it and once at the new one.
  if (rectActive_) {
    if (E().ZoomEnabled) DrawRect();
    rect_.Right = x;
    rect_.Bottom = y;
    if (E().ZoomEnabled) DrawRect();
  }
  E().LastX = x;
  E().LastY = y;
  // The position inside the visible part, which WMTimer compares with the view size: drawing x
  // 1300 at a scroll of 900 gives 400.
  viewCursorX_ = x - sbxPBbase.HorzScrollPos();
  viewCursorY_ = y - sbxPBbase.VertScrollPos();
  // The position and the rectangle have been updated by now; just the search for a new target is
  // held back while a box is open.
  if (E().HintPanelOpen) return;
  switch (GridMode) {
    case kGridModeMovePoint:
    case kGridModePointOff:
    case kGridModeAddLine:
    case kGridModeAddArc:
    case kGridModeDeletePointLines:
    case kGridModeDeletePoint: HoverPoint(); break;
    case kGridModePointOn:
    case kGridModeDeleteLine:
    case kGridModePointByAngle: HoverLine(); break;
    case kGridModeStreetName: HoverStreet(); break;
    default: break;
  }
}

void TGridLine::pbGridMouseDown(ui::TMouseButton button, int x, int y) {
  E().RightButton = button == ui::mbRight;
  E().LastX = x;
  E().LastY = y;
  viewCursorX_ = x - sbxPBbase.HorzScrollPos();
  viewCursorY_ = y - sbxPBbase.VertScrollPos();
  // A left press opens an empty rectangle in every mode and starts the timer that scrolls the view
  // when the cursor is dragged outside it.
  if (button == ui::mbLeft && !rectActive_) {
    rect_ = gfx::Rect(x, y, x, y);
    rectActive_ = true;
    Timer1.SetEnabled(true);
  }
  // The rubber line starts at the pixel of the hovered point, not at the click. Both ends begin
  // there and RubberDrawn is false, so the first move has no old segment to remove.
  auto startRubber = [this] {
    E().FirstPoint = E().HoverPoint;
    const gfx::TPoint at = PointPixel(GridModel, E().FirstPoint);
    E().RubberX0 = E().RubberX1 = at.X;
    E().RubberY0 = E().RubberY1 = at.Y;
    if (IsPoint(E().FirstPoint)) GridModel.Points[E().FirstPoint].Mark = kPointMarkHover;
    E().RubberActive = true;
    E().RubberDrawn = false;
  };
  // A line is made by pressing at its first point, dragging and releasing at its second. Neither
  // the press nor the release looks at which button is used.
  if (GridMode == kGridModeAddLine) {
    startRubber();
  } else if (GridMode == kGridModeAddArc && button == ui::mbLeft) {
    // In the first stage a left press starts the chord; after it, a left press flips the arc.
    if (E().ArcFirstPickStage) {
      if (!E().ArcWaitsForRadius) startRubber();
    } else {
      // The arc goes over to the other side of its chord.
      pbGrid.Repaint();
      // A side of 1 becomes -1 and the next press turns it back. ComputeArc then reads the rise
      // from the box again and draws the new preview.
      E().ArcSide = -E().ArcSide;
      ComputeArc();
    }
  } else if (GridMode == kGridModeAddArc && button == ui::mbRight) {
    // The right button adds the arc of the rise the box shows: a rise typed
    // since the arc was last drawn (or never entered) is taken first, as
    // Enter takes it, or refused aloud; the arc of an earlier rise is not
    // added in its place.
    if (edLocalR.Text().empty()) {
      Refuse("R出面長の数値を入力して下さい");
    } else if (edLocalR.CheckLeave() && E().RadiusEntered) {
      CloseHintPanel();
      E().RubberActive = false;
      E().RubberDrawn = false;
      E().ArcWaitsForRadius = false;
      E().RadiusEntered = false;
      E().HintText.clear();
      if (IsPoint(E().FirstPoint)) GridModel.Points[E().FirstPoint].Mark = kPointMarkPlain;
      // The state goes back to the first pick before AddArc runs, so the next arc can start even
      // when this one is refused. FirstPoint and SecondPoint are not cleared here, as AddArc still
      // reads them.
      E().ArcFirstPickStage = true;
      E().RevivedStreet = kNoIndex;
      E().RevivedItem = kNoIndex;
      AddArc();
    }
  }
}

void TGridLine::pbGridMouseUp(ui::TMouseButton button, int x, int y) {
  E().LastX = x;
  E().LastY = y;
  if (rectActive_) {
    Timer1.SetEnabled(false);
    // Drawn once more to remove it. The corners stay in rect_, because ZoomAt, reached further
    // down through the button's own handler, reads them.
    if (E().ZoomEnabled) DrawRect();
    rectActive_ = false;
  }
  if (button == ui::mbRight) MouseUpRight(x, y);
  else if (button == ui::mbLeft) MouseUpLeft(x, y);
}

void TGridLine::MouseUpLeft(int, int) {
  const std::int32_t p = E().HoverPoint;
  const std::int32_t s = E().HoverStreet;
  const std::int32_t k = E().HoverItem;
  switch (GridMode) {
    case kGridModeMovePoint: {
      if (!IsPoint(p)) break;
      // The base grid's points come first in the array. With 4 X lines and 3 Y lines, indices 0 to
      // 11 are base points that may be moved, and 12 onward were added later.
      if (p < GridModel.XLineCount * GridModel.YLineCount) {
        for (std::int32_t t = 0; t < GridModel.StreetCount; ++t)
          for (std::int32_t i = 0; i < GridModel.StreetItemCounts[t]; ++i) {
            const TGridLineRec& item = GridModel.StreetItems[t][i];
            // One arc ending at the point is enough to refuse the move; both of an arc's ends are
            // tested, on every street.
            if (item.Kind == kItemArc && (item.StColumn == p || item.EdColumn == p)) {
              Refuse("円に関係する交点は移動できません");
              return;
            }
          }
        pbGrid.Repaint();
        GridModel.Points[p].Mark = kPointMarkDelete;
        RedrawPoint(p);
        OpenHint(edXingMoveX);
      } else {
        Refuse("追加された交点（基準グリッド外）は移動できません");
      }
      break;
    }
    case kGridModePointOff:
      if (!IsPoint(p)) break;
      pbGrid.Repaint();
      GridModel.Points[p].Mark = kPointMarkDelete;
      RedrawPoint(p);
      OpenHint(edLocalX);
      break;
    case kGridModePointOn:
    case kGridModePointByAngle:
      if (!IsItemInUse(GridModel, s, k)) break;
      pbGrid.Repaint();
      GridModel.StreetItems[s][k].Mark = kItemMarkSelected;
      if (GridMode == kGridModePointByAngle) E().AngleLineFlag = false;
      RedrawItem(s, k, kItemMarkSelected);
      E().HoverLineShown = true;
      OpenHint(GridMode == kGridModePointOn ? static_cast<ui::TWinControl&>(edLocalXY)
                                            : static_cast<ui::TWinControl&>(cbxAngleLen));
      break;
    case kGridModeAddLine: AddStraightLine(); break;
    case kGridModeAddArc: {
      // The release counts as the second pick just when a rubber line is running and no radius is
      // awaited, so releases during the later stages do nothing.
      if (!E().ArcFirstPickStage || E().ArcWaitsForRadius || !E().RubberActive) break;
      E().SecondPoint = p;
      if (E().SecondPoint == E().FirstPoint) {
        Refuse("完全円の指定は別方法で行います");
        ClearEditMode();
        // The mode is set again after ClearEditMode, so the user stays in arc drawing and can pick
        // a new first point.
        GridMode = kGridModeAddArc;
        SetModeButtonColours();
        break;
      }
      if (E().RubberDrawn) DrawRubberLine(pbGrid.Canvas(), E().RubberX0, E().RubberY0, E().RubberX1, E().RubberY1);
      E().RubberActive = false;
      E().RubberDrawn = false;
      // From here on HoverPoint looks up no new points and a left press starts no new chord, so
      // both ends stay fixed until the rise is settled.
      E().ArcWaitsForRadius = true;
      E().RadiusEntered = false;
      OpenHint(edLocalR);
      break;
    }
    case kGridModeDeletePointLines: {
      if (!IsPoint(p)) break;
      TGridPointRec& point = GridModel.Points[p];
      // A click toggles: a point with the hover mark becomes marked for deletion, and one with
      // another mark goes back to plain. Point 0 is the reference point and is refused.
      if (point.Mark == kPointMarkHover) {
        if (p == 0) {
          point.Mark = kPointMarkPlain;
          RedrawPoint(p);
          Refuse("指定不可！基準点は削除できません");
        } else {
          point.Mark = kPointMarkDelete;
          RedrawPoint(p);
        }
      } else {
        point.Mark = kPointMarkPlain;
        RedrawPoint(p);
      }
      if (point.Mark == kPointMarkDelete) {
        // Marking a point also selects the live items that end at it, on every street, so the
        // right click can take them away together with the point.
        for (std::int32_t t = 0; t < GridModel.StreetCount; ++t)
          for (std::int32_t i = 0; i < GridModel.StreetItemCounts[t]; ++i) {
            TGridLineRec& item = GridModel.StreetItems[t][i];
            if (item.Kind == kItemDeleted || (item.StColumn != p && item.EdColumn != p)) continue;
            item.Mark = kItemMarkSelected;
            RedrawItem(t, i, item.Mark);
          }
      }
      break;
    }
    case kGridModeDeleteLine:
      if (!IsItemInUse(GridModel, s, k)) break;
      {
        TGridLineRec& item = GridModel.StreetItems[s][k];
        item.Mark = item.Mark == kItemMarkSelected ? kItemMarkPlain : kItemMarkSelected;
        RedrawItem(s, k, item.Mark);
      }
      break;
    case kGridModeStreetName:
      if (s < 0 || s >= GridModel.StreetCount) break;
      Refused(SelectStreetForMerge(GridModel, E().Merge, s));
      pbGrid.Repaint();
      break;
    case kGridModeDeletePoint: {
      if (!IsPoint(p)) break;
      TGridPointRec& point = GridModel.Points[p];
      if (point.Mark == kPointMarkHover) {
        const GridResult r = CheckPointDelete(GridModel, p);
        // Redrawn before the refusal is reported, so the drawing already shows the mark the check
        // has left.
        RedrawPoint(p);
        Refused(r);
      } else if (point.Mark == kPointMarkDelete) {
        point.Mark = kPointMarkPlain;
        RedrawPoint(p);
      }
      break;
    }
    case kGridModeZoom: ZoomAt(ui::mbLeft); break;
    default: break;
  }
}

void TGridLine::MouseUpRight(int, int) {
  switch (GridMode) {
    // The boxes are read as they show.
    case kGridModeMovePoint: ApplyPointMove(); break;
    case kGridModePointOff: ApplyPointOff(); break;
    case kGridModePointOn: ApplyPointOn(); break;
    case kGridModeAddLine: AddStraightLine(); break;
    case kGridModeDeletePointLines:
      // The items go first and the points after them, so the lines ending at a marked point are
      // dealt with before the point itself.
      DeleteSelectedItems(GridModel);
      DeleteMarkedPoints(GridModel);
      ResetEditState();
      break;
    case kGridModeDeleteLine:
      DeleteSelectedItems(GridModel);
      ResetEditState();
      break;
    case kGridModeStreetName: {
      bool marked = false;
      // One item with a mark above 90 settles the question; the inner loop breaks and the outer
      // one stops through its own condition.
      for (std::int32_t t = 0; t < GridModel.StreetCount && !marked; ++t)
        for (std::int32_t i = 0; i < GridModel.StreetItemCounts[t]; ++i)
          if (GridModel.StreetItems[t][i].Mark > 90) {
            marked = true;
            break;
          }
      if (!marked) {
        Refuse("通りが未指定です、マウスの左ボタンで指定します");
        break;
      }
      MarkMergeSelection(GridModel);
      pbGrid.Repaint();
      // The first street of the selection is the base, and its name is offered for editing. An
      // empty selection or a street outside the model gives an empty name.
      const std::int32_t base = E().Merge.empty() ? kNoIndex : E().Merge.Streets.front().Street;
      const std::string name =
          base >= 0 && base < GridModel.StreetCount ? GridModel.StreetNames[base].str() : std::string();
      edStreetName.SetText(name);
      // The mode has to change before OpenHint, because ShowHint chooses the panel by GridMode;
      // under the old mode it would show the message panel and leave the name box hidden.
      GridMode = kGridModeNaming;
      E().HintText = "Base St. = [ " + name + " ]";
      OpenHint(edStreetName);
      break;
    }
    case kGridModeDeletePoint:
      DeleteMarkedPoints(GridModel);
      ResetEditState();
      break;
    case kGridModeZoom: ZoomAt(ui::mbRight); break;
    case kGridModeNaming: ApplyNaming(); break;
    case kGridModePointByAngle: ApplyPointByAngle(); break;
    default: break;
  }
}

// ---- operations started by the mouse -------------------------------------------------------

void TGridLine::AddStraightLine() {
  // Releases of both buttons lead here, so without a running rubber line there is nothing to
  // finish.
  if (!E().RubberActive) return;
  E().SecondPoint = E().HoverPoint;
  gfx::TCanvas& c = pbGrid.Canvas();
  if (E().RubberDrawn) DrawRubberLine(c, E().RubberX0, E().RubberY0, E().RubberX1, E().RubberY1);
  const gfx::TPoint end = PointPixel(GridModel, E().SecondPoint);
  E().RubberX1 = end.X;
  E().RubberY1 = end.Y;
  // The rubber state is cleared before the checks, so each of the early returns below leaves none
  // behind.
  E().RubberActive = false;
  E().RubberDrawn = false;
  E().HintText.clear();
  if (IsPoint(E().FirstPoint)) GridModel.Points[E().FirstPoint].Mark = kPointMarkPlain;
  DrawFinalLine(c, E().RubberX0, E().RubberY0, E().RubberX1, E().RubberY1);
  const std::int32_t a = E().FirstPoint;
  const std::int32_t b = E().SecondPoint;
  if (!CheckLineFree(GridModel, a, b)) {
    Refuse(kPointOnNewLine);
    pbGrid.Repaint();
    return;
  }
  const LineAddCheck check = CheckLineAdd(GridModel, a, b);
  // Kept in the edit state before Passed is tested, so a refused line replaces the earlier values
  // as well.
  E().RevivedStreet = check.RevivedStreet;
  E().RevivedItem = check.RevivedItem;
  if (!check.Passed) {
    pbGrid.Repaint();
    Refuse(check.Message);
    return;
  }
  AddLineRequest request;
  request.Arc = false;
  request.FirstPoint = a;
  request.SecondPoint = b;
  request.RevivedStreet = check.RevivedStreet;
  request.RevivedItem = check.RevivedItem;
  request.Scale = GridView.Scale;
  const GridResult r = AddLineOrArc(GridModel, request);
  pbGrid.Repaint();
  Refused(r);
}

bool TGridLine::ComputeArc() {
  // The rise is read from the box on each call, so flipping the side also picks up a changed
  // entry.
  const long double rise = BoxValue(edLocalR);
  const GridResult r = ArcThroughPoints(GridModel, E().FirstPoint, E().SecondPoint, E().ArcSide, rise);
  if (r.refused) {
    Refuse(r.message);
    return false;
  }
  // The repaint clears an earlier preview and has to come before the new one, which it would
  // otherwise paint over.
  pbGrid.Repaint();
  DrawArcPreview(pbGrid.Canvas(), GridModel, GridView);
  return true;
}

// The request carries the two points and the scale but no rise, which is why pbGridMouseDown has
// the box checked before it calls this.
void TGridLine::AddArc() {
  AddLineRequest request;
  request.Arc = true;
  request.FirstPoint = E().FirstPoint;
  request.SecondPoint = E().SecondPoint;
  request.Scale = GridView.Scale;
  const GridResult r = AddLineOrArc(GridModel, request);
  pbGrid.Repaint();
  Refused(r);
}

// Success, or a refusal that has emptied the selection, leads back to picking streets with a fresh
// edit state.
void TGridLine::ApplyNaming() {
  const GridResult r = MergeStreets(GridModel, E().Merge, edStreetName.Text());
  Refused(r);
  // A refusal that keeps the selection (a name too long) keeps the naming
  // open, the name in its box to be shortened.
  if (r.refused && !E().Merge.empty()) {
    if (pnInfo.Visible()) edStreetName.SetFocus();
    return;
  }
  GridMode = kGridModeStreetName;
  ResetEditState();
}

}  // namespace vorn
