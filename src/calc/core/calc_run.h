#pragma once
// The calculation run: what 計算開始 of the estimating-rules window does, as a
// plain function over the window's option controls and its data check. It
// checks the options and the project, loads the run's input into the open
// workspace, calls the installed member drivers (CalcDrivers) floor by
// floor, builds the totals into ResultOut4.vrn, writes the option files and
// tells the user through the calculation dialog (calc_dialog.h).

#include <cstdint>
#include <string>
#include <vector>

#include "calc/core/check_names.h"
#include "calc/core/option_controls.h"

namespace vorn {

inline constexpr const char kSharedShiyoQuestion[] =
    "仕様書は共有データが選択されていますが、計算を続行していいですか？";
inline constexpr const char kSpanPanelOpenMessage[] =
    "連続梁の鉄筋用スパンの表示を決定ボタンで閉じてから計算をかけてください。";
inline constexpr const char kNamesUnmatchedQuestion[] =
    "伏図とリスト部で名称が照合できないものがあります。\r\nメインメニューに戻ってデータ照合を行う必要があります。\r\n"
    "このまま計算を続行した場合、正しい結果が得られない場合があります。\r\n\r\n計算を中止しますか。";
inline constexpr const char kShiyoIndexMessage[] = "仕様のデータに異常があります。確認してください。";
inline constexpr const char kMetreUnitQuestion[] =
    "鉄筋出力単位がｍになっていますが、\r\n続行してよろしいですか？\r\n\r\n[はい] 　　ｍの単位でＯＫ\r\n\r\n"
    "[いいえ]   ｋｇの単位で計算開始";
inline constexpr const char kCalcDoneMessage[] = "計算が終了しました";
// A run of one kind needs the kind chosen, a run of one floor the floor.
inline constexpr const char kNoSectionMessage[] = "部位選択で計算する部位を選んでください。";
inline constexpr const char kNoFloorMessage[] = "階選択で計算する階を選んでください。";

// How a run ended.
enum class TCalcRunEnd {
  Refused,    // stopped by a check or an answer before any driver ran
  Cancelled,  // the user cancelled a question of a driver
  Failed,     // a driver or a file stopped the run with a message
  Completed,
};

// The drivers of one run, in order: floor and kind, and whether the
// progress text is shown before it (with `ProgressKind`).
struct TCalcStep {
  std::int32_t Floor;
  std::int32_t Kind;
  bool Progress;
  std::int32_t ProgressKind;
};

// The driver order of a range (1 全部 .. 4 場所別) for the chosen kind and
// floor with `floorCount` floors: every floor's W, R, S, G, F, BC, C, STR,
// Z1..Z3 for ranges 1 and 2; the prerequisites and the kind for ranges 3
// and 4 (footing W, G, F; pedestal W, BC; column W, C; girder R, S, W, G,
// the wall pass before the girder's so that its junction deductions are
// those of the same floor).
std::vector<TCalcStep> CalcSteps(std::int32_t range, std::int32_t section, std::int32_t floor,
                                 std::int32_t floorCount);

// The four progress lines before a driver of `kind` runs on `floor` (the
// kind named as MemberKindNameOf names it).
std::vector<std::string> CalcProgressLines(std::int32_t floor, std::int32_t kind);

// btStartClick. `spanPanelOpen`: the span panel of the window is open.
// The workspace must be open with its WorkDir and ProgDir set.
TCalcRunEnd RunCalculation(TCalcOptionControls& c, TDataCheck& check, bool spanPanelOpen = false);

}  // namespace vorn
