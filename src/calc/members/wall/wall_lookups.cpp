/*
 * Answers small questions about the members around a wall by name, and gathers the end
 * reinforcement of the wall's nodes. The name look-ups change nothing, whereas the collection
 * empties the plan records it takes, so it must run once per wall.
 */
#include "calc/members/wall/wall_lookups.h"

#include "calc/members/girder/girder_lists.h"
#include "calc/members/member_work.h"

namespace vorn {

namespace {

template <class Rec>
std::int32_t KindOf(const Rec* r) {
  if (!r) return 0;
  return r->CalcForm ? r->FormKind : 100;
}

}  // namespace

std::int32_t ColumnKataKind_Of(std::string_view name) {
  return name.empty() ? 0 : KindOf(ColumnLst_Find(CalcWork().CalcFloor, name));
}

std::int32_t BColumnKataKind_Of(std::string_view name) {
  return name.empty() ? 0 : KindOf(BColumnLst_Find(CalcWork().CalcFloor, name));
}

std::int32_t FootingKataKind_Of(std::string_view name) { return name.empty() ? 0 : KindOf(FootingLst_Find(name)); }

float GirderDepth_Of(std::string_view name) { return name.empty() ? 0.0f : GirderLst_Depth(name); }

void WallEndIron_Collect() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  const TLineMemberWork& l = LineWork();
  w.WallEndIronList.clear();
  const std::int32_t f = ws.CalcFloor;
  if (!ws.PlanRecords || f < 1 || f > kCalcMaxFloors) return;
  auto& iron = ws.PlanRecords->PlanIron[f];
  auto take = [&](std::int32_t field) {
    const std::int32_t n = RealNode(field);
    if (n < 0 || static_cast<std::size_t>(n) >= iron.Count()) {
      // A node outside the table still adds an empty record, which keeps the list in step with the
      // nodes: three segments give four entries.
      w.WallEndIronList.push_back(TFszIronRec{});
      return;
    }
    w.WallEndIronList.push_back(iron[static_cast<std::size_t>(n)]);
    iron[static_cast<std::size_t>(n)] = TFszIronRec{};
  };
  for (std::int32_t s = l.RunStartIdx; s <= l.RunEndIdx; ++s) {
    const TCalcMemberRec* m = PlanMemberAt(f, s);
    if (!m) break;
    // Arc segments keep their node numbers in separate fields.
    take(m->Kind == 2 ? m->WallArcRunStart : m->WallStart);
    if (s == l.RunEndIdx) take(m->Kind == 2 ? m->WallArcRunEnd : m->WallEnd);
  }
}

}  // namespace vorn
