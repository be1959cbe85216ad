#include "results/window/loss_rate_window.h"

#include <optional>
#include <string>

#include "app/input_checks.h"
#include "app/length_messages.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/record_text_fit.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "platform/ui/message_box.h"
#include "results/totals/loss_rate_file.h"

namespace vorn {

namespace ui = platform::ui;

std::int32_t LossRateFormMode = 0;

namespace {

constexpr float kDefaultLossRate = 4.0f;
constexpr int kLine = 17;  // one label line of the pattern explanation

void TakeOutOfLayout(ui::TControl& c) {
  c.SetAlign(ui::alNone);
  c.SetWidth(0);
}

}  // namespace

TLossRateForm::TLossRateForm(ui::TForm* owner, TCalcOptionControls& rules)
    : ui::TForm("LossRateForm", owner),
      sgrLossRate(this),
      pnYobori(this),
      edYoboriFix(&pnYobori),
      pnBetween(this),
      pbxBetween(&pnBetween),
      rules_(rules) {
  SetBounds(200, 100, 300, 478);
  sgrLossRate.Name = "sgrLossRate";
  sgrLossRate.SetColCount(2);
  sgrLossRate.SetRowCount(101);
  sgrLossRate.SetFixedCols(1);
  sgrLossRate.SetFixedRows(1);
  sgrLossRate.SetDefaultRowHeight(20);
  sgrLossRate.SetColWidths(0, 56);
  sgrLossRate.SetColWidths(1, 72);
  sgrLossRate.SetOptions(ui::kDefaultGridOptions | ui::goEditing | ui::goAlwaysShowEditor);
  pnYobori.Name = "pnYobori";
  pnYobori.SetBevelOuter(ui::TPanel::bvNone);
  pnYobori.SetFontSize(8);
  edYoboriFix.Name = "edYoboriFix";
  edYoboriFix.SetText("0.5");
  pnBetween.Name = "pnBetween";
  pnBetween.SetColor(0x00FFFFFF);
  pbxBetween.Name = "pbxBetween";
  pbxBetween.SetColor(0x00FFFFFF);
  BuildPatternLabels();

  OnShow = [this](ui::TObject* s) { FormShow(s); };
  OnCloseQuery = [this](ui::TObject* s, bool& can) { FormCloseQuery(s, can); };
  OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
  sgrLossRate.OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { sgrLossRateKeyDown(s, k, sh); };
  // A rate left another way than by Enter is taken as Enter takes it; one
  // that is no number is told and keeps the focus, the cell showing the
  // rate it held.
  sgrLossRate.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreRateCell(); };
  // The fixed margin is taken as it shows, unchecked, by the window's close.
  edYoboriFix.SetReadAsShownBy({this});
}

TLossRateForm::~TLossRateForm() = default;

ui::TLabel& TLossRateForm::AddLabel(int x, int y, const char* text) {
  labels_.push_back(std::make_unique<ui::TLabel>(&pnYobori, text));
  ui::TLabel& l = *labels_.back();
  l.SetLeft(x);
  l.SetTop(y);
  return l;
}

// The six patterns of the margin rule, d being the excavation depth.
void TLossRateForm::BuildPatternLabels() {
  struct Block {
    const char* title;
    const char* conditions[3];
    const char* margins[3];
  };
  const Block blocks[5] = {
      {"パタン１", {"d<=2", "2<d<=5", "5<d"}, {"余掘 = d*0.3/2+0.4", "余掘 = d*0.3/2+0.6", "余掘 = d*0.6/2+0.6"}},
      {"パタン２", {"d<=2", "2<d<=5", "5<d"}, {"余掘 = d*0.3/2+0.4", "余掘 = d*0.3/2+0.5", "余掘 = d*0.6/2+0.6"}},
      {"パタン3  (H12/4 改訂版)",
       {"d<1.5", "1.5<=d<5", "5<=d"},
       {"余掘 = 0.5", "余掘 = d*0.3/2+0.5", "余掘 = d*0.6/2+0.5"}},
      {"パタン4 ( 固定値 )", {}, {}},
      {"パタン５", {"d<1.5", "1.5<=d<5", "5<=d"}, {"余掘 = 0.5", "余掘 = d*0.5/2+0.5", "余掘 = d*0.5/2+0.5"}},
  };
  int y = 4;
  AddLabel(4, y, "d = 根伐深さ");
  y += kLine + 4;
  for (const Block& b : blocks) {
    AddLabel(4, y, b.title);
    y += kLine;
    if (!b.conditions[0]) {
      AddLabel(6, y + 3, "余掘=");
      edYoboriFix.SetBounds(56, y, 60, 21);
      AddLabel(120, y + 3, "m");
      y += 24;
      continue;
    }
    for (int i = 0; i < 3; ++i) {
      AddLabel(6, y, b.conditions[i]);
      AddLabel(66, y, b.margins[i]);
      y += kLine;
    }
    y += 4;
  }
  AddLabel(4, y, "パタン６");
  y += kLine;
  for (const char* line : {"d<=1.5    余掘 = 0.4m", "1.5<d<=2 余掘 = 0.9m", "2<d<=3   余掘 = 1.2m", "3<d       余掘 = 1.5m"}) {
    AddLabel(6, y, line);
    y += kLine;
  }
}

void TLossRateForm::FormShow(ui::TObject*) {
  TakeOutOfLayout(sgrLossRate);
  TakeOutOfLayout(pnYobori);
  TakeOutOfLayout(pnBetween);
  pbxBetween.SetAlign(ui::alClient);
  TCalcWorkspace& ws = CalcWork();
  if (LossRateFormMode == 0) {
    SetCaption("ロス率設定");
    SetBounds(Left(), Top(), 161, 478);
    sgrLossRate.SetAlign(ui::alClient);
    if (!ReadLossRatesOver(LossRateFilePath(ws.WorkDir), ws.LossRates))
      for (int r = 1; r <= kBarRowCount; ++r) ws.LossRates[r] = kDefaultLossRate;
    sgrLossRate.SetCells(0, 0, "   径");
    sgrLossRate.SetCells(1, 0, "ロス ％");
    for (int r = 1; r <= kBarRowCount; ++r) {
      sgrLossRate.SetCells(0, r, BarNames[r].str());
      sgrLossRate.SetCells(1, r, Num_Str2(ws.LossRates[r]));
    }
    sgrLossRate.SetCol(1);
    sgrLossRate.SetRow(1);
  } else if (LossRateFormMode == 1) {
    SetCaption("余掘設定");
    SetBounds(Left(), Top(), 178, 478);
    pnYobori.SetAlign(ui::alClient);
    edYoboriFix.SetText(YoboriFixed.str());
  } else {
    SetCaption("地中梁と基礎の取り合い");
    SetBounds(Left(), Top(), 300, 478);
    pnBetween.SetAlign(ui::alClient);
  }
}

bool TLossRateForm::StoreRateCell() {
  TCalcWorkspace& ws = CalcWork();
  const int row = sgrLossRate.Row();
  std::string text = sgrLossRate.Cells(sgrLossRate.Col(), row);
  IntMode = 0;
  CheckNumText(text);
  long double value = 0;
  if (InputError == 0) TryTextToFloat(text, value);
  // A refused text keeps the rate stored: the cell shows it again.
  if (InputError == 0) ws.LossRates[row] = static_cast<float>(value);
  sgrLossRate.SetCells(1, row, Num_Str2(ws.LossRates[row]));
  return InputError == 0;
}

void TLossRateForm::sgrLossRateKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN) return;
  if (!StoreRateCell()) return;  // told: the cursor stays on the rate
  const int row = sgrLossRate.Row();
  if (row < sgrLossRate.RowCount() - 1) sgrLossRate.SetRow(row + 1);
}

void TLossRateForm::FormCloseQuery(ui::TObject*, bool& CanClose) {
  if (LossRateFormMode == 1) {
    // The margin is kept as typed, any text; one longer than its record is
    // refused aloud rather than cut (a right-aligned 0.75 cut is 0.7), the
    // blanks of a right-aligned number dropped first.
    if (TextFittingRecord(edYoboriFix.Text(), YoboriFixed.kCapacity)) return;
    ui::MessageDlg(ByteLengthMessage(YoboriFixed.kCapacity), ui::mtError, ui::mbOK);
    edYoboriFix.SetFocus();
    CanClose = false;
    return;
  }
  if (LossRateFormMode != 0) return;
  // Every cell is checked before any rate is stored: a bad one is shown and
  // selected, and neither the rates nor the file change.
  float rates[kBarRowCount + 1]{};
  for (int r = 1; r <= kBarRowCount; ++r) {
    std::string text = sgrLossRate.Cells(1, r);
    IntMode = 0;
    CheckNumText(text);
    long double value = 0;
    if (InputError != 0 || !TryTextToFloat(text, value)) {
      sgrLossRate.SetCol(1);
      sgrLossRate.SetRow(r);
      CanClose = false;
      return;
    }
    rates[r] = static_cast<float>(value);
  }
  TCalcWorkspace& ws = CalcWork();
  if (!WriteLossRates(LossRateFilePath(ws.WorkDir), rates)) {
    ui::MessageDlg("データの保存に失敗しました。\r\n" + LossRateFilePath(ws.WorkDir), ui::mtError, ui::mbOK);
    CanClose = false;
    return;
  }
  for (int r = 1; r <= kBarRowCount; ++r) ws.LossRates[r] = rates[r];
}

void TLossRateForm::FormClose(ui::TObject*, ui::TCloseAction&) {
  if (LossRateFormMode == 1) {
    if (const std::optional<std::string> margin = TextFittingRecord(edYoboriFix.Text(), YoboriFixed.kCapacity))
      YoboriFixed = *margin;
  }
  rules_.rgYoboriItem3 = "ﾊﾟﾀﾝ4(固定)=" + YoboriFixed.str();
}

}  // namespace vorn
