#pragma once
// The data integration (データ統合) as a model: chosen parts of another
// project folder (the source) are written into the open project's work
// folder, where the editors read them next. Choices in, files out, and a
// report of what was written, what could not be copied and why a run stopped.
// The window TTougouform reads the choices from its check lists and shows
// the messages and the report.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/work_files.h"
#include "app/initial_values_records.h"

namespace vorn {

inline constexpr int kTougouMaxFloors = 100;

struct TTougouChoices {
  std::array<bool, kTougouMaxFloors + 1> PlanFloors{};    // floors 1 … FloorCount
  std::array<bool, 7> ListKinds{};                        // 1 footings … 6 walls
  std::array<bool, kTougouMaxFloors + 1> ColumnFloors{};  // floors 2 … FloorCount
  std::array<bool, kTougouMaxFloors + 1> GirderFloors{};  // floors 1 … FloorCount
  std::array<bool, 12> OptParts{};                        // parts 1 … 11
  std::array<bool, 6> Extras{};  // 入力初期値, 建具開口, 仕様書, 梁打増補強要綱, 構造スリット仕様, スリットタイプ

  bool AnyPlanFloor() const;
  bool AnyListKind() const;
  bool AnyOptPart() const;
};

// Indexes of TTougouChoices::Extras.
enum TTougouExtra { kExtraInputDefaults, kExtraOpenings, kExtraSpecs, kExtraThickening, kExtraSlitSpecs, kExtraSlitTypes };

// Where the run reads and writes, and the program-wide tables the input
// initial values pass through.
struct TTougouContext {
  std::string SourceDir;  // the source project folder
  std::string WorkDir;    // the open project's work folder
  std::int32_t FloorCount = 1;
  TRangeMaxRec* RangeMax = nullptr;
  TBarKikakuTable* BarKikaku = nullptr;
  TRangeBelowRec* RangeBelow = nullptr;
};

enum class TTougouOutcome {
  Refused,   // stopped before anything was written (the message says why)
  Finished,  // every chosen step ran
  Ended,     // a file error ended the run; what was written before stays
};

struct TTougouReport {
  TTougouOutcome Outcome = TTougouOutcome::Refused;
  std::vector<std::string> Written;  // names of the files written into the work folder, in order
  std::vector<std::string> Failed;   // names of the files whose copy failed
  std::string Error;                 // the file error that ended the run

  // The closing message: "作業を終了しました。" with the number of files
  // written, the files that could not be copied, or the error and what had
  // been written when it struck. Empty for a refusal.
  std::string ClosingText() const;
  bool ClosingIsError() const { return Outcome == TTougouOutcome::Ended || !Failed.empty(); }
};

// Runs the integration. `message` shows the refusals and step messages in the
// order they arise. File errors do not escape: they end the run and are in
// the report.
TTougouReport RunDataIntegration(const TTougouContext& context, const TTougouChoices& choices,
                                 const TConvertMessage& message);

// Texts of the integration.
inline constexpr char kTougouConfirm[] = "実行してよろしいですか？";
inline constexpr char kTougouCancelled[] = "作業を中止しました。";
inline constexpr char kTougouSameFolder[] = "同じ物件フォルダーは選択できません。";
inline constexpr char kTougouSourceInUse[] =
    "作業中のデータはコピー元にできません。\r\rそのＶＯＲＮで物件を保存してから、物件フォルダーをコピー元に選択して下さい。";
inline constexpr char kTougouNoProject[] = "コピー元に物件が存在しません。作業を中止します";
inline constexpr char kTougouGridDiffers[] =
    "コピー元と通り芯が異なります。\r伏図の統合では両者の通り芯が同じである必要があります。\r作業を中止します";
inline constexpr char kTougouFinished[] = "作業を終了しました。";
inline constexpr char kTougouNoLists[] = "コピー元にリストデータがありません。リスト部のコピーを中止します。";
inline constexpr char kTougouNoOptions[] = "コピー元に計算式のデータがありません。計算式のコピーを中止します。";
inline constexpr char kTougouNoOpenings[] = "建具データはコピーできませんでした";

namespace tougou_detail {
// Steps of the run, shared by its source files.
struct TRun {
  const TTougouContext& Ctx;
  const TConvertMessage& Message;
  TTougouReport& Report;

  std::string Src(const std::string& name) const { return PathIn(Ctx.SourceDir, name); }
  std::string Dst(const std::string& name) const { return PathIn(Ctx.WorkDir, name); }
  void Say(const std::string& text) const {
    if (Message) Message(text);
  }
  // Whole-file copy when the source file exists; a failure is reported.
  void CopyIfPresent(const std::string& name);
  // Records a file written by a stream.
  void Wrote(const std::string& name) { Report.Written.push_back(name); }
};

void MergeMemberLists(TRun& run, const TTougouChoices& choices);
}  // namespace tougou_detail

}  // namespace vorn
