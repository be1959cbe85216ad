// The framing-plan window: layout, show, floor change, close, destroy and
// the paint handlers.

#include "plan/editor/fsz_window.h"

#include <iterator>

#include "app/program_tables.h"
#include "openings/cell_numbers.h"
#include "platform/text/cp932.h"
#include "plan/editor/plan_mouse.h"
#include "plan/editor/plan_painting.h"
#include "plan/editor/plan_rulers.h"
#include "plan/editor/plan_view_fit.h"
#include "plan/model/composite_export.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/fsz_file.h"
#include "plan/model/plan_grid_copy.h"
#include "plan/model/plan_list_cache.h"
#include "plan/model/plan_shared_routines.h"
#include "plan/model/plan_view_transform.h"
#include "plan/model/region_tracing.h"
#include "app/sentinels.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;
namespace pfs = platform::fs;

// Builds the plan editor's window and routes its events between the controls, the model and the
// shared drawing and mouse routines. The model holds one floor at a time, chosen by the
// program-wide CurFloor, so a floor change must save, clear, set CurFloor and load, in that order.
// floorShown_ gates the rest: it turns true only after a load succeeds, and while it is false
// mouse input, floor changes and saving do nothing. The plan box leads the view, and the rulers
// copy its scroll position whenever they paint. Construction ends in FormCreate, FormShow loads
// the data, FormClose saves it, and the destructor writes a snapshot.
std::int32_t LastFloor = 1;
TFsz* Fsz = nullptr;

namespace {

// Items of the part list.
constexpr const char* kPartItems[] = {"基礎・柱", "   梁", "　 壁", "耐圧版", "スラブ"};

}  // namespace

// Takes the colours and the work directory, lays out the controls, wires the events and leaves the
// model set-up to FormCreate. No floor is loaded here; that waits for FormShow, so floorShown_ is
// still false when construction ends.
TFsz::TFsz(ui::TForm* owner, std::string workDir, std::int32_t planColor, std::int32_t msgColor)
    : ui::TForm("Fsz", owner),
      model_(NewFszModel()),
      workDir_(std::move(workDir)),
      planColor_(planColor),
      msgColor_(msgColor) {
  // Set before the layout routines and FormCreate run, so code they reach can already find the
  // window through the global pointer.
  Fsz = this;
  SetCaption("伏図作成");
  SetBounds(0, 0, 1090, 700);

  pnFunction.Name = "pnFunction";
  pnFunction.SetAlign(ui::alTop);
  pnFunction.SetHeight(30);
  LayoutTools();
  cbFloor.Name = "cbFloor";
  cbFloor.SetBounds(4, 4, 80, 22);
  cbPart.Name = "cbPart";
  cbPart.SetBounds(88, 4, 84, 22);
  for (const char* item : kPartItems) cbPart.Items.Add(item);
  cbName.Name = "cbName";
  cbName.SetBounds(176, 6, 36, 18);
  cbComrade.Name = "cbComrade";
  cbComrade.SetBounds(214, 6, 36, 18);
  pnXY_Check.Name = "pnXY_Check";
  pnXY_Check.SetBounds(254, 3, 28, 24);

  pnXRuler.Name = "pnXRuler";
  pnXRuler.SetAlign(ui::alTop);
  pnXRuler.SetHeight(20);
  pnXRuler.SetBevelOuter(ui::TPanel::bvNone);
  pnRulerCorner.Name = "pnRulerCorner";
  pnRulerCorner.SetAlign(ui::alLeft);
  // The same width as sbYStreet, so that the X ruler begins where the Y ruler ends; change both
  // together.
  pnRulerCorner.SetWidth(20);
  pnRulerCorner.SetBevelOuter(ui::TPanel::bvNone);
  sbXStreet.Name = "sbXStreet";
  sbXStreet.SetAlign(ui::alClient);
  // The rulers show no bars of their own because their paint handlers overwrite their position
  // with the plan box's; a bar here would only move the ruler away from the plan until the next
  // paint.
  sbXStreet.SetScrollBarsVisible(false);
  pbXStreet.Name = "pbXStreet";
  sbYStreet.Name = "sbYStreet";
  sbYStreet.SetAlign(ui::alLeft);
  sbYStreet.SetWidth(20);
  sbYStreet.SetScrollBarsVisible(false);
  pbYStreet.Name = "pbYStreet";
  LayoutOpeningPanel();
  LayoutRenamePanel();
  LayoutFloorCopyPanel();
  pnListName.Name = "pnListName";
  pnListName.SetAlign(ui::alRight);
  pnListName.SetWidth(0);
  pnListName.SetVisible(false);
  Label3.Name = "Label3";
  Label3.AutoSize = false;
  Label3.SetAlign(ui::alTop);
  Label3.SetHeight(18);
  lbxListName.Name = "lbxListName";
  lbxListName.SetAlign(ui::alClient);
  // The model dump: laid out without size, so neither shows.
  btCheck1.Name = "btCheck1";
  btCheck1.SetBounds(0, 0, 0, 0);
  btCheck1.SetVisible(false);
  btCheck1.OnClick = [this](ui::TObject*) { btCheck1Click(); };
  sgrCheck.Name = "sgrCheck";
  sgrCheck.SetBounds(0, 0, 0, 0);
  sgrCheck.SetVisible(false);
  Label4.Name = "Label4";
  Label4.AutoSize = false;
  Label4.SetBounds(0, 0, 0, 0);
  pnFszVBottom.Name = "pnFszVBottom";
  pnFszVBottom.SetAlign(ui::alBottom);
  pnFszVBottom.SetHeight(0);
  pnFszVBottom.SetBevelOuter(ui::TPanel::bvNone);
  sbFszVBottomL.Name = "sbFszVBottomL";
  sbFszVBottomL.SetAlign(ui::alClient);
  pbFszVBottomL.Name = "pbFszVBottomL";
  sbFszH.Name = "sbFszH";
  sbFszH.SetAlign(ui::alClient);
  pbFszH.Name = "pbFszH";
  LayoutInfoPanels();
  cbComrade.OnClick = [this](ui::TObject*) { cbComradeClick(); };
  cbName.OnClick = [this](ui::TObject*) { cbNameClick(); };
  lbxListName.OnMouseUp = [this](ui::TObject*, ui::TMouseButton b, ui::TShiftState, int, int) {
    lbxListNameMouseUp(b);
  };
  // The member-name list offers the name for the entry instead of the typed
  // one (its right click applies it), and the right button on the plan
  // applies the entry as the fields show it: neither leaves the field.
  lbxListName.SetEntryClicks({ui::mbLeft, ui::mbRight});
  pbFszH.SetEntryClicks({ui::mbRight});

  OnShow = [this](ui::TObject*) { FormShow(); };
  OnClose = [this](ui::TObject*, ui::TCloseAction&) { FormClose(); };
  cbFloor.OnSelect = [this](ui::TObject*) { cbFloorChange(); };
  cbPart.OnSelect = [this](ui::TObject*) { cbPartChange(); };
  pbFszH.OnPaint = [this](ui::TObject*) { pbFszHPaint(); };
  pbXStreet.OnPaint = [this](ui::TObject*) { pbXStreetPaint(); };
  pbYStreet.OnPaint = [this](ui::TObject*) { pbYStreetPaint(); };
  pbFszVBottomL.OnPaint = [this](ui::TObject*) { pbFszVBottomLPaint(); };
  pbFszH.OnMouseDown = [this](ui::TObject*, ui::TMouseButton b, ui::TShiftState, int x, int y) {
    pbFszHMouseDown(b, x, y);
  };
  pbFszH.OnMouseMove = [this](ui::TObject*, ui::TShiftState, int x, int y) { pbFszHMouseMove(x, y); };
  pbFszH.OnMouseUp = [this](ui::TObject*, ui::TMouseButton b, ui::TShiftState, int x, int y) {
    pbFszHMouseUp(b, x, y);
  };
  Panel29.Name = "Panel29";
  Panel29.SetBounds(960, 0, 0, 30);
  Panel29.SetVisible(false);
  Panel29.SetBevelOuter(ui::TPanel::bvNone);
  Button1.Name = "Button1";
  Button1.SetBounds(2, 3, 169, 24);
  Button1.OnClick = [this](ui::TObject*) { Button1Click(); };
  // Off until a drag needs it; a tick outside a drag would scroll the plan as soon as the last
  // pointer position lay beyond the view.
  Timer1.SetEnabled(false);
  Timer1.SetInterval(60);
  Timer1.OnTimer = [this](ui::TObject*) { WMTimer(); };
  // Last, because it takes the plan box's canvas and colours controls that the layout calls above
  // have set up.
  FormCreate();
}

// The timer stops first so that no tick meets a half-destroyed window. The model is still alive in
// this body, which FormDestroy needs for the snapshot. The global pointer is cleared only if it
// still names this window, so a newer window keeps its entry.
TFsz::~TFsz() {
  Timer1.SetEnabled(false);
  FormDestroy();
  if (Fsz == this) Fsz = nullptr;
}

void TFsz::FormCreate() {
  TFszModel& m = *model_;
  m.WorkDir = workDir_;
  m.ShowMessage = [](const std::string& text) { ui::ShowMessage(text); };
  // Captures the window, which is sound because the window owns the model: model_ is declared
  // after the controls, hence destroyed before pbFszH.
  m.RepaintPlan = [this] { pbFszH.Invalidate(); };
  InstallRegionTracing(m);
  m.MouseHeld = 0;
  m.StripFootingPass = 0;
  GeomMode = 0;
  PlanNoDraw = 0;
  State.PlanColor = planColor_;
  // Set once for the window's life; DrawTarget refreshes only the name and part fields before each
  // use.
  target_.Canvas = &pbFszH.Canvas();
  for (ui::TPaintBox* box : {&pbFszH, &pbXStreet, &pbYStreet, &pbFszVBottomL}) box->SetAlign(ui::alClient);
  Display_Color_Set();
}

// The colours chosen in 表示色変更: the plan colour behind the plan, its
// rulers, the section pane and the opening pads; the message colour behind
// the texts the plan shows (the hover label, the opening lists and counts,
// the span name).
void TFsz::Display_Color_Set() {
  // The element type is spelled out because the list mixes pointers to different control classes,
  // from which the loop could not deduce a common type.
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{
           &pnFixLocate, &pnOpenLocation1, &pnOPenLocation2, &pnOpenLocation3, &sbFszVBottomL, &sbYStreet,
           &pnXY_Check, &sbXStreet, &sbFszH, &lbFaceDot2, &cbPart, &cbFloor, &pbFszH, &pbXStreet, &pbYStreet,
           &pnRulerCorner, &pbFszVBottomL}) {
    c->SetColor(planColor_);
  }
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&lbFixReBar, &Panel3, &lbOpenSum, &Panel2, &Panel6,
                                                              &lbxFixList, &lbxSPOPen, &lbxSPStep, &lbInfo, &lbxSPW,
                                                              &lbSpanStName}) {
    c->SetColor(msgColor_);
  }
}

// Resets the editor to its starting state, then loads grid and floor. Each early return below
// leaves floorShown_ false, so a window without a grid or with an unreadable floor stays open but
// ignores the mouse and saves nothing on close.
void TFsz::FormShow() {
  TFszModel& m = *model_;
  // The second member page is not offered: its button stays hidden.
  bbObjMaterial.SetWidth(0);
  bbObjMaterial.SetVisible(false);
  m.AngleLineActive = 0;
  m.AngleLenSide = 0;
  bbAngleLen.SetCaption("赤→ｍ");
  bbAngleLen.SetFontColor(gfx::clRed);
  ShowOuterEndButton(false);
  FixRenameMode = 0;
  Panel31.SetColor(gfx::clBtnFace);
  Panel31.SetCaption("建具名称一括変更開始");
  ShowRenamePanel(false);
  m.FloorCopied = 0;
  rgCopyCondition.SetItemIndex(0);
  Label4.SetWidth(0);
  FszExportPending = 1;
  // FormClose saves the floor shown unless this has become 1 by then.
  PlanSavedOnExit = 0;
  // Cleared before the first possible return, so that a true value from an earlier showing cannot
  // let the close save a floor that was not loaded this time.
  floorShown_ = false;
  SetCaption("伏図作成  (" + Bukken.Build.str() + ")");
  State.ResetRepaint = 1;
  State.ArcPending = 0;
  m.RevRow = m.RevSeg = kNoIndex;
  PlanPrinting = 0;
  m.UpperColumnMode = 0;
  // Drops the floor kept by the last close, so the window opens on floor 1 each time.
  LastFloor = 1;
  CurFloor = LastFloor >= 1 && LastFloor <= FloorCount ? LastFloor : 1;
  if (!pfs::FileExists(pfs::JoinPath(workDir_, "Grid.vrn"))) {
    ui::ShowMessage("通り芯が設定されていません。");
    return;
  }
  if (!LoadPlanGridCopy(m)) return;
  cbFloor.Items.Clear();
  // Top floor first, so index and floor number run against each other: index = FloorCount - floor.
  // With 5 floors, floor 5 is index 0 and floor 1 is index 4; cbFloorChange turns it back the same
  // way.
  for (std::int32_t f = FloorCount; f >= 1; --f) cbFloor.Items.Add(FloorNames[f].str());
  cbFloor.SetItemIndex(FloorCount - CurFloor);
  cbPart.SetItemIndex(0);
  m.CurPart = kPartNodes;
  m.SubMode = 0;
  m.ItemButton = 0;
  m.LineTool = 0;
  InfoPanelPos = 0;
  RefreshPartTools();
  const bool loaded = LoadFloorPlan(m);
  if (!loaded) return;
  // The name lists come before FillPlanCombos and FillOpeningList, which offer names to the user;
  // the latter reads them straight from the model's caches.
  for (std::int32_t kind = 1; kind <= 7; ++kind) LoadPlanListNames(m, kind);
  FillPlanCombos();
  floorShown_ = true;
  FillOpeningList();
  pnFixList.SetWidth(0);
  pnFixList.SetVisible(false);
  // Position 5 and multiplier x1 are the starting choice; they are set before the three calls
  // below, which show them on the pads.
  m.FixLocate = 5;
  m.FixMulti = 1;
  HighlightOpeningPosition();
  ShowOpeningPosition();
  ShowOpeningMultiplier();
  m.ExtStCode = m.ExtEdCode = -1;
  HideInfoPanel();
  m.XingAddMode = 1;
  m.BelowCode = 17;
  State.RotRefList.clear();
  State.RotRefIdx = 0;
  State.ArcSide = 1;
  cbComrade.SetChecked(false);
  m.SectionShown = 0;
  // The section pane is closed and the boxes are stretched before the view is fitted, because the
  // fit below works from the plan box's width and height.
  pnFszVBottom.SetHeight(0);
  for (ui::TPaintBox* box : {&pbFszVBottomL, &pbFszH, &pbXStreet, &pbYStreet}) box->SetAlign(ui::alClient);
  State.LastScrollX = State.LastScrollY = 0;
  // The order matters: the extents are stored, the view is fitted to the box, and only then are
  // grid and nodes converted to screen positions under that view.
  StorePlanExtents(m, State);
  FszFitView(m, State, pbFszH.Width(), pbFszH.Height());
  FszGridToScreen(m);
  FszNodesToScreen(m);
  State.SectionRow = 0;
  InfoPanelPos = 0;
  lbxListName.Items.Clear();
  pnListName.SetWidth(0);
  pnListName.SetVisible(false);
  PlanPrinting = 0;
  pbFszH.Invalidate();
  Panel29.SetWidth(0);
  Panel29.SetVisible(false);
  RunFszShowPasses(m, TExportHooks{}, loaded);
}

void TFsz::FillOpeningList() {
  const TFszModel& m = *model_;
  lbxFixList.Items.Clear();
  for (std::size_t i = 0; i < m.OpeningCache.size(); ++i) {
    const std::string name = m.OpeningCache[i].Name.str();
    // The name is compared in upper case and matched anywhere, so "fx1" and "AFX2" are both left
    // out. Because of these gaps a line's index in the list is not its index in OpeningCache.
    if (FindText(platform::text::UpperAscii(name), "FX") != std::string::npos) continue;
    std::string line = name;
    // The two caches run in parallel by index. WallGroupCache may be shorter; an opening past its
    // end is listed without a girder, as is one whose entry is empty. Opening "AW1" with girder
    // "WG1" gives "AW1...WG1".
    const std::string girder = i < m.WallGroupCache.size() ? m.WallGroupCache[i].str() : std::string();
    if (!girder.empty()) line += "..." + girder;
    lbxFixList.Items.Add(line);
  }
  if (lbxFixList.Items.Count() > 0) lbxFixList.SetItemIndex(0);
}

// Leaves the tool in use, saves the old floor and loads the chosen one. If the load fails,
// floorShown_ turns false, so the emptied model is not saved over a floor when the window closes.
void TFsz::cbFloorChange() {
  TFszModel& m = *model_;
  if (!floorShown_) return;
  ShowOuterEndButton(false);
  m.SubMode = 0;
  HighlightToolButton();
  // The two slab parts do not carry over to another floor: the editor falls back to the first
  // part, and the combo, CurPart, the tool captions and the name list are moved together so that
  // they agree.
  if (m.CurPart == kPartMatSlabs || m.CurPart == kPartSlabs) {
    HighlightToolButton();
    ResetFszEditMode();
    cbPart.SetItemIndex(0);
    m.CurPart = kPartNodes;
    RefreshPartTools();
    bbItem1.SetHint("基礎／柱の名称");
    FillGBWRunNames(m);
  }
  // Must run while CurFloor still names the old floor and before ClearPlanData empties the model,
  // or the edits would be lost or filed under the wrong floor.
  SaveFloorPlan(m);
  ClearPlanData(m);
  const int a = cbFloor.ItemIndex();
  CurFloor = FloorCount - a;
  cbFloor.SetItemIndex(a);
  floorShown_ = LoadFloorPlan(m);
  FillPlanCombos();
  ResetFszEditMode();
}

void TFsz::pbFszHMouseDown(ui::TMouseButton button, int x, int y) {
  // x and y count from the corner of the whole plan box, so taking off the scroll position gives
  // the place in the visible part. Scrolled by 300, a pointer at 1120 is at 820, which is outside
  // a view 800 wide. Kept up to date even without a floor, since WMTimer reads it.
  viewCursorX_ = x - sbFszH.HorzScrollPos();
  viewCursorY_ = y - sbFszH.VertScrollPos();
  if (!floorShown_) return;
  // A press that ended the entry waiting in the panel (its field was left
  // by this click) finds nothing hovered: the hover stood still while the
  // entry waited. It hovers first, as a move there would, so that the pick
  // and the heading of the box it opens are those of the press.
  if (button == ui::mbLeft && State.InputPending == 0 && State.HoverDrawn == 0) pbFszHMouseMove(x, y);
  // Remembered in the state because PlanMouseDown receives only the position, as does PlanMouseUp
  // at the release.
  State.RightButton = button == ui::mbRight ? 1 : 0;
  PlanMouseDown(x, y);
}

void TFsz::pbFszHMouseMove(int x, int y) {
  viewCursorX_ = x - sbFszH.HorzScrollPos();
  viewCursorY_ = y - sbFszH.VertScrollPos();
  if (!floorShown_) return;
  // A repaint the last edit asked for comes first: the hover then meets the
  // floor as it is now.
  pbFszH.Canvas();
  TPlanHoverLink link = HoverLink();
  PlanMouseMove(Model(), State, link, sbFszH.Color(), x, y);
}

TPlanDrawTarget& TFsz::DrawTarget() {
  target_.NameLabels = cbName.Checked();
  target_.PartItemIndex = cbPart.ItemIndex();
  return target_;
}

TPlanHoverLink TFsz::HoverLink() {
  TPlanHoverLink link;
  link.Target = &DrawTarget();
  link.ShowPlanInfo = [this] { ShowPlanInfo(); };
  link.PlacePanel = [this](int px, int py) { PlaceInfoPanel(px, py, Model().TipText); };
  // The box is unticked while ShowPlanInfo runs, so the fields are filled as for a single element,
  // and ticked again afterwards.
  link.RefreshSameMembers = [this] {
    cbComrade.SetChecked(false);
    ShowPlanInfo();
    cbComrade.SetChecked(true);
  };
  link.SameMembers = cbComrade.Checked();
  return link;
}

void TFsz::pbFszHMouseUp(ui::TMouseButton, int x, int y) {
  viewCursorX_ = x - sbFszH.HorzScrollPos();
  viewCursorY_ = y - sbFszH.VertScrollPos();
  if (!floorShown_) {
    // Without a floor PlanMouseUp is not reached, so the timer is stopped here.
    Timer1.SetEnabled(false);
    return;
  }
  PlanMouseUp(x, y);
}

void TFsz::WMTimer() {
  TFszModel& m = *model_;
  int dx = 0, dy = 0;
  // The view covers 0 to width - 1: with a width of 800, a pointer at 799 does not scroll and one
  // at 800 does. Both axes can move in the same tick.
  if (viewCursorX_ < 0) dx = -20;
  if (viewCursorX_ >= sbFszH.ViewWidth()) dx = 20;
  if (viewCursorY_ < 0) dy = -20;
  if (viewCursorY_ >= sbFszH.ViewHeight()) dy = 20;
  if (dx == 0 && dy == 0) return;
  if (dx != 0) sbFszH.SetHorzScrollPos(sbFszH.HorzScrollPos() + dx);
  if (dy != 0) sbFszH.SetVertScrollPos(sbFszH.VertScrollPos() + dy);
  // Painted at once rather than invalidated, so the band below is drawn over the finished picture
  // and not wiped by a later paint.
  pbFszH.Repaint();
  // The scroll position is read back after the move, so the corner uses where the box really
  // stands. Pointer at -5 and position now 80 give 75 in plan-box coordinates.
  m.RubberX2 = viewCursorX_ + sbFszH.HorzScrollPos();
  m.RubberY2 = viewCursorY_ + sbFszH.VertScrollPos();
  DrawRubberBand(m, pbFszH.Canvas(), sbFszH.Color());
  pbXStreet.Invalidate();
  pbYStreet.Invalidate();
}

void TFsz::FormClose() {
  TFszModel& m = *model_;
  Timer1.SetEnabled(false);
  // Recorded before the early return and before the loop below, which leaves CurFloor at the top
  // floor.
  LastFloor = CurFloor;
  // A window that showed no floor (no grid, a damaged floor) saves nothing.
  if (PlanSavedOnExit == 1 || !floorShown_) return;
  // Comes before the loop because its first pass clears the model, and with it any unsaved edits.
  SaveFloorPlan(m);
  // Each floor is loaded in turn and none is saved here. The model ends up holding the last one,
  // and that is what the snapshot in FormDestroy is written from.
  for (std::int32_t f = 1; f <= FloorCount; ++f) {
    CurFloor = f;
    ClearPlanData(m);
    LoadFloorPlan(m);
    ResetFszEditMode();
  }
}

void TFsz::FormDestroy() {
  // Called from the destructor, where an exception that escaped would end the program.
  try {
    WriteFszSnapshot(*model_);
  } catch (const std::exception&) {
    // The snapshot is a convenience: a full disk does not stop the close.
  }
}

void TFsz::pbFszHPaint() {
  // While PlanPrinting is 1 the box draws nothing and the XY indicator keeps its last state.
  if (PlanPrinting == 1) return;
  TFszModel& m = *model_;
  // The callback lets the painting routine ask for fresh rulers; the returned check state then
  // fills the small XY panel in the tool bar.
  const TXYCheckState xy = PaintFloorPlan(m, State, DrawTarget(), pbFszH.Width(), pbFszH.Height(), [this] {
    pbXStreet.Invalidate();
    pbYStreet.Invalidate();
  });
  pnXY_Check.SetColor(xy.Color);
  pnXY_Check.SetFontColor(xy.FontColor);
  pnXY_Check.SetCaption(xy.Caption);
  pnXY_Check.SetHint(xy.Hint);
}

void TFsz::pbXStreetPaint() {
  // The ruler follows the plan box's horizontal scrolling.
  sbXStreet.SetHorzScrollPos(sbFszH.HorzScrollPos());
  PaintXRulerSpans(pbXStreet.Canvas(), *model_, State, pbXStreet.Width());
  PaintXRulerNames(pbXStreet.Canvas(), *model_, State);
}

void TFsz::pbYStreetPaint() {
  sbYStreet.SetVertScrollPos(sbFszH.VertScrollPos());
  // The ruler's texts stand on its own colour.
  pbYStreet.Canvas().Brush.Color = planColor_;
  pbYStreet.Canvas().Brush.Style = gfx::bsSolid;
  PaintYRulerSpans(pbYStreet.Canvas(), *model_, pbYStreet.Width(), pbYStreet.Height());
  PaintYRulerNames(pbYStreet.Canvas(), *model_);
}

}  // namespace vorn
