// The formula window's parts, entry head and navigation: a head field is
// stored on Enter and on every other way out (OnLeaveCheck); leaving it
// shows the stored head again.
#include "app/bar_field_caret.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "openings/window/opt_cal_window.h"
#include "platform/ui/dialogs.h"

namespace vorn {

namespace ui = platform::ui;

void TOptCal::FormKeyDown(int& key, ui::TShiftState shift) {
  if (shift & (ui::ssCtrl | ui::ssAlt)) return;
  ui::TButton* button = key == ui::VK_F1 ? &btBack : key == ui::VK_F2 ? &btFore : key == ui::VK_F7 ? &btNext : nullptr;
  if (button == nullptr || !button->Enabled()) return;
  // The key stores the entry and turns to another: the field typed into is
  // left first, its value stored or refused (the key then does nothing).
  if (!CheckActiveLeave()) {
    key = 0;
    return;
  }
  if (button == &btBack) btBackClick();
  if (button == &btFore) btForeClick();
  if (button == &btNext) btNextClick();
}

void TOptCal::FormKeyPress(char& key) {
  if (key == '\r') key = 0;  // Enter types nothing anywhere in the window
}

void TOptCal::btFClick(int part) {
  cbCopyOpt.SetText("コピー");
  if (PaneOpen()) return;
  CloseItemLists();
  Model.ChangePart(part, WorkDir);
  bnToList.SetEnabled(part >= 8);
}

void TOptCal::GoToNextPart() { btFClick(Model.CurPart % kOptParts + 1); }

void TOptCal::btNextClick() { Model.NextEntry(); }
void TOptCal::btBackClick() { Model.BackEntry(); }
void TOptCal::btForeClick() { Model.ForeEntry(); }
void TOptCal::btnIniClick() { Model.InitEntry(); }
void TOptCal::btnEraseClick() { Model.EraseEntry(); }
void TOptCal::btREinputClick() { edName.SetFocus(); }

void TOptCal::Button1Click() {
  // The part's formulas are laid out on landscape sheets.
  ui::TPrintDialog dialog(ui::TPrintOrientationOffer::LandscapeOnly);
  if (!dialog.Execute()) return;
  Model.PrintShownPart(WorkDir);
}

ui::TWinControl* TOptCal::NextHeadField(ui::TWinControl& field) {
  ui::TWinControl* order[] = {&edName,     &edMember, &cbFromFL, &cbToFL,  &edNumeralA, &edNumeralB,
                              &edNumeralC, &edAnchor, &edJoint,  &edyocho, &edGas,      &edMemo};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i)
    if (order[i] == &field) return order[i + 1];
  return nullptr;
}

bool TOptCal::StoreHeadField(ui::TWinControl& field) {
  auto take = [](ui::TEdit& edit, const std::optional<std::string>& shown) {
    if (!shown) return false;
    edit.SetText(*shown);
    return true;
  };
  showingHead_ = true;  // the stores below set texts, not the user
  bool ok = true;
  if (&field == &edName) {
    ok = take(edName, Model.ReadEntryName(edName.Text()));
  } else if (&field == &edMember) {
    ok = take(edMember, Model.ReadMultiplier(edMember.Text()));
  } else if (&field == &cbFromFL) {
    const int item = cbFromFL.ItemIndex();
    cbFromFL.SetItemIndex(Model.ReadFloorFrom(item >= 0 ? cbFromFL.Items[item] : std::string()));
  } else if (&field == &cbToFL) {
    const int item = cbToFL.ItemIndex();
    cbToFL.SetItemIndex(Model.ReadFloorTo(item >= 0 ? cbToFL.Items[item] : std::string(), cbFromFL.Text()));
  } else if (&field == &edNumeralA) {
    ok = take(edNumeralA, Model.ReadVariableA(edNumeralA.Text()));
  } else if (&field == &edNumeralB) {
    ok = take(edNumeralB, Model.ReadVariableB(edNumeralB.Text()));
  } else if (&field == &edNumeralC) {
    ok = take(edNumeralC, Model.ReadVariableC(edNumeralC.Text()));
  } else if (&field == &edAnchor) {
    ok = take(edAnchor, Model.ReadAnchorFactor(edAnchor.Text()));
  } else if (&field == &edJoint) {
    ok = take(edJoint, Model.ReadLapFactor(edJoint.Text()));
  } else if (&field == &edyocho) {
    ok = take(edyocho, Model.ReadExtraFactor(edyocho.Text()));
  } else if (&field == &edGas) {
    // Refused: the field shows the bar that is stored, ready for the size
    // typed next, and the focus stays.
    const std::optional<std::string> shown = Model.ReadWeldThreshold(edGas.Text());
    edGas.SetText(shown ? *shown : BarNameOf(Model.CurOpt.WeldThreshold, 0));
    ok = shown.has_value();
    if (!ok) PlaceBarFieldCaret(edGas);
  } else if (&field == &edMemo) {
    Model.ReadMemo(edMemo.Text());
  }
  showingHead_ = false;
  return ok;
}

void TOptCal::HeadKeyDown(ui::TWinControl& field, int& key, ui::TShiftState shift) {
  if (key == ui::VK_TAB && (shift & ui::ssCtrl)) {
    key = 0;
    GoToNextPart();
    return;
  }
  const bool memoTab = &field == &edMemo && key == ui::VK_TAB && shift == 0;
  if (key != ui::VK_RETURN && !memoTab) return;
  key = 0;
  if (!StoreHeadField(field)) return;  // refused: the focus stays
  if (&field == &edMemo) {
    if (Model.CurPart >= 8) {
      if (bnToList.Enabled()) bnToList.SetFocus();
      return;
    }
    Model.CurGrid = kGridConcrete;
    sgrConCal.SetCol(1);
    sgrConCal.SetRow(1);
    OpenCellEditor(1, 1);
    return;
  }
  ui::TWinControl* next = NextHeadField(field);
  if (!next) return;
  next->SetFocus();
  if (next == &edGas) PlaceBarFieldCaret(edGas);
}

void TOptCal::edNameExit() {
  // What was typed was stored on the way out: the stored head shows again.
  if (closed_ || showingHead_) return;
  Model.ShowEntryHead();
}

void TOptCal::cbFromFLExit() {
  if (closed_ || showingHead_) return;
  StoreHeadField(cbFromFL);
}

void TOptCal::cbToFLExit() {
  if (closed_ || showingHead_) return;
  StoreHeadField(cbToFL);
}

void TOptCal::edMemoExit() {
  if (closed_ || showingHead_) return;
  StoreHeadField(edMemo);
}

}  // namespace vorn
