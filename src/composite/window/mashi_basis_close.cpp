// Closing the rules window and printing its slit sheet. Closing checks the
// shoulder-bar designation, every slit width and every number text of the
// thickening page before anything is stored,
// so a bad entry keeps the window open with the project's files untouched;
// then the five rule files go into the work folder as one set, and the
// shown page's files into the program folder when the user wants them
// shared.

#include <exception>
#include <utility>

#include "app/input_checks.h"
#include "composite/rule_field_checks.h"
#include "composite/rule_files.h"
#include "composite/thickening_rule_texts.h"
#include "composite/slit_spec_print.h"
#include "composite/window/mashi_basis_window.h"
#include "plan/model/plan_print_page.h"
#include "platform/gfx/printer.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

bool AskShared(const char* question) {
  return ui::MessageDlg(question, ui::mtConfirmation, ui::mbYesNo) == ui::mrYes;
}

void ShowSaveFailure(const std::exception& e) {
  ui::MessageDlg(std::string(e.what()) + "\r\n\r\nデータの保存に失敗しました。", ui::mtError, ui::mbOK);
}

// The edit's text as stored, "0" for none; CheckThickeningTexts refused a
// longer one before anything is stored.
template <std::size_t N>
void StoreNumberText(ShortString<N>& field, const ui::TEdit& edit) {
  const std::string text = edit.Text();
  field = text.empty() ? std::string("0") : text;
}

// The focus goes to an edit only on the page shown.
bool OnShownPage(ui::TControl& c) {
  for (ui::TControl* p = &c; p; p = p->Parent()) {
    if (!p->Visible() || p->Width() <= 0) return false;
  }
  return true;
}

}  // namespace

// As ReadSlitWidths reads a width.
bool TMashiBasisform::TakesSlitWidth(const std::string& text) {
  std::int32_t value = 0;
  return text.empty() || TryTextToInt(text, value);
}

bool TMashiBasisform::ReadSlitWidths(std::array<std::int32_t, kSlitShiyoCount>& widths) {
  for (auto& group : groups_) {
    ui::TEdit& edit = group->edSlitZero;
    if (edit.Text().empty()) edit.SetText("0");
    std::int32_t value = 0;
    if (!TryTextToInt(edit.Text(), value)) {
      // The width may lie on the other slit page: that page is shown, so
      // that the field the message names is there to be mended.
      const int page = group->Record < 4 ? 2 : 3;
      if (!OnShownPage(edit)) {
        MashiBasisPage = page;
        ShowPage(page);
      }
      ShowCheckMessage("スリット巾: " + IntegerConversionMessage(edit.Text()));
      if (OnShownPage(edit)) edit.SetFocus();
      return false;
    }
    widths[static_cast<std::size_t>(group->Record)] = value;
  }
  return true;
}

std::vector<std::pair<ui::TEdit*, TThickeningText>> TMashiBasisform::ThickeningTextEdits() {
  return {{&ed0, TThickeningText::CutAnchorD},    {&ed0Sub, TThickeningText::CutAnchorM},
          {&ed35a, TThickeningText::OneDirTopD},  {&edma, TThickeningText::OneDirTopM},
          {&ed35aa, TThickeningText::OneDirSideD}, {&edmaa, TThickeningText::OneDirSideM},
          {&ed35b, TThickeningText::TwoDirD1},    {&ed35c, TThickeningText::TwoDirD2},
          {&edmcc, TThickeningText::TwoDirM},     {&edKataPitch, TThickeningText::WidePitch}};
}

std::string TMashiBasisform::ThickeningTextRefusal(TThickeningText field, const std::string& text) {
  std::string problem = OneLineFieldProblem(ThickeningTextName(field), text, ShortString<5>::kCapacity);
  if (problem.empty()) problem = ThickeningTextProblem(field, text);
  return problem;
}

bool TMashiBasisform::CheckThickeningTexts() {
  for (const auto& [edit, field] : ThickeningTextEdits()) {
    const std::string problem = ThickeningTextRefusal(field, edit->Text());
    if (problem.empty()) continue;
    // The text may lie on the thickening page while a slit page shows.
    if (!OnShownPage(*edit)) {
      MashiBasisPage = 1;
      ShowPage(1);
    }
    ShowCheckMessage(problem);
    if (OnShownPage(*edit)) {
      edit->SetFocus();
      edit->SelectAll();
    }
    return false;
  }
  return true;
}

void TMashiBasisform::StoreThickeningPage() {
  TMashiBasisV2Rec& m = MashiBasisV2;
  TMashiBasisV2SubRec& sub = MashiBasisV2Sub;
  StoreNumberText(m.MinThick, ed70);
  StoreNumberText(m.WidthLimit, ed350);
  StoreNumberText(m.ShoulderBar, edD16);
  StoreNumberText(m.CountNarrow, ed2);
  StoreNumberText(m.CountWide, ed3);
  StoreNumberText(m.CutAnchorD, ed0);
  StoreNumberText(m.OneDirTopD, ed35a);
  StoreNumberText(m.OneDirSideD, ed35aa);
  StoreNumberText(m.TwoDirD1, ed35b);
  StoreNumberText(m.TwoDirD2, ed35c);
  StoreNumberText(m.WidePitch, edKataPitch);
  StoreNumberText(sub.CutAnchorM, ed0Sub);
  StoreNumberText(sub.OneDirTopM, edma);
  StoreNumberText(sub.OneDirSideM, edmaa);
  StoreNumberText(sub.TwoDirM, edmcc);
  sub.ResetToD = CheckBox1.Checked() ? "1" : "0";
  m.ShoulderRule = RadioGroup13.ItemIndex();
  m.WideByCount = RadioGroup14.ItemIndex() == 0 ? 1 : 0;
}

void TMashiBasisform::StoreSlitGroups(const std::array<std::int32_t, kSlitShiyoCount>& widths) {
  for (auto& group : groups_) {
    const TSlitGroup& g = *group;
    TSlitShiyoRec& rec = SlitShiyo[g.Record];
    rec.SlitZero = widths[static_cast<std::size_t>(g.Record)];
    rec.Code = SlitShiyoCode(g.Record);
    rec.Anchor = g.Anchor.ItemIndex();
    rec.BarBSamePitch = g.SamePitch.Checked() ? 1 : 0;
    rec.DowelLayers = g.Layers ? g.Layers->ItemIndex() : -1;
    SashiOption[g.Record] = g.NoExtraDowel.Checked() ? 1 : 0;
  }
}

void TMashiBasisform::FormCloseQuery(ui::TObject*, bool& CanClose) {
  if (!CheckShoulderBar()) {
    if (OnShownPage(edD16)) edD16.SetFocus();
    CanClose = false;
    return;
  }
  std::array<std::int32_t, kSlitShiyoCount> widths{};
  if (!ReadSlitWidths(widths) || !CheckRuleNumbers() || !CheckThickeningTexts() || !RebuildSlitTypes()) {
    CanClose = false;
    return;
  }
  StoreThickeningPage();
  StoreSlitGroups(widths);
  try {
    SaveRuleFiles(workDir_);
  } catch (const std::exception& e) {
    // Nothing of the five was replaced; the entries stay on screen.
    ShowSaveFailure(e);
    CanClose = false;
  }
}

void TMashiBasisform::FormClose(ui::TObject*, ui::TCloseAction&) {
  try {
    if (MashiBasisPage == 1 && AskShared("梁打増補強要領の仕様を共有データとして保存しますか？")) {
      SaveMashiRulesShared(progDir_);
    } else if ((MashiBasisPage == 2 || MashiBasisPage == 3) &&
               AskShared("構造スリット（シングル/ダブル配筋の壁）の仕様を共有データとして保存しますか？")) {
      SaveSlitRulesShared(progDir_);
    }
  } catch (const std::exception& e) {
    ShowSaveFailure(e);
  }
}

std::array<TSlitSpecTexts, kSlitShiyoCount> TMashiBasisform::SlitSpecTexts() const {
  std::array<TSlitSpecTexts, kSlitShiyoCount> out;
  auto chosen = [](const ui::TRadioGroup& group) {
    const int i = group.ItemIndex();
    return i >= 0 && i < group.Items.Count() ? group.Items[i] : std::string();
  };
  for (const auto& group : groups_) {
    const TSlitGroup& g = *group;
    TSlitSpecTexts& t = out[static_cast<std::size_t>(g.Record)];
    t.SlitZero = g.edSlitZero.Text();
    t.AnchorItem = chosen(g.Anchor);
    for (int row = 0; row < 3; ++row) {
      t.Bar[row] = g.Bar[row].Text();
      t.CountPitch[row] = g.CountPitch[row].Text();
      t.Formula[row] = g.Formula[row].Text();
    }
    t.BarBSamePitch = g.SamePitch.Checked();
    if (g.Layers) t.LayersItem = chosen(*g.Layers);
  }
  return out;
}

void TMashiBasisform::BitBtn4Click(ui::TObject*) {
  // The program's printer, without a dialog (the default queue looked for
  // again while it was not found); a failure reaches the error box of the
  // event dispatch and nothing is kept of the job.
  TPrinterPlanDevice page(gfx::PrinterForPrint(), "構造スリット仕様");
  PrintSlitSpecs(page, SlitSpecTexts());
}

}  // namespace vorn
