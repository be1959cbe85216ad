/*
 * Edits one joint record in place. Rec() picks the record of ShiyoNo, ShowJointReinforcement fills
 * the four edits and two grids from it, and StoreBound and EnterGridCell write accepted entries
 * straight back, so an accepted entry has no later save step here. The key handlers store first
 * and move the cursor only when the store accepted. Both grids use one layout of three rows per
 * bar, counted from row 1, on which the filling, RowOf and EnterGridCell depend together. The two
 * buttons replace the whole record and fill the form again.
 */
#include "spec/window/shiyo_hokyo_form.h"

#include "app/input_checks.h"
#include "app/length_messages.h"
#include "app/number_format.h"
#include "app/typed_bar_name.h"
#include "platform/ui/message_box.h"
#include "spec/shiyo_data.h"
#include "spec/shiyo_joint_rules.h"
#include "spec/window/joint_pictures.h"
#include "spec/window/shiyo_window.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

TShiyoHokyoForm::TShiyoHokyoForm(ui::TForm* owner) : ui::TForm("ShiyoHokyoForm", owner) {
  SetCaption("地中梁の基礎接合部の補強");
  SetBounds(0, 0, 520, 560);
  SetColor(gfx::clOlive);
  pnHokyoF1.Name = "pnHokyoF1";
  pnHokyoF1.SetAlign(ui::alTop);
  pnHokyoF1.SetHeight(153);
  pnHokyoF1.SetColor(gfx::clOlive);
  pbHokyoF1.Name = "pbHokyoF1";
  pbHokyoF1.SetBounds(4, 4, 200, 145);
  edHokyo11.Name = "edHokyo11";
  edHokyo11.SetBounds(212, 6, 60, 22);
  lblRange1.SetBounds(276, 10, 36, 16);
  edHokyo12.Name = "edHokyo12";
  edHokyo12.SetBounds(314, 6, 60, 22);
  lblUnit1.SetBounds(378, 10, 16, 16);
  sgrHokyoF1.Name = "sgrHokyoF1";
  sgrHokyoF1.SetBounds(212, 34, 300, 80);
  pnHokyoF2.Name = "pnHokyoF2";
  pnHokyoF2.SetAlign(ui::alClient);
  pnHokyoF2.SetColor(gfx::clOlive);
  pbHokyoF2.Name = "pbHokyoF2";
  pbHokyoF2.SetBounds(4, 4, 200, 330);
  edHokyo21.Name = "edHokyo21";
  edHokyo21.SetBounds(212, 6, 60, 22);
  lblRange2.SetBounds(276, 10, 36, 16);
  edHokyo22.Name = "edHokyo22";
  edHokyo22.SetBounds(314, 6, 60, 22);
  lblUnit2.SetBounds(378, 10, 16, 16);
  sgrHokyoF2.Name = "sgrHokyoF2";
  sgrHokyoF2.SetBounds(212, 34, 300, 210);
  btnNormalSet.Name = "btnNormalSet";
  btnNormalSet.SetBounds(212, 330, 110, 26);
  btnHokyoIni.Name = "btnHokyoIni";
  btnHokyoIni.SetBounds(330, 330, 90, 26);
  for (ui::TStringGrid* g : {&sgrHokyoF1, &sgrHokyoF2}) {
    g->SetColCount(2);
    g->SetFixedCols(1);
    g->SetFixedRows(0);
    g->SetDefaultRowHeight(20);
    // A grid 300 wide gives column 0 300 / 6 = 50 and column 1 300 - 50 - 8 = 242. The width is
    // read back from the grid, so SetBounds has to come before this loop.
    g->SetColWidths(0, g->Width() / 6);
    g->SetColWidths(1, g->Width() - g->Width() / 6 - 8);
    g->SetOptions(ui::kDefaultGridOptions | ui::goEditing | ui::goAlwaysShowEditor);
  }

  OnShow = [this](ui::TObject*) { FormShow(); };
  // Enter is taken by the key handlers; its character would only beep.
  KeyPreview = true;
  OnKeyPress = [](ui::TObject*, char& key) {
    if (key == '\r') key = 0;
  };
  // Each field and cell is stored by the same check on Enter and on every
  // other way out.
  for (ui::TEdit* e : {&edHokyo11, &edHokyo12, &edHokyo21, &edHokyo22}) {
    e->OnKeyDown = [this, e](ui::TObject*, int& key, ui::TShiftState) { BoundKeyDown(*e, key); };
    e->OnLeaveCheck = [this, e](ui::TObject*, bool& accept) { accept = StoreBound(*e); };
    // Esc gives up what was typed: the bound shows as stored.
    e->OnShowStored = [this, e](ui::TObject*) {
      const TShiyoFgHokyoRec& r = Rec();
      // edHokyo12 and edHokyo21 both end up at Upper1, because the first range ends where the
      // second begins.
      e->SetText(Num_Str2(e == &edHokyo11 ? r.Lower1 : e == &edHokyo22 ? r.Upper2 : r.Upper1));
    };
  }
  sgrHokyoF1.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = EnterGridCell(sgrHokyoF1, false); };
  sgrHokyoF2.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = EnterGridCell(sgrHokyoF2, true); };
  sgrHokyoF1.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) { sgrHokyoF1KeyDown(key); };
  sgrHokyoF2.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) { sgrHokyoF2KeyDown(key); };
  // Over an open cell editor the Space arrives as a character.
  auto space = [](auto handler) {
    // Hands the character to the key handler as VK_SPACE and drops it only when the handler used
    // it by zeroing the key. On a designation or formula row the key comes back unchanged and the
    // space is typed as text.
    return [handler](ui::TObject*, char& ch) {
      if (ch != ' ') return;
      int key = ui::VK_SPACE;
      handler(key);
      if (key == 0) ch = 0;
    };
  };
  sgrHokyoF1.OnKeyPress = space([this](int& key) { sgrHokyoF1KeyDown(key); });
  sgrHokyoF2.OnKeyPress = space([this](int& key) { sgrHokyoF2KeyDown(key); });
  btnNormalSet.OnClick = [this](ui::TObject*) { btnNormalSetClick(); };
  btnHokyoIni.OnClick = [this](ui::TObject*) { btnHokyoIniClick(); };
  pbHokyoF1.OnPaint = [this](ui::TObject*) { pbHokyoF1Paint(); };
  pbHokyoF2.OnPaint = [this](ui::TObject*) { pbHokyoF1Paint(); };
}

// Looks ShiyoNo up again on each call and returns a reference into ShiyoFgHokyo, so a write
// through it changes the shared record at once. A ShiyoNo outside 0 to kShiyoSpecs - 1 falls back
// to record 0.
TShiyoFgHokyoRec& TShiyoHokyoForm::Rec() { return ShiyoFgHokyo[ShiyoNo >= 0 && ShiyoNo < kShiyoSpecs ? ShiyoNo : 0]; }

void TShiyoHokyoForm::FormShow() { ShowJointReinforcement(); }

void TShiyoHokyoForm::ShowJointReinforcement() {
  pbHokyoF1.Repaint();
  // Row 0 exists but gets height 0 below; the rest is one bar in 3 rows here and three bars in 9
  // rows in the second grid, each as designation, length formula, and count or pitch.
  sgrHokyoF1.SetRowCount(4);
  sgrHokyoF2.SetRowCount(10);
  sgrHokyoF1.SetRowHeights(0, 0);
  sgrHokyoF2.SetRowHeights(0, 0);
  TShiyoFgHokyoRec& r = Rec();
  edHokyo11.SetText(Num_Str2(r.Lower1));
  edHokyo12.SetText(Num_Str2(r.Upper1));
  edHokyo21.SetText(Num_Str2(r.Upper1));
  edHokyo22.SetText(Num_Str2(r.Upper2));
  const char* heads[3] = {"縦Ａ", "縦Ｂ", "横Ｃ"};
  auto fill = [&](ui::TStringGrid& g, int base, const char* head, TShiyoJointBarRow& row, bool rowA) {
    g.SetCells(0, base, head);
    g.SetCells(0, base + 1, "長さ");
    g.SetCells(1, base, BarNameOf(row.Dia1, row.Dia2));
    g.SetCells(1, base + 1, row.LengthFormula.str());
    g.SetCells(1, base + 2, CountOrPitchText(row, rowA));
    g.SetCells(0, base + 2, row.Mode == 1 ? "　@" : "　本");
  };
  fill(sgrHokyoF1, 1, heads[0], r.VertA1, true);
  fill(sgrHokyoF2, 1, heads[0], r.VertA2, true);
  fill(sgrHokyoF2, 4, heads[1], r.VertB2, false);
  fill(sgrHokyoF2, 7, heads[2], r.HorzC2, false);
}

// An empty field counts as 0 and is stored. When the text is no number or lies outside 0 to 99,
// nothing is written and the field keeps what was typed.
bool TShiyoHokyoForm::StoreBound(ui::TEdit& edit) {
  const std::string text = edit.Text();
  long double v = 0;
  if (!text.empty() && !TryTextToFloat(text, v)) {
    ui::MessageDlg(FloatConversionMessage(text), ui::mtError, ui::mbOK);
    return false;
  }
  float value = static_cast<float>(v);
  if (value < 0 || value > 99) {
    // Refused aloud (it became 0 without a word): the bound stays.
    ui::MessageDlg(RangeMessage("0", "99"), ui::mtError, ui::mbOK);
    return false;
  }
  TShiyoFgHokyoRec& r = Rec();
  if (&edit == &edHokyo11) r.Lower1 = value;
  if (&edit == &edHokyo22) r.Upper2 = value;
  // One stored value has two fields: 1.5 typed in edHokyo12 sets Upper1 and is copied into
  // edHokyo21, and the other way round, so both go on showing the same limit.
  if (&edit == &edHokyo12 || &edit == &edHokyo21) {
    r.Upper1 = value;
    (&edit == &edHokyo12 ? edHokyo21 : edHokyo12).SetText(edit.Text());
  }
  edit.SetText(edit.Text());  // what it shows is stored now
  return true;
}

void TShiyoHokyoForm::BoundKeyDown(ui::TEdit& edit, int& key) {
  const bool enter = key == ui::VK_RETURN;
  // VK_LEFT to VK_DOWN are the four arrow codes in a row. Space and the arrows store the bound too
  // but keep their own effect; Enter alone is consumed, and it moves on only after StoreBound
  // accepted.
  if (!enter && key != ui::VK_SPACE && !(key >= ui::VK_LEFT && key <= ui::VK_DOWN)) return;
  if (enter) key = 0;
  if (!StoreBound(edit) || !enter) return;
  if (&edit == &edHokyo11) edHokyo12.SetFocus();
  else if (&edit == &edHokyo12) edHokyo21.SetFocus();
  else if (&edit == &edHokyo21) edHokyo22.SetFocus();
  else sgrHokyoF1.SetFocus();
}

TShiyoJointBarRow& TShiyoHokyoForm::RowOf(bool second, int gridRow, bool& rowA) {
  TShiyoFgHokyoRec& r = Rec();
  rowA = !second || gridRow <= 3;
  if (!second) return r.VertA1;
  if (gridRow <= 3) return r.VertA2;
  return gridRow <= 6 ? r.VertB2 : r.HorzC2;
}

bool TShiyoHokyoForm::EnterGridCell(ui::TStringGrid& grid, bool second) {
  const int gridRow = grid.Row();
  if (gridRow < 1) return false;
  bool rowA = false;
  TShiyoJointBarRow& row = RowOf(second, gridRow, rowA);
  const std::string text = grid.Cells(1, gridRow);
  // The place within a bar's three rows picks the rule: row 5 gives (5 - 1) % 3 = 1, the formula
  // of the second bar, and row 9 gives 2, the count or pitch of the third.
  switch ((gridRow - 1) % 3) {
    case 0: {
      const TBarDesignation d = ParseBarDesignation(text);
      // A First of 0 can mean an unknown designation or a wanted "no bar"; IsNoBarText tells them
      // apart, so the second is stored.
      if (d.First == 0 && !IsNoBarText(text)) {
        // Refused aloud: the cell shows the sizes the row keeps.
        grid.SetCells(1, gridRow, BarNameOf(row.Dia1, row.Dia2));
        ui::MessageDlg(kBarNotRegistered, ui::mtWarning, ui::mbOK);
        return false;
      }
      row.Dia1 = d.First;
      row.Dia2 = d.Second;
      // Counts how many of the two sizes are set: none gives 0, 16 with 0 gives 1, 13 with 16
      // gives 2.
      row.DiaCount = d.First == 0 && d.Second == 0 ? 0 : (d.First == 0 || d.Second == 0 ? 1 : 2);
      grid.SetCells(1, gridRow, BarNameOf(d.First, d.Second));
      break;
    }
    case 1: {
      // A formula longer than the row keeps is refused aloud and stays in
      // its cell to be shortened: cut, it would be another length.
      if (text.size() > row.LengthFormula.kCapacity) {
        ui::MessageDlg(ByteLengthMessage(row.LengthFormula.kCapacity), ui::mtWarning, ui::mbOK);
        return false;
      }
      std::string message;
      const std::string formula = CheckLengthFormula(text, message);
      if (!message.empty()) {
        // Refused aloud: the cell shows the formula the row keeps.
        grid.SetCells(1, gridRow, row.LengthFormula.str());
        ui::MessageDlg(message, ui::mtWarning, ui::mbOK);
        return false;
      }
      row.LengthFormula = formula;
      grid.SetCells(1, gridRow, formula);
      break;
    }
    default: {
      const bool taken = ParseCountOrPitch(row, text);  // told when refused
      // Rewritten from the row in both cases, so a refused entry gives way to the count or pitch
      // still kept.
      grid.SetCells(1, gridRow, CountOrPitchText(row, rowA));
      if (!taken) return false;
      break;
    }
  }
  return true;
}

void TShiyoHokyoForm::sgrHokyoF1KeyDown(int& key) {
  const int gridRow = sgrHokyoF1.Row();
  // Space switches the record between count and pitch at once and empties the cell; the number
  // itself is left to the next EnterGridCell on this row.
  if (key == ui::VK_SPACE && gridRow == 3) {
    key = 0;
    TShiyoJointBarRow& row = Rec().VertA1;
    row.Mode = row.Mode == 1 ? 0 : 1;
    sgrHokyoF1.SetCells(0, 3, row.Mode == 1 ? "ピッチ" : "  本");
    sgrHokyoF1.SetCells(1, 3, "");
    return;
  }
  if (key != ui::VK_RETURN) return;
  key = 0;
  if (!EnterGridCell(sgrHokyoF1, false)) return;
  if (gridRow < 3) sgrHokyoF1.SetRow(gridRow + 1);
  else sgrHokyoF2.SetFocus();
}

void TShiyoHokyoForm::sgrHokyoF2KeyDown(int& key) {
  const int gridRow = sgrHokyoF2.Row();
  if (key == ui::VK_SPACE && gridRow % 3 == 0) {
    key = 0;
    bool rowA = false;
    TShiyoJointBarRow& row = RowOf(true, gridRow, rowA);
    row.Mode = row.Mode == 1 ? 0 : 1;
    sgrHokyoF2.SetCells(0, gridRow, row.Mode == 1 ? "ピッチ" : "  本");
    sgrHokyoF2.SetCells(1, gridRow, "");
    return;
  }
  if (key != ui::VK_RETURN) return;
  key = 0;
  if (!EnterGridCell(sgrHokyoF2, true)) return;
  if (gridRow < 9) sgrHokyoF2.SetRow(gridRow + 1);
}

void TShiyoHokyoForm::btnNormalSetClick() {
  // Replaces bounds and bar rows in one assignment, without asking; the fields show the former
  // record until they are refilled.
  Rec() = StandardJointRecord();
  ShowJointReinforcement();
}

void TShiyoHokyoForm::btnHokyoIniClick() {
  Rec() = ClearedJointRecord();
  ShowJointReinforcement();
}

void TShiyoHokyoForm::pbHokyoF1Paint() {
  SetCaption("地中梁の基礎接合部の補強");
  gfx::TCanvas& a = pbHokyoF1.Canvas();
  gfx::TCanvas& b = pbHokyoF2.Canvas();
  // PaintJointPictures draws outlines, dots and texts only, so the background is wiped here first
  // or the former drawing would stay underneath. The sizes set its units: 200 by 145 gives 200 / 8
  // = 25 across and 145 / 10 = 14 down.
  a.Brush.Color = gfx::clWhite;
  a.FillRect(gfx::Rect(0, 0, pbHokyoF1.Width(), pbHokyoF1.Height()));
  b.Brush.Color = gfx::clWhite;
  b.FillRect(gfx::Rect(0, 0, pbHokyoF2.Width(), pbHokyoF2.Height()));
  PaintJointPictures(a, pbHokyoF1.Width(), pbHokyoF1.Height(), b, pbHokyoF2.Width(), pbHokyoF2.Height());
}

}  // namespace vorn
