// The grid-line window: layout, show and close, painting, zoom and the
// auto-scroll timer.

#include "grid/window/grid_line_window.h"

#include <algorithm>
#include <cmath>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/rounding.h"
#include "grid/grid_file.h"
#include "grid/grid_point_ops.h"
#include "grid/window/grid_close.h"
#include "grid/window/grid_coincidence.h"
#include "grid/window/grid_drawing.h"
#include "grid/window/grid_edit_state.h"
#include "grid/window/view_zoom.h"
#include "platform/fs/files.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;
namespace pfs = platform::fs;

TGridLine::TGridLine(ui::TForm* owner, std::string workDir, std::int32_t planColor)
    : ui::TForm("GridLine", owner), workDir_(std::move(workDir)), planColor_(planColor) {
  SetCaption("通り芯（基準線）");
  SetBounds(0, 0, 1000, 700);
  SetWindowState(ui::wsMaximized);

  // Tool bar.
  Panel2.Name = "Panel2";
  Panel2.SetAlign(ui::alTop);
  Panel2.SetHeight(32);
  // Running left edge of the tool bar: place puts a button there and moves on by its width plus 2,
  // so the first two 52-pixel buttons start at 4 and 58. The order of the calls is the order on
  // the bar.
  int x = 4;
  auto place = [&](ui::TButton& b, const char* name, int width) {
    b.Name = name;
    b.SetBounds(x, 3, width, 26);
    x += width + 2;
  };
  place(BitBtn1, "BitBtn1", 52);
  place(BitBtn2, "BitBtn2", 52);
  place(BitBtn3, "BitBtn3", 52);
  place(BitBtn4, "BitBtn4", 52);
  place(bbAngleLn, "bbAngleLn", 92);
  place(BitBtn5, "BitBtn5", 52);
  place(BitBtn6, "BitBtn6", 52);
  place(BitBtn7, "BitBtn7", 52);
  place(BitBtn8, "BitBtn8", 52);
  place(BitBtn9, "BitBtn9", 52);
  place(BitBtn10, "BitBtn10", 52);
  place(BitBtn12, "BitBtn12", 44);
  place(BitBtn13, "BitBtn13", 44);
  bbAngleLn.SetHint("角度指定、延長線上の点");
  lblXspn.Name = "lblXspn";
  lblYspn.Name = "lblYspn";
  // x has reached 730 after the last button, so both totals start at 736, one above the other.
  lblXspn.SetBounds(x + 6, 2, 80, 14);
  lblYspn.SetBounds(x + 6, 16, 80, 14);
  btcheckg.Name = "btcheckg";
  // Created with a width of 0, so it takes no room on the bar.
  btcheckg.SetBounds(x + 120, 3, 0, 26);
  Label1.Name = "Label1";
  Label2.Name = "Label2";
  Label3.Name = "Label3";
  Label4.Name = "Label4";
  Image1.Name = "Image1";
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&Label1, &Label2, &Label3, &Label4, &Image1})
    c->SetBounds(x + 124, 2, 40, 0);
  edDummy.Name = "edDummy";
  edDummy.SetBounds(0, 0, 0, 0);
  // It holds the focus out of sight: nothing can be typed into it.
  edDummy.SetReadOnly(true);

  // Span input.
  sgrSpan.Name = "sgrSpan";
  sgrSpan.SetAlign(ui::alBottom);
  // One of the 80 columns is the fixed heading, which leaves 79 for spans; cell column 1 holds the
  // first.
  sgrSpan.SetColCount(80);
  sgrSpan.SetRowCount(2);
  sgrSpan.SetFixedRows(0);
  sgrSpan.SetFixedCols(1);
  // Two rows fit the grid's 55 pixels above the scroll bar of its 80 columns.
  sgrSpan.SetDefaultRowHeight(18);
  sgrSpan.SetDefaultColWidth(64);
  sgrSpan.SetColWidths(0, 72);
  sgrSpan.SetOptions(ui::kDefaultGridOptions | ui::goEditing | ui::goAlwaysShowEditor);

  // Rulers.
  Panel5.Name = "Panel5";
  Panel5.SetAlign(ui::alTop);
  Panel5.SetHeight(22);
  Panel5.SetBevelOuter(ui::TPanel::bvNone);
  Panel7.Name = "Panel7";
  Panel7.SetAlign(ui::alLeft);
  Panel7.SetWidth(24);
  sbxStreetX.Name = "sbxStreetX";
  sbxStreetX.SetAlign(ui::alClient);
  // The rulers have no scroll bars of their own; pbGridPaint and ZoomAt move them along with the
  // drawing area.
  sbxStreetX.SetScrollBarsVisible(false);
  pbStreetX.Name = "pbStreetX";
  Panel6.Name = "Panel6";
  Panel6.SetAlign(ui::alLeft);
  Panel6.SetWidth(24);
  Panel6.SetBevelOuter(ui::TPanel::bvNone);
  sbxStreetY.Name = "sbxStreetY";
  sbxStreetY.SetAlign(ui::alClient);
  sbxStreetY.SetScrollBarsVisible(false);
  pbStreetY.Name = "pbStreetY";

  // Drawing area and the hint panel.
  sbxPBbase.Name = "sbxPBbase";
  sbxPBbase.SetAlign(ui::alClient);
  pbGrid.Name = "pbGrid";
  pnInfo.Name = "pnInfo";
  lbInfo.Name = "lbInfo";
  lbInfo.SetBounds(2, 0, 106, 16);
  const std::pair<ui::TPanel*, const char*> subPanels[] = {
      {&pnInfoXingMove, "pnInfoXingMove"}, {&pnInfoAddOnLine, "pnInfoAddOnLine"},
      {&pnInfoXY, "pnInfoXY"},             {&pnInfoR, "pnInfoR"},
      {&pnInfoStreetName, "pnInfoStreetName"}, {&pnInfoMsg, "pnInfoMsg"},
      {&pnInfoAngleLn, "pnInfoAngleLn"}};
  for (const auto& [panel, name] : subPanels) {
    panel->Name = name;
    panel->SetBevelOuter(ui::TPanel::bvNone);
    panel->SetBounds(0, 16, 0, 0);
  }
  edXingMoveX.Name = "edXingMoveX";
  edXingMoveY.Name = "edXingMoveY";
  // Two boxes 17 high, at 0 and 18, end at 35, the height ShowHint gives this panel. A change to
  // one layout needs the same change in the other.
  edXingMoveX.SetBounds(4, 0, 100, 17);
  edXingMoveY.SetBounds(4, 18, 100, 17);
  bbAddOnLine.Name = "bbAddOnLine";
  edLocalXY.Name = "edLocalXY";
  bbAddOnLine.SetBounds(0, 0, 50, 16);
  edLocalXY.SetBounds(50, 0, 58, 16);
  edLocalX.Name = "edLocalX";
  edLocalY.Name = "edLocalY";
  edLocalX.SetBounds(4, 0, 100, 17);
  edLocalY.SetBounds(4, 18, 100, 17);
  edLocalR.Name = "edLocalR";
  lblLocalR.SetBounds(2, 1, 48, 14);
  edLocalR.SetBounds(50, 0, 58, 16);
  edStreetName.Name = "edStreetName";
  lblStreetName.SetBounds(2, 1, 48, 14);
  edStreetName.SetBounds(50, 0, 58, 16);
  pnInfoMsg1.Name = "pnInfoMsg1";
  pnInfoMsg2.Name = "pnInfoMsg2";
  pnInfoMsg1.SetBounds(0, 0, 108, 16);
  pnInfoMsg2.SetBounds(0, 16, 108, 16);
  bbAngleLen.Name = "bbAngleLen";
  bbAngle.Name = "bbAngle";
  cbxAngleLen.Name = "cbxAngleLen";
  cbxAngle.Name = "cbxAngle";
  // Two rows of 20 fill the 40 pixels ShowHint gives the angle panel.
  bbAngleLen.SetBounds(0, 0, 50, 20);
  cbxAngleLen.SetBounds(50, 0, 58, 20);
  bbAngle.SetBounds(0, 20, 50, 20);
  cbxAngle.SetBounds(50, 20, 58, 20);

  // Events.
  OnShow = [this](ui::TObject*) { FormShow(); };
  OnCloseQuery = [this](ui::TObject*, bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this](ui::TObject*, ui::TCloseAction&) { FormClose(); };
  pbGrid.OnPaint = [this](ui::TObject*) { pbGridPaint(); };
  pbStreetX.OnPaint = [this](ui::TObject*) { pbStreetXPaint(); };
  pbStreetY.OnPaint = [this](ui::TObject*) { pbStreetYPaint(); };
  pbGrid.OnMouseDown = [this](ui::TObject*, ui::TMouseButton b, ui::TShiftState, int px, int py) {
    pbGridMouseDown(b, px, py);
  };
  pbGrid.OnMouseMove = [this](ui::TObject*, ui::TShiftState, int px, int py) { pbGridMouseMove(px, py); };
  pbGrid.OnMouseUp = [this](ui::TObject*, ui::TMouseButton b, ui::TShiftState, int px, int py) {
    pbGridMouseUp(b, px, py);
  };
  BitBtn1.OnClick = [this](ui::TObject*) { BitBtn1Click(); };
  BitBtn2.OnClick = [this](ui::TObject*) { BitBtn2Click(); };
  BitBtn3.OnClick = [this](ui::TObject*) { BitBtn3Click(); };
  BitBtn4.OnClick = [this](ui::TObject*) { BitBtn4Click(); };
  BitBtn5.OnClick = [this](ui::TObject*) { BitBtn5Click(); };
  BitBtn6.OnClick = [this](ui::TObject*) { BitBtn6Click(); };
  BitBtn7.OnClick = [this](ui::TObject*) { BitBtn7Click(); };
  BitBtn8.OnClick = [this](ui::TObject*) { BitBtn8Click(); };
  BitBtn9.OnClick = [this](ui::TObject*) { BitBtn9Click(); };
  BitBtn10.OnClick = [this](ui::TObject*) { BitBtn10Click(); };
  bbAngleLn.OnClick = [this](ui::TObject*) { bbAngleLnClick(); };
  BitBtn12.OnClick = [this](ui::TObject*) { BitBtn12Click(); };
  BitBtn13.OnClick = [this](ui::TObject*) { BitBtn13Click(); };
  bbAddOnLine.OnClick = [this](ui::TObject*) { bbAddOnLineClick(); };
  bbAngleLen.OnClick = [this](ui::TObject*) { bbAngleLenClick(); };
  bbAngle.OnClick = [this](ui::TObject*) { bbAngleClick(); };
  btcheckg.OnClick = [this](ui::TObject*) { btcheckgClick(); };

  // Enter, Esc, the arrows and Delete of the hint boxes go to the keyboard
  // state machine, Enter through EnterHintField, which keeps the focus in a
  // box whose entry is refused; a box left any other way runs the same Enter
  // row. The span grid passes Enter and the arrows only.
  auto route = [this](ui::TWinControl& box, int number) {
    box.OnKeyDown = [this, &box, number](ui::TObject*, int& key, ui::TShiftState) {
      if (key == ui::VK_RETURN) EnterHintField(box, number, false);
      else if (key == ui::VK_ESCAPE || (key >= ui::VK_LEFT && key <= ui::VK_DOWN) || key == ui::VK_DELETE)
        GridKeyInput(key, number);
    };
    box.OnLeaveCheck = [this, &box, number](ui::TObject*, bool& accept) {
      // The last argument tells leaving the box from pressing Enter in it. A false result refuses
      // the leave.
      accept = EnterHintField(box, number, true);
    };
  };
  // Esc in a hint box gives the whole operation up (ResetEditState), what
  // the boxes hold with it.
  pnInfo.SetEscapeHasJob(true);
  for (ui::TWinControl* box : std::initializer_list<ui::TWinControl*>{&edXingMoveX, &edLocalX, &edLocalXY, &edLocalR,
                                                                      &edStreetName, &cbxAngleLen})
    route(*box, 1);
  for (ui::TWinControl* box : std::initializer_list<ui::TWinControl*>{&edXingMoveY, &edLocalY, &cbxAngle})
    route(*box, 2);
  sgrSpan.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) {
    if (key == ui::VK_RETURN) {
      GridKeyInput(key, 1);
      key = 0;  // the grid keeps its editor on the cell the input moved to
    } else if (key >= ui::VK_LEFT && key <= ui::VK_DOWN) {
      GridKeyInput(key, 1);
    }
  };
  // A span cell left any way is stored as Enter stores it, or refused aloud.
  sgrSpan.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreSpanCell(sgrSpan.Col(), sgrSpan.Row()); };
  // The right button on the drawing applies the entry as the boxes show it,
  // and the choice buttons of the panel set up the entry typed beside them:
  // neither leaves the box.
  pbGrid.SetEntryClicks({ui::mbRight});
  for (ui::TButton* b : {&bbAddOnLine, &bbAngleLen, &bbAngle}) b->SetEntryClicks({ui::mbLeft});

  // Off until a left press in the drawing area turns it on; pbGridMouseUp turns it off again.
  Timer1.SetEnabled(false);
  Timer1.SetInterval(60);
  Timer1.OnTimer = [this](ui::TObject*) { WMTimer(); };

  // Comes last, since it sizes and colours the controls that were set up above.
  FormCreate();
}

// Stops the ticks first, so that WMTimer is not called on a form being taken down.
TGridLine::~TGridLine() { Timer1.SetEnabled(false); }

// The starting state: span input folded away, the drawing fitted to the window, no hint panel and
// no rectangle in progress.
void TGridLine::FormCreate() {
  sgrSpan.SetHeight(0);
  sgrSpan.SetVisible(false);
  FitBoxesToParents();
  pnInfo.SetBounds(0, 0, 0, 0);
  pnInfo.SetVisible(false);
  rectActive_ = false;
  Display_Color_Set();
}

// The drawing area and both rulers share the plan colour. DrawRect later reads it back from
// sbxPBbase, so that box has to be among them.
void TGridLine::Display_Color_Set() {
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&Panel7, &sbxStreetX, &sbxStreetY, &sbxPBbase,
                                                              &pbStreetX, &pbStreetY, &pbGrid})
    c->SetColor(planColor_);
}

// Undoes the fixed sizes ZoomAt gives the paint boxes. They are aligned first and the scroll
// ranges updated after, because the ranges follow from the new sizes.
void TGridLine::FitBoxesToParents() {
  for (ui::TPaintBox* box : {&pbGrid, &pbStreetX, &pbStreetY}) box->SetAlign(ui::alClient);
  for (ui::TScrollBox* box : {&sbxPBbase, &sbxStreetX, &sbxStreetY}) box->UpdateRange();
  zoomed_ = false;
}

int TGridLine::ViewWidth() const { return sbxPBbase.ViewWidth(); }
int TGridLine::ViewHeight() const { return sbxPBbase.ViewHeight(); }

// The spans are added in long double and divided by 1000 for a caption in metres: 6000 and 7500
// give 13.5. The loops stop at the array capacity even if a line count is larger.
void TGridLine::ShowSpanTotals() {
  long double x = 0.0L, y = 0.0L;
  for (std::int32_t i = 0; i < GridModel.XLineCount && i < kGridMaxNames; ++i) x += GridModel.XSpans[i];
  for (std::int32_t i = 0; i < GridModel.YLineCount && i < kGridMaxNames; ++i) y += GridModel.YSpans[i];
  lblXspn.SetCaption("X=" + Num_Str3(static_cast<float>(x / 1000.0L)) + "m");
  lblYspn.SetCaption("Y=" + Num_Str3(static_cast<float>(y / 1000.0L)) + "m");
}

void TGridLine::FormShow() {
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&Label1, &Label2, &Label3, &Label4}) c->SetHeight(0);
  AngleRefToggle = 0;
  bbAngleLen.SetCaption("赤→ｍ");
  bbAngleLen.SetFontColor(gfx::clRed);
  // These two have to be reset here, because ClearGridAndEditor carries them over when it replaces
  // the rest of the edit state.
  GridEdit.RevivedStreet = kNoIndex;
  GridEdit.RevivedItem = kNoIndex;
  GridEdit.ArcWaitsForRadius = false;
  GridEdit.RadiusEntered = false;
  GridEdit.AngleLineFlag = false;
  // The old grid goes before the file is read. Without a file the window therefore opens on an
  // empty grid.
  ClearGridAndEditor();
  // The folder and the file name are joined with nothing between them, so a separator has to be
  // part of one of the two.
  const std::string path = workDir_ + kGridFileName;
  if (pfs::FileExists(path)) {
    GridModel.GridEstablished = true;
    BitBtn1.SetCaption("再入力");
    const GridResult read = TGridFile::Read(path, GridModel);
    // A refused read is reported, but the window still opens with whatever GridModel then holds.
    if (read.refused) ui::MessageDlg(read.message, ui::mtError, ui::mbOK);
  }
  ShowSpanTotals();
  pbGrid.Invalidate();
}

// An entry that cannot be taken keeps the window open before the points are even compared.
// Otherwise each coinciding pair is named in its own message, and one question follows for them
// together.
void TGridLine::FormCloseQuery(bool& canClose) {
  if (!TakePendingEntry()) {
    canClose = false;
    return;
  }
  const auto pairs = CoincidingPairsChecked(GridModel);
  for (const auto& [i, j] : pairs) ui::ShowMessage(CoincidingPairText(i, j));
  if (pairs.empty()) return;
  platform::shell::Beep();
  // OK goes back to the drawing to correct the points; Cancel lets the window close with them as
  // they are.
  if (ui::MessageDlg(kCoincidingPointsMessage, ui::mtError, ui::mbOKCancel) == ui::mrOk) canClose = false;
}

void TGridLine::FormClose() {
  Timer1.SetEnabled(false);
  PlanInitQuestions ask;
  // The questions are handed over as callbacks, so SaveGridAndPlans decides whether and when to
  // put them. An answer other than Yes counts as no.
  ask.Initialise = [] {
    return ui::MessageDlg(kAskInitialisePlans, ui::mtConfirmation, ui::mbYesNo, ui::mbNo, "確認") == ui::mrYes;
  };
  ask.ConfirmErase = [] {
    platform::shell::Beep();
    return ui::MessageDlg(kConfirmErasePlans, ui::mtWarning, ui::mbYesCancel) == ui::mrYes;
  };
  // Saving has to come before ClearGridAndEditor, which empties the GridModel being saved.
  SaveGridAndPlans(workDir_, GridModel, FloorCount, ask);
  ClearGridAndEditor();
  ResetEditState();
  GridMode = kGridModeBaseLines;
}

void TGridLine::ClearGridAndEditor() {
  // The cells are emptied before the model, since the line counts that say how many were filled
  // come from GridModel and ClearGrid would take them away. With 4 X lines, columns 1 to 4 of row
  // 0 are cleared; heading column 0 stays.
  for (std::int32_t c = 1; c <= GridModel.XLineCount && c < sgrSpan.ColCount(); ++c) sgrSpan.SetCells(c, 0, "");
  for (std::int32_t c = 1; c <= GridModel.YLineCount && c < sgrSpan.ColCount(); ++c) sgrSpan.SetCells(c, 1, "");
  ClearGrid(GridModel);
  // The revived street and item outlive the reset: they are saved, the whole record is replaced by
  // a fresh one, and they are written back.
  const std::int32_t revivedStreet = GridEdit.RevivedStreet;
  const std::int32_t revivedItem = GridEdit.RevivedItem;
  GridEdit = TGridEditState{};
  GridEdit.RevivedStreet = revivedStreet;
  GridEdit.RevivedItem = revivedItem;
  // This mode is kept outside GridEdit, so the reset above does not reach it, and the button's
  // caption has to be brought in line by hand.
  AddOnLineMode = kAddOnLineLength;
  bbAddOnLine.SetCaption(AddOnLineCaption(AddOnLineMode));
  rect_ = gfx::TRect{};
  lbInfo.SetCaption("");
}

// ---- painting -------------------------------------------------------------------

void TGridLine::pbGridPaint() {
  // The rulers follow the drawing area's scrolling.
  const int hx = sbxPBbase.HorzScrollPos();
  const int vy = sbxPBbase.VertScrollPos();
  // The ruler moves by the difference since the last paint, not to an absolute position. With the
  // ruler and rulerPosX_ at 100 and the drawing scrolled to 160, it becomes 100 - (100 - 160) =
  // 160.
  sbxStreetX.SetHorzScrollPos(sbxStreetX.HorzScrollPos() - (rulerPosX_ - hx));
  sbxStreetY.SetVertScrollPos(sbxStreetY.VertScrollPos() - (rulerPosY_ - vy));
  rulerPosX_ = hx;
  rulerPosY_ = vy;
  DrawGrid(pbGrid.Canvas(), GridModel, GridView, pbGrid.Width(), pbGrid.Height());
  pbStreetX.Invalidate();
  pbStreetY.Invalidate();
}

void TGridLine::pbStreetXPaint() { DrawXRuler(pbStreetX.Canvas(), GridModel, pbStreetX.Width(), planColor_); }

void TGridLine::pbStreetYPaint() {
  DrawYRuler(pbStreetY.Canvas(), GridModel, pbStreetY.Width(), pbStreetY.Height(), planColor_);
}

// ---- zoom and whole view -----------------------------------------------------------

void TGridLine::BitBtn12Click() {
  // An entry that is refused leaves the current mode as it is, with the box still to be corrected.
  if (!TakePendingEntry()) return;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&Label1, &Label2, &Label3, &Label4}) c->SetHeight(0);
  ResetEditState();
  // The mode and ZoomEnabled are set after ResetEditState, so the reset cannot undo them.
  GridMode = kGridModeZoom;
  GridEdit.ZoomEnabled = true;
  SetModeButtonColours();
}

void TGridLine::BitBtn13Click() {
  if (!TakePendingEntry()) return;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&Label1, &Label2, &Label3, &Label4}) c->SetHeight(0);
  WholeView();
}

void TGridLine::WholeView() {
  ResetEditState();
  FitBoxesToParents();
  // The fitted view is not scrolled, so the remembered ruler positions start again from 0.
  rulerPosX_ = 0;
  rulerPosY_ = 0;
  pbGrid.Invalidate();
}

void TGridLine::ZoomAt(ui::TMouseButton button) {
  // The rectangle is copied and emptied at once, so one drag serves one zoom step.
  const gfx::TRect r = rect_;
  rect_ = gfx::TRect{};
  TZoomRequest rq;
  // The request gathers the rectangle, the mouse, the view, the current box size and the scroll
  // position; ComputeZoomStep answers with flags, and the code below carries out those that are
  // set.
  rq.Left = r.Left, rq.Top = r.Top, rq.Right = r.Right, rq.Bottom = r.Bottom;
  rq.MouseX = GridEdit.LastX, rq.MouseY = GridEdit.LastY;
  rq.RightButton = button == ui::mbRight;
  rq.ViewWidth = ViewWidth(), rq.ViewHeight = ViewHeight();
  rq.BoxWidth = pbGrid.ClientWidth(), rq.BoxHeight = pbGrid.ClientHeight();
  rq.ScrollX = sbxPBbase.HorzScrollPos(), rq.ScrollY = sbxPBbase.VertScrollPos();
  TZoomLimits limits;
  limits.MaxTimes = 10;
  limits.ScrollAtLimit = true;
  const TZoomStep step = ComputeZoomStep(rq, limits);
  if (step.Grow) {
    // The alignment is lifted first, as a box aligned to its client area would not keep the size
    // it is given. Each ruler gets the drawing's new length along its own axis, so equal scroll
    // positions mean equal places.
    pbGrid.SetAlign(ui::alNone);
    pbGrid.SetBounds(0, 0, step.NewWidth, step.NewHeight);
    pbStreetX.SetAlign(ui::alNone);
    pbStreetX.SetBounds(0, 0, step.NewWidth, sbxStreetX.ViewHeight());
    pbStreetY.SetAlign(ui::alNone);
    pbStreetY.SetBounds(0, 0, sbxStreetY.ViewWidth(), step.NewHeight);
    // The ranges must know the larger sizes before the scroll positions are set further down, or
    // those could be cut to the old range.
    for (ui::TScrollBox* box : {&sbxPBbase, &sbxStreetX, &sbxStreetY}) box->UpdateRange();
    zoomed_ = true;
  }
  // Back to the fitted view. Nothing is left to scroll, so the step ends here.
  if (step.Fit) {
    FitBoxesToParents();
    pbGrid.Invalidate();
    return;
  }
  if (step.Scroll) {
    sbxPBbase.SetHorzScrollPos(step.ScrollX);
    sbxPBbase.SetVertScrollPos(step.ScrollY);
    // The position is read back from the drawing area instead of taken from the step, so the
    // rulers match even if the box has limited the value.
    sbxStreetX.SetHorzScrollPos(sbxPBbase.HorzScrollPos());
    sbxStreetY.SetVertScrollPos(sbxPBbase.VertScrollPos());
    // Recording the new position here leaves a difference of 0 for the next pbGridPaint; otherwise
    // it would shift the rulers a second time.
    rulerPosX_ = sbxPBbase.HorzScrollPos();
    rulerPosY_ = sbxPBbase.VertScrollPos();
  }
  pbGrid.Invalidate();
}

// ---- auto-scroll ----------------------------------------------------------------------

void TGridLine::WMTimer() {
  // The last known cursor position is used, so scrolling goes on while the cursor rests outside
  // the view and sends no moves. A tick every 60 milliseconds moves the view 20 pixels.
  const int vx = viewCursorX_;
  const int vy = viewCursorY_;
  int dx = 0, dy = 0;
  if (vx < 0) dx = -20;
  // In a view 800 wide, 0 to 799 count as inside; 800 is the first position that scrolls right.
  if (vx >= ViewWidth()) dx = 20;
  if (vy < 0) dy = -20;
  if (vy >= ViewHeight()) dy = 20;
  if (dx == 0 && dy == 0) return;
  if (dx != 0) sbxPBbase.SetHorzScrollPos(sbxPBbase.HorzScrollPos() + dx);
  if (dy != 0) sbxPBbase.SetVertScrollPos(sbxPBbase.VertScrollPos() + dy);
  // The repaint wipes the rectangle drawn at the old corner, so it is drawn just once below, at
  // the new one.
  pbGrid.Repaint();
  // The corner goes back to drawing coordinates with the scroll position actually reached: 805 in
  // the view at a scroll of 120 gives 925.
  rect_.Right = vx + sbxPBbase.HorzScrollPos();
  rect_.Bottom = vy + sbxPBbase.VertScrollPos();
  if (GridEdit.ZoomEnabled && rectActive_) DrawRect();
}

// Callers use it in pairs: a second call with the same corners removes the rectangle, so rect_
// must not change between drawing and removal without a repaint.
void TGridLine::DrawRect() { DrawZoomRectangle(pbGrid.Canvas(), rect_, sbxPBbase.Color()); }

// ---- coinciding points -------------------------------------------------------------------

void TGridLine::btcheckgClick() {
  // Reports the pairs one message at a time and changes nothing in the grid; unlike closing, it
  // asks no question afterwards.
  for (const auto& [i, j] : AllCoincidingPairs(GridModel)) ui::ShowMessage(CoincidingPairText(i, j));
}

}  // namespace vorn
