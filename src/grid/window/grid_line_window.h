#pragma once
// TGridLine (form "GridLine", "通り芯（基準線）"): the modal window in which the
// grid of the project is entered and edited. It loads "Grid.vrn" when shown
// and, when closed, saves it and writes the default framing plans (asking
// first when plan data exist). The edit modes, the keyboard state machine and
// the span input live in grid_line_modes.cpp, the mouse in
// grid_line_mouse.cpp, the drawing in grid_drawing.h.

#include <cstdint>
#include <string>
#include <vector>

#include "grid/grid_model.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/timer.h"

namespace vorn {

class TGridLine : public platform::ui::TForm {
 public:
  // `workDir` is TSecondMenu.WorkDir (with its trailing "/"), `planColor` TSecondMenu.PlanColor.
  TGridLine(platform::ui::TForm* owner, std::string workDir, std::int32_t planColor);
  ~TGridLine() override;

  // Tool bar.
  platform::ui::TPanel Panel2{this};
  platform::ui::TButton BitBtn1{&Panel2, "基準線"};
  platform::ui::TButton BitBtn2{&Panel2, "点移動"};
  platform::ui::TButton BitBtn3{&Panel2, "線上点"};
  platform::ui::TButton BitBtn4{&Panel2, "線外点"};
  platform::ui::TButton BitBtn5{&Panel2, "線追加"};
  platform::ui::TButton BitBtn6{&Panel2, "Ｒ追加"};
  platform::ui::TButton BitBtn7{&Panel2, "点線削"};
  platform::ui::TButton BitBtn8{&Panel2, "点削除"};
  platform::ui::TButton BitBtn9{&Panel2, "線削除"};
  platform::ui::TButton BitBtn10{&Panel2, "通り名"};
  platform::ui::TButton bbAngleLn{&Panel2, "線外点（角度）"};
  platform::ui::TButton BitBtn12{&Panel2, "Zoom"};
  platform::ui::TButton BitBtn13{&Panel2, "全図"};
  platform::ui::TLabel lblXspn{&Panel2, "X=0.000m"};
  platform::ui::TLabel lblYspn{&Panel2, "Y=0.000m"};
  platform::ui::TButton btcheckg{&Panel2};
  platform::ui::TLabel Label1{&Panel2, "90"};
  platform::ui::TLabel Label2{&Panel2, "180(0)"};
  platform::ui::TLabel Label3{&Panel2, "270(-90)"};
  platform::ui::TLabel Label4{&Panel2};
  platform::ui::TPaintBox Image1{&Panel2};

  // Span input (bottom).
  platform::ui::TStringGrid sgrSpan{this};

  // Top ruler.
  platform::ui::TPanel Panel5{this};
  platform::ui::TPanel Panel7{&Panel5, "XY"};
  platform::ui::TScrollBox sbxStreetX{&Panel5};
  platform::ui::TPaintBox pbStreetX{&sbxStreetX};

  // Left ruler.
  platform::ui::TPanel Panel6{this};
  platform::ui::TScrollBox sbxStreetY{&Panel6};
  platform::ui::TPaintBox pbStreetY{&sbxStreetY};

  // Drawing area.
  platform::ui::TScrollBox sbxPBbase{this};
  platform::ui::TPaintBox pbGrid{&sbxPBbase};

  // Hint panel floating in the drawing area.
  platform::ui::TPanel pnInfo{&sbxPBbase};
  platform::ui::TLabel lbInfo{&pnInfo};
  platform::ui::TPanel pnInfoXingMove{&pnInfo};
  platform::ui::TEdit edXingMoveX{&pnInfoXingMove};
  platform::ui::TEdit edXingMoveY{&pnInfoXingMove};
  platform::ui::TPanel pnInfoAddOnLine{&pnInfo};
  platform::ui::TButton bbAddOnLine{&pnInfoAddOnLine, "実長±"};
  platform::ui::TEdit edLocalXY{&pnInfoAddOnLine};
  platform::ui::TPanel pnInfoXY{&pnInfo};
  platform::ui::TEdit edLocalX{&pnInfoXY};
  platform::ui::TEdit edLocalY{&pnInfoXY};
  platform::ui::TPanel pnInfoR{&pnInfo};
  platform::ui::TLabel lblLocalR{&pnInfoR, "R出面長"};
  platform::ui::TEdit edLocalR{&pnInfoR};
  platform::ui::TPanel pnInfoStreetName{&pnInfo};
  platform::ui::TLabel lblStreetName{&pnInfoStreetName, "通り名"};
  platform::ui::TEdit edStreetName{&pnInfoStreetName};
  platform::ui::TPanel pnInfoMsg{&pnInfo};
  platform::ui::TPanel pnInfoMsg1{&pnInfoMsg};
  platform::ui::TPanel pnInfoMsg2{&pnInfoMsg};
  platform::ui::TPanel pnInfoAngleLn{&pnInfo};
  platform::ui::TButton bbAngleLen{&pnInfoAngleLn, "赤→ｍ"};
  platform::ui::TButton bbAngle{&pnInfoAngleLn, "角度"};
  platform::ui::TComboBox cbxAngleLen{&pnInfoAngleLn};
  platform::ui::TComboBox cbxAngle{&pnInfoAngleLn};

  // Takes the focus when the hint panel closes.
  platform::ui::TEdit edDummy{this};

  // Timer 1 of the window: auto-scroll while the mouse is held.
  platform::ui::TTimer Timer1;

  // Handlers.
  void FormCreate();
  void Display_Color_Set();
  void FormShow();
  void FormCloseQuery(bool& canClose);
  void FormClose();
  void pbGridPaint();
  void pbStreetXPaint();
  void pbStreetYPaint();
  void pbGridMouseDown(platform::ui::TMouseButton button, int x, int y);
  void pbGridMouseMove(int x, int y);
  void pbGridMouseUp(platform::ui::TMouseButton button, int x, int y);
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn7Click();
  void BitBtn8Click();
  void BitBtn9Click();
  void BitBtn10Click();
  void bbAngleLnClick();
  void BitBtn12Click();
  void BitBtn13Click();
  void bbAddOnLineClick();
  void bbAngleLenClick();
  void bbAngleClick();
  void btcheckgClick();
  // The auto-scroll tick.
  void WMTimer();

  // The keyboard state machine; box is 1 or 2.
  void GridKeyInput(int key, int box);
  // What Enter does in a box of the hint panel, run by Enter and by every
  // other way out of the box (`leaving`: the focus goes where that way
  // leads): the first box of a pair hands its value on to the second, which
  // then holds the entry as typed; the last box applies the operation. False
  // when the entry was refused (told).
  bool EnterHintBox(int box, bool leaving);
  // Stores the span of cell (col, row) of sgrSpan as Enter does: shown with
  // three decimals, its column counted in, the lattice rebuilt. A span below
  // 0.001 m (an emptied one between two lines too), a text that is no number
  // or a lattice too large is refused aloud and changes nothing; an empty
  // cell beyond the lines holds nothing to store.
  bool StoreSpanCell(int col, int row);
  // Takes the entry that waits in the second box of a pair (handed on by the
  // first, or typed there and left by Up), as Enter there would: before a
  // mode button ends the operation and before the close. False when refused.
  bool TakePendingEntry();
  // The boxes of the hint panel the user types into.
  std::vector<platform::ui::TWinControl*> HintBoxes();

  // Operations shared by the handlers.
  void ResetEditState();
  void ClearEditMode();
  void ShowSpanGrid();
  void HideSpanGrid();
  void CloseHintPanel();
  void SetModeButtonColours();
  // ClearGrid of the model plus the window's transient state and span cells.
  void ClearGridAndEditor();
  void ShowSpanTotals();
  void ShowHint(int x, int y, const std::string& text);
  void FillHintBoxes();

  // The rubber rectangle of the zoom and of the auto-scroll (pbGrid pixels).
  bool RubberRectActive() const { return rectActive_; }
  platform::gfx::TRect RubberRect() const { return rect_; }
  // True while the drawing is zoomed (pbGrid no longer fills its parent).
  bool Zoomed() const { return zoomed_; }

 private:
  // Base-line input: Enter in the span grid.
  void SpanEnter();
  // Rebuilds the lattice of xLines x yLines lines from the span cells, with
  // the header cells and the totals; refused (told, false) when it would not fit.
  bool RebuildFromSpanGrid(std::int32_t xLines, std::int32_t yLines);
  // The Enter row of a hint box run for `field`: a refusal keeps the focus
  // in it while its panel is open; a taken entry leaves nothing to check.
  bool EnterHintField(platform::ui::TWinControl& field, int box, bool leaving);
  // The operations the hint boxes enter: by Enter in their last box, by
  // leaving it, and by the right click, which reads the boxes as shown.
  bool EndOperation(const GridResult& result);
  bool ApplyPointMove();
  bool ApplyPointOff();
  bool ApplyPointOn();
  bool ApplyPointByAngle();
  bool StoreArcRise();
  bool StoreStreetName();
  // Zoom on mouse up of the zoom mode.
  void ZoomAt(platform::ui::TMouseButton button);
  void WholeView();
  void FitBoxesToParents();
  // Mouse pieces.
  void HoverPoint();
  void HoverLine();
  void HoverStreet();
  void RedrawPoint(std::int32_t index);
  void RedrawItem(std::int32_t street, std::int32_t item, std::int32_t mark);
  void OpenHint(platform::ui::TWinControl& box);
  void MouseUpLeft(int x, int y);
  void MouseUpRight(int x, int y);
  void AddStraightLine();
  void AddArc();
  // Computes and shows the arc of the picked points; false when refused (told).
  bool ComputeArc();
  void ApplyNaming();
  // Shows a refusal of an operation.
  void Refuse(const std::string& message);
  void Refused(const GridResult& result);
  [[noreturn]] void RefuseBoxText(platform::ui::TWinControl& box, const std::string& text);
  long double BoxValue(platform::ui::TEdit& box);
  bool ComboValue(platform::ui::TComboBox& box, long double& value);
  int ViewWidth() const;
  int ViewHeight() const;
  void DrawRect();

  std::string workDir_;
  std::int32_t planColor_;
  bool rectActive_ = false;
  platform::gfx::TRect rect_;
  bool zoomed_ = false;
  int rulerPosX_ = 0;
  int rulerPosY_ = 0;
  // Cursor in view coordinates at the last mouse event (the auto-scroll reads it).
  int viewCursorX_ = 0;
  int viewCursorY_ = 0;
  // The box of the hint panel a refusal put the cursor in (the one whose
  // value the entry lacks); EnterHintField keeps it there.
  platform::ui::TWinControl* refusalFocus_ = nullptr;
};

}  // namespace vorn
