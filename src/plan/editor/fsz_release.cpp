// What a release does after its capture, by part and tool: the left button
// prepares the entry (a default name, the panel, the focused field, the
// marks that show the choice), the right button applies; the line tools
// change the plan's lines at once.

#include <cmath>

#include "app/program_tables.h"
#include "plan/editor/fsz_window.h"
#include "plan/editor/plan_editor_messages.h"
#include "plan/editor/plan_element_drawing.h"
#include "plan/editor/plan_line_adding.h"
#include "plan/editor/plan_line_overlays.h"
#include "plan/editor/plan_rotation_refs.h"
#include "plan/editor/plan_slant_heights.h"
#include "plan/editor/plan_spans.h"
#include "plan/editor/plan_street_merge.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/plan_shared_routines.h"
#include "plan/model/plan_topology.h"
#include "plan/model/plan_view_transform.h"
#include "plan/model/region_tracing.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// Turns a finished mouse release into the next step of an entry. Each of the four release handlers
// (nodes, members, regions, lines) branches on the model's sub-mode, then on the button. A left
// release sets InputPending, places the panel and moves the focus; a right release commits through
// ApplyAndReset or runs the tool's own finishing routine. The handlers share the marks in the
// Status words: a pick sets them, the commit reads them and ClearFszSelection zeroes them, so
// whatever needs the marks must run before the clearing.
constexpr char kMixedHeights[] = "基礎と柱の混合指定はできません";
constexpr char kNoGLOnColumns[] = "柱でG.L.設定はできません";
constexpr char kPointOnNewLine[] = "追加しようとする線分上に交点があります！";
constexpr char kFullCircle[] = "完全円の指定は別方法で行います";

// Selection fields hold large out-of-range numbers such as 9999 when nothing is picked, so an
// index has to pass this test before it is used on the node array.
bool NodeSlot(std::int32_t k) { return k >= 0 && k < kFszNodeCapacity; }

// An unnamed node gives the null character, which matches no letter test, so it counts neither as
// a footing nor as a column.
char First(const TFszColumnRec& n) {
  const std::string name = n.Name.str();
  return name.empty() ? '\0' : name[0];
}

}  // namespace

// Opens the panel for one field. The prefill goes only into an empty combo box, so a text already
// there stays; for a plain edit field the caret moves behind the text so that typing appends.
void TFsz::OpenPanelOn(ui::TWinControl& field, int x, int y, const std::string& prefill) {
  State.InputPending = 1;
  PlaceInfoPanel(x, y, Model().TipText);
  if (auto* box = dynamic_cast<ui::TComboBox*>(&field)) {
    if (!prefill.empty() && box->Text().empty()) box->SetText(prefill);
  }
  FocusField(field);
  if (auto* edit = dynamic_cast<ui::TEdit*>(&field)) edit->SetSelStart(static_cast<int>(edit->Text().size()));
}

// The commit has to come first: the clearing wipes the selection and its marks and declares the
// entry fields checked, after which there would be nothing left to store.
void TFsz::ApplyAndReset() {
  CommitEntry();
  ClearFszSelection();
}

// Here count is the number of nodes the capture took. Most left-button branches ignore a release
// that took none, while a right release acts on the marks left by earlier picks.
void TFsz::ReleaseNodes(std::int32_t count, int x, int y) {
  TFszModel& m = Model();
  const bool right = State.RightButton == 1;
  // Recounts the picked nodes by the first letter of the name, in either case. Picked nodes F1, C2
  // and c3 give one footing and two columns; a name with another letter, or no name, is left out
  // of both counts.
  auto countNames = [&] {
    State.SelFootingCount = State.SelColumnCount = 0;
    for (std::int32_t k = 0; k < m.ColumnCount && k < kFszNodeCapacity; ++k) {
      if (m.Column[k].Status != kMarkPicked) continue;
      const char c = First(m.Column[k]);
      if (c == 'F' || c == 'f') ++State.SelFootingCount;
      if (c == 'C' || c == 'c') ++State.SelColumnCount;
    }
  };
  switch (m.SubMode) {
    case 1:
      if (right) {
        // A zero here lets the clearing that follows skip its repaint once, provided
        // InpCond.ReDraw is 0; ClearFszSelection then sets the flag back to 1.
        State.ResetRepaint = 0;
        return ApplyAndReset();
      }
      if (count >= 1) OpenPanelOn(cbxFCName, x, y, CurFloor == 1 ? "F" : "C");
      return;
    case 2:
      if (right) return ApplyAndReset();
      if (count >= 1 && NodeSlot(State.RotNode)) {
        // The node's axis cross, drawn straight on the plan until the next repaint.
        gfx::TCanvas& c = pbFszH.Canvas();
        const TFszColumnRec& n = m.Column[State.RotNode];
        const float cx = n.X + n.SetBackX, cy = n.Y + n.SetBackY;
        c.Pen.Color = gfx::clYellow;
        // The second arm is drawn only when a second face was chosen, that is when FaceChoice2 is
        // below 9999.
        for (int axis = 0; axis < (State.FaceChoice2 < 9999 ? 2 : 1); ++axis) {
          // AxisAngle is in full turns. With 0 the first arm runs from cx + 2 to cx - 2 at the
          // height cy; the second adds a quarter turn and stands upright on it.
          const long double a = 2.0L * 3.14159265358979323846L * (n.AxisAngle + 0.25L * axis);
          const float dx = static_cast<float>(2.0L * std::cos(a)), dy = static_cast<float>(2.0L * std::sin(a));
          c.MoveTo(PlanToScreenX(m, cx + dx), PlanToScreenY(m, cy + dy));
          c.LineTo(PlanToScreenX(m, cx - dx), PlanToScreenY(m, cy - dy));
        }
      }
      State.InputPending = 1;
      if (State.RotNode < 9999) ShowPlanInfo();
      PlaceInfoPanel(x, y, m.TipText);
      m.TargetSelected = 1;
      FocusField(cbxFCRefFace1);
      return;
    case 3:
      if (right) return ClearFszSelection();
      // On failure neither InputPending nor TargetSelected is set here, so no value is awaited;
      // the repaint removes what was drawn for the pick.
      if (!CollectRotationReferences(m, State, count)) {
        ui::ShowMessage(kRotationRefsWrong);
        pbFszH.Invalidate();
        return;
      }
      if (count == 1) ShowRotationReference();
      State.InputPending = 1;
      m.TargetSelected = 1;
      PlaceInfoPanel(x, y, m.TipText);
      return;
    case 4:
      if (right) return ApplyAndReset();
      if (count < 1) return;
      countNames();
      // One height entry serves all picked nodes, so footings and columns picked together are
      // refused and the whole selection is dropped.
      if (State.SelFootingCount >= 1 && State.SelColumnCount >= 1) {
        ui::ShowMessage(kMixedHeights);
        return ClearFszSelection();
      }
      return OpenPanelOn(cbxFCHeight, x, y);
    case 5:
      if (right) return ApplyAndReset();
      // The girder runs through the picked nodes show which members move.
      for (std::int32_t k = 0; k < m.ColumnCount && k < kFszNodeCapacity; ++k) {
        if (m.Column[k].Status != kMarkPicked) continue;
        for (std::int32_t r = 0; r < m.GBWGroupnumber && r < kFszLineCapacity; ++r) {
          for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity;) {
            const TFszLineRec& l = m.Line[r][s];
            if (l.Kind != kItemDeleted && (l.StColumn == k || l.EdColumn == k)) {
              // The mark is set before the run is looked up, so that FindDrawGBWRun already meets
              // it on this segment.
              m.GBW[r][s].Status = kMarkPicked;
              const std::int32_t run = FindDrawGBWRun(m, DrawTarget(), r, s);
              // The run number holds first * 1000 + last: 3005 means segments 3 to 5, so the scan
              // goes on at 6. Taking the larger of last and s keeps the loop moving forward even
              // if the run ends before s.
              s = std::max(run % 1000, s) + 1;
            } else {
              ++s;
            }
          }
        }
      }
      return OpenPanelOn(cbxSetBackX, x, y);
    // Both sub-modes share the cbxGL field. A single picked column is enough to refuse the entry,
    // even when footings are picked with it.
    case 6:
    case 11:
      if (right) return ApplyAndReset();
      if (count < 1) return;
      countNames();
      if (State.SelColumnCount >= 1) {
        ui::ShowMessage(kNoGLOnColumns);
        return ClearFszSelection();
      }
      return OpenPanelOn(cbxGL, x, y);
    default:
      return;
  }
}

// Shows only the first collected reference, drawn straight on the canvas, so it lasts until the
// next paint. It needs the list and RotNode that CollectRotationReferences has just been given to
// fill.
void TFsz::ShowRotationReference() {
  TFszModel& m = Model();
  if (State.RotRefList.empty() || !NodeSlot(State.RotNode)) return;
  gfx::TCanvas& c = pbFszH.Canvas();
  const float e = State.RotRefList[0];
  // The horizontal axis has no segment behind it, so it is drawn as a line two plan units long
  // through the node's set-back position.
  if (e == kHorizontalAxis) {
    const TFszColumnRec& n = m.Column[State.RotNode];
    const float x = n.X + n.SetBackX, y = n.Y + n.SetBackY;
    c.Pen.Color = gfx::clYellow;
    c.MoveTo(PlanToScreenX(m, x - 1.0f), PlanToScreenY(m, y));
    c.LineTo(PlanToScreenX(m, x + 1.0f), PlanToScreenY(m, y));
    return;
  }
  const TRotRef ref = DecodeRotRef(e);
  // Kind serves as the number of segments from Seg on: Seg 4 with Kind 2 draws segments 4 and 5.
  for (std::int32_t k = ref.Seg; k < ref.Seg + ref.Kind && k < kFszSegmentCapacity; ++k) {
    if (ref.Row < 0 || ref.Row >= kFszLineCapacity) break;
    // The mark exists only while the segment is drawn and is put to 0 right after, so the
    // reference does not stay behind as a picked member.
    m.GBW[ref.Row][k].Status = 1;
    DrawFszGBWSegment(c, m, ref.Row, k);
    m.GBW[ref.Row][k].Status = 0;
  }
}

// Girders and walls share these tool numbers but differ in fields and prefills. The early returns
// come in a fixed order: empty clicks, lines without a wall, then the span tools, which never
// reach the common entry code below.
void TFsz::ReleaseMembers(std::int32_t count, int x, int y) {
  TFszModel& m = Model();
  const bool right = State.RightButton == 1;
  const bool walls = m.CurPart == kPartWalls;
  const std::int32_t tool = m.SubMode;
  auto repaint = [this] { pbFszH.Repaint(); };
  // In 名称, and in 開口 of the walls, a click that took no member leaves all
  // as it was: the entry of a member picked before goes on waiting; without
  // one the hover goes on (a value awaited for nothing would stop it, and
  // every later click). A name box opened on nothing would take a name for
  // no member, under the heading of whatever was hovered last.
  if (!right && count == 0 && (tool == 1 || (walls && tool == kWallOpeningsTool))) return;
  // A line without a wall takes no opening: said at the click, before the
  // box opens for one.
  if (walls && tool == kWallOpeningsTool && !right && !SegmentHasWall(m, m.SelRow, m.SelSeg)) {
    ClearFszSelection();
    ui::ShowMessage(plan_messages::kNoWallForOpening);
    return;
  }
  if (tool == 6) {
    if (right) return;
    ShowSpanRuns(m, &pbFszH.Canvas());
    // Sub-mode 26 is the second stage of the span tool: the runs are on show, and each further
    // left release toggles joints until a right release goes back to 6.
    m.SubMode = 26;
    ShowPlanInfo();
    PlaceInfoPanel(x, y, m.TipText);
    return;
  }
  if (tool == 26) {
    if (right) {
      m.SubMode = 6;
      return ClearFszSelection();
    }
    ToggleSpanJoints(m, &pbFszH.Canvas());
    return;
  }
  // This also runs for the right button. A commit clears InputPending again, whereas a right
  // release with an empty formula returns below and leaves the entry waiting.
  if (walls && (tool == 1 || tool == 4)) {
    State.InputPending = 1;
    repaint();
  }
  if (right) {
    // An opening without a formula has nothing to commit, so the selection is kept and the user
    // can still type one.
    if (tool == 4 && walls && edSPWFormulaEntry.Text().empty()) return;
    if (tool >= 1 && tool <= 4) ApplyAndReset();
    return;
  }
  switch (tool) {
    case 1:
      State.InputPending = 1;
      repaint();
      // The proposed name is W for a wall, FG for a girder on floor 1 and G for a girder on other
      // floors.
      return OpenPanelOn(walls ? cbxWName : cbxGName, x, y, walls ? "W" : (CurFloor == 1 ? "FG" : "G"));
    case 2:
      State.InputPending = 1;
      m.TargetSelected = 1;
      repaint();
      if (State.FaceRow < 9999) ShowPlanInfo();
      PlaceInfoPanel(x, y, m.TipText);
      return FocusField(walls ? cbxWRefFace : cbxGRefFace);
    case 3:
      State.InputPending = 1;
      repaint();
      PlaceInfoPanel(x, y, m.TipText);
      return FocusField(walls ? cbxWallHeightSt : cbxSLSt);
    case 4:
      if (walls) {
        // The click position is copied because ClickX and ClickY belong to the latest click, while
        // the opening keeps the point it was started from.
        State.FixClickX = State.ClickX;
        State.FixClickY = State.ClickY;
        std::string text = edSPWFormulaEntry.Text();
        // The two tests run in order and the second overrides the first: FixLocate 11 gives W*, 13
        // gives H*, and 9 or less keeps the text already typed. The caret then goes behind the
        // star.
        if (m.FixLocate > 9) text = "W*";
        if (m.FixLocate > 12) text = "H*";
        edSPWFormulaEntry.SetText(text);
        FocusField(edSPWFormulaEntry);
        edSPWFormulaEntry.SetSelStart(static_cast<int>(text.size()));
        return;
      }
      // Girder tool 4 has no field of its own here, so the focus goes to edDumyDel while the entry
      // waits.
      State.InputPending = 1;
      m.TargetSelected = 1;
      repaint();
      PlaceInfoPanel(x, y, m.TipText);
      return edDumyDel.SetFocus();
    default:
      return;
  }
}

// Handles mat slabs and slabs alike; only the name prefix, the traced part and the extra member
// drawing differ. Tools 6 and 11 work on the outline's line segments instead of on picked regions.
void TFsz::ReleaseRegions(std::int32_t count, int x, int y) {
  TFszModel& m = Model();
  const bool right = State.RightButton == 1;
  const bool mat = m.CurPart == kPartMatSlabs;
  switch (m.SubMode) {
    case 1:
      if (right) return ApplyAndReset();
      if (count < 1) return;
      State.InputPending = 1;
      return OpenPanelOn(cbxSName, x, y, mat ? "FS" : (CurFloor == 1 ? "DS" : "S"));
    case 2:
      if (right) return ApplyAndReset();
      if (count >= 1) OpenPanelOn(cbxSLevel, x, y);
      return;
    case 3:
    case 4: {
      // The entry is set waiting and the plan repainted for both buttons; a right release with an
      // empty formula therefore ends nothing.
      State.InputPending = 1;
      pbFszH.Repaint();
      if (right) {
        if (!edSPWFormulaEntry.Text().empty()) ApplyAndReset();
        return;
      }
      State.FixClickX = State.ClickX;
      State.FixClickY = State.ClickY;
      std::string text = edSPWFormulaEntry.Text();
      // Works as for the wall openings, with other prefixes: FixLocate 10 to 12 gives L*, above 12
      // gives S*.
      if (m.FixLocate > 9) text = "L*";
      if (m.FixLocate > 12) text = "S*";
      edSPWFormulaEntry.SetText(text);
      FocusField(edSPWFormulaEntry);
      edSPWFormulaEntry.SetSelStart(static_cast<int>(text.size()));
      return;
    }
    case 5:
      if (right) return ApplyAndReset();
      if (count < 1) return;
      State.InputPending = 1;
      m.TargetSelected = 1;
      PlaceInfoPanel(x, y, m.TipText);
      return edDumyDel.SetFocus();
    case 6:
    case 11: {
      if (right) {
        // The order matters. The marks are stored before the tracing and before the clearing,
        // which zeroes the segments' Status; they are then loaded again so that the tool goes on
        // showing them.
        StoreRegionLineMarks(m);
        if (m.TraceRegions) m.TraceRegions(m.CurPart);
        ClearFszSelection();
        LoadRegionLineMarks(m);
        pbFszH.Invalidate();
        return;
      }
      const std::int32_t r = m.SelRow, s = m.SelSeg;
      if (r < 0 || r >= kFszLineCapacity || s < 0 || s >= kFszSegmentCapacity) return;
      TFszGBWRec& g = m.GBW[r][s];
      // A toggle: a segment in the hover-run state becomes chosen, and one in another state falls
      // back to 0.
      g.Status = g.Status == kMarkHoverRun ? kMarkChosen : 0;
      DrawFszGBWSegment(pbFszH.Canvas(), m, r, s);
      if (mat) DrawGBWMember(m, DrawTarget(), r, s, s);
      // Outer ends are stored at each left click, while the marks of tool 6 wait for the right
      // button.
      if (m.SubMode == 11) StoreOuterEndMarks(m);
      return;
    }
    default:
      return;
  }
}

// Line tools work on SelNode, SelRow and SelSeg, which the press or hover has left in the model.
// Sub-modes 21 and 22 are second stages entered from 11 and 12 by a right release.
void TFsz::ReleaseLines(int x, int y) {
  TFszModel& m = Model();
  const bool right = State.RightButton == 1;
  gfx::TCanvas& c = pbFszH.Canvas();
  const std::int32_t r = m.SelRow, s = m.SelSeg;
  const bool segment = r >= 0 && r < kFszLineCapacity && s >= 0 && s < kFszSegmentCapacity;
  switch (m.SubMode) {
    case 2:
      if (!right) {
        State.InputPending = 1;
        return FocusField(cbxAddXingX);
      }
      // A point needs both distances, so a right release with one field empty changes nothing and
      // the entry stays open.
      if (!cbxAddXingX.Text().empty() && !cbxAddXingY.Text().empty()) ApplyAndReset();
      return;
    case 3: {
      InvalidateRegions(m);
      // The node under the release ends the line begun at AnchorNode. If either is missing, only a
      // repaint follows, which takes the rubber line away.
      m.EndNode = m.SelNode;
      if (m.AnchorNode >= 9999 || m.EndNode >= 9999 || !NodeSlot(m.AnchorNode) || !NodeSlot(m.EndNode)) {
        pbFszH.Invalidate();
        return;
      }
      // The final line ends at the node's own screen position and not at the mouse, so it shows
      // the line that would really be added.
      const int ex = m.Column[m.EndNode].ScreenX + m.Column[m.EndNode].PixelDX;
      const int ey = m.Column[m.EndNode].ScreenY + m.Column[m.EndNode].PixelDY;
      State.RubberLineOn = State.RubberLineDrawn = State.RunHighlighted = 0;
      m.Column[m.AnchorNode].Status = 0;
      DrawFszFinalLine(c, State, ex, ey);
      if (!CheckPlanLinePoints(m)) {
        ui::ShowMessage(kPointOnNewLine);
        pbFszH.Invalidate();
        return;
      }
      // The point check above reports its refusal; this one only skips the adding, and the repaint
      // then shows the plan unchanged.
      if (CheckPlanLineSegments(m)) PlanLine_Add(m, false);
      pbFszH.Invalidate();
      return;
    }
    case 4:
      if (right || State.ArcStartReady != 1) return;
      m.EndNode = m.SelNode;
      // An arc needs two different nodes. Ending on the start node would be a full circle, so the
      // drawing is given up and the arc tool set up anew.
      if (m.EndNode == m.AnchorNode || m.EndNode >= 9999 || m.AnchorNode >= 9999) {
        ui::ShowMessage(kFullCircle);
        ResetFszEditMode();
        m.CurPart = kPartLines;
        m.SubMode = 4;
        return;
      }
      State.ArcEndNode = m.EndNode;
      State.RubberLineOn = State.RubberLineDrawn = 0;
      State.ArcInProgress = 1;
      State.InputPending = 1;
      // The click position is moved onto the end node, so that later steps start from the node and
      // not from where the mouse happened to be.
      if (NodeSlot(m.EndNode)) {
        State.ClickX = m.Column[m.EndNode].ScreenX + m.Column[m.EndNode].PixelDX;
        State.ClickY = m.Column[m.EndNode].ScreenY + m.Column[m.EndNode].PixelDY;
      }
      State.ArcPending = 0;
      return FocusField(cbxGBWR);
    case 5: {
      if (right) {
        InvalidateRegions(m);
        RemoveMarkedPoints(m);
        ClearFszSelection();
        pbFszH.Invalidate();
        return;
      }
      const std::int32_t n = m.SelNode;
      if (!NodeSlot(n)) return;
      if (m.Column[n].Status == kMarkPicked) {
        // The check takes the node from the model and answers through its Status: only a node it
        // leaves in the hover-run state is drawn as marked for removal. A second click on such a
        // node takes the mark off.
        CheckPointRemovable(m);
        if (m.Column[n].Status == kMarkHoverRun) DrawFszNode(c, m, n);
      } else if (m.Column[n].Status == kMarkHoverRun) {
        m.Column[n].Status = 0;
        DrawFszNode(c, m, n);
      }
      return;
    }
    case 7:
      if (right) {
        // Deleting reads the marks, so the clearing comes after it; the run ends are put in order
        // once the segments are gone.
        InvalidateRegions(m);
        DeleteMarkedSegments(m);
        NormalizeRunEnds(m);
        ClearFszSelection();
        pbFszH.Invalidate();
        return;
      }
      if (!segment) return;
      m.GBW[r][s].Status = m.GBW[r][s].Status == kMarkHoverRun ? kMarkChosen : 0;
      DrawFszGBWSegment(c, m, r, s);
      DrawGBWMember(m, DrawTarget(), r, s, s);
      return;
    case 9:
      return ZoomByRubberBand();
    case 11:
      if (!right) {
        if (segment) PickMergeStreet(m, State, r, &c);
        return;
      }
      State.InputPending = 1;
      // The pick is finished before its list is read. ClearFszSelection must not run in between,
      // since it empties StreetMerge.
      FinishStreetPick(m, &c);
      {
        const auto& picked = State.StreetMerge.Streets;
        // The first street picked proposes the name. With none picked the index is -1 and the box
        // is left empty.
        const std::int32_t first = picked.empty() ? -1 : picked[0].Street;
        const std::string name = first >= 0 && first < kFszLineCapacity ? m.LineNames[first].str() : std::string();
        cbxStreetName.SetText(name);
        m.SubMode = 21;
        m.TipText = "Base St. = [ " + name + " ]";
      }
      PlaceInfoPanel(x, y, m.TipText);
      return FocusField(cbxStreetName);
    case 12:
      if (!right) {
        if (r < 0 || r >= kFszLineCapacity) return;
        // A click takes the whole line: each segment of the row is toggled by its own state.
        for (std::int32_t k = 0; k < m.GBWMemberNum[r] && k < kFszSegmentCapacity; ++k) {
          m.GBW[r][k].Status = m.GBW[r][k].Status == kMarkHoverRun ? kMarkChosen : 0;
          DrawFszGBWSegment(c, m, r, k);
        }
        return;
      }
      // The repaint comes before the marking because MarkSlantNodes draws directly on the canvas,
      // and a later paint would cover it.
      pbFszH.Repaint();
      MarkSlantNodes(m, &c);
      m.SubMode = 22;
      PlaceInfoPanel(x, y, m.TipText);
      return;
    case 13:
      if (right) return;
      State.SectionRow = m.SelRow;
      pbFszVBottomL.Invalidate();
      return;
    case 21:
      if (!right) return;
      {
        // A right release stands in for the Return key, so both ways of confirming the street name
        // run through PlanKeyEntry.
        int key = ui::VK_RETURN;
        PlanKeyEntry(key, 1);
      }
      return;
    case 22:
      State.InputPending = 1;
      if (!right) {
        FocusField(cbxSlantHigh);
        return;
      }
      // Unlike the other tools this branch commits without calling ClearFszSelection itself.
      CommitEntry();
      return;
    default:
      return;
  }
}

}  // namespace vorn
