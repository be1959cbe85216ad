// Showing the rules window: the page the composite-member window asks for,
// the controls filled from the rule globals, the page buttons, the built-in
// thickening values and the controls that store into the globals at once.

#include "app/number_format.h"
#include "composite/composite_bar_rows.h"
#include "composite/rule_files.h"
#include "composite/window/mashi_basis_window.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// Copies the rule globals into the controls and switches between the three page panels. When the
// window opens, FormShow collapses the panels, settles the page number, fills the pages and lets
// ShowPage bring up one panel. FormShow and the page buttons share MashiBasisPage, so the page
// last chosen can carry over. The radio groups and the dowel check boxes write their globals on a
// click, while typed texts stay in the edits.
constexpr std::int32_t kThickeningMode = 1;
constexpr std::int32_t kSlitMode = 3;
constexpr std::int32_t kSingleBarLayer = 1;

// Out of the layout: no alignment and no width.
void Collapse(ui::TPanel& page) {
  page.SetAlign(ui::alNone);
  page.SetWidth(0);
}

}  // namespace

// An edit mode other than 1 or 3 keeps the page number from before; while that is still 0, no
// panel opens.
void TMashiBasisform::FormShow(std::int32_t editMode, std::int32_t wallLayerCode) {
  for (ui::TPanel* page : {&Panel1, &Panel2, &Panel5}) {
    page->Hide();
    Collapse(*page);
  }
  if (editMode == kThickeningMode) MashiBasisPage = 1;
  // Layer code 1 opens page 2; codes 2 and 0 both open page 3.
  if (editMode == kSlitMode) MashiBasisPage = wallLayerCode == kSingleBarLayer ? 2 : 3;
  FillThickeningPage();
  FillSlitGroups();
  ShowPage(MashiBasisPage);
  FillTypeGrid();
}

// The buttons are coloured before the range check, so page 0 turns them black and returns without
// showing a panel.
void TMashiBasisform::ShowPage(int page) {
  ui::TButton* buttons[3] = {&BitBtn1, &BitBtn2, &BitBtn3};
  for (int k = 0; k < 3; ++k) buttons[k]->SetFontColor(k + 1 == page ? gfx::clRed : gfx::clBlack);
  if (page < 1 || page > 3) return;
  ui::TPanel* panels[3] = {&Panel1, &Panel2, &Panel5};
  for (int k = 0; k < 3; ++k) {
    if (k + 1 == page) continue;
    panels[k]->Hide();
    Collapse(*panels[k]);
  }
  ui::TPanel& shown = *panels[page - 1];
  // The two slit pages share one label and one grid, which must move to the panel being shown or
  // they would stay hidden with the other.
  if (page >= 2) {
    lblSlitType.SetParent(&shown);
    sgrSlitType.SetParent(&shown);
  }
  shown.SetAlign(ui::alClient);
  shown.Show();
}

void TMashiBasisform::BitBtn1Click(ui::TObject*) {
  MashiBasisPage = 1;
  ShowPage(1);
}

void TMashiBasisform::BitBtn2Click(ui::TObject*) {
  MashiBasisPage = 2;
  ShowPage(2);
}

void TMashiBasisform::BitBtn3Click(ui::TObject*) {
  MashiBasisPage = 3;
  ShowPage(3);
}

void TMashiBasisform::FillThickeningPage() {
  const TMashiBasisV2Rec& m = MashiBasisV2;
  const TMashiBasisV2SubRec& sub = MashiBasisV2Sub;
  ed70.SetText(m.MinThick.str());
  ed350.SetText(m.WidthLimit.str());
  edD16.SetText(m.ShoulderBar.str());
  ed2.SetText(m.CountNarrow.str());
  ed3.SetText(m.CountWide.str());
  ed0.SetText(m.CutAnchorD.str());
  ed35a.SetText(m.OneDirTopD.str());
  ed35aa.SetText(m.OneDirSideD.str());
  ed35b.SetText(m.TwoDirD1.str());
  ed35c.SetText(m.TwoDirD2.str());
  edKataPitch.SetText(m.WidePitch.str());
  ed0Sub.SetText(sub.CutAnchorM.str());
  edma.SetText(sub.OneDirTopM.str());
  edmaa.SetText(sub.OneDirSideM.str());
  edmcc.SetText(sub.TwoDirM.str());
  // A text other than empty or "0" counts as ticked.
  CheckBox1.SetChecked(!sub.ResetToD.str().empty() && sub.ResetToD.str() != "0");
  // The two groups store their item as they are set; the values stay as loaded.
  const std::int32_t shoulderRule = m.ShoulderRule;
  // m refers to the global itself, so both values are copied before the groups are set. A loaded 2
  // selects item 1, whose click handler stores 0; the copy then puts the 2 back.
  const std::uint8_t wideByCount = m.WideByCount;
  const bool byCount = wideByCount == 1;
  RadioGroup13.SetItemIndex(shoulderRule);
  RadioGroup14.SetItemIndex(byCount ? 0 : 1);
  MashiBasisV2.ShoulderRule = shoulderRule;
  MashiBasisV2.WideByCount = wideByCount;
  edD16.SetEnabled(shoulderRule == 0);
  ed350.SetEnabled(true);
  ed2.SetEnabled(true);
  ed3.SetEnabled(byCount);
  edKataPitch.SetEnabled(!byCount);
  // What a wrong entry of a checked number falls back to.
  for (const ui::TEdit* e : {&ed70, &ed350, &ed2, &ed3}) lastGood_[e] = e->Text();
}

void TMashiBasisform::FillSlitGroups() {
  for (auto& group : groups_) {
    TSlitGroup& g = *group;
    TSlitShiyoRec& rec = SlitShiyo[g.Record];
    g.edSlitZero.SetText(std::to_string(rec.SlitZero));
    g.Anchor.SetItemIndex(rec.Anchor);
    TLstBarRow* rows[3] = {&rec.Dowel, &rec.BarA, &rec.BarB};
    const ShortString<100>* formulas[3] = {&rec.DowelFormula, &rec.BarAFormula, &rec.BarBFormula};
    for (int row = 0; row < 3; ++row) {
      TLstBarRow& r = *rows[row];
      g.Bar[row].SetText(BarNameOf(r.Dia1, r.Dia2));
      // The kind number must match SlitKind in the key handlers: BarA (row 1) of record 2 gives 10
      // + 8 + 2 = 20.
      g.CountPitch[row].SetText(
          CountPitchText(r.Value1, r.Value2, r.DiaCount, r.Mode, 10 + 8 * row + g.Record, &r));
      g.Formula[row].SetText(formulas[row]->str());
    }
    g.SamePitch.SetChecked(rec.BarBSamePitch != 0);
    // Single-bar records 0 to 3 have no Layers group, so the pointer is tested first.
    if (g.Layers) g.Layers->SetItemIndex(rec.DowelLayers);
    g.NoExtraDowel.SetChecked(SashiOption[g.Record] != 0);
  }
}

void TMashiBasisform::FillTypeGrid() {
  // At the built width of 214 this gives 51, so the columns take 51 and 153 and leave 10 spare.
  const int w = (sgrSlitType.Width() - 10) / 4;
  sgrSlitType.SetColWidths(0, w);
  sgrSlitType.SetColWidths(1, 3 * w);
  sgrSlitType.SetRowCount(101);
  for (int row = 1; row <= 100; ++row) sgrSlitType.SetCells(0, row, "  " + std::to_string(row));
  sgrSlitType.SetCells(0, 0, "番号");
  sgrSlitType.SetCells(1, 0, "ﾀｲﾌﾟ名");
  // Two preset names, which the loaded list overwrites when it has entries for these rows.
  sgrSlitType.SetCells(1, 1, "完全スリット");
  sgrSlitType.SetCells(1, 2, "部分スリット");
  for (std::size_t k = 0; k < SlitTypeList.size() && k < 100; ++k)
    sgrSlitType.SetCells(1, static_cast<int>(k) + 1, SlitTypeList[k].str());
  // Indexed by grid row, so element 0 (the heading) stays unused. RebuildSlitTypes puts these
  // names back when it refuses one.
  for (int row = 1; row <= 100; ++row) lastGoodTypes_[static_cast<std::size_t>(row)] = sgrSlitType.Cells(1, row);
}

// Setting the radio groups stores their rules at once, but the texts change in the edits alone.
// The text of edKataPitch is kept, though the count setting disables it.
void TMashiBasisform::Button1Click(ui::TObject*) {
  ed70.SetText("70");
  ed350.SetText("350");
  edD16.SetText("D16");
  ed2.SetText("2");
  ed3.SetText("3");
  ed0.SetText("0");
  ed0Sub.SetText("0");
  for (ui::TEdit* e : {&ed35a, &ed35aa, &ed35b, &ed35c}) e->SetText("35");
  for (ui::TEdit* e : {&edma, &edmaa, &edmcc}) e->SetText("0");
  RadioGroup14.SetItemIndex(0);
  RadioGroup13.SetItemIndex(0);
  edD16.SetEnabled(true);
  ed3.SetEnabled(true);
  edKataPitch.SetEnabled(false);
  CheckBox1.SetChecked(false);
  // Without this a wrong entry after the reset would bring back the text from before it instead
  // of, say, 70.
  for (const ui::TEdit* e : {&ed70, &ed350, &ed2, &ed3}) lastGood_[e] = e->Text();
}

void TMashiBasisform::RadioGroup13Click(ui::TObject*) {
  MashiBasisV2.ShoulderRule = RadioGroup13.ItemIndex();
  edD16.SetEnabled(RadioGroup13.ItemIndex() == 0);
}

void TMashiBasisform::RadioGroup14Click(ui::TObject*) {
  const bool byCount = RadioGroup14.ItemIndex() == 0;
  // The stored flag runs opposite to the item index: item 0 (count) stores 1, item 1 (pitch)
  // stores 0.
  MashiBasisV2.WideByCount = byCount ? 1 : 0;
  ed350.SetEnabled(true);
  ed2.SetEnabled(true);
  ed3.SetEnabled(byCount);
  edKataPitch.SetEnabled(!byCount);
}

void TMashiBasisform::chbEClick(ui::TObject* Sender) {
  auto* box = static_cast<ui::TCheckBox*>(Sender);
  // Tag holds the record number 0 to 7, given when the slit page was built.
  SashiOption[box->Tag] = box->Checked() ? 1 : 0;
}

}  // namespace vorn
