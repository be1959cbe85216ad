#include "calc/members/wall/wall_negative_totals.h"

#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_records.h"
#include "calc/core/quantity_text.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"

namespace vorn {

namespace {

using platform::text::ShortString;

// Holds one total at zero; the text of what was there, or empty when it was
// not below zero.
std::string HoldAtZero(ShortString<20>& total, const TBuzaiRec& wall) {
  if (!(QuantityValue(total.view(), wall.Name.view()) < 0)) return {};
  std::string was = total.str();
  total = "0.00";
  return was;
}

// A kind is told by its name where the specification or the initial values
// give one, by its number otherwise.
std::string KindName(std::string_view name, int k) {
  return name.empty() ? "種別" + std::to_string(k + 1) : std::string(name);
}

void HoldWall(TBuzaiRec& wall, std::int32_t floor) {
  const TCalcWorkspace& ws = CalcWork();
  std::string held;
  auto hold = [&](ShortString<20>& total, const char* what, const std::string& which) {
    const std::string was = HoldAtZero(total, wall);
    if (!was.empty()) held += "\r\n" + std::string(what) + which + ": " + was;
  };
  for (int k = 0; k < kKindCount; ++k) {
    if (wall.ConTotal[k].empty() && wall.KataTotal[k].empty()) continue;
    hold(wall.ConTotal[k], "コンクリート ", KindName(ws.CalcShiyoType.ConTypeNames[k].view(), k));
    hold(wall.KataTotal[k], "型枠 ", KindName(KataNames[k].view(), k));
  }
  for (int row = 1; row <= kBarRowCount; ++row) {
    if (!wall.BarTotal[row - 1].empty()) hold(wall.BarTotal[row - 1], "鉄筋 ", BarNames[row].str());
  }
  if (held.empty()) return;
  CalcInform(FloorNames[floor].str() + "：壁 " + wall.Name.str() +
             " は開口の控除が壁の数量を上回るため、マイナスの数量を 0 として集計します。" +
             "建具の大きさと箇所数を確かめてください。" + held);
}

}  // namespace

void WallTotals_HoldAtZero() {
  TCalcWorkspace& ws = CalcWork();
  for (TRecordList<TBuzaiRec>* list : {&ws.BuzaiList, &ws.BuzaiListZ1, &ws.BuzaiListZ2, &ws.BuzaiListZ3})
    for (TBuzaiRec& wall : *list) HoldWall(wall, ws.CalcFloor);
}

}  // namespace vorn
