// The CSV buttons of the result window's print panel.

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "platform/fs/paths.h"
#include "platform/ui/message_box.h"
#include "results/csv/level_csv.h"
#include "results/csv/total_csv.h"
#include "results/lists/honsu_lists.h"
#include "results/lists/slit_lists.h"
#include "results/lists/tategu_length_list.h"
#include "results/pages/report_options.h"
#include "results/stored_run.h"
#include "results/totals/level_total_all.h"
#include "results/window/calc_memo_window.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// The completion message: the files written (as the writers name them), the
// floors whose per-floor file a later floor of the same label replaced, and
// the folder. The files lie in the work copy of the project, which the next
// save carries into the project folder; the user finds them only when told.
std::string Done(const std::string& files, const std::vector<std::int32_t>& replaced = {}) {
  std::string message = files + "を作成しました。";
  if (!replaced.empty()) {
    message += "\r\n\r\n次の階のファイルは、名前が同じ後の階のファイルで置き換えられました：";
    // The separator goes in front of each name but the first: floors 2 and 5 give FloorNames[2],
    // "、", FloorNames[5].
    for (std::size_t i = 0; i < replaced.size(); ++i) message += (i ? "、" : "") + FloorNames[replaced[i]].str();
  }
  return message + "\r\n\r\n作成場所：" + platform::fs::ExcludeTrailingSlash(CalcWork().WorkDir) +
         "\r\n（作業中のデータのフォルダーです。物件を保存すると、物件と一緒に保存されます。）";
}

}  // namespace

// Called first by each handler below; on false the user has already been told and the handler just
// returns. For the level-total buttons the run flags and the ton choice are set before the stored
// run is looked at, so they stay set even when the export is then refused.
bool TCalcMemo::CsvPrepare(bool levelTotals) {
  if (levelTotals) {
    LoadRunFlags();
    CalcWork().IsTonOutput = cbTonDisplay.Checked() ? 1 : 0;
  }
  switch (ReadStoredConditions()) {
    case TStoredRunState::NoCondition:
      ui::ShowMessage("計算がまだ済んでいません。印刷を中止します。");
      return false;
    case TStoredRunState::NoCondition2:
      ui::ShowMessage("計算がまだ済んでいません。作業を中断します。");
      return false;
    case TStoredRunState::Ready:
      break;
  }
  // The totals follow the unit and loss rates of the stored run, as the print does.
  TakeStoredUnitAndLoss();
  // Reached only with a finished run. ReportOptions is shared and outlives the click, so it is
  // taken anew from the controls for each export.
  LoadBukkenMain();
  ReportOptions = ReportOptionsFromControls();
  return true;
}

// Calls `write` before returning, which is why the handlers may pass lambdas that capture their
// locals by reference. The string `write` returns is the completion message, so it is shown only
// when no writer threw.
void TCalcMemo::CsvRun(ui::TButton& button, const std::function<std::string()>& write) {
  button.SetCaption("作成中");
  button.Repaint();  // the writers keep the event loop waiting
  std::string message;
  try {
    message = write();
  } catch (const std::exception& e) {
    // Put back before the box opens, so the button does not read 作成中 while the user reads the
    // error.
    button.SetCaption("ＣＳＶ");
    ui::MessageDlg(std::string("ＣＳＶファイルを作成できませんでした。\r\n") + e.what(), ui::mtError, ui::mbOK);
    return;
  }
  button.SetCaption("ＣＳＶ");
  ui::ShowMessage(message);
}

// Sender picks the file; a sender that is none of the three tested is taken as btCsvBuiLevel4. The
// kind goes only to the 部位別 level-3 file, the 階別 one takes just the floors, and level 4 is given
// no range.
void TCalcMemo::btCsvLevel3Click(ui::TObject* Sender) {
  if (!CsvPrepare(true)) return;
  Lvl_TotalAll();
  const TRunRange r = RunRange(RangeFromControls());
  if (Sender == &btCsvLevel3) {
    CsvRun(btCsvLevel3, [&] {
      Csv_Level3Bui(r.Kind, r.FirstFloor, r.LastFloor);
      return Done("部位別集計レベル３.csv ");
    });
  } else if (Sender == &btCsvLevel3Kai) {
    CsvRun(btCsvLevel3Kai, [&] {
      Csv_Level3Kai(r.FirstFloor, r.LastFloor);
      return Done("階別集計レベル３.csv ");
    });
  } else {
    const bool byFloor = Sender == &btCsvKaiLevel4;
    CsvRun(byFloor ? btCsvKaiLevel4 : btCsvBuiLevel4, [&] {
      // Csv_Level4 has no parameters, so the choice between floors (1) and kinds (0) is left in
      // this global before the call.
      Lvl4KaiMode = byFloor ? 1 : 0;
      Csv_Level4();
      return Done(byFloor ? "階別総集計.csv " : "部位別総集計.csv ");
    });
  }
}

void TCalcMemo::btCSVLevel1Click(ui::TObject*) {
  if (!CsvPrepare(false)) return;
  const TRunRange r = RunRange(RangeFromControls());
  CsvRun(btCSVLevel1, [&] {
    // The writer runs as an argument of Done: the files are written first, and the floors it
    // returns become the replaced ones named in the message.
    return Done("各階の「（階名）部位別階別詳細レベル１.csv」\r\n", Csv_Level1(r.Kind, r.FirstFloor, r.LastFloor));
  });
}

void TCalcMemo::btCSVLevel2Click(ui::TObject*) {
  if (!CsvPrepare(false)) return;
  Lvl_TotalAll();
  const TRunRange r = RunRange(RangeFromControls());
  CsvRun(btCSVLevel2, [&] {
    Csv_Level2(r.Kind, r.FirstFloor, r.LastFloor);
    return Done("部位別階別集計レベル２.csv ");
  });
}

void TCalcMemo::btCsvSlitLengthClick(ui::TObject*) {
  if (!CsvPrepare(false)) return;
  const TRunRange r = RunRange(RangeFromControls());
  CsvRun(btCsvSlitLength, [&] {
    // Two of the writers report replaced floors, and their lists are merged without repeats: {3,
    // 5} followed by {5, 7} gives {3, 5, 7}, so floor 5 is named once.
    std::vector<std::int32_t> replaced = Csv_SlitLength(r.FirstFloor, r.LastFloor);
    Csv_SlitLengthTotal(false, 0);
    for (std::int32_t f : Csv_SlitDowel())
      if (std::find(replaced.begin(), replaced.end(), f) == replaced.end()) replaced.push_back(f);
    Csv_SlitDowelTotal();
    return Done(
        "「スリット長総集計.csv」\r\n「スリット差し筋本数総集計.csv」\r\n各階の「（階名）スリット長集計.csv」\r\n"
        "各階の「（階名）スリット長及び差し筋本数詳細.csv」\r\n",
        replaced);
  });
}

void TCalcMemo::btCsvTateguLengthClick(ui::TObject*) {
  if (!CsvPrepare(false)) return;
  const TRunRange r = RunRange(RangeFromControls());
  CsvRun(btCsvTateguLength, [&] {
    Csv_TateguLength(r.FirstFloor, r.LastFloor);
    return Done("壁開口部周囲長集計.csv ");
  });
}

void TCalcMemo::btCsvHonsuShukeiClick(ui::TObject*) {
  if (!CsvPrepare(false)) return;
  CsvRun(btCsvHonsuShukei, [&] {
    HonsuShukei_Out(0);
    Csv_HonsuDetail(0);
    return Done("「本数の集計表.csv」\r\n「本数詳細.csv」\r\n");
  });
}

}  // namespace vorn
