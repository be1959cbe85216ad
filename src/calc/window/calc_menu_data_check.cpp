// The data-check page of the estimating-rules window (データ照合): the plan
// grid and the list grid, the check items with their limits, and the two
// prints. The check itself is TDataCheck (calc/core/check_names.h).

#include <utility>

#include "app/program_tables.h"
#include "calc/core/calc_globals.h"
#include "calc/core/data_check_print.h"
#include "calc/window/calc_menu_window.h"
#include "platform/gfx/printer.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

void ShowMessageBox(const std::string& text) { ui::MessageDlg(text, ui::mtInformation, ui::mbOK); }

void ShowGrid(ui::TStringGrid& grid, const TCheckGrid& rows) {
  grid.SetRowCount(std::max(2, static_cast<int>(rows.Rows.size())));
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); ++c)
      grid.SetCells(c, r, r < static_cast<int>(rows.Rows.size()) ? rows.Rows[static_cast<std::size_t>(r)][c] : "");
}

// Prints through the program's printer after the print dialog, landscape.
template <class Print>
void PrintOnPrinter(ui::TPrintDialog& dialog, const char* title, Print print) {
  if (!dialog.Execute()) return;
  gfx::TPrinter& printer = gfx::Printer();
  printer.SetOrientation(gfx::poLandscape);
  TPrinterPlanDevice page(printer, title);
  print(page);
}

}  // namespace

void TCalcMenu::WireDataCheck() {
  Button9.OnClick = [this](ui::TObject* s) { Button9Click(s); };
  ComboBox1.OnChange = [this](ui::TObject* s) { ComboBox1Change(s); };
  btnShougouPrt.OnMouseDown = [this](ui::TObject* s, ui::TMouseButton, ui::TShiftState, int, int) {
    btnShougouPrtMouseDown(s);
  };
  btnLstPitchPrt.OnMouseDown = [this](ui::TObject* s, ui::TMouseButton, ui::TShiftState, int, int) {
    btnLstPitchPrtMouseDown(s);
  };
  // The limits of the check items are read as they show by ﾁｪｯｸ開始, which
  // refuses one that is no number, naming it: such a text is never the
  // limit the edit held, and Esc there gives it up for the limit before.
  for (ui::TEdit* e : {&Edit3, &Edit33, &Edit4, &Edit5, &Edit6}) e->SetReadAsShownBy({&Button9}, TakesDataCheckLimit);
}

void TCalcMenu::ShowDataCheckLayout() {
  pnTopBar.Hide();
  sbCondition.Hide();
  pnDataCheck.Show();
  SetCaption("データ照合  (" + Bukken.Build.str() + ")");
  ComboBox1.SetItemIndex(0);
  ComboBox1Change(&ComboBox1);
  ReadLimits();
  try {
    Check.CheckNames(ShowMessageBox);
  } catch (const std::exception& e) {
    ui::MessageDlg(e.what(), ui::mtError, ui::mbOK);
  }
  ShowLimits();
  ShowCheckGrids();
}

void TCalcMenu::ComboBox1Change(ui::TObject*) {
  for (ui::TPanel* p : {&Panel10, &Panel11, &Panel12}) {
    p->SetAlign(ui::alNone);
    p->SetWidth(0);
  }
  const int item = ComboBox1.ItemIndex();
  ui::TPanel* panels[3] = {&Panel10, &Panel11, &Panel12};
  if (item >= 0 && item <= 2) {
    panels[item]->SetAlign(ui::alRight);
    panels[item]->SetWidth(400);
  }
  CheckItemIndex = item;
}

void TCalcMenu::Button9Click(ui::TObject*) {
  ReadLimits();
  try {
    Check.Button9Click(ComboBox1.ItemIndex(), ShowMessageBox);
  } catch (const std::exception& e) {
    ui::MessageDlg(e.what(), ui::mtError, ui::mbOK);
  }
  ShowLimits();
  ShowCheckGrids();
}

void TCalcMenu::ReadLimits() {
  TDataCheckLimits& l = Check.Limits;
  l.Edit3 = Edit3.Text();
  l.Edit33 = Edit33.Text();
  l.Edit4 = Edit4.Text();
  l.Edit5 = Edit5.Text();
  l.Edit6 = Edit6.Text();
}

// Shows the limits the check read: a default that took an empty edit's
// place. A limit that shows as it was read is left alone, so that a text the
// check refused stays the user's, to be mended or given up by Esc.
void TCalcMenu::ShowLimits() {
  const TDataCheckLimits& l = Check.Limits;
  const std::pair<ui::TEdit*, const std::string*> limits[] = {
      {&Edit3, &l.Edit3}, {&Edit33, &l.Edit33}, {&Edit4, &l.Edit4}, {&Edit5, &l.Edit5}, {&Edit6, &l.Edit6}};
  for (const auto& [edit, text] : limits)
    if (edit->Text() != *text) edit->SetText(*text);
}

void TCalcMenu::ArrangeCheckColumns() {
  sgrFsz.SetColWidths(0, 0);
  const int fsz = sgrFsz.ClientWidth() / 3 - 1;
  for (int c = 1; c <= 3; ++c) sgrFsz.SetColWidths(c, fsz);
  btnShougouPrt.SetBounds(fsz + 15, 0, 50, 23);
  btnShougouPrt.BringToFront();
  sgrLst.SetColWidths(0, 0);
  const int lst = sgrLst.ClientWidth() / 4 - 1;
  sgrLst.SetColWidths(1, lst);
  sgrLst.SetColWidths(2, lst);
  sgrLst.SetColWidths(3, lst / 3 * 2);
  sgrLst.SetColWidths(4, lst / 3 * 4);
}

void TCalcMenu::ShowCheckGrids() {
  ShowGrid(sgrFsz, Check.sgrFsz);
  ShowGrid(sgrLst, Check.sgrLst);
  if (CheckItemIndex != 3) ArrangeCheckColumns();
  if (Check.MemoShown) {
    memoMessage.SetBounds(20, 100, 200, 80);
    memoMessage.BringToFront();
  } else {
    memoMessage.SetBounds(20, 100, 0, 0);
  }
}

void TCalcMenu::btnShougouPrtMouseDown(ui::TObject*) {
  PrintOnPrinter(PrintDialog1, "データ照合",
                 [this](TPlanPrintDevice& page) { PrintPlanNameGrid(page, Check.sgrFsz, Bukken.Build.str()); });
}

void TCalcMenu::btnLstPitchPrtMouseDown(ui::TObject*) {
  btnLstPitchPrt.SetCaption("印刷中");
  btnLstPitchPrt.Repaint();
  try {
    PrintOnPrinter(PrintDialog1, "データ照合", [this](TPlanPrintDevice& page) {
      PrintListGrid(page, Check.sgrLst, CheckItemIndex, ComboBox1.Text(), Bukken.Build.str());
    });
  } catch (...) {
    btnLstPitchPrt.SetCaption("印刷");
    throw;
  }
  btnLstPitchPrt.SetCaption("印刷");
}

}  // namespace vorn
