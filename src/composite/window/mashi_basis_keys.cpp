// Entry on the rules window: Enter moves along the thickening page and
// checks the shoulder-bar designation; on the slit pages Enter normalises a
// bar or count/pitch entry into its row and moves on, Space switches a row
// between count and pitch, and a length formula is stored as it is left.

#include "app/bar_field_caret.h"
#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/typed_bar_name.h"
#include "composite/composite_bar_rows.h"
#include "composite/mashicon_record.h"
#include "composite/rule_field_checks.h"
#include "composite/rule_files.h"
#include "composite/slit_formula.h"
#include "composite/thickening_rule_texts.h"
#include "composite/window/mashi_basis_window.h"
#include "openings/bar_pair_text.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// The parser kind of a slit row: Dowel 10 ..., BarA 18 ..., BarB 26 ... by record.
int SlitKind(int record, int row) { return 10 + 8 * row + record; }

// The slit kinds store nothing in the thickening being edited.
TMashiconRec& NoThickening() {
  static TMashiconRec unused{};
  return unused;
}

void FocusAtEnd(ui::TEdit& edit) {
  edit.SetFocus();
  edit.SetSelStart(static_cast<int>(edit.Text().size()));
}

}  // namespace

void TMashiBasisform::ThickeningKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN) return;
  if (Sender == &edD16) {
    CheckShoulderBar();
    return;
  }
  const std::pair<ui::TEdit*, ui::TEdit*> chain[] = {{&ed3, &ed0},       {&ed0, &ed0Sub},   {&ed0Sub, &ed35a},
                                                      {&ed35a, &edma},    {&edma, &ed35aa},  {&ed35aa, &edmaa},
                                                      {&edmaa, &ed35b},   {&ed35b, &ed35c},  {&ed35c, &edmcc}};
  for (const auto& [from, to] : chain) {
    if (Sender == from) to->SetFocus();
  }
}

bool TMashiBasisform::CheckShoulderBar() {
  // A size typed over the selected designation or after its "D" is shown
  // by its name ("13" as D13).
  if (const std::int32_t row = TypedBarRow(edD16.Text())) {
    edD16.SetText(BarNames[row].str());
    return true;
  }
  ui::ShowMessage("肩筋の鉄筋種類が不適当です。再入力してください。");
  return false;
}

void TMashiBasisform::edD16Exit(ui::TObject*) {
  if (!CheckShoulderBar()) edD16.SetFocus();
}

TLstBarRow& TMashiBasisform::RowOf(ui::TObject* Sender, int& record, int& row) {
  const int tag = static_cast<ui::TEdit*>(Sender)->Tag;
  record = tag / 3;
  row = tag % 3;
  TSlitShiyoRec& rec = SlitShiyo[record];
  return row == 0 ? rec.Dowel : row == 1 ? rec.BarA : rec.BarB;
}

bool TMashiBasisform::StoreSlitBar(ui::TEdit& edit) {
  int record = 0, row = 0;
  const TLstBarRow& kept = RowOf(&edit, record, row);
  if (NamesNoBar(edit.Text())) {
    // Refused aloud: the box shows the sizes the row keeps.
    edit.SetText(BarNameOf(kept.Dia1, kept.Dia2));
    ShowCheckMessage(kBarNotRegistered);
    edit.SetFocus();
    PlaceBarFieldCaret(edit);
    return false;
  }
  edit.SetText(ParseBarSizes(edit.Text(), SlitKind(record, row), NoThickening()));
  return true;
}

void TMashiBasisform::e2KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN) return;
  int record = 0, row = 0;
  RowOf(Sender, record, row);
  if (StoreSlitBar(*static_cast<ui::TEdit*>(Sender))) FocusAtEnd(Group(record).CountPitch[row]);
}

void TMashiBasisform::a3KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN && Key != ui::VK_SPACE) return;
  int record = 0, row = 0;
  TLstBarRow& bars = RowOf(Sender, record, row);
  auto* edit = static_cast<ui::TEdit*>(Sender);
  const int kind = SlitKind(record, row);
  if (Key == ui::VK_SPACE) {
    // The typed blank follows the mark.
    const std::string mark = ToggleCountPitch(kind, NoThickening());
    bars.Value1 = 0;
    bars.Value2 = 0;
    edit->SetText(mark);
    edit->SetSelStart(static_cast<int>(mark.size()));
    return;
  }
  if (StoreSlitCountPitch(*edit)) FocusAtEnd(Group(record).Formula[row]);
}

bool TMashiBasisform::StoreSlitCountPitch(ui::TEdit& edit) {
  int record = 0, row = 0;
  RowOf(&edit, record, row);
  const int kind = SlitKind(record, row);
  // A text that would not be stored as typed changes neither the row nor
  // the edit: a number that is no whole number, letters, a count on a row
  // without a size.
  if (std::optional<std::string> refusal = TypedCountPitchRefusal(edit.Text(), kind, NoThickening())) {
    ShowCheckMessage(*refusal);
    return false;
  }
  edit.SetText(ParseCountPitch(edit.Text(), kind, NoThickening()));
  return true;
}

void TMashiBasisform::a4KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
  if (Key == ui::VK_RETURN) a4Exit(Sender);
}

void TMashiBasisform::a4Exit(ui::TObject* Sender) { StoreSlitFormula(*static_cast<ui::TEdit*>(Sender)); }

bool TMashiBasisform::StoreSlitFormula(ui::TEdit& edit) {
  int record = 0, row = 0;
  RowOf(&edit, record, row);
  TSlitShiyoRec& rec = SlitShiyo[record];
  ShortString<100>& formula = row == 0 ? rec.DowelFormula : row == 1 ? rec.BarAFormula : rec.BarBFormula;
  // A one-line formula of 100 bytes: a pasted line break or a longer text
  // is refused, and the formula kept is shown again.
  static const char* const kRows[] = {"差し筋", "補強筋Ａ", "補強筋Ｂ"};
  const std::string field = Group(record).Box.Caption() + " " + kRows[row] + "の長さ式";
  // A formula the calculation cannot read would stop every run at the
  // first wall with such a slit, naming the wall, not this window.
  std::string problem = OneLineFieldProblem(field, edit.Text(), ShortString<100>::kCapacity);
  if (problem.empty()) problem = SlitFormulaProblem(field, edit.Text());
  if (!problem.empty()) {
    ShowCheckMessage(problem);
    edit.SetText(formula.str());
    edit.SelectAll();
    return false;
  }
  formula = edit.Text();
  return true;
}

bool TMashiBasisform::RebuildSlitTypes() {
  bool taken = true;
  std::vector<std::string> names;
  for (int row = 1; row <= 100; ++row) {
    const std::string name = sgrSlitType.Cells(1, row);
    const std::string problem =
        OneLineFieldProblem("スリットﾀｲﾌﾟ名（番号" + std::to_string(row) + "）", name, ShortString<20>::kCapacity);
    if (!problem.empty()) {
      if (taken) ShowCheckMessage(problem);
      taken = false;
      sgrSlitType.SetCells(1, row, lastGoodTypes_[static_cast<std::size_t>(row)]);
    }
    names.push_back(sgrSlitType.Cells(1, row));
    lastGoodTypes_[static_cast<std::size_t>(row)] = names.back();
  }
  SetSlitTypeNames(names);
  return taken;
}

void TMashiBasisform::sgrSlitTypeExit(ui::TObject*) { RebuildSlitTypes(); }

bool TMashiBasisform::CheckRuleNumber(ui::TEdit& edit) {
  struct Rule {
    const ui::TEdit* Edit;
    TThickeningText Field;
    long double Max;
    bool Whole;
  };
  // mm fields and bar counts of the 5-byte rule texts.
  const Rule rules[] = {{&ed70, TThickeningText::MinThick, 99999, false},
                        {&ed350, TThickeningText::WidthLimit, 99999, false},
                        {&ed2, TThickeningText::CountNarrow, 99, true},
                        {&ed3, TThickeningText::CountWide, 99, true}};
  for (const Rule& r : rules) {
    if (r.Edit != &edit) continue;
    const std::string field = ThickeningTextName(r.Field);
    std::string problem = OneLineFieldProblem(field, edit.Text(), ShortString<5>::kCapacity);
    if (problem.empty()) problem = NumberFieldProblem(field, edit.Text(), 0, r.Max, r.Whole);
    if (problem.empty()) {
      lastGood_[&edit] = edit.Text();
      return true;
    }
    ShowCheckMessage(problem);
    // The value kept shows selected, so the value typed next replaces it.
    edit.SetText(lastGood_[&edit]);
    edit.SelectAll();
    return false;
  }
  return true;
}

bool TMashiBasisform::CheckRuleNumbers() {
  for (ui::TEdit* e : {&ed70, &ed350, &ed2, &ed3})
    if (!CheckRuleNumber(*e)) return false;
  return true;
}

void TMashiBasisform::RuleNumberExit(ui::TObject* Sender) { CheckRuleNumber(*static_cast<ui::TEdit*>(Sender)); }

}  // namespace vorn
