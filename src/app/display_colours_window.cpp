/*
 * Shows the two colours in a grid, one row each, and keeps the choice as text in column 3 until it
 * is accepted. The cell texts are the only store of the new colours: the colour dialog and the
 * reset button write them, the draw handler paints from them, and accepting converts them back to
 * integers. The accepted values go straight into the caller's variables through references, and
 * closing saves what those variables hold.
 */
#include "app/display_colours_window.h"

#include <stdexcept>

#include "app/display_colours.h"
#include "app/input_checks.h"
#include "platform/gfx/canvas.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// The integer of a cell, as the framework converts it (decimal or "$" hex).
std::int32_t CellInteger(const std::string& text) {
  // Throws for a text that is no integer, so the handlers that call it stop there, before the
  // dialog opens or the file is written.
  std::int32_t v = 0;
  if (!TryTextToInt(text, v)) throw std::invalid_argument(IntegerConversionMessage(text));
  return v;
}

}  // namespace

// Both colours are kept as references, so the caller's variables must outlive the window.
Tfm_Color_Form::Tfm_Color_Form(std::int32_t& planColor, std::int32_t& msgColor, std::string progDir,
                               ui::TForm* owner)
    : ui::TForm("fm_Color_Form", owner),
      StringGrid1(this),
      Panel1(this),
      Button1(&Panel1, "色変更"),
      Button2(&Panel1, "標準に戻す"),
      Button3(&Panel1, "決定"),
      Button4(&Panel1, "ｷｬﾝｾﾙ"),
      planColor_(planColor),
      msgColor_(msgColor),
      progDir_(std::move(progDir)) {
  SetCaption("躯体積算（ＶＯＲＮ）");
  SetBorderStyle(ui::bsSingle);
  Position = ui::poScreenCenter;
  SetWidth(416);
  SetHeight(190);

  Panel1.Name = "Panel1";
  Panel1.SetCaption("");
  Panel1.SetAlign(ui::alBottom);
  Panel1.SetHeight(41);
  Button1.Name = "Button1";
  Button2.Name = "Button2";
  Button3.Name = "Button3";
  Button4.Name = "Button4";
  int x = 8;
  // The buttons start at 8, 108, 208 and 308; the last ends at 400, inside the window's width of
  // 416.
  for (ui::TButton* b : {&Button1, &Button2, &Button3, &Button4}) {
    b->SetBounds(x, 8, 92, 25);
    x += 100;
  }
  ColorDialog1.Name = "ColorDialog1";

  StringGrid1.Name = "StringGrid1";
  StringGrid1.SetAlign(ui::alClient);

  Button1.OnClick = [this](ui::TObject* s) { Button1Click(s); };
  Button2.OnClick = [this](ui::TObject* s) { Button2Click(s); };
  Button3.OnClick = [this](ui::TObject* s) { Button3Click(s); };
  Button4.OnClick = [this](ui::TObject* s) { Button4Click(s); };
  Button3.SetDefault(true);  // Enter decides, Esc cancels
  Button4.SetCancel(true);
  StringGrid1.OnDblClick = [this](ui::TObject* s) { Button1Click(s); };
  StringGrid1.OnMouseDown = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int px, int py) {
    StringGrid1MouseDown(s, b, sh, px, py);
  };
  StringGrid1.OnDrawCell = [this](ui::TObject* s, int c, int r, ui::TRect rc, unsigned st) {
    StringGrid1DrawCell(s, c, r, rc, st);
  };
  // The grid fills the window: its own resize comes after it has been laid
  // out, the window's may come before.
  OnResize = [this](ui::TObject* s) { FormResize(s); };
  StringGrid1.OnResize = [this](ui::TObject* s) { FormResize(s); };
  OnShow = [this](ui::TObject* s) { FormResize(s); };
  OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };

  // The columns and rows must exist before their sizes are set, so this comes before the first
  // layout.
  FormCreate(this);
  FormResize(this);
}

void Tfm_Color_Form::FormCreate(ui::TObject*) {
  StringGrid1.SetColCount(4);
  StringGrid1.SetRowCount(3);
  StringGrid1.SetFixedRows(1);
  StringGrid1.SetFixedCols(1);
  // The cells are painted by StringGrid1DrawCell alone.
  StringGrid1.DefaultDrawing = false;
  StringGrid1.SetCells(2, 0, "現在の色");
  StringGrid1.SetCells(3, 0, "変更後の色");
  StringGrid1.SetCells(0, 1, "通芯･伏図");
  StringGrid1.SetCells(0, 2, "メッセージＢＯＸ");
  // Both columns start with the same colour; the buttons change column 3 only, so column 2 stays
  // for comparison.
  StringGrid1.SetCells(2, 1, std::to_string(planColor_));
  StringGrid1.SetCells(3, 1, std::to_string(planColor_));
  StringGrid1.SetCells(2, 2, std::to_string(msgColor_));
  StringGrid1.SetCells(3, 2, std::to_string(msgColor_));
  // The selection mark of the row selected at the start (row 1), so that
  // its column is not shown empty before the first click.
  StringGrid1.SetCells(1, StringGrid1.Row() < 1 ? 1 : StringGrid1.Row(), "*");
}

void Tfm_Color_Form::FormResize(ui::TObject*) {
  // Measured inside the border and the grid lines, so that the cells fit
  // without a scroll bar.
  const int u = (StringGrid1.ClientWidth() - StringGrid1.ColCount()) / 32;
  // The columns share 32 units as 10 + 2 + 10 + 10. A client width of 404 gives (404 - 4) / 32 =
  // 12, so they become 120, 24, 120 and 120 wide.
  StringGrid1.SetColWidths(0, 10 * u);
  StringGrid1.SetColWidths(1, 2 * u);
  StringGrid1.SetColWidths(2, 10 * u);
  StringGrid1.SetColWidths(3, 10 * u);
  for (int r = 0; r < StringGrid1.RowCount(); ++r) StringGrid1.SetRowHeights(r, StringGrid1.ClientHeight() / 3 - 2);
}

void Tfm_Color_Form::StringGrid1MouseDown(ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
  // Clears the whole mark column first, so that a single row carries the "*".
  for (int r = 0; r < StringGrid1.RowCount(); ++r) StringGrid1.SetCells(1, r, "");
  StringGrid1.SetCells(1, StringGrid1.Row(), "*");
}

void Tfm_Color_Form::StringGrid1DrawCell(ui::TObject*, int ACol, int ARow, ui::TRect Rect, unsigned) {
  gfx::TCanvas& canvas = StringGrid1.Canvas();
  if ((ACol == 2 || ACol == 3) && ARow > 0) {
    // An empty colour cell is filled in with white while it is drawn, so later reads of it find a
    // number.
    if (StringGrid1.Cells(ACol, ARow).empty()) StringGrid1.SetCells(ACol, ARow, "$00FFFFFF");
    std::int32_t colour = gfx::clWhite;
    TryTextToInt(StringGrid1.Cells(ACol, ARow), colour);
    canvas.Brush.Color = colour;
    canvas.Brush.Style = gfx::bsSolid;
    canvas.FillRect(Rect);
    // Leaves before the text is drawn: a colour cell shows its colour and not the number.
    return;
  }
  if (ACol == 1 && ARow > 0) {
    canvas.Brush.Color = gfx::clWhite;
    canvas.Font.Color = gfx::clBlack;
  }
  canvas.FillRect(Rect);
  canvas.DrawText(StringGrid1.Cells(ACol, ARow), Rect, gfx::DT_SINGLELINE | gfx::DT_CENTER | gfx::DT_VCENTER);
}

// Also runs on a double click in the grid, and works on the selected row whichever column was hit.
void Tfm_Color_Form::Button1Click(ui::TObject*) {
  const int row = StringGrid1.Row();
  const std::string cell = StringGrid1.Cells(3, row);
  ColorDialog1.Color = cell.empty() ? 0 : CellInteger(cell);
  // A cancelled dialog keeps the colour it was opened with.
  ColorDialog1.Execute();
  // Stored in decimal, whatever form the cell had: "$00E9DBB8" comes back as "15326136".
  StringGrid1.SetCells(3, row, std::to_string(ColorDialog1.Color));
  StringGrid1.Repaint();
}

void Tfm_Color_Form::Button2Click(ui::TObject*) {
  // Changes the cells only; the caller's colours stay as they are until Button3Click. The "$" form
  // is readable by CellInteger.
  StringGrid1.SetCells(3, 1, "$00E9DBB8");
  StringGrid1.SetCells(3, 2, "$00E2FBFE");
}

// The references are set before Close, because FormClose writes the file again from them.
void Tfm_Color_Form::Button3Click(ui::TObject*) {
  planColor_ = CellInteger(StringGrid1.Cells(3, 1));
  msgColor_ = CellInteger(StringGrid1.Cells(3, 2));
  WriteColorFile(progDir_, DisplayColours{planColor_, msgColor_});
  Close();
}

void Tfm_Color_Form::Button4Click(ui::TObject*) { Close(); }

void Tfm_Color_Form::FormClose(ui::TObject*, ui::TCloseAction&) {
  // After a cancel the references still hold the old colours, so the file is written with those.
  WriteColorFile(progDir_, DisplayColours{planColor_, msgColor_});
}

}  // namespace vorn
