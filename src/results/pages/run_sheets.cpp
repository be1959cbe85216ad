/*
 * Builds the texts of the calculation conditions and draws two plain sheets, the conditions and
 * the contents list. ConditionLines turns flags and option values into a list of fixed length, and
 * PrintConditionsSheet draws each entry at the row of its index. Neither sheet turns the page
 * itself, so the caller has to do that where another sheet follows.
 */
#include "results/pages/run_sheets.h"

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "results/pages/page_frame.h"

namespace vorn {

namespace {

const char* const kGap = "   ";

// A flag passed as a number counts as yes at any nonzero value.
std::string YesNo(bool on, const char* yes, const char* no) { return on ? yes : no; }

std::string Excavation() {
  switch (YoboriPattern) {
    case 1: return "【パタン１】";
    case 2: return "【パタン２】";
    case 3: return "【パタン３】";
    // Only this pattern carries a measure of its own, appended as stored with its unit.
    case 4: return "【パタン４】" + YoboriFixed.str() + "m";
    case 5: return "【パタン５】";
    case 6: return "【パタン６】";
    default: return "";
  }
}

std::string MiscRule(const char* head, const ShortString<2>& prefix, std::int32_t misc,
                     const std::string (&miscNames)[3]) {
  // The kind counts from 1 while the names are indexed from 0, so 2 picks miscNames[1]. An empty
  // prefix or a kind outside 1 to 3 means there is no rule, and the line stays blank.
  if (prefix.empty() || misc <= 0 || misc > 3) return "";
  return std::string(head) + prefix.str() + "は" + miscNames[misc - 1] + "の集計に加えます。";
}

}  // namespace

std::vector<std::string> ConditionLines(const std::string (&miscNames)[3]) {
  const TCalcWorkspace& ws = CalcWork();
  static const char* const kGasRules[4] = {"異径圧接として表示する必要はない", "径の差が２ランクを超える時重ね継手とする",
                                           "径の差が５ｍｍを超える時重ね継ぎ手とする",
                                           "径の差が７ｍｍを超える時重ね継ぎ手とする"};
  static const char* const kEarth[3] = {"土工事の計算を行う", "土工事の計算は、残土のみ行う", "土工事の計算を行わない"};
  // Each condition pushes exactly one entry, even an empty one, so the list keeps its length and
  // every condition its row.
  std::vector<std::string> l;
  l.push_back("*****  計算条件*****");
  l.push_back(std::string("仕様") + kGap +
              YesNo(ws.ShiyoSource == 1, "【共有データの仕様】", "【この物件用データの仕様】"));
  l.push_back(std::string("接続部型枠控除") + kGap + YesNo(ws.PanelMinusMode == 1, "【全控除】", "【1㎡より大きい時控除】"));
  l.push_back(std::string("捨コン型枠") + kGap + YesNo(ws.IsSuteKata, "【計上する】", "【計上しない】"));
  l.push_back(std::string("壁開口抱き部型枠") + kGap + YesNo(ws.IsOpenInside, "【計上する】", "【計上しない】"));
  l.push_back(std::string("スラブ、梁上面型枠") + kGap +
              YesNo(ws.IsUpKata, "【勾配が3/10以上で計上する】", "【一切計上しない】"));
  l.push_back(std::string("鉄筋出力単位") + kGap + YesNo(ws.IsKgOutput, "【Ｋｇ】", "【ｍ】"));
  l.push_back(std::string("ロス率") + kGap + YesNo(ws.IsLossRate, "【ロス率設定】", "【ロス率ゼロ】"));
  l.push_back(std::string("余掘") + kGap + Excavation());
  l.push_back(std::string("１階壁のコンクリを１ＳＬで別集計しますか？") + kGap +
              YesNo(ws.IsKisoConApart, "【はい】", "【いいえ】"));
  l.push_back("梁のスターラップは梁成が" + Num_Str2(StrJoint) + "m以上のとき、継ぎ手を2ヶ所計上します。");
  l.push_back(YesNo(IsColumn1m, "柱主筋は１ｍ立ち上げて集計する", "柱主筋は各階の柱の範囲で集計する"));
  l.push_back(YesNo(GJointRenFlag == 1,
                    "【連続する梁の継手】スパンが５ｍ未満の時1ヶ所、５ｍ以上１０ｍ未満は1ヶ所、１０ｍ以上で2ヶ所",
                    "【連続する梁の継手】スパンが５ｍ未満の時0.5ヵ所、５ｍ以上１０ｍ未満は1ヶ所、１０ｍ以上で2ヶ所"));
  // The range check keeps the index inside the four rules; any other value leaves the heading
  // without a rule.
  l.push_back(std::string("【異径圧接】") + (GasJointPtn >= 0 && GasJointPtn <= 3 ? kGasRules[GasJointPtn] : ""));
  l.push_back(YesNo(ws.IsOpenLackMinus, "0.5㎡以下の開口部もコンクリート、型枠、鉄筋の控除を行う",
                    "0.5㎡以下の開口部ではコンクリート、型枠、鉄筋の控除を行わない"));
  // An unknown mode still pushes an empty line, which holds the place of this condition.
  l.push_back(ws.EarthMode >= 0 && ws.EarthMode <= 2 ? kEarth[ws.EarthMode] : "");
  l.push_back(YesNo(IsGBSeperate, "大梁と小梁の集計を分ける", "大梁と小梁の集計を分けない"));
  // Slabs and walls may each have two name prefixes, and every prefix is sent to its own misc
  // part.
  l.push_back(MiscRule("スラブ名のうち", ZatsuSlabName1, ZatsuSlabKind1, miscNames));
  l.push_back(MiscRule("スラブ名のうち", ZatsuSlabName2, ZatsuSlabKind2, miscNames));
  l.push_back(MiscRule("壁名のうち", ZatsuWallName1, ZatsuWallKind1, miscNames));
  l.push_back(MiscRule("壁名のうち", ZatsuWallName2, ZatsuWallKind2, miscNames));
  return l;
}

void PrintConditionsSheet(TReportDevice& device, const std::string (&miscNames)[3]) {
  // Row height: the height below the top margin in 30 rows.
  const TMemoPageGrid g = MemoPageGrid(device, 1, 30);
  auto& c = device.Canvas();
  StartReportCanvas(c, "ＭＳ ゴシック");
  const std::vector<std::string> lines = ConditionLines(miscNames);
  // Skipping an empty line leaves its row blank instead of moving the later lines up, because the
  // height comes from the index.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty()) c.TextOut(g.X0, g.T + g.T / 12 + static_cast<int>(i) * g.RH, lines[i]);
}

void PrintContentsSheet(TReportDevice& device, const std::vector<TContentsEntry>& entries) {
  const int n = static_cast<int>(entries.size());
  // The row count grows with the list, so the rows get lower as entries are added: 10 entries give
  // 30 rows, 40 give 60.
  const TMemoPageGrid g = MemoPageGrid(device, 39, n + 20);
  auto& c = device.Canvas();
  StartReportCanvas(c, "ＭＳ ゴシック");
  ReportText(c, g.X0 + MemoMarginUnit / 3 + 5 * g.CW, g.T - g.T / 3, Bukken.Build.str(), 16);
  c.Font.SetSize(10);
  for (int i = 0; i < n; ++i) {
    // Entry 0 stands in row 1, which keeps row 0 free below the project name.
    const int y = g.T + g.T / 20 + (i + 1) * g.RH;
    c.TextOut(g.X0 + MemoMarginUnit / 60 + 6 * g.CW, y, entries[i].Title);
    if (MemoPageNumberOn) c.TextOut(g.X0 + MemoMarginUnit / 60 + 20 * g.CW, y, PadLeft(entries[i].Page, 8));
  }
}

}  // namespace vorn
