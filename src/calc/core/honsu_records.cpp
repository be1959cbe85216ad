#include "calc/core/honsu_records.h"

#include "calc/core/calc_records.h"
#include "calc/core/calc_text.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/run_text_cuts.h"
#include "calc/core/section_kind.h"
#include "calc/core/span_lookup.h"

namespace vorn {

namespace {

// A negative node number continues a run; its node is the value + 10000.
std::int32_t NodeOf(std::int32_t node) { return node < 0 ? node + 10000 : node; }

// "No." + seq + "  " + line name + ":" + start name + "～" + end name + "..":
// the start (end) name is the plan line of the first segment on another line
// that ends at node1 (node2).
std::string RunPlaceText(std::int32_t runElem, std::int32_t node1, std::int32_t node2, std::int32_t seq,
                         bool wall) {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t floor = ws.CalcFloor;
  TCalcWorkspace::CheckFloor(floor);
  const std::int32_t line = Span_IndexAt(runElem, floor);
  if (wall) ws.CurRunIndex = line;  // as Span_OffsetAt leaves it
  const TRecordList<TCalcMemberRec>& members = ws.PlanMembers[floor];
  std::string startName, endName;
  bool haveStart = false, haveEnd = false;
  TSpanWalk lines(floor);
  for (std::size_t j = 0; j < members.Count(); ++j) {
    const std::int32_t otherLine = lines.IndexAt(static_cast<std::int32_t>(j));
    if (otherLine == line) continue;
    const TCalcMemberRec& m = members[j];
    std::int32_t a, b;
    if (m.Kind == 0) {
      a = wall ? m.WallStart : m.StColumn;
      b = wall ? m.WallEnd : m.EdColumn;
    } else if (m.Kind == 2) {
      a = wall ? m.WallArcRunStart : m.ArcRunStart;
      b = wall ? m.WallArcRunEnd : m.ArcRunEnd;
    } else {
      continue;
    }
    a = NodeOf(a);
    b = NodeOf(b);
    if (!haveStart && (a == node1 || b == node1)) {
      startName = ws.PlanLineNames[floor][otherLine].str();
      haveStart = true;
    }
    if (!haveEnd && (a == node2 || b == node2)) {
      endName = ws.PlanLineNames[floor][otherLine].str();
      haveEnd = true;
    }
  }
  // The plan line tables hold lines 0..500.
  const std::string lineName = line < kPlanRowSlots ? ws.PlanLineNames[floor][line].str() : std::string();
  return "No." + std::to_string(seq) + "  " + lineName + ":" + startName + "～" + endName + "..";
}

}  // namespace

std::string Honsu_PlaceText() {
  TCalcWorkspace& ws = CalcWork();
  switch (ws.CalcSection) {
    case skFooting:
    case skPedestal:
    case skColumn:
      return "No." + std::to_string(ws.CurNodeIndex);
    case skRPlate:
    case skSlab:
      return "No." + std::to_string(ws.CurListIndex + 1);
    case skGirder:
      return RunPlaceText(ws.GirderRunElem, ws.GirderNode1, ws.GirderNode2, -ws.GirderSeq, false);
    case skWall:
      return RunPlaceText(ws.WallRunElem, ws.WallNode1, ws.WallNode2, ws.WallSeq, true);
    default:
      return std::string();
  }
}

void Honsu_Add(std::string_view memberName, std::int32_t barRow, std::int32_t barCount,
               std::string_view lineName, std::string_view tokenText) {
  TCalcWorkspace& ws = CalcWork();
  std::string text(tokenText);
  for (int n = 0; n <= 9; ++n) {
    const char token[3] = {'N', static_cast<char>('0' + n), '\0'};
    const std::size_t pos = FindText(text, token);
    if (pos == std::string::npos) continue;
    THonsuNumberRec rec{};
    // The bar-count list shows the first bytes of each text: names of the
    // project's members and bar lines, and the place text the run makes.
    PutReportText(rec.Name, memberName);
    rec.BarRow = barRow;
    rec.BarCount = barCount;
    rec.TokenNo = n;
    PutReportText(rec.LineName, lineName);
    PutReportText(rec.Place, Honsu_PlaceText());
    ws.HonsuList.Add(rec);
    text.erase(pos, 2);
  }
}

void Honsu_Add(std::string_view memberName, std::int32_t barRow, std::int32_t barCount,
               std::string_view lineName) {
  const std::string tokens = CalcWork().NTokenText.str();
  Honsu_Add(memberName, barRow, barCount, lineName, tokens);
}

}  // namespace vorn
